/*
 * Remembers the last tutorial hint type it was given, starting from TutorType::None.
 */
#pragma once
#include "game/data/Enums.h"
#include "platform/scene/Component.h"

namespace Doll {

// One-time tutorial hints.
class TutorialCanvas : public Platform::Component {
public:
    void SetInfo(TutorType type) { shown = type; }
    TutorType shown = TutorType::None;
};

}  // namespace Doll
