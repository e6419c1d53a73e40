/*
 * Keeps the tug's power as one number, moved by taps and time until it leaves its range.
 */
#include "game/minigames/tug/BarTug.h"

#include <algorithm>

#include "model/data/Config.h"

namespace Doll {

void BarTug::SetTuning(const Config& config) {
    deltadistanceAuto = config.detadistanceAuto;
    deltadistanceTouch = config.detadistanceTouch;
    pointMin = config.pointMin;
    pointMax = config.pointMax;
}

void BarTug::SetInfo() {
    delta = kStart;
    touch = false;
}

BarTug::Result BarTug::Tick(float dt, int taps) {
    if (!touch) return Result::None;
    // At 0.1 a tap and 0.2 a second, two taps in a half-second frame take 0.5 to 0.6. Landing
    // exactly on an end point plays on.
    delta += deltadistanceTouch * static_cast<float>(taps) - deltadistanceAuto * dt;
    if (delta >= pointMin && delta <= pointMax) return Result::None;
    touch = false;
    return delta > Config::kTugWinAbove ? Result::Win : Result::Loss;
}

float BarTug::Shown() const { return std::clamp(delta, 0.0f, 1.0f); }

}  // namespace Doll
