#include "game/hazards/Door.h"

#include "game/runners/NPC.h"
#include "game/runners/RunnerContext.h"
#include "model/data/Config.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"

namespace Doll {

void Door::OnTriggerEnter(Platform::Collider& other) {
    Platform::GameObject* object = other.gameObject();
    if (!object->CompareTag(Tags::Player) && !object->CompareTag(Tags::Pushed)) return;
    auto* npc = object->GetComponentInParent<NPC>();
    if (!npc || !passed_.First(*npc)) return;
    npc->HoldAtGate(WaitOf(*npc), transform().position().z + kPullDistance, kPullSeconds);
}

float Door::WaitOf(const NPC& npc) const {
    const Config& config = RunnerConfig();
    const IntelligenceTable& wait = isHard ? config.timeHardGateBaseOnNPCType : config.timeEasyGateBaseOnNPCType;
    return wait[static_cast<size_t>(npc.Type())];
}

}  // namespace Doll
