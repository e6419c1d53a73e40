#pragma once
#include "model/data/TutorType.h"
#include "platform/scene/Component.h"

namespace Doll {

// A volume in the course that shows a hint once when the player's runner walks into it; it is switched off
// from the start when that hint has been completed.
class TutorChecker : public Platform::Component {
public:
    TutorType type = TutorType::None;

    void Start() override;
    void OnTriggerEnter(Platform::Collider& other) override;
};

}  // namespace Doll
