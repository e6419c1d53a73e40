/*
 * Builds the win panel's skin bar and switches it between nothing to offer, a filling track and a
 * pair of buy buttons. SetInfo chooses the skin from the player's level and keeps it in
 * skincurrent; both buy handlers work on that stored choice, so they do nothing until SetInfo has
 * found a skin. Purchases and video counts go through SkinShop to the player's profile, and a
 * successful unlock hides the group with the buttons.
 */
#include "ui/end/BarReceiveEndGame.h"

#include "game/flow/GameManager.h"
#include "meta/skins/SkinShop.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "services/tracking/TrackingConstants.h"
#include "services/tracking/TrackingManager.h"
#include "ui/end/SkinProgress.h"
#include "ui/framework/Pictures.h"
#include "ui/framework/ScreenKit.h"
#include "ui/framework/Shown.h"

namespace Doll {

namespace Kit = ScreenKit;
namespace Ui = Platform::UiFactory;
using Tamsort::Tracking::TrackingEvent;
using Tamsort::Tracking::TrackingParameter;

namespace {

constexpr glm::vec2 kRow{820.0f, 230.0f};
constexpr float kTrack = 480.0f;

PlayerProfile& Profile() { return *GameManager::Instance()->PlayerProfile; }

std::string VideoText(int watched, int needed) { return std::to_string(watched) + "/" + std::to_string(needed); }

Platform::UiImage* Backdrop(Platform::Transform& parent, const char* name, const Platform::Color& tint,
                            const Platform::Color& rim) {
    Platform::UiImage* box = Ui::Image(parent, name, {0, 0}, kRow, tint, 40);
    box->outlineColor = rim;
    box->outlineWidth = 8.0f;
    box->raycastTarget = false;
    return box;
}

}  // namespace

BarReceiveEndGame* BarReceiveEndGame::Create(Platform::Transform& parent) {
    Platform::GameObject* root = Ui::Element(parent, "BarReciveEndGame", {0, -70}, kRow);
    auto* bar = root->AddComponent<BarReceiveEndGame>();
    // The bar takes its own copy of the list once, here; a later change to the catalogue's list
    // would not reach it.
    bar->skinUnlock = GameManager::Instance()->skinCollection.skinUnlock;
    Platform::Transform& t = root->transform();
    bar->boxblue = Backdrop(t, "BoxBlue", Platform::Colors::Hex(0xEAF4FF), UiTheme::Blue)->gameObject();
    bar->boxyellow = Backdrop(t, "BoxYellow", Platform::Colors::Hex(0xFFF6DA), UiTheme::Gold)->gameObject();
    bar->icon = Kit::Picture(t, "Icon", {-300, 0}, {160, 160}, "coin");

    Platform::Transform& progress = Ui::Element(t, "Progress", {90, 0}, {560, kRow.y})->transform();
    bar->progress = progress.gameObject();
    Kit::CardText(progress, "Caption", {0, 52}, {560, 60}, "NEXT SKIN", 42)->color = UiTheme::InkSoft;
    Platform::UiImage* track = Ui::Image(progress, "Track", {0, -30}, {kTrack, 56}, UiTheme::Night, 28);
    track->raycastTarget = false;
    // The fill hangs from the track's left end, so scaling its holder grows it rightwards.
    Platform::GameObject* holder = Ui::Element(track->transform(), "Slider", {0, 0}, {0, 56}, Kit::kLeft);
    // Centred at 240 and 472 wide, the fill runs from 4 to 476 from the holder's origin; a holder
    // x scale of 0.5 ends it at 238.
    Ui::Image(holder->transform(), "Fill", {kTrack / 2, 0}, {kTrack - 8, 46}, UiTheme::Gold, 23)->raycastTarget = false;
    bar->slider = holder;
    // The label hangs from the track and not from the slider, whose x scale would squash the text.
    bar->txprogress = Kit::Text(track->transform(), "Percent", {0, 0}, {kTrack, 56}, "0%", 42);

    Platform::Transform& unlock = Ui::Element(t, "Unlock", {90, 0}, {560, kRow.y})->transform();
    bar->g_unlock = unlock.gameObject();
    bar->txUnlock = Kit::Text(unlock, "Caption", {0, 58}, {560, 60}, "NEW SKIN UNLOCKED!", 44, UiTheme::Pink);
    bar->btbuygold = Kit::Button(unlock, "BuyGold", {-130, -40}, {250, 110}, UiTheme::Gold, "0", 52, Icon::Star);
    bar->btbuyvideo = Kit::Button(unlock, "BuyVideo", {140, -40}, {250, 110}, UiTheme::Green, "0/0", 52, Icon::Video);
    Kit::ButtonIcon(*bar->btbuygold)->texture = PictureTexture("coin");
    bar->txgold = Kit::Caption(*bar->btbuygold);
    bar->txvideo = Kit::Caption(*bar->btbuyvideo);
    bar->btbuygold->onClick.AddListener([bar] { bar->BuyByGold(); });
    bar->btbuyvideo->onClick.AddListener([bar] { bar->BuyByVideo(); });
    return bar;
}

// The same bar is redrawn for one win after another, so every branch sets both what it shows and
// what it hides; a part left out would keep its state from the last win.
void BarReceiveEndGame::SetInfo() {
    PlayerProfile& profile = Profile();
    skincurrent = GetSkinReceive(skinUnlock, profile.level);
    if (!skincurrent.skin) {
        // Nothing left to reach by level: no bar at all.
        SetShown(progress, false);
        // The group stays on while its caption and both buttons are switched off one by one, so
        // the reached branch has to switch them on again.
        SetShown(g_unlock, true);
        SetShown(btbuygold, false);
        SetShown(btbuyvideo, false);
        SetShown(txUnlock, false);
        SetShown(icon, false);
        SetShown(boxblue, false);
        SetShown(boxyellow, false);
        return;
    }
    const SkinData& skin = *skincurrent.skin;
    // An exact comparison: only a progress of precisely 1 opens the offer, while 0.99 still goes
    // to the track and reads "99%".
    const bool reached = skincurrent.progress == 1.0f;
    SetShown(boxyellow, reached);
    SetShown(progress, !reached);
    SetShown(boxblue, !reached);
    SetShown(g_unlock, reached);
    SetShown(icon, true);
    if (Platform::UiImage* image = icon.Get())
        image->texture = PictureTexture(GameManager::Instance()->spriteCollection.GetSkin(skin.skinType, skin.index));
    if (reached) {
        SetShown(txUnlock, true);
        SetShown(btbuygold, true);
        SetShown(btbuyvideo, skin.video > 0);  // a skin for gold only has no videos to count
        // For a skin already owned only the caption and buttons go; the yellow box and the icon
        // stay as a plain picture of it.
        if (profile.Owns(skin.skinType, skin.index)) SetShown(g_unlock, false);
        countvideo = SkinShop::VideosWatched(profile, skin);
        if (Platform::UiLabel* label = txgold.Get()) label->SetText(std::to_string(skin.gold));
        if (Platform::UiLabel* label = txvideo.Get()) label->SetText(VideoText(countvideo, skin.video));
        // The button is open when the balance equals the price: with a price of 500, 500 gold
        // opens it and 499 does not.
        if (Platform::UiButton* buy = btbuygold.Get()) buy->interactable = profile.gold >= skin.gold;
        return;
    }
    if (Platform::UiLabel* percent = txprogress.Get()) percent->SetText(ProgressPercent(skincurrent.progress));
    // The percent is written now but hidden until the fill arrives; the tween's completion shows
    // it. A progress of 0.4 ends with an x scale of 0.4 under "40%".
    SetShown(txprogress, false);
    if (Platform::GameObject* fill = slider.Get()) {
        Platform::Transform& s = fill->transform();
        // A fill from an earlier call may still be running; left alive, it would write the same
        // scale as the new one.
        Platform::Tween::Kill(s);
        s.SetLocalScale({0.0f, 1.0f, 1.0f});
        // The callback gets its own reference to the label instead of the bar's pointer, so it
        // does not rely on the bar being there when the fill ends.
        const Platform::ObjRef<Platform::UiLabel> label = txprogress;
        Platform::Tween::Scale(s, {skincurrent.progress, 1.0f, 1.0f}, kFillSeconds).SetUpdate(true).OnComplete([label] {
            SetShown(label, true);
        });
    }
}

// Any result other than Bought leaves the offer on screen as it was.
void BarReceiveEndGame::BuyByGold() {
    if (!skincurrent.skin) return;
    // The price against the balance of now: the button may have been drawn before gold changed.
    if (SkinShop::BuyWithGold(Profile(), *skincurrent.skin) == SkinShop::Purchase::Bought) SetShown(g_unlock, false);
}

void BarReceiveEndGame::BuyByVideo() {
    if (!skincurrent.skin) return;
    const Platform::ObjRef<BarReceiveEndGame> self(this);
    // Copied before asking, because SetInfo may put another skin in skincurrent before the video
    // is answered; the video must count for the skin it was asked for.
    const SkinData skin = *skincurrent.skin;
    video.Ask([self, skin] {
        BarReceiveEndGame* bar = self.Get();
        // If the bar is gone when the answer comes, nothing below runs, neither the count nor the
        // tracking event.
        if (!bar) return;
        const bool unlocked = SkinShop::AddWatchedVideo(Profile(), skin);
        // Read back after AddWatchedVideo has run, so the label shows the profile's figure and not
        // a sum kept here: 2 watched for a skin that needs 3 reads "2/3".
        bar->countvideo = SkinShop::VideosWatched(Profile(), skin);
        if (Platform::UiLabel* label = bar->txvideo.Get()) label->SetText(VideoText(bar->countvideo, skin.video));
        if (unlocked) SetShown(bar->g_unlock, false);
        Tamsort::Tracking::TrackingManager::TrackEvent(TrackingEvent::reward_complete, TrackingParameter::ad_place,
                                                       TrackingParameter::skin_win);
    });
}

}  // namespace Doll
