/*
 * Plays a footstep at a fixed pace while the player lives, runs and moves over the ground; without
 * a game, player or body it counts as standing still.
 */
#include "presentation/sound/Footsteps.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "game/flow/GameController.h"
#include "game/runners/Player.h"
#include "platform/loop/Time.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/sound/SoundController.h"

namespace Doll {

void Footsteps::Update() {
    const GameController* game = GameController::Instance();
    const Player* player = game ? game->player.Get() : nullptr;
    const Platform::Rigidbody* body = player ? player->rig.Get() : nullptr;
    const glm::vec3 v = body ? body->velocity() : glm::vec3(0.0f);
    // A vertical speed of 1 or more is taken as a jump or a fall, which makes no steps.
    const bool running = player && !player->isDied && player->IsRun() && std::abs(v.y) < 1.0f &&
                         glm::length(glm::vec2(v.x, v.z)) > kMovingSpeed;
    if (!running) {
        // With nothing left to wait, the next run's first frame plays a step at once.
        untilStep_ = 0.0f;
        return;
    }
    untilStep_ -= Platform::Time::deltaTime();
    if (untilStep_ > 0.0f) return;
    untilStep_ = kStepSeconds;
    if (SoundController* sound = SoundController::Instance()) sound->PlayOneShot(SoundType::footstep, kStepVolume);
}

}  // namespace Doll
