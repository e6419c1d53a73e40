#pragma once
#include <string>

#include "core/pool/ComponentTemplate.h"

namespace Doll {

class BallMarbles;

// The template path of the marbles game's pooled marble ("Marbles/Ball"); the marbles station's assembly
// builds it.
struct MarblesTemplates {
    static std::string Ball() { return "Marbles/Ball"; }
    static Tamsort::Core::Runtime::ComponentTemplate<BallMarbles> Balls() {
        Tamsort::Core::Runtime::ComponentTemplate<BallMarbles> t;
        t.path = Ball();
        return t;
    }
};

}  // namespace Doll
