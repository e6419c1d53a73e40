/*
 * Runs the attribution SDK on a bare dispatcher and records what it reports through its four
 * delegates. A test starts the SDK with a config from Reports, runs enough frames for the response
 * delay to pass, then inspects the collected lists. One test covers an online start, the other an
 * offline one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/SdkDispatcher.h"
#include "platform/sdk/attribution/AttributionSdk.h"
#include "tests/platform/sdk/SdkTestSupport.h"

using namespace Platform;
using DollTest::RunSeconds;

namespace {

AttributionSdkSettings Settings(double responseDelaySeconds, bool online) {
    AttributionSdkSettings settings;
    settings.responseDelaySeconds = responseDelaySeconds;
    settings.online = online;
    return settings;
}

// Collects everything the SDK reports, in order of arrival.
struct Reports {
    std::vector<std::string> lines;
    std::vector<AdjustSessionSuccess> sessions;
    std::vector<AdjustSessionFailure> failures;
    std::vector<AdjustAttribution> attributions;

    // The delegates capture this object's address, so it must stay in place, neither moved nor
    // copied, while the SDK can still call them.
    AdjustConfig Config(std::string token) {
        AdjustConfig config;
        config.appToken = std::move(token);
        config.logDelegate = [this](const std::string& line) { lines.push_back(line); };
        config.sessionSuccess = [this](const AdjustSessionSuccess& s) { sessions.push_back(s); };
        config.sessionFailure = [this](const AdjustSessionFailure& f) { failures.push_back(f); };
        config.attributionChanged = [this](const AdjustAttribution& a) { attributions.push_back(a); };
        return config;
    }
};

TEST(SdkAttribution, StartTracksTheFirstSessionAndReportsAnOrganicInstall) {
    SdkDispatcher dispatcher;
    AttributionSdk sdk(dispatcher, Settings(1.0, true));
    Reports reports;
    sdk.Start(reports.Config("abcdef123456"));
    // 0.1 s beyond the 1 s response delay, so the answer has arrived.
    RunSeconds(dispatcher, 1.1);
    ASSERT_EQ(reports.sessions.size(), 1u);
    EXPECT_EQ(reports.sessions[0].adid, sdk.Adid());
    EXPECT_EQ(sdk.Adid().size(), 32u);
    ASSERT_EQ(reports.attributions.size(), 1u);
    EXPECT_EQ(reports.attributions[0].trackerName, "Organic");
    // Every log line is searched, not just the first, since any of them could contain the token.
    for (const std::string& line : reports.lines)
        EXPECT_EQ(line.find("abcdef123456"), std::string::npos) << "the SDK never logs the token: " << line;
}

TEST(SdkAttribution, OfflineSessionFailsAndWillRetry) {
    SdkDispatcher dispatcher;
    AttributionSdk sdk(dispatcher, Settings(0.0, false));
    Reports reports;
    // Too short to be an app token; the first log line must complain about it, while the session
    // still runs and fails for being offline.
    sdk.Start(reports.Config("short"));
    RunSeconds(dispatcher, 0.1);
    ASSERT_EQ(reports.failures.size(), 1u);
    EXPECT_TRUE(reports.failures[0].willRetry);
    EXPECT_TRUE(reports.sessions.empty());
    ASSERT_FALSE(reports.lines.empty());
    EXPECT_NE(reports.lines[0].find("Malformed App Token"), std::string::npos);
}

}  // namespace
