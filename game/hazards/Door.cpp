#include "game/hazards/Door.h"

#include "game/runners/NPC.h"
#include "game/runners/NPCAIBehaviour.h"
#include "game/runners/RunnerContext.h"
#include "model/data/Config.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace Doll {

void Door::OnTriggerEnter(Platform::Collider& other) {
    Platform::GameObject* object = other.gameObject();
    if (!object->CompareTag(Tags::Player) && !object->CompareTag(Tags::Pushed)) return;
    auto* npc = object->GetComponentInParent<NPC>();
    if (!npc || !passed_.First(*npc)) return;
    Hold(*npc);
    Platform::Tween::MoveZ(npc->transform(), transform().position().z + kPullDistance, kPullSeconds)
        .SetEase(Platform::Ease::Linear)
        .SetLink(npc->gameObject());
}

void Door::Hold(NPC& npc) const {
    NPCAIBehaviour& ai = *npc.AiBehaviour;
    if (npc.curAIState == AIState::Fall) {
        ai.SetIsFallInBakeGate(true);
        return;
    }
    const Config& config = RunnerConfig();
    const IntelligenceTable& wait = isHard ? config.timeHardGateBaseOnNPCType : config.timeEasyGateBaseOnNPCType;
    ai.SetIdleWaitTime(wait[static_cast<size_t>(npc.Type())]);
    ai.ChangeState(AIState::Idle);
}

}  // namespace Doll
