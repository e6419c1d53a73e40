/*
 * Covers remote configuration from the JSON file that plays the server to the typed value a caller
 * reads. Values pass through three stages: defaults are visible at once, a fetch reads the file
 * but changes nothing visible, and activation then puts the fetched values in front of the
 * defaults. Fetches finish on dispatcher frames, so tests run those by hand. The last test needs
 * none of this and checks only how text converts to numbers and booleans.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/SdkDispatcher.h"
#include "platform/sdk/remoteconfig/RemoteConfigSdk.h"
#include "platform/util/Log.h"
#include "tests/platform/sdk/SdkTestSupport.h"
#include "tests/support/ProcessRunner.h"

using namespace Platform;
using DollTest::RunFrames;
using DollTest::RunSeconds;

namespace {

// Without a fault the fetch really reads the file; with one it ends as the fault dictates.
RemoteConfigSdkSettings Settings(std::filesystem::path file, std::optional<FetchFault> fault = std::nullopt) {
    RemoteConfigSdkSettings settings;
    settings.file = std::move(file);
    settings.fault = fault;
    return settings;
}

class SdkRemoteConfig : public ::testing::Test {
protected:
    // Sets a 5 s time-out and three defaults, all given as text. No remote file is written here,
    // so a test that wants a successful fetch must call WriteRemote first.
    SdkRemoteConfig() : sdk_(dispatcher_, Settings(dir_.path() / "remote_config.json")) {
        sdk_.SetConfigSettings({.fetchTimeoutInMilliseconds = 5000, .minimumFetchIntervalInMilliseconds = 3000});
        sdk_.SetDefaults({{"level", "0"}, {"isRename", "false"}, {"name", "Player001"}});
    }
    void WriteRemote(const std::string& text) { DollTest::WriteTextFile(sdk_.File(), text); }
    // Fetches, waits for the end and answers how the task ended.
    std::optional<TaskStatus> Fetch(double seconds = 1.0) {
        std::optional<TaskStatus> status;
        // The callback writes to a local, which is sound only because the frames run before this
        // method returns. An empty result means the fetch did not end within the given seconds.
        sdk_.FetchAsync(0.0, [&](TaskStatus s) { status = s; });
        RunSeconds(dispatcher_, seconds);
        return status;
    }

    DollTest::TempDir dir_;
    SdkDispatcher dispatcher_;
    RemoteConfigSdk sdk_;
};

TEST_F(SdkRemoteConfig, FetchedValuesBecomeVisibleOnActivationAsText) {
    // One member each of number, boolean, text and fraction; "ratio" has no default, so it can
    // come only from the file.
    WriteRemote(R"({"level": 3, "isRename": true, "name": "Bob", "ratio": 1.5})");
    EXPECT_EQ(sdk_.GetValue("level").Source(), ValueSource::DefaultValue);
    ASSERT_EQ(Fetch(), TaskStatus::Completed);
    EXPECT_EQ(sdk_.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_GT(sdk_.Info().fetchTime, 0.0);
    EXPECT_EQ(sdk_.GetValue("level").StringValue(), "0") << "fetched values wait for activation";

    bool changed = false;
    sdk_.ActivateAsync([&](bool c) { changed = c; });
    // Read before another frame runs: the values change inside ActivateAsync itself, and only its
    // callback waits for the dispatcher.
    EXPECT_EQ(sdk_.GetValue("level").LongValue(), 3) << "activation shows them at once";
    EXPECT_EQ(sdk_.GetValue("isRename").BooleanValue(), true);
    EXPECT_EQ(sdk_.GetValue("name").StringValue(), "Bob");
    EXPECT_EQ(sdk_.GetValue("ratio").StringValue(), "1.5");
    EXPECT_EQ(sdk_.GetValue("level").Source(), ValueSource::RemoteValue);
    // A key with neither a remote nor a default value still answers, marked as static.
    EXPECT_EQ(sdk_.GetValue("unknown").Source(), ValueSource::StaticValue);
    RunFrames(dispatcher_);
    EXPECT_TRUE(changed);
}

TEST_F(SdkRemoteConfig, MissingOrMalformedFileFailsTheFetchAndKeepsTheDefaults) {
    // Three ways to have no usable config: no file, broken JSON, and valid JSON that is an array
    // where an object is needed.
    for (const std::optional<std::string>& text :
         {std::optional<std::string>{}, std::optional<std::string>{"{not json"}, std::optional<std::string>{"[1, 2]"}}) {
        SCOPED_TRACE(text.value_or("(no file)"));
        // Clears the file of the previous round, so that the "no file" case and each written text
        // stand alone.
        std::filesystem::remove(sdk_.File());
        if (text) WriteRemote(*text);
        // Made anew in each round, so the count of one line applies to this fetch only.
        LogCapture log;
        EXPECT_EQ(Fetch(), TaskStatus::Faulted);
        EXPECT_EQ(sdk_.Info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(sdk_.Info().lastFetchFailureReason, FetchFailureReason::Error);
        EXPECT_EQ(log.Count(sdk_.File().string()), 1) << "one line naming the file";
        // Activating after a failed fetch must not disturb the defaults.
        sdk_.ActivateAsync();
        EXPECT_EQ(sdk_.GetValue("level").Source(), ValueSource::DefaultValue);
    }
}

TEST_F(SdkRemoteConfig, MemberOfAnotherKindIsLeftOutWithALineNamingIt) {
    // An array and a null cannot become text values. Each is skipped with its own log line and its
    // default stays, while "name" is still taken from the same file.
    WriteRemote(R"({"level": [1], "isRename": null, "name": "Bob"})");
    LogCapture log;
    ASSERT_EQ(Fetch(), TaskStatus::Completed);
    sdk_.ActivateAsync();
    EXPECT_EQ(sdk_.GetValue("level").StringValue(), "0");
    EXPECT_EQ(sdk_.GetValue("isRename").StringValue(), "false");
    EXPECT_EQ(sdk_.GetValue("name").StringValue(), "Bob");
    EXPECT_EQ(log.Count("\"level\""), 1);
    EXPECT_EQ(log.Count("\"isRename\""), 1);
}

TEST_F(SdkRemoteConfig, FaultsEndTheFetchAsTheServiceWould) {
    // What one fault must lead to: how the task ends, what Info reports, and when.
    struct Case {
        FetchFault fault;
        TaskStatus task;
        LastFetchStatus last;
        FetchFailureReason reason;
        double endsAfter;  // seconds
    };
    const std::vector<Case> cases = {
        {FetchFault::Error, TaskStatus::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error, 0.2},
        {FetchFault::Throttled, TaskStatus::Faulted, LastFetchStatus::Failure, FetchFailureReason::Throttled, 0.2},
        {FetchFault::Pending, TaskStatus::Completed, LastFetchStatus::Pending, FetchFailureReason::Invalid, 0.2},
        {FetchFault::Canceled, TaskStatus::Canceled, LastFetchStatus::Failure, FetchFailureReason::Error, 0.2},
        {FetchFault::TimedOut, TaskStatus::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error, 5.0},
    };
    // The file is valid, so whatever goes wrong below comes from the fault alone.
    WriteRemote(R"({"level": 3})");
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.fault));
        // A new SDK per fault, so no status carries over from the case before. It shares the
        // fixture's dispatcher but gets no defaults.
        RemoteConfigSdk sdk(dispatcher_, Settings(sdk_.File(), c.fault));
        sdk.SetConfigSettings({.fetchTimeoutInMilliseconds = 5000, .minimumFetchIntervalInMilliseconds = 3000});
        std::optional<TaskStatus> status;
        sdk.FetchAsync(0.0, [&](TaskStatus s) { status = s; });
        // Brackets the end from both sides. For the time-out case this runs 4.9 s, where nothing
        // may have ended, then 0.2 s more to 5.1 s, where it must have.
        RunSeconds(dispatcher_, c.endsAfter - 0.1);
        EXPECT_FALSE(status) << "not before " << c.endsAfter << " s";
        RunSeconds(dispatcher_, 0.2);
        ASSERT_EQ(status, c.task);
        EXPECT_EQ(sdk.Info().lastFetchStatus, c.last);
        // The reason is compared only after a failure; the Pending row's Invalid just fills the
        // field.
        if (c.last == LastFetchStatus::Failure) {
            EXPECT_EQ(sdk.Info().lastFetchFailureReason, c.reason);
        }
        // Both sides are booleans: the throttle end time must be set for Throttled and stay zero
        // for all other faults.
        EXPECT_EQ(sdk.Info().throttledEndTime > 0.0, c.fault == FetchFault::Throttled);
        sdk.ActivateAsync();
        EXPECT_NE(sdk.GetValue("level").StringValue(), "3") << "nothing was fetched";
    }
}

TEST_F(SdkRemoteConfig, FetchSlowerThanTheTimeOutFailsAtTheTimeOut) {
    // The fetch would take 60 s against a time-out of 5 s, so at 5.1 s only the time-out can have
    // ended it.
    sdk_.settings().fetchSeconds = 60.0;
    WriteRemote(R"({"level": 3})");
    EXPECT_EQ(Fetch(5.1), TaskStatus::Faulted);
}

TEST_F(SdkRemoteConfig, DependencyCheckAnswersItsStatusOnALaterFrame) {
    sdk_.settings().dependencyStatus = DependencyStatus::UnavailableOther;
    std::optional<DependencyStatus> status;
    sdk_.CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = s; });
    // Still empty straight after the call: the answer never comes from inside it, even though the
    // status is already known.
    EXPECT_FALSE(status);
    RunFrames(dispatcher_);
    EXPECT_EQ(status, DependencyStatus::UnavailableOther);
    EXPECT_EQ(DependencyStatusName(*status), "UnavailableOther");
}

TEST(SdkConfigValue, ReadsTextAsTheAskedTypeOrNothing) {
    // An empty optional means the text cannot be read as that type. The text itself must always
    // come back unchanged.
    struct Case {
        std::string text;
        std::optional<std::int64_t> asLong;
        std::optional<bool> asBool;
    };
    // Numbers may carry spaces and a sign but nothing else, so "7x" and "1.5" give none.
    // "99999999999999999999" overflows 64 bits and gives nothing instead of a clipped number,
    // while 4294967297, just past 32 bits, is read whole. Only "1" and "0" count as both number
    // and boolean, and empty text is false but no number.
    const std::vector<Case> cases = {
        {"7", 7, std::nullopt},
        {" 7 ", 7, std::nullopt},
        {"+7", 7, std::nullopt},
        {"-12", -12, std::nullopt},
        {"1", 1, true},
        {"0", 0, false},
        {"TRUE", std::nullopt, true},
        {"off", std::nullopt, false},
        {"", std::nullopt, false},
        {"1.5", std::nullopt, std::nullopt},
        {"7x", std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, std::nullopt},
        {"4294967297", 4294967297LL, std::nullopt},
        {"maybe", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        const ConfigValue value(c.text, ValueSource::RemoteValue);
        EXPECT_EQ(value.LongValue(), c.asLong);
        EXPECT_EQ(value.BooleanValue(), c.asBool);
        EXPECT_EQ(value.StringValue(), c.text);
    }
}

}  // namespace
