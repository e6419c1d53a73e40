#pragma once
#include "services/tracking/PairListTracker.h"

namespace Platform {
class FirebaseAnalyticsSdk;
}

namespace Tamsort::Tracking {

// Firebase Analytics: events with their parameters (integers as 64-bit), user properties, and the screen as a
// user property.
class FirebaseTracker : public PairListTracker {
public:
    explicit FirebaseTracker(Platform::FirebaseAnalyticsSdk& sdk) : sdk_(sdk) {}

    void Init() override {}
    void TrackScreen(std::string_view screen) override;
    void TrackUserProperty(std::string_view _propertyName, std::string_view _propertyValue) override;
    void SetCollectDataEnabled(bool isEnabled) override { canCollectData = isEnabled; }
    void TrackLevelStart(int level) override;
    void TrackLevelCompleted(int level, int playTime) override;
    void TrackLevelFail(int level, int playTime) override;

    // Stored as the service's own setting would be; the facade is the only gate.
    bool canCollectData = true;

protected:
    void TrackPairs(std::string_view eventName, Pairs pairs) override;

private:
    void TrackLevelEnd(std::string_view eventName, int level, int playTime);

    Platform::FirebaseAnalyticsSdk& sdk_;
};

}  // namespace Tamsort::Tracking
