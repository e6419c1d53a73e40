#include "game/hazards/Door.h"

#include "game/runners/NPC.h"
#include "game/runners/RunnerContext.h"
#include "model/data/Config.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"

namespace Doll {

void Door::OnTriggerEnter(Platform::Collider& other) {
    // Any collider of the runner: its trigger sits on a child, the tag on the runner itself.
    auto* npc = other.gameObject()->GetComponentInParent<NPC>();
    if (!npc) return;
    const Platform::GameObject* runner = npc->gameObject();
    if (!runner->CompareTag(Tags::Player) && !runner->CompareTag(Tags::Pushed)) return;
    if (!passed_.First(*npc)) return;
    npc->HoldAtGate(WaitOf(*npc), transform().position().z + kPullDistance, kPullSeconds);
}

float Door::WaitOf(const NPC& npc) const {
    const Config& config = RunnerConfig();
    const IntelligenceTable& wait = isHard ? config.timeHardGateBaseOnNPCType : config.timeEasyGateBaseOnNPCType;
    return wait[static_cast<size_t>(npc.Type())];
}

}  // namespace Doll
