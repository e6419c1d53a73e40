/*
 * Ties the service objects to the engine's frame phases through one shared dispatcher. BeginFrame
 * opens a dispatcher frame and updates the pause hold, AfterRoutines advances the clock and so
 * delivers completions, and EndFrame tells the analytics sink that the frame is over. The
 * analytics back-ends are built together on first use and share that sink.
 */
#include "platform/sdk/SdkHost.h"

#include "platform/loop/Engine.h"
#include "platform/util/Log.h"
#include "platform/util/Paths.h"

namespace Platform {

struct SdkHost::Analytics {
    // Declared first because the back-ends below take a reference to it as they are built; it is
    // also destroyed after them.
    AnalyticsSink sink;
    FirebaseAnalyticsSdk firebase;
    FacebookSdk facebook;
    GameAnalyticsSdk gameAnalytics;

    Analytics(SdkHost& host, std::filesystem::path file)
        : sink(std::move(file)),
          firebase(sink),
          facebook(host.dispatcher_, sink, host.settings_.facebook),
          gameAnalytics(sink) {}
};

namespace {

AttributionSdkSettings WithReachability(AttributionSdkSettings settings, bool online) {
    settings.online = online;
    return settings;
}

}  // namespace

SdkHost::SdkHost(SdkSettings settings)
    : settings_(std::move(settings)),
      ads_(dispatcher_, settings_.ads),
      remoteConfig_(dispatcher_, settings_.remoteConfig),
      attribution_(dispatcher_, WithReachability(settings_.attribution, settings_.online)) {
    ads_.SetOnline(settings_.online);
}

SdkHost::~SdkHost() = default;

SdkHost& SdkHost::Install(Engine& engine, SdkSettings settings) {
    if (SdkHost* existing = engine.FindSystem<SdkHost>()) {
        Log::Error("SDK stand-ins are already installed; the new settings are ignored");
        return *existing;
    }
    return engine.AddSystem<SdkHost>(std::move(settings));
}

AnalyticsSink& SdkHost::analytics() {
    if (!analytics_) {
        std::filesystem::path file = settings_.analyticsFile;
        if (file.empty()) file = Paths::DataDir() / "analytics.sqlite3";
        analytics_ = std::make_unique<Analytics>(*this, std::move(file));
    }
    return analytics_->sink;
}

FirebaseAnalyticsSdk& SdkHost::firebaseAnalytics() {
    // Called for its effect: it creates analytics_ before the pointer is followed.
    analytics();
    return analytics_->firebase;
}

FacebookSdk& SdkHost::facebook() {
    analytics();
    return analytics_->facebook;
}

GameAnalyticsSdk& SdkHost::gameAnalytics() {
    analytics();
    return analytics_->gameAnalytics;
}

void SdkHost::BeginFrame() {
    dispatcher_.BeginFrame();
    // Passed to HoldPause whether true or false, so the hold is dropped at the first BeginFrame
    // after the ad ends.
    const bool fullScreenAd = ads_.IsShowing();
    if (!overlay_ && (fullScreenAd || !ads_.Banners().empty())) overlay_ = AdOverlay::Create(ads_);
    // A full-screen ad covers the game, which pauses behind it as behind a phone's ad; the ad plays on.
    if (settings_.ads.pausesGame) Engine::Current().HoldPause(PauseReason::Covered, fullScreenAd);
}

void SdkHost::AfterRoutines(float, float unscaledDeltaTime) { dispatcher_.Advance(unscaledDeltaTime); }

void SdkHost::EndFrame() {
    // Tests the pointer rather than calling analytics(), which would create the sink in a game
    // that logs nothing.
    if (analytics_) analytics_->sink.EndFrame();
}

}  // namespace Platform
