/*
 * Checks when AdManager lets an interstitial through. The first test runs a table of timed steps
 * against a simulated clock and a fake ads module: each step moves the clock, acts on the manager,
 * and a request is judged by whether the module's show count went up. The second leaves the
 * manager on its default clock and moves the device's wall clock instead. Both need one frame
 * stepped after the module is set and before the first request, because the gap takes its
 * configured value in that frame.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/util/Clock.h"
#include "services/ads/AdManager.h"
#include "tests/services/ServicesFixture.h"

using namespace Tamsort::Ads;

namespace {

// Shows an interstitial whenever asked while `ready`; the test ends it.
struct FakeAdsModule : IAdsModule {
    bool ready = true;
    int shows = 0;
    // Close callback of the last accepted show, held until a CloseInter step takes it; a further
    // show before that replaces it.
    AdCallback pendingClose;

    void Init(AdManager*, const AdUnitIds&, const AdUnitIds&) override {}
    bool IsInterstitalAdsLoaded() override { return ready; }
    // A refused show leaves the close callback uncalled and the count alone; the second callback
    // is dropped either way.
    bool ShowInterAds(AdCallback closed, AdCallback) override {
        if (!ready) return false;
        ++shows;
        pendingClose = std::move(closed);
        return true;
    }
    void InitializeBannerAds() override {}
    void ShowBanner(BannerPos) override {}
    void HideBanner(BannerPos) override {}
    bool IsRewardAdsLoaded() override { return false; }
    bool ShowRewardAds(AdCallback, AdCallback) override { return false; }
    void CheckLoadAds() override {}
};

enum class Action { RequestInter, CloseInter, GrantReward };

struct PacingStep {
    // Absolute, not relative to the previous step, so the steps of a case are listed in rising
    // order.
    double at;  // seconds since the manager was created
    Action action;
    bool expectShown = false;  // for RequestInter
};

struct Case {
    const char* name;
    std::function<void(AdManager&, FakeAdsModule&)> configure;
    std::vector<PacingStep> steps;
};

class ServicesAdPacing : public DollTest::ServicesFixture {};

// Gaps: 20 s between interstitials, 30 s after a granted reward. The strict test means a request exactly at
// the gap is refused.
TEST_F(ServicesAdPacing, RulesDecideWhetherAnInterstitialShows) {
    const auto none = [](AdManager&, FakeAdsModule&) {};
    // The times sit on both sides of each limit. In the second case 41.0 is exactly 20 s after the
    // show at 21.0 and is refused; 41.5 passes, though it is exactly 20 s after the close, so
    // closing did not restart the gap. In the third it did: 45.0 is 24 s after the show but 15 s
    // after the close at 30.0. Requests at 100.0 are past every gap, so only the switch or the
    // missing ad can refuse them.
    const std::vector<Case> cases = {
        {"the first gap counts from creation", none,
         {{20.0, Action::RequestInter, false}, {20.5, Action::RequestInter, true}}},
        {"a second request within the gap of the last show is refused", none,
         {{21.0, Action::RequestInter, true},
          {21.5, Action::CloseInter},
          {41.0, Action::RequestInter, false},
          {41.5, Action::RequestInter, true}}},
        {"a closed interstitial restarts the gap when so configured",
         [](AdManager& m, FakeAdsModule&) { m.isResetInterAfterFinished = true; },
         {{21.0, Action::RequestInter, true},
          {30.0, Action::CloseInter},
          {45.0, Action::RequestInter, false},
          {50.5, Action::RequestInter, true}}},
        {"a granted reward restarts the gap with the after-reward time", none,
         {{10.0, Action::GrantReward}, {39.0, Action::RequestInter, false}, {40.5, Action::RequestInter, true}}},
        {"a granted reward changes nothing when not so configured",
         [](AdManager& m, FakeAdsModule&) { m.isResetInterAfterReward = false; },
         {{10.0, Action::GrantReward}, {20.5, Action::RequestInter, true}}},
        {"interstitials switched off", [](AdManager& m, FakeAdsModule&) { m.shouldShowInter = false; },
         {{100.0, Action::RequestInter, false}}},
        {"fake ads skip interstitials", [](AdManager& m, FakeAdsModule&) { m.isFakeAds = true; },
         {{100.0, Action::RequestInter, false}}},
        {"no interstitial loaded", [](AdManager&, FakeAdsModule& f) { f.ready = false; },
         {{100.0, Action::RequestInter, false}}},
    };
    Sdk();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting away from zero matters: if the first gap were measured from clock zero, the
        // request at 20.0 s would be shown.
        double now = 1000.0;
        const double created = now;
        AdManager* manager = Make<AdManager>([&](AdManager& m) {
            // The manager's clock reads this loop's local by reference, so the manager has to be
            // destroyed before the iteration ends.
            m.SetClock([&now] { return now; });
            m.interAdsIntervalTime = 20.0f;
            m.interAfterRewardTime = 30.0f;
        });
        auto owned = std::make_unique<FakeAdsModule>();
        // Taken before ownership moves to the manager, and valid only while the manager keeps the
        // module.
        FakeAdsModule& module = *owned;
        manager->SetAdsModule(std::move(owned));
        Step();  // Start: the gap takes its configured value
        c.configure(*manager, module);

        int callbacks = 0;
        for (const PacingStep& step : c.steps) {
            now = created + step.at;
            switch (step.action) {
                case Action::RequestInter: {
                    const int showsBefore = module.shows;
                    const int callbacksBefore = callbacks;
                    manager->ShowInterstitialAds([&callbacks] { ++callbacks; });
                    const bool shown = module.shows > showsBefore;
                    EXPECT_EQ(shown, step.expectShown) << "request at " << step.at << " s";
                    // The fake holds the callback of a shown ad until a CloseInter step, so it
                    // must not have run yet; a refused request runs it inside the call, so the
                    // caller can go on.
                    EXPECT_EQ(callbacks - callbacksBefore, shown ? 0 : 1)
                        << "the callback runs at once only without an ad";
                    break;
                }
                case Action::CloseInter:
                    // The stored callback is emptied before it is called, so it runs at most once.
                    // The fake reports nothing to the manager itself, hence the separate
                    // OnInterClosed.
                    if (module.pendingClose) std::exchange(module.pendingClose, nullptr)();
                    manager->OnInterClosed();
                    break;
                case Action::GrantReward: manager->ResetAdsParameter(); break;
            }
        }
        Platform::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(ServicesAdPacing, ChangingTheDeviceClockDoesNotMovePacing) {
    Sdk();
    AdManager* manager = Make<AdManager>([](AdManager& m) { m.interAdsIntervalTime = 0.0f; });
    auto owned = std::make_unique<FakeAdsModule>();
    FakeAdsModule& module = *owned;
    manager->SetAdsModule(std::move(owned));
    Step();
    manager->ShowInterstitialAds({});
    ASSERT_EQ(module.shows, 1);
    manager->OnInterClosed();
    // An hour's gap against a day's jump: pacing that read the wall clock would see 86,400 s pass,
    // more than 3,600, and show a second ad.
    manager->SetNextInterTime(3600.0f);
    Platform::Clock::SetWallOffset(std::chrono::hours(24));
    manager->ShowInterstitialAds({});
    // Put back before the check, since the offset belongs to the Clock and not to this manager.
    Platform::Clock::SetWallOffset(std::chrono::seconds(0));
    EXPECT_EQ(module.shows, 1) << "a day forward on the device clock is not an hour of pacing";
}

}  // namespace
