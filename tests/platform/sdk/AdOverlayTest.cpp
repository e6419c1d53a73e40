/*
 * Exercises the ad overlay as the player sees it, in a running engine. The fixture installs the
 * SDK host, initialises the ad network and loads one rewarded ad, so every test begins with "unit"
 * ready to show. Tests then drive the network or click the overlay's button, step frames so the
 * change reaches the interface, and read labels and active flags back by object path.
 */
#include <gtest/gtest.h>

#include "platform/sdk/SdkHost.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

using namespace Platform;

namespace {

class SdkAdOverlay : public DollTest::EngineFixture {
protected:
    SdkAdOverlay() {
        // Zero delays let initialisation and loading finish within the two frames stepped after
        // each; the 3 s video length is what the countdown test expects to read.
        SdkSettings settings;
        settings.analyticsFile = dir_.path() / "analytics.sqlite3";
        settings.ads.initDelaySeconds = 0.0;
        settings.ads.loadDelaySeconds = 0.0;
        settings.ads.rewardedSeconds = 3.0;
        ads_ = &SdkHost::Install(engine(), settings).ads();
        ads_->InitializeSdk();
        Step(2);
        ads_->LoadRewardedAd("unit");
        Step(2);
    }
    // Looks the overlay up afresh on each call, because it does not exist until the first ad is
    // shown.
    Transform& Part(const char* path) {
        AdOverlay* overlay = FindObjectOfType<AdOverlay>(true);
        EXPECT_NE(overlay, nullptr);
        Transform* found = overlay->transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    std::string Text(const char* path) { return Part(path).gameObject()->GetComponent<UiLabel>()->text(); }

    DollTest::TempDir dir_;
    AdNetwork* ads_;
};

TEST_F(SdkAdOverlay, ShowsTheVideoCountdownAndSkipsWithItsButton) {
    EXPECT_EQ(FindObjectOfType<AdOverlay>(true), nullptr) << "built with the first ad";
    int hidden = 0;
    int rewards = 0;
    auto h = ads_->events().RewardedHidden.Connect([&](const std::string&) { ++hidden; });
    auto r = ads_->events().RewardedReceivedReward.Connect([&](const std::string&) { ++rewards; });
    ads_->ShowRewardedAd("unit");
    Step(2);
    EXPECT_TRUE(Part("Video").gameObject()->activeSelf());
    EXPECT_EQ(Text("Video/Countdown"), "3");
    EXPECT_EQ(Text("Video/Close/Label"), "Skip");

    // Only two frames of the 3 s have passed here, so the click ends the ad early: hidden is
    // reported, the reward is not.
    ASSERT_TRUE(Part("Video/Close").gameObject()->GetComponent<UiButton>()->Click());
    Step(2);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(Part("Video").gameObject()->activeSelf());
}

TEST_F(SdkAdOverlay, AWatchedVideoShowsItsRewardAndClosesWithItsButton) {
    ads_->ShowRewardedAd("unit");
    // 0.2 s past the 3 s video, so the reward panel has replaced the countdown and the button now
    // reads "Close".
    StepSeconds(3.2f);
    EXPECT_TRUE(Part("Video/Reward").gameObject()->activeSelf());
    EXPECT_EQ(Text("Video/Close/Label"), "Close");
    EXPECT_EQ(Text("Video/Countdown"), "");
    Part("Video/Close").gameObject()->GetComponent<UiButton>()->Click();
    Step();
    EXPECT_FALSE(ads_->Overlay());
}

TEST_F(SdkAdOverlay, BannerStripFollowsTheBannerState) {
    ads_->CreateBanner("banner", BannerPosition::BottomCenter);
    ads_->ShowBanner("banner");
    Step(2);
    EXPECT_TRUE(Part("Banner").gameObject()->activeSelf());
    ads_->HideBanner("banner");
    Step();
    EXPECT_FALSE(Part("Banner").gameObject()->activeSelf());
}

}  // namespace
