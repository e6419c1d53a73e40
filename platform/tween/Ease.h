#pragma once
#include <cstdint>
#include <string_view>

namespace Platform {

// Easing curves of the engine's tween library (Penner's set). Unset means "the default ease" (out-quad).
enum class Ease : uint8_t {
    Unset,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

constexpr float kDefaultOvershoot = 1.70158f;

// The eased progress for t in [0, 1]: 0 at 0 and 1 at 1 for every curve (back and elastic overshoot between).
// `overshootOrAmplitude` is the back curves' overshoot and the elastic curves' amplitude; `period` the elastic
// period (0: 0.3, or 0.45 for in-out).
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);

// "OutQuad" -> Ease::OutQuad; false for an unknown name (content files name eases).
bool ParseEase(std::string_view name, Ease& out);

}  // namespace Platform
