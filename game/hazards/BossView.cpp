#include "game/hazards/BossView.h"

#include <algorithm>

#include "game/flow/GameController.h"
#include "game/flow/MiniGameController.h"
#include "game/hazards/Boss.h"
#include "game/runners/NPC.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/util/Log.h"
#include "platform/util/Random.h"

namespace Doll {

namespace {

constexpr float kStopWaitMin = 4.0f;
constexpr float kStopWaitMax = 5.0f;

}  // namespace

void BossView::Start() {
    FieldOfView* view = fov.Get();
    if (!view) return;
    const Platform::ObjRef<BossView> self(this);
    view->ac_hit.push_back([self](const FieldOfView::Seen& seen) {
        if (BossView* v = self.Get()) v->OnSeen(seen);
    });
}

void BossView::OnSeen(const FieldOfView::Seen& seen) {
    Boss* doll = boss.Get();
    if (seen.empty() || !doll || !doll->canLasered) return;
    judged_.clear();
    for (const auto& ref : seen) {
        Platform::Collider* collider = ref.Get();
        if (!collider || collider->gameObject()->layer() != Layers::Runner) continue;
        Character* runner = collider->gameObject()->GetComponentInParent<Character>();
        if (!runner) {
            Platform::Log::Warning("The doll sees " + collider->gameObject()->name() + " on the runner layer, no runner");
            continue;
        }
        if (std::find(judged_.begin(), judged_.end(), runner) != judged_.end()) continue;
        judged_.push_back(runner);
        Judge(*doll, *runner);
    }
}

void BossView::Judge(Boss& doll, Character& runner) {
    // A finisher walking to the podium is not racing any more.
    if (runner.IsReachedGoal()) return;
    auto* npc = dynamic_cast<NPC*>(&runner);
    if (!npc) {
        // So is the player in a mini-game (an NPC there has its AI stopped, so her order to stand changes nothing).
        const GameController* game = GameController::Instance();
        const MiniGameController* mini = game ? game->miniGameController.Get() : nullptr;
        if (mini && mini->inPlay()) return;
        if (runner.IsRun()) doll.LaseredCharacter(&runner);
        return;
    }
    if (doll.CheckContain(npc)) return;
    // The state as of the NPC's last tick: one told to idle just now still reads as moving until then.
    const AIState state = npc->curAIState;
    if (state == AIState::Idle || npc->CheckRun()) {
        npc->StopFor(Platform::Random::Range(kStopWaitMin, kStopWaitMax));
    } else {
        npc->Condemn();
        doll.SetQueueToDie(npc);
    }
    // Lying on the ground in sight is always fatal.
    if (state == AIState::Fall) doll.SetQueueToDie(npc);
}

}  // namespace Doll
