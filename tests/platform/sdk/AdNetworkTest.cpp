/*
 * Plays ad loads and shows on a simulated network and checks the notifications they cause. The
 * network works through a dispatcher whose frames and seconds the tests advance by hand, so no
 * real waiting is needed. A listener connected to the network's events writes each one as text,
 * and tests take that log after each stage to compare or drop it. Two closing tests cover the
 * signal and the dispatcher on their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/ads/AdNetwork.h"
#include "tests/platform/sdk/SdkTestSupport.h"

using namespace Platform;
using DollTest::RunFrames;
using DollTest::RunSeconds;

namespace {

const std::string kInter = "inter-unit";
const std::string kRewarded = "rewarded-unit";

// Every notification of the network, as text in arrival order.
class Heard {
public:
    // The callbacks keep a pointer to this object, so it must stay at its address while they are
    // connected.
    explicit Heard(AdNetwork& network) {
        auto& e = network.events();
        // Makes a callback that ignores its argument and logs a fixed text. The text is captured
        // by copy because the parameter is gone by the time the event arrives.
        auto text = [this](std::string what) { return [this, what](const std::string&) { log_.push_back(what); }; };
        auto error = [this](std::string what) {
            return [this, what](const std::string&, const AdError& err) {
                log_.push_back(what + ":" + std::to_string(err.code));
            };
        };
        connections_.push_back(e.SdkInitialized.Connect([this] { log_.push_back("initialized"); }));
        connections_.push_back(e.InterstitialLoaded.Connect(text("inter loaded")));
        connections_.push_back(e.InterstitialLoadFailed.Connect(error("inter load failed")));
        connections_.push_back(e.InterstitialDisplayFailed.Connect(error("inter display failed")));
        connections_.push_back(e.InterstitialHidden.Connect(text("inter hidden")));
        connections_.push_back(e.RewardedLoaded.Connect(text("rewarded loaded")));
        connections_.push_back(e.RewardedLoadFailed.Connect(error("rewarded load failed")));
        connections_.push_back(e.RewardedDisplayFailed.Connect(error("rewarded display failed")));
        connections_.push_back(e.RewardedHidden.Connect(text("rewarded hidden")));
        connections_.push_back(e.RewardedReceivedReward.Connect(text("reward")));
        connections_.push_back(e.AdRevenuePaid.Connect([this](const AdImpression&) { log_.push_back("revenue"); }));
    }
    // Hands over the log and leaves it empty, so each call returns what was heard since the last
    // one.
    std::vector<std::string> Take() { return std::exchange(log_, {}); }

private:
    std::vector<std::string> log_;
    // A connection unsubscribes when it is destroyed, so they are kept here for the life of the
    // listener. Declared after the log, they are destroyed before it.
    std::vector<SdkConnection> connections_;
};

class SdkAdNetwork : public ::testing::Test {
protected:
    SdkAdNetwork() : network_(dispatcher_, Settings()), heard_(network_) {}

    static AdNetworkSettings Settings() {
        AdNetworkSettings s;
        // The tests run 0.1 s short of or past these times, so a changed delay needs the waits
        // below changed too.
        s.initDelaySeconds = 0.5;
        s.loadDelaySeconds = 1.0;
        s.interstitialSeconds = 3.0;
        s.rewardedSeconds = 5.0;
        return s;
    }
    // Initialised, with both formats loaded.
    void Ready() {
        network_.InitializeSdk();
        // 0.6 s outlasts the 0.5 s initialisation, and the 1.1 s below outlasts the 1 s load. Both
        // loads run side by side.
        RunSeconds(dispatcher_, 0.6);
        network_.LoadInterstitial(kInter);
        network_.LoadRewardedAd(kRewarded);
        RunSeconds(dispatcher_, 1.1);
        heard_.Take();
    }
    void Show(AdFormat format) {
        if (format == AdFormat::Rewarded) network_.ShowRewardedAd(kRewarded);
        else network_.ShowInterstitial(kInter);
    }

    // The order of these members matters: the network is built on the dispatcher and the listener
    // on the network, and they are destroyed the other way round.
    SdkDispatcher dispatcher_;
    AdNetwork network_;
    Heard heard_;
};

TEST_F(SdkAdNetwork, InitialisesAndLoadsAfterTheirDelays) {
    network_.InitializeSdk();
    RunSeconds(dispatcher_, 0.4);
    EXPECT_FALSE(network_.IsInitialized());
    // Adds up to 0.6 s, past the 0.5 s delay. The load is checked in the same way at 0.9 s and 1.1
    // s.
    RunSeconds(dispatcher_, 0.2);
    EXPECT_TRUE(network_.IsInitialized());

    network_.LoadInterstitial(kInter);
    RunSeconds(dispatcher_, 0.9);
    EXPECT_FALSE(network_.IsInterstitialReady(kInter));
    RunSeconds(dispatcher_, 0.2);
    EXPECT_TRUE(network_.IsInterstitialReady(kInter));
    EXPECT_FALSE(network_.IsRewardedAdReady(kInter)) << "readiness is per format";
    EXPECT_EQ(heard_.Take(), (std::vector<std::string>{"initialized", "inter loaded"}));
}

TEST_F(SdkAdNetwork, LoadsFailWithoutFillNetworkOrInitialisation) {
    network_.LoadRewardedAd(kRewarded);
    // A few frames are enough here: loading before initialisation fails without waiting out the
    // load delay.
    RunFrames(dispatcher_);
    EXPECT_EQ(heard_.Take(), (std::vector<std::string>{"rewarded load failed:" +
                                                       std::to_string(AdError::kNotInitialized)}));
    network_.InitializeSdk();
    RunSeconds(dispatcher_, 0.6);
    heard_.Take();

    network_.settings().noFill = true;
    network_.LoadRewardedAd(kRewarded);
    RunSeconds(dispatcher_, 1.1);
    // The first load has already failed by now, so each failure has a single cause: no fill first,
    // then no network.
    network_.settings().noFill = false;
    network_.SetOnline(false);
    network_.LoadInterstitial(kInter);
    RunSeconds(dispatcher_, 1.1);
    EXPECT_EQ(heard_.Take(), (std::vector<std::string>{"rewarded load failed:" + std::to_string(AdError::kNoFill),
                                                       "inter load failed:" + std::to_string(AdError::kNoNetwork)}));
    EXPECT_FALSE(network_.IsRewardedAdReady(kRewarded));
    EXPECT_FALSE(network_.IsInterstitialReady(kInter));
}

// Each outcome of a show, for each format: the notifications in order, none inside the call that caused
// them, and exactly one final one (hidden or display failed).
TEST_F(SdkAdNetwork, EachOutcomeEndsTheShowWithOneFinalNotification) {
    struct Case {
        AdFormat format;
        AdOutcome outcome;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {AdFormat::Rewarded, AdOutcome::Complete, {"revenue", "reward", "rewarded hidden"}},
        {AdFormat::Rewarded, AdOutcome::Skip, {"revenue", "rewarded hidden"}},
        {AdFormat::Rewarded, AdOutcome::Fail, {"rewarded display failed:" + std::to_string(AdError::kDisplayFailed)}},
        {AdFormat::Interstitial, AdOutcome::Complete, {"revenue", "inter hidden"}},
        {AdFormat::Interstitial, AdOutcome::Skip, {"revenue", "inter hidden"}},
        {AdFormat::Interstitial, AdOutcome::Fail, {"inter display failed:" + std::to_string(AdError::kDisplayFailed)}},
    };
    Ready();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << int(c.format) << ", outcome " << int(c.outcome));
        network_.settings().autoOutcome = c.outcome;
        Show(c.format);
        EXPECT_TRUE(heard_.Take().empty()) << "nothing is heard inside the call";
        // Longer than the 5 s rewarded video and the 3 s interstitial, so any second final
        // notification would be in the log too.
        RunSeconds(dispatcher_, 6.0);
        EXPECT_EQ(heard_.Take(), c.heard);
        EXPECT_FALSE(network_.Overlay());
        const bool stillReady = c.format == AdFormat::Rewarded ? network_.IsRewardedAdReady(kRewarded)
                                                               : network_.IsInterstitialReady(kInter);
        EXPECT_FALSE(stillReady) << "a shown ad is used up";
        // Loads both formats for the next case, since the one just shown is used up, and drops
        // what the loads reported.
        network_.LoadInterstitial(kInter);
        network_.LoadRewardedAd(kRewarded);
        RunSeconds(dispatcher_, 1.1);
        heard_.Take();
    }
}

TEST_F(SdkAdNetwork, ScriptedOutcomesComeFirstThenTheAutomaticOne) {
    // Each show takes the next entry, and the automatic outcome applies once the script is empty:
    // the three shows end as Skip, Fail and Complete.
    network_.settings().script = {AdOutcome::Skip, AdOutcome::Fail};
    network_.settings().autoOutcome = AdOutcome::Complete;
    Ready();
    std::vector<std::vector<std::string>> shows;
    for (int i = 0; i < 3; ++i) {
        network_.ShowRewardedAd(kRewarded);
        RunSeconds(dispatcher_, 6.0);
        shows.push_back(heard_.Take());
        network_.LoadRewardedAd(kRewarded);
        RunSeconds(dispatcher_, 1.1);
        heard_.Take();
    }
    EXPECT_EQ(shows[0], (std::vector<std::string>{"revenue", "rewarded hidden"}));
    EXPECT_EQ(shows[1].back(), "rewarded display failed:" + std::to_string(AdError::kDisplayFailed));
    EXPECT_EQ(shows[2], (std::vector<std::string>{"revenue", "reward", "rewarded hidden"}));
}

TEST_F(SdkAdNetwork, RewardedVideoCountsDownThenWaitsForItsCloseButton) {
    Ready();
    network_.ShowRewardedAd(kRewarded);
    RunSeconds(dispatcher_, 2.0);
    auto overlay = network_.Overlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->format, AdFormat::Rewarded);
    // 5 s less the 2 s run leaves 3; the tolerance allows for time moving in whole frames.
    EXPECT_NEAR(overlay->secondsLeft, 3.0, 0.05);
    EXPECT_TRUE(overlay->canClose) << "closing early is a skip";
    EXPECT_FALSE(overlay->rewardEarned);

    // Makes 5.1 s in all, just past the countdown. The reward arrives at that point, while the ad
    // is still up, and not on closing.
    RunSeconds(dispatcher_, 3.1);
    overlay = network_.Overlay();
    ASSERT_TRUE(overlay) << "the video stays up until closed";
    EXPECT_TRUE(overlay->rewardEarned);
    EXPECT_EQ(overlay->secondsLeft, 0.0);
    EXPECT_EQ(heard_.Take(), (std::vector<std::string>{"revenue", "reward"}));

    EXPECT_TRUE(network_.Close());
    // The overlay goes at once, but the hidden notification comes with a later frame.
    EXPECT_FALSE(network_.Overlay());
    EXPECT_FALSE(network_.Close()) << "one close per show";
    RunFrames(dispatcher_);
    EXPECT_EQ(heard_.Take(), (std::vector<std::string>{"rewarded hidden"}));
}

TEST_F(SdkAdNetwork, ClosingARewardedVideoEarlyEarnsNothing) {
    Ready();
    network_.ShowRewardedAd(kRewarded);
    RunSeconds(dispatcher_, 1.0);
    EXPECT_TRUE(network_.Close());
    // Runs well past the point where the 5 s countdown would have ended, to show that closing
    // cancelled the reward.
    RunSeconds(dispatcher_, 6.0);
    EXPECT_EQ(heard_.Take(), (std::vector<std::string>{"revenue", "rewarded hidden"}))
        << "the countdown of a closed video never earns";
}

TEST_F(SdkAdNetwork, InterstitialCloseButtonAppearsAfterItsCountdown) {
    Ready();
    network_.ShowInterstitial(kInter);
    RunSeconds(dispatcher_, 1.0);
    EXPECT_FALSE(network_.Overlay()->canClose);
    // An interstitial cannot be skipped during its 3 s: closing is refused at 1 s and accepted at
    // 3.1 s. A rewarded video can be closed early at the price of its reward.
    EXPECT_FALSE(network_.Close());
    RunSeconds(dispatcher_, 2.1);
    EXPECT_TRUE(network_.Overlay()->canClose);
    EXPECT_TRUE(network_.Close());
    RunFrames(dispatcher_);
    EXPECT_EQ(heard_.Take(), (std::vector<std::string>{"revenue", "inter hidden"}));
}

TEST_F(SdkAdNetwork, ShowsThatCannotStartFailToDisplay) {
    network_.InitializeSdk();
    RunSeconds(dispatcher_, 0.6);
    heard_.Take();
    network_.ShowRewardedAd(kRewarded);  // never loaded
    RunFrames(dispatcher_);
    EXPECT_EQ(heard_.Take(), (std::vector<std::string>{"rewarded display failed:" + std::to_string(AdError::kNotReady)}));

    network_.LoadInterstitial(kInter);
    network_.LoadRewardedAd(kRewarded);
    RunSeconds(dispatcher_, 1.1);
    heard_.Take();
    network_.ShowInterstitial(kInter);
    // The refused show gets its own failure and leaves the interstitial alone, which the
    // successful Skip below confirms.
    network_.ShowRewardedAd(kRewarded);  // while the interstitial is up
    RunFrames(dispatcher_);
    EXPECT_EQ(heard_.Take(), (std::vector<std::string>{"revenue", "rewarded display failed:" +
                                                                      std::to_string(AdError::kAlreadyShowing)}));

    // Set while the interstitial is still up, so it is that ad that gets skipped and the next show
    // that fails, without any revenue.
    network_.settings().failToDisplay = true;
    EXPECT_TRUE(network_.Skip());
    network_.LoadInterstitial(kInter);
    RunSeconds(dispatcher_, 1.1);
    heard_.Take();
    network_.ShowInterstitial(kInter);
    RunFrames(dispatcher_);
    EXPECT_EQ(heard_.Take(), (std::vector<std::string>{"inter display failed:" + std::to_string(AdError::kDisplayFailed)}));
}

TEST_F(SdkAdNetwork, CommandsEndTheShowingAd) {
    Ready();
    EXPECT_FALSE(network_.Complete()) << "nothing showing";
    network_.ShowRewardedAd(kRewarded);
    // Ends the ad in the same frame that showed it, and the notifications still arrive complete
    // and in order.
    EXPECT_TRUE(network_.Complete());
    RunFrames(dispatcher_);
    EXPECT_EQ(heard_.Take(), (std::vector<std::string>{"revenue", "reward", "rewarded hidden"}));

    network_.ShowInterstitial(kInter);
    EXPECT_TRUE(network_.Fail());
    // Outlasts the 3 s countdown, so a hidden notification following the failure would be caught.
    RunSeconds(dispatcher_, 4.0);
    EXPECT_EQ(heard_.Take(), (std::vector<std::string>{"revenue", "inter display failed:" +
                                                                      std::to_string(AdError::kDisplayFailed)}));
}

TEST_F(SdkAdNetwork, BannerShownBeforeItExistsAppearsOnceCreated) {
    // The request to show is remembered, so the banner is visible as soon as it is created. The
    // list holds visible banners, which is why hiding it empties the list.
    network_.ShowBanner("banner");
    EXPECT_TRUE(network_.Banners().empty());
    network_.CreateBanner("banner", BannerPosition::BottomCenter);
    network_.SetBannerBackgroundColor("banner", 0xFFFFFFFF);
    ASSERT_EQ(network_.Banners().size(), 1u);
    EXPECT_EQ(network_.Banners()[0].position, BannerPosition::BottomCenter);
    network_.HideBanner("banner");
    EXPECT_TRUE(network_.Banners().empty());
}

TEST(SdkSignal, SubscriberThatLeavesDuringANotificationIsNotCalledAgain) {
    SdkSignal<int> signal;
    std::vector<std::string> calls;
    // Declared before the first handler, which captures it by reference, and filled in before the
    // first Emit.
    SdkConnection second;
    SdkConnection first = signal.Connect([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // Runs in the middle of a notification, so the second subscriber misses even the value
        // being sent, 1. The next Emit disconnects it once more, which has no effect.
        second.Disconnect();
    });
    second = signal.Connect([&](int v) { calls.push_back("second " + std::to_string(v)); });
    signal.Emit(1);
    signal.Emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2"}));
    {
        SdkConnection scoped = signal.Connect([&](int) { calls.push_back("scoped"); });
    }
    signal.Emit(3);
    EXPECT_EQ(calls.back(), "first 3") << "a destroyed connection unsubscribes";
}

TEST(SdkDispatcher, TasksRunOnALaterFrameOnceTheirRealTimeDelayHasPassed) {
    SdkDispatcher dispatcher;
    std::vector<std::string> ran;
    dispatcher.BeginFrame();
    // Posted first but due later than the task below, so the result shows that due time decides
    // and not the order of posting.
    dispatcher.Post([&] { ran.push_back("late"); }, 0.05);
    dispatcher.Post([&] {
        ran.push_back("soon");
        // Posted while tasks are running, it has to wait for a later frame even though it has no
        // delay, and so it is missing from the check after this frame.
        dispatcher.Post([&] { ran.push_back("posted by a task"); });
    });
    dispatcher.Advance(1.0);
    EXPECT_TRUE(ran.empty()) << "never in the frame that posted";
    dispatcher.BeginFrame();
    // Together with the 1 s that passed in the posting frame this makes 1.01 s, well over the 0.05
    // s delay. Counted from this frame alone, 0.01 s would not be enough.
    dispatcher.Advance(0.01);
    EXPECT_EQ(ran, (std::vector<std::string>{"soon", "late"})) << "delays count from the post";
    RunFrames(dispatcher);
    EXPECT_EQ(ran.back(), "posted by a task");
    EXPECT_EQ(dispatcher.Pending(), 0u);
}

}  // namespace
