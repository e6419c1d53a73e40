#include "tests/services/ServicesFixture.h"

namespace DollTest {

ServicesFixture::ServicesFixture() = default;

Platform::SdkSettings ServicesFixture::FastSettings(const TempDir& dir) {
    Platform::SdkSettings s;
    s.analyticsFile = dir.path() / "analytics.sqlite3";
    s.remoteConfig.file = dir.path() / "remote_config.json";
    s.ads.initDelaySeconds = 0.1;
    s.ads.loadDelaySeconds = 0.1;
    s.ads.interstitialSeconds = 1.0;
    s.ads.rewardedSeconds = 2.0;
    s.facebook.initDelaySeconds = 1.0;
    s.remoteConfig.fetchSeconds = 0.1;
    s.attribution.responseDelaySeconds = 0.1;
    return s;
}

Platform::SdkHost& ServicesFixture::Sdk(Platform::SdkSettings settings) {
    // Only the first call installs; settings passed later are ignored.
    if (!sdk_) sdk_ = &Platform::SdkHost::Install(engine(), std::move(settings));
    return *sdk_;
}

Platform::SdkHost& ServicesFixture::Sdk() { return sdk_ ? *sdk_ : Sdk(FastSettings(dir_)); }

}  // namespace DollTest
