#pragma once
#include <optional>

#include "services/tracking/PairListTracker.h"

namespace Platform {
class FacebookSdk;
class SdkDispatcher;
}  // namespace Platform

namespace Tamsort::Tracking {

// Facebook app events. Events sent before the SDK is ready wait 3 seconds, without holding up the game, and
// are then sent once whatever the SDK's state; one it refuses is logged and lost.
class FacebookTracker : public PairListTracker {
public:
    static constexpr double kNotReadyWaitSeconds = 3.0;

    FacebookTracker(Platform::FacebookSdk& sdk, Platform::SdkDispatcher& dispatcher) : sdk_(sdk), dispatcher_(dispatcher) {}

    void Init() override;
    void TrackScreen(std::string_view) override {}
    void TrackUserProperty(std::string_view, std::string_view) override {}
    void SetCollectDataEnabled(bool isEnabled) override { canCollectData = isEnabled; }
    void TrackLevelStart(int level) override;
    void TrackLevelCompleted(int level, int playTime) override;
    void TrackLevelFail(int level, int playTime) override;

    // Stored as the service's own setting would be; the facade is the only gate.
    bool canCollectData = true;

protected:
    void TrackPairs(std::string_view eventName, Pairs pairs) override;

private:
    void TrackLevel(std::string_view eventName, int level);
    void TryToLogEvent(std::string_view eventName, std::optional<float> valueToSum, Pairs pairs);
    static void OnHideGame(std::optional<float>& timeScaleWhileHidden, bool isGameShown);

    Platform::FacebookSdk& sdk_;
    Platform::SdkDispatcher& dispatcher_;
};

}  // namespace Tamsort::Tracking
