#pragma once
#include <concepts>

#include "core/process/TimedProcess.h"
#include "platform/scene/ObjRef.h"

namespace Tamsort::Core::Runtime {

// A UI graphic whose colour can be read and written (its alpha in `.a`).
template <class G>
concept ColoredGraphic = std::derived_from<G, Platform::Object> && requires(G g) {
    g.SetColor(g.color());
    { g.color().a } -> std::convertible_to<float>;
};

// Moves a graphic's alpha between two values over the duration, keeping its colour. A graphic destroyed meanwhile
// cancels the fade.
template <ColoredGraphic Graphic>
class GraphicFadeProcess : public InterpolateProcess {
public:
    GraphicFadeProcess(float duration, Graphic* _graphic, float fromAlpha, float toAlpha)
        : InterpolateProcess(duration, fromAlpha, toAlpha), graphic(_graphic) {}

protected:
    void TimeUpdated() override {
        Graphic* target = graphic.Get();
        if (!target) {
            Cancel();
            return;
        }
        auto color = target->color();
        color.a = CurrentValue();
        target->SetColor(color);
    }

private:
    Platform::ObjRef<Graphic> graphic;
};

// Fades a graphic out: alpha from 1 (or its current alpha, or a given start) to 0 (or a given end).
template <ColoredGraphic Graphic>
class FadeOutProcess : public GraphicFadeProcess<Graphic> {
public:
    FadeOutProcess(float duration, Graphic* graphic, bool fromCurrentAlpha = false)
        : GraphicFadeProcess<Graphic>(duration, graphic, fromCurrentAlpha ? graphic->color().a : 1.0f, 0.0f) {}
    FadeOutProcess(float duration, Graphic* graphic, float fromAlpha, float toAlpha)
        : GraphicFadeProcess<Graphic>(duration, graphic, fromAlpha, toAlpha) {}
};

// Fades a graphic in: alpha from 0 (or its current alpha, or a given start) to 1 (or a given end).
template <ColoredGraphic Graphic>
class FadeInProcess : public GraphicFadeProcess<Graphic> {
public:
    FadeInProcess(float duration, Graphic* graphic, bool fromCurrentAlpha = false)
        : GraphicFadeProcess<Graphic>(duration, graphic, fromCurrentAlpha ? graphic->color().a : 0.0f, 1.0f) {}
    FadeInProcess(float duration, Graphic* graphic, float fromAlpha, float toAlpha)
        : GraphicFadeProcess<Graphic>(duration, graphic, fromAlpha, toAlpha) {}
};

}  // namespace Tamsort::Core::Runtime
