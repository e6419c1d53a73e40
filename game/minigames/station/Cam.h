#pragma once
#include <vector>

#include "model/data/CourseKinds.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Doll {

// The camera spots of a mini-game station, one virtual camera object per CamCakeState. The rig shows the
// most recently activated camera of the highest priority, so the station's cameras outrank the run's while
// the station's object is active.
class Cam : public Platform::Component {
public:
    std::vector<Platform::ObjRef<Platform::GameObject>> caminfo;  // by CamCakeState
    Platform::ObjRef<Platform::GameObject> camcurrent;

    // Activates the camera of `state` (a state without one changes nothing). Once a camera has been chosen the
    // new one is switched off first, so that activating it makes it the most recent.
    void SetCam(CamCakeState state);
    void Play() { SetCam(CamCakeState::Playing); }
    // Every camera of the station off, for a station that stays in the course once its game is over.
    void Off();
};

}  // namespace Doll
