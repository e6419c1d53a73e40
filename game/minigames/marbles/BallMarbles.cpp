/*
 * Runs one pooled marble from reset to throw to hole. SetInfo leaves it at rest without gravity,
 * OnForce turns gravity on and launches it, and the first Finish trigger reports the throw's index
 * to the controller.
 */
#include "game/minigames/marbles/BallMarbles.h"

#include "game/flow/Pool.h"
#include "game/hazards/HazardContext.h"
#include "game/minigames/marbles/MarblesController.h"
#include "game/runners/RunnerContext.h"
#include "model/data/Config.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace Doll {

void BallMarbles::Awake() {
    if (!rig) rig = GetComponent<Platform::Rigidbody>();
    speed = RunnerConfig().speedMarble;
}

void BallMarbles::SetInfo(MarblesController* owner) {
    controller = owner;
    isinhole = false;
    // A reused ball would otherwise keep the motion of its last throw.
    if (Platform::Rigidbody* body = rig.Get()) {
        body->SetUseGravity(false);
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
}

void BallMarbles::OnForce(int _index, const glm::vec3& dir) {
    index = _index;
    Platform::Rigidbody* body = rig.Get();
    if (!body) return;
    body->SetUseGravity(true);
    // The y of dir drives the ball along z, and its x and z are ignored; the upward part is fixed
    // by kLift and speed.
    body->AddForce(speed * glm::vec3{0.0f, kLift, dir.y}, Platform::ForceMode::VelocityChange);
}

void BallMarbles::OnTriggerEnter(Platform::Collider& other) {
    if (isinhole || !other.gameObject()->CompareTag(Tags::Finish)) return;
    isinhole = true;
    if (MarblesController* owner = controller.Get()) owner->BallInHole(index);
}

void BallMarbles::Destroy() { GamePool().DestroyBallMarble(gameObject()); }

}  // namespace Doll
