#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/sdk/attribution/AttributionTypes.h"

namespace Tamsort::Tracking {

// Starts the attribution service when created and logs what it reports. Tokens and device ids appear in the
// log only masked.
class AdjustTracker : public Platform::Component {
public:
    // Settings of the scene object. Only the Android token is used by this start-up.
    std::string globalAppToken_Android;
    std::string globalAppToken_iOS;
    std::string chineseAppToken;
    Platform::AdjustEnvironment environment = Platform::AdjustEnvironment::Sandbox;
    Platform::AdjustLogLevel logLevel = Platform::AdjustLogLevel::Info;

    void Awake() override;
};

}  // namespace Tamsort::Tracking
