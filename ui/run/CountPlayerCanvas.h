#pragma once
#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"

namespace Platform {
class Transform;
class UiLabel;
}  // namespace Platform

namespace Doll {

// How many runners are still in the race, beside a runner icon.
class CountPlayerCanvas : public BaseUI {
public:
    Platform::ObjRef<Platform::UiLabel> countPlayer;

    static CountPlayerCanvas* Create(Platform::Transform& parent);

    // Whenever the level's count of runners changes.
    void SetNumberPlayer(int number);
    void OnHide() { Hide(); }
};

}  // namespace Doll
