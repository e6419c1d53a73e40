#include "game/hazards/Boss.h"

#include "game/hazards/Laze.h"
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
    if (head) Tween::Kill(*head);
    isRotate = false;
}

Platform::Routine Boss::CoRotateHead() {
    while (isRotate) {
        // Green light comes back: whoever was condemned and not yet shot is spared.
        ShowField(false);
        canLazed = false;
        NPCsToDie.Clear();
        co_await WaitForSeconds{Platform::Random::Range(0.0f, timeWaitToResetHead)};

        SetFieldMaterial(fieldMatAlert);
        if (head) Tween::LocalRotate(*head, range, timerotate);
        co_await WaitForSeconds{timerotate};

        ShowField(false);
        co_await WaitForSeconds{timeWaitToStartRotate};

        // The head turns back with the warning showing; red light once it is back.
        ShowField(true);
        if (head)
            Tween::LocalRotate(*head, glm::vec3(0.0f), timerotate)
                .SetEase(Platform::Ease::OutBack)
                .SetLink(gameObject())
                .OnComplete([this] {
                    SetFieldMaterial(fieldMatDanger);
                    canLazed = true;
                });
        co_await WaitForSeconds{timeLazed + timerotate};
    }
}

void Boss::Update() {
    if (coolDown > 0.0f) coolDown -= Platform::Time::deltaTime();
    if (NPCsToDie.empty() || coolDown > 0.0f) return;
    if (NPC* npc = NPCsToDie.PopNext()) {
        LazedCharacter(npc);
        coolDown = deltaLazeTime;
    }
}

void Boss::SetQueueToDie(NPC* npc) { NPCsToDie.Push(npc); }

bool Boss::CheckContain(const NPC* npc) const { return NPCsToDie.Contains(npc); }

void Boss::LazedCharacter(Charactor* charactor) {
    if (!charactor || charactor->isDied) return;
    Platform::Transform* eye = lazePoint[static_cast<size_t>(Platform::Random::Range(0, 2))];
    if (Platform::GameObject* beam = Platform::Instantiate(laze)) {
        const Platform::Transform* aim = charactor->body ? charactor->body : &charactor->transform();
        if (auto* shot = beam->GetComponent<Laze>())
            shot->SetInfor(aim->position(), eye ? eye->position() : transform().position());
    }
    charactor->SetLazed();
}

void Boss::ShowField(bool visible) {
    if (Platform::MeshRenderer* cone = fieldMesh.Get()) cone->SetEnabled(visible);
}

void Boss::SetFieldMaterial(const Platform::MaterialPtr& material) {
    if (Platform::MeshRenderer* cone = fieldMesh.Get()) cone->SetSharedMaterial(material);
}

}  // namespace Doll
