/*
 * Drives the Camera on the same object from whichever virtual camera is live. Each LateUpdate
 * first refreshes the active virtual cameras, then asks for the live one, starts a blend or a cut
 * if it changed, and finally writes the resulting pose and field of view. The blend keeps its own
 * start view, clock, length and style, so changing the default blend affects the next switch and
 * not the one under way.
 */
#include "platform/render/CameraBrain.h"

#include <algorithm>

#include "platform/loop/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"

namespace Platform {

VirtualCamera* CameraBrain::ActiveVirtualCamera() const { return live_.Get(); }

float CameraBrain::BlendCurve(BlendStyle style, float t) {
    // The clamp lets callers pass progress beyond the end, as the last frame of a blend usually
    // does.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (style) {
        case BlendStyle::Cut: return 1.0f;
        case BlendStyle::Linear: return t;
        case BlendStyle::EaseIn: return EvaluateEase(Ease::InQuad, t);
        case BlendStyle::EaseOut: return EvaluateEase(Ease::OutQuad, t);
        case BlendStyle::EaseInOut: break;
    }
    return EvaluateEase(Ease::InOutSine, t);
}

CameraBrain::View CameraBrain::CurrentOutput() const {
    View v{transform().position(), transform().rotation(), 60.0f};
    if (const Camera* cam = GetComponent<Camera>()) v.fieldOfView = cam->fieldOfView;
    return v;
}

void CameraBrain::Apply(const View& v) {
    transform().SetPositionAndRotation(v.position, v.rotation);
    if (Camera* cam = GetComponent<Camera>()) cam->fieldOfView = v.fieldOfView;
}

void CameraBrain::LateUpdate() {
    const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    for (VirtualCamera* v : VirtualCamera::All())
        if (v->isActiveAndEnabled()) v->UpdateView(dt);

    VirtualCamera* live = VirtualCamera::Live();
    if (live != live_.Get()) {
        // The first live camera is cut to, since there is no earlier shot to blend from. The time
        // check also keeps the later division by duration_ away from zero.
        const bool blend = hadLive_ && defaultBlend.style != BlendStyle::Cut && defaultBlend.time > 0.0f;
        if (blend) {
            // Starting from the current output means a switch in the middle of a blend carries on
            // from the half-way view without a jump.
            from_ = CurrentOutput();
            elapsed_ = 0.0f;
            duration_ = defaultBlend.time;
            style_ = defaultBlend.style;
        }
        blending_ = blend;
        live_ = live;
    }
    // With no live camera the output stays where it was, and hadLive_ is kept, so the next one can
    // blend from there.
    if (!live) return;
    hadLive_ = true;

    const Transform& t = live->transform();
    View target{t.position(), t.rotation(), live->fieldOfView};
    if (blending_) {
        elapsed_ += dt;
        // With a linear style and a 2 second blend, 0.5 seconds in gives k = 0.25, a quarter of
        // the way to the target. The target is read anew each frame, so the blend follows a moving
        // camera.
        const float k = BlendCurve(style_, elapsed_ / duration_);
        target.position = glm::mix(from_.position, target.position, k);
        target.rotation = glm::slerp(from_.rotation, target.rotation, k);
        target.fieldOfView = glm::mix(from_.fieldOfView, target.fieldOfView, k);
        if (elapsed_ >= duration_) blending_ = false;
    }
    Apply(target);
}

}  // namespace Platform
