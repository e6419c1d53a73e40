#pragma once
#include <cstdint>
#include <string>

#include "platform/sdk/SdkSignal.h"

namespace Platform {

class AdNetwork;
class AnalyticsSink;

enum class ProgressionStatus : std::uint8_t { Start, Complete, Fail };

// GameAnalytics' calls; progression events and the ad revenue it hears from the ad network are stored with
// service "gameanalytics".
class GameAnalyticsSdk {
public:
    static constexpr const char* kService = "gameanalytics";

    explicit GameAnalyticsSdk(AnalyticsSink& sink) : sink_(sink) {}

    void Initialize() { initialized_ = true; }
    bool IsInitialized() const { return initialized_; }
    // Stores the revenue report of every ad the network displays from now on.
    void SubscribeMaxImpressions(AdNetwork& network);
    void NewProgressionEvent(ProgressionStatus status, std::string progression01);

private:
    AnalyticsSink& sink_;
    bool initialized_ = false;
    SdkConnection impressions_;
};

}  // namespace Platform
