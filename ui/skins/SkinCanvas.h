#pragma once
#include <vector>

#include "model/data/SkinKinds.h"
#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/VideoRequest.h"

namespace Platform {
class Transform;
class UiButton;
class UiImage;
class UiLabel;
}  // namespace Platform

namespace Doll {

class SkinItem;
class SkinPreview;

// The skin shop: the player's runner turning in a 3D preview over a tab of bodies, hats or pets, one item per
// skin to buy with gold, unlock with videos, wear or take off.
class SkinCanvas : public BaseUI {
public:
    Platform::ObjRef<Platform::UiButton> tghat, tgbody, tgpet;  // the tabs; the shown one is "on"
    Platform::ObjRef<SkinPreview> _charactorSkin;               // the preview's runners and pets
    Platform::ObjRef<Platform::GameObject> g_skin;              // the preview stage
    Platform::ObjRef<Platform::UiImage> previewImage;
    Platform::ObjRef<Platform::UiLabel> txname;  // the skin last tried on or worn
    Platform::ObjRef<Platform::GameObject> gr_hat, gr_body, gr_pet;
    std::vector<Platform::ObjRef<SkinItem>> skinhats, skinbodys, skinpets;
    VideoRequest video;

    static SkinCanvas* Create(Platform::Transform& parent);

    // Opens the shop on the body tab and hides the home screen.
    void SetInfo();
    // Refreshes the preview and the items of the tab shown.
    void LoadData();
    // Shows a skin on the preview (a try-on, or what was just worn).
    void ChangeSkin(SkinType skinType, int skin);
    // Shows a tab.
    void ChangeTab(SkinType tab);
    SkinType tab() const { return tab_; }
    // Back to the home screen.
    void Back();

private:
    SkinType tab_ = SkinType::Body;
};

}  // namespace Doll
