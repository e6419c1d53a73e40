/*
 * Builds the settings panel and ties its three toggles to the flags in the player's settings
 * profile. Open copies the flags into the toggles, and a flip by the player runs the matching
 * setter, which writes one flag and goes through SaveNow to apply and store the profile. Opening
 * hides the home screen, and closing prepares it again.
 */
#include "ui/home/SettingsCanvas.h"

#include "game/flow/GameManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiToggle.h"
#include "presentation/sound/SoundController.h"
#include "ui/UIMainManager.h"
#include "ui/framework/ScreenKit.h"

namespace Doll {
namespace {

namespace Kit = ScreenKit;

// Points into the live profile, so a write through it changes the player's settings directly. It
// is looked up on each use and is null until the manager has a profile.
SettingsProfile* Saved() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->PlayerProfile ? &gm->PlayerProfile->SettingsProfile : nullptr;
}

}  // namespace

SettingsCanvas* SettingsCanvas::Create(Platform::Transform& parent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "SettingsCanvas", /*dimmed=*/true);
    auto* screen = panel->gameObject()->AddComponent<SettingsCanvas>();
    Platform::Transform& card = Kit::Card(panel->transform(), "Card", {0, 40}, {880, 1000})->transform();
    Platform::UiImage* disc = Kit::Card(card, "Disc", {0, 500}, {220, 220}, Kit::kCentre, UiTheme::Purple);
    disc->shape = Platform::UiShape::Circle;
    disc->outlineColor = Platform::Colors::White;
    disc->outlineWidth = 12.0f;
    Kit::IconImage(disc->transform(), "Icon", {0, 0}, {150, 150}, Icon::Gear);
    Kit::CardText(card, "Title", {0, 320}, {800, 100}, "SETTINGS", 84);

    // Each row names its toggle field and its handler by member pointer, so one loop can build and
    // wire them all; a new switch needs both.
    struct Row {
        const char* name;
        const char* caption;
        Icon icon;
        Platform::Color color;
        Platform::ObjRef<Platform::UiToggle> SettingsCanvas::*toggle;
        void (SettingsCanvas::*onChange)(bool);
    };
    const Row rows[] = {
        {"Sound", "SOUND", Icon::Speaker, UiTheme::Orange, &SettingsCanvas::soundToggle, &SettingsCanvas::SetSoundOn},
        {"Music", "MUSIC", Icon::Note, UiTheme::Pink, &SettingsCanvas::musicToggle, &SettingsCanvas::SetMusicOn},
        {"Vibration", "VIBRATION", Icon::Vibrate, UiTheme::Blue, &SettingsCanvas::vibrationToggle,
         &SettingsCanvas::SetVibrationOn},
    };
    // Rows are centred at 160, -20 and -200; at 150 high with a step of 180 they leave gaps of 30
    // and end above the OK button at -400.
    float y = 160.0f;
    for (const Row& row : rows) {
        Platform::Transform& line =
            Kit::Card(card, row.name, {0, y}, {760, 150}, Kit::kCentre, Platform::Colors::Hex(0xF2F0F7))->transform();
        Platform::UiImage* badge = Kit::Card(line, "Badge", {-300, 0}, {110, 110}, Kit::kCentre, row.color);
        badge->shape = Platform::UiShape::Circle;
        Kit::IconImage(badge->transform(), "Icon", {0, 0}, {76, 76}, row.icon);
        Kit::CardText(line, "Caption", {-60, 0}, {340, 80}, row.caption, 56)->align = Platform::UiTextAlign::Left;
        Platform::UiToggle* toggle = Platform::UiFactory::Toggle(line, "Toggle", {250, 0}, {190, 96}, true);
        // The handler is copied into the lambda because rows is a local array that is gone once
        // Create returns.
        toggle->onValueChanged.AddListener([screen, handler = row.onChange](bool on) { (screen->*handler)(on); });
        screen->*row.toggle = toggle;
        y -= 180.0f;
    }
    Platform::UiButton* close = Kit::Button(card, "Close", {0, -400}, {460, 140}, UiTheme::Green, "OK", 68);
    close->onClick.AddListener([screen] { screen->BtnClose(); });
    return screen;
}

// Without a profile the toggles keep the positions they had, and the panel still opens.
void SettingsCanvas::Open() {
    if (const SettingsProfile* saved = Saved()) {
        // The saved switches, shown without applying them again.
        if (auto* t = soundToggle.Get()) t->SetIsOn(saved->isSoundOn, false);
        if (auto* t = musicToggle.Get()) t->SetIsOn(saved->isMusicOn, false);
        if (auto* t = vibrationToggle.Get()) t->SetIsOn(saved->isVibrationOn, false);
    }
    if (UIMainManager* ui = UIMainManager::Instance()) ui->homeCanvas->Hide();
    Show();
}

void SettingsCanvas::BtnClose() {
    // A press while the panel is not visible must not bring up the home screen again.
    if (!IsVisible()) return;
    Hide();
    if (UIMainManager* ui = UIMainManager::Instance()) ui->homeCanvas->SetInfo();
}

// Without a profile the flip is dropped, since SaveNow then returns early as well.
void SettingsCanvas::SetSoundOn(bool isOn) {
    if (SettingsProfile* saved = Saved()) saved->isSoundOn = isOn;
    SaveNow();
}

void SettingsCanvas::SetMusicOn(bool isOn) {
    if (SettingsProfile* saved = Saved()) saved->isMusicOn = isOn;
    SaveNow();
}

void SettingsCanvas::SetVibrationOn(bool isOn) {
    if (SettingsProfile* saved = Saved()) saved->isVibrationOn = isOn;
    SaveNow();
}

// Common end of the three setters, called after the flag is written. A missing SoundController
// skips only the applying; the profile is still stored, and its own Save runs before the
// PlayerPrefs one so that the new flag is included.
void SettingsCanvas::SaveNow() {
    const SettingsProfile* saved = Saved();
    if (!saved) return;
    if (SoundController* sound = SoundController::Instance()) sound->ApplySettings(*saved);
    saved->Save();
    Platform::PlayerPrefs::Save();
}

}  // namespace Doll
