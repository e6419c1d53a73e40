#pragma once
#include <vector>

#include "game/hazards/FieldOfView.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Doll {

class Boss;
class Character;

// Decides, on every target search of the doll's field of view, who dies in red light. The player dies if he
// is running. An NPC stops in time when it was already standing or its intelligence lets it (it then idles
// 4 to 5 s); otherwise it is condemned ("Untagged") and queued to be shot. A knocked-down NPC in sight is
// queued whatever its roll. Runners at the goal are past the doll's game.
class BossView : public Platform::Component {
public:
    Platform::ObjRef<Boss> boss;
    Platform::ObjRef<FieldOfView> fov;

    void Start() override;
    // One search's result.
    void OnSeen(const FieldOfView::Seen& seen);

private:
    void Judge(Boss& doll, Character& runner);

    // Runners already judged in this search: each carries several colliders, and rolls once.
    std::vector<const Character*> judged_;
};

}  // namespace Doll
