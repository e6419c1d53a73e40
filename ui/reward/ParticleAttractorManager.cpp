/*
 * Sends coins flying to the counter and settles the payments that ride on them. Pay records a
 * payment, Spawn draws the coins and starts a Land routine, and Land's callback credits the
 * payment by its id. Losing focus, quitting or destruction credits the whole pending list early,
 * and a later landing then finds nothing to credit.
 */
#include "ui/reward/ParticleAttractorManager.h"

#include <algorithm>

#include "game/flow/GameManager.h"
#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiFlyTo.h"
#include "platform/ui/UiSystem.h"
#include "presentation/sound/SoundController.h"

namespace Doll {

void ParticleAttractorManager::Fly(Platform::Transform* source) {
    Platform::UiSystem* ui = Platform::Engine::FindCurrent<Platform::UiSystem>();
    Platform::UiFlyTo* fly = _attractor.Get();
    Platform::GameObject* to = destination.Get();
    if (!ui || !fly || !to || !source) return;  // nothing to draw (headless): only the timing matters
    fly->Fly(ui->CanvasPointOf(*source), ui->CanvasPointOf(to->transform()), kCoins);
}

void ParticleAttractorManager::Spawn(Platform::Transform* source, std::function<void()> _complete) {
    // Remembered for the Spawn without arguments, which repeats the flight from here; a null
    // source clears it.
    source_ = source ? source->gameObject() : nullptr;
    Fly(source);
    // Runs even when Fly drew nothing, so the callback doesn't depend on there being a UI.
    if (_complete) StartCoroutine(Land(std::move(_complete)));
}

void ParticleAttractorManager::Spawn() {
    if (Platform::GameObject* source = source_.Get()) Fly(&source->transform());
}

Platform::Routine ParticleAttractorManager::Land(std::function<void()> complete) {
    // Real time, like the coins themselves: a payment made over a paused game still lands.
    co_await Platform::WaitForSecondsRealtime{kFlightSeconds};
    if (SoundController* sound = SoundController::Instance()) sound->PlayOneShot(SoundType::coin, 1.0f);
    complete();
}

void ParticleAttractorManager::Pay(Platform::Transform* source, int gold, std::function<void()> then) {
    const int id = ++nextPayment_;
    // Recorded before the flight starts, so an early stop can already find it.
    pending_.push_back({id, gold});
    Spawn(source, [this, id, then = std::move(then)] {
        // The callback carries the id, not the amount, so Credit can tell whether the payment is
        // still owed. `then` runs either way, even if CreditAll paid it first.
        Credit(id);
        if (then) then();
    });
}

int ParticleAttractorManager::pendingGold() const {
    int sum = 0;
    for (const Payment& p : pending_) sum += p.gold;
    return sum;
}

bool ParticleAttractorManager::Credit(int id) {
    const auto it = std::find_if(pending_.begin(), pending_.end(), [id](const Payment& p) { return p.id == id; });
    if (it == pending_.end()) return false;
    const int gold = it->gold;
    // Removed before the profile is touched, so nothing reached from ChangedGold can credit it
    // again. CreditAll also relies on this: its loop ends only because each call takes one entry
    // out, with or without a profile.
    pending_.erase(it);
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->PlayerProfile) return false;
    gm->PlayerProfile->ChangedGold(gold);
    gm->PlayerProfile->SaveData();
    return true;
}

void ParticleAttractorManager::CreditAll() {
    while (!pending_.empty()) Credit(pending_.front().id);
}

void ParticleAttractorManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) CreditAll();
}

void ParticleAttractorManager::OnApplicationQuit() { CreditAll(); }

void ParticleAttractorManager::OnDestroy() { CreditAll(); }

}  // namespace Doll
