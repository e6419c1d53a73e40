#pragma once
#include "game/runners/RunnerControl.h"

namespace Platform {
class Joystick;
class Transform;
}  // namespace Platform

namespace Doll {

// The player's steering, read once a tick: the on-screen joystick while it is held (the autoplay bot holds it
// too), otherwise the arrow/WASD axes, whose way the stick's graphic then shows. Either runs the runner, even
// with the stick held at its centre (the doll sees him running then); with neither he stops.
struct PlayerInput {
    RunnerControl control;
    bool stickHeld = false;

    // `root` turns the input into the world; `speed` is the runner's with the input pushed all the way.
    static PlayerInput Read(Platform::Joystick* joystick, const Platform::Transform& root, float speed);
};

}  // namespace Doll
