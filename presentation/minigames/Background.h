#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Doll {

// A backdrop made for a 9:16 portrait screen, stretched across to fill a wider or narrower one.
class Background : public Platform::Component {
public:
    static constexpr float kDesignAspect = 0.5625f;  // 9:16

    Platform::Transform* tran = nullptr;

    void Start() override;
    // The factor the backdrop's width is multiplied by on a screen of that size.
    static float Stretch(int width, int height);
};

}  // namespace Doll
