#include "app/bot/MarbleThrower.h"

#include <algorithm>

#include "app/bot/ScreenTapper.h"
#include "game/minigames/marbles/BallMarbles.h"
#include "game/minigames/marbles/MarblesController.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "ui/UIMainManager.h"

namespace Doll {

namespace {
constexpr float kGravity = 9.81f;
constexpr int kFinger = 0;
}  // namespace

float MarbleThrower::SwipeFor(float distance, float speed) {
    // Up at lift × speed and along at length × speed: it comes down 2 × lift × speed² × length / g away.
    if (speed <= 0.0f) return kMax;
    return std::clamp(kGravity * distance / (2.0f * BallMarbles::kLift * speed * speed), kMin, kMax);
}

bool MarbleThrower::Play(MarblesController* game, ScreenTapper& overlay) {
    if (!input_ || !game || !game->inPlay()) {
        thrown_ = counted_ = 0;
        scale_ = 1.0f;
        return false;
    }
    const UIMainManager* ui = UIMainManager::Instance();
    // The overlay once it can be pressed (the screen comes up a second after the gate).
    Platform::GameObject* start =
        ui && ui->MarblesCanvas ? ScreenTapper::Button(ui->MarblesCanvas->transform(), "Tutorial") : nullptr;
    if (start) {
        overlay.Press(
            start, [game] { game->StartThrew(); }, Platform::Time::unscaledTime());
        return true;
    }
    // Nothing is swiped under a full-screen ad.
    if (!game->waitingForThrow() || Platform::Time::unscaledTime() < nextAt_ || ScreenTapper::AdCovers()) return true;
    const Platform::GameObject* hole = game->hole.Get();
    const Platform::GameObject* from = game->pointBall.Get();
    if (!hole || !from) return true;
    const float holeZ = hole->transform().position().z;
    // The last marble missed: the next goes farther if it stopped short, nearer if it went past.
    if (counted_ < thrown_ && !game->_ballMarbleses.empty()) {
        const BallMarbles* last = game->_ballMarbleses[static_cast<size_t>(thrown_ - 1)].Get();
        if (last && !last->isinhole) scale_ *= last->transform().position().z < holeZ ? 1.25f : 0.8f;
        counted_ = thrown_;
    }
    const BallMarbles* ball = game->_ball.Get();
    const float length = std::clamp(
        SwipeFor(holeZ - from->transform().position().z - kShort, ball ? ball->speed : 0.0f) * scale_, kMin, kMax);
    const glm::vec2 screen = Platform::Input::screenSize();
    const glm::vec2 a{screen.x * 0.5f, screen.y * 0.1f};
    input_->Swipe(a, {a.x, a.y + screen.y * length}, kSwipeSeconds, 0.0f, kFinger);
    nextAt_ = Platform::Time::unscaledTime() + kSwipeSeconds + 0.3f;
    ++thrown_;
    return true;
}

}  // namespace Doll
