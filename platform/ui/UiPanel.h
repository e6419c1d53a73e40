#pragma once
#include <cstdint>
#include <functional>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"
#include "platform/tween/Ease.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

enum class UiPanelState { Hidden, Showing, Shown, Hiding };

// One in or out animation of a panel: any mix of fading, sliding and scaling, in real (unscaled) time,
// so panels still move while the game is paused.
struct UiAnimation {
    enum Effect : uint8_t { None = 0, Fade = 1, Slide = 2, Scale = 4 };
    uint8_t effects = Fade | Scale;
    float duration = 0.25f;
    Ease ease = Ease::OutQuad;
    glm::vec2 slideOffset{0.0f, -400.0f};  // where the panel is (canvas units) at the hidden end
    float hiddenScale = 0.85f;
};

// Shows and hides a panel with its in and out animations and keeps its visibility flag. The object stays
// active while hidden (its components go on running); hidden panels are neither drawn nor take input, and
// a panel that is hiding takes no input either.
class UiPanel : public Component {
public:
    UiAnimation inAnimation;
    UiAnimation outAnimation{UiAnimation::Fade | UiAnimation::Scale, 0.2f, Ease::InQuad};
    bool startVisible = false;
    // Dims the screen behind the panel with a background from the shared queue while it is up.
    bool useBackground = false;

    UiEvent<> onInAnimationStart, onInAnimationFinish, onOutAnimationStart, onOutAnimationFinish;

    // Both are harmless when the panel is already on its way there. Instant skips the animation (its start
    // and finish hooks still run, in order).
    void Show(bool instant = false);
    void Hide(bool instant = false);

    // True from Show until Hide.
    bool IsVisible() const { return state_ == UiPanelState::Showing || state_ == UiPanelState::Shown; }
    UiPanelState state() const { return state_; }
    bool acceptsInput() const { return IsVisible(); }
    bool drawn() const { return state_ != UiPanelState::Hidden; }

    // The look now: alpha, offset (canvas units) and scale around the panel's centre.
    float alpha() const;
    glm::vec2 offset() const;
    float scale() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Makes `count` backgrounds in advance from `factory`, kept inactive under `parent`. Panels that use a
    // background take one when they show and give it back when they are hidden; more are made if needed.
    static void PrepareBackgroundQueue(std::function<GameObject*()> factory, Transform* parent, int count);
    static int queuedBackgrounds();
    // The background this panel holds while it is up, or nullptr.
    GameObject* background() const { return background_.Get(); }

    // Advances the animation by dt real seconds (Update does this each frame).
    void Advance(float dt);

private:
    float EffectAmount() const;  // 0 fully shown .. 1 fully at the hidden end
    const UiAnimation& current() const { return state_ == UiPanelState::Hiding ? outAnimation : inAnimation; }
    void TakeBackground();
    void ReleaseBackground();
    void FinishShow();
    void FinishHide();

    UiPanelState state_ = UiPanelState::Hidden;
    float progress_ = 0.0f;  // 0 hidden .. 1 shown
    ObjRef<GameObject> background_;
};

}  // namespace Platform
