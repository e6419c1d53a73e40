/*
 * Picks a station camera by using the state's numeric value as an index into caminfo.
 */
#include "game/minigames/station/Cam.h"

#include "platform/scene/GameObject.h"

namespace Doll {

void Cam::SetCam(CamCakeState state) {
    const auto index = static_cast<size_t>(state);
    if (index >= caminfo.size()) return;
    Platform::GameObject* next = caminfo[index].Get();
    if (!next) return;
    if (camcurrent) next->SetActive(false);
    // The camera shown before stays active; the new one takes over by being the latest.
    next->SetActive(true);
    camcurrent = next;
}

void Cam::Off() {
    for (const auto& ref : caminfo)
        if (Platform::GameObject* cam = ref.Get()) cam->SetActive(false);
    camcurrent.Reset();
}

}  // namespace Doll
