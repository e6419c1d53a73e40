/*
 * Reports the start, completion and failure of a level as progression events. All three take their
 * id from ProgressionId, so the events of one level share the same id; the play time is not sent.
 */
#include "services/tracking/GameAnalyticTracker.h"

#include <cstdlib>

#include "platform/sdk/analytics/GameAnalyticsSdk.h"
#include "platform/util/Log.h"

namespace Tamsort::Tracking {

// Level 7 gives "level007", 1234 gives "level1234" and -5 gives "level-005". Widening before the
// absolute value keeps the lowest int in range.
std::string GameAnalyticTracker::ProgressionId(int level) {
    // As a "000" format prints it: the sign, then at least three digits.
    const long long magnitude = std::llabs(static_cast<long long>(level));
    std::string digits = std::to_string(magnitude);
    // The size test also guards the unsigned subtraction, which would wrap round for four digits
    // or more.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return std::string("level") + (level < 0 ? "-" : "") + digits;
}

void GameAnalyticTracker::Init() {
    Platform::Log::Info("GameAnalytics.Initialize");
    sdk_.Initialize();
    sdk_.SubscribeMaxImpressions(ads_);
}

void GameAnalyticTracker::TrackLevelStart(int level) {
    sdk_.NewProgressionEvent(Platform::ProgressionStatus::Start, ProgressionId(level));
}

void GameAnalyticTracker::TrackLevelCompleted(int level, int) {
    sdk_.NewProgressionEvent(Platform::ProgressionStatus::Complete, ProgressionId(level));
}

void GameAnalyticTracker::TrackLevelFail(int level, int) {
    sdk_.NewProgressionEvent(Platform::ProgressionStatus::Fail, ProgressionId(level));
}

}  // namespace Tamsort::Tracking
