/*
 * Follows a rewarded video from request to payment through AdManager, its real ads module and a
 * simulated ad network. A test asks the manager for an ad, ends it on the network side, then steps
 * frames, because the ending reaches the manager's callbacks only on a later frame. The fixture
 * counts rewards, skips and the start and close events, so each test can tell paid, skipped and
 * repeated endings apart. The last tests cover interstitial callbacks, the periodic load check and
 * banners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/util/Log.h"
#include "services/ads/AdManager.h"
#include "tests/services/ServicesFixture.h"

using namespace Tamsort::Ads;
using DollTest::Heard;

namespace {

// The tests use these same names when they load, show or emit on the network directly.
const AdUnitIds kUnits = {{AdsType::Banner, "banner"}, {AdsType::Interstitial, "inter"}, {AdsType::Rewarded, "rewarded"}};

// An ad manager over the real module and the local ad network, with both formats loaded.
class ServicesRewardedFlow : public DollTest::ServicesFixture {
protected:
    // No-fill is set before the SDK starts so that it already affects the first loads. The half
    // second stepped afterwards lets start-up and loading finish, so with fill both formats are
    // ready on return.
    AdManager& Manager(bool noFill = false) {
        Platform::SdkSettings settings = FastSettings(dir_);
        settings.ads.noFill = noFill;
        Sdk(settings);
        manager_ = Make<AdManager>([](AdManager& m) {
            m.AndroidUnitId = kUnits;
            m.interAdsIntervalTime = 20.0f;
            m.interAfterRewardTime = 30.0f;
        });
        StepSeconds(0.5f);
        return *manager_;
    }
    Platform::AdNetwork& Network() { return sdk_->ads(); }

    // Asks for a rewarded video and counts what it pays.
    struct Outcome {
        // A finished request ends with exactly one of the two at 1; both stay 0 while the ad is on
        // screen.
        int rewards = 0;
        int skips = 0;
        bool started = false;
    };
    Outcome& Request() {
        // Cleared before the call and not after it, since a request may pay or skip before it
        // returns. The returned reference is to the one shared member, so a new request also
        // resets what an earlier reference sees.
        outcome_ = {};
        outcome_.started = manager_->ShowRewardedVideo([this] { ++outcome_.rewards; }, [this] { ++outcome_.skips; });
        return outcome_;
    }

    AdManager* manager_ = nullptr;
    Outcome outcome_;
    Heard<AdsStartEvent> starts_;
    Heard<AdsCloseEvent> closes_;
};

TEST_F(ServicesRewardedFlow, EachEndingOfAVideoPaysOnlyWhenItWasWatched) {
    struct Case {
        const char* name;
        std::function<void(Platform::AdNetwork&)> end;
        int rewards;
        int skips;
        bool pacingReset;
    };
    const std::vector<Case> cases = {
        {"watched to the end", [](Platform::AdNetwork& n) { n.Complete(); }, 1, 0, true},
        {"closed early", [](Platform::AdNetwork& n) { n.Close(); }, 0, 1, false},
        {"failed to display", [](Platform::AdNetwork& n) { n.Fail(); }, 0, 1, false},
    };
    Manager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only a watched video sets the gap to the 30 s after-reward time; the other endings must
        // leave this value as it was.
        const float gapBefore = manager_->NextInterTime();
        Outcome& outcome = Request();
        ASSERT_TRUE(outcome.started);
        ASSERT_EQ(starts_.count(), 1u);
        EXPECT_EQ(starts_.events().back().adsType, AdsType::Rewarded);
        Step();
        c.end(Network());
        // Ending the ad only queues the news; neither callback may run inside the network's own
        // call.
        EXPECT_EQ(outcome.rewards + outcome.skips, 0) << "the ending is heard on a later frame";
        Step(2);
        EXPECT_EQ(outcome.rewards, c.rewards);
        EXPECT_EQ(outcome.skips, c.skips);
        ASSERT_EQ(closes_.count(), 1u);
        EXPECT_EQ(closes_.events().back().adsType, AdsType::Rewarded);
        EXPECT_EQ(manager_->NextInterTime(), c.pacingReset ? 30.0f : gapBefore);

        // The SDK repeating its final notifications pays nothing more and closes nothing more.
        Network().events().RewardedReceivedReward.Emit("rewarded");
        Network().events().RewardedHidden.Emit("rewarded");
        Network().events().RewardedDisplayFailed.Emit("rewarded", {});
        EXPECT_EQ(outcome.rewards, c.rewards);
        EXPECT_EQ(outcome.skips, c.skips);
        EXPECT_EQ(closes_.count(), 1u);

        // Gives the next case a loaded video to use up, and clearing the events lets it expect a
        // count of 1 again.
        Network().LoadRewardedAd("rewarded");
        StepSeconds(0.3f);
        starts_.Clear();
        closes_.Clear();
    }
}

TEST_F(ServicesRewardedFlow, AnInterstitialStandsInForAMissingVideoAndPaysWhenItCloses) {
    Manager();
    // Set after both formats have loaded, so each has one ad left and nothing refills it once
    // shown.
    Network().settings().noFill = true;
    // Use the loaded video up, so only the interstitial is ready.
    Request();
    Network().Complete();
    StepSeconds(0.2f);
    ASSERT_FALSE(manager_->IsRewardedVideoLoaded());
    const std::size_t startsBefore = starts_.count();

    Outcome& outcome = Request();
    ASSERT_TRUE(outcome.started);
    EXPECT_EQ(starts_.events().at(startsBefore).adsType, AdsType::Interstitial);
    StepSeconds(1.1f);  // its close button appears
    ASSERT_TRUE(Network().Close());
    Step(2);
    EXPECT_EQ(outcome.rewards, 1);
    EXPECT_EQ(outcome.skips, 0);
}

TEST_F(ServicesRewardedFlow, AnInterstitialStandInThatFailsToDisplayPaysNothing) {
    Manager();
    Network().settings().noFill = true;
    Request();
    Network().Complete();
    StepSeconds(0.2f);
    Network().settings().failToDisplay = true;
    Outcome& outcome = Request();
    ASSERT_TRUE(outcome.started);
    Step(2);
    EXPECT_EQ(outcome.rewards, 0);
    EXPECT_EQ(outcome.skips, 1);
}

TEST_F(ServicesRewardedFlow, NothingToShowSkipsAtOnce) {
    Manager();
    Network().settings().noFill = true;
    Request();
    Network().Complete();
    // Uses up the interstitial directly on the network, past the manager, so that neither format
    // is left.
    Network().ShowInterstitial("inter");
    Network().Skip();
    Step(2);
    ASSERT_FALSE(manager_->IsRewardedVideoLoaded());
    Outcome& outcome = Request();
    EXPECT_FALSE(outcome.started);
    // No frame is stepped after the request, so the skip ran inside the call.
    EXPECT_EQ(outcome.skips, 1);
    EXPECT_FALSE(manager_->ShowRewardedVideo([] {}, {})) << "an absent skip callback is fine";
}

TEST_F(ServicesRewardedFlow, FakeAdsPayAtOnceWithoutEvents) {
    AdManager& m = Manager();
    m.isFakeAds = true;
    Outcome& outcome = Request();
    EXPECT_TRUE(outcome.started);
    // Paid inside the call with no frame stepped; nothing was displayed, hence no start or close
    // event.
    EXPECT_EQ(outcome.rewards, 1);
    EXPECT_EQ(starts_.count() + closes_.count(), 0u);
}

TEST_F(ServicesRewardedFlow, WithoutAModuleNothingShowsAndTheSkipRuns) {
    AdManager& m = Manager();
    m.SetAdsModule(nullptr);
    Platform::LogCapture log;
    Outcome& outcome = Request();
    EXPECT_FALSE(outcome.started);
    EXPECT_EQ(outcome.skips, 1);
    EXPECT_TRUE(log.Contains("<color=cyan>=>applovinModule is null</color>"));
}

TEST_F(ServicesRewardedFlow, InterstitialCallbackRunsOnceWhetherItClosesOrFails) {
    AdManager& m = Manager();
    // Only half a second has passed since creation, so the 20 s gap would refuse the request
    // without this.
    m.SetNextInterTime(0.0f);
    int closed = 0;
    m.ShowInterstitialAds([&] { ++closed; });
    Network().Fail();
    Step(2);
    EXPECT_EQ(closed, 1);
    // A late hidden notice after the failure finds the callback already used. The failed ad still
    // raises one close event.
    Network().events().InterstitialHidden.Emit("inter");
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(closes_.count(), 1u);
    EXPECT_EQ(closes_.events()[0].adsType, AdsType::Interstitial);
}

TEST_F(ServicesRewardedFlow, LoadCheckRunsOnRealTimeAndNotOffline) {
    Manager(true);
    Network().settings().noFill = false;
    Platform::Time::SetTimeScale(0.0f);
    // With the half second from start-up this makes 9.5 s, just short of the 10 s check; the next
    // step brings it to 11 s. Game time stands still throughout, so only real time can have
    // triggered the load.
    StepSeconds(9.0f);
    EXPECT_FALSE(manager_->IsRewardedVideoLoaded());
    StepSeconds(1.5f);
    EXPECT_TRUE(manager_->IsRewardedVideoLoaded()) << "the check every 10 s of real time loaded it";

    Request();
    Network().Complete();
    Network().SetOnline(false);
    // Long enough for two more checks, neither of which may load anything while offline.
    StepSeconds(21.0f);
    EXPECT_FALSE(manager_->IsRewardedVideoLoaded());
}

TEST_F(ServicesRewardedFlow, BannerAskedForAtStartUpAppearsOnceTheSdkIsReady) {
    // Built without the Manager helper, whose half-second wait would have the SDK ready before the
    // banner is asked for.
    Sdk();
    AdManager* m = Make<AdManager>([](AdManager& a) { a.AndroidUnitId = kUnits; });
    // Comes before the SDK is ready, so the request has to be remembered: no banner exists yet,
    // and exactly one appears after 0.3 s without being asked for again.
    m->SetAdsConfig(true, true, true, true, true, true, 20.0f, 20.0f, 20.0f);
    EXPECT_TRUE(Network().Banners().empty()) << "not created yet";
    StepSeconds(0.3f);
    ASSERT_EQ(Network().Banners().size(), 1u);
    EXPECT_EQ(Network().Banners()[0].position, Platform::BannerPosition::BottomCenter);

    m->HideBanner(BannerPos::Bottom);
    EXPECT_TRUE(Network().Banners().empty());
    // With banners switched off, a later ShowBanner is ignored and not created hidden.
    m->SetShouldShowBanner(false);
    m->ShowBanner(BannerPos::Bottom);
    EXPECT_TRUE(Network().Banners().empty());
}

}  // namespace
