#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"
#include "model/data/SkinCollection.h"
#include "ui/framework/VideoRequest.h"

namespace Platform {
class Transform;
class UiButton;
class UiImage;
class UiLabel;
}  // namespace Platform

namespace Doll {

// The win panel's progress towards the next skin that unlocks by level; once the skin is reached, the offer to
// unlock it with gold or with rewarded videos.
class BarReceiveEndGame : public Platform::Component {
public:
    static constexpr float kFillSeconds = 1.2f;

    Platform::ObjRef<Platform::GameObject> boxblue, boxyellow;
    Platform::ObjRef<Platform::GameObject> progress;
    Platform::ObjRef<Platform::UiImage> icon;
    Platform::ObjRef<Platform::GameObject> slider;  // its x scale is the fill
    Platform::ObjRef<Platform::UiLabel> txprogress;
    Platform::ObjRef<Platform::GameObject> g_unlock;
    Platform::ObjRef<Platform::UiButton> btbuygold, btbuyvideo;
    Platform::ObjRef<Platform::UiLabel> txgold, txvideo, txUnlock;
    SkinReceive skincurrent;
    int countvideo = 0;
    // The skins that unlock by level, in level order: the skin catalogue's list.
    std::vector<SkinData> skinUnlock;

    static BarReceiveEndGame* Create(Platform::Transform& parent);

    void SetInfo();
    void BuyByGold();
    void BuyByVideo();

    VideoRequest video;
};

}  // namespace Doll
