/*
 * Shows the dice game's screen: the target skins, the three dice, or a countdown with a video
 * offer. SetView picks the visible groups from the state in the rules' profile, and it runs on
 * opening, when the cooldown ends and after a video request. A tap on a die goes through the rules
 * first, then locks the buttons and starts the roll on the board controller. The screen keeps no
 * progress of its own; counts, targets and state are read from the rules each time.
 */
#include "ui/meta/LuckyRollCanvas.h"

#include <cstdio>

#include "core/utils/TimeUtils.h"
#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "meta/luckyroll/LuckyRoll.h"
#include "meta/luckyroll/LuckyRollController.h"
#include "model/profile/LuckyRollProfile.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "services/ads/AdManager.h"
#include "ui/UIMainManager.h"
#include "ui/framework/Pictures.h"
#include "ui/framework/ScreenKit.h"
#include "ui/framework/Shown.h"

namespace Doll {
namespace {

namespace Kit = ScreenKit;
using Platform::GameObject;

constexpr float kTargetY = 430.0f;
constexpr float kTargetX = 165.0f;
constexpr float kDie = 230.0f;
constexpr Platform::Color kDieOn = UiTheme::Green;
constexpr Platform::Color kDieOff = UiTheme::Steel;

// Null until there is a game with a roll controller, so callers test the result.
LuckyRollController* Board() {
    GameController* game = GameController::Instance();
    return game ? game->luckyRollController.Get() : nullptr;
}

// A target's card: the skin's picture and its pieces.
void BuildTarget(Platform::Transform& parent, const char* name, float x, Platform::ObjRef<GameObject>& card,
                 Platform::ObjRef<Platform::UiImage>& picture, Platform::ObjRef<Platform::UiLabel>& count) {
    Platform::UiImage* c = Kit::Card(parent, name, {x, kTargetY}, {300, 340});
    card = c->gameObject();
    Platform::UiImage* disc = Kit::Card(c->transform(), "Disc", {0, 40}, {220, 220}, Kit::kCentre, UiTheme::CardShade);
    disc->shape = Platform::UiShape::Circle;
    // This picture and the 0/0 below are placeholders until ShowTarget fills the card.
    picture = Kit::Picture(disc->transform(), "Picture", {0, 0}, {180, 180}, "star");
    count = Kit::CardText(c->transform(), "Count", {0, -122}, {280, 70}, "0/0", 56);
}

}  // namespace

LuckyRollCanvas* LuckyRollCanvas::Create(Platform::Transform& parent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "LuckyRollCanvas", /*dimmed=*/false);
    auto* screen = panel->gameObject()->AddComponent<LuckyRollCanvas>();
    Platform::Transform& t = panel->transform();

    Platform::UiImage* banner = Kit::Card(t, "Banner", {0, 650}, {640, 130}, Kit::kCentre, UiTheme::Purple);
    banner->outlineColor = Platform::Colors::White;
    banner->outlineWidth = 8.0f;
    Kit::IconImage(banner->transform(), "Icon", {-250, 0}, {100, 100}, Icon::Dice);
    Kit::Text(banner->transform(), "Title", {30, 0}, {520, 110}, "LUCKY ROLL", 78);
    BuildTarget(t, "Item1", -kTargetX, screen->item1, screen->imgItem1, screen->txtItem1);
    BuildTarget(t, "Item2", kTargetX, screen->item2, screen->imgItem2, screen->txtItem2);
    Kit::Text(t, "Hint", {0, 235}, {900, 70}, "Collect the pieces to win the skins!", 44);

    Platform::UiButton* close = Kit::Button(t, "Close", {100, -290}, {130, 130}, UiTheme::Red, "", 0, Icon::Close,
                                            Kit::kTopLeft);
    close->onClick.AddListener([screen] { screen->BtnCloseClick(); });
    screen->btnClose = close;

    GameObject* dice = Kit::Card(t, "GroupDice", {0, -560}, {900, 360}, Kit::kCentre, UiTheme::Glass)->gameObject();
    screen->groupDice = dice;
    Kit::Text(dice->transform(), "Tap", {0, 120}, {860, 70}, "TAP A DIE TO ROLL", 50, UiTheme::Gold);
    for (int i = 0; i < 3; ++i) {
        // Dice are numbered from 1 for the rules but stored from 0: i = 0 is die 1 at x = -280, i
        // = 2 is die 3 at x = 280.
        Platform::UiButton* die = Kit::RoundButton(dice->transform(), "Dice" + std::to_string(i + 1),
                                                   {(i - 1) * 280.0f, -30}, kDie, kDieOn, Icon::Dice, "", Kit::kCentre);
        // The number is copied into the listener, so each die keeps its own after the loop has
        // moved on.
        die->onClick.AddListener([screen, id = i + 1] { screen->BtnDiceClick(id); });
        screen->lstBtnDice[static_cast<size_t>(i)] = die;
        // Kept beside the button because SetGroupDice recolours the image apart from making the
        // button live or dead.
        screen->lstImgDice[static_cast<size_t>(i)] = die->GetComponent<Platform::UiImage>();
    }

    GameObject* cool = Kit::Card(t, "CoolDown", {0, -470}, {760, 230}, Kit::kCentre, UiTheme::Glass)->gameObject();
    screen->coolDownGo = cool;
    Kit::Text(cool->transform(), "Next", {0, 55}, {700, 70}, "NEW DICE IN", 48, UiTheme::Gold);
    screen->txtTime = Kit::Text(cool->transform(), "Time", {0, -40}, {700, 110}, "00:00:00", 96);
    Platform::UiButton* video = Kit::Button(t, "Video", {0, -690}, {620, 170}, UiTheme::Pink, "GET 3 DICE", 64,
                                            Icon::Video);
    video->onClick.AddListener([screen] { screen->BtnVideoClick(); });
    screen->btnVideo = video;
    return screen;
}

void LuckyRollCanvas::Awake() {
    BaseUI::Awake();
    LuckyRollScreen::Install(this);
}

void LuckyRollCanvas::OnDestroy() {
    // Clears the entry only if it is still this screen; otherwise destroying an old screen would
    // remove a newer one that has taken its place.
    if (LuckyRollScreen::Current() == this) LuckyRollScreen::Install(nullptr);
}

// A roll set on the screen takes precedence over the game's own. The result can be null, and
// callers check for it.
LuckyRoll* LuckyRollCanvas::Rules() const { return roll ? roll : GameLuckyRoll(); }

std::string LuckyRollCanvas::TimeFormat(int second) {
    // Negative time counts as zero. Hours are not wrapped at a day: 3725 gives 01:02:05 and 90000
    // gives 25:00:00.
    const int s = second < 0 ? 0 : second;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return text;
}

void LuckyRollCanvas::SetOpen() {
    if (UIMainManager* ui = UIMainManager::Instance()) ui->homeCanvas->Hide();
    // The board has to be active for play, as BtnDiceClick ignores taps while it is not;
    // BtnCloseClick switches it off again.
    if (LuckyRollController* board = Board()) board->gameObject()->SetActive(true);
    Show();
    // Both cards start hidden, so without rules, when SetInfoItem returns early, no placeholder
    // card is left on show.
    SetShown(item1, false);
    SetShown(item2, false);
    SetInfoItem();
}

void LuckyRollCanvas::OnInAnimationStart() {
    if (LuckyRoll* rules = Rules()) {
        // Both callbacks hold a plain pointer to this screen, so their tokens are kept for
        // OnOutAnimationStart to remove them.
        finishedToken_ = rules->CooldownFinishedCallback.Add([this] { SetView(); });
        updateToken_ = rules->CooldownUpdateCallback.Add([this](int left) {
            if (Platform::UiLabel* time = txtTime.Get()) time->SetText(TimeFormat(left));
        });
    }
    // Draws the present state at once instead of waiting for the next cooldown callback.
    SetView();
}

void LuckyRollCanvas::OnOutAnimationStart() {
    if (LuckyRoll* rules = Rules()) {
        rules->CooldownFinishedCallback.Remove(finishedToken_);
        rules->CooldownUpdateCallback.Remove(updateToken_);
    }
}

void LuckyRollCanvas::ShowTarget(int index, int type, int id, float x) {
    const Platform::ObjRef<GameObject>& card = index == 1 ? item1 : item2;
    SetShown(card, true);
    if (GameObject* c = card.Get()) c->transform().SetLocalPosition({x, kTargetY, 0});
    LuckyRoll* rules = Rules();
    GameManager* manager = GameManager::Instance();
    if (Platform::UiImage* picture = (index == 1 ? imgItem1 : imgItem2).Get(); picture && manager) {
        // Type 0 looks the id up among the hats, any other type among the bodies. An id outside
        // the list leaves the card's picture unchanged.
        const std::vector<std::string>& ids = type == 0 ? manager->spriteCollection.hats : manager->spriteCollection.bodys;
        if (id >= 0 && id < static_cast<int>(ids.size())) picture->texture = PictureTexture(ids[static_cast<size_t>(id)]);
    }
    if (Platform::UiLabel* count = (index == 1 ? txtItem1 : txtItem2).Get(); count && rules) {
        const LuckyRollProfile& p = rules->profile();
        // Collected pieces over the number needed: 3 of 5 reads 3/5.
        count->SetText(std::to_string(index == 1 ? p.numCollectItem1 : p.numCollectItem2) + "/" +
                       std::to_string(rules->GetNumCollectMax(type, id)));
    }
}

void LuckyRollCanvas::SetInfoItem() {
    LuckyRoll* rules = Rules();
    if (!rules) return;
    const LuckyRollProfile& p = rules->profile();
    const bool has1 = p.typeItem1 != LuckyRollProfile::kNoTarget, has2 = p.typeItem2 != LuckyRollProfile::kNoTarget;
    SetShown(item1, has1);
    SetShown(item2, has2);
    // A lone target is centred at x = 0; two stand side by side at -165 and 165.
    if (has1) ShowTarget(1, p.typeItem1, p.idItem1, has2 ? -kTargetX : 0.0f);
    if (has2) ShowTarget(2, p.typeItem2, p.idItem2, has1 ? kTargetX : 0.0f);
}

void LuckyRollCanvas::SetView() {
    // Undoes the lock that SetGroupDiceOff puts on the close button for a roll.
    if (Platform::UiButton* close = btnClose.Get()) close->interactable = true;
    LuckyRoll* rules = Rules();
    // Without rules the state falls back to Free: the dice are shown, but SetGroupDice leaves them
    // grey and dead.
    const LuckyRollState state = rules ? rules->profile().SpinState : LuckyRollState::Free;
    // The countdown shows in every state but Free, and the video button joins it only in the Video
    // state.
    SetShown(coolDownGo, state != LuckyRollState::Free);
    SetShown(groupDice, state == LuckyRollState::Free);
    SetShown(btnVideo, state == LuckyRollState::Video);
    // The view can be redrawn while a video is pending, for instance when the cooldown ends, and
    // that must not make the button live again.
    if (Platform::UiButton* video = btnVideo.Get()) video->interactable = !askingVideo_;
    if (Platform::UiLabel* time = txtTime.Get(); time && rules) time->SetText(TimeFormat(rules->SecondsLeft()));
    if (state == LuckyRollState::Free) SetGroupDice();
    SetInfoItem();
}

void LuckyRollCanvas::SetGroupDice() {
    LuckyRoll* rules = Rules();
    for (int i = 0; i < 3; ++i) {
        const bool available = rules && rules->IsDieAvailable(i + 1);
        if (Platform::UiButton* die = lstBtnDice[static_cast<size_t>(i)].Get()) die->interactable = available;
        if (Platform::UiImage* image = lstImgDice[static_cast<size_t>(i)].Get())
            image->color = available ? kDieOn : kDieOff;
    }
}

void LuckyRollCanvas::SetGroupDiceOff() {
    // Refreshes the colours first, so a die just used turns grey while the others stay green, then
    // makes all of them dead. SetView brings the available ones back.
    SetGroupDice();
    if (Platform::UiButton* close = btnClose.Get()) close->interactable = false;
    for (const auto& ref : lstBtnDice)
        if (Platform::UiButton* die = ref.Get()) die->interactable = false;
}

void LuckyRollCanvas::BtnDiceClick(int id) {
    LuckyRoll* rules = Rules();
    LuckyRollController* board = Board();
    // These checks come before UseDie, so no die is spent when the board is not able to roll.
    if (!rules || !board || !board->isMoved || !board->gameObject()->activeInHierarchy()) return;
    // The rules have the last word; if they refuse the die, nothing on screen changes.
    if (!rules->UseDie(id, Tamsort::Core::Runtime::TimeUtils::GetCurrentTimeInSecond())) return;
    // Dice and close button are locked before the roll begins, so the player can neither roll
    // again nor leave during it.
    SetGroupDiceOff();
    board->StartRoll();
}

void LuckyRollCanvas::BtnVideoClick() {
    LuckyRoll* rules = Rules();
    auto* ads = Tamsort::Ads::AdManager::Instance();
    // Ignored in the Free state, where there are dice to play, and while an earlier request is
    // open.
    if (!rules || !ads || askingVideo_ || rules->profile().SpinState == LuckyRollState::Free) return;
    askingVideo_ = true;
    const Platform::ObjRef<LuckyRollCanvas> self(this);
    // The common ending for success, failure and a refused request: it clears the flag before
    // SetView, which reads it to decide whether the button is live.
    const auto done = [self] {
        if (LuckyRollCanvas* panel = self.Get()) {
            panel->askingVideo_ = false;
            panel->SetView();
        }
    };
    if (Platform::UiButton* video = btnVideo.Get()) video->interactable = false;
    const bool asked = ads->ShowRewardedVideo(
        [self, done] {
            // The dice are given back before the redraw, so that SetView already sees the state
            // this leaves.
            if (LuckyRollCanvas* panel = self.Get())
                if (LuckyRoll* r = panel->Rules()) r->GiveDiceBack();
            done();
        },
        done);
    // A request that was not accepted is ended here, otherwise the flag would stay set and block
    // the button.
    if (!asked) done();
}

void LuckyRollCanvas::BtnCloseClick() {
    if (!IsVisible()) return;
    // The close button is dead during a roll, and this also stops calls that do not come from a
    // tap on it.
    if (const Platform::UiButton* close = btnClose.Get(); close && !close->interactable) return;
    Hide();
    if (LuckyRollController* board = Board()) board->gameObject()->SetActive(false);
    if (UIMainManager* ui = UIMainManager::Instance()) ui->homeCanvas->SetInfo();
}

void LuckyRollCanvas::GetCoin(int gold) {
    if (UIMainManager* ui = UIMainManager::Instance()) ui->GetCoinEff(&transform(), gold);
}

void LuckyRollCanvas::TargetCompleted(int type, int id) {
    // Without a main UI or a receive panel the completion is passed over and nothing opens.
    if (UIMainManager* ui = UIMainManager::Instance(); ui && ui->receivePanel) ui->receivePanel->SetOpenLuckyRoll(type, id, 2);
}

}  // namespace Doll
