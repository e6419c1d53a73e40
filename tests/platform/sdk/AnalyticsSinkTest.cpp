/*
 * Checks the path of an analytics call from the service wrappers through the shared sink into its
 * SQLite file. Calls are buffered by the sink, handed on at the end of a frame, at a flush or when
 * the sink closes, and the tests read the rows back over a separate connection. Most tests
 * therefore put the sink in an inner scope, so its destructor has finished writing before the file
 * is read. The Facebook and ad revenue tests add a dispatcher, whose frames are run by hand to let
 * delayed answers arrive.
 */
#include <gtest/gtest.h>

#include "platform/sdk/SdkClock.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/sdk/ads/AdNetwork.h"
#include "platform/sdk/analytics/AnalyticsSink.h"
#include "platform/sdk/analytics/FacebookSdk.h"
#include "platform/sdk/analytics/FirebaseAnalyticsSdk.h"
#include "platform/sdk/analytics/GameAnalyticsSdk.h"
#include "platform/util/DiskSpace.h"
#include "platform/util/Log.h"
#include "tests/platform/sdk/SdkTestSupport.h"
#include "tests/support/ProcessRunner.h"

using namespace Platform;
using DollTest::ParamsText;
using DollTest::ReadAnalyticsRows;
using DollTest::RunSeconds;

namespace {

TEST(SdkAnalyticsSink, StoresEachCallWithTypedParametersInCallOrder) {
    DollTest::TempDir dir;
    const auto file = dir.path() / "analytics.sqlite3";
    // Taken before the first call, so each stored time can be checked against it; the check allows
    // one second of slack.
    const double before = SdkWallSeconds();
    {
        AnalyticsSink sink(file);
        FirebaseAnalyticsSdk firebase(sink);
        firebase.LogEvent("finish_level", {{"level", std::string("7")}, {"play_time", std::int64_t{0}}});
        firebase.LogEvent("open_dailychallenge", "", std::string(""));
        firebase.LogEvent("skin_show");
        firebase.SetUserProperty("is_developer", "false");
        // Ends the frame between the two services, so the five records span two batches and the
        // row order must hold across them.
        sink.EndFrame();
        GameAnalyticsSdk gameAnalytics(sink);
        gameAnalytics.NewProgressionEvent(ProgressionStatus::Complete, "level007");
        EXPECT_TRUE(sink.Flush());
    }
    const auto rows = ReadAnalyticsRows(file);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].service, "firebase");
    EXPECT_EQ(rows[0].name, "finish_level");
    EXPECT_EQ(rows[0].params.at("call"), "logEvent");
    // Text and integer parameters keep their own type tags: the string "7" stays a string, while
    // the 64-bit 0 is an int.
    EXPECT_EQ(ParamsText(rows[0]), "level:string=7 play_time:int=0");
    EXPECT_EQ(ParamsText(rows[1]), ":string=") << "an empty name and value are stored as they are";
    EXPECT_EQ(ParamsText(rows[2]), "");
    EXPECT_EQ(rows[3].params.at("call"), "setUserProperty");
    EXPECT_EQ(rows[3].params.at("value"), "false");
    EXPECT_EQ(rows[4].service, "gameanalytics");
    EXPECT_EQ(rows[4].name, "level007");
    EXPECT_EQ(rows[4].params.at("status"), "Complete");
    for (const auto& row : rows) EXPECT_GE(row.at, before - 1.0);
}

TEST(SdkAnalyticsSink, RecordsLeftAtQuitAreWrittenWhenTheSinkCloses) {
    DollTest::TempDir dir;
    const auto file = dir.path() / "analytics.sqlite3";
    {
        AnalyticsSink sink(file);
        // The wrapper is a temporary that is gone after this statement; the record lives on in the
        // sink. No frame ends and nothing is flushed, so only closing the sink can write it.
        FirebaseAnalyticsSdk(sink).LogEvent("die");
    }
    EXPECT_EQ(ReadAnalyticsRows(file).size(), 1u);
}

TEST(SdkAnalyticsSink, AFailedWriteIsLoggedOnceAndTheGameGoesOn) {
    DollTest::TempDir dir;
    LogCapture log;
    // The parent folder is never created, so the database cannot be opened and every write fails.
    AnalyticsSink sink(dir.path() / "missing-folder" / "analytics.sqlite3");
    FirebaseAnalyticsSdk firebase(sink);
    // Three frames give three failing batches, yet the log must hold a single line; Flush reports
    // the failure by its result instead of throwing.
    for (int frame = 0; frame < 3; ++frame) {
        firebase.LogEvent("kill_npc");
        sink.EndFrame();
    }
    EXPECT_FALSE(sink.Flush());
    EXPECT_EQ(log.Count("Analytics: cannot store events in"), 1);
}

// The store keeps the newest events up to its bound, so it stops growing however long the game is played.
TEST(SdkAnalyticsSink, KeepsTheNewestEventsUpToItsBound) {
    DollTest::TempDir dir;
    const auto file = dir.path() / "analytics.sqlite3";
    // Has to match the sink's own bound; change both together.
    constexpr int kBound = 10000;
    {
        AnalyticsSink sink(file);
        FirebaseAnalyticsSdk firebase(sink);
        for (int i = 0; i < kBound + 500; ++i) {
            firebase.LogEvent("die", "n", std::to_string(i));
            // A frame ends after every 100 events, giving 105 batches, so the bound is tested
            // across many writes and not in one.
            if (i % 100 == 99) sink.EndFrame();
        }
    }
    const auto rows = ReadAnalyticsRows(file);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kBound));
    // Events 0 to 10499 were logged and 10000 stay: the oldest 500, numbered 0 to 499, are gone,
    // so the first row is 500 and the last 10499.
    EXPECT_EQ(ParamsText(rows.front()), "n:string=500");
    EXPECT_EQ(ParamsText(rows.back()), "n:string=" + std::to_string(kBound + 499));
}

// Asked for space for the player's progress, the sink deletes its file and stores nothing more.
TEST(SdkAnalyticsSink, GivingUpItsSpaceDeletesTheFileAndStoresNoMore) {
    DollTest::TempDir dir;
    const auto file = dir.path() / "analytics.sqlite3";
    AnalyticsSink sink(file);
    FirebaseAnalyticsSdk firebase(sink);
    firebase.LogEvent("die");
    // The file has to exist first, otherwise the checks for its deletion would pass without
    // proving anything.
    ASSERT_TRUE(sink.Flush());
    ASSERT_TRUE(std::filesystem::exists(file));
    // The sink is reached through DiskSpace, not called directly; true means that something was
    // given back.
    EXPECT_TRUE(DiskSpace::GiveBack());
    // SQLite may keep a write-ahead log and a shared-memory file beside the database, so all three
    // names must be gone.
    for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_FALSE(std::filesystem::exists(file.string() + suffix));
    EXPECT_FALSE(DiskSpace::GiveBack()) << "nothing left to give";
    // A later event must not bring the file back, neither at the end of the frame nor through a
    // flush.
    firebase.LogEvent("kill_npc");
    sink.EndFrame();
    sink.Flush();
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(SdkAnalyticsSink, TextThatIsNotUtf8IsStoredWithoutBreakingTheBatch) {
    DollTest::TempDir dir;
    const auto file = dir.path() / "analytics.sqlite3";
    {
        AnalyticsSink sink(file);
        FirebaseAnalyticsSdk firebase(sink);
        // The bytes 0xFF and 0xFE never occur in valid UTF-8. Both events share one batch, so an
        // error on the first could take "good" with it; the test asks for two rows.
        firebase.LogEvent("bad", "name", std::string("\xff\xfe"));
        firebase.LogEvent("good");
    }
    const auto rows = ReadAnalyticsRows(file);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].name, "good");
}

// Holds what a FacebookSdk needs from outside. The members are built in order, so the folder
// exists before the sink gets its path, and the sink closes before the folder goes.
class SdkFacebook : public ::testing::Test {
protected:
    SdkFacebook() : sink_(dir_.path() / "analytics.sqlite3") {}
    // Flushes first, because the sink is still open and its records may not have reached the file.
    std::vector<DollTest::AnalyticsRow> Rows() {
        sink_.Flush();
        return ReadAnalyticsRows(dir_.path() / "analytics.sqlite3");
    }

    DollTest::TempDir dir_;
    SdkDispatcher dispatcher_;
    AnalyticsSink sink_;
};

TEST_F(SdkFacebook, RefusesAppEventsUntilInitialisedThenStoresThemWithTheirValueToSum) {
    FacebookSdk facebook(dispatcher_, sink_, {.initDelaySeconds = 1.0, .initFails = false});
    bool completed = false;
    facebook.Init([&] { completed = true; }, {});
    // Init has been called but its 1 s delay has not run, so the event is refused and must leave
    // no row behind.
    EXPECT_FALSE(facebook.LogAppEvent("early", 1.0f, {}));
    RunSeconds(dispatcher_, 1.1);
    ASSERT_TRUE(completed);
    ASSERT_TRUE(facebook.IsInitialized());
    facebook.ActivateApp();
    EXPECT_TRUE(facebook.LogAppEvent("skin_show", 1.0f, {}));
    EXPECT_TRUE(facebook.LogAppEvent("push_npc", std::nullopt, {{"level", std::string("3")}}));

    // Three rows: the activation and the two accepted events. "early" is not among them, which
    // shows that a refused event is dropped and not queued.
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, FacebookSdk::kActivateAppEvent);
    EXPECT_EQ(rows[1].params.at("valueToSum"), 1.0);
    // Without a value to sum the key is absent, not stored as zero or null.
    EXPECT_FALSE(rows[2].params.contains("valueToSum"));
    EXPECT_EQ(ParamsText(rows[2]), "level:string=3");
}

TEST_F(SdkFacebook, FailedInitialisationStillCompletesAndRefusesEvents) {
    FacebookSdk facebook(dispatcher_, sink_, {.initDelaySeconds = 0.0, .initFails = true});
    bool completed = false;
    facebook.Init([&] { completed = true; }, {});
    RunSeconds(dispatcher_, 0.1);
    // The completion callback tells only that the attempt ended; callers must ask IsInitialized
    // whether it worked.
    EXPECT_TRUE(completed);
    EXPECT_FALSE(facebook.IsInitialized());
    EXPECT_FALSE(facebook.LogAppEvent("die", std::nullopt, {}));
    EXPECT_TRUE(Rows().empty());
}

TEST_F(SdkFacebook, CoveringTheGameTellsTheHideCallback) {
    FacebookSdk facebook(dispatcher_, sink_, {});
    std::vector<bool> shown;
    facebook.Init({}, [&](bool isShown) { shown.push_back(isShown); });
    facebook.CoverGame(true);
    facebook.CoverGame(false);
    // The callback receives whether the game is shown, the reverse of CoverGame's argument:
    // covering gives false, uncovering gives true.
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
}

TEST(SdkGameAnalytics, StoresTheRevenueOfEveryDisplayedAdWithoutItsUnitId) {
    DollTest::TempDir dir;
    const auto file = dir.path() / "analytics.sqlite3";
    SdkDispatcher dispatcher;
    AdNetworkSettings settings;
    settings.autoOutcome = AdOutcome::Complete;
    settings.revenuePerImpression = 0.002;
    AdNetwork network(dispatcher, settings);
    {
        AnalyticsSink sink(file);
        GameAnalyticsSdk gameAnalytics(sink);
        // Subscribed before the ad is shown, so the impression event finds its listener.
        gameAnalytics.SubscribeMaxImpressions(network);
        network.InitializeSdk();
        RunSeconds(dispatcher, 1.0);
        network.LoadRewardedAd("secret-unit");
        RunSeconds(dispatcher, 1.1);
        network.ShowRewardedAd("secret-unit");
        RunSeconds(dispatcher, 6.0);
    }
    const auto rows = ReadAnalyticsRows(file);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "ad_impression");
    EXPECT_EQ(rows[0].params.at("adFormat"), "REWARDED");
    EXPECT_EQ(rows[0].params.at("revenue"), 0.002);
    // Searches the whole serialised row, so the unit id would be found under any key or inside any
    // value.
    EXPECT_EQ(rows[0].params.dump().find("secret-unit"), std::string::npos);
}

}  // namespace
