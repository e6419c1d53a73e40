#pragma once
#include <array>

#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"

namespace Platform {
class GameObject;
class Transform;
class UiButton;
class UiImage;
class UiLabel;
}  // namespace Platform

namespace Doll {

// One of the day's challenges: what to do, how far it is, its gold and the claim button (or the tick).
struct DailyChallengeItem {
    int id = 0;
    Platform::ObjRef<Platform::GameObject> row;
    Platform::ObjRef<Platform::UiImage> icon;
    Platform::ObjRef<Platform::UiLabel> txtName, txtCollect, txtReward;
    Platform::ObjRef<Platform::UiImage> slide;  // the bar's fill
    Platform::ObjRef<Platform::UiButton> btnClaim;
    Platform::ObjRef<Platform::GameObject> tick;
    int reward = 0;
};

// The day's three challenges; each complete one is claimed once for its gold.
class DailyChallengeCanvas : public BaseUI {
public:
    std::array<DailyChallengeItem, 3> dailyChallengeItem;
    Platform::ObjRef<Platform::UiButton> btnClose;

    static DailyChallengeCanvas* Create(Platform::Transform& parent);

    // Hides the home screen and shows this one.
    void Open();
    // Sets the rows up from the day's challenges.
    void SetInfo();
    void BtnClaimClick(int id);
    void BtnClose();
};

}  // namespace Doll
