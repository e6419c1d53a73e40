#pragma once
#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "game/hazards/CondemnedQueue.h"
#include "game/hazards/HazardTemplates.h"
#include "platform/loop/Routine.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class MeshRenderer;
class Transform;
}  // namespace Platform

namespace Doll {

class Character;
class FieldOfView;
class NPC;

// The doll playing red light, green light. Its head turns away (green light: runners may run) and back; while
// the head turns back the warning cone shows, and from the moment it is back until `timeLasered` later the
// cone turns to danger and the doll shoots (red light). Condemned NPCs fall one every `deltaLaserTime`; the
// red phase ends with the queue emptied.
class Boss : public Platform::Component {
public:
    Platform::Transform* head = nullptr;
    std::array<Platform::Transform*, 2> laserPoint{};  // the eyes the beams leave from
    Platform::ObjRef<Platform::MeshRenderer> fieldMesh;
    Platform::MaterialPtr fieldMatAlert;
    Platform::MaterialPtr fieldMatDanger;
    std::string laser = HazardTemplates::Laser;
    glm::vec3 range{0.0f, 180.0f, 0.0f};  // the head's local Euler angles when turned away
    float timerotate = 0.6f;              // seconds of one head turn
    float timeWaitToResetHead = 2.0f;     // upper bound of the pause before the head turns away
    float timeWaitToStartRotate = 4.0f;   // seconds of green light
    float timeLasered = 5.0f;               // seconds of red light
    float deltaLaserTime = 0.05f;          // seconds between two NPC shots
    Platform::ObjRef<FieldOfView> fov;
    CondemnedQueue NPCsToDie;
    float coolDown = 0.0f;
    bool canLasered = false;
    bool isRotate = false;
    Platform::RoutineHandle rotateRoutine;

    void SetQueueToDie(NPC* npc);
    bool CheckContain(const NPC* npc) const;
    // Shoots a live runner: a beam from one eye, picked at random, and the doll's mark.
    void LaseredCharacter(Character* character);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Routine CoRotateHead();
    void ShowField(bool visible);
    void SetFieldMaterial(const Platform::MaterialPtr& material);
};

}  // namespace Doll
