/*
 * Turns progression calls and the ad network's paid-revenue signal into records for the sink.
 * Progression is pushed by the caller, while revenue arrives through a handler that
 * SubscribeMaxImpressions connects once and that then runs by itself.
 */
#include "platform/sdk/analytics/GameAnalyticsSdk.h"

#include <utility>
#include <vector>

#include "platform/sdk/SdkClock.h"
#include "platform/sdk/ads/AdNetwork.h"
#include "platform/sdk/analytics/AnalyticsSink.h"

namespace Platform {
namespace {

const char* StatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return "Undefined";
}

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "BANNER";
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
    }
    return "UNKNOWN";
}

}  // namespace

// The handler captures this, so the object must stay at its address for as long as the connection
// can fire. Subscribing again overwrites the connection held in impressions_.
void GameAnalyticsSdk::SubscribeMaxImpressions(AdNetwork& network) {
    impressions_ = network.events().AdRevenuePaid.Connect([this](const AdImpression& impression) {
        // The ad-unit id is a build setting and stays out of stored data.
        std::vector<AnalyticsParam> details;
        details.push_back({"adFormat", FormatName(impression.format)});
        details.push_back({"networkName", impression.networkName});
        details.push_back({"revenue", impression.revenue});
        sink_.Record({kService, "ad_impression", "maxImpression", {}, std::move(details), SdkWallSeconds()});
    });
}

// The progression name becomes the record's name and the status a detail: Complete for "level_3"
// is stored as "level_3" with status "Complete".
void GameAnalyticsSdk::NewProgressionEvent(ProgressionStatus status, std::string progression01) {
    std::vector<AnalyticsParam> details;
    details.push_back({"status", StatusName(status)});
    sink_.Record({kService, std::move(progression01), "newProgressionEvent", {}, std::move(details), SdkWallSeconds()});
}

}  // namespace Platform
