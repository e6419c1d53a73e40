#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class UiLabel;
}

namespace Doll {

// On the home screen's lucky-roll button: the time until the dice come back while they cool down, and the
// dot while a die is free to throw.
class LuckyRollTimer : public Platform::Component {
public:
    Platform::ObjRef<Platform::GameObject> pill;
    Platform::ObjRef<Platform::UiLabel> time;
    Platform::ObjRef<Platform::GameObject> dot;

    // Under the button of `diameter`.
    static LuckyRollTimer* Add(Platform::GameObject& button, float diameter, Platform::GameObject* dot);

    void Update() override;

private:
    int shown_ = -1;
};

}  // namespace Doll
