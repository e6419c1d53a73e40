/*
 * Builds the home screen and takes the player from it into a feature or a run. Create lays
 * everything out once, with the feature buttons hidden. SetInfo runs at each return, refreshes
 * what depends on the stored level and ends with Show; OnInAnimationFinish then settles the daily
 * reward, spin and roll buttons and the remaining dots. Four of the feature buttons act through
 * PressThen, whose shared flag lets one press run at a time. TapToplay starts COStartGame, which
 * hides the screen, plays the camera review and starts the game.
 */
#include "ui/home/HomeCanvas.h"

#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "model/data/PreferenceKeys.h"
#include "platform/input/Joystick.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "presentation/camera/CameraController.h"
#include "services/tracking/TrackingConstants.h"
#include "services/tracking/TrackingManager.h"
#include "ui/UIMainManager.h"
#include "ui/framework/AnimationUI.h"
#include "ui/framework/ScreenKit.h"
#include "ui/framework/Shown.h"
#include "ui/home/BoosterCanvas.h"
#include "ui/home/HomeFeatures.h"
#include "ui/home/LuckyRollTimer.h"
#include "ui/luckyspin/LuckySpinHome.h"
#include "ui/luckyspin/LuckySpinUIPanel.h"

namespace Doll {

namespace Kit = ScreenKit;
using Platform::GameObject;
using Tamsort::Tracking::TrackingEvent;
using Tamsort::Tracking::TrackingManager;
using Kind = TweenAnimation::Kind;

namespace {

// The stored level counts from 0. This helper and the next need a GameManager to exist, since
// neither checks for one.
int StoredLevel() { return GameManager::Instance()->PlayerProfile->level; }
const Config& Tuning() { return GameManager::Instance()->config; }

constexpr float kFeatureButton = 150.0f;

}  // namespace

HomeCanvas* HomeCanvas::Create(Platform::Transform& parent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "HomeCanvas", /*dimmed=*/false);
    // Replaces the kit's pop with a plain fade, because the parts of this screen have entrances of
    // their own through AnimationUI.
    panel->inAnimation = {Platform::UiAnimation::Fade, 0.3f, Platform::Ease::OutQuad};
    GameObject* root = panel->gameObject();
    auto* home = root->AddComponent<HomeCanvas>();
    auto* animation = root->AddComponent<AnimationUI>();
    home->_animationUi = animation;
    Platform::Transform& t = root->transform();

    // The corner of 48 is half the height of 96, which makes the ends fully round.
    Platform::UiImage* levelPill = Platform::UiFactory::Image(t, "LevelPill", {0, Kit::kTopRowY},
                                                              {300, Kit::kTopRowHeight}, UiTheme::Glass, 48, Kit::kTop);
    home->txLevel = Kit::Text(levelPill->transform(), "Level", {0, 0}, {300, Kit::kTopRowHeight}, "LEVEL 1", 56);

    Platform::Transform& title = Platform::UiFactory::Element(t, "Title", {0, -390}, {1000, 180}, Kit::kTop)->transform();
    // The darker copy is created first and set 8 right and 10 down, so the face drawn after it
    // leaves it showing as a thick edge.
    Kit::Text(title, "Shade", {8, -10}, {1000, 180}, "DOLL RUN", 140, UiTheme::PinkDark);
    Kit::Text(title, "Face", {0, 0}, {1000, 180}, "DOLL RUN", 140)->outlineColor = UiTheme::Pink;
    Platform::UiImage* tagline = Platform::UiFactory::Image(t, "Tagline", {0, -530}, {620, 84}, UiTheme::Glass, 42,
                                                            Kit::kTop);
    Kit::Text(tagline->transform(), "Text", {0, 0}, {620, 84},
              "<color=#3DDC84>GREEN</color> run   <color=#FF4F8B>RED</color> freeze!", 42);

    // One row per round button. The first two fields point at the HomeCanvas references that the
    // loop below fills in; a null dot means the button never gets one.
    struct Feature {
        Platform::ObjRef<GameObject>* button;
        Platform::ObjRef<GameObject>* dot;
        const char* name;
        const char* caption;
        Icon icon;
        Platform::Color color;
        glm::vec2 position;
        glm::vec2 anchor;
        void (HomeCanvas::*onClick)();
    };
    // Buttons stand in two columns, 120 in from the left and right edges and 210 apart. A caption
    // ends 115 below its button's centre and the next disc begins 75 above its own, so 20 remains
    // between them.
    const Feature features[] = {
        {&home->btskin, &home->notiSkin, "BtSkin", "SKINS", Icon::Shirt, UiTheme::Blue, {120, 460}, Kit::kLeft,
         &HomeCanvas::ShowSkin},
        {&home->btnDailyReward,
         &home->notiDailyReward,
         "BtnDailyReward",
         "DAILY",
         Icon::Gift,
         UiTheme::Pink,
         {120, 250},
         Kit::kLeft,
         &HomeCanvas::DailyRewardOnClick},
        {&home->btnDailyChallenge,
         &home->notiDailyChallenge,
         "BtnDailyChallenge",
         "CHALLENGE",
         Icon::Target,
         UiTheme::Orange,
         {120, 40},
         Kit::kLeft,
         &HomeCanvas::BtnDailyChallengeClick},
        {&home->btnLuckySpin,
         &home->notiLuckySpin,
         "BtnLuckySpin",
         "SPIN",
         Icon::Wheel,
         UiTheme::Purple,
         {-120, 460},
         Kit::kRight,
         &HomeCanvas::LuckySpinOnClick},
        {&home->btnLuckyRoll,
         &home->notiLuckyRoll,
         "BtnLuckyRoll",
         "ROLL",
         Icon::Dice,
         UiTheme::Green,
         {-120, 250},
         Kit::kRight,
         &HomeCanvas::LuckyRollOnClick},
        {&home->btnSettings,
         nullptr,
         "BtnSettings",
         "SETTINGS",
         Icon::Gear,
         UiTheme::InkSoft,
         {-120, 40},
         Kit::kRight,
         &HomeCanvas::SettingsOnClick},
    };
    // Entrances are staggered by 0.05, from 0.12 for the first button to 0.37 for the sixth.
    float delay = 0.12f;
    for (const Feature& f : features) {
        Platform::UiButton* button = Kit::RoundButton(t, f.name, f.position, kFeatureButton, f.color, f.icon, f.caption,
                                                      f.anchor);
        // The handler is copied into the listener because the table is local and gone once Create
        // returns.
        button->onClick.AddListener([home, handler = f.onClick] { (home->*handler)(); });
        *f.button = button->gameObject();
        if (f.dot) {
            *f.dot = Kit::Dot(button->transform(), kFeatureButton);
            (*f.dot)->SetActive(false);
        }
        // The row is recognised by the reference it fills. The timer receives the dot as well, so
        // this has to follow the dot's creation.
        if (f.button == &home->btnLuckyRoll) LuckyRollTimer::Add(*button->gameObject(), kFeatureButton, f.dot->Get());
        // Shown by the visibility rules once the screen knows the player's level.
        button->gameObject()->SetActive(false);
        animation->Add(button->transform(), Kind::Pop, delay);
        delay += 0.05f;
    }
    // Has to follow the loop, which fills btnLuckySpin. LuckySpinSetActive and LuckySpinOnClick
    // later expect the LuckySpinHome component on that button and do not check for it.
    LuckySpinHome::Attach(*home->btnLuckySpin, *home);
    // The hint stands just right of the skins button: that disc ends at x = 195 and the hand, 130
    // wide and centred at 275, begins at 210.
    Platform::UiImage* hand = Kit::IconImage(t, "TutorialSkin", {275, 435}, {130, 130}, Icon::Hand, Kit::kLeft);
    hand->transform().SetLocalEulerAngles({0, 0, 90});
    hand->gameObject()->SetActive(false);
    home->tutorialskin = hand->gameObject();
    animation->Add(hand->transform(), Kind::Pulse, 0.4f, 0.45f);

    // The member has the same name as its type. In front of :: only types and namespaces are
    // considered, so Create is still found on the class.
    home->BoosterCanvas = BoosterCanvas::Create(t);
    animation->Add(home->BoosterCanvas->transform(), Kind::Pop, 0.2f);

    Platform::UiButton* play = Kit::Button(t, "Play", {0, 360}, {700, 190}, UiTheme::Pink, "TAP TO PLAY", 78, Icon::Play,
                                           Kit::kBottom);
    play->onClick.AddListener([home] { home->TapToplay(); });

    animation->Add(title, Kind::Pop, 0.0f, 0.45f);
    animation->Add(tagline->transform(), Kind::Pop, 0.08f);
    // The slide starts at 0.1 and lasts 0.45, so it is over at 0.55, before the pulse on the same
    // transform begins at 0.7. Keep that gap when changing either one.
    animation->Add(play->transform(), Kind::SlideIn, 0.1f, 0.45f, {0, -420, 0});
    animation->Add(play->transform(), Kind::Pulse, 0.7f, 0.6f);
    return home;
}

void HomeCanvas::SetInfo() {
    // A session open over midnight gets the new day here, before the dots read it.
    GameManager::Instance()->PlayerProfile->CheckDayTurn();
    const int level = StoredLevel();
    // A new player at stored level 0 sees no skins button; it appears once the first level is
    // passed.
    SetShown(btskin, level > 0);
    SetShown(notiSkin, level > 0 && HomeFeatures::SkinAffordable());
    // The hint belongs to stored level 1 alone and stays away once ShowSkin has written its key.
    SetShown(tutorialskin, level == 1 && !Platform::PlayerPrefs::HasKey(PreferenceKeys::tutorial_bt_skin));
    // Shown counting from 1, so stored level 0 reads "LEVEL 1".
    if (txLevel) txLevel->SetText("LEVEL " + std::to_string(level + 1));
    // The type is qualified because inside this class the plain name means the member.
    if (Doll::BoosterCanvas* boosters = BoosterCanvas.Get()) boosters->SetInfo();
    if (_animationUi) _animationUi->PlayAnimation();
    if (UIMainManager* ui = UIMainManager::Instance()) {
        // Undone by COStartGame, which enables the joystick again when a run begins.
        if (ui->joystick) ui->joystick->Disable();
        ui->ingameCanvas->Hide();
    }
    DailyChallengeSetActive();
    SetShown(btnSettings, true);
    // Comes last, so the texts, buttons and boosters are in place before the fade begins.
    Show();
}

void HomeCanvas::OnInAnimationFinish() {
    DailyRewardSetActive();
    ShowNotiChallenge();
    // May open the daily reward panel by itself, straight after the home screen has faded in.
    if (Tuning().isDailyRewardView) CheckShowDailyReward();
    LuckySpinSetActive();
    ShowNotiLuckySpin(HomeFeatures::LuckySpinFree() ? 1 : 0);
    LuckyRollSetActive();
    ShowNotiLuckyRoll(HomeFeatures::LuckyRollFree() ? 1 : 0);
}

void HomeCanvas::DailyRewardSetActive() {
    // Comparing with the setting less one lets the level equal to it pass: with 3, the button
    // appears from stored level 3, shown to the player as LEVEL 4.
    SetShown(btnDailyReward, Tuning().isDailyRewardView && StoredLevel() > Tuning().dailyRewardLevelShow - 1);
}

void HomeCanvas::DailyChallengeSetActive() { SetShown(btnDailyChallenge, Tuning().isDailyChallengeView); }

void HomeCanvas::LuckySpinSetActive() {
    // The spin button's visibility is left to its own component, unlike the others, which are
    // switched here from the config.
    if (GameObject* button = btnLuckySpin.Get()) button->GetComponent<LuckySpinHome>()->SetActive();
}

void HomeCanvas::LuckyRollSetActive() {
    // Strictly above the setting, unlike the daily reward: with 3, the button first appears at
    // stored level 4.
    SetShown(btnLuckyRoll, Tuning().IsLuckyRollView && StoredLevel() > Tuning().LuckyRollShowLevel);
}

void HomeCanvas::CheckShowDailyReward() {
    DailyRewardSetActive();
    // Asked once and used twice, so the dot and the panel opening by itself always agree.
    const bool waiting = HomeFeatures::DailyRewardWaiting();
    ShowNotiDailyReward(waiting);
    if (waiting) UIMainManager::Instance()->DailyRewardCanvas->ShowNextDay();
}

void HomeCanvas::ShowNotiDailyReward(bool isShow) { SetShown(notiDailyReward, isShow); }

void HomeCanvas::ShowNotiChallenge() { SetShown(notiDailyChallenge, HomeFeatures::DailyChallengeCanShowNoti()); }

void HomeCanvas::ShowNotiLuckySpin(int id) {
    // 1 shows the dot and 0 hides it; another id leaves it as it was.
    if (id == 0 || id == 1) SetShown(notiLuckySpin, id == 1);
}

void HomeCanvas::ShowNotiLuckyRoll(int id) {
    if (id == 0 || id == 1) SetShown(notiLuckyRoll, id == 1);
}

void HomeCanvas::PressThen(GameObject* button, std::function<void()> action) {
    // The flag covers the whole screen, so while one button plays its press, a tap on another that
    // uses PressThen is dropped too.
    if (pressing_ || !button) return;
    pressing_ = true;
    Platform::Transform& t = button->transform();
    // Stops tweens still running on the button, such as its entrance, which would otherwise fight
    // this one over the scale.
    Platform::Tween::Kill(t);
    // The button grows to 1.2 and returns to 1 before the action runs, so the panel opens after
    // two halves of kPressHalf. The flag is released in OnKill rather than after the action, so a
    // sequence cut short does not leave the buttons blocked.
    Platform::Tween::NewSequence()
        .Append(Platform::Tween::Scale(t, {1.2f, 1.2f, 1.0f}, kPressHalf).SetEase(Platform::Ease::Linear))
        .Append(Platform::Tween::Scale(t, {1.0f, 1.0f, 1.0f}, kPressHalf).SetEase(Platform::Ease::Linear))
        .AppendCallback(std::move(action))
        .SetUpdate(true)
        .SetLink(button)
        .OnKill([this] { pressing_ = false; });
}

void HomeCanvas::DailyRewardOnClick() {
    PressThen(btnDailyReward.Get(), [] { UIMainManager::Instance()->DailyRewardCanvas->OnHomeButton(); });
}

void HomeCanvas::BtnDailyChallengeClick() { UIMainManager::Instance()->dailyChallengeCanvas->Open(); }

void HomeCanvas::LuckySpinOnClick() {
    // The action runs after the animation, so the button is fetched again through its reference
    // instead of being kept as a pointer.
    PressThen(btnLuckySpin.Get(), [this] {
        if (GameObject* button = btnLuckySpin.Get()) button->GetComponent<LuckySpinHome>()->OnClick();
    });
}

void HomeCanvas::LuckyRollOnClick() {
    PressThen(btnLuckyRoll.Get(), [] { UIMainManager::Instance()->luckyRollPanel->SetOpen(); });
}

void HomeCanvas::SettingsOnClick() {
    PressThen(btnSettings.Get(), [] { UIMainManager::Instance()->SettingsCanvas->Open(); });
}

void HomeCanvas::ShowSkin() {
    SetShown(tutorialskin, false);
    // Written at every opening, at whatever level, so a player who has found the skins once does
    // not get the hint later.
    Platform::PlayerPrefs::SetInt(PreferenceKeys::tutorial_bt_skin, 1);
    UIMainManager::Instance()->SkinCanvas->SetInfo();
    TrackingManager::TrackEvent(TrackingEvent::skin_show);
}

void HomeCanvas::TapToplay() {
    // A second tap in the frame of the first finds the screen already on its way out.
    if (!IsVisible()) return;
    StartCoroutine(COStartGame());
}

Platform::Routine HomeCanvas::COStartGame() {
    // Hiding comes first, which is what makes the visibility test in TapToplay turn away further
    // taps during the camera moves.
    Hide();
    if (CameraController* cam = CameraController::Instance(); cam && cam->useCameraReview) {
        // Each camera is held for its own time before the next one is set, ending on the home
        // view. When the review is off the whole walk is skipped and the game starts at once.
        for (CameraState state : {CameraState::ReviewEnd, CameraState::Review, CameraState::Home}) {
            cam->SetCam(state);
            const CameraInfo* info = cam->camcurrent();
            // A state without camera info waits zero seconds instead of stopping the sequence.
            co_await Platform::WaitForSeconds{info ? info->time : 0.0f};
        }
    }
    // The game is started before the in-game canvas is set up, and does not depend on a UI manager
    // being there.
    if (GameController* game = GameController::Instance()) game->Play();
    UIMainManager* ui = UIMainManager::Instance();
    if (!ui) co_return;
    if (ui->joystick) ui->joystick->Enable();
    ui->ingameCanvas->SetInfo();
}

}  // namespace Doll
