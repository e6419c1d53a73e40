#pragma once

namespace Doll {

// The screen through which a mini-game's rules show what happens: the game scene's view implements it and
// installs itself while it exists. Without one (a bare engine in a test) the game plays unseen.
template <class Screen>
class InstalledScreen {
public:
    static Screen* Current() { return installed_; }
    // The screen of the scene, or nullptr when it goes.
    static void Install(Screen* screen) { installed_ = screen; }

private:
    static inline Screen* installed_ = nullptr;
};

}  // namespace Doll
