/*
 * Builds the win face and settles the run's gold. SetInfo stores the amount in gold, and both
 * buttons lead to SpawParticle, which takes the amount out, leaves 0 behind and hands it to the
 * flying coins or straight to the profile. Continue then waits for that payment's callback before
 * it opens the bonus stage or the next level. SetInfo has to run for each win, because it sets the
 * amount and makes the buttons work again.
 */
#include "ui/end/WinPanel.h"

#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/minigames/hammer/SmashingHammerController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingConstants.h"
#include "services/tracking/TrackingManager.h"
#include "ui/UIMainManager.h"
#include "ui/end/BarReceiveEndGame.h"
#include "ui/framework/AnimationUI.h"
#include "ui/framework/ScreenKit.h"
#include "ui/framework/Shown.h"
#include "ui/reward/ParticleAttractorManager.h"

namespace Doll {

namespace Kit = ScreenKit;
namespace Ui = Platform::UiFactory;
using Kind = TweenAnimation::Kind;
using Tamsort::Tracking::TrackingEvent;
using Tamsort::Tracking::TrackingParameter;

WinPanel* WinPanel::Create(Platform::Transform& parent) {
    Platform::GameObject* root = Ui::Element(parent, "WinPanel", {0, 0}, {1080, 1920});
    auto* win = root->AddComponent<WinPanel>();
    auto* animation = root->AddComponent<AnimationUI>();
    win->_animationUi = animation;
    Platform::Transform& card = Kit::Card(root->transform(), "Card", {0, 20}, {900, 1180})->transform();
    Platform::UiImage* trophy = Kit::IconImage(card, "Trophy", {0, 590}, {260, 260}, Icon::Trophy);
    win->txTitle = Kit::CardText(card, "Title", {0, 420}, {860, 90}, "LEVEL COMPLETE!", 68);

    Platform::UiImage* coin = Kit::Picture(card, "IconGold", {-130, 270}, {150, 150}, "coin");
    win->icongold = coin->gameObject();
    Platform::UiLabel* amount = Kit::Text(card, "Gold", {130, 270}, {300, 150}, "0", 120, UiTheme::Gold);
    amount->outlineColor = UiTheme::GoldDark;
    amount->align = Platform::UiTextAlign::Left;
    win->txgold = amount;

    Platform::UiImage* kills = Ui::Image(card, "Kills", {0, 110}, {560, 96}, UiTheme::Night, 48);
    kills->raycastTarget = false;
    Kit::IconImage(kills->transform(), "Skull", {-220, 0}, {72, 72}, Icon::Skull);
    Kit::Text(kills->transform(), "Caption", {-20, 0}, {300, 96}, "KILLED", 50);
    win->numNPCKilledText = Kit::Text(kills->transform(), "Number", {190, 0}, {160, 96}, "0", 64, UiTheme::Pink);

    win->bar = BarReceiveEndGame::Create(card);

    Platform::UiButton* x3 = Kit::Button(card, "BtX3", {0, -300}, {640, 170}, UiTheme::Green, "x3 REWARD", 72,
                                         Icon::Video);
    x3->onClick.AddListener([win] { win->X3(); });
    win->btX3 = x3->gameObject();
    Platform::UiButton* next = Kit::Button(card, "NoThank", {0, -480}, {460, 120}, UiTheme::Steel, "CONTINUE", 56);
    next->onClick.AddListener([win] { win->NoThank(); });

    animation->Add(trophy->transform(), Kind::Pop, 0.1f, 0.5f);
    animation->Add(coin->transform(), Kind::Pop, 0.25f);
    animation->Add(x3->transform(), Kind::Pop, 0.4f);
    animation->Add(x3->transform(), Kind::Pulse, 0.9f, 0.5f);
    animation->Add(next->transform(), Kind::SlideIn, 1.0f, 0.35f, {0, -160, 0});
    return win;
}

void WinPanel::SetInfo(int _gold, int numNPC) {
    gold = _gold;
    if (Platform::UiLabel* kills = numNPCKilledText.Get()) kills->SetText(std::to_string(numNPC));
    // The panel is reused from win to win, so the last win's continue tap and hidden x3 button are
    // undone here.
    btpress = false;
    SetShown(btX3, true);
    if (Platform::UiLabel* label = txgold.Get()) label->SetText(std::to_string(gold));
    // The title shows the profile's level plus one: a stored 4 reads "LEVEL 5 COMPLETE!".
    if (Platform::UiLabel* title = txTitle.Get())
        title->SetText("LEVEL " + std::to_string(GameManager::Instance()->PlayerProfile->level + 1) + " COMPLETE!");
    if (BarReceiveEndGame* b = bar.Get()) b->SetInfo();
    if (AnimationUI* animation = _animationUi.Get()) animation->PlayAnimation();
}

void WinPanel::SpawParticle(std::function<void()> then) {
    // The amount leaves the field before anything else runs, so a later call from the other button
    // or a late video finds 0 and pays nothing.
    const int owed = gold;
    gold = 0;
    ParticleAttractorManager* coins = ParticleAttractorManager::Instance();
    // With no coin manager there is nothing to fly, so the gold is credited and saved directly;
    // otherwise Pay receives the amount below.
    if (owed != 0 && !coins) {
        PlayerProfile& profile = *GameManager::Instance()->PlayerProfile;
        profile.ChangedGold(owed);
        profile.SaveData();
    }
    // Also taken after the direct credit above. When x3 has already emptied the field, continue
    // comes through here and goes on at once.
    if (owed == 0 || !coins) {
        if (then) then();
        return;
    }
    // If the coin icon is gone, Pay gets a null start but still the full amount and the callback.
    Platform::GameObject* from = icongold.Get();
    coins->Pay(from ? &from->transform() : nullptr, owed, std::move(then));
}

void WinPanel::X3() {
    // Only continue sets this flag, so x3 is refused after continue, while continue stays open
    // during and after the video.
    if (btpress) return;
    if (auto* ads = Tamsort::Ads::AdManager::Instance()) {
        const Platform::ObjRef<WinPanel> self(this);
        ads->ShowRewardedVideo([self] {
            WinPanel* win = self.Get();
            if (!win) return;
            // Triples what is owed when the reward arrives: 50 becomes 150, but if continue has
            // paid in the meantime, 0 stays 0 and no coins fly.
            win->gold *= 3;
            win->SpawParticle({});
            Tamsort::Tracking::TrackingManager::TrackEvent(TrackingEvent::reward_complete, TrackingParameter::ad_place,
                                                           TrackingParameter::end_x3);
        });
    }
    // Asked once per panel, whatever the video's outcome.
    SetShown(btX3, false);
}

void WinPanel::NoThank() {
    if (btpress) return;
    // Closes both buttons until the next SetInfo, so a second tap while the coins fly cannot start
    // the next level twice.
    btpress = true;
    // Decided now and captured by value, because the check reads the profile's level, which must
    // still be that of the level just won.
    const bool hammer = CheckShowSmashingHammer();
    // This may run only when the coins land, so it captures just the flag and looks the managers
    // up again at that time.
    SpawParticle([hammer] {
        UIMainManager* ui = UIMainManager::Instance();
        GameController* game = GameController::Instance();
        if (ui) ui->endGameCanvas->Hide();
        if (hammer && game && ui && ui->smashingHammerPanel) {
            // The next level is saved before the stage opens: quitting during it cannot win its prizes twice.
            // Its own close asks for the interstitial, so none is asked here.
            game->SaveNextLevel();
            ui->smashingHammerPanel->SetOpen();
            return;
        }
        // Reached when no bonus stage is due, and also when one is due but its panel is missing.
        if (game) game->NextGame();
        if (auto* ads = Tamsort::Ads::AdManager::Instance()) ads->ShowInterstitialAds([] {});
    });
}

// Needs the config switch, a controller with a hammer stage and a listed level. With a stored
// level of 4 it asks about 5, the same number as in the title.
bool WinPanel::CheckShowSmashingHammer() const {
    const GameManager* gm = GameManager::Instance();
    if (!gm->config.isSmashingHammerView) return false;
    const GameController* game = GameController::Instance();
    // The level just won, before the next one is taken.
    return game && game->smashingHammerController && gm->dataSmashingHammer.OpensAfter(gm->PlayerProfile->level + 1);
}

}  // namespace Doll
