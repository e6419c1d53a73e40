#pragma once
#include <optional>

#include "game/runners/PlayerInfor.h"
#include "platform/scene/Component.h"

namespace Doll {

// The runner the player controls.
class Player : public Platform::Component {
public:
    PlayerInfor playerinfor;
    bool isPlaying = false;
    bool useGravity = true;

    void SetInfo() { isPlaying = false; }
    void Play() { isPlaying = true; }
    void Revive() { isPlaying = true; }
};

}  // namespace Doll
