#pragma once
#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class Transform;
class UiLabel;
}  // namespace Platform

namespace Doll {

class AnimationUI;
class BarReceiveEndGame;

// The end screen's win face: pays the run's gold with the flying coins, offers to triple it for a rewarded
// video, shows the kills and the progress to the next skin, and goes on to the next level or the bonus stage. The gold is paid
// exactly once: three times over by the x3 reward, or once by continue.
class WinPanel : public Platform::Component {
public:
    Platform::ObjRef<BarReceiveEndGame> bar;
    Platform::ObjRef<AnimationUI> _animationUi;
    Platform::ObjRef<Platform::GameObject> icongold;  // the coins start there
    Platform::ObjRef<Platform::UiLabel> txgold;
    Platform::ObjRef<Platform::GameObject> btX3;
    Platform::ObjRef<Platform::UiLabel> numNPCKilledText;
    Platform::ObjRef<Platform::UiLabel> txTitle;
    int gold = 0;  // still to be paid by this panel
    bool btpress = false;

    static WinPanel* Create(Platform::Transform& parent);

    void SetInfo(int _gold, int numNPC);
    // The x3 button: a rewarded video triples the gold; asked once per panel.
    void X3();
    // The continue button: pays what is left, then the smashing-hammer stage after a listed win, else the next level.
    void NoThank();
    // The stage is switched on and the level just won (as the player sees it) opens it.
    bool CheckShowSmashingHammer() const;

private:
    // Pays what the panel still owes (nothing more is owed after it), then runs `then`: at once when that is
    // nothing, else when the coins land.
    void SpawParticle(std::function<void()> then);
};

}  // namespace Doll
