/*
 * Drives the static tracking calls and compares the rows that reach the analytics store with the
 * exact text expected from each back end. A typical test builds a TrackingManager with a chosen
 * tracker list through Start, makes its calls, then asks Stored, which steps the engine past
 * Facebook's wait, flushes the store and returns the rows not seen before. The SDK host has to be
 * installed before a manager is made. Consent and the tracker list are static and outlive a single
 * manager's calls, so the fixture resets consent around each test. Two further tests cover the
 * time scale under Facebook's overlay and the masking of attribution logs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/util/Log.h"
#include "services/tracking/AdjustTracker.h"
#include "services/tracking/FirebaseTracker.h"
#include "services/tracking/GameAnalyticTracker.h"
#include "services/tracking/TrackingConstants.h"
#include "services/tracking/TrackingManager.h"
#include "tests/platform/sdk/SdkTestSupport.h"
#include "tests/services/ServicesFixture.h"

using namespace Tamsort::Tracking;
using DollTest::AnalyticsRow;
using DollTest::ParamsText;

namespace {

// What reached the sinks: one line per row, "service name params", params as ParamsText writes them, with
// Facebook's value to sum when it has one.
std::vector<std::string> Lines(const std::vector<AnalyticsRow>& rows) {
    std::vector<std::string> out;
    for (const AnalyticsRow& row : rows) {
        // This is Facebook's app activation event, which no test asks for, so the expected lists
        // need not carry it.
        if (row.name == "fb_mobile_activate_app") continue;
        std::string line = row.service + " " + row.name;
        if (row.params.contains("status")) line += " " + row.params["status"].get<std::string>();
        if (row.params.contains("value")) line += " value=" + row.params["value"].get<std::string>();
        const std::string params = ParamsText(row);
        if (!params.empty()) line += " " + params;
        // dump writes the number as JSON, so a sum of 1.0 reads "sum=1.0" and not "sum=1".
        if (row.params.contains("valueToSum")) line += " sum=" + row.params["valueToSum"].dump();
        out.push_back(line);
    }
    return out;
}

class ServicesTracking : public DollTest::ServicesFixture {
protected:
    // The flag is static: a test that withdraws consent would otherwise silence the tests that run
    // after it in the same process.
    ServicesTracking() { TrackingManager::CanCollectUserData = true; }
    ~ServicesTracking() override { TrackingManager::CanCollectUserData = true; }

    void Start(std::vector<TrackerType> types = {TrackerType::Firebase, TrackerType::Facebook,
                                                 TrackerType::GameAnalytic}) {
        Sdk();
        // The list is set in the setup step, so it is in place when the manager's creation step
        // runs.
        Make<TrackingManager>([&](TrackingManager& m) { m.trackerTypes = types; });
    }
    // Lets Facebook's deferred events through, then reads what was stored since the last look.
    std::vector<std::string> Stored() {
        // That is 192 frames, just past Facebook's 3-second wait. With a shorter step, deferred
        // events would miss this read and turn up in the next one.
        StepSeconds(3.2f);
        sdk_->analytics().Flush();
        std::vector<std::string> all = Lines(DollTest::ReadAnalyticsRows(AnalyticsFile()));
        // seen_ counts the lines returned so far: with 3 seen and 5 stored, the last 2 come back.
        // This holds as long as rows are read in the order they were stored and none is removed.
        std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
        seen_ = all.size();
        return fresh;
    }
    std::size_t seen_ = 0;
};

TEST_F(ServicesTracking, LevelCompletionReachesEveryBackEndInItsOwnForm) {
    Start();
    EXPECT_TRUE(sdk_->gameAnalytics().IsInitialized());
    // The play time goes to Firebase alone, and Game Analytics gets the level as a padded
    // progression id. Facebook's row comes last because it is deferred.
    TrackingManager::TrackLevelCompleted(7, 0);
    EXPECT_EQ(Stored(), (std::vector<std::string>{
                            "firebase finish_level level:string=7 play_time:int=0",
                            "gameanalytics level007 Complete",
                            "facebook finish_level level:string=7",
                        }))
        << "Facebook's arrives after its 3-second wait";
}

TEST_F(ServicesTracking, CatalogueCallsArriveByteForByte) {
    Start();
    // FastSettings starts Facebook after 1.0 s, and these 66 frames pass that point.
    StepSeconds(1.1f);  // Facebook is ready: its events go at once and in call order
    TrackingManager::TrackLevelStart(0);
    TrackingManager::TrackLevelFail(120, 0);
    TrackingManager::TrackEvent(TrackingEvent::interstitial_watched);
    // An empty name and value still count as a parameter, so the back ends get ":string=" and not
    // a bare event.
    TrackingManager::TrackEvent(TrackingEvent::open_dailychallenge, "", "");
    TrackingManager::TrackEvent(TrackingEvent::die, TrackingParameter::level, "3", TrackingParameter::die_type,
                                "Laze_Fence");
    // The number makes hat an int parameter, while the "3" above stays a string. The stored name
    // is not taken from the enumerator: skin_use arrives as skin_unlock. Of the trackers started
    // here, only Firebase stores the user property that follows.
    TrackingManager::TrackEvent(TrackingEvent::skin_use, TrackingParameter::hat, 4);
    TrackingManager::TrackUserProperty("is_developer", "false");
    EXPECT_EQ(Stored(), (std::vector<std::string>{
                            "firebase play_level level:string=0",
                            "facebook play_level level:string=0",
                            "gameanalytics level000 Start",
                            "firebase fail_level level:string=120 play_time:int=0",
                            "facebook fail_level level:string=120",
                            "gameanalytics level120 Fail",
                            "firebase insterstitial_watched",
                            "facebook insterstitial_watched sum=1.0",
                            "firebase open_dailychallenge :string=",
                            "facebook open_dailychallenge :string=",
                            "firebase die level:string=3 die_type:string=Laze_Fence",
                            "facebook die level:string=3 die_type:string=Laze_Fence",
                            "firebase skin_unlock hat:int=4",
                            "facebook skin_unlock hat:int=4",
                            "firebase is_developer value=false",
                        }));
}

TEST_F(ServicesTracking, EventsBeforeFacebookIsReadyArriveLaterEachWithItsOwnParameters) {
    Start({TrackerType::Facebook});
    TrackingManager::TrackEvent(TrackingEvent::push_npc, TrackingParameter::level, "1");
    StepSeconds(0.5f);
    TrackingManager::TrackEvent(TrackingEvent::kill_npc, TrackingParameter::level, "2");
    // The first event is now 0.5 + 2.4 = 2.9 s old, just short of its 3-second wait, although
    // Facebook itself was ready after 1.0 s. The store is read directly below, which leaves seen_
    // at 0. Stored then steps another 3.2 s, enough for both events.
    StepSeconds(2.4f);
    sdk_->analytics().Flush();
    EXPECT_TRUE(Lines(DollTest::ReadAnalyticsRows(AnalyticsFile())).empty()) << "still waiting";
    EXPECT_EQ(Stored(), (std::vector<std::string>{"facebook push_npc level:string=1",
                                                  "facebook kill_npc level:string=2"}));
}

TEST_F(ServicesTracking, FacebookEventsAfterAFailedStartAreLoggedAsLost) {
    Platform::SdkSettings settings = FastSettings(dir_);
    settings.facebook.initFails = true;
    // This has to come before the manager is made, and before any plain Sdk() call, which would
    // install the fast settings with a working Facebook.
    Sdk(settings);
    Platform::LogCapture log;
    Make<TrackingManager>([](TrackingManager& m) { m.trackerTypes = {TrackerType::Facebook}; });
    TrackingManager::TrackEvent(TrackingEvent::skin_show);
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(log.Count("Failed to Initialize the Facebook SDK"), 1);
    // The message names the event, so a lost event can be traced; a count of 1 also rules out
    // repeated attempts being logged.
    EXPECT_EQ(log.Count("Facebook: app event \"skin_show\" not sent"), 1);
}

TEST_F(ServicesTracking, WithoutConsentOnlyScreensAndTheSwitchReachTheBackEnds) {
    Start({TrackerType::Firebase});
    // From here on, events, user properties and level calls are dropped, and the screen view is
    // the one row that gets through.
    TrackingManager::SetEnableUserDataCollected(false);
    TrackingManager::TrackEvent(TrackingEvent::die);
    TrackingManager::TrackEvent(TrackingEvent::die, TrackingParameter::level, "1");
    TrackingManager::TrackUserProperty("is_developer", "false");
    TrackingManager::TrackLevelStart(1);
    TrackingManager::TrackLevelCompleted(1, 0);
    TrackingManager::TrackLevelFail(1, 0);
    TrackingManager::TrackScreen("Home");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"firebase Home value=screenview"}));
    // The list holds trackers through their base type, so the cast is needed to see that the
    // switch reached the tracker itself and not just the manager.
    auto* firebase = dynamic_cast<FirebaseTracker*>(TrackingManager::trackers.at(0).get());
    ASSERT_NE(firebase, nullptr);
    EXPECT_FALSE(firebase->canCollectData);
}

TEST_F(ServicesTracking, TrackerListFollowsTheSceneSetting) {
    struct Case {
        std::vector<TrackerType> types;
        std::vector<std::string> stored;
    };
    // An empty list stores nothing. The value 7 matches no tracker type and is skipped without
    // losing its neighbours. A type listed twice gives two trackers, so each call is stored twice.
    const std::vector<Case> cases = {
        {{}, {}},
        {{TrackerType::Firebase, static_cast<TrackerType>(7), TrackerType::GameAnalytic},
         {"firebase play_level level:string=5", "gameanalytics level005 Start"}},
        {{TrackerType::Firebase, TrackerType::Firebase},
         {"firebase play_level level:string=5", "firebase play_level level:string=5"}},
    };
    // One host and one store serve all the cases; Stored leaves out the rows of earlier cases.
    Sdk();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.types.size());
        auto* manager = Make<TrackingManager>([&](TrackingManager& m) { m.trackerTypes = c.types; });
        TrackingManager::TrackLevelStart(5);
        EXPECT_EQ(Stored(), c.stored);
        // Destroying the manager empties the static list, so the next case does not also send
        // through this one's trackers.
        Platform::DestroyImmediate(manager->gameObject());
        EXPECT_TRUE(TrackingManager::trackers.empty());
    }
}

TEST(ServicesProgressionId, PadsTheLevelToThreeDigits) {
    // Three digits are the least, not the most: 1234 stays whole. The sign is added on top of the
    // padding, so -7 gives -007 and not -07.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "level000"}, {7, "level007"}, {120, "level120"}, {1234, "level1234"}, {-7, "level-007"}};
    for (const auto& [level, id] : cases) EXPECT_EQ(GameAnalyticTracker::ProgressionId(level), id);
}

TEST_F(ServicesTracking, ComingBackFromFacebookKeepsAStoppedGameStopped) {
    Start({TrackerType::Facebook});
    Platform::FacebookSdk& facebook = sdk_->facebook();
    // Covering the game sets the scale to 0 and uncovering restores what was there before. The 0
    // case is the telling one: simply setting the scale to 1 on return would pass the other.
    for (float scale : {0.0f, 1.0f}) {
        Platform::Time::SetTimeScale(scale);
        facebook.CoverGame(true);
        EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
        facebook.CoverGame(false);
        EXPECT_EQ(Platform::Time::timeScale(), scale);
    }
}

TEST_F(ServicesTracking, AttributionLogsNeverShowTokensOrDeviceIdsInFull) {
    Sdk();
    Platform::LogCapture log;
    Make<AdjustTracker>([](AdjustTracker& a) { a.globalAppToken_Android = "  abcdef123456 "; });
    StepSeconds(0.3f);
    EXPECT_TRUE(sdk_->attribution().IsStarted());
    const std::string adid = sdk_->attribution().Adid();
    // An empty id would be found in every line and fail the loop below for the wrong reason, so
    // the test stops here if the id is not complete.
    ASSERT_EQ(adid.size(), 32u);
    EXPECT_TRUE(log.Contains("Session tracked successfully!"));
    EXPECT_TRUE(log.Contains("Attribution changed!"));
    EXPECT_TRUE(log.Contains("Tracker name: Organic"));
    EXPECT_TRUE(log.Contains("JsonResponse: "));
    // Every captured line is searched, the JSON response included. Only the full values are
    // forbidden, so a shortened form may appear.
    for (const auto& [level, line] : log.Messages()) {
        EXPECT_EQ(line.find(adid), std::string::npos) << line;
        EXPECT_EQ(line.find("abcdef123456"), std::string::npos) << line;
    }
    EXPECT_FALSE(log.Contains("Malformed App Token")) << "the token is trimmed before use";
}

}  // namespace
