/*
 * Selects which back-end TrackingManager creates for an entry of trackerTypes.
 */
#pragma once
#include <cstdint>

namespace Tamsort::Tracking {

enum class TrackerType : std::uint8_t { Firebase = 0, Facebook = 1, GameAnalytic = 2 };

}  // namespace Tamsort::Tracking
