#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class Transform;
}

namespace Doll {

class AnimationUI;

// The end screen's lose face: a revive for a rewarded video, or a retry of the level.
class LosePanel : public Platform::Component {
public:
    Platform::ObjRef<AnimationUI> _animationUi;

    static LosePanel* Create(Platform::Transform& parent);

    void SetInfo();
    void Retry();
    void Revive();

private:
    bool askingVideo_ = false;
};

}  // namespace Doll
