/*
 * Keeps a state's transitions and its list of non-owned actions, and passes events on to the
 * machine. Each listing is recorded on both sides, here and in the action's listedIn, and both
 * destructors rely on that to unlink whichever side goes first.
 */
#include "core/fsm/FSMState.h"

#include <algorithm>
#include <string>

#include "core/fsm/FSM.h"
#include "core/fsm/FSMAction.h"
#include "core/utils/TypeName.h"
#include "platform/util/Log.h"

namespace Tamsort::Core::Runtime {

FSMState::FSMState(int id_, FSM* owner_) : id(id_), owner(owner_) {}

FSMState::~FSMState() {
    // An action may be listed here yet owned by another state, so its owner is cleared only when
    // it is this one.
    for (FSMAction* action : actions) {
        std::erase(action->listedIn, this);
        if (action->owner == this) action->owner = nullptr;
    }
}

void FSMState::AddTransition(int eventId, FSMState* destinationState) {
    if (transitionMap.contains(eventId)) {
        Platform::Log::Error("state " + std::to_string(id) + " already contains transition for " +
                             std::to_string(eventId));
        return;
    }
    transitionMap.emplace(eventId, destinationState);
}

FSMState* FSMState::GetTransition(int eventId) const {
    auto it = transitionMap.find(eventId);
    return it == transitionMap.end() ? nullptr : it->second;
}

void FSMState::AddAction(FSMAction* action) {
    if (!action) return;
    if (std::find(actions.begin(), actions.end(), action) != actions.end()) {
        Platform::Log::Warning("This state already contains " + TypeName(typeid(*action)));
        return;
    }
    if (action->owner != this) Platform::Log::Warning("This state doesn't own " + TypeName(typeid(*action)));
    actions.push_back(action);
    action->listedIn.push_back(this);
}

void FSMState::SendEvent(int eventId) {
    if (owner) owner->SendEvent(eventId);
}

}  // namespace Tamsort::Core::Runtime
