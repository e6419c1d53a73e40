#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "game/data/Enums.h"
#include "game/data/SceneConstants.h"
#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/runners/Player.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/loop/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/util/Log.h"
#include "presentation/camera/CameraController.h"
#include "ui/UIMainManager.h"

namespace Doll {
namespace {

using Platform::Physics;
using Platform::QueryTriggerInteraction;
using Platform::RaycastHit;

// Is there something to stand on under the point (within a few units below the runner's height)?
bool Support(float x, float z, float y) {
    RaycastHit hit;
    return Physics::Raycast({x, y + 2.0f, z}, {0, -1, 0}, hit, 5.0f, Physics::kDefaultRaycastLayers,
                            QueryTriggerInteraction::Ignore);
}

// Does a table stand in the lane of a runner at x within `reach` ahead?
bool LaneBlocked(float x, float y, float z, float reach) {
    for (float dx : {-0.4f, 0.0f, 0.4f}) {
        RaycastHit hit;
        if (Physics::Raycast({x + dx, y + 0.4f, z}, {0, 0, 1}, hit, reach, Physics::kDefaultRaycastLayers,
                             QueryTriggerInteraction::Ignore) &&
            hit.collider && hit.collider->gameObject()->CompareTag(Tags::Table))
            return true;
    }
    return false;
}

// A lane is good when it has ground ahead with room on both sides and no table in it.
bool GoodLane(float x, const glm::vec3& p) {
    constexpr float kMargin = 0.8f;  // keep this far from an edge
    for (float ahead : {1.0f, 2.5f})
        if (!Support(x - kMargin, p.z + ahead, p.y) || !Support(x + kMargin, p.z + ahead, p.y)) return false;
    return !LaneBlocked(x, p.y, p.z, 3.0f);
}

Player* CurrentPlayer() {
    GameController* game = GameController::Instance();
    return game ? game->player.Get() : nullptr;
}

}  // namespace

std::string RunReport::ToJson() const {
    char seconds_[32];
    std::snprintf(seconds_, sizeof seconds_, "%.2f", static_cast<double>(seconds));
    return "{\"level\":" + std::to_string(level) + ",\"win\":" + (win ? "true" : "false") +
           ",\"rank\":" + std::to_string(rank) + ",\"gold\":" + std::to_string(gold) + ",\"cause\":\"" + cause +
           "\",\"seconds\":" + seconds_ + "}";
}

glm::vec2 Autoplay::Steer(const glm::vec3& p) {
    // The nearest good lane, nearer the middle first on a tie; straight on when there is none.
    float target = 0.0f;
    bool found = false;
    for (int step = 0; step <= 8 && !found; ++step) {
        const float off = 0.5f * static_cast<float>(step);
        const float towardsMiddle = p.x > 0.0f ? -off : off;
        for (float candidate : {towardsMiddle, -towardsMiddle}) {
            if (GoodLane(p.x + candidate, p)) {
                target = candidate;
                found = true;
                break;
            }
            if (step == 0) break;
        }
    }
    // Drift back towards the middle when the way ahead is clear.
    if (found && target == 0.0f) return glm::normalize(glm::vec2(std::clamp(-p.x * 0.1f, -0.2f, 0.2f), 1.0f));
    const float side = target < 0.0f ? -1.0f : 1.0f;
    // Right in front of a table, pressing on towards it only sticks there: step sideways (a little back).
    if (found && LaneBlocked(p.x, p.y, p.z, 0.7f)) return glm::normalize(glm::vec2(side, -0.15f));
    return glm::normalize(glm::vec2(std::clamp(target * 0.9f, -0.9f, 0.9f), 1.0f));
}

Autoplay::Autoplay(Platform::Engine& engine, Settings settings) : engine_(engine), settings_(std::move(settings)) {
    if (Platform::InputSystem* input = engine.FindSystem<Platform::InputSystem>()) input_ = &input->UseScriptedInput();
    if (!input_) Platform::Log::Error("Autoplay needs the input system; the bot cannot steer");
    if (!settings_.report)
        settings_.report = [](const RunReport& r) { std::cout << r.ToJson() << std::endl; };
}

Autoplay::~Autoplay() {
    if (GameController* game = GameController::Instance()) game->onEndGame = nullptr;
}

void Autoplay::StartRun() {
    GameController* game = GameController::Instance();
    GameManager* gm = GameManager::Instance();
    current_ = RunReport{};
    current_.level = gm && gm->PlayerProfile ? gm->PlayerProfile->level : game->currentLevelNumber;
    ended_ = false;
    game->onEndGame = [this](bool isWin, int gold, float time, int rank) {
        if (ended_ || phase_ != Phase::Running) return;  // a run ends once (the leaderboard calls again)
        ended_ = true;
        current_.win = isWin;
        current_.gold = gold;
        current_.rank = rank;
        current_.seconds = Platform::Time::time() - runStart_;
        endDelay_ = time;
    };
    phase_ = Phase::Starting;
    tappedAt_ = Platform::Time::unscaledTime();
    UIMainManager* ui = UIMainManager::Instance();
    if (ui && ui->homeCanvas) ui->homeCanvas->TapToplay();
}

bool Autoplay::RunStarted() {
    const CameraController* cam = CameraController::Instance();
    if (cam && cam->curState == CameraState::Running) return true;
    if (cam && (cam->curState == CameraState::Review || cam->curState == CameraState::ReviewEnd)) {
        tappedAt_ = Platform::Time::unscaledTime();  // the fly-over before the run is playing
        return false;
    }
    // The home screen did not take the tap (another screen is in front of it): start the run as its play
    // button would.
    if (Platform::Time::unscaledTime() - tappedAt_ < kStartPatience) return false;
    Platform::Log::Warning("Autoplay: the home screen did not start the run; starting it directly");
    if (GameController* game = GameController::Instance()) game->Play();
    GameController::SetJoystickEnabled(true);
    return true;
}

void Autoplay::FinishRun() {
    if (!current_.win) {
        const Player* player = CurrentPlayer();
        current_.cause = ToString(player ? player->causeOfDead : CauseOfDead::None);
    }
    settings_.report(current_);
    ++runsDone_;
    if (settings_.runs && runsDone_ >= *settings_.runs) {
        phase_ = Phase::Done;
        if (input_) input_->ReleaseJoystick();
        engine_.RequestQuit();
        return;
    }
    GameController* game = GameController::Instance();
    phase_ = Phase::WaitLevel;
    if (!game) return;
    if (current_.win)
        game->NextGame();
    else
        game->Replay();
}

void Autoplay::EndFrame() {
    GameController* game = GameController::Instance();
    if (phase_ == Phase::Done || !game) return;
    switch (phase_) {
        case Phase::WaitLevel:
            if (game->currentLevel && !game->isLoading()) StartRun();
            break;
        case Phase::Starting:
            if (RunStarted()) {
                phase_ = Phase::Running;
                runStart_ = Platform::Time::time();
            }
            break;
        case Phase::Running: {
            if (ended_) {
                phase_ = Phase::Ending;
                endedAt_ = Platform::Time::unscaledTime();
                if (input_) input_->ReleaseJoystick();
                break;
            }
            if (Platform::Time::time() - runStart_ > settings_.runTimeout) {
                Platform::Log::Warning("Autoplay: the run did not end in time; counted as lost");
                current_.seconds = Platform::Time::time() - runStart_;
                FinishRun();
                break;
            }
            if (Player* player = CurrentPlayer(); player && input_)
                input_->SetJoystick(Steer(player->transform().position()));
            break;
        }
        case Phase::Ending:
            // The end screen comes after its delay; the next run starts from there.
            if (Platform::Time::unscaledTime() - endedAt_ >= endDelay_ + 0.25f) FinishRun();
            break;
        case Phase::Done: break;
    }
}

void InstallAutoplay(Platform::Engine& engine, std::optional<int> runs) {
    Autoplay::Settings settings;
    settings.runs = runs;
    engine.AddSystem<Autoplay>(engine, std::move(settings));
}

}  // namespace Doll
