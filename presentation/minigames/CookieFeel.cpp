#include "presentation/minigames/CookieFeel.h"

#include <algorithm>
#include <cmath>

#include "core/events/EventManager.h"
#include "game/minigames/cookie/CakeController.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Synth.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"

namespace Doll {
namespace {

using Tamsort::Core::Runtime::EventManager;

const Platform::AudioClipPtr& Crack(bool shape) {
    static const Platform::AudioClipPtr crumb = Platform::Synth::ToClip(
        "CookieCrack", Platform::Synth::Noise(0.05f, {0.001f, 0.02f, 0.2f, 0.02f}, 0.45f, 0.15f, 7));
    static const Platform::AudioClipPtr snap = Platform::Synth::ToClip(
        "CookieSnap", Platform::Synth::Mix(Platform::Synth::Noise(0.18f, {0.001f, 0.06f, 0.3f, 0.1f}, 0.7f, 0.5f, 9),
                                           Platform::Synth::Tone(160.0f, 0.18f, Platform::Synth::Wave::Triangle,
                                                                 {0.001f, 0.08f, 0.2f, 0.08f}, 0.5f, 70.0f)));
    return shape ? snap : crumb;
}

}  // namespace

void CookieFeel::Awake() {
    audio_ = gameObject()->AddComponent<Platform::AudioSource>();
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
    if (Platform::AudioSource* source = audio_.Get()) source->PlayOneShot(Crack(e.shape));
    if (shaken_.Get() != cookie->gameObject()) {
        Settle();
        shaken_ = cookie->gameObject();
        rest_ = cookie->transform().position();
    }
    left_ = kShakeSeconds;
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
    cookie->transform().SetPosition(rest_ + glm::vec3{std::sin(phase) * k, 0.0f, std::cos(phase * 1.3f) * k});
}

void CookieFeel::Settle() {
    if (Platform::GameObject* cookie = shaken_.Get()) cookie->transform().SetPosition(rest_);
    shaken_.Reset();
    left_ = 0.0f;
    strength_ = 0.0f;
}

}  // namespace Doll
