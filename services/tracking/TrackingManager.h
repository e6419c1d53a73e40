#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "core/singleton/Singleton.h"
#include "services/tracking/ITracker.h"
#include "services/tracking/TrackerType.h"

namespace Tamsort::Tracking {

// The one door of game code to analytics: every call goes, unchanged, to each back-end in the order of
// trackerTypes. While CanCollectUserData is false, event, user-property and level calls are dropped.
class TrackingManager : public Core::Runtime::Singleton<TrackingManager> {
public:
    static constexpr Core::Runtime::SingletonAttribute kSingletonAttribute{"AdManger", true};
    static constexpr int kExecutionOrder = -5000;

    // Setting of the scene object: which back-ends are active, in calling order.
    std::vector<TrackerType> trackerTypes{TrackerType::Firebase, TrackerType::Facebook, TrackerType::GameAnalytic};

    static inline std::vector<std::unique_ptr<ITracker>> trackers;
    static inline bool CanCollectUserData = true;

    static void SetEnableUserDataCollected(bool isEnabled);
    static void TrackScreen(std::string_view screen);
    static void TrackEvent(std::string_view _eventName);
    static void TrackEvent(std::string_view _eventName, std::string_view _paramName, std::string_view _paramValue);
    static void TrackEvent(std::string_view _eventName, std::string_view _paramName, int _paramValue);
    static void TrackEvent(std::string_view _eventName, std::string_view _paramName1, std::string_view _paramValue1,
                           std::string_view _paramName2, std::string_view _paramValue2);
    static void TrackEvent(std::string_view _eventName, std::string_view _paramName1, std::string_view _paramValue1,
                           std::string_view _paramName2, int _paramValue2);
    static void TrackEvent(std::string_view _eventName, std::string_view _paramName1, int _paramValue1,
                           std::string_view _paramName2, int _paramValue2);
    static void TrackEvent(std::string_view _eventName, std::string_view _paramName1, std::string_view _paramValue1,
                           std::string_view _paramName2, std::string_view _paramValue2, std::string_view _paramName3,
                           std::string_view _paramValue3);
    static void TrackEvent(std::string_view _eventName, std::string_view _paramName1, std::string_view _paramValue1,
                           std::string_view _paramName2, std::string_view _paramValue2, std::string_view _paramName3,
                           int _paramValue3);
    static void TrackUserProperty(std::string_view _propertyName, std::string_view _propertyValue);
    static void TrackLevelStart(int level);
    static void TrackLevelCompleted(int level, int playTime);
    static void TrackLevelFail(int level, int playTime);

protected:
    void Init() override;
    // Whatever the back-ends still hold goes to disk before the program ends.
    void OnApplicationQuit() override;
    // The manager lives as long as the program; its back-ends go with it.
    void OnDestroy() override;

private:
    static std::unique_ptr<ITracker> Create(TrackerType type);
    template <class Call>
    static void ForEachTracker(Call call) {
        for (const auto& tracker : trackers) call(*tracker);
    }
    template <class Call>
    static void ForEachTrackerIfCollecting(Call call) {
        if (CanCollectUserData) ForEachTracker(call);
    }
};

}  // namespace Tamsort::Tracking
