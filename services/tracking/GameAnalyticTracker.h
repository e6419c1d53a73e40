#pragma once
#include <string>

#include "services/tracking/PairListTracker.h"

namespace Platform {
class AdNetwork;
class GameAnalyticsSdk;
}  // namespace Platform

namespace Tamsort::Tracking {

// GameAnalytics: only the level operations, as progression events, and the revenue of every ad shown.
class GameAnalyticTracker : public PairListTracker {
public:
    GameAnalyticTracker(Platform::GameAnalyticsSdk& sdk, Platform::AdNetwork& ads) : sdk_(sdk), ads_(ads) {}

    // "level" followed by the level padded with zeros to at least three digits: 7 gives level007.
    static std::string ProgressionId(int level);

    void Init() override;
    void TrackScreen(std::string_view) override {}
    void TrackUserProperty(std::string_view, std::string_view) override {}
    void SetCollectDataEnabled(bool) override {}
    void TrackLevelStart(int level) override;
    void TrackLevelCompleted(int level, int playTime) override;
    void TrackLevelFail(int level, int playTime) override;

protected:
    void TrackPairs(std::string_view, Pairs) override {}

private:
    Platform::GameAnalyticsSdk& sdk_;
    Platform::AdNetwork& ads_;
};

}  // namespace Tamsort::Tracking
