/*
 * Builds the seven-day reward calendar and runs the daily claim. Create lays out the tiles once,
 * and SetInfo paints them from the daily reward profile when the opening animation starts. On a
 * claim the profile pays and saves at once; busy_ then locks the panel while the coins fly, until
 * a coroutine releases it and closes the panel. Closing is refused while a reward can be claimed.
 * The panel opens directly or, for a new day, one frame later if the home screen is still up.
 */
#include "ui/daily/DailyRewardPanel.h"

#include <cstdio>

#include "core/utils/TimeUtils.h"
#include "game/flow/GameManager.h"
#include "model/profile/DayClock.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "ui/UIMainManager.h"
#include "ui/daily/PanelParts.h"
#include "ui/framework/Pictures.h"
#include "ui/framework/ScreenKit.h"
#include "ui/framework/Shown.h"
#include "ui/reward/ParticleAttractorManager.h"

namespace Doll {

namespace Kit = ScreenKit;

namespace {

PlayerProfile& Profile() { return *GameManager::Instance()->PlayerProfile; }
DailyRewardProfile& Daily() { return Profile().DailyRewardProfile; }
// Combines the config's view switch and level threshold with the profile's own check. Both ways in
// from the home screen ask this first.
bool Available() {
    const Config& c = GameManager::Instance()->config;
    return Daily().CheckShow(c.isDailyRewardView, c.dailyRewardLevelShow);
}

constexpr glm::vec2 kTile{270, 300};
constexpr glm::vec2 kWideTile{850, 230};

DailyRewardItem MakeItem(Platform::Transform& card, int day, glm::vec2 at, glm::vec2 size) {
    DailyRewardItem item;
    // The layout follows from the size alone: anything wider than a normal tile's 270 gets the
    // week prize look, as the 850 wide tile does. `day` counts from 0, so the labels add 1.
    const bool wide = size.x > kTile.x;
    Platform::UiImage* tile =
        Kit::Card(card, "Day" + std::to_string(day + 1), at, size, Kit::kCentre, UiTheme::CardShade);
    tile->cornerRadius = 34;
    Platform::Transform& t = tile->transform();
    item.tile = tile;
    Platform::UiImage* ribbon =
        Kit::Card(t, "Ribbon", {0, size.y / 2 - 34}, {size.x - 24, 56}, Kit::kCentre, UiTheme::Purple);
    ribbon->cornerRadius = 26;
    item.txtDay = Kit::Text(ribbon->transform(), "Day", {0, 0}, {size.x, 56}, "DAY " + std::to_string(day + 1), 40);
    const glm::vec2 picture = wide ? glm::vec2{-180, -22} : glm::vec2{0, 0};
    item.imgItem = Kit::Picture(t, "Item", picture, wide ? glm::vec2{150, 150} : glm::vec2{130, 130}, "coin");
    if (wide)
        Kit::Text(t, "Prize", {140, 0}, {500, 80}, "WEEK PRIZE!", 62, UiTheme::Pink)->outlineColor = UiTheme::PinkDark;
    item.txtNumber = Kit::Text(t, "Number", wide ? glm::vec2{140, -70} : glm::vec2{0, -102}, {size.x, 70}, "+0",
                               wide ? 60 : 52, UiTheme::Gold);
    item.txtNumber->outlineColor = UiTheme::GoldDark;
    // A frame for today's tile: 16 larger in each direction, so 8 stick out on every side, with a
    // clear middle and only the gold outline visible.
    Platform::UiImage* sun =
        Kit::Card(t, "Sun", {0, 0}, size + glm::vec2{16, 16}, Kit::kCentre, Platform::Colors::Clear);
    sun->cornerRadius = 40;
    sun->outlineColor = UiTheme::Gold;
    sun->outlineWidth = 10;
    sun->raycastTarget = false;
    sun->shadowOffset = {0, 0};
    item.sunGo = sun->gameObject();
    Platform::UiImage* shade = Kit::Card(t, "Received", {0, 0}, size, Kit::kCentre, {0.1f, 0.1f, 0.2f, 0.45f});
    shade->cornerRadius = 34;
    shade->shadowOffset = {0, 0};
    Kit::IconImage(shade->transform(), "Check", {0, 0}, {120, 120}, Icon::Check);
    item.receivedGo = shade->gameObject();
    // Sits 42 in from the right and bottom edges, which is (93, -108) on a 270 by 300 tile.
    item.lockGo = Kit::IconImage(t, "Lock", {size.x / 2 - 42, -size.y / 2 + 42}, {56, 56}, Icon::Lock)->gameObject();
    return item;
}

void SetDay(DailyRewardItem& item, const DailyRewardProfile& daily, int id) {
    const int claimDay = daily.ClaimDayReward;
    // With ClaimDayReward at 2 and DayClaimed false, days 0 and 1 are received, day 2 is today's
    // and days 3 to 6 are locked. Once DayClaimed is true, day 2 counts as received and no tile is
    // today's.
    const bool received = id < claimDay || (id == claimDay && daily.DayClaimed);
    const bool today = id == claimDay && !daily.DayClaimed;
    SetShown(item.receivedGo, received);
    SetShown(item.sunGo, today);
    SetShown(item.lockGo, id > claimDay);
    if (Platform::UiImage* tile = item.tile.Get()) tile->color = today ? UiTheme::Card : UiTheme::CardShade;
    const auto i = static_cast<size_t>(id);
    // The type and number lists are separate and either may be too short for this day. Such a day
    // falls back to None and 0, which draws a coin with "+0".
    const bool known = i < daily.lstItemClaimedType.size() && i < daily.lstItemClaimedNum.size();
    const auto type = known ? static_cast<RewardItemType>(daily.lstItemClaimedType[i]) : RewardItemType::None;
    const int value = known ? daily.lstItemClaimedNum[i] : 0;
    const bool skin = type == RewardItemType::Hat || type == RewardItemType::Body;
    const SpriteCollection& sprites = GameManager::Instance()->spriteCollection;
    if (Platform::UiImage* img = item.imgItem.Get())
        img->texture = PictureTexture(
            skin ? sprites.GetSkin(type == RewardItemType::Hat ? SkinType::Hat : SkinType::Body, value) : "coin");
    if (Platform::UiLabel* number = item.txtNumber.Get()) {
        // For a hat or body the value selects the skin's picture and is not an amount, so the
        // number is hidden.
        number->gameObject()->SetActive(!skin);
        number->SetText("+" + std::to_string(value));
    }
}

}  // namespace

DailyRewardPanel* DailyRewardPanel::Create(Platform::Transform& parent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "DailyRewardCanvas", /*dimmed=*/true);
    auto* screen = panel->gameObject()->AddComponent<DailyRewardPanel>();
    Platform::Transform& card = Kit::Card(panel->transform(), "Card", {0, 0}, {960, 1400})->transform();
    PanelParts::Header(card, "DAILY REWARD", UiTheme::Pink, 700);
    Kit::CardText(card, "Note", {0, 545}, {900, 60}, "Come back every day for a bigger reward!", 40)->color =
        UiTheme::InkSoft;
    // Three tiles to a row: `d % 3` picks the column and `d / 3` the row. Day index 4 lands at
    // column 1, row 1, which is x 0, y 5.
    for (int d = 0; d < 6; ++d)
        screen->DailyRewardItems[static_cast<size_t>(d)] =
            MakeItem(card, d, {-290.0f + 290.0f * (d % 3), 335.0f - 330.0f * (d / 3)}, kTile);
    screen->DailyRewardItems[6] = MakeItem(card, 6, {0, -300}, kWideTile);
    screen->txtNext = Kit::CardText(card, "Next", {0, -460}, {900, 60}, "", 42);
    screen->claimBtn = Kit::Button(card, "Claim", {0, -585}, {520, 150}, UiTheme::Green, "CLAIM", 72);
    screen->claimBtn->onClick.AddListener([screen] { screen->OnClaimClick(); });
    screen->btnClose = PanelParts::CloseButton(card, {430, 650});
    screen->btnClose->onClick.AddListener([screen] { screen->OnClose(); });
    return screen;
}

void DailyRewardPanel::Open() { PanelParts::OpenOverHome(*this); }

// Returns before the panel is open, and it may not open at all, so callers must not count on it
// being visible.
void DailyRewardPanel::ShowNextDay() { StartCoroutine(COShowNextDay()); }

Platform::Routine DailyRewardPanel::COShowNextDay() {
    co_await Platform::NextFrame{};
    // Not over a run the player started in that frame.
    UIMainManager* ui = UIMainManager::Instance();
    // Checked after the wait, as the state may have changed during that frame. OfferDay comes
    // last, so the profile is not asked when the panel could not open anyway.
    if (!Available() || IsVisible() || !ui || !ui->homeCanvas->IsVisible()) co_return;
    if (Daily().OfferDay()) Open();
}

// The delayed route is taken only for a new day while ShowFirstSession is false. SetInfo sets that
// flag, so while it stays set later presses open the panel directly.
void DailyRewardPanel::OnHomeButton() {
    if (!Available()) return;
    const DailyRewardProfile& daily = Daily();
    if (!daily.ShowFirstSession && daily.isNextDay)
        ShowNextDay();
    else
        Open();
}

// Open does not fill the tiles itself; it relies on this hook to do so.
void DailyRewardPanel::OnInAnimationStart() { SetInfo(); }

void DailyRewardPanel::SetInfo() {
    DailyRewardProfile& daily = Daily();
    // Painting the panel counts as having shown it, which OnHomeButton reads later.
    daily.ShowFirstSession = true;
    for (int d = 0; d < static_cast<int>(DailyRewardItems.size()); ++d)
        SetDay(DailyRewardItems[static_cast<size_t>(d)], daily, d);
    // Claim and close are never both on offer: a claimable day enables claim and hides close,
    // busy_ turns both off, and an idle day with nothing to claim leaves only close.
    const bool claimable = daily.CanClaim();
    PanelParts::SetClaimable(claimBtn.Get(), claimable && !busy_);
    // A day nothing can claim still lets the player out.
    if (Platform::UiButton* close = btnClose.Get()) close->gameObject()->SetActive(!claimable && !busy_);
    // Sets the countdown line now, if the panel already counts as visible, without waiting for the
    // next update.
    Update();
}

void DailyRewardPanel::Update() {
    Platform::UiLabel* next = txtNext.Get();
    if (!next || !IsVisible()) return;
    if (!Daily().DayClaimed) {
        next->SetText("Today's reward is waiting!");
        return;
    }
    const std::int64_t now = Tamsort::Core::Runtime::TimeUtils::GetCurrentTimeInSecond();
    // Seconds until the next midnight. 3725 left reads 01:02:05: 3725 / 3600 is 1, 62 % 60 is 2
    // and 3725 % 60 is 5.
    const std::int64_t left = DayClock::NextMidnight(now) - now;
    char text[48];
    std::snprintf(text, sizeof text, "Next reward in %02d:%02d:%02d", static_cast<int>(left / 3600),
                  static_cast<int>(left / 60 % 60), static_cast<int>(left % 60));
    next->SetText(text);
}

void DailyRewardPanel::OnClaimClick() {
    DailyRewardProfile& daily = Daily();
    // busy_ turns away a second press while the first claim is still being shown.
    if (busy_ || !IsVisible() || !daily.CanClaim()) return;
    // Read before Claim, which may change the profile's day; the coins must start from the tile
    // that was just paid.
    const int day = daily.ClaimDayReward;
    const SkinReward paid = daily.Claim();  // paid and saved at once; the coins only show it
    // Set before SetInfo, so that the redraw already takes both buttons away.
    busy_ = true;
    SetInfo();
    // Coins fly only for the two gold types. A skin is still granted by Claim, but without a
    // flight.
    if (paid.type == RewardItemType::Gold || paid.type == RewardItemType::GoldReplace)
        if (ParticleAttractorManager* coins = ParticleAttractorManager::Instance())
            if (Platform::UiImage* img = DailyRewardItems[static_cast<size_t>(day)].imgItem.Get())
                coins->Spawn(&img->transform(), {});
    StartCoroutine(COCloseAfterClaim());
}

Platform::Routine DailyRewardPanel::COCloseAfterClaim() {
    // Waits in real time, so a paused or slowed game does not hold the panel open longer.
    co_await Platform::WaitForSecondsRealtime{kCloseAfterClaim};
    // Must be cleared before OnClose, which refuses to close while it is set.
    busy_ = false;
    OnClose();
}

// Serves both the close button and the coroutine after a claim. If the panel is already hidden by
// then, the call does nothing and the home screen is not opened again.
void DailyRewardPanel::OnClose() {
    if (!IsVisible() || busy_ || Daily().CanClaim()) return;
    PanelParts::CloseToHome(*this);
}

}  // namespace Doll
