#pragma once
#include "platform/tween/Tween.h"

namespace Platform {

class AudioSource;

// Fades a source's volume to `volume` over `duration` seconds of game time, as a tween: the default ease
// applies unless set, Tween::Kill(&source) stops it, and it ends silently with the source's object.
TweenRef FadeVolume(AudioSource& source, float volume, float duration);

}  // namespace Platform
