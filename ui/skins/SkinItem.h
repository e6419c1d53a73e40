#pragma once
#include <string>

#include "model/data/SkinCollection.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class UiButton;
class UiImage;
class UiLabel;
}  // namespace Platform

namespace Doll {

class SkinCanvas;

// One skin of the shop: its picture, and by its state a level lock, a gold price and a video count to unlock
// it, or the buttons to wear it and take it off.
class SkinItem : public Platform::Component {
public:
    Platform::ObjRef<Platform::UiImage> icon;
    Platform::ObjRef<Platform::GameObject> buy;  // shown while the skin can be bought
    Platform::ObjRef<Platform::UiButton> btgold;
    Platform::ObjRef<Platform::UiLabel> txgold;
    Platform::ObjRef<Platform::UiButton> btvideo;
    Platform::ObjRef<Platform::UiLabel> txvideo;    // "watched/needed"
    Platform::ObjRef<Platform::GameObject> bought;  // shown when owned
    Platform::ObjRef<Platform::GameObject> bguse;   // the highlight of the worn skin
    Platform::ObjRef<Platform::UiButton> btuse, btremove;
    Platform::ObjRef<Platform::GameObject> unlocklevel;  // shown while the level is too low
    Platform::ObjRef<Platform::UiLabel> txLevel;
    Platform::ObjRef<SkinCanvas> canvas;
    SkinType _skinType = SkinType::Hat;
    SkinData _skinData;
    int _skin = 0;
    int video_watched = 0;

    static SkinItem* Create(SkinCanvas& canvas, Platform::Transform& parent, glm::vec2 position, const SkinData& skin);

    void SetInfo(SkinType skinType, const SkinData& skinData, int skin);
    // The state for the worn index of its kind, whether it is owned (1), the player's level and gold.
    void SetData(int skinuse, int unlock, int levelcurrent, int gold);

    // A try-on on the preview.
    void Click();
    void Use();
    void Remove();
    void AdsVideo();
    void Gold();

private:
    void ShowVideoCount();
};

}  // namespace Doll
