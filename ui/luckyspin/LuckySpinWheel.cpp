/*
 * Builds the prize wheel and fills its segments with gold or hat prizes. Create sets the colours
 * and then builds the wheel; SetInfo walks the item list, adding a segment and a view where the
 * list outgrows the views it has, and refreshes the rest in place. Each view holds a gold block
 * and a costume block at the same spot, and its own SetInfo shows one and hides the other.
 */
#include "ui/luckyspin/LuckySpinWheel.h"

#include <string>

#include "game/flow/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "ui/framework/Pictures.h"
#include "ui/framework/ScreenKit.h"
#include "ui/framework/Shown.h"

namespace Doll {

namespace Kit = ScreenKit;

namespace {

const SpriteCollection& Sprites() { return GameManager::Instance()->spriteCollection; }

}  // namespace

LuckySpinRewardItemUI* LuckySpinRewardItemUI::Create(Platform::UiPrizeWheelItem& item) {
    Platform::GameObject* content = item.content.Get();
    auto* view = item.gameObject()->AddComponent<LuckySpinRewardItemUI>();
    // A segment without content still gets its component, but with all references unset, which is
    // why SetInfo tests the icon, the label and the picture before using them.
    if (!content) return view;
    Platform::Transform& t = content->transform();
    Platform::GameObject* gold = Platform::UiFactory::Element(t, "GoldBar", {0, 0}, {200, 220});
    view->goldIcon = Kit::Picture(gold->transform(), "Coin", {0, 30}, {110, 110}, "coin");
    view->goldCountTxt = Kit::Text(gold->transform(), "Count", {0, -60}, {220, 70}, "", 56);
    view->goldBar = gold;
    Platform::GameObject* costume = Platform::UiFactory::Element(t, "CostumeBar", {0, 0}, {200, 220});
    Platform::UiImage* disc = Platform::UiFactory::Image(costume->transform(), "Disc", {0, 0}, {150, 150},
                                                         Platform::Color{1, 1, 1, 0.85f});
    disc->shape = Platform::UiShape::Circle;
    view->costumeImg = Kit::Picture(costume->transform(), "Hat", {0, 0}, {120, 120}, "hat_Captain");
    view->costumeBar = costume;
    return view;
}

void LuckySpinRewardItemUI::SetInfo(const LuckySpinItemInfo& itemInfo) {
    // A type not listed here changes nothing, so the segment keeps whatever it showed before.
    switch (itemInfo.itemType) {
        case RewardLuckySpinType::Gold:
            gameObject()->SetActive(true);
            SetShown(costumeBar, false);
            SetShown(goldBar, true);
            if (Platform::UiImage* icon = goldIcon.Get()) icon->texture = PictureTexture(Sprites().gold);
            if (Platform::UiLabel* count = goldCountTxt.Get()) count->SetText("+" + std::to_string(itemInfo.numberGold));
            break;
        case RewardLuckySpinType::Hat2:
        case RewardLuckySpinType::Hat3:
        case RewardLuckySpinType::Hat5:
            gameObject()->SetActive(true);
            SetShown(costumeBar, true);
            SetShown(goldBar, false);
            if (Platform::UiImage* img = costumeImg.Get()) img->texture = PictureTexture(PictureAt(Sprites().hats, static_cast<int>(itemInfo.hatType)));
            break;
        default: break;
    }
}

LuckySpinWheel* LuckySpinWheel::Create(Platform::Transform& parent, glm::vec2 position, float diameter) {
    Platform::GameObject* g = Platform::UiFactory::Element(parent, "LuckyWheel", position, {diameter, diameter});
    auto* wheel = g->AddComponent<LuckySpinWheel>();
    wheel->segmentColors = {UiTheme::Pink, UiTheme::Gold, UiTheme::Purple, UiTheme::Blue, UiTheme::Orange,
                            UiTheme::Green};
    wheel->rimColor = UiTheme::Night;
    wheel->Build();
    return wheel;
}

void LuckySpinWheel::SetInfo(const std::vector<LuckySpinItemInfo>& itemList) {
    for (size_t i = 0; i < itemList.size(); ++i) {
        // Views are only ever appended, so list position and view index stay the same: with 6
        // views and 8 items, i = 6 and i = 7 each add one.
        if (i >= rewardViews.size()) {
            Platform::UiPrizeWheelItem* item = AddItem();
            // If the wheel gives no further segment, filling stops here; the earlier items are
            // already drawn.
            if (!item) return;
            rewardViews.push_back(LuckySpinRewardItemUI::Create(*item));
        }
        if (LuckySpinRewardItemUI* view = rewardViews[i].Get()) view->SetInfo(itemList[i]);
    }
}

}  // namespace Doll
