/*
 * Keeps callbacks under increasing ids and runs them in that order when space is wanted.
 */
#include "platform/util/DiskSpace.h"

#include <map>
#include <utility>

namespace Platform {
namespace {

struct Givers {
    int nextId = 1;
    std::map<int, DiskSpace::Giver> byId;
};

Givers& State() {
    static Givers givers;
    return givers;
}

}  // namespace

int DiskSpace::AddGiver(Giver giver) {
    Givers& s = State();
    const int id = s.nextId++;
    s.byId.emplace(id, std::move(giver));
    return id;
}

void DiskSpace::RemoveGiver(int id) { State().byId.erase(id); }

bool DiskSpace::GiveBack() {
    bool freed = false;
    // The giver is called before `freed` is tested; with the operands swapped, the first success
    // would skip the rest.
    for (auto& [id, giver] : State().byId) freed = giver() || freed;
    return freed;
}

}  // namespace Platform
