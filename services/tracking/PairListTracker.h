/*
 * Reduces the event half of ITracker to a single hook, TrackPairs, so that a back-end need not
 * deal with the separate overloads. The remaining ITracker calls stay pure and are left to the
 * derived class. An overload added to ITracker needs an override here too, or the derived
 * back-ends become abstract.
 */
#pragma once
#include <string_view>
#include <vector>

#include "platform/sdk/analytics/AnalyticsRecord.h"
#include "services/tracking/ITracker.h"

namespace Tamsort::Tracking {

// A back-end that treats every shape of TrackEvent as one event with its name/value pairs in call order.
class PairListTracker : public ITracker {
public:
    using Pairs = std::vector<Platform::AnalyticsParam>;

    void TrackEvent(std::string_view _eventName) override;
    void TrackEvent(std::string_view _eventName, std::string_view _paramName, std::string_view _paramValue) override;
    void TrackEvent(std::string_view _eventName, std::string_view _paramName, int _paramValue) override;
    void TrackEvent(std::string_view _eventName, std::string_view _paramName1, std::string_view _paramValue1,
                    std::string_view _paramName2, std::string_view _paramValue2) override;
    void TrackEvent(std::string_view _eventName, std::string_view _paramName1, std::string_view _paramValue1,
                    std::string_view _paramName2, int _paramValue2) override;
    void TrackEvent(std::string_view _eventName, std::string_view _paramName1, int _paramValue1,
                    std::string_view _paramName2, int _paramValue2) override;
    void TrackEvent(std::string_view _eventName, std::string_view _paramName1, std::string_view _paramValue1,
                    std::string_view _paramName2, std::string_view _paramValue2, std::string_view _paramName3,
                    std::string_view _paramValue3) override;
    void TrackEvent(std::string_view _eventName, std::string_view _paramName1, std::string_view _paramValue1,
                    std::string_view _paramName2, std::string_view _paramValue2, std::string_view _paramName3,
                    int _paramValue3) override;

protected:
    // Called once for each TrackEvent, with an empty list if there are no parameters. The pairs
    // come by value and may be moved on; eventName is still the caller's view and must be copied
    // if kept. GameAnalyticTracker overrides this with an empty body and so drops plain events.
    virtual void TrackPairs(std::string_view eventName, Pairs pairs) = 0;

    static Platform::AnalyticsParam Pair(std::string_view name, std::string_view value);
    static Platform::AnalyticsParam Pair(std::string_view name, int value);
};

}  // namespace Tamsort::Tracking
