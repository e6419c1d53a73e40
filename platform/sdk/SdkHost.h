#pragma once
#include <memory>

#include "platform/loop/EngineSystem.h"
#include "platform/scene/ObjRef.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/sdk/SdkSettings.h"
#include "platform/sdk/ads/AdNetwork.h"
#include "platform/sdk/ads/AdOverlay.h"
#include "platform/sdk/analytics/AnalyticsSink.h"
#include "platform/sdk/analytics/FacebookSdk.h"
#include "platform/sdk/analytics/FirebaseAnalyticsSdk.h"
#include "platform/sdk/analytics/GameAnalyticsSdk.h"
#include "platform/sdk/attribution/AttributionSdk.h"
#include "platform/sdk/remoteconfig/RemoteConfigSdk.h"

namespace Platform {

class Engine;

// Owner of the outside services' stand-ins for one engine, and their hook into its frame loop: completions
// are delivered after the frame's routines, and the analytics of each frame go to the disk at its end. The
// analytics file and its writer thread come into being with the first analytics call, and the ad overlay with
// the first ad or banner shown.
class SdkHost : public EngineSystem {
public:
    explicit SdkHost(SdkSettings settings);
    ~SdkHost() override;

    // Adds the stand-ins to the engine with these settings, before the first frame. An engine that already
    // has them keeps them, and the new settings are refused with an error.
    static SdkHost& Install(Engine& engine, SdkSettings settings);

    const SdkSettings& settings() const { return settings_; }
    SdkDispatcher& dispatcher() { return dispatcher_; }
    AdNetwork& ads() { return ads_; }
    RemoteConfigSdk& remoteConfig() { return remoteConfig_; }
    AttributionSdk& attribution() { return attribution_; }
    AnalyticsSink& analytics();
    FirebaseAnalyticsSdk& firebaseAnalytics();
    FacebookSdk& facebook();
    GameAnalyticsSdk& gameAnalytics();

    void BeginFrame() override;
    void AfterRoutines(float deltaTime, float unscaledDeltaTime) override;
    void EndFrame() override;

private:
    struct Analytics;

    SdkSettings settings_;
    SdkDispatcher dispatcher_;
    AdNetwork ads_;
    RemoteConfigSdk remoteConfig_;
    AttributionSdk attribution_;
    ObjRef<AdOverlay> overlay_;
    std::unique_ptr<Analytics> analytics_;  // last: its back-ends use the members above
};

}  // namespace Platform
