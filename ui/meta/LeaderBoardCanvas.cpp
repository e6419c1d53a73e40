/*
 * Shows the star board after a run and plays its changes as a timed sequence. SetInfo creates a
 * LeaderBoardVisit, draws the standings from it, and only then collects the stars, so the data is
 * ahead of the picture until CollectStarRoutine catches up. That routine flies the stars, shows
 * the gold, moves the rows and finally offers the buttons. The video button collects once more and
 * replays the routine without a new offer; Continue hides the board and ends the game with the
 * stored gold.
 */
#include "ui/meta/LeaderBoardCanvas.h"

#include <algorithm>

#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingConstants.h"
#include "services/tracking/TrackingManager.h"
#include "ui/UIMainManager.h"
#include "ui/daily/PanelParts.h"
#include "ui/framework/Pictures.h"
#include "ui/framework/ScreenKit.h"
#include "ui/framework/Shown.h"
#include "ui/reward/ParticleAttractorManager.h"

namespace Doll {

namespace Kit = ScreenKit;
using Platform::Tween;
using Platform::WaitForSecondsRealtime;

namespace {

constexpr float kBoardY = 10.0f;    // the rows' parent, in the card
constexpr float kTopRowY = 300.0f;  // the first slot, in the board
constexpr float kRowStep = 145.0f;
constexpr float kRowStarX = 330.0f;  // the star icon, in a row
constexpr float kEarnedY = 465.0f;
// Shared by the climbing rows, the growing buttons and the routine's wait for the climb, so the
// three stay in step when it changes.
constexpr float kMove = 0.5f;

// Slot 0 is the top and lower places have smaller y: slot 2 lies at 300 - 2 * 145 = 10.
float SlotY(int slot) { return kTopRowY - kRowStep * static_cast<float>(slot); }

const Platform::Color kSilver = Platform::Colors::Hex(0xB8C2CC);
const Platform::Color kBronze = Platform::Colors::Hex(0xD08A4E);

// Makes a row at the board's centre with placeholder texts. Show fills it from the visit and
// PlaceRows gives it its height, so both must run before the board is seen.
LeaderBoardItem MakeRow(Platform::Transform& board, const char* name, bool isYou) {
    LeaderBoardItem item;
    item.isYou = isYou;
    Platform::UiImage* bg = Kit::Card(board, name, {0, 0}, {840, 130}, Kit::kCentre,
                                      isYou ? Platform::Colors::Hex(0xFFE58A) : UiTheme::CardShade);
    bg->cornerRadius = 40;
    if (isYou) {
        bg->outlineColor = UiTheme::GoldDark;
        bg->outlineWidth = 6;
    }
    Platform::Transform& r = bg->transform();
    item.root = bg->gameObject();
    // The medal is made before the rank label at the same position, so the number lies on top of
    // it.
    Platform::UiImage* medal = Kit::Card(r, "Medal", {-350, 0}, {96, 96}, Kit::kCentre, UiTheme::Gold);
    medal->shape = Platform::UiShape::Circle;
    medal->shadowOffset = {0, -5};
    item.imgRank1 = medal;
    item.txtRank = Kit::CardText(r, "Rank", {-350, 0}, {150, 90}, "1", 46);
    item.imgFlag = Kit::Picture(r, "Flag", {-230, 0}, {96, 64}, "flag:h:#ffffff,#ffffff,#ffffff");
    item.txtName = Kit::CardText(r, "Name", {0, 0}, {330, 80}, "", 44);
    item.txtName->align = Platform::UiTextAlign::Left;
    item.txtName->transform().SetLocalPosition({-5, 0, 0});
    item.txtStar = Kit::CardText(r, "Stars", {240, 0}, {120, 80}, "0", 46);
    item.imgStar = Kit::IconImage(r, "Star", {kRowStarX, 0}, {80, 80}, Icon::Star);
    return item;
}

}  // namespace

void LeaderBoardItem::Show(const BoardRow& row) {
    // A hidden row still gets its texts and colours below, so they are current if it is shown
    // later.
    SetShown(root, row.shown);
    if (Platform::UiLabel* label = txtName.Get()) label->SetText(row.name);
    if (Platform::UiLabel* label = txtStar.Get()) label->SetText(std::to_string(row.star));
    if (Platform::UiLabel* label = txtRank.Get()) {
        label->SetText(std::to_string(row.rank));
        // White reads on the medal of ranks 1 to 3; from rank 4 the medal is hidden and the number
        // stands on the bare card, hence the dark ink.
        label->color = row.rank <= 3 ? Platform::Colors::White : UiTheme::Ink;
    }
    if (Platform::UiImage* medal = imgRank1.Get()) {
        medal->gameObject()->SetActive(row.rank <= 3);
        // Bronze is also assigned to every rank below third, but there the medal is switched off
        // just above.
        medal->color = row.rank == 1 ? UiTheme::Gold : row.rank == 2 ? kSilver : kBronze;
    }
    const std::vector<std::string>& flags = GameManager::Instance()->spriteCollection.flags;
    // A flag index outside the collection leaves the row's previous picture in place.
    if (Platform::UiImage* flag = imgFlag.Get(); flag && row.flag >= 0 && row.flag < static_cast<int>(flags.size()))
        flag->texture = PictureTexture(flags[static_cast<size_t>(row.flag)]);
}

LeaderBoardCanvas* LeaderBoardCanvas::Create(Platform::Transform& parent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "LeaderBoardCanvas", /*dimmed=*/true);
    auto* screen = panel->gameObject()->AddComponent<LeaderBoardCanvas>();
    Platform::Transform& card = Kit::Card(panel->transform(), "Card", {0, -40}, {960, 1480})->transform();
    PanelParts::Header(card, "LEADERBOARD", UiTheme::Purple, 740);
    Kit::CardText(card, "Finished", {-120, 590}, {400, 70}, "YOU FINISHED", 44)->color = UiTheme::InkSoft;
    screen->txtRankLevel = Kit::Text(card, "RankLevel", {120, 595}, {140, 120}, "1", 110, UiTheme::Gold);
    screen->txtRankLevel->outlineColor = UiTheme::GoldDark;
    screen->txtRankLevel1 = Kit::Text(card, "RankSuffix", {215, 610}, {80, 70}, "st", 52, UiTheme::Gold);
    screen->txtRankLevel1->outlineColor = UiTheme::GoldDark;
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 at{-150.0f + 150.0f * i, kEarnedY};
        // Two images share each spot: the dimmed one stays as an empty slot, while the bright one
        // made after it is the star that flies away. The x positions are -150, 0 and 150.
        Platform::UiImage* slot = Kit::IconImage(card, "Slot" + std::to_string(i), at, {120, 120}, Icon::Star);
        slot->color = {0.75f, 0.75f, 0.8f, 0.6f};
        screen->lstStarCollect[static_cast<size_t>(i)] =
            Kit::IconImage(card, "Earned" + std::to_string(i), at, {120, 120}, Icon::Star);
    }
    Platform::Transform& board = Platform::UiFactory::Element(card, "Board", {0, kBoardY}, {840, 760})->transform();
    for (int id = 0; id < LeaderBoardVisit::kRivals; ++id) {
        screen->lstOtherPlayer[static_cast<size_t>(id)] = MakeRow(board, ("Rival" + std::to_string(id)).c_str(), false);
        // The id is the index into the visit's rivals. Rows are looked up by it, so their order on
        // screen can change without touching this array.
        screen->lstOtherPlayer[static_cast<size_t>(id)].id = id;
    }
    screen->you = MakeRow(board, "You", true);  // drawn over the rivals it passes

    Platform::UiImage* reward = Kit::Card(card, "Reward", {0, -420}, {700, 100}, Kit::kCentre, UiTheme::Night);
    reward->cornerRadius = 50;
    screen->rewardObj = reward->gameObject();
    Platform::Transform& rt = reward->transform();
    Kit::IconImage(rt, "Star", {-290, 0}, {70, 70}, Icon::Star);
    screen->txtStarTarget = Kit::Text(rt, "Target", {-120, 0}, {300, 80}, "10", 48);
    Kit::Picture(rt, "Coin", {90, 0}, {70, 70}, "coin");
    screen->txtRewardGold = Kit::Text(rt, "Gold", {220, 0}, {220, 80}, "+300", 48, UiTheme::Gold);

    screen->btnX2 = Kit::Button(card, "BtnX2", {0, -550}, {560, 130}, UiTheme::Purple, "x2 STARS", 62, Icon::Video);
    // The listener keeps a plain pointer, which relies on the button, a child of the panel, not
    // outliving the screen on that panel.
    screen->btnX2->onClick.AddListener([screen] { screen->BtnX2Click(); });
    screen->btnContinue = Kit::Button(card, "Continue", {0, -670}, {420, 100}, UiTheme::Green, "CONTINUE", 50);
    screen->btnContinue->onClick.AddListener([screen] { screen->Continue(); });
    return screen;
}

void LeaderBoardCanvas::SetInfo(bool isWin, int gold, float, int rank) {
    GameManager* gm = GameManager::Instance();
    _isWin = isWin;
    _gold = gold;
    visit_ = std::make_unique<LeaderBoardVisit>(*gm->PlayerProfile, gm->leaderBoardData, gm->names.names,
                                                static_cast<int>(gm->spriteCollection.flags.size()), rank);
    ++visits_;
    if (Platform::UiLabel* label = txtRankLevel.Get()) label->SetText(std::to_string(rank));
    if (Platform::UiLabel* label = txtRankLevel1.Get()) label->SetText(OrdinalSuffix(rank));
    // Ending a running tween first keeps a button from an earlier visit from growing back. Both
    // stay at zero size and dead until the routine calls ShowButton.
    for (Platform::UiButton* button : {btnX2.Get(), btnContinue.Get()})
        if (button) {
            Tween::Kill(button->transform());
            button->transform().SetLocalScale({0, 0, 1});
            button->interactable = false;
        }
    // The rows, the target and the stars are all drawn before Collect below, so the board opens on
    // the old standings. Collecting earlier would show the result before its animation.
    you.Show(visit_->you());
    for (LeaderBoardItem& row : lstOtherPlayer) row.Show(visit_->rivals()[static_cast<size_t>(row.id)]);
    PlaceRows(/*animate=*/false);
    ResetRewardTarget();
    SetStarCollect(visit_->runStars());
    // The stars are the player's from now on (saved); the board shows them arriving.
    const StarCollect c = visit_->Collect();
    Show();
    // A routine left from an earlier visit would move the same stars and rows as the new one, so
    // it is stopped before its handle is overwritten.
    if (routine_.id) StopCoroutine(routine_);
    routine_ = StartCoroutine(CollectStarRoutine(c, kFirstWait, /*offerX2=*/true));
}

// Puts the earned stars back to the state before a flight, since the routine leaves them shrunk to
// nothing in the player's row. With star = 2 the images 0 and 1 are shown and image 2 is hidden.
void LeaderBoardCanvas::SetStarCollect(int star) {
    for (int i = 0; i < static_cast<int>(lstStarCollect.size()); ++i)
        if (Platform::UiImage* s = lstStarCollect[static_cast<size_t>(i)].Get()) {
            Tween::Kill(s->transform());
            s->transform().SetLocalPosition({-150.0f + 150.0f * i, kEarnedY, 0});
            s->transform().SetLocalScale({1, 1, 1});
            s->gameObject()->SetActive(i < star);
        }
}

void LeaderBoardCanvas::PlaceRows(bool animate) {
    // The shown rows in rank order fill the slots from the top.
    std::vector<std::pair<int, LeaderBoardItem*>> order;
    // The player goes in first and the sort is stable, so on an equal rank the player's row stands
    // above the rival's.
    order.push_back({visit_->you().rank, &you});
    for (LeaderBoardItem& row : lstOtherPlayer) {
        const BoardRow& r = visit_->rivals()[static_cast<size_t>(row.id)];
        if (r.shown) order.push_back({r.rank, &row});
    }
    // Ranks only give the order, not the slot: a player ranked 5 among rivals ranked 4, 6 and 7
    // takes slot 1, with the rivals in slots 0, 2 and 3.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int slot = 0; slot < static_cast<int>(order.size()); ++slot) {
        Platform::GameObject* root = order[static_cast<size_t>(slot)].second->root.Get();
        if (!root) continue;
        Platform::Transform& t = root->transform();
        // An unfinished move would go on writing the position and fight the new one.
        Tween::Kill(t);
        // The animated case changes only y, so it relies on an earlier call without animation
        // having set x to 0.
        if (animate)
            Tween::LocalMoveY(t, SlotY(slot), kMove).SetEase(Platform::Ease::OutQuad).SetUpdate(true).SetLink(root);
        else
            t.SetLocalPosition({0, SlotY(slot), 0});
    }
}

// Prints the visit's current goal. It runs once before the stars are collected and again at the
// end of the routine, so the strip changes only after the animation.
void LeaderBoardCanvas::ResetRewardTarget() {
    if (Platform::UiLabel* label = txtStarTarget.Get()) label->SetText(std::to_string(visit_->starTarget()));
    if (Platform::UiLabel* label = txtRewardGold.Get()) label->SetText("+" + std::to_string(visit_->goldRwd()));
}

void LeaderBoardCanvas::ShowButton(Platform::UiButton* button, float delay) {
    if (!button) return;
    button->interactable = true;
    Tween::Scale(button->transform(), 1.0f, kMove)
        .SetDelay(delay)
        .SetEase(Platform::Ease::OutBack)
        .SetUpdate(true)
        .SetLink(button->gameObject());
}

// The result is taken by value, because the routine is suspended many times and must not depend on
// the caller's local variable.
Platform::Routine LeaderBoardCanvas::CollectStarRoutine(StarCollect c, float firstWait, bool offerX2) {
    co_await WaitForSecondsRealtime{firstWait};
    Platform::GameObject* youRoot = you.root.Get();
    // The stars are children of the card but the row is a child of the board, so the board's
    // offset is added: a player in slot 2 is at 10 + 10 = 20 in the card. The x needs no such
    // step, as the board and the rows are centred at 0.
    const float youY = kBoardY + (youRoot ? youRoot->transform().localPosition().y : 0.0f);
    for (const auto& ref : lstStarCollect) {
        Platform::UiImage* star = ref.Get();
        // Inactive images are stars the run did not earn; they neither fly nor cost waiting time.
        if (!star || !star->gameObject()->activeSelf()) continue;
        Platform::Transform& t = star->transform();
        Tween::NewSequence()
            .Append(Tween::LocalMove(t, {kRowStarX, youY, 0}, 1.0f).SetEase(Platform::Ease::InOutQuad))
            .Append(Tween::Scale(t, 0.0f, 0.1f))
            .SetUpdate(true)
            .SetLink(star->gameObject());
        // Shorter than one flight, so the stars follow each other in a stream.
        co_await WaitForSecondsRealtime{0.3f};
    }
    // The last star takes 1.0 + 0.1 seconds; the 0.3 already waited and these 0.8 add up to just
    // that, so the total changes as it lands. Keep these times together.
    co_await WaitForSecondsRealtime{0.8f};
    // The visit already holds the new rank, so a copy with the old one is shown: the star count
    // rises now, the rank number only after the rows have moved.
    BoardRow shown = visit_->you();
    shown.rank = c.rankBefore;  // the climb comes next
    you.Show(shown);
    // Coins appear only if a star step was paid, and the longer wait gives them time.
    if (c.goldPaid > 0) {
        if (ParticleAttractorManager* coins = ParticleAttractorManager::Instance())
            if (Platform::GameObject* reward = rewardObj.Get()) coins->Spawn(&reward->transform(), {});
        co_await WaitForSecondsRealtime{2.0f};
    } else {
        co_await WaitForSecondsRealtime{1.0f};
    }
    // With nobody overtaken the order is unchanged and the move is skipped. Otherwise the rank
    // numbers are redrawn only after the rows have arrived.
    if (!c.overtaken.empty()) {
        PlaceRows(/*animate=*/true);
        co_await WaitForSecondsRealtime{kMove};
        you.Show(visit_->you());
        for (LeaderBoardItem& row : lstOtherPlayer) row.Show(visit_->rivals()[static_cast<size_t>(row.id)]);
    }
    ResetRewardTarget();
    // The replay after the video passes false: the stars can be doubled once, and Continue is
    // still on screen from the first pass.
    if (offerX2) {
        ShowButton(btnX2.Get(), 0.0f);
        ShowButton(btnContinue.Get(), 1.5f);
    }
}

void LeaderBoardCanvas::BtnX2Click() {
    Platform::UiButton* x2 = btnX2.Get();
    // Refuses when there is no visit, when this visit is already doubled, or while the button is
    // dead.
    if (!visit_ || visit_->doubled() || !x2 || !x2->interactable) return;
    // The button is used up before the video is requested, so a second tap cannot ask for another.
    x2->interactable = false;
    Tween::Kill(x2->transform());
    x2->transform().SetLocalScale({0, 0, 1});
    auto* ads = Tamsort::Ads::AdManager::Instance();
    if (!ads) return;
    // The video ends at some later time, when the screen may be gone; this reference then yields
    // null and the callback stops.
    const Platform::ObjRef<LeaderBoardCanvas> self(this);
    ads->ShowRewardedVideo([self] {
        LeaderBoardCanvas* board = self.Get();
        if (!board || !board->visit_) return;
        // Applied and saved here: a Continue while the stars fly loses nothing.
        const StarCollect c = board->visit_->CollectAgain();
        Tamsort::Tracking::TrackingManager::TrackEvent(Tamsort::Tracking::TrackingEvent::reward_complete,
                                                       Tamsort::Tracking::TrackingParameter::ad_place,
                                                       Tamsort::Tracking::TrackingParameter::end_x2Star);
        // If the player has already continued, the stars are still credited above and only their
        // flight is left out.
        if (!board->IsVisible()) return;
        // The first pass has shrunk the stars in the row, so they are set back in their slots
        // before flying again.
        board->SetStarCollect(board->visit_->runStars());
        if (board->routine_.id) board->StopCoroutine(board->routine_);
        board->routine_ = board->StartCoroutine(board->CollectStarRoutine(c, kX2Wait, /*offerX2=*/false));
    });
}

void LeaderBoardCanvas::Continue() {
    // A press that arrives once the board is hidden is dropped, so the game is not ended twice.
    if (!IsVisible()) return;
    Hide();
    if (UIMainManager* ui = UIMainManager::Instance()) ui->ShowInterClosePopup();
    if (GameController* game = GameController::Instance()) game->EndGame(true, _gold, 1.0f, 0);
}

}  // namespace Doll
