/*
 * Runs the panel of the hammer stage: three prize cards, a smash button and a way out. The
 * SmashingHammerController owns the progress in numSmash, and this screen asks it for a hit and
 * then follows its events. HammerPrizeEvent ticks a card and opens the receive panel, while
 * HammerStepEvent readies the button for the next hit. The first hit is free and later ones go
 * through a rewarded video, with videoAsked_ blocking presses until the answer comes.
 */
#include "ui/minigames/SmashingHammerCanvas.h"

#include <string>

#include "core/events/EventManager.h"
#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/minigames/hammer/SmashingHammerController.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "services/ads/AdManager.h"
#include "ui/UIMainManager.h"
#include "ui/framework/Pictures.h"
#include "ui/framework/ScreenKit.h"
#include "ui/framework/Shown.h"

namespace Doll {

namespace Kit = ScreenKit;
using Tamsort::Core::Runtime::EventManager;

namespace {

constexpr float kGrow = 0.5f;
constexpr float kContinueDelay = 1.0f;

const SpriteCollection& Sprites() { return GameManager::Instance()->spriteCollection; }

// Whatever is not listed here, Gold or None has its picture taken from the hats, so a new body
// type must be added to this test.
bool IsBody(RewardSmashingHammerType t) {
    return t == RewardSmashingHammerType::Body2 || t == RewardSmashingHammerType::Body3 ||
           t == RewardSmashingHammerType::Body5;
}

}  // namespace

// The meaning of id depends on the type: for Gold it is the amount written under the coin,
// otherwise an index into the body or hat pictures, with no count shown. None only clears the tick
// and leaves the picture and count as they were.
void RewardItemHammer::Init(RewardSmashingHammerType type, int id) {
    SetShown(won, false);
    Platform::UiImage* image = imgReward.Get();
    Platform::UiLabel* count = txtCount.Get();
    if (!image || !count) return;
    if (type == RewardSmashingHammerType::Gold) {
        image->texture = PictureTexture(Sprites().gold);
        SetShown(txtCount, true);
        count->SetText(std::to_string(id));
    } else if (type != RewardSmashingHammerType::None) {
        image->texture = PictureTexture(PictureAt(IsBody(type) ? Sprites().bodys : Sprites().hats, id));
        SetShown(txtCount, false);
    }
}

SmashingHammerCanvas* SmashingHammerCanvas::Create(Platform::Transform& parent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "SmashingHammerCanvas", /*dimmed=*/false);
    auto* screen = panel->gameObject()->AddComponent<SmashingHammerCanvas>();
    Platform::Transform& t = panel->transform();

    Platform::Transform& title = Platform::UiFactory::Element(t, "Title", {0, -300}, {1000, 150}, Kit::kTop)->transform();
    Kit::Text(title, "Shade", {6, -8}, {1000, 150}, "SMASH IT!", 110, UiTheme::PinkDark);
    Kit::Text(title, "Face", {0, 0}, {1000, 150}, "SMASH IT!", 110, UiTheme::Gold)->outlineColor = UiTheme::GoldDark;

    for (size_t i = 0; i < screen->lstRwd.size(); ++i) {
        // Centres the row on the middle card: the three cards stand at -300, 0 and 300.
        const float x = (static_cast<float>(i) - 1.0f) * 300.0f;
        Platform::UiImage* card = Kit::Card(t, "Reward" + std::to_string(i), {x, -560}, {260, 250}, Kit::kTop);
        auto* item = card->gameObject()->AddComponent<RewardItemHammer>();
        item->imgBg = card;
        item->imgReward = Kit::Picture(card->transform(), "Prize", {0, 25}, {150, 150}, "coin");
        item->txtCount = Kit::CardText(card->transform(), "Count", {0, -85}, {240, 60}, "", 46);
        Platform::UiImage* check = Kit::IconImage(card->transform(), "Won", {95, 95}, {90, 90}, Icon::Check);
        item->won = check->gameObject();
        screen->lstRwd[i] = item;
    }

    Platform::UiButton* smash = Kit::Button(t, "Smash", {0, 420}, {640, 180}, UiTheme::Blue, "FREE HIT", 76,
                                            Icon::Video, Kit::kBottom);
    smash->onClick.AddListener([screen] { screen->BtnSmashOnClick(); });
    screen->btnSmash = smash;
    screen->txtBtnSmash = Kit::Caption(*smash);
    if (Platform::UiImage* icon = Kit::ButtonIcon(*smash)) screen->iconVideo = icon->gameObject();
    Platform::UiButton* next = Kit::Button(t, "Continue", {0, 240}, {420, 110}, UiTheme::Steel, "CONTINUE", 54,
                                           std::nullopt, Kit::kBottom);
    next->onClick.AddListener([screen] { screen->BtnContinueClick(); });
    screen->btnContinue = next->gameObject();
    next->gameObject()->SetActive(false);
    return screen;
}

// Looked up afresh on each use and null when there is no game or no stage, so each caller tests
// the result.
SmashingHammerController* SmashingHammerCanvas::Stage() {
    GameController* game = GameController::Instance();
    return game ? game->smashingHammerController.Get() : nullptr;
}

void SmashingHammerCanvas::Awake() {
    BaseUI::Awake();
    EventManager& bus = EventManager::Instance();
    bus.AddListener<HammerStepEvent, SmashingHammerCanvas>(this, &SmashingHammerCanvas::OnStep);
    bus.AddListener<HammerPrizeEvent, SmashingHammerCanvas>(this, &SmashingHammerCanvas::OnPrize);
}

// Takes off the same two handlers that Awake added. The bus is shared and would otherwise keep
// calling into a destroyed screen.
void SmashingHammerCanvas::OnDestroy() {
    EventManager& bus = EventManager::Instance();
    bus.RemoveListener<HammerStepEvent, SmashingHammerCanvas>(this, &SmashingHammerCanvas::OnStep);
    bus.RemoveListener<HammerPrizeEvent, SmashingHammerCanvas>(this, &SmashingHammerCanvas::OnPrize);
}

// Undoes what the last visit left behind: a hit shrinks the smash button to nothing and disables
// it, so scale and interactable are both restored here.
void SmashingHammerCanvas::SetOpen() {
    videoAsked_ = false;
    if (Platform::UiButton* b = btnSmash.Get()) {
        b->interactable = true;
        b->transform().SetLocalScale({1, 1, 1});
    }
    SetShown(btnContinue, false);
    // The run is over: its header and hints make way for the stage.
    if (UIMainManager* ui = UIMainManager::Instance()) {
        ui->ingameCanvas->Hide();
        if (ui->TutorialCanvas) ui->TutorialCanvas->Hide();
    }
    Show();
    // Enabling the stage draws its prizes and offers the free hit.
    if (SmashingHammerController* c = Stage()) {
        c->gameObject()->SetActive(true);
        // Must come after the stage is enabled, or the cards would show the prizes from before the
        // draw.
        for (size_t i = 0; i < lstRwd.size(); ++i)
            if (RewardItemHammer* item = lstRwd[i].Get()) item->Init(c->lstType[i], c->lstIdRwd[i]);
    }
}

void SmashingHammerCanvas::OnStep(const HammerStepEvent& e) { SetBtnSmash(e.numSmash); }

void SmashingHammerCanvas::SetBtnSmash(int numSmash) {
    static constexpr const char* kLabels[] = {"FREE HIT", "ALIEN HIT", " MONSTER HIT"};
    // The labels cover steps 0 to 2. Any other step returns here, so after the last hit the button
    // stays as Hit left it, shrunk and disabled.
    if (numSmash < 0 || numSmash > 2) return;
    Platform::UiButton* b = btnSmash.Get();
    if (!b) return;
    if (auto* image = b->gameObject()->GetComponent<Platform::UiImage>())
        image->color = numSmash == 0 ? UiTheme::Blue : UiTheme::Orange;
    if (Platform::UiLabel* label = txtBtnSmash.Get()) label->SetText(kLabels[numSmash]);
    SetShown(iconVideo, numSmash > 0);
    b->interactable = true;
    // Hit may still be shrinking the button; that tween has to stop or the two would pull the
    // scale in opposite directions.
    Platform::Tween::Kill(b->transform());
    // The tween finishes later, when the screen may be gone, so the callback holds a reference it
    // can test and not a bare pointer.
    const Platform::ObjRef<SmashingHammerCanvas> self(this);
    Platform::Tween::Scale(b->transform(), {1, 1, 1}, kGrow).SetLink(b->gameObject()).OnComplete([self, numSmash] {
        SmashingHammerCanvas* screen = self.Get();
        Platform::GameObject* next = screen ? screen->btnContinue.Get() : nullptr;
        if (!next) return;
        // Before the free hit there is no way to continue; the button is offered from the first
        // paid step on.
        if (numSmash == 0) {
            next->SetActive(false);
            return;
        }
        Platform::Tween::Kill(next->transform());
        // Active but at zero size during the delay, so it cannot be seen until it grows. Smash
        // takes 0.5 s to grow, then come the 1 s delay and 0.5 s of growth, so Continue is at full
        // size 2 s after the step.
        next->transform().SetLocalScale({0, 0, 1});
        next->SetActive(true);
        Platform::Tween::Scale(next->transform(), {1, 1, 1}, kGrow).SetDelay(kContinueDelay).SetLink(next);
    });
}

void SmashingHammerCanvas::BtnSmashOnClick() {
    SmashingHammerController* c = Stage();
    // Refused while a hit is playing, while a video is awaited and once all prizes are taken.
    if (!c || c->isHitting() || videoAsked_ || c->numSmash >= SmashingHammerController::kPrizes) return;
    if (c->numSmash == 0) {
        Hit();
        return;
    }
    auto* ads = Tamsort::Ads::AdManager::Instance();
    if (!ads) return;
    // Dead while the video is asked for: a second press would ask again and hit twice.
    videoAsked_ = true;
    if (Platform::UiButton* b = btnSmash.Get()) b->interactable = false;
    const Platform::ObjRef<SmashingHammerCanvas> self(this);
    // Shared by both outcomes. The flag is cleared first in either case; a paid video leads to the
    // hit, and an unpaid one makes the button pressable again so the player can retry.
    const auto answered = [self](bool paid) {
        SmashingHammerCanvas* screen = self.Get();
        if (!screen) return;
        screen->videoAsked_ = false;
        if (paid)
            screen->Hit();
        else if (Platform::UiButton* b = screen->btnSmash.Get())
            b->interactable = true;
    };
    // A false return means that no video was started, so it is answered as unpaid; otherwise
    // videoAsked_ would block the buttons until the next SetOpen.
    if (!ads->ShowRewardedVideo([answered] { answered(true); }, [answered] { answered(false); })) answered(false);
}

void SmashingHammerCanvas::Hit() {
    SmashingHammerController* c = Stage();
    // The controller can refuse the hit, and then the buttons stay as they are.
    if (!c || !c->Hit()) return;
    SetShown(btnContinue, false);
    if (Platform::UiButton* b = btnSmash.Get()) {
        Platform::Tween::Kill(b->transform());
        b->interactable = false;
        Platform::Tween::Scale(b->transform(), {0, 0, 1}, kGrow).SetLink(b->gameObject());
    }
}

void SmashingHammerCanvas::OnPrize(const HammerPrizeEvent& e) {
    SmashingHammerController* c = Stage();
    // The step number serves as the card index, so the event has to arrive while numSmash still
    // counts the hits before this one: the first prize comes at 0 and ticks card 0. Without a
    // stage, -1 skips the card but the receive panel still opens.
    const int k = c ? c->numSmash : -1;
    if (k >= 0 && k < static_cast<int>(lstRwd.size()))
        if (RewardItemHammer* item = lstRwd[static_cast<size_t>(k)].Get()) SetShown(item->won, true);
    if (UIMainManager* ui = UIMainManager::Instance(); ui && ui->receivePanel)
        ui->receivePanel->SetOpenSmashingHammer(e.type, e.id, e.num, 1);
}

void SmashingHammerCanvas::BtnContinueClick() {
    SmashingHammerController* c = Stage();
    // Leaving during a hit or a pending video would let its prize or answer arrive on a closed
    // stage. The visibility test drops a second press after Hide.
    if (!IsVisible() || (c && c->isHitting()) || videoAsked_) return;
    if (UIMainManager* ui = UIMainManager::Instance()) ui->ShowInterClosePopup();
    Hide();
    if (c) c->Close();
}

}  // namespace Doll
