#pragma once
#include <vector>

#include "model/data/LuckySpinData.h"
#include "platform/scene/ObjRef.h"
#include "platform/ui/UiPrizeWheel.h"

namespace Platform {
class GameObject;
class UiImage;
class UiLabel;
}  // namespace Platform

namespace Doll {

// One segment view of the lucky-spin wheel: a gold amount with its coin, or a hat's picture.
class LuckySpinRewardItemUI : public Platform::Component {
public:
    Platform::ObjRef<Platform::GameObject> goldBar;
    Platform::ObjRef<Platform::UiImage> goldIcon;
    Platform::ObjRef<Platform::UiLabel> goldCountTxt;
    Platform::ObjRef<Platform::GameObject> costumeBar;
    Platform::ObjRef<Platform::UiImage> costumeImg;

    // Builds the view under the segment's content.
    static LuckySpinRewardItemUI* Create(Platform::UiPrizeWheelItem& item);
    void SetInfo(const LuckySpinItemInfo& itemInfo);
};

// The lucky spin's prize wheel: its segment views drawn from the segments the rules hold now.
class LuckySpinWheel : public Platform::UiPrizeWheel {
public:
    std::vector<Platform::ObjRef<LuckySpinRewardItemUI>> rewardViews;

    static LuckySpinWheel* Create(Platform::Transform& parent, glm::vec2 position, float diameter);
    // One view per segment, made as the wheel first needs them; views beyond the segments stay as they are.
    void SetInfo(const std::vector<LuckySpinItemInfo>& itemList);
};

}  // namespace Doll
