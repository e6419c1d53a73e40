/*
 * Moves a panel between hidden and shown, with progress_ running from 0 to 1 and back. Show and
 * Hide switch the state and fire the start hooks, Advance moves progress_ each frame, and
 * FinishShow or FinishHide settle the end. alpha, offset and scale turn progress_ into the look
 * that UiSystem reads during layout. Backgrounds come from one queue shared by the panels: a panel
 * takes one as it comes up and returns it once fully hidden or destroyed.
 */
#include "platform/ui/UiPanel.h"

#include <algorithm>
#include <vector>

#include <glm/common.hpp>

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/UiRect.h"
#include "platform/util/Log.h"

namespace Platform {
namespace {

struct BackgroundQueue {
    std::function<GameObject*()> factory;
    ObjRef<GameObject> parent;
    std::vector<ObjRef<GameObject>> idle;
};

BackgroundQueue& Queue() {
    static BackgroundQueue queue;
    return queue;
}

}  // namespace

void UiPanel::PrepareBackgroundQueue(std::function<GameObject*()> factory, Transform* parent, int count) {
    BackgroundQueue& q = Queue();
    q.factory = std::move(factory);
    q.parent = parent ? parent->gameObject() : nullptr;
    q.idle.clear();
    for (int i = 0; i < count; ++i) {
        GameObject* g = q.factory ? q.factory() : nullptr;
        if (!g) break;
        if (parent) g->transform().SetParent(parent, false);
        g->SetActive(false);
        q.idle.emplace_back(g);
    }
}

int UiPanel::queuedBackgrounds() {
    auto& idle = Queue().idle;
    std::erase_if(idle, [](const ObjRef<GameObject>& g) { return !g; });
    return static_cast<int>(idle.size());
}

void UiPanel::TakeBackground() {
    if (!useBackground || background_) return;
    BackgroundQueue& q = Queue();
    GameObject* g = nullptr;
    // Handles that no longer resolve to an object are popped and skipped; the factory steps in
    // only when none is left.
    while (!q.idle.empty() && !g) {
        g = q.idle.back().Get();
        q.idle.pop_back();
    }
    if (!g && q.factory) g = q.factory();
    if (!g) {
        Log::Warning("Panel '" + name() + "' wants a background but the queue was never prepared");
        return;
    }
    // As the panel's child, drawn before its other children, it sits right under the panel and fades with it.
    g->transform().SetParent(&transform(), false);
    // Full-screen layout ignores the panel's offset and scale, so the dimming stays put while the
    // panel slides or grows.
    if (auto* rect = g->GetComponent<UiRect>()) rect->fillScreen = true;
    g->SetActive(true);
    background_ = g;
}

void UiPanel::ReleaseBackground() {
    GameObject* g = background_.Get();
    background_.Reset();
    if (!g) return;
    BackgroundQueue& q = Queue();
    g->SetActive(false);
    g->transform().SetParent(q.parent ? &q.parent->transform() : nullptr, false);
    q.idle.emplace_back(g);
}

void UiPanel::Awake() {
    if (startVisible && state_ == UiPanelState::Hidden) {
        state_ = UiPanelState::Shown;
        progress_ = 1.0f;
        TakeBackground();
    }
}

void UiPanel::OnDestroy() { ReleaseBackground(); }

void UiPanel::Show(bool instant) {
    if (state_ == UiPanelState::Shown || (state_ == UiPanelState::Showing && !instant)) return;
    const bool wasHidden = state_ == UiPanelState::Hidden;
    state_ = UiPanelState::Showing;
    // A panel caught while hiding keeps its progress_ and turns round where it is: at 0.4 with a
    // 0.25 s in animation, 0.6 * 0.25 = 0.15 s remain.
    if (wasHidden) progress_ = 0.0f;
    TakeBackground();
    onInAnimationStart.Invoke();
    if (instant || inAnimation.duration <= 0.0f || inAnimation.effects == UiAnimation::None) FinishShow();
}

void UiPanel::Hide(bool instant) {
    if (state_ == UiPanelState::Hidden || (state_ == UiPanelState::Hiding && !instant)) return;
    state_ = UiPanelState::Hiding;
    onOutAnimationStart.Invoke();
    if (instant || outAnimation.duration <= 0.0f || outAnimation.effects == UiAnimation::None) FinishHide();
}

void UiPanel::FinishShow() {
    state_ = UiPanelState::Shown;
    progress_ = 1.0f;
    onInAnimationFinish.Invoke();
}

void UiPanel::FinishHide() {
    state_ = UiPanelState::Hidden;
    progress_ = 0.0f;
    // The background is back in the queue before the hook runs, so a panel shown from that hook
    // can reuse it.
    ReleaseBackground();
    onOutAnimationFinish.Invoke();
}

void UiPanel::Advance(float dt) {
    if (state_ == UiPanelState::Showing) {
        // Show finishes at once for a duration of zero or less, so this division expects a
        // positive one; keep it positive while animating.
        progress_ = std::min(1.0f, progress_ + dt / inAnimation.duration);
        if (progress_ >= 1.0f) FinishShow();
    } else if (state_ == UiPanelState::Hiding) {
        progress_ = std::max(0.0f, progress_ - dt / outAnimation.duration);
        if (progress_ <= 0.0f) FinishHide();
    }
}

void UiPanel::Update() { Advance(Time::unscaledDeltaTime()); }

float UiPanel::EffectAmount() const {
    switch (state_) {
        case UiPanelState::Hidden: return 1.0f;
        case UiPanelState::Shown: return 0.0f;
        // If the ease gives 0.75, the amount is 0.25: alpha is 0.75, a slide of (0, -400) is at
        // (0, -100), and a hiddenScale of 0.85 gives 0.9625.
        case UiPanelState::Showing: return 1.0f - EvaluateEase(inAnimation.ease, progress_);
        case UiPanelState::Hiding: return EvaluateEase(outAnimation.ease, 1.0f - progress_);
    }
    return 0.0f;
}

float UiPanel::alpha() const {
    if (!(current().effects & UiAnimation::Fade)) return drawn() ? 1.0f : 0.0f;
    // An ease that overshoots may move or scale the panel past its end, but alpha has to stay
    // within 0..1.
    return std::clamp(1.0f - EffectAmount(), 0.0f, 1.0f);
}

glm::vec2 UiPanel::offset() const {
    if (!(current().effects & UiAnimation::Slide)) return glm::vec2(0.0f);
    return current().slideOffset * EffectAmount();
}

float UiPanel::scale() const {
    if (!(current().effects & UiAnimation::Scale)) return 1.0f;
    return glm::mix(1.0f, current().hiddenScale, EffectAmount());
}

}  // namespace Platform
