/*
 * Lays the board out from the saved step and walks the runner along it after a throw. StartRoll
 * throws the die and clears isMoved; Move sets it again, gathers the path into lstStep and starts
 * IMove, which hops along it, lets the steps pay through CheckClaim, sends a passed front module
 * to the back and then saves. The rules come from Rules() and may be null, so they are checked
 * before use. A completed target arrives as CollectItemRollEvent, whose handler redraws the steps
 * showing that skin and dresses the runner in it.
 */
#include "meta/luckyroll/LuckyRollController.h"

#include "core/events/EventManager.h"
#include "game/flow/GameManager.h"
#include "game/runners/CharacterSkin.h"
#include "meta/luckyroll/DiceScript.h"
#include "meta/luckyroll/LuckyRoll.h"
#include "meta/luckyroll/LuckyRollScreen.h"
#include "meta/luckyroll/StepLuckRoll.h"
#include "model/profile/LuckyRollProfile.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/util/Log.h"
#include "platform/util/Random.h"

namespace Doll {
namespace {

using Platform::Tween;
using Platform::WaitForSeconds;
using Tamsort::Core::Runtime::CollectItemRollEvent;
using Tamsort::Core::Runtime::EventManager;

constexpr float kHopHeight = 0.5f;
constexpr float kHopHalf = 0.1f;
// Equals two kHopHalf, 0.1 up and 0.1 down, so the runner touches down as its slide reaches the
// next step. Change them together.
constexpr float kHopSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.4f;
constexpr float kCoinSeconds = 0.3f;
constexpr float kCoinShown = 1.0f;

}  // namespace

LuckyRoll* GameLuckyRoll() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->luckyRoll.get() : nullptr;
}

LuckyRoll* LuckyRollController::Rules() const { return roll ? roll : GameLuckyRoll(); }

void LuckyRollController::OnEnable() {
    EventManager::Instance().AddListener<CollectItemRollEvent, LuckyRollController>(
        this, &LuckyRollController::OnCollectItemRoll);
    SetOpen();
}

void LuckyRollController::OnDisable() {
    EventManager::Instance().RemoveListener<CollectItemRollEvent, LuckyRollController>(
        this, &LuckyRollController::OnCollectItemRoll);
}

// Takes x and z from the step and keeps the runner's own height. IMove also calls it after a slide
// to put the runner exactly on the step.
void LuckyRollController::ToStep(const StepLuckRoll& step) {
    Platform::GameObject* runner = player.Get();
    if (!runner) return;
    const glm::vec3 at = step.transform().position();
    runner->transform().SetPosition({at.x, runner->transform().position().y, at.z});
}

void LuckyRollController::SetOpen() {
    isMoved = true;
    LuckyRoll* rules = Rules();
    if (!rules || lstModule.empty()) return;
    const int c = rules->profile().curId;
    for (size_t m = 0; m < lstModule.size(); ++m) {
        LuckyRollModule* module = lstModule[m].Get();
        if (!module) continue;
        for (const auto& ref : module->lstStep) {
            StepLuckRoll* step = ref.Get();
            if (!step) continue;
            // isPlayer has to be settled before Init, because InitInfo reads it to leave the
            // runner's step empty. With a saved step of 2, steps 0 and 1 of the front module are
            // hidden as passed, step 2 takes the runner, and the later steps and other modules are
            // filled as usual.
            step->isPlayer = false;
            if (m == 0 && step->idStep < c) {
                step->isOff = true;
                step->gameObject()->SetActive(false);
                continue;
            }
            if (m == 0 && step->idStep == c) {
                ToStep(*step);
                step->isPlayer = true;
            }
            step->Init(*this);
        }
    }
    if (Platform::GameObject* model = diceModel.Get()) model->SetActive(false);
}

void LuckyRollController::StartRoll() {
    const bool isLeft = Platform::Random::Range(0, 2) == 1;
    if (Platform::GameObject* tray = groupDice.Get()) tray->transform().SetLocalPosition(isLeft ? diceLeft : diceRight);
    if (Platform::GameObject* model = diceModel.Get()) model->SetActive(true);
    DiceScript* die = dice.Get();
    if (!die) return;
    die->Roll(DiceScript::RandomThrow(isLeft));
    isMoved = false;
}

void LuckyRollController::Move(int num) {
    if (isMoved) return;
    isMoved = true;
    Platform::Log::Info("MOVE_" + std::to_string(num));
    lstStep.clear();
    for (const auto& moduleRef : lstModule) {
        const LuckyRollModule* module = moduleRef.Get();
        if (!module) continue;
        for (const auto& ref : module->lstStep) {
            StepLuckRoll* step = ref.Get();
            if (!step || !step->gameObject()->activeSelf() || step->isOff) continue;
            // Gathers one step more than the die shows, as the first entry is the one the runner
            // stands on: a 3 gives four entries and three hops. The break leaves only this module;
            // in later ones the same test stops at the first shown step.
            if (static_cast<int>(lstStep.size()) > num) break;
            lstStep.emplace_back(step);
            step->SetMatWhite(*this);
        }
    }
    StartCoroutine(IMove());
}

Platform::Routine LuckyRollController::IMove() {
    Platform::Transform* hop = animPlayer ? &animPlayer->transform() : nullptr;
    for (size_t i = 0; i + 1 < lstStep.size(); ++i) {
        StepLuckRoll* from = lstStep[i].Get();
        StepLuckRoll* to = lstStep[i + 1].Get();
        if (!from || !to) break;
        if (hop)
            Tween::LocalMoveY(*hop, kHopHeight, kHopHalf).SetEase(Platform::Ease::Linear).OnComplete([hop] {
                Tween::LocalMoveY(*hop, 0.0f, kHopHalf).SetEase(Platform::Ease::Linear);
            });
        if (Platform::GameObject* runner = player.Get()) {
            const glm::vec3 at = to->transform().position();
            Tween::Move(runner->transform(), {at.x, runner->transform().position().y, at.z}, kHopSeconds)
                .SetEase(Platform::Ease::Linear);
        }
        co_await WaitForSeconds{kHopSeconds};
        ToStep(*to);
        to->SetMatDefault(*this);
        to->CheckClaim(*this);
        to->isPlayer = true;
        from->isPlayer = false;
        // Marked at once, before the shrink ends, since the test for a passed module below goes by
        // isOff.
        from->isOff = true;
        Platform::GameObject* passed = from->gameObject();
        Tween::Scale(from->transform(), 0.0f, kShrinkSeconds).OnComplete([passed] { passed->SetActive(false); });
        co_await WaitForSeconds{kHopSeconds};
    }
    // Outlasts the last step's 0.4 second shrink, whose completion hides the object. If ReInit ran
    // sooner, that completion would hide a step just refilled.
    co_await WaitForSeconds{1.0f};
    if (hop) hop->SetLocalPosition({hop->localPosition().x, 0.0f, hop->localPosition().z});
    LuckyRollModule* front = lstModule.empty() ? nullptr : lstModule.front().Get();
    // The step under the runner is not isOff yet, so a runner on the module's last step still
    // holds the module in place.
    bool passedAll = front != nullptr;
    if (front)
        for (const auto& ref : front->lstStep)
            if (const StepLuckRoll* step = ref.Get(); step && !step->isOff) passedAll = false;
    if (passedAll && lstModule.size() > 1) {
        // Read before the list changes. With modules at 0, 7.2 and 14.4 the passed one goes to
        // 21.6, and the next becomes module 0, the one SetOpen matches curId against.
        const float lastZ = lstModule.back()->transform().localPosition().z;
        lstModule.erase(lstModule.begin());
        front->transform().SetLocalPosition({0, 0, lastZ + kModuleLength});
        lstModule.emplace_back(front);
        for (const auto& ref : front->lstStep) {
            if (StepLuckRoll* step = ref.Get()) step->ReInit(*this);
            co_await WaitForSeconds{0.1f};
        }
    }
    ++movesDone;
    if (LuckyRoll* rules = Rules()) rules->profile().baseProfile.SaveData();
    if (LuckyRollScreen* screen = LuckyRollScreen::Current()) screen->SetView();
}

void LuckyRollController::PopCoin() {
    Platform::GameObject* pop = coin.Get();
    if (!pop) return;
    Platform::Transform& t = pop->transform();
    // A pop still running would go on driving the same scale, so it is stopped before the new one
    // starts from zero.
    Tween::Kill(&t);
    pop->SetActive(true);
    t.SetLocalScale(glm::vec3(0.0f));
    Tween::Scale(t, 1.0f, kCoinSeconds).OnComplete([&t] {
        Tween::Scale(t, 0.0f, kCoinSeconds).SetDelay(kCoinShown);
    });
}

void LuckyRollController::ReInitInfo(int type, int id) {
    for (const auto& moduleRef : lstModule)
        if (const LuckyRollModule* module = moduleRef.Get())
            for (const auto& ref : module->lstStep)
                if (StepLuckRoll* step = ref.Get(); step && step->typeItem == type && step->idItem == id)
                    step->InitInfo(*this);
}

// A typeRoll other than 1 is worn as a hat. The redraw reads the targets from the profile, so the
// new target must be stored there before the event is raised.
void LuckyRollController::OnCollectItemRoll(const CollectItemRollEvent& e) {
    if (LuckyRollScreen* screen = LuckyRollScreen::Current()) screen->TargetCompleted(e.typeRoll, e.idRoll);
    ReInitInfo(e.typeRoll, e.idRoll);
    if (CharacterSkin* skin = playerSkin.Get()) {
        if (e.typeRoll == 1)
            skin->ChangeBody(static_cast<BodyType>(e.idRoll));
        else
            skin->ChangeHat(static_cast<HatType>(e.idRoll));
    }
}

}  // namespace Doll
