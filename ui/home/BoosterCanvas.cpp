/*
 * Runs the strip of boosters offered before a run. Create makes one hidden item per booster type;
 * each SetInfo then resets the shared BoosterData, draws up to three distinct indices and lays
 * those items out in a row. A tap reaches BoosterItem::OnSelect, which goes through a rewarded
 * video while the item needs one. Use then records the booster in BoosterData, highlights the item
 * and calls back to the strip, which refreshes the badges of the items still free.
 */
#include "ui/home/BoosterCanvas.h"

#include <algorithm>

#include "meta/boosters/BoosterReward.h"
#include "model/data/BoosterData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/util/Random.h"
#include "services/ads/AdManager.h"
#include "ui/framework/ScreenKit.h"
#include "ui/framework/Shown.h"
#include "ui/home/BoosterPictures.h"

namespace Doll {

namespace Kit = ScreenKit;
namespace Ui = Platform::UiFactory;
using Platform::GameObject;

namespace {

constexpr int kOffered = 3;
constexpr glm::vec2 kItemSize{270, 300};
// Cards are 270 wide, so this spacing leaves a gap of 50 between neighbours.
constexpr float kSlotSpacing = 320.0f;

const char* CaptionOf(BoosterType type) {
    switch (type) {
        case BoosterType::SpeedRun: return "SPEED";
        case BoosterType::Push: return "PUSH";
        case BoosterType::FreezeEnemy: return "FREEZE";
        case BoosterType::FreeGold: return "+1000";
        case BoosterType::PushHarder: return "POWER";
        // A booster type added to the enum gets an item from Create on its own, but its caption
        // stays blank until it has a case here.
        default: return "";
    }
}

BoosterItem* CreateItem(BoosterCanvas& canvas, Platform::Transform& strip, BoosterType type) {
    Platform::UiImage* card = Kit::Card(strip, std::string("Booster") + BoosterName(type), {0, 0}, kItemSize);
    GameObject* root = card->gameObject();
    auto* button = root->AddComponent<Platform::UiButton>();
    button->raycastTarget = false;
    auto* item = root->AddComponent<BoosterItem>();
    item->_boosterType = type;
    item->canvas = &canvas;
    // The listener holds a reference that empties when the item is destroyed, so a late press does
    // nothing.
    button->onClick.AddListener([ref = Platform::ObjRef<BoosterItem>(item)] {
        if (BoosterItem* it = ref.Get()) it->OnSelect();
    });
    Platform::Transform& t = root->transform();

    // The fill is clear, so only the green rim shows. It reaches 12 beyond the card on each side,
    // and its corner of 68 is the card's 56 plus those 12, which keeps the two curves parallel.
    Platform::UiImage* outline =
        Ui::Image(t, "Outline", {0, 0}, kItemSize + glm::vec2(24, 24), Platform::Colors::Clear, 68.0f);
    outline->outlineColor = UiTheme::Green;
    outline->outlineWidth = 14.0f;
    outline->raycastTarget = false;
    // The check is a child of the outline, so hiding the outline hides both.
    Kit::IconImage(outline->transform(), "Check", {kItemSize.x * 0.5f - 10, kItemSize.y * 0.5f - 10}, {90, 90},
                   Icon::Check)
        ->color = UiTheme::Green;
    item->outline = outline->gameObject();

    Platform::UiImage* picture = Ui::Picture(t, "Picture", {0, 40}, {170, 170}, BoosterPicture(type));
    picture->raycastTarget = false;
    Kit::CardText(t, "Caption", {0, -95}, {kItemSize.x, 60}, CaptionOf(type), 48);

    // The badge shares the top-right corner with the check. SetInfo and Use switch the two
    // together, so an offered item shows one or the other.
    Platform::UiImage* badge =
        Ui::Image(t, "Video", {kItemSize.x * 0.5f - 30, kItemSize.y * 0.5f - 30}, {110, 70}, UiTheme::Pink, 35.0f);
    badge->raycastTarget = false;
    Kit::IconImage(badge->transform(), "Icon", {0, 0}, {60, 60}, Icon::Video);
    item->video = badge->gameObject();
    return item;
}

}  // namespace

// ---- BoosterItem ----

void BoosterItem::SetInfo() {
    isuse = false;
    watch_video = true;
    SetShown(video, true);
    SetShown(outline, false);
}

void BoosterItem::SetVideo() {
    // A taken item is skipped, or its badge would come back on top of the highlight.
    if (isuse) return;
    watch_video = true;
    SetShown(video, true);
}

void BoosterItem::OnSelect() {
    if (isuse) return;
    if (!watch_video) {
        Use();
        return;
    }
    Tamsort::Ads::AdManager* ads = Tamsort::Ads::AdManager::Instance();
    // With no ads service the tap is dropped and no booster is given.
    if (!ads) return;
    ads->ShowRewardedVideo([ref = Platform::ObjRef<BoosterItem>(this)] {
        BoosterItem* item = ref.Get();
        // Two videos asked for in a row pay one booster.
        if (!item || item->isuse) return;
        // Runs only for a booster earned by a video; the direct path above goes straight to Use.
        OnBoosterRewarded(item->_boosterType, &item->transform());
        item->Use();
    });
}

void BoosterItem::Use() {
    // Adds the booster without looking at isuse, so callers must test it first, as both paths in
    // OnSelect do.
    BoosterData::Shared().Addbooster(_boosterType);
    isuse = true;
    SetShown(outline, true);
    SetShown(video, false);
    // Must come after isuse is set, because the strip's refresh reaches this item too and would
    // otherwise show its badge again.
    if (BoosterCanvas* strip = canvas.Get()) strip->SetVideo();
}

// ---- BoosterCanvas ----

BoosterCanvas* BoosterCanvas::Create(Platform::Transform& parent) {
    GameObject* strip =
        Ui::Element(parent, "BoosterCanvas", {0, 700}, {kSlotSpacing * 3, kItemSize.y + 40}, Kit::kBottom);
    auto* canvas = strip->AddComponent<BoosterCanvas>();
    // Counts on the booster values running from 0 up to NumberOfType without gaps.
    for (int i = 0; i < static_cast<int>(BoosterType::NumberOfType); ++i) {
        BoosterItem* item = CreateItem(*canvas, strip->transform(), static_cast<BoosterType>(i));
        item->gameObject()->SetActive(false);
        canvas->_boosterItems.emplace_back(item);
    }
    return canvas;
}

void BoosterCanvas::SetInfo() {
    BoosterData::Shared().ResetBooster();
    tmp_number = RandomLis();
    // Centres the row on the strip: three items stand at -320, 0 and 320, two at -160 and 160.
    const float first = -kSlotSpacing * 0.5f * (static_cast<float>(tmp_number.size()) - 1.0f);
    for (size_t i = 0; i < _boosterItems.size(); ++i) {
        BoosterItem* item = _boosterItems[i].Get();
        if (!item) continue;
        // The place comes from the order of the draw, not from the index. A draw of {4, 0, 2} puts
        // item 4 on the left, item 0 in the middle and item 2 on the right.
        auto slot = std::find(tmp_number.begin(), tmp_number.end(), static_cast<int>(i));
        const bool shown = slot != tmp_number.end();
        item->gameObject()->SetActive(shown);
        if (!shown) continue;
        const auto place = static_cast<float>(slot - tmp_number.begin());
        item->transform().SetLocalPosition({first + kSlotSpacing * place, 0, 0});
        item->SetInfo();
    }
}

void BoosterCanvas::SetVideo() {
    for (const auto& ref : _boosterItems)
        if (BoosterItem* item = ref.Get()) item->SetVideo();
}

std::vector<int> BoosterCanvas::RandomLis() {
    const int count = static_cast<int>(_boosterItems.size());
    // Drawing until three distinct indices are kept would never end with fewer than three items.
    const auto wanted = static_cast<size_t>(std::min(kOffered, count));
    std::vector<int> picked;
    while (picked.size() < wanted) {
        // A repeated index is thrown away and drawn again. With an empty strip nothing is wanted,
        // so the loop does not run and the result is empty.
        const int index = Platform::Random::Range(0, count);
        if (std::find(picked.begin(), picked.end(), index) == picked.end()) picked.push_back(index);
    }
    return picked;
}

}  // namespace Doll
