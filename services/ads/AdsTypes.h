#pragma once
#include <cstdint>
#include <functional>

#include "core/events/GameEvent.h"

namespace Tamsort::Ads {

enum class AdsType : std::uint8_t { Banner = 0, Interstitial = 1, Rewarded = 2 };
enum class BannerPos : std::uint8_t { Top = 1, Bottom = 2 };

// What a caller hands in to hear that an ad has ended; it may be empty.
using AdCallback = std::function<void()>;

// An interstitial or rewarded ad has started to show.
struct AdsStartEvent : Core::Runtime::GameEvent {
    AdsType adsType = AdsType::Interstitial;
};

// An interstitial or rewarded ad has ended, closed or failed to display.
struct AdsCloseEvent : Core::Runtime::GameEvent {
    AdsType adsType = AdsType::Interstitial;
};

}  // namespace Tamsort::Ads
