#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {

class AdNetwork;
class UiButton;
class UiLabel;

// What the player sees of the local ad network, drawn with the engine's UI above every screen: a full-screen
// "video" that takes every press, with its countdown, its close button (Skip while a rewarded video still
// counts down) and the reward notice, and the banner strip at the bottom. It follows the network's state each
// frame and runs in real time, so it plays on behind a paused game.
class AdOverlay : public Component {
public:
    static constexpr int kSortingOrder = 30000;

    // Builds the overlay on a canvas of its own, kept across scene loads.
    static AdOverlay* Create(AdNetwork& network);

    void LateUpdate() override;

private:
    AdNetwork* network_ = nullptr;
    ObjRef<GameObject> video_;
    ObjRef<GameObject> banner_;
    ObjRef<UiLabel> title_;
    ObjRef<UiLabel> countdown_;
    ObjRef<UiLabel> reward_;
    ObjRef<UiButton> close_;
    ObjRef<UiLabel> closeCaption_;
};

}  // namespace Platform
