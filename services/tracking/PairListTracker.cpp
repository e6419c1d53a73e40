/*
 * Folds the TrackEvent overloads into one call of TrackPairs. Pair copies a name and its value
 * into an AnalyticsParam, MakePairs gathers these in a vector, and the derived back-end receives
 * the vector as its own.
 */
#include "services/tracking/PairListTracker.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Tamsort::Tracking {
namespace {

// Moves the pairs in; a braced list would copy each string once more.
template <class... P>
PairListTracker::Pairs MakePairs(P&&... pairs) {
    PairListTracker::Pairs out;
    // Room for the exact count, up to three here, so that no push reallocates.
    out.reserve(sizeof...(pairs));
    (out.push_back(std::forward<P>(pairs)), ...);
    return out;
}

}  // namespace

Platform::AnalyticsParam PairListTracker::Pair(std::string_view name, std::string_view value) {
    // Both views are copied into strings, so the pair stays valid after the caller's text is gone.
    return {std::string(name), std::string(value)};
}

Platform::AnalyticsParam PairListTracker::Pair(std::string_view name, int value) {
    // The number stays a number: 7 is stored as the 64-bit integer 7, not as the text "7".
    return {std::string(name), std::int64_t{value}};
}

// An event without parameters still reaches TrackPairs, with an empty list.
void PairListTracker::TrackEvent(std::string_view e) { TrackPairs(e, {}); }

void PairListTracker::TrackEvent(std::string_view e, std::string_view p, std::string_view v) {
    TrackPairs(e, MakePairs(Pair(p, v)));
}

void PairListTracker::TrackEvent(std::string_view e, std::string_view p, int v) { TrackPairs(e, MakePairs(Pair(p, v))); }

void PairListTracker::TrackEvent(std::string_view e, std::string_view p1, std::string_view v1, std::string_view p2,
                                 std::string_view v2) {
    // The Pair calls may be evaluated in either order, but MakePairs pushes from left to right, so
    // p1 stays first.
    TrackPairs(e, MakePairs(Pair(p1, v1), Pair(p2, v2)));
}

void PairListTracker::TrackEvent(std::string_view e, std::string_view p1, std::string_view v1, std::string_view p2,
                                 int v2) {
    TrackPairs(e, MakePairs(Pair(p1, v1), Pair(p2, v2)));
}

void PairListTracker::TrackEvent(std::string_view e, std::string_view p1, int v1, std::string_view p2, int v2) {
    // For example, "level", 7, "play_time", 42 becomes the two pairs level=7 and play_time=42,
    // both integers.
    TrackPairs(e, MakePairs(Pair(p1, v1), Pair(p2, v2)));
}

void PairListTracker::TrackEvent(std::string_view e, std::string_view p1, std::string_view v1, std::string_view p2,
                                 std::string_view v2, std::string_view p3, std::string_view v3) {
    TrackPairs(e, MakePairs(Pair(p1, v1), Pair(p2, v2), Pair(p3, v3)));
}

void PairListTracker::TrackEvent(std::string_view e, std::string_view p1, std::string_view v1, std::string_view p2,
                                 std::string_view v2, std::string_view p3, int v3) {
    TrackPairs(e, MakePairs(Pair(p1, v1), Pair(p2, v2), Pair(p3, v3)));
}

}  // namespace Tamsort::Tracking
