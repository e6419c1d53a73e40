#include "game/hazards/DieEffect.h"

#include "game/flow/Pool.h"
#include "game/hazards/HazardContext.h"
#include "game/runners/CharacterSkin.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"

namespace Doll {

void DieEffect::SetInfo(TeamType team, HatType hat, BodyType body) {
    if (CharacterSkin* skin = _characterSkin.Get()) skin->SetInfo(team, hat, body);
    // Dressed again before its time was up: only the latest wait counts.
    StopAllCoroutines();
    StartCoroutine(CoReturn());
}

Platform::Routine DieEffect::CoReturn() {
    co_await Platform::WaitForSeconds{kLifetime};
    Destroy();
}

void DieEffect::Destroy() { GamePool().DestroyDieEffect(_runnerType, _dieCause, gameObject()); }

void DieSaw::GetPos() {
    posrigs.clear();
    rotrigs.clear();
    for (const auto& ref : rigs) {
        const Platform::Rigidbody* piece = ref.Get();
        posrigs.push_back(piece ? piece->transform().localPosition() : glm::vec3(0.0f));
        rotrigs.push_back(piece ? piece->transform().localRotation() : glm::quat(1, 0, 0, 0));
    }
}

void DieSaw::SetInfo(TeamType team, HatType hat, BodyType body) {
    for (size_t i = 0; i < rigs.size() && i < posrigs.size(); ++i) {
        Platform::Rigidbody* piece = rigs[i].Get();
        if (!piece) continue;
        // Hidden until the burst, so the physics picks the pieces up where they are put now.
        piece->gameObject()->SetActive(false);
        piece->transform().SetLocalPosition(posrigs[i]);
        if (i < rotrigs.size()) piece->transform().SetLocalRotation(rotrigs[i]);
    }
    DieEffect::SetInfo(team, hat, body);
}

void DieSaw::Force() {
    for (const auto& ref : rigs) {
        Platform::Rigidbody* piece = ref.Get();
        if (!piece) continue;
        piece->gameObject()->SetActive(true);
        // Nothing of the last burst carries over into this one.
        piece->SetVelocity(glm::vec3(0.0f));
        piece->SetAngularVelocity(glm::vec3(0.0f));
        piece->AddForce({0.0f, speed, 0.0f}, Platform::ForceMode::Force);
    }
}

void DieLaser::OnEnable() {
    if (Platform::Animator* a = animator.Get()) a->Play(kDieState, -1, 0.0f);
}

}  // namespace Doll
