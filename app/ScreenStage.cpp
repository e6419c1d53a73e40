#include "app/ScreenStage.h"

#include <algorithm>

#include "app/DailyStage.h"
#include "app/bot/CookieCutter.h"
#include "game/course/PieceKit.h"
#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/hazards/Door.h"
#include "game/minigames/cookie/CakeController.h"
#include "game/minigames/hammer/SmashingHammerController.h"
#include "game/minigames/marbles/DoorMarbles.h"
#include "game/minigames/marbles/MarblesController.h"
#include "game/minigames/tug/TugController.h"
#include "game/runners/Player.h"
#include "meta/luckyroll/LuckyRollController.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/UiPanel.h"
#include "ui/UIMainManager.h"

namespace Doll {
namespace {

// Seconds each staged moment lasts: runners under way, and the end screen's own animations played. They are
// counted as the game counts them, a slow frame adding at most the engine's longest step, so that a loaded
// machine (a sanitized build on two cores) still sees the animations to their end.
constexpr double kRunSeconds = 1.5;
constexpr double kSettleSeconds = 1.6;
// The board's stars fly, the climb ends and its buttons are up by then.
constexpr double kBoardClimbSeconds = 6.5;
constexpr int kStagedBoardRank = 2;
// What the staged run brings to its end screen.
constexpr int kStagedGold = 60;
constexpr int kStagedKills = 3;
// The cookie is shown with this share of its Out fragments broken, a moment after the last cut (its crumbs
// still flying).
constexpr float kCookieCut = 0.45f;
constexpr double kCookieSettleSeconds = 0.1;
constexpr double kCookiePatience = 5.0;
// The tug is shown a moment into the pull, once the teams are in place.
constexpr double kTugWalkSeconds = 4.5;
constexpr double kTugPullSeconds = 0.8;
constexpr float kTugPower = 0.62f;
constexpr float kTugAway = 200.0f;
// The marbles: the second gate's target, the first marble a moment into its flight.
constexpr double kMarblesOpenSeconds = 1.6;
constexpr double kMarblesFlightSeconds = 0.45;
constexpr float kMarblesSwipe = 0.55f;
constexpr float kTugAhead = 8.0f;
// The lucky roll: the panel in, then the first die thrown; shown as the runner sets off once it is read.
constexpr double kRollOpenSeconds = 1.0;
constexpr double kRollPatience = 8.0;
constexpr double kRollHopSeconds = 0.3;

// The hammer is shown as its free hit lands, the puck on its way up.
constexpr double kHammerImpactSeconds = 0.75;

bool FullyShown(const BaseUI* screen) {
    const Platform::UiPanel* panel = screen ? screen->UiElement() : nullptr;
    return panel && panel->state() == Platform::UiPanelState::Shown;
}

}  // namespace

std::optional<ScreenStage::Screen> ScreenStage::Parse(std::string_view name) {
    if (name == "rename") return Screen::Rename;
    if (name == "home") return Screen::Home;
    if (name == "ingame") return Screen::Ingame;
    if (name == "win") return Screen::Win;
    if (name == "lose") return Screen::Lose;
    if (name == "cookie") return Screen::Cookie;
    if (name == "tug") return Screen::Tug;
    if (name == "marbles") return Screen::Marbles;
    if (name == "settings") return Screen::Settings;
    if (name == "skins") return Screen::Skins;
    if (name == "roll") return Screen::Roll;
    if (name == "spin") return Screen::Spin;
    if (name == "hammer") return Screen::Hammer;
    if (name == "daily") return Screen::Daily;
    if (name == "challenge") return Screen::Challenge;
    if (name == "leaderboard") return Screen::Leaderboard;
    return std::nullopt;
}

void ScreenStage::EndFrame() {
    GameController* game = GameController::Instance();
    UIMainManager* ui = UIMainManager::Instance();
    if (!game || !ui || phase_ == Phase::Shown) return;
    const Platform::TimeState& clock = Platform::Engine::Current().time();
    phaseElapsed_ += std::min(clock.unscaledDeltaTime, clock.maximumDeltaTime);
    const auto next = [&](Phase phase) {
        phase_ = phase;
        phaseElapsed_ = 0.0;
    };
    switch (phase_) {
        case Phase::WaitLevel:
            if (!game->currentLevel || game->isLoading()) return;
            if (screen_ == Screen::Rename) {
                if (FullyShown(ui->RenameCanvas)) next(Phase::Settling);
                return;
            }
            if (ui->RenameCanvas->IsVisible()) ui->RenameCanvas->Done();
            if (!FullyShown(ui->homeCanvas)) return;
            if (screen_ == Screen::Home) {
                next(Phase::Settling);
                return;
            }
            if (screen_ == Screen::Settings) {
                ui->SettingsCanvas->Open();
                next(Phase::Opening);
                return;
            }
            if (screen_ == Screen::Skins) {
                OpenSkins();
                next(Phase::Opening);
                return;
            }
            if (screen_ == Screen::Roll) {
                ui->luckyRollPanel->SetOpen();
                next(Phase::Rolling);
                return;
            }
            if (screen_ == Screen::Spin) {
                ui->luckySpinPanel->SetOpen(0);
                next(Phase::Spinning);
                return;
            }
            if (screen_ == Screen::Daily || screen_ == Screen::Challenge) {
                OpenDaily();
                next(Phase::Ending);
                return;
            }
            ui->homeCanvas->TapToplay();
            next(Phase::Running);
            return;
        case Phase::Running:
            if (phaseElapsed_ < kRunSeconds) return;
            if (screen_ == Screen::Ingame) {
                next(Phase::Settling);
                return;
            }
            if (screen_ == Screen::Cookie) {
                OpenCookie();
                next(Phase::Cutting);
                return;
            }
            if (screen_ == Screen::Marbles) {
                OpenMarbles();
                next(Phase::Throwing);
                return;
            }
            if (screen_ == Screen::Tug) {
                OpenTug();
                next(Phase::Pulling);
                return;
            }
            if (screen_ == Screen::Leaderboard) {
                DailyStage::Standing(*GameManager::Instance()->PlayerProfile);
                game->EndGame(true, kStagedGold, 0.0f, kStagedBoardRank);
                next(Phase::Climbing);
                return;
            }
            if (game->player) game->player->playerinfo.numberNPCKilled = kStagedKills;
            game->EndGame(screen_ != Screen::Lose, screen_ != Screen::Lose ? kStagedGold : 0, 0.0f, 0);
            next(Phase::Ending);
            return;
        case Phase::Ending:
            if (!FullyShown(ui->endGameCanvas) && !FullyShown(ui->DailyRewardCanvas) &&
                !FullyShown(ui->dailyChallengeCanvas))
                return;
            if (screen_ == Screen::Hammer) {
                // The bonus stage as a listed win opens it (the staged level is no listed one).
                ui->endGameCanvas->Hide();
                ui->smashingHammerPanel->SetOpen();
                next(Phase::Smashing);
                return;
            }
            next(Phase::Settling);
            return;
        case Phase::Smashing:
            if (phaseElapsed_ < kSettleSeconds) return;
            if (game->smashingHammerController && game->smashingHammerController->numSmash == 0 &&
                !game->smashingHammerController->isHitting())
                ui->smashingHammerPanel->BtnSmashOnClick();
            if (phaseElapsed_ < kSettleSeconds + kHammerImpactSeconds) return;
            phase_ = Phase::Shown;
            shownAt_ = Platform::Time::frameCount();
            return;
        case Phase::Opening:
            if (FullyShown(screen_ == Screen::Skins ? static_cast<const BaseUI*>(ui->SkinCanvas) : ui->SettingsCanvas))
                next(Phase::Settling);
            return;
        case Phase::Climbing:
            if (phaseElapsed_ >= kBoardClimbSeconds) next(Phase::Settling);
            return;
        case Phase::Cutting:
            if (CutCookie()) next(Phase::Settling);
            return;
        case Phase::Throwing:
            if (ThrowMarble()) next(Phase::Settling);
            return;
        case Phase::Pulling:
            if (PullTug()) next(Phase::Settling);
            return;
        case Phase::Rolling:
            if (RollDie()) next(Phase::Settling);
            return;
        case Phase::Spinning:
            if (FullyShown(ui->luckySpinPanel)) next(Phase::Settling);
            return;
        case Phase::Settling:
            if (phaseElapsed_ < (screen_ == Screen::Cookie || screen_ == Screen::Tug || screen_ == Screen::Marbles
                                     ? kCookieSettleSeconds
                                 : screen_ == Screen::Roll ? kRollHopSeconds
                                                           : kSettleSeconds))
                return;
            phase_ = Phase::Shown;
            shownAt_ = Platform::Time::frameCount();
            return;
        case Phase::Shown: return;
    }
}

void ScreenStage::OpenDaily() {
    PlayerProfile& profile = *GameManager::Instance()->PlayerProfile;
    UIMainManager* ui = UIMainManager::Instance();
    if (screen_ == Screen::Daily) {
        DailyStage::Calendar(profile);
        ui->homeCanvas->Hide();
        ui->DailyRewardCanvas->Show();
    } else {
        DailyStage::Challenges(profile);
        ui->dailyChallengeCanvas->Open();
    }
}

namespace {

// A course piece of `kind` across the track `ahead` units in front of the player, in the current level.
Platform::GameObject* BuildInFront(const char* kind, float ahead) {
    GameController* game = GameController::Instance();
    Level* level = game ? game->currentLevel.Get() : nullptr;
    Player* player = game ? game->player.Get() : nullptr;
    if (!level || !player) return nullptr;
    CoursePiece piece;
    piece.kind = kind;
    piece.name = std::string("Staged") + kind;
    piece.position = {0, 0, player->transform().position().z + ahead};
    Platform::World& world = Platform::Engine::Current().world();
    world.BeginConstruction();
    Platform::GameObject* station = PieceKit::Shared().Build(piece, level->transform());
    world.EndConstruction();
    return station;
}

}  // namespace

void ScreenStage::OpenSkins() {
    PlayerProfile& p = *GameManager::Instance()->PlayerProfile;
    p.level = 7;
    p.ChangedGold(2600 - p.gold);
    for (int body : {2, 3}) p.bodys[static_cast<size_t>(body)] = 1;
    p.hats[static_cast<size_t>(HatType::Captain)] = 1;
    p.pets[static_cast<size_t>(PetType::Dog)] = 1;
    p.videobodys[static_cast<size_t>(BodyType::Doctor)] = 1;
    p.Use(SkinType::Body, static_cast<int>(BodyType::Military));
    p.Use(SkinType::Hat, static_cast<int>(HatType::Captain));
    p.Use(SkinType::Pet, static_cast<int>(PetType::Dog));
    UIMainManager::Instance()->homeCanvas->ShowSkin();
}

void ScreenStage::OpenCookie() {
    Platform::GameObject* station = BuildInFront("CookieStation", 2.0f);
    CakeController* cookie = station ? station->GetComponent<CakeController>() : nullptr;
    Player* player = GameController::Instance()->player.Get();
    if (!cookie || cookie->doors.size() < 2 || !player || !player->col) return;
    cookie_ = cookie;
    cookie->doors[static_cast<size_t>(BakeType::Star)]->OnTriggerEnter(*player->col);
}

void ScreenStage::OpenTug() {
    // Past the end of the course, on its own floor: the hole shows.
    Player* player = GameController::Instance()->player.Get();
    if (!player) return;
    player->transform().SetPosition(player->transform().position() + glm::vec3(0, 0, kTugAway));
    Platform::GameObject* station = BuildInFront("TugStation", kTugAhead);
    TugController* tug = station ? station->GetComponent<TugController>() : nullptr;
    if (!tug || !player->col) return;
    tug_ = tug;
    tug->OnTriggerEnter(*player->col);
}

void ScreenStage::OpenMarbles() {
    Platform::GameObject* station = BuildInFront("MarblesStation", 2.0f);
    MarblesController* marbles = station ? station->GetComponent<MarblesController>() : nullptr;
    Player* player = GameController::Instance()->player.Get();
    if (!marbles || marbles->door.size() < 2 || !player || !player->col) return;
    marbles_ = marbles;
    marbles->door[1]->OnTriggerEnter(*player->col);
}

bool ScreenStage::ThrowMarble() {
    MarblesController* marbles = marbles_.Get();
    if (!marbles) return true;  // nothing to stage: show what there is
    // The screen comes up a second after the gate; the first marble is shown on its way to the hole.
    if (phaseElapsed_ < kMarblesOpenSeconds) return false;
    if (marbles->countballThrew == 0 && !marbles->_ballMarbleses.empty() && marbles->waitingForThrow()) {
        marbles->OnThrew({0, kMarblesSwipe, 0}, 0.0f);
        phaseElapsed_ = kMarblesOpenSeconds;
        return false;
    }
    if (marbles->_ballMarbleses.empty()) marbles->StartThrew();
    return marbles->_ballMarbleses.size() == 1 && !marbles->waitingForThrow() &&
           phaseElapsed_ > kMarblesOpenSeconds + kMarblesFlightSeconds;
}

bool ScreenStage::RollDie() {
    UIMainManager* ui = UIMainManager::Instance();
    GameController* game = GameController::Instance();
    const LuckyRollController* board = game ? game->luckyRollController.Get() : nullptr;
    if (!board || !ui) return true;  // nothing to stage: show what there is
    if (phaseElapsed_ < kRollOpenSeconds) return false;
    if (!rollThrown_) {
        ui->luckyRollPanel->BtnDiceClick(1);
        rollThrown_ = true;
        return false;
    }
    return (board->isMoved && board->movesDone == 0 && !board->lstStep.empty()) || phaseElapsed_ > kRollPatience;
}

bool ScreenStage::PullTug() {
    TugController* tug = tug_.Get();
    if (!tug) return true;  // nothing to stage: show what there is
    // The teams take their places, the player presses the overlay and the rope goes taut, the bar a little
    // on the player's side.
    if (phaseElapsed_ < kTugWalkSeconds) return false;
    if (!tug->pulling()) tug->StartPulling();
    tug->bar.delta = kTugPower;
    return phaseElapsed_ > kTugWalkSeconds + kTugPullSeconds;
}

bool ScreenStage::CutCookie() {
    CakeController* cookie = cookie_.Get();
    if (!cookie) return true;  // nothing to stage: show what there is
    const CookiePiece* piece = cookie->Cakecurrent();
    // The gate opens the cookie a second after the runner is in, and the cutting starts 1.5 s after that.
    if (!piece || !cookie->playing) return phaseElapsed_ > kCookiePatience;
    const float broken = 1.0f - piece->countbake / static_cast<float>(piece->bakeouts.size());
    if (broken >= kCookieCut) return true;
    const Platform::Camera* camera = Platform::Camera::main();
    if (!camera) return true;
    // Round the cookie from its edge, as a careful cutter begins.
    if (std::optional<glm::vec2> at = CookieCutter::NextCut(*piece, *camera, {0, 0})) cookie->Cut(*at);
    return false;
}

}  // namespace Doll
