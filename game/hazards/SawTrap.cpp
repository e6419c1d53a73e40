/*
 * Drives a blade with two endless tweens, one turning it and one carrying it round a closed path,
 * and lays out the rail pieces for authoring. Start builds the path from the end points and the
 * blade's own position, and times it by rail length and speed. The trigger component works apart
 * from the tweens: it kills runners on contact and ends the run when the one killed is the player.
 */
#include "game/hazards/SawTrap.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "game/flow/GameController.h"
#include "game/hazards/HazardContext.h"
#include "game/runners/Character.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/util/Log.h"

namespace Doll {

using Platform::Tween;

namespace {

constexpr float kSpinSeconds = 1.0f;
constexpr int kPathResolution = 10;
// The middle rail piece is modelled 1.19 long and reaches 0.6 past each end point.
constexpr float kMidModelLength = 1.19f;
constexpr float kMidOverhang = 1.2f;

}  // namespace

void SawTrap::Start() {
    if (!saw) return;
    Tween::LocalRotate(*saw, {0, 180, 0}, kSpinSeconds)
        .SetEase(Platform::Ease::Linear)
        .SetLoops(-1, Platform::LoopType::Restart);
    if (!isMoving) return;
    // A rail without two ends or a blade without speed has nowhere to run: it spins in place.
    if (tran_points.size() < 2 || !(speed > 0.0f)) {
        Platform::Log::Warning("Saw trap " + gameObject()->name() + " cannot run: it needs two rail ends and a speed");
        return;
    }
    // Must come before the tween, which takes its way from the points filled in here.
    InitPath();
    Tween::Path(*saw, points, LoopDuration(), Platform::PathType::Linear, Platform::PathMode::Full3D, kPathResolution)
        .SetEase(Platform::Ease::Linear)
        .SetLoops(-1, Platform::LoopType::Restart);
}

void SawTrap::InitPath() {
    points.clear();
    for (const Platform::Transform* end : tran_points) points.push_back(end->position());
    const glm::vec3 start = saw->position();
    points.push_back(start);
    // Flattening to the blade's height keeps it level even if the end points sit higher or lower.
    for (glm::vec3& p : points) p.y = start.y;
}

float SawTrap::LoopDuration() const {
    if (tran_points.size() < 2) return 0.0f;
    // With ends at z = -3 and 3 and the blade starting at 0, the path runs 0, -3, 3, 0: 3 + 6 + 3
    // = 12 units, twice the rail. At speed 4 that takes 3 seconds.
    return 2.0f * glm::distance(tran_points[0]->position(), tran_points[1]->position()) / speed;
}

void SawTrap::SetLength() {
    // The three base pieces must be set before this runs. A length of 10 puts the ends at z = -5
    // and 5.
    leftBase->SetLocalPosition({0, 0, -length / 2.0f});
    rightBase->SetLocalPosition({0, 0, length / 2.0f});
    SetBasePath();
}

void SawTrap::SetBasePath() {
    const float left = leftBase->localPosition().z, right = rightBase->localPosition().z;
    midBase->SetLocalPosition({0, 0, (left + right) / 2.0f});
    // For ends at -5 and 5 the scale is (10 + 1.2) / 1.19, about 9.41.
    midBase->SetLocalScale({1, 1, std::abs(right - left + kMidOverhang) / kMidModelLength});
}

void SawTrap::SetMoveable() {
    if (isMoving) {
        SetBasePath();
        return;
    }
    // A fixed blade gets a short base of set size, whatever `length` says.
    leftBase->SetLocalPosition({0, 0, 0.4f});
    rightBase->SetLocalPosition({0, 0, -0.4f});
    midBase->SetLocalPosition({0, 0, 0});
    midBase->SetLocalScale({1, 1, 0.4f});
}

void SawTrap::SetPositionSaw() {
    if (tran_points.size() < 2 || !saw) return;
    const float t = std::clamp(offset, 0.0f, 1.0f);
    const glm::vec3 from = tran_points[1]->position(), to = tran_points[0]->position();
    // With the second end at z = 3 and the first at z = -3, an offset of 0.25 gives 3 - 6 * 0.25 =
    // 1.5.
    const glm::vec3 at = from + (to - from) * t;
    saw->SetPosition({at.x, saw->position().y, at.z});
}

void SawBlade::OnTriggerEnter(Platform::Collider& other) {
    Platform::GameObject* object = other.gameObject();
    if (!object->CompareTag(Tags::Player) && !object->CompareTag(Tags::Pushed)) return;
    Character* runner = object->GetComponentInParent<Character>();
    if (!runner || runner->isDied) return;
    runner->Die(CauseOfDead::BySaw);
    // A runner meets the blade with each of its colliders, and a death may be refused: only the contact
    // that killed the player ends his run.
    if (!runner->isDied || runner->type != TeamType::Player) return;
    GameController::SetJoystickEnabled(false);
    if (GameController* game = Game()) game->EndGame(false, 0, 2.0f, 0);
}

}  // namespace Doll
