#pragma once

namespace Doll {

// Hands the scripted fingers' presses and releases to the UI, as the window hands it a real finger's: with
// scripted input the input system takes no device events, so without this a scripted tap would reach the
// joystick but never a button. Called once per frame after the input snapshot; the UI handles the presses at
// the start of the next frame, a frame later, as it does a real finger's.
class TouchRelay {
public:
    void Forward();
};

}  // namespace Doll
