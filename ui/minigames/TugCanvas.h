#pragma once
#include <vector>

#include "game/minigames/tug/TugScreen.h"
#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"

namespace Platform {
class Transform;
}

namespace Doll {

// The tug of war's screen: the start overlay (the tap on it starts the pull and is not counted), the power bar
// in segments with the arrow at its end, the "TAP FASTER!" prompt and the win banner. While it is up the run's
// header is away. It is the scene's tug screen while it exists.
class TugCanvas : public BaseUI, public TugScreen {
public:
    static constexpr int kSegments = 24;

    Platform::ObjRef<Platform::GameObject> bg;  // the start overlay
    Platform::ObjRef<Platform::GameObject> bar;
    std::vector<Platform::ObjRef<Platform::GameObject>> segments;
    Platform::ObjRef<Platform::GameObject> arrow;
    Platform::ObjRef<Platform::GameObject> tapfaster;
    Platform::ObjRef<Platform::GameObject> win;

    static TugCanvas* Create(Platform::Transform& parent);

    void SetInfo() override;
    void Started() override;
    void ShowPower(float shown) override;
    void End(bool iswin) override;
    void HideScreen() override;
    // The start overlay was pressed.
    void Play();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Doll
