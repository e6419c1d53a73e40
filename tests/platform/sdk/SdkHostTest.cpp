/*
 * Tests the SDK host as an engine system, and the settings file that configures it. The fixture
 * installs one host whose rewarded ads complete by themselves and whose analytics go to a
 * temporary folder; engine frames then drive ads and analytics without further calls. The settings
 * tests need no engine: they write JSON, load it and compare the result with the defaults.
 */
#include <gtest/gtest.h>

#include "platform/sdk/SdkHost.h"
#include "platform/util/Log.h"
#include "platform/util/Paths.h"
#include "tests/platform/sdk/SdkTestSupport.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

using namespace Platform;

namespace {

class SdkHostFrames : public DollTest::EngineFixture {
protected:
    SdkHostFrames() {
        SdkSettings settings;
        // Ads play to their end without anyone clicking, so a reward can arrive by stepping frames
        // alone.
        settings.ads.autoOutcome = AdOutcome::Complete;
        settings.analyticsFile = dir_.path() / "analytics.sqlite3";
        host_ = &SdkHost::Install(engine(), std::move(settings));
    }
    DollTest::TempDir dir_;
    SdkHost* host_;
};

TEST_F(SdkHostFrames, AdsPlayOnInRealTimeWhileTheGameIsPaused) {
    AdNetwork& ads = host_->ads();
    int rewards = 0;
    auto connection = ads.events().RewardedReceivedReward.Connect([&](const std::string&) { ++rewards; });
    ads.InitializeSdk();
    StepSeconds(1.0);
    ads.LoadRewardedAd("unit");
    StepSeconds(1.5);
    // Paused after loading and before showing, so the whole ad plays at time scale 0. The reward
    // comes only if the ad counts real time.
    Time::SetTimeScale(0.0f);
    ads.ShowRewardedAd("unit");
    StepSeconds(5.5);
    EXPECT_EQ(rewards, 1);
}

TEST_F(SdkHostFrames, EachFramesAnalyticsReachTheFileWithoutAFlush) {
    host_->firebaseAnalytics().LogEvent("die");
    // One step ends the frame, which by itself hands the event to the writer.
    Step();
    // The writer works on its own; a flush only waits for it.
    host_->analytics().Flush();
    EXPECT_EQ(DollTest::ReadAnalyticsRows(dir_.path() / "analytics.sqlite3").size(), 1u);
}

TEST_F(SdkHostFrames, InstallingTwiceKeepsTheFirstSettings) {
    LogCapture log;
    SdkSettings other;
    other.online = false;
    // The second call returns the existing host and ignores its settings: online stays true
    // although false was passed.
    EXPECT_EQ(&SdkHost::Install(engine(), other), host_);
    EXPECT_TRUE(host_->settings().online);
    EXPECT_TRUE(log.Contains("already installed"));
    EXPECT_EQ(engine().FindSystem<SdkHost>(), host_);
}

TEST(SdkSettingsFile, OverridesWhatItNamesAndKeepsDefaultsForBadFields) {
    DollTest::TempDir dir;
    const auto file = dir.path() / "sdk_settings.json";
    // Mixes good and bad fields. The text "five" is no number and "sometimes" no known fault, so
    // each must be logged by its dotted name and keep its default, while its neighbours are still
    // applied.
    DollTest::WriteTextFile(file, R"({
        // comments are allowed
        "online": false,
        "ads": {"noFill": true, "rewardedSeconds": "five", "script": ["skip", "fail"], "autoOutcome": "complete"},
        "facebook": {"initFails": true},
        "remoteConfig": {"file": "/tmp/rc.json", "dependencyStatus": "UnavailableMissing", "fault": "sometimes"}
    })");
    LogCapture log;
    const SdkSettings s = SdkSettings::Load(file);
    EXPECT_FALSE(s.online);
    EXPECT_TRUE(s.ads.noFill);
    EXPECT_EQ(s.ads.rewardedSeconds, AdNetworkSettings{}.rewardedSeconds);
    EXPECT_EQ(s.ads.script, (std::vector<AdOutcome>{AdOutcome::Skip, AdOutcome::Fail}));
    EXPECT_EQ(s.ads.autoOutcome, AdOutcome::Complete);
    EXPECT_TRUE(s.facebook.initFails);
    EXPECT_EQ(s.remoteConfig.file, "/tmp/rc.json");
    EXPECT_EQ(s.remoteConfig.dependencyStatus, DependencyStatus::UnavailableMissing);
    EXPECT_FALSE(s.remoteConfig.fault);
    EXPECT_TRUE(log.Contains("ads.rewardedSeconds"));
    EXPECT_TRUE(log.Contains("remoteConfig.fault"));
}

TEST(SdkSettingsFile, MissingOrMalformedFileGivesTheDefaults) {
    DollTest::TempDir dir;
    // A missing file simply gives the defaults; the malformed one below must also be named in the
    // log.
    EXPECT_TRUE(SdkSettings::Load(dir.path() / "none.json").online);
    DollTest::WriteTextFile(dir.path() / "bad.json", "{");
    LogCapture log;
    EXPECT_FALSE(SdkSettings::Load(dir.path() / "bad.json").ads.noFill);
    EXPECT_TRUE(log.Contains("bad.json"));
}

}  // namespace
