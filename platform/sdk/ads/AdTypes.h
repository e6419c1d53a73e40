#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/SdkSignal.h"

namespace Platform {

enum class AdFormat : std::uint8_t { Banner, Interstitial, Rewarded };

// How a shown full-screen ad ends when nobody presses its buttons (headless runs, the bot, tests).
enum class AdOutcome : std::uint8_t {
    Complete,  // watched to the end: a rewarded video earns its reward
    Skip,      // closed at once: a rewarded video earns nothing
    Fail,      // never displayed
};

enum class BannerPosition : std::uint8_t { TopCenter, BottomCenter };

struct AdError {
    static constexpr int kNoFill = 204;
    static constexpr int kNoNetwork = -1009;
    static constexpr int kNotInitialized = -5601;
    static constexpr int kNotReady = -24;
    static constexpr int kAlreadyShowing = -23;
    static constexpr int kDisplayFailed = -5201;

    int code = 0;
    std::string message;
};

// The revenue report of one displayed ad, as mediation SDKs send it to whoever subscribes.
struct AdImpression {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    std::string networkName;
    double revenue = 0.0;
};

struct AdNetworkSettings {
    double initDelaySeconds = 0.5;
    double loadDelaySeconds = 1.0;
    bool noFill = false;         // every load fails with "no fill"
    bool failToDisplay = false;  // every show fails to display
    double interstitialSeconds = 3.0;  // until an interstitial's close button appears
    double rewardedSeconds = 5.0;      // until a rewarded video earns its reward
    // Each show takes the next outcome of the script; once it is used up, autoOutcome applies, and with no
    // autoOutcome the ad waits for its buttons.
    std::vector<AdOutcome> script;
    std::optional<AdOutcome> autoOutcome;
    double revenuePerImpression = 0.0;
    // A full-screen ad covers the game, which is paused behind it. Not so without a screen (headless), where
    // there is nothing to cover and the game plays on as before.
    bool pausesGame = true;
};

// The notifications an app subscribes to. All of them arrive on the main thread on a later frame than the
// call that caused them.
struct AdNetworkEvents {
    SdkSignal<> SdkInitialized;
    SdkSignal<const std::string&> InterstitialLoaded;
    SdkSignal<const std::string&, const AdError&> InterstitialLoadFailed;
    SdkSignal<const std::string&, const AdError&> InterstitialDisplayFailed;
    SdkSignal<const std::string&> InterstitialHidden;
    SdkSignal<const std::string&> RewardedLoaded;
    SdkSignal<const std::string&, const AdError&> RewardedLoadFailed;
    SdkSignal<const std::string&, const AdError&> RewardedDisplayFailed;
    SdkSignal<const std::string&> RewardedHidden;
    SdkSignal<const std::string&> RewardedReceivedReward;
    SdkSignal<const AdImpression&> AdRevenuePaid;
};

// What the full-screen ad overlay shows this frame.
struct AdOverlayView {
    AdFormat format = AdFormat::Interstitial;
    double secondsLeft = 0.0;  // of the countdown; 0 once it has run out
    bool canClose = false;     // the close button is shown
    bool rewardEarned = false;
};

struct BannerView {
    std::string adUnitId;
    BannerPosition position = BannerPosition::BottomCenter;
    std::uint32_t backgroundColor = 0xFFFFFFFF;  // RGBA
};

}  // namespace Platform
