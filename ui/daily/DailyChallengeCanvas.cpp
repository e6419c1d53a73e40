/*
 * Builds the daily challenges pop-up and keeps its three rows in step with the player's challenge
 * profile. Create lays the card out once with placeholder texts, and SetInfo fills the rows from
 * the profile each time the panel opens and again after a claim. A claim goes to the profile
 * first, which pays and saves; the coins and the redraw follow. The profile holds the truth about
 * progress and claims, and the rows only mirror it.
 */
#include "ui/daily/DailyChallengeCanvas.h"

#include "game/flow/GameManager.h"
#include "model/data/DailyChallengeData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiPanel.h"
#include "services/tracking/TrackingConstants.h"
#include "services/tracking/TrackingManager.h"
#include "ui/UIMainManager.h"
#include "ui/daily/PanelParts.h"
#include "ui/framework/ScreenKit.h"
#include "ui/framework/Shown.h"
#include "ui/reward/ParticleAttractorManager.h"

namespace Doll {

namespace Kit = ScreenKit;

namespace {

// Returns a reference, so a Claim made through it changes the player's own profile and not a copy.
// GameManager and its PlayerProfile must exist by then.
DailyChallengeProfile& Challenges() { return GameManager::Instance()->PlayerProfile->DailyChallengeProfile; }

// Related types share a picture: both push goals use the burst and the three minigame goals the
// star. A type with no case gets the target, so a new one still has an icon.
Icon StepIcon(ChallengeItemType type) {
    switch (type) {
        case ChallengeItemType::FinishTop3: return Icon::Trophy;
        case ChallengeItemType::PushOneLevel:
        case ChallengeItemType::Push: return Icon::Burst;
        case ChallengeItemType::GotoLevel: return Icon::Flag;
        case ChallengeItemType::CompleteDalgona:
        case ChallengeItemType::CompleteTugofWar:
        case ChallengeItemType::CompleteMarble: return Icon::Star;
        default: return Icon::Target;
    }
}

// Shared by the track, its fill and the label, so a full bar covers the track exactly.
constexpr float kBarWidth = 430;

}  // namespace

DailyChallengeCanvas* DailyChallengeCanvas::Create(Platform::Transform& parent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "DailyChallengeCanvas", /*dimmed=*/true);
    auto* screen = panel->gameObject()->AddComponent<DailyChallengeCanvas>();
    Platform::Transform& card = Kit::Card(panel->transform(), "Card", {0, 0}, {960, 1260})->transform();
    PanelParts::Header(card, "DAILY CHALLENGES", UiTheme::Orange, 630);
    Kit::CardText(card, "Note", {0, 470}, {900, 60}, "Three new challenges every day", 40)->color = UiTheme::InkSoft;
    for (int id = 0; id < 3; ++id) {
        DailyChallengeItem& row = screen->dailyChallengeItem[static_cast<size_t>(id)];
        row.id = id;
        // Row centres fall at y 270, -50 and -370. The step of 320 with a height of 280 leaves 40
        // between rows.
        Platform::UiImage* bg = Kit::Card(card, "Row" + std::to_string(id), {0, 270.0f - 320.0f * id}, {880, 280},
                                          Kit::kCentre, UiTheme::CardShade);
        bg->cornerRadius = 40;
        Platform::Transform& r = bg->transform();
        row.row = bg->gameObject();
        Platform::UiImage* disc = Kit::Card(r, "Disc", {-350, 20}, {130, 130}, Kit::kCentre, UiTheme::Orange);
        disc->shape = Platform::UiShape::Circle;
        row.icon = Kit::IconImage(disc->transform(), "Icon", {0, 0}, {90, 90}, Icon::Target);
        row.txtName = Kit::CardText(r, "Name", {10, 82}, {560, 70}, "", 40);
        row.txtName->align = Platform::UiTextAlign::Left;
        Platform::UiImage* track = Kit::Card(r, "Bar", {-50, -20}, {kBarWidth, 56}, Kit::kCentre, UiTheme::Steel);
        track->cornerRadius = 28;
        track->shadowOffset = {0, 0};
        Platform::UiImage* fill =
            Kit::Card(track->transform(), "Fill", {0, 0}, {kBarWidth, 56}, Kit::kCentre, UiTheme::Green);
        fill->cornerRadius = 28;
        fill->shadowOffset = {0, 0};
        // The fill is only drawn; it takes no touches of its own.
        fill->raycastTarget = false;
        row.slide = fill;
        row.txtCollect = Kit::Text(track->transform(), "Collect", {0, 0}, {kBarWidth, 56}, "0/1", 38);
        Kit::Picture(r, "Coin", {-230, -95}, {60, 60}, "coin");
        row.txtReward = Kit::Text(r, "Reward", {-130, -95}, {160, 60}, "0", 44, UiTheme::Gold);
        row.txtReward->outlineColor = UiTheme::GoldDark;
        row.btnClaim = Kit::Button(r, "Claim", {320, -40}, {210, 110}, UiTheme::Green, "CLAIM", 46);
        // `id` is captured by value, which gives each button its own row number. A reference would
        // dangle once the loop has ended.
        row.btnClaim->onClick.AddListener([screen, id] { screen->BtnClaimClick(id); });
        // Shares the claim button's centre, so SetInfo must show only one of them at a time.
        Platform::UiImage* tick = Kit::Card(r, "Tick", {320, -40}, {110, 110}, Kit::kCentre, UiTheme::Green);
        tick->shape = Platform::UiShape::Circle;
        Kit::IconImage(tick->transform(), "Check", {0, 0}, {80, 80}, Icon::Check);
        row.tick = tick->gameObject();
    }
    screen->btnClose = PanelParts::CloseButton(card, {440, 600});
    screen->btnClose->onClick.AddListener([screen] { screen->BtnClose(); });
    return screen;
}

// The rows are filled before the panel opens, so it does not come up with the placeholders or the
// state of an earlier visit.
void DailyChallengeCanvas::Open() {
    SetInfo();
    PanelParts::OpenOverHome(*this);
    Tamsort::Tracking::TrackingManager::TrackEvent(Tamsort::Tracking::TrackingEvent::open_dailychallenge, "", "");
}

void DailyChallengeCanvas::SetInfo() {
    const DailyChallengeProfile& c = Challenges();
    for (DailyChallengeItem& row : dailyChallengeItem) {
        // With a count of 2, rows 0 and 1 are filled and row 2 is hidden. Skipping the rest also
        // keeps the loop from asking the profile for a challenge it does not have.
        const bool drawn = row.id < c.Count();
        SetShown(row.row, drawn);
        if (!drawn) continue;
        const ChallengeItemType type = c.Type(row.id);
        const ChallengeProgress p = c.Progress(row.id);
        row.reward = c.Reward(row.id);
        if (Platform::UiImage* icon = row.icon.Get()) icon->texture = IconTexture(StepIcon(type));
        if (Platform::UiLabel* name = row.txtName.Get())
            name->SetText(ChallengeText(type, c.lstChallengeTarget[static_cast<size_t>(row.id)]));
        if (Platform::UiLabel* collect = row.txtCollect.Get())
            collect->SetText(std::to_string(p.shown) + "/" + std::to_string(p.total));
        // Both sides are cast first: 2 of 5 gives 0.4, where whole-number division would give 0
        // until the challenge was complete.
        if (Platform::UiImage* fill = row.slide.Get())
            fill->fillAmount = static_cast<float>(p.shown) / static_cast<float>(p.total);
        if (Platform::UiLabel* reward = row.txtReward.Get()) reward->SetText(std::to_string(row.reward));
        const bool claimed = c.Claimed(row.id);
        // Three states come out of this: unfinished shows the button as not claimable, finished
        // shows it as claimable, and claimed hides it in favour of the tick.
        if (Platform::UiButton* claim = row.btnClaim.Get()) {
            claim->gameObject()->SetActive(!claimed);
            PanelParts::SetClaimable(claim, p.complete());
        }
        SetShown(row.tick, claimed);
    }
}

void DailyChallengeCanvas::BtnClaimClick(int id) {
    // The id indexes the row array below, so it is checked here and not left to the callers.
    if (!IsVisible() || id < 0 || id >= static_cast<int>(dailyChallengeItem.size())) return;
    // Zero means nothing was paid, so no coins fly and the rows stay as they are.
    if (Challenges().Claim(id) == 0) return;  // paid and saved at once; the coins only show it
    // Spawn and not Pay, since Pay would add the gold a second time.
    if (ParticleAttractorManager* coins = ParticleAttractorManager::Instance())
        if (Platform::UiButton* claim = dailyChallengeItem[static_cast<size_t>(id)].btnClaim.Get())
            coins->Spawn(&claim->transform(), {});
    // Comes after the coins are spawned, because it deactivates the button they start from.
    SetInfo();
}

// Closing leads back to the home screen, so a call while this panel is hidden must do nothing.
void DailyChallengeCanvas::BtnClose() {
    if (IsVisible()) PanelParts::CloseToHome(*this);
}

}  // namespace Doll
