#include "game/minigames/cookie/CountDown.h"

#include <algorithm>
#include <cstdio>

namespace Doll {

void CountDown::Play(int seconds, float now) {
    // A count of none would never tick, and the cookie could never be lost to the clock.
    count = std::max(seconds, 1);
    time = now;
    isrun = true;
}

bool CountDown::Tick(float now) {
    if (!isrun || now - time <= 1.0f || count <= 0) return false;
    count -= 1;
    time = now;
    return true;
}

std::string CountDown::Text(int seconds) {
    const int s = std::max(seconds, 0);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
    return text;
}

}  // namespace Doll
