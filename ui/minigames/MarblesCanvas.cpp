/*
 * Shows the state of a marbles round and passes the opening press to the MarblesController.
 * SetInfo resets everything for a new target and opens the screen, Play asks the controller to
 * begin, and Started removes the overlay. After that BallThrew and BallInHole recolour marbles by
 * throw index, and HideScreen ends the round. SetInfo and HideScreen form a pair, since they tell
 * the main UI when this screen takes the place of the run's header.
 */
#include "ui/minigames/MarblesCanvas.h"

#include <array>
#include <string>

#include "game/flow/GameController.h"
#include "game/minigames/marbles/MarblesController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "ui/UIMainManager.h"
#include "ui/framework/ScreenKit.h"
#include "ui/run/IngameCanvas.h"

namespace Doll {

namespace Kit = ScreenKit;

namespace {
// A marble to throw, one thrown and missed, one in.
const std::array<Platform::Color, 3> kStates{Platform::Colors::Hex(0x3DA5FF), Platform::Colors::Hex(0x5A5F6E),
                                             Platform::Colors::Hex(0x3DDC84)};
constexpr float kBall = 64.0f;
}  // namespace

MarblesCanvas* MarblesCanvas::Create(Platform::Transform& parent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "MarblesCanvas", /*dimmed=*/false);
    panel->inAnimation = {Platform::UiAnimation::Fade, 0.25f, Platform::Ease::OutQuad};
    auto* screen = panel->gameObject()->AddComponent<MarblesCanvas>();
    Platform::Transform& t = panel->transform();

    Platform::UiImage* row =
        Platform::UiFactory::Image(t, "Balls", {0, Kit::kTopRowY - 200}, {560, 150}, UiTheme::Glass, 40, Kit::kTop);
    row->raycastTarget = false;
    // Index 2 is the centre and the step is 84, so index 0 lies at -168 and index 4 at 168, with a
    // gap of 20 between marbles 64 wide.
    for (int i = 0; i < MarblesController::kMarbles; ++i) {
        Platform::UiImage* ball = Platform::UiFactory::Image(row->transform(), "Ball" + std::to_string(i),
                                                             {(static_cast<float>(i) - 2.0f) * 84.0f, 24},
                                                             {kBall, kBall}, kStates[0], kBall * 0.5f);
        ball->raycastTarget = false;
        screen->balls.emplace_back(ball);
    }
    screen->txball = Kit::Text(row->transform(), "Count", {0, -44}, {300, 60}, "0/1", 44);

    Platform::UiButton* start = Kit::Button(t, "Tutorial", {0, -40}, {760, 300}, Platform::Colors::Hex(0x1B1D33, 0.8f),
                                            "SWIPE UP TO THROW!\nSink the marbles in the hole", 58);
    start->onClick.AddListener([screen] { screen->Play(); });
    screen->bttutorial = start->gameObject();

    Platform::UiImage* banner = Kit::Card(t, "Win", {0, 120}, {700, 220}, Kit::kCentre, UiTheme::Green);
    banner->raycastTarget = false;
    Kit::Text(banner->transform(), "Text", {0, 0}, {660, 200}, "NICE SHOT!", 110);
    screen->panelWin = banner->gameObject();
    screen->panelWin->SetActive(false);
    return screen;
}

void MarblesCanvas::Awake() {
    BaseUI::Awake();
    MarblesScreen::Install(this);
}

void MarblesCanvas::OnDestroy() {
    // A canvas installed after this one must not lose its place when this one goes.
    if (MarblesScreen::Current() == this) MarblesScreen::Install(nullptr);
}

// The count and target are reset before ShowCount reads them: a target of 3 gives "0/3", whatever
// the last round left.
void MarblesCanvas::SetInfo(int target) {
    countballTrue = 0;
    countballTrueMax = target;
    ShowCount();
    if (Platform::GameObject* overlay = bttutorial.Get()) overlay->SetActive(true);
    if (Platform::GameObject* win = panelWin.Get()) win->SetActive(false);
    for (int i = 0; i < static_cast<int>(balls.size()); ++i) Paint(i, 0);
    // In place of the run's header while it is up.
    if (UIMainManager* ui = UIMainManager::Instance()) ui->StationScreenShown(true);
    Show();
}

void MarblesCanvas::Started() {
    if (Platform::GameObject* overlay = bttutorial.Get()) overlay->SetActive(false);
}

// Leaves the overlay alone; that is for Started to remove. If there is no game, or the current
// mini-game is not marbles, the cast gives null and the press does nothing.
void MarblesCanvas::Play() {
    GameController* game = GameController::Instance();
    if (auto* marbles = game ? dynamic_cast<MarblesController*>(game->miniGameController.Get()) : nullptr)
        marbles->StartThrew();
}

void MarblesCanvas::HideScreen() {
    Hide();
    if (UIMainManager* ui = UIMainManager::Instance()) ui->StationScreenShown(false);
}

// A thrown marble takes the missed colour at once, and BallInHole repaints it if it goes in. A
// miss therefore needs no call of its own.
void MarblesCanvas::BallThrew(int index) { Paint(index, 1); }

// Each call adds one, without checking whether this marble was counted before, so it must be
// called once per sunk marble. The count is not capped at the target.
void MarblesCanvas::BallInHole(int index) {
    Paint(index, 2);
    ++countballTrue;
    ShowCount();
}

void MarblesCanvas::OnWin() {
    if (Platform::GameObject* win = panelWin.Get()) win->SetActive(true);
}

void MarblesCanvas::ShowCount() {
    if (Platform::UiLabel* label = txball.Get())
        label->SetText(std::to_string(countballTrue) + "/" + std::to_string(countballTrueMax));
}

// An index outside the row is ignored, but state is not checked and must be 0, 1 or 2, the
// positions in kStates.
void MarblesCanvas::Paint(int index, int state) {
    if (index < 0 || index >= static_cast<int>(balls.size())) return;
    if (Platform::UiImage* ball = balls[static_cast<size_t>(index)].Get())
        ball->color = kStates[static_cast<size_t>(state)];
}

}  // namespace Doll
