#pragma once
#include <vector>

#include "game/minigames/marbles/MarblesScreen.h"
#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"

namespace Platform {
class Transform;
class UiImage;
class UiLabel;
}  // namespace Platform

namespace Doll {

// The marbles game's screen: five marbles left to right in throw order (to throw, missed, in), the sunk count
// against the target, the swipe overlay that starts the throws, and the win banner; the run's header is away
// while it is up. It is the scene's marbles screen while it exists.
class MarblesCanvas : public BaseUI, public MarblesScreen {
public:
    std::vector<Platform::ObjRef<Platform::UiImage>> balls;
    Platform::ObjRef<Platform::UiLabel> txball;
    Platform::ObjRef<Platform::GameObject> bttutorial;
    Platform::ObjRef<Platform::GameObject> panelWin;
    int countballTrue = 0;
    int countballTrueMax = 0;

    static MarblesCanvas* Create(Platform::Transform& parent);

    void SetInfo(int target) override;
    void Started() override;
    void BallThrew(int index) override;
    void BallInHole(int index) override;
    void OnWin() override;
    void HideScreen() override;
    // The overlay was pressed: the first marble comes out.
    void Play();

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowCount();
    void Paint(int index, int state);
};

}  // namespace Doll
