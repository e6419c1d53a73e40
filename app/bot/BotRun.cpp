#include "app/bot/BotRun.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/bot/RollPlayer.h"
#include "app/bot/Steering.h"
#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/hazards/GlassFloor.h"
#include "game/hazards/PickableBooster.h"
#include "game/minigames/cookie/CakeController.h"
#include "game/minigames/marbles/MarblesController.h"
#include "game/minigames/tug/TugController.h"
#include "game/runners/NPC.h"
#include "game/runners/Player.h"
#include "model/data/CauseOfDead.h"
#include "model/data/CourseKinds.h"
#include "model/data/SceneConstants.h"
#include "model/profile/PlayerProfile.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/util/Log.h"
#include "presentation/camera/CameraController.h"
#include "ui/UIMainManager.h"
#include "ui/end/WinPanel.h"
#include "ui/reward/ParticleAttractorManager.h"

namespace Doll {
namespace {

// Real seconds without anything to press before the bot moves the game on itself.
constexpr float kScreenPatience = 2.0f * ScreenTapper::kPatience;
// A hop onto a glass tile, and a margin: the runner is in the air this long and counts as running.
constexpr float kHopSeconds = 0.8f + 0.7f;

Platform::ScriptedInput* ScriptedInputOf(Platform::Engine& engine) {
    Platform::InputSystem* input = engine.FindSystem<Platform::InputSystem>();
    return input ? &input->UseScriptedInput() : nullptr;
}

bool Pushable(const NPC& npc) {
    if (npc.isDied || npc.IsReachedGoal() || !npc.gameObject()->activeInHierarchy()) return false;
    // Only a live runner on its feet: knocked down, condemned or already pushed ones are left alone.
    return npc.gameObject()->CompareTag(Tags::Player) && npc.curAIState != AIState::Fall &&
           npc.curAIState != AIState::Dead;
}

const WinPanel* ShownWinPanel() {
    const UIMainManager* ui = UIMainManager::Instance();
    return ui && ui->endGameCanvas ? ui->endGameCanvas->win_panel.Get() : nullptr;
}

}  // namespace

BotRun::BotRun(Platform::Engine& engine, Autoplay::Settings settings)
    : engine_(engine),
      settings_(std::move(settings)),
      input_(ScriptedInputOf(engine)),
      tapper_(input_),
      cutter_(input_),
      tugger_(input_),
      thrower_(input_),
      glass_(settings_.skill.readsGlass),
      pilot_(settings_.skill),
      doll_(settings_.reactionSeed, settings_.skill.reactionMin, settings_.skill.reactionMax) {
    if (!input_) Platform::Log::Error("Autoplay needs the input system; the bot cannot steer");
    if (!settings_.report) settings_.report = [](const RunReport& r) { std::cout << r.ToJson() << std::endl; };
}

BotRun::~BotRun() {
    if (GameController* game = GameController::Instance()) game->onEndGame = nullptr;
}

void BotRun::StopStick() {
    if (input_) input_->ReleaseJoystick();
}

int BotRun::GoldHeld() const {
    const GameManager* gm = GameManager::Instance();
    const int gold = gm && gm->PlayerProfile ? gm->PlayerProfile->gold : 0;
    const ParticleAttractorManager* coins = ParticleAttractorManager::Instance();
    return gold + (coins ? coins->pendingGold() : 0);
}

void BotRun::StartRun() {
    GameController* game = GameController::Instance();
    const GameManager* gm = GameManager::Instance();
    current_ = RunReport{};
    current_.level = gm && gm->PlayerProfile ? gm->PlayerProfile->level : game->currentLevelNumber;
    level_ = game->currentLevel;
    ended_ = revived_ = revivePressed_ = x3Pressed_ = false;
    hazards_.Scan(level_ ? level_->gameObject() : nullptr);
    glass_.Clear();
    pilot_.Reset();
    unstick_.Reset({}, Platform::Time::time());
    doll_.Reset();
    tapper_.Reset();
    game->onEndGame = [this](bool isWin, int gold, float time, int rank) { OnEnd(isWin, gold, time, rank); };
    phase_ = Phase::Home;
    phaseSince_ = Platform::Time::unscaledTime();
}

bool BotRun::Started(float now) {
    const CameraController* cam = CameraController::Instance();
    if (cam && cam->curState == CameraState::Running) return true;
    if (cam && (cam->curState == CameraState::Review || cam->curState == CameraState::ReviewEnd)) {
        phaseSince_ = now;  // the fly-over before the run is playing
        return false;
    }
    if (RollPlayer::Busy() || ScreensBusy()) {
        phaseSince_ = now;  // a die rolling, the runner hopping on the roll's board, or the lucky wheel turning
        return false;
    }
    if (std::optional<ScreenPress> press = ChooseScreenPress({.play = true})) {
        // Claims on the daily panels come first: each press keeps the home phase alive.
        if (press->what != ScreenPress::What::Play) phaseSince_ = now;
        tapper_.Press(press->button, press->direct, now);
        return false;
    }
    if (now - phaseSince_ < kScreenPatience) return false;
    // No screen offers to play and no run began: start it as the play button would.
    Platform::Log::Warning("Autoplay: the home screen did not start the run; starting it directly");
    if (GameController* game = GameController::Instance()) game->Play();
    GameController::SetJoystickEnabled(true);
    return true;
}

void BotRun::Race(Player& player) {
    const float gameNow = Platform::Time::time();
    const GameController* game = GameController::Instance();
    MiniGameController* mini = game ? game->miniGameController.Get() : nullptr;
    const glm::vec3 p = player.transform().position();
    // The doll is watched all the time, so the reaction runs from the moment her cone shows; at a station too,
    // so that a station left in her red light is left standing, not running.
    const bool hold =
        doll_.Hold(!player.IsReachedGoal() && DollWatch::Warned(hazards_, p), Platform::Time::unscaledTime());
    if (cutter_.Play(dynamic_cast<const CakeController*>(mini)) ||
        tugger_.Play(dynamic_cast<TugController*>(mini), tapper_, gameNow) ||
        thrower_.Play(dynamic_cast<MarblesController*>(mini), tapper_)) {
        // In the gate while the cookie is out, on the rope or at the marbles: the stick is off, the finger plays.
        unstick_.Reset(p, gameNow);
        lastFrame_ = gameNow;
        StopStick();
        return;
    }
    hazards_.Update(gameNow - lastFrame_);
    lastFrame_ = gameNow;
    glass_.Watch(hazards_);
    if (hold || player.isDied || player.onJumping || player.IsReachedGoal() || !input_) {
        unstick_.Reset(p, gameNow);
        StopStick();
        return;
    }
    if (std::optional<GlassPath::Move> bridge = glass_.Steer(p, player.onGlassFloor.Get(), hazards_)) {
        // On the bridge a step aside is a hop onto another tile: the way over is followed as it is. A hop cannot
        // be stopped halfway, so under the doll's eye one is begun only early in a green light.
        unstick_.Reset(p, gameNow);
        const std::optional<float> green = DollWatch::ShortestGreen(hazards_, p);
        if (bridge->stand || (green && !doll_.EarlyInGreen(Platform::Time::unscaledTime(), *green - kHopSeconds)))
            StopStick();
        else
            input_->SetJoystick(bridge->stick);
        return;
    }
    npcs_.clear();
    pickups_.clear();
    if (const Level* level = level_.Get(); level && settings_.skill.pushes)
        for (const auto& ref : level->NPCs)
            if (const NPC* npc = ref.Get(); npc && Pushable(*npc)) npcs_.push_back(npc->transform().position());
    for (const auto& ref : hazards_.boosters)
        if (const PickableBooster* b = ref.Get(); b && b->gameObject()->activeInHierarchy() && !b->isTaken())
            pickups_.push_back(b->transform().position());
    const RunnerView view{p, player.playerinfo.SpeedMove, player.playerinfo.State >= 1.0f};
    const std::optional<glm::vec2> stick = pilot_.Steer(view, hazards_, npcs_, pickups_);
    if (!stick) {
        unstick_.Reset(p, gameNow);
        StopStick();
        return;
    }
    input_->SetJoystick(unstick_.Check(p, *stick, gameNow).value_or(*stick));
}

void BotRun::OnEnd(bool isWin, int gold, float screenDelay, int rank) {
    // A run ends once (the top-ten screen calls again on its way to the end screen).
    if (ended_ || phase_ != Phase::Running) return;
    ended_ = true;
    cutter_.Release();
    tugger_.Release();
    current_.win = isWin;
    current_.rank = rank;
    current_.gold = baseGold_ = gold;
    current_.seconds = Platform::Time::time() - runStart_;
    goldAtEnd_ = GoldHeld();
    goldAtStage_.reset();
    const UIMainManager* ui = UIMainManager::Instance();
    boardVisitsAtEnd_ = ui && ui->leaderBoardCanvas ? ui->leaderBoardCanvas->visits() : 0;
    endDelay_ = screenDelay;
}

void BotRun::AnswerEndScreens(float now) {
    GameController* game = GameController::Instance();
    // The game went on: the next level or the retry is loading.
    if (game->isLoading() || game->currentLevel.Get() != level_.Get()) {
        if (FinishRun()) phase_ = Phase::WaitLevel;
        return;
    }
    const Player* player = game->player.Get();
    if (!current_.win && player && player->causeOfDead() != CauseOfDead::None)
        current_.cause = ToString(player->causeOfDead());
    const UIMainManager* ui = UIMainManager::Instance();
    const bool endShown = ui && ui->endGameCanvas && ui->endGameCanvas->IsVisible();
    if (revivePressed_ && !endShown && player && !player->isDied && Platform::Time::timeScale() > 0.0f) {
        // Back in the race: the same run goes on.
        revived_ = true;
        revivePressed_ = ended_ = false;
        current_.cause = "None";
        tapper_.Reset();
        phase_ = Phase::Running;
        return;
    }
    // A video that never pays out: the revive is given up for the retry.
    if (revivePressed_ && now - videoAt_ > ScreenTapper::kVideoPatience + ScreenTapper::kPatience) revived_ = true;
    if (!goldAtStage_ && ui && ui->smashingHammerPanel && ui->smashingHammerPanel->IsVisible()) goldAtStage_ = GoldHeld();
    if (ScreensBusy()) {
        phaseSince_ = now;  // the bonus stage's hammer is swinging
        return;
    }
    const ScreenWish wish{.play = false, .revive = !current_.win && !revived_, .x3 = true};
    if (std::optional<ScreenPress> press = ChooseScreenPress(wish)) {
        phaseSince_ = now;
        const WinPanel* win = ShownWinPanel();
        // The x3 video's reward is still to come: continuing now would pay the plain gold instead.
        if (press->what == ScreenPress::What::Claim && x3Pressed_ && win && win->gold > 0 &&
            now - videoAt_ < ScreenTapper::kVideoPatience)
            return;
        bool& asked = press->what == ScreenPress::What::X3 ? x3Pressed_ : revivePressed_;
        if (press->playsVideo() && !asked) {
            asked = true;
            videoAt_ = now;
        }
        const bool direct = tapper_.Press(press->button, press->direct, now,
                                          press->playsVideo() ? ScreenTapper::kVideoPatience : ScreenTapper::kPatience);
        if (direct && press->playsVideo()) videoAt_ = now;  // the video asked for only now
        return;
    }
    if (now - phaseSince_ < endDelay_ + kScreenPatience) return;
    Platform::Log::Warning("Autoplay: no end screen to answer; moving the game on directly");
    phaseSince_ = now;
    GoOnDirectly();
}

bool BotRun::FinishRun() {
    if (current_.win) {
        // What the win paid: the plain gold, or three times it through the video.
        // The star board's steps are the board's gold, not the win's (the board comes before the bonus stage).
        const UIMainManager* ui = UIMainManager::Instance();
        const LeaderBoardCanvas* board = ui ? ui->leaderBoardCanvas : nullptr;
        const int boardGold =
            board && board->visits() != boardVisitsAtEnd_ && board->visit() ? board->visit()->goldPaid() : 0;
        const int paid = goldAtStage_.value_or(GoldHeld()) - goldAtEnd_ - boardGold;
        current_.gold = paid > 0 ? paid : baseGold_;
    }
    settings_.report(current_);
    ++runsDone_;
    tapper_.Reset();
    if (!settings_.runs || runsDone_ < *settings_.runs) return true;
    phase_ = Phase::Done;
    StopStick();
    engine_.RequestQuit();
    return false;
}

void BotRun::GoOnDirectly() {
    GameController* game = GameController::Instance();
    if (!game) return;
    if (UIMainManager* ui = UIMainManager::Instance(); ui && ui->endGameCanvas && ui->endGameCanvas->IsVisible())
        ui->endGameCanvas->Hide();
    if (current_.win)
        game->NextGame();
    else
        game->Replay();
}

void BotRun::EndFrame() {
    GameController* game = GameController::Instance();
    if (phase_ == Phase::Done || !game) return;
    const float now = Platform::Time::unscaledTime();
    switch (phase_) {
        case Phase::WaitLevel:
            if (game->currentLevel && !game->isLoading()) StartRun();
            break;
        case Phase::Home:
            if (Started(now)) {
                phase_ = Phase::Running;
                tapper_.Reset();
                runStart_ = lastFrame_ = Platform::Time::time();
            }
            break;
        case Phase::Running:
            if (ended_) {
                phase_ = Phase::Ending;
                phaseSince_ = now;
                StopStick();
                break;
            }
            if (Platform::Time::time() - runStart_ > settings_.runTimeout) {
                // Where the runner stands tells what held it: the course piece there, or the bot's wait.
                const Player* player = game->player.Get();
                const glm::vec3 at = player ? player->transform().position() : glm::vec3(0.0f);
                char where[64];
                std::snprintf(where, sizeof where, "runner at %.1f, %.1f, %.1f", at.x, at.y, at.z);
                Platform::Log::Warning(std::string("Autoplay: the run did not end in time (") + where +
                                       "); counted as lost");
                current_.seconds = Platform::Time::time() - runStart_;
                StopStick();
                if (FinishRun()) {
                    phase_ = Phase::WaitLevel;
                    GoOnDirectly();
                }
                break;
            }
            if (Player* player = game->player.Get()) Race(*player);
            break;
        case Phase::Ending: AnswerEndScreens(now); break;
        case Phase::Done: break;
    }
}

}  // namespace Doll
