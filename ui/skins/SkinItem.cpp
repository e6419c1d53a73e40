/*
 * Builds one card of the skin shop and carries out what the player does with its skin. Create lays
 * three groups over each other, for a skin to buy, one owned and one locked by level, and fills
 * the fixed texts through SetInfo; SetData then picks the group to show. The handlers change the
 * profile first and then call LoadData on the canvas, which comes back to SetData for the items of
 * the shown tab. ChangeSkin follows where the skin should also appear on the preview.
 */
#include "ui/skins/SkinItem.h"

#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "meta/skins/SkinShop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "services/tracking/TrackingConstants.h"
#include "services/tracking/TrackingManager.h"
#include "ui/framework/Pictures.h"
#include "ui/framework/ScreenKit.h"
#include "ui/framework/Shown.h"
#include "ui/skins/SkinCanvas.h"

namespace Doll {

namespace Kit = ScreenKit;
namespace Ui = Platform::UiFactory;
using Tamsort::Tracking::TrackingEvent;
using Tamsort::Tracking::TrackingParameter;

namespace {

constexpr glm::vec2 kSize{200, 196};
constexpr glm::vec2 kWide{184, 56};

PlayerProfile& Profile() { return *GameManager::Instance()->PlayerProfile; }

const std::string& PictureOf(SkinType type, int index) {
    const SpriteCollection& sprites = GameManager::Instance()->spriteCollection;
    const std::vector<std::string>& list = type == SkinType::Hat    ? sprites.hats
                                           : type == SkinType::Body ? sprites.bodys
                                                                    : sprites.pets;
    // Static because the function returns a reference: an index outside the list still needs a
    // string that outlives the call.
    static const std::string none;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : none;
}

// A button of the item calling one of its handlers while the item lives.
template <class Handler>
Platform::UiButton* ItemButton(SkinItem& item, Platform::Transform& parent, const char* name, glm::vec2 at,
                               glm::vec2 size, const Platform::Color& color, const char* caption, float font,
                               std::optional<Icon> icon, Handler handler) {
    Platform::UiButton* b = Kit::Button(parent, name, at, size, color, caption, font, icon);
    // Holds a reference to the item, not a bare pointer, and looks it up at each click. `handler`
    // is a pointer to a member function, called on the item found.
    b->onClick.AddListener([ref = Platform::ObjRef<SkinItem>(&item), handler] {
        if (SkinItem* it = ref.Get()) (it->*handler)();
    });
    return b;
}

}  // namespace

SkinItem* SkinItem::Create(SkinCanvas& canvas, Platform::Transform& parent, glm::vec2 position, const SkinData& skin) {
    Platform::UiImage* card = Kit::Card(parent, "SkinItem", position, kSize);
    card->cornerRadius = 28.0f;
    Platform::GameObject* root = card->gameObject();
    auto* item = root->AddComponent<SkinItem>();
    item->canvas = &canvas;
    // The card itself is the try-on button, so trying a skin on doesn't depend on owning it or on
    // which group is showing.
    auto* tryOn = root->AddComponent<Platform::UiButton>();
    tryOn->pressedScale = 0.97f;
    tryOn->onClick.AddListener([ref = Platform::ObjRef<SkinItem>(item)] {
        if (SkinItem* it = ref.Get()) it->Click();
    });
    Platform::Transform& t = root->transform();

    // A clear image 14 units larger than the card each way, so only its green outline is seen, as
    // a frame around the worn skin.
    Platform::UiImage* worn = Ui::Image(t, "Worn", {0, 0}, kSize + glm::vec2(14, 14), Platform::Colors::Clear, 34.0f);
    worn->outlineColor = UiTheme::Green;
    worn->outlineWidth = 9.0f;
    worn->raycastTarget = false;
    item->bguse = worn->gameObject();
    item->icon = Kit::Picture(t, "Icon", {0, 46}, {92, 92}, "");
    item->icon->raycastTarget = false;

    Platform::Transform& buy = Ui::Element(t, "Buy", {0, 0}, kSize)->transform();
    item->buy = buy.gameObject();
    item->btgold =
        ItemButton(*item, buy, "Gold", {0, -26}, kWide, UiTheme::Gold, "0", 34, std::nullopt, &SkinItem::Gold);
    Kit::ButtonIcon(*item->btgold);
    item->txgold = Kit::Caption(*item->btgold);
    item->btvideo = ItemButton(*item, buy, "Video", {0, -78}, {184, 42}, UiTheme::Green, "0/0", 30, Icon::Video,
                               &SkinItem::AdsVideo);
    item->txvideo = Kit::Caption(*item->btvideo);

    Platform::Transform& bought = Ui::Element(t, "Bought", {0, 0}, kSize)->transform();
    item->bought = bought.gameObject();
    item->btuse =
        ItemButton(*item, bought, "Use", {0, -52}, kWide, UiTheme::Blue, "WEAR", 36, std::nullopt, &SkinItem::Use);
    // On the same spot as the wear button; SetData shows one or the other.
    item->btremove = ItemButton(*item, bought, "Remove", {0, -52}, kWide, UiTheme::Pink, "REMOVE", 34, std::nullopt,
                                &SkinItem::Remove);

    Platform::Transform& locked = Ui::Element(t, "UnlockLevel", {0, 0}, kSize)->transform();
    item->unlocklevel = locked.gameObject();
    Platform::UiImage* pill = Ui::Image(locked, "Pill", {0, -52}, kWide, UiTheme::Night, 28.0f);
    pill->raycastTarget = false;
    Kit::IconImage(pill->transform(), "Lock", {-62, 0}, {38, 38}, Icon::Lock);
    item->txLevel = Kit::Text(pill->transform(), "Level", {18, 0}, {140, 50}, "LV 0", 32);

    // Comes last because SetInfo writes to the icon, labels and gold button made above, and skips
    // those whose references are still empty.
    item->SetInfo(skin.skinType, skin, skin.index);
    return item;
}

void SkinItem::SetInfo(SkinType skinType, const SkinData& skinData, int skin) {
    _skinType = skinType;
    _skinData = skinData;
    _skin = skin;
    // The count is kept by the profile; this field is only a copy for the label, read again
    // whenever it may have changed.
    video_watched = SkinShop::VideosWatched(Profile(), _skinData);
    if (Platform::UiImage* image = icon.Get()) image->texture = PictureTexture(PictureOf(skinType, skin));
    if (Platform::UiLabel* label = txLevel.Get()) label->SetText("LV " + std::to_string(skinData.levelUnlock));
    if (Platform::UiLabel* label = txgold.Get()) label->SetText(std::to_string(skinData.gold));
    if (Platform::UiButton* gold = btgold.Get())
        if (Platform::UiImage* coin = Kit::ButtonIcon(*gold)) coin->texture = PictureTexture("coin");
    ShowVideoCount();
}

// Exactly one of the three groups is shown: owned wins over the level, and the level decides
// between buying and locked. For skin 3, skinuse 3 with unlock 1 gives the green frame and the
// remove button, while skinuse 3 with unlock 0 counts as not worn.
void SkinItem::SetData(int skinuse, int unlock, int levelcurrent, int gold) {
    const bool owned = unlock == 1;
    const bool reached = LevelReached(_skinData, levelcurrent);
    const bool worn = owned && skinuse == _skin;
    SetShown(bought, owned);
    SetShown(buy, !owned && reached);
    SetShown(unlocklevel, !owned && !reached);
    SetShown(bguse, worn);
    SetShown(btuse, owned && !worn);
    SetShown(btremove, worn);
    if (!owned && reached) {
        // A price equal to the player's gold is enough: at 500, the button works with 500 gold and
        // not with 499.
        if (Platform::UiButton* b = btgold.Get()) b->interactable = gold >= _skinData.gold;
        // A skin with a gold price of 0 and 3 videos shows only the video button, and one with
        // both prices shows both. With neither price the gold button stays, so the card still has
        // a way to get the skin.
        SetShown(btgold, _skinData.gold > 0 || _skinData.video == 0);
        SetShown(btvideo, _skinData.video > 0);
    }
    video_watched = SkinShop::VideosWatched(Profile(), _skinData);
    ShowVideoCount();
}

void SkinItem::ShowVideoCount() {
    if (Platform::UiLabel* label = txvideo.Get())
        label->SetText(std::to_string(video_watched) + "/" + std::to_string(_skinData.video));
}

void SkinItem::Click() {
    if (SkinCanvas* c = canvas.Get()) c->ChangeSkin(_skinType, _skin);
}

void SkinItem::Use() {
    // The profile must change before LoadData, which reads the worn skin from it. ChangeSkin is
    // then needed for the name label, which LoadData leaves alone.
    Profile().Use(_skinType, _skin);
    if (SkinCanvas* c = canvas.Get()) {
        c->LoadData();
        c->ChangeSkin(_skinType, _skin);
    }
}

void SkinItem::Remove() {
    PlayerProfile& profile = Profile();
    profile.Remove(_skinType, _skin);
    // Off with the body, off with the model it chose.
    if (_skinType == SkinType::Body && profile.playerType != RunnerType::Imposter) {
        // Set before the call below, so the game finds the new type in the profile when it changes
        // the model. A player who is already the Imposter skips both, and with no game controller
        // only the profile changes.
        profile.playerType = RunnerType::Imposter;
        if (GameController* game = GameController::Instance()) game->ChangePlayerSkinModel();
    }
    // No ChangeSkin here: LoadData alone dresses the preview in what is still worn.
    if (SkinCanvas* c = canvas.Get()) c->LoadData();
}

void SkinItem::Gold() {
    // Checked now, not when the button was last refreshed: gold may have changed since.
    if (SkinShop::BuyWithGold(Profile(), _skinData) != SkinShop::Purchase::Bought) {
        // Nothing was bought, so the items are refreshed to match the profile as it is now, and
        // neither the preview's try-on nor the tracking event follows.
        if (SkinCanvas* c = canvas.Get()) c->LoadData();
        return;
    }
    if (SkinCanvas* c = canvas.Get()) {
        // In this order because LoadData dresses the preview from the profile, which would undo a
        // ChangeSkin made before it.
        c->LoadData();
        c->ChangeSkin(_skinType, _skin);
    }
    Tamsort::Tracking::TrackingManager::TrackEvent(
        TrackingEvent::skin_use, _skinType == SkinType::Body ? TrackingParameter::body : TrackingParameter::hat,
        std::to_string(_skin));
}

void SkinItem::AdsVideo() {
    // The video request belongs to the canvas and is shared by its items, so without a canvas
    // there is nothing to ask.
    SkinCanvas* c = canvas.Get();
    if (!c) return;
    // The answer may come after the item is gone, so the callback looks it up again, and the
    // canvas through it, instead of keeping `this` or `c`. If the item is gone, the video is not
    // counted.
    const Platform::ObjRef<SkinItem> self(this);
    c->video.Ask([self] {
        SkinItem* item = self.Get();
        if (!item) return;
        const bool unlocked = SkinShop::AddWatchedVideo(Profile(), item->_skinData);
        // Read after AddWatchedVideo so that the label includes the video just counted.
        item->video_watched = SkinShop::VideosWatched(Profile(), item->_skinData);
        item->ShowVideoCount();
        if (unlocked)
            if (SkinCanvas* shop = item->canvas.Get()) {
                // Reached only when this video completed the unlock; before that, just the count
                // on the button changes, such as from "1/3" to "2/3".
                shop->LoadData();
                shop->ChangeSkin(item->_skinType, item->_skin);
            }
        // Sent for each video counted, whether or not it unlocked the skin.
        Tamsort::Tracking::TrackingManager::TrackEvent(TrackingEvent::reward_complete, TrackingParameter::ad_place,
                                                       TrackingParameter::skin_shop);
    });
}

}  // namespace Doll
