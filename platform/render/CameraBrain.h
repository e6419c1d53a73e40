#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {

class VirtualCamera;
class Camera;

enum class BlendStyle { Cut, Linear, EaseIn, EaseOut, EaseInOut };

struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2.0f;  // seconds
};

// Shows the camera rig through the Camera on its object: each frame, after every other LateUpdate, it updates
// the active virtual cameras and puts the camera at the live one's view. When the live one changes, the view
// blends from where the camera was to the new one over the default blend.
class CameraBrain : public Component {
public:
    static constexpr int kExecutionOrder = 10000;  // LateUpdate after everything the cameras follow

    CameraBlend defaultBlend;
    bool ignoreTimeScale = false;

    void SetDefaultBlendTime(float seconds) { defaultBlend.time = seconds; }
    VirtualCamera* ActiveVirtualCamera() const;
    bool IsBlending() const { return blending_; }

    void LateUpdate() override;

    // 0..1 progress mapped through a blend style.
    static float BlendCurve(BlendStyle style, float t);

private:
    struct View {
        glm::vec3 position{0.0f};
        glm::quat rotation{1, 0, 0, 0};
        float fieldOfView = 60.0f;
    };
    View CurrentOutput() const;
    void Apply(const View& v);

    ObjRef<VirtualCamera> live_;
    bool hadLive_ = false;
    bool blending_ = false;
    View from_;
    float elapsed_ = 0.0f;
    float duration_ = 0.0f;
    BlendStyle style_ = BlendStyle::EaseInOut;
};

}  // namespace Platform
