#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/analytics/AnalyticsRecord.h"

namespace Platform {

class AnalyticsSink;
class SdkDispatcher;

struct FacebookSdkSettings {
    double initDelaySeconds = 1.0;
    bool initFails = false;
};

// Facebook app events: initialises after a delay (or fails to), and stores each app event it is given once
// initialised, with service "facebook". Before that an app event is refused and lost, as the real SDK does.
class FacebookSdk {
public:
    static constexpr const char* kService = "facebook";
    static constexpr const char* kActivateAppEvent = "fb_mobile_activate_app";

    using InitCompleteCallback = std::function<void()>;
    // Told false while the SDK covers the game with its own screen, true when it gives the game back.
    using HideGameCallback = std::function<void(bool isGameShown)>;

    FacebookSdk(SdkDispatcher& dispatcher, AnalyticsSink& sink, FacebookSdkSettings settings);

    bool IsInitialized() const { return initialized_; }
    void Init(InitCompleteCallback onInitComplete, HideGameCallback onHideGame);
    void ActivateApp();
    // False when the event was refused because the SDK is not initialised.
    bool LogAppEvent(std::string name, std::optional<float> valueToSum, std::vector<AnalyticsParam> parameters);

    // The SDK covering the game (a login or share dialog) and giving it back.
    void CoverGame(bool covered);

private:
    SdkDispatcher& dispatcher_;
    AnalyticsSink& sink_;
    FacebookSdkSettings settings_;
    bool initStarted_ = false;
    bool initialized_ = false;
    HideGameCallback onHideGame_;
};

}  // namespace Platform
