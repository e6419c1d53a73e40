#include "game/hazards/Effect.h"

#include "game/flow/Pool.h"
#include "game/hazards/HazardContext.h"
#include "platform/render/ParticleSystem.h"

namespace Doll {

Effect* Effect::Play(EffectType type, const glm::vec3& position, float lifetime) {
    Effect* effect = GamePool().InstantiateEffect(type, position);
    if (effect) effect->SetInfo(lifetime, 0);
    return effect;
}

void Effect::Awake() { particles_ = GetComponent<Platform::ParticleSystem>(); }

void Effect::OnEnable() {
    if (Platform::ParticleSystem* ps = particles_.Get()) {
        ps->Clear();
        ps->Play();
    }
}

void Effect::OnDisable() {
    // Only its own deactivation is a return; a parent going inactive leaves the timer to bring it back.
    if (!gameObject()->activeSelf()) timer_.Kill();
}

void Effect::SetInfo(float time, int /*param1*/) {
    timer_.Kill();
    const Platform::ObjRef<Effect> self(this);
    timer_ = Platform::Tween::DelayedCall(time, [self] {
                 if (Effect* e = self.Get()) e->ReturnToPool();
             }, /*ignoreTimeScale=*/false)
                 .SetLink(gameObject());
}

void Effect::DestroyImmediately() {
    timer_.Kill();
    ReturnToPool();
}

void Effect::ReturnToPool() {
    // It may have been following a runner: it waits in the pool on its own.
    transform().SetParent(nullptr, true);
    GamePool().DestroyEffect(_effectType, gameObject());
}

}  // namespace Doll
