#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>

#include "platform/scene/ObjRef.h"

namespace Doll {

class NPC;

// The NPCs the doll has condemned in this red light, first in first out. Each is held with the life it was
// condemned in: one that has died meanwhile, left the course for its pool or come back as a new runner is
// no longer the one condemned, and is dropped when its turn comes.
class CondemnedQueue {
public:
    // Queued and still the one condemned.
    bool Contains(const NPC* npc) const;
    // Queues a runner at most once; false when it is already there.
    bool Push(NPC* npc);
    // The next runner still condemned, or nullptr when none is left.
    NPC* PopNext();
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Platform::ObjRef<NPC> npc;
        uint32_t life = 0;
    };
    static NPC* StillCondemned(const Entry& entry);

    std::deque<Entry> entries_;
};

}  // namespace Doll
