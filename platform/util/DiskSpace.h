#pragma once
#include <functional>

namespace Platform {

// Who gives disk space back when the player's progress needs it: the player's progress comes first, so a store
// of lesser data (analytics) offers to empty itself, and the prefs store asks when a save finds the disk full.
// Main thread only.
class DiskSpace {
public:
    // Frees what it can; true when it freed anything.
    using Giver = std::function<bool()>;

    // Returns an id for Remove.
    static int AddGiver(Giver giver);
    static void RemoveGiver(int id);
    // Asks every giver; true when any freed space.
    static bool GiveBack();
};

}  // namespace Platform
