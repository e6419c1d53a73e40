/*
 * Hands each live object a slot in one shared table and resolves index and generation pairs back
 * to pointers, with freed slots reused last in, first out.
 */
#include "platform/scene/Object.h"

namespace Platform {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct HandleTable {
    std::vector<Slot> slots;
    std::vector<uint32_t> free;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

}  // namespace

Object::Object() {
    auto& t = Table();
    if (t.free.empty()) {
        handleIndex_ = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    } else {
        handleIndex_ = t.free.back();
        t.free.pop_back();
    }
    auto& slot = t.slots[handleIndex_];
    slot.object = this;
    handleGeneration_ = slot.generation;
}

Object::~Object() {
    auto& slot = Table().slots[handleIndex_];
    slot.object = nullptr;
    // Without the bump, a handle to slot 3, generation 1 would resolve to whichever object reuses
    // that slot; the new object gets generation 2.
    ++slot.generation;
    Table().free.push_back(handleIndex_);
}

Object* detail::ResolveHandle(uint32_t index, uint32_t generation) {
    const auto& slots = Table().slots;
    if (index >= slots.size() || slots[index].generation != generation) return nullptr;
    return slots[index].object;
}

}  // namespace Platform
