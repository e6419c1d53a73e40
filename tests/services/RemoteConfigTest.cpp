/*
 * Checks how remote parameters reach the game: defaults come from an asset list, a fetch through
 * the SDK may replace them, and an event tells start-up that the fetch is over, whatever its
 * outcome. The fixture writes a JSON file to play the remote side, starts the SDK, then creates
 * the manager; time is then stepped until the fetch ends. Faults and delays go into the settings
 * before that start. The last group of tests works on RemoteConfigData alone, without SDK or
 * manager.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/events/GameEvents.h"
#include "platform/util/Json.h"
#include "platform/util/Log.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "services/remoteconfig/RemoteConfigParameters.h"
#include "tests/platform/sdk/SdkTestSupport.h"
#include "tests/services/ServicesFixture.h"

using namespace Tamsort::RemoteConfig;
using Tamsort::Core::Runtime::RemoteConfigFetched;
using DollTest::Heard;
using Keys = RemoteConfigParameters;

namespace {

// Leaves the current value unset; the code under test fills it from the default or the fetch.
RemoteConfigEntry Entry(std::string_view key, RemoteConfigType type, std::string defaultValue) {
    RemoteConfigEntry e;
    e.key = key;
    e.type = type;
    e.defaultValue = std::move(defaultValue);
    return e;
}

// One parameter of each type, with the defaults the asset would give them.
RemoteConfigData Asset() {
    // The spaces in " 7 " and the capitals in "TRUE" make the default checks cover trimming and
    // case as well. The order counts: a test reads the entry at index 2.
    RemoteConfigData data;
    data.RemoteConfigList = {
        Entry(Keys::LEVEL_DATA, RemoteConfigType::INT, " 7 "),
        Entry(Keys::DAILYRWD_LEVEL_SHOW, RemoteConfigType::INT, "5"),
        Entry(Keys::DAILYRWD_VIEW, RemoteConfigType::BOOL, "TRUE"),
        Entry(Keys::RENAME, RemoteConfigType::BOOL, "false"),
        Entry("greeting", RemoteConfigType::STRING, "hello"),
    };
    return data;
}

class ServicesRemoteConfig : public DollTest::ServicesFixture {
protected:
    // The file and the SDK settings must be in place before the manager exists. Without a remote
    // file nothing is written, but a file from an earlier start is not removed either.
    RemoteConfigManager& Start(std::optional<std::string> remoteFile, bool isRemoteConfig = true) {
        if (remoteFile) DollTest::WriteTextFile(RemoteConfigFile(), *remoteFile);
        Sdk(settings_);
        manager_ = Make<RemoteConfigManager>([&](RemoteConfigManager& m) {
            m.isRemoteConfig = isRemoteConfig;
            m.remoteConfigData = Asset();
        });
        return *manager_;
    }
    // Each fallback differs from the expected default (-1 against 7, false against true), so a
    // parameter that is missing or unreadable cannot pass by accident. Needs Start to have run.
    void ExpectDefaults() {
        EXPECT_EQ(manager_->GetInt(Keys::LEVEL_DATA, -1), 7);
        EXPECT_EQ(manager_->GetInt(Keys::DAILYRWD_LEVEL_SHOW, -1), 5);
        EXPECT_TRUE(manager_->GetBool(Keys::DAILYRWD_VIEW, false));
        EXPECT_FALSE(manager_->GetBool(Keys::RENAME, true));
        EXPECT_EQ(manager_->GetString("greeting"), "hello");
    }

    // Read when Start hands it to the SDK, so tests change it before calling Start.
    Platform::SdkSettings settings_ = FastSettings(dir_);
    RemoteConfigManager* manager_ = nullptr;
    // Counts across the whole test; a test with several starts clears it between them.
    Heard<RemoteConfigFetched> fetched_;
};

TEST_F(ServicesRemoteConfig, FetchedValuesOfEveryTypeReplaceTheDefaults) {
    // Values come both in their own JSON type and as text: 2 and "9" are both read as INT, true
    // and "false" both as BOOL. "unlisted" has no entry in the asset.
    RemoteConfigManager& m =
        Start(R"({"level": 2, "dailyRwdLevelShow": "9", "isDailyRewardView": "false", "isRename": true,
                 "greeting": "hi", "unlisted": 1})");
    // Before any frame is stepped the defaults already answer, so a reader that does not wait for
    // the fetch still gets usable values.
    ExpectDefaults();
    EXPECT_FALSE(m.IsFetchFinished());
    Platform::LogCapture log;
    StepSeconds(0.5f);
    ASSERT_TRUE(m.IsFetchFinished());
    EXPECT_TRUE(m.IsFetchedSuccess);
    EXPECT_EQ(sdk_->remoteConfig().configSettings().fetchTimeoutInMilliseconds, 5000u);
    EXPECT_EQ(sdk_->remoteConfig().configSettings().minimumFetchIntervalInMilliseconds, 3000u);
    EXPECT_EQ(fetched_.count(), 1u);
    EXPECT_EQ(m.GetInt(Keys::LEVEL_DATA, -1), 2);
    EXPECT_EQ(m.GetInt(Keys::DAILYRWD_LEVEL_SHOW, -1), 9);
    EXPECT_FALSE(m.GetBool(Keys::DAILYRWD_VIEW, true));
    EXPECT_TRUE(m.GetBool(Keys::RENAME, false));
    EXPECT_EQ(m.GetString("greeting"), "hi");
    // Index 2 is the isDailyRewardView entry. Its text is rewritten from the parsed value, so the
    // fetched "false" is kept as "False".
    EXPECT_EQ(m.remoteConfigData.RemoteConfigList[2].value, "False");
    EXPECT_TRUE(log.Contains("Fetch completed successfully!"));
    EXPECT_TRUE(log.Contains("Remote data loaded and ready (last fetch time "));
    EXPECT_TRUE(log.Contains("<color=cyan>level = 2</color>"));
    EXPECT_TRUE(log.Contains("<color=cyan>isDailyRewardView = False</color>"));
}

TEST_F(ServicesRemoteConfig, AValueOfTheWrongTypeKeepsItsDefaultAndTheRestIsRead) {
    // 4294967297 is 2^32 + 1, whose low 32 bits are 1; the default 5 must stay instead. The list
    // around true makes it no BOOL. The valid greeting shows that a bad value does not stop the
    // others from being read.
    RemoteConfigManager& m = Start(R"({"level": "seven", "dailyRwdLevelShow": 4294967297,
                                       "isDailyRewardView": "maybe", "isRename": [true], "greeting": "hi"})");
    Platform::LogCapture log;
    StepSeconds(0.5f);
    EXPECT_EQ(fetched_.count(), 1u);
    EXPECT_EQ(m.GetInt(Keys::LEVEL_DATA, -1), 7);
    EXPECT_EQ(m.GetInt(Keys::DAILYRWD_LEVEL_SHOW, -1), 5) << "never cut to its low 32 bits";
    EXPECT_TRUE(m.GetBool(Keys::DAILYRWD_VIEW, false));
    EXPECT_FALSE(m.GetBool(Keys::RENAME, true));
    EXPECT_EQ(m.GetString("greeting"), "hi");
    // A bad value may be reported in either of two wordings, with the key in quotes or followed by
    // "is not"; the sum of 1 asks for exactly one report per key.
    for (const char* key : {"level", "dailyRwdLevelShow", "isDailyRewardView", "isRename"})
        EXPECT_EQ(log.Count(std::string("\"") + key + "\"") + log.Count(std::string(" ") + key + " is not"), 1)
            << "one line naming " << key;
}

TEST_F(ServicesRemoteConfig, EveryFailedOutcomeRaisesTheEventOnceWithTheDefaults) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::optional<Platform::FetchFault> fault;
        float seconds;
        const char* logged;
    };
    // The timed-out case steps 5.2 s because the manager sets a fetch timeout of 5,000 ms; the
    // other outcomes are known within half a second.
    const std::vector<Case> cases = {
        {"no file", std::nullopt, std::nullopt, 0.5f, "Fetch failed for unknown reason"},
        {"malformed file", "{\"level\": ", std::nullopt, 0.5f, "Fetch encountered an error."},
        {"throttled", "{}", Platform::FetchFault::Throttled, 0.5f, "Fetch throttled until "},
        {"pending", "{}", Platform::FetchFault::Pending, 0.5f, "Latest Fetch call still pending."},
        {"canceled", "{}", Platform::FetchFault::Canceled, 0.5f, "Fetch canceled."},
        {"timed out", "{}", Platform::FetchFault::TimedOut, 5.2f, "Fetch encountered an error."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A file left by another case would be fetched, as Start writes one only when it is given
        // text.
        std::filesystem::remove(RemoteConfigFile());
        // The fault is set on an SDK that is already there as well as in the settings for the next
        // start; the check covers a first pass without one.
        if (sdk_) sdk_->remoteConfig().settings().fault = c.fault;
        settings_.remoteConfig.fault = c.fault;
        // The counter outlives a case, so the count of 1 below holds only after clearing.
        fetched_.Clear();
        Platform::LogCapture log;
        RemoteConfigManager& m = Start(c.file);
        StepSeconds(c.seconds);
        EXPECT_TRUE(m.IsFetchFinished());
        EXPECT_FALSE(m.IsFetchedSuccess);
        EXPECT_EQ(fetched_.count(), 1u);
        EXPECT_TRUE(log.Contains(c.logged));
        ExpectDefaults();
        // Stepping well past the 5 s fetch timeout gives a late second event the chance to show
        // up.
        StepSeconds(10.0f);
        EXPECT_EQ(fetched_.count(), 1u) << "exactly once";
        // The next case makes its own manager, so this one must be gone first.
        Platform::DestroyImmediate(m.gameObject());
    }
}

TEST_F(ServicesRemoteConfig, AFailedDependencyCheckStillLetsStartUpGoOn) {
    settings_.remoteConfig.dependencyStatus = Platform::DependencyStatus::UnavailableMissing;
    // Opened before the start, so a message logged while the manager is being created is caught
    // too.
    Platform::LogCapture log;
    RemoteConfigManager& m = Start("{\"level\": 2}");
    StepSeconds(0.2f);
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableMissing"));
    // The file offers level 2, but a failed check still ends in one event and the defaults:
    // whoever waits for the fetch is released, and the success flag tells the outcomes apart.
    EXPECT_TRUE(m.IsFetchFinished());
    EXPECT_FALSE(m.IsFetchedSuccess);
    EXPECT_EQ(fetched_.count(), 1u);
    ExpectDefaults();
}

TEST_F(ServicesRemoteConfig, NoAnswerInTheTimeLimitFinishesWithTheDefaults) {
    // The check takes far longer than the 2 s limit set below, so the limit alone can end the
    // wait.
    settings_.remoteConfig.dependencyCheckSeconds = 60.0;
    RemoteConfigManager& m = Start("{\"level\": 2}");
    m.fetchTimeLimitSeconds = 2.0f;
    Platform::Time::SetTimeScale(0.0f);  // the limit is real time
    // 1.9 s is just inside the limit of 2 s and 2.1 s in total is just past it.
    StepSeconds(1.9f);
    EXPECT_FALSE(m.IsFetchFinished());
    StepSeconds(0.2f);
    EXPECT_TRUE(m.IsFetchFinished());
    EXPECT_EQ(fetched_.count(), 1u);
    // Brings the total to 62.1 s, beyond the 60 s check, so an answer carrying level 2 would have
    // had time to arrive; it must neither raise the event again nor replace the default 7.
    StepSeconds(60.0f);
    EXPECT_EQ(fetched_.count(), 1u);
    EXPECT_EQ(m.GetInt(Keys::LEVEL_DATA, -1), 7) << "a late answer changes nothing";
}

TEST_F(ServicesRemoteConfig, WithFetchingOffStartUpNeedNotWait) {
    // With fetching off the manager reports finished and successful at once, and the file's level
    // 2 is never taken over. No event follows, so waiting code has to ask IsFetchFinished and not
    // rely on the event alone.
    RemoteConfigManager& m = Start("{\"level\": 2}", false);
    EXPECT_TRUE(m.IsFetchedSuccess);
    EXPECT_TRUE(m.IsFetchFinished());
    StepSeconds(1.0f);
    EXPECT_EQ(fetched_.count(), 0u);
    EXPECT_EQ(m.GetInt(Keys::LEVEL_DATA, -1), 7);
}

TEST_F(ServicesRemoteConfig, ReadsOfMissingKeysOrOtherTypesAnswerTheCallersDefault) {
    RemoteConfigManager& m = Start(std::nullopt, false);
    Platform::LogCapture log;
    EXPECT_EQ(m.GetInt("nope", 3), 3);
    EXPECT_TRUE(m.GetBool("nope", true));
    // GetString takes no fallback from the caller, so its answer for a missing key is the empty
    // string.
    EXPECT_EQ(m.GetString("nope"), "");
    EXPECT_EQ(log.Count("REMOTE CONFIG : cannot find parameter : nope"), 3);
    // Types are not converted on reading: the BOOL true does not become 1, the INT 7 does not
    // become true, and neither turns into text.
    EXPECT_EQ(m.GetInt(Keys::DAILYRWD_VIEW, 3), 3);
    EXPECT_FALSE(m.GetBool(Keys::LEVEL_DATA, false));
    EXPECT_EQ(m.GetString(Keys::LEVEL_DATA), "");
    // The capture still holds the three missing-key lines, but their wording has no "is not", so
    // only the type mismatches are counted.
    EXPECT_EQ(log.Count("is not"), 3);
}

TEST(ServicesRemoteConfigData, DefaultsAreReadAfterTrimmingAndLowerCasing) {
    RemoteConfigData data;
    data.RemoteConfigList = {Entry("int", RemoteConfigType::INT, " 7 "), Entry("bool", RemoteConfigType::BOOL, "TRUE"),
                             Entry("bad int", RemoteConfigType::INT, "abc"),
                             Entry("bad bool", RemoteConfigType::BOOL, "yes"),
                             Entry("text", RemoteConfigType::STRING, " spaced out ")};
    // Fills the dictionary from the list. An entry whose default cannot be parsed ("abc" as INT,
    // "yes" as BOOL) gets no dictionary entry at all, so a read of it would find the key missing.
    data.SetDefaultValue();
    EXPECT_EQ(data.RemoteConfigDict.at("int"), RemoteValue(7));
    EXPECT_EQ(data.RemoteConfigDict.at("bool"), RemoteValue(true));
    EXPECT_EQ(data.RemoteConfigList[1].value, "True");
    EXPECT_FALSE(data.RemoteConfigDict.contains("bad int"));
    EXPECT_FALSE(data.RemoteConfigDict.contains("bad bool"));
    EXPECT_EQ(data.RemoteConfigDict.at("text"), RemoteValue(std::string("spaced out")));
}

TEST(ServicesRemoteConfigData, ValidationNamesTheFirstBadEntry) {
    struct Case {
        std::vector<RemoteConfigEntry> list;
        std::string message;
    };
    // An empty message means valid, and an empty list is valid too. Positions count from 0. In the
    // fifth case both entries are bad, and only element 0 is named. Text of nothing but spaces
    // counts as empty, "1" is no BOOL, and 99999999999 is beyond the 32-bit maximum of 2147483647.
    const std::vector<Case> cases = {
        {{}, ""},
        {{Entry("a", RemoteConfigType::INT, "1"), Entry("b", RemoteConfigType::STRING, "x")}, ""},
        {{Entry("a", RemoteConfigType::INT, "1"), Entry(" ", RemoteConfigType::INT, "1")},
         "element 1 : name or default value MUST NOT EMPTY"},
        {{Entry("a", RemoteConfigType::STRING, "  ")}, "element 0 : name or default value MUST NOT EMPTY"},
        {{Entry("a", RemoteConfigType::BOOL, "1"), Entry("b", RemoteConfigType::INT, "")},
         "element 0 : default value IS INVALID"},
        {{Entry("a", RemoteConfigType::INT, "99999999999")}, "element 0 : default value IS INVALID"},
    };
    for (const Case& c : cases) {
        RemoteConfigData data;
        data.RemoteConfigList = c.list;
        EXPECT_EQ(data.IsValidRemoteConfigList(), c.message);
    }
}

TEST(ServicesRemoteConfigData, AssetFileIsReadOrRefusedNamingTheEntry) {
    DollTest::TempDir dir;
    const auto file = dir.path() / "RemoteConfigData.json";
    DollTest::WriteTextFile(file, R"({"RemoteConfigList": [
        // comments are allowed in data assets
        {"key": "level", "type": "INT", "defaultValue": "0", "category": "Level"},
        {"key": "isRename", "type": "BOOL", "defaultValue": "true"}]})");
    // The second entry has no category, so that field may be left out, unlike the default value
    // tested below.
    const RemoteConfigData data = RemoteConfigData::Load(file);
    ASSERT_EQ(data.RemoteConfigList.size(), 2u);
    EXPECT_EQ(data.RemoteConfigList[1].type, RemoteConfigType::BOOL);
    EXPECT_EQ(data.RemoteConfigList[0].category, "Level");

    // Each file text is paired with a fragment the error must contain, so whoever edits the asset
    // can find the entry: a field path for a wrong type or missing field, an element number for an
    // invalid default.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {R"({"RemoteConfigList": [{"key": "a", "type": "FLOAT", "defaultValue": "1"}]})", "RemoteConfigList[0].type"},
        {R"({"RemoteConfigList": [{"key": "a", "type": "INT"}]})", "RemoteConfigList[0].defaultValue"},
        {R"({"RemoteConfigList": [{"key": "a", "type": "INT", "defaultValue": "x"}]})", "element 0"},
        {R"({"RemoteConfigList": [{"key": "a", "type": "INT", "defaultValue": "1"},
                                  {"key": "a", "type": "INT", "defaultValue": "2"}]})", "listed twice"},
        {R"({"list": []})", "RemoteConfigList must be a list"},
    };
    for (const auto& [text, named] : bad) {
        DollTest::WriteTextFile(file, text);
        try {
            RemoteConfigData::Load(file);
            // Reached only when Load did not throw. The failure is recorded and the loop goes on,
            // so one run reports every accepted text; an exception of another type is not caught
            // here.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const Platform::JsonFileError& e) {
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
        }
    }
}

}  // namespace
