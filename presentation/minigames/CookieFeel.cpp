/*
 * Answers a crack event with a sound and a short shake of the cookie in play. OnCrack remembers
 * the cookie's resting position and sets the time left; Update swings the cookie about that
 * position with a fading offset; Settle puts it back and clears the state.
 */
#include "presentation/minigames/CookieFeel.h"

#include <algorithm>
#include <cmath>

#include "core/events/EventManager.h"
#include "game/minigames/cookie/CakeController.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "presentation/sound/SoundController.h"

namespace Doll {

using Tamsort::Core::Runtime::EventManager;

void CookieFeel::Awake() {
    EventManager::Instance().AddListener<CookieCrackEvent, CookieFeel>(this, &CookieFeel::OnCrack);
}

void CookieFeel::OnDestroy() {
    EventManager::Instance().RemoveListener<CookieCrackEvent, CookieFeel>(this, &CookieFeel::OnCrack);
}

void CookieFeel::OnCrack(const CookieCrackEvent& e) {
    CakeController* owner = game.Get();
    CookiePiece* cookie = owner ? owner->Cakecurrent() : nullptr;
    // Every station hears every crack: only the one whose cookie is in play answers.
    if (!cookie || !gameObject()->activeInHierarchy()) return;
    if (SoundController* sound = SoundController::Instance())
        sound->PlayOneShot(e.shape ? SoundType::bakeSnap : SoundType::bake, 1.0f);
    // The old cookie goes back to its place before a new one is taken. A crack during a shake
    // keeps rest_, since the position read then would include the wobble.
    if (shaken_.Get() != cookie->gameObject()) {
        Settle();
        shaken_ = cookie->gameObject();
        rest_ = cookie->transform().position();
    }
    left_ = kShakeSeconds;
    // A crumb can't weaken a shape's shake still under way.
    strength_ = std::max(strength_, e.shape ? kShapeShake : kShake);
}

void CookieFeel::Update() {
    Platform::GameObject* cookie = shaken_.Get();
    if (!cookie || left_ <= 0.0f) return;
    left_ -= Platform::Time::deltaTime();
    if (left_ <= 0.0f) {
        Settle();
        return;
    }
    // A fast wobble rather than random steps: the game's random draws stay the game's.
    const float k = strength_ * left_ / kShakeSeconds, phase = left_ * 260.0f;
    // The offset fades with the time left: 0.06 of 0.12 seconds at strength 0.05 leaves 0.025.
    cookie->transform().SetPosition(rest_ + glm::vec3{std::sin(phase) * k, 0.0f, std::cos(phase * 1.3f) * k});
}

void CookieFeel::Settle() {
    if (Platform::GameObject* cookie = shaken_.Get()) cookie->transform().SetPosition(rest_);
    shaken_.Reset();
    left_ = 0.0f;
    strength_ = 0.0f;
}

}  // namespace Doll
