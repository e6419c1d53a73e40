/*
 * Runs a volume fade as a tween. Both lambdas test the ObjRef before use, so once it is empty the
 * volume reads as 0 and writes are dropped.
 */
#include "platform/audio/AudioFade.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/ObjRef.h"

namespace Platform {

TweenRef FadeVolume(AudioSource& source, float volume, float duration) {
    ObjRef<AudioSource> ref(&source);
    return Tween::To([ref] { return ref ? ref->volume() : 0.0f; },
                     [ref](float v) {
                         if (ref) ref->SetVolume(v);
                     },
                     volume, duration)
        .SetTarget(&source)
        .SetLink(source.gameObject());
}

}  // namespace Platform
