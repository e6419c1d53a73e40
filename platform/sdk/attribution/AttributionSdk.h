#pragma once
#include <string>

#include "platform/sdk/attribution/AttributionTypes.h"

namespace Platform {

class SdkDispatcher;

// The install-attribution service: once started it tracks the first session by itself and reports, on a later
// frame, the session's result, the install's attribution (organic) and any deferred deep link. The game sends
// it nothing else.
class AttributionSdk {
public:
    AttributionSdk(SdkDispatcher& dispatcher, AttributionSdkSettings settings);

    void Start(AdjustConfig config);
    bool IsStarted() const { return started_; }
    // The device id the service assigned, once a session was tracked.
    const std::string& Adid() const { return adid_; }

private:
    void Log(AdjustLogLevel level, const std::string& line) const;
    void ReportSession();

    SdkDispatcher& dispatcher_;
    AttributionSdkSettings settings_;
    AdjustConfig config_;
    bool started_ = false;
    std::string adid_;
};

}  // namespace Platform
