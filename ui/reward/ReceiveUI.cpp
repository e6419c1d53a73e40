/*
 * Runs one reusable prize card for several features. Each SetOpen variant calls Open to note the
 * source and allow a claim, stores the prize, draws it with ShowGold or ShowSkin, and shows the
 * panel. BtnClaimOnClick then branches on `locate`, because the prize fields of one source keep
 * their old values while another is using the card.
 */
#include "ui/reward/ReceiveUI.h"

#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/minigames/hammer/SmashingHammerController.h"
#include "meta/luckyspin/LuckySpin.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "ui/UIMainManager.h"
#include "ui/framework/Pictures.h"
#include "ui/framework/ScreenKit.h"
#include "ui/framework/Shown.h"

namespace Doll {

namespace Kit = ScreenKit;

namespace {

// Needs a live GameManager, as the instance is used without a test.
const SpriteCollection& Sprites() { return GameManager::Instance()->spriteCollection; }

}  // namespace

ReceiveUI* ReceiveUI::Create(Platform::Transform& parent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "ReceivePanel", /*dimmed=*/true);
    auto* screen = panel->gameObject()->AddComponent<ReceiveUI>();
    Platform::Transform& card = Kit::Card(panel->transform(), "Card", {0, 40}, {820, 860})->transform();
    Kit::CardText(card, "Title", {0, 320}, {760, 100}, "YOU GOT", 80);
    Platform::UiImage* glow = Kit::IconImage(card, "Glow", {0, 60}, {420, 420}, Icon::Burst);
    glow->color.a = 0.5f;
    screen->imgReceive = Kit::Picture(card, "Prize", {0, 60}, {260, 260}, "coin");
    screen->txtNumReceive = Kit::Text(card, "Amount", {0, -130}, {700, 110}, "", 88, UiTheme::Gold);
    Platform::UiButton* claim = Kit::Button(card, "Claim", {0, -310}, {500, 150}, UiTheme::Green, "CLAIM", 72);
    claim->onClick.AddListener([screen] { screen->BtnClaimOnClick(); });
    screen->btnClaim = claim->gameObject();
    return screen;
}

// Resetting claimed_ is what makes the claim button work again; an opening that skipped this would
// ignore every press.
void ReceiveUI::Open(int location) {
    locate = location;
    claimed_ = false;
}

void ReceiveUI::ShowGold(int num) {
    SetShown(btnClaim, true);
    if (Platform::UiImage* image = imgReceive.Get()) image->texture = PictureTexture(Sprites().gold);
    // The card is reused, and a skin shown earlier will have hidden the amount.
    SetShown(txtNumReceive, true);
    if (Platform::UiLabel* label = txtNumReceive.Get()) label->SetText("+" + std::to_string(num));
}

void ReceiveUI::ShowSkin(bool body, int id) {
    SetShown(btnClaim, true);
    const auto& list = body ? Sprites().bodys : Sprites().hats;
    if (Platform::UiImage* image = imgReceive.Get()) image->texture = PictureTexture(PictureAt(list, id));
    // A skin has no amount, and the label may still hold the last gold prize's number.
    SetShown(txtNumReceive, false);
}

void ReceiveUI::SetOpen(RewardLuckySpinType type, int id, int num, int location) {
    Open(location);
    numReceive = num;
    idReceive = id;
    typeReceive = type;
    switch (type) {
        case RewardLuckySpinType::Gold: ShowGold(num); break;
        case RewardLuckySpinType::Hat2:
        case RewardLuckySpinType::Hat3:
        case RewardLuckySpinType::Hat5: ShowSkin(false, id); break;
        default: break;
    }
    Show();
}

// Keeps its type apart from the spin's, in typeReceiveSmash. Hats and bodies come from separate
// picture lists, so the case chosen decides which list `id` indexes.
void ReceiveUI::SetOpenSmashingHammer(RewardSmashingHammerType type, int id, int num, int location) {
    Open(location);
    numReceive = num;
    idReceive = id;
    typeReceiveSmash = type;
    switch (type) {
        case RewardSmashingHammerType::Gold: ShowGold(num); break;
        case RewardSmashingHammerType::Hat2:
        case RewardSmashingHammerType::Hat3:
        case RewardSmashingHammerType::Hat5: ShowSkin(false, id); break;
        case RewardSmashingHammerType::Body2:
        case RewardSmashingHammerType::Body3:
        case RewardSmashingHammerType::Body5: ShowSkin(true, id); break;
        default: break;
    }
    Show();
}

void ReceiveUI::SetOpenLuckyRoll(int type, int id, int location) {
    Open(location);
    typeLuckyRoll = type;
    idLuckyRoll = id;
    // Type 0 takes the picture from the hats and type 1 from the bodies; no amount is shown for
    // either.
    if (type == 0 || type == 1) ShowSkin(type == 1, id);
    Show();
}

void ReceiveUI::BtnClaimOnClick() {
    // One claim per opening, however often the handler is reached.
    if (claimed_) return;
    claimed_ = true;
    // Both the source and the type must match. After a gold spin, typeReceive is still Gold when
    // the hammer opens the card, and without the test on locate its claim would count as spin gold
    // too. With locate 2 both flags are false, and the claim just closes the card.
    const bool spinGold = locate == 0 && typeReceive == RewardLuckySpinType::Gold;
    const bool hammerGold = locate == 1 && typeReceiveSmash == RewardSmashingHammerType::Gold;
    GameManager* gm = GameManager::Instance();
    UIMainManager* ui = UIMainManager::Instance();
    // The spin's gold waits in the save until this claim pays it; taken here, it is saved with the payment.
    if (spinGold && gm && gm->luckySpin) gm->luckySpin->TakePrizeGold();
    if (Platform::UiImage* image = imgReceive.Get(); image && ui) {
        if (spinGold) ui->GetCoin(&image->transform(), numReceive);
        // The hammer paid its gold when it was won: the coins only show it.
        if (hammerGold) ui->GetCoinEff(&image->transform(), numReceive);
    }
    if (locate == 0 && ui && ui->luckySpinPanel) ui->luckySpinPanel->SetWheel();
    // The third hammer prize claimed: the stage is over.
    GameController* game = GameController::Instance();
    if (locate == 1 && ui && ui->smashingHammerPanel && game)
        if (SmashingHammerController* stage = game->smashingHammerController.Get(); stage && stage->numSmash > 2) {
            // With numSmash at 1 or 2 the stage stays open behind the card for the next hit; from
            // 3 on, its screen is hidden and the stage is closed.
            ui->smashingHammerPanel->Hide();
            stage->Close();
        }
    Hide();
}

}  // namespace Doll
