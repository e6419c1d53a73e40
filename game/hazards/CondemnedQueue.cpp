/*
 * Keeps the doll's victims in order and checks an entry against its NPC's present state only when
 * asked, so stale entries stay in the deque until PopNext reaches them or Clear runs.
 */
#include "game/hazards/CondemnedQueue.h"

#include <algorithm>

#include "game/runners/NPC.h"
#include "game/runners/NPCAIBehaviour.h"
#include "platform/scene/GameObject.h"

namespace Doll {

NPC* CondemnedQueue::StillCondemned(const Entry& entry) {
    NPC* npc = entry.npc.Get();
    if (!npc || npc->life() != entry.life || npc->isDied) return nullptr;
    // Pooled, or fallen off and on its way back home.
    if (!npc->gameObject()->activeInHierarchy() || npc->AiBehaviour->CurrentState() == AIState::Dead) return nullptr;
    return npc;
}

bool CondemnedQueue::Contains(const NPC* npc) const {
    return npc && std::any_of(entries_.begin(), entries_.end(),
                              [npc](const Entry& e) { return e.npc == npc && StillCondemned(e) == npc; });
}

bool CondemnedQueue::Push(NPC* npc) {
    if (!npc || Contains(npc)) return false;
    // The life is stored because a pooled NPC can return as another runner: an entry made in life
    // 3 no longer matches at life 4.
    entries_.push_back({npc, npc->life()});
    return true;
}

NPC* CondemnedQueue::PopNext() {
    while (!entries_.empty()) {
        const Entry entry = entries_.front();
        entries_.pop_front();
        if (NPC* npc = StillCondemned(entry)) return npc;
    }
    return nullptr;
}

}  // namespace Doll
