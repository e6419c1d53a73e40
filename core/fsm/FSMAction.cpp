/*
 * Links actions and states in both directions, so destroying an action removes it from each list
 * holding it.
 */
#include "core/fsm/FSMAction.h"

#include <algorithm>

#include "core/fsm/FSMState.h"

namespace Tamsort::Core::Runtime {

FSMAction::FSMAction(FSMState* owner_) : owner(owner_) {
    if (owner) owner->AddAction(this);
}

FSMAction::~FSMAction() {
    for (FSMState* state : listedIn) std::erase(state->actions, this);
}

}  // namespace Tamsort::Core::Runtime
