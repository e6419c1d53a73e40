/*
 * Drives a sprite's alpha from a DelayedSpan: SetInfo loads a run, Update writes the blended
 * alpha, and OnTerminate writes the final one before running the action. OnBegin rewinds nothing,
 * so each new run needs its own SetInfo call first.
 */
#pragma once
#include <concepts>
#include <functional>
#include <type_traits>

#include "core/pool/IPoolable.h"
#include "core/process/DelayedSpan.h"
#include "core/process/FadeProcess.h"
#include "core/process/Process.h"
#include "platform/scene/ObjRef.h"

namespace Tamsort::Core::Runtime {

// After a delay, fades a sprite (tinted white) from its alpha at set-up to a target alpha, then runs an action.
// A renderer destroyed meanwhile cancels the fade. Reusable through a MemoryPool.
template <ColoredGraphic SpriteRenderer>
class SpriteFadeProcess : public Process, public IPoolable {
public:
    void SetInfo(SpriteRenderer* _renderer, float _toAlpha, float duration, float delay = 0.0f,
                 std::function<void()> _onComplete = {}) {
        renderer = _renderer;
        // Read now, not when the delay ends: an alpha changed by other code during the delay is
        // overwritten by the first write.
        fromAlpha = _renderer ? _renderer->color().a : 0.0f;
        toAlpha = _toAlpha;
        span.Reset(delay, duration);
        onComplete = std::move(_onComplete);
        // Follow-ups must be attached after SetInfo, since earlier ones are dropped here.
        ClearAttached();
    }

    void Update(float dt) override {
        if (!renderer) {
            Cancel();
            return;
        }
        if (!span.Advance(dt)) return;
        // The final alpha is left to OnTerminate, which ProcessManager calls in the same pass.
        if (span.Over()) {
            Terminate();
            return;
        }
        // From 0.8 to 0.2, a progress of 0.5 gives 0.8 - 0.6 * 0.5 = 0.5.
        Write(fromAlpha + (toAlpha - fromAlpha) * span.Progress());
    }
    void Pause(bool isPause) override {}
    void OnBegin() override {}
    void OnTerminate() override {
        // Without a renderer the action is skipped too.
        if (!Write(toAlpha)) return;
        if (onComplete) onComplete();
    }
    // Also releases whatever the action captured.
    void Reset() override { SetInfo(nullptr, 0.0f, 0.0f); }

private:
    bool Write(float alpha) {
        SpriteRenderer* target = renderer.Get();
        if (!target) return false;
        target->SetColor(std::remove_cvref_t<decltype(target->color())>{1.0f, 1.0f, 1.0f, alpha});
        return true;
    }

    Platform::ObjRef<SpriteRenderer> renderer;
    float fromAlpha = 0.0f;
    float toAlpha = 0.0f;
    DelayedSpan span;
    std::function<void()> onComplete;
};

}  // namespace Tamsort::Core::Runtime
