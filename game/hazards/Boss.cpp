/*
 * Runs the doll's light cycle in a coroutine and shoots the NPCs from Update. CoRotateHead raises
 * and drops canLasered, which BossView tests before it judges anyone; the NPCs it condemns arrive
 * through SetQueueToDie, while a running player is shot by a direct call to LaseredCharacter.
 */
#include "game/hazards/Boss.h"

#include "game/flow/SoundEvents.h"
#include "game/hazards/Laser.h"
#include "game/runners/NPC.h"
#include "platform/loop/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/World.h"
#include "platform/tween/Tween.h"
#include "platform/util/Random.h"

namespace Doll {

using Platform::Tween;
using Platform::WaitForSeconds;

void Boss::Start() {
    isRotate = true;
    rotateRoutine = StartCoroutine(CoRotateHead());
}

void Boss::OnDestroy() {
    // The turn's completion callback holds a bare `this`, so the tween must not outlive the doll.
    if (head) Tween::Kill(*head);
    isRotate = false;
}

Platform::Routine Boss::CoRotateHead() {
    while (isRotate) {
        // Green light comes back: whoever was condemned and not yet shot is spared.
        ShowField(false);
        canLasered = false;
        NPCsToDie.Clear();
        co_await WaitForSeconds{Platform::Random::Range(0.0f, timeWaitToResetHead)};

        // Set while the cone is still hidden, so that it already wears the warning material when
        // it next shows.
        SetFieldMaterial(fieldMatAlert);
        RaiseSound(SoundType::dollSong);
        if (head) Tween::LocalRotate(*head, range, timerotate);
        co_await WaitForSeconds{timerotate};

        ShowField(false);
        co_await WaitForSeconds{timeWaitToStartRotate};

        // The head turns back with the warning showing; red light once it is back.
        ShowField(true);
        RaiseSound(SoundType::dollTurn);
        if (head)
            Tween::LocalRotate(*head, glm::vec3(0.0f), timerotate)
                .SetEase(Platform::Ease::OutBack)
                .SetLink(gameObject())
                .OnComplete([this] {
                    SetFieldMaterial(fieldMatDanger);
                    canLasered = true;
                });
        // The wait begins together with the turn back, so the turn's time is added: by default 5.0
        // + 0.6 = 5.6 s, which leaves the full 5 s of red light.
        co_await WaitForSeconds{timeLasered + timerotate};
    }
}

void Boss::Update() {
    if (coolDown > 0.0f) coolDown -= Platform::Time::deltaTime();
    // The timer runs down with an empty queue too, so after a lull the next NPC condemned is shot
    // without delay; in a long frame Update still shoots only one.
    if (NPCsToDie.empty() || coolDown > 0.0f) return;
    if (NPC* npc = NPCsToDie.PopNext()) {
        LaseredCharacter(npc);
        coolDown = deltaLaserTime;
    }
}

void Boss::SetQueueToDie(NPC* npc) { NPCsToDie.Push(npc); }

bool Boss::CheckContain(const NPC* npc) const { return NPCsToDie.Contains(npc); }

void Boss::LaseredCharacter(Character* character) {
    if (!character || character->isDied) return;
    Platform::Transform* eye = laserPoint[static_cast<size_t>(Platform::Random::Range(0, 2))];
    if (Platform::GameObject* beam = Platform::Instantiate(laser)) {
        const Platform::Transform* aim = character->body ? character->body : &character->transform();
        if (auto* shot = beam->GetComponent<Laser>())
            shot->SetInfo(aim->position(), eye ? eye->position() : transform().position());
    }
    character->SetLasered();
}

void Boss::ShowField(bool visible) {
    if (Platform::MeshRenderer* cone = fieldMesh.Get()) cone->SetEnabled(visible);
}

void Boss::SetFieldMaterial(const Platform::MaterialPtr& material) {
    if (Platform::MeshRenderer* cone = fieldMesh.Get()) cone->SetSharedMaterial(material);
}

}  // namespace Doll
