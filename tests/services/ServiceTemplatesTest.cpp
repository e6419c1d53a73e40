#include <gtest/gtest.h>

#include "platform/util/Log.h"
#include "platform/util/Paths.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdManager.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "services/remoteconfig/RemoteConfigParameters.h"
#include "services/tracking/TrackingManager.h"
#include "tests/platform/sdk/SdkTestSupport.h"
#include "tests/services/ServicesFixture.h"

using namespace Tamsort;

namespace {

class ServicesTemplates : public DollTest::ServicesFixture {};

TEST_F(ServicesTemplates, SingletonsAreBuiltFromTheirTemplatesWithTheSettings) {
    Sdk();
    ServiceSettings settings;
    settings.isRemoteConfig = false;
    settings.trackerTypes = {Tracking::TrackerType::Firebase};
    settings.androidUnitIds = {{Ads::AdsType::Banner, "banner"}};
    RegisterServiceTemplates(world().templates(), settings);
    world().Instantiate("FirebaseManager");
    world().Instantiate("AdManger");

    auto* remote = RemoteConfig::RemoteConfigManager::Instance();
    ASSERT_NE(remote, nullptr);
    // No frame has been stepped yet, so with isRemoteConfig off the fetch has to count as finished
    // from creation on.
    EXPECT_TRUE(remote->IsFetchFinished());
    const auto& list = remote->remoteConfigData.RemoteConfigList;
    EXPECT_EQ(list.size(), 15u) << "the game's asset lists every parameter it reads";
    // The fallbacks passed here, -1 and false, differ from the expected values, so a missing
    // parameter cannot pass for a listed one.
    EXPECT_EQ(remote->GetInt(RemoteConfig::RemoteConfigParameters::DAILYRWD_LEVEL_SHOW, -1), 5);
    EXPECT_TRUE(remote->GetBool(RemoteConfig::RemoteConfigParameters::DAILYRWD_VIEW, false));

    ASSERT_NE(Ads::AdManager::Instance(), nullptr);
    EXPECT_EQ(Tracking::TrackingManager::trackers.size(), 1u);
    Ads::AdManager::Instance()->SetAdsConfig(true, true, true, true, true, true, 20, 20, 20);
    // The 0.3 seconds make 18 frames, more than the 0.1 s start and 0.1 s load delays of
    // FastSettings together.
    StepSeconds(0.3f);
    ASSERT_EQ(sdk_->ads().Banners().size(), 1u);
    EXPECT_EQ(sdk_->ads().Banners()[0].adUnitId, "banner") << "the unit ids were in place before Init";
}

TEST(ServicesSettingsFile, ReadsWhatItNamesAndKeepsDefaultsForTheRest) {
    DollTest::TempDir dir;
    const auto file = dir.path() / "services.json";
    DollTest::WriteTextFile(file, R"({
        "ads": {"androidUnitIds": {"Rewarded": "r-unit"}, "isFakeAds": "yes"},
        "tracking": {"trackerTypes": ["GameAnalytic", "Firebase"]},
        "adjust": {"environment": "production"},
        "remoteConfig": {"isRemoteConfig": false}
    })");
    Platform::LogCapture log;
    const ServiceSettings s = ServiceSettings::Load(file);
    EXPECT_EQ(s.androidUnitIds.at(Ads::AdsType::Rewarded), "r-unit");
    EXPECT_FALSE(s.androidUnitIds.contains(Ads::AdsType::Banner));
    // The text "yes" is not a boolean, so the flag stays false and the log names the field by its
    // path.
    EXPECT_FALSE(s.isFakeAds);
    EXPECT_TRUE(log.Contains("ads.isFakeAds"));
    EXPECT_EQ(s.trackerTypes, (std::vector<Tracking::TrackerType>{Tracking::TrackerType::GameAnalytic,
                                                                   Tracking::TrackerType::Firebase}));
    EXPECT_EQ(s.adjustEnvironment, Platform::AdjustEnvironment::Production);
    EXPECT_FALSE(s.isRemoteConfig);
    // A file that does not exist still gives usable settings, with three trackers instead of the
    // two named above.
    EXPECT_EQ(ServiceSettings::Load(dir.path() / "none.json").trackerTypes.size(), 3u);
}

}  // namespace
