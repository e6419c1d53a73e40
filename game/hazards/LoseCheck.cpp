#include "game/hazards/LoseCheck.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/flow/GameController.h"
#include "game/flow/Level.h"
#include "game/hazards/GlassFloor.h"
#include "game/runners/CharacterManager.h"
#include "game/runners/NPC.h"
#include "game/runners/Player.h"
#include "platform/input/Joystick.h"
#include "platform/physics/Collider.h"

namespace Doll {
namespace {

// The runners already taken by a fall, each with the life it fell in: a runner meets the volumes with each of
// its colliders (and adjacent tracks' volumes touch), but falls once per life.
std::vector<std::pair<Platform::ObjRef<Character>, uint32_t>>& Fallen() {
    static std::vector<std::pair<Platform::ObjRef<Character>, uint32_t>> fallen;
    return fallen;
}

bool FirstFall(Character* runner) {
    auto& fallen = Fallen();
    std::erase_if(fallen, [](const auto& entry) { return !entry.first; });
    const Platform::ObjRef<Character> ref(runner);
    auto it = std::find_if(fallen.begin(), fallen.end(), [&](const auto& entry) { return entry.first == ref; });
    if (it != fallen.end()) {
        if (it->second == runner->life()) return false;
        it->second = runner->life();
        return true;
    }
    fallen.emplace_back(ref, runner->life());
    return true;
}

}  // namespace

void LoseCheck::OnTriggerEnter(Platform::Collider& other) {
    if (Character* runner = other.gameObject()->GetComponentInParent<Character>()) Fall(*runner);
}

void LoseCheck::Fall(Character& runner) {
    if (!FirstFall(&runner)) return;
    GameController* game = GameController::Instance();
    Level* level = game ? game->currentLevel.Get() : nullptr;
    CharacterManager* roster = game ? game->characterManager.Get() : nullptr;
    if (level && roster && !roster->canSpawn) level->SetTotalPlayers(level->TotalPlayers() - 1);
    auto* player = dynamic_cast<Player*>(&runner);
    // The player's fall from the glass bridge (from a tile, or after its checkpoint) is the glass's; any other
    // is a fall off the course.
    const bool byGlass = player && (player->onGlassFloor || player->preGlassFloor || player->revivePos);
    runner.FallOut(byGlass ? CauseOfDead::ByGlass : CauseOfDead::ByFallOut);

    if (auto* npc = dynamic_cast<NPC*>(&runner)) {
        if (level) level->DestroyNPC(npc);
        return;
    }
    if (!player) return;
    if (Platform::Joystick* joystick = Platform::Joystick::Find("Joystick")) joystick->Disable();
    if (game) game->EndGame(false, 0, 1.0f, 0);
}

}  // namespace Doll
