/*
 * Runs a marbles station from the gate to the outcome. OpenDoor resets the counts and brings up
 * the screen, StartThrew sets out the first marble, and each swipe then passes through OnThrew
 * into IAfterThrow, which sets out the next marble or reports the result to the GameController.
 * _ball is the marble waiting and is empty during a flight, while _ballMarbleses keeps every
 * marble set out, for the cleanup. Complete accepts one result and plays the ending; sequence_
 * holds the latest routine, so that Complete and Revive can stop it.
 */
#include "game/minigames/marbles/MarblesController.h"

#include "core/events/EventManager.h"
#include "game/flow/GameController.h"
#include "game/flow/Level.h"
#include "game/flow/Pool.h"
#include "game/flow/SoundEvents.h"
#include "game/flow/ViewEvents.h"
#include "game/hazards/HazardContext.h"
#include "game/minigames/marbles/BallMarbles.h"
#include "game/minigames/marbles/DoorMarbles.h"
#include "game/minigames/marbles/InputMarble.h"
#include "game/minigames/marbles/MarblesScreen.h"
#include "game/minigames/station/Cam.h"
#include "game/minigames/station/Enemy.h"
#include "game/runners/NPC.h"
#include "game/runners/NPCActions.h"
#include "game/runners/Player.h"
#include "model/data/ChallengeItemType.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/util/Random.h"

namespace Doll {

using Platform::Routine;
using Platform::WaitForSeconds;

void MarblesController::Awake() {
    if (InputMarble* input = _inputMarble.Get())
        input->ac_threw = [this](const glm::vec3& dir, float speed) { OnThrew(dir, speed); };
}

void MarblesController::OnTriggerEnter(Platform::Collider& other) {
    Character* runner = other.gameObject()->GetComponentInParent<Character>();
    if (!runner || !runner->gameObject()->CompareTag(Tags::Player) || !arrived_.First(*runner)) return;
    auto* npc = dynamic_cast<NPC*>(runner);
    if (!npc) return;
    npc->Stop();
    // With no spots listed nothing is drawn, and the NPC waits near where it came in.
    const Platform::GameObject* spot =
        points.empty() ? nullptr : points[Platform::Random::Range(0, static_cast<int>(points.size()))].Get();
    const glm::vec3 off = Platform::Random::insideUnitSphere();
    // Only x and z of the random offset are used: NPCs sent to one spot spread out but keep its
    // height.
    const glm::vec3 to =
        (spot ? spot->transform().position() : npc->transform().position()) + glm::vec3{off.x, 0, off.z};
    Platform::Tween::Move(npc->transform(), to, kSendSeconds).SetLink(npc->gameObject()).OnComplete([npc] {
        npc->StopFor(IdleAction::waitInfinite);
    });
}

void MarblesController::OpenDoor(int countball) {
    if (opened_) return;
    opened_ = true;
    ended_ = false;
    countballTrue = countball;
    countballThrew = 0;
    countTrue = 0;
    _ballMarbleses.clear();
    if (Cam* cams = cam.Get()) cams->SetCam(CamCakeState::Playing);
    for (const auto& ref : door)
        if (DoorMarbles* gate = ref.Get()) gate->gameObject()->SetActive(false);
    sequence_ = StartCoroutine(IOpen());
}

// The run is handed to the station at once, and the screen follows a second later. It is looked up
// after the wait, so it is the one installed at that moment.
Routine MarblesController::IOpen() {
    if (GameController* game = Game()) game->StartMiniGame(this);
    co_await WaitForSeconds{1.0f};
    if (MarblesScreen* screen = MarblesScreen::Current()) screen->SetInfo(countballTrue);
}

bool MarblesController::waitingForThrow() const {
    const InputMarble* input = _inputMarble.Get();
    return _ball && input && input->active();
}

void MarblesController::StartThrew() {
    if (!opened_ || ended_ || _ball || countballThrew > 0) return;
    if (InputMarble* input = _inputMarble.Get()) input->SetActive(true);
    if (MarblesScreen* screen = MarblesScreen::Current()) screen->Started();
    CreateBall();
}

void MarblesController::CreateBall() {
    const Platform::GameObject* at = pointBall.Get();
    BallMarbles* ball = GamePool().InstantiateBallMarble(at ? at->transform().position() : transform().position());
    // With no marble from the pool _ball stays empty, and OnThrew ignores swipes.
    if (!ball) return;
    ball->SetInfo(this);
    _ball = ball;
    _ballMarbleses.emplace_back(ball);
}

void MarblesController::OnThrew(const glm::vec3& dir, float /*speed: the throw follows the swipe's length*/) {
    BallMarbles* ball = _ball.Get();
    if (!ball || ended_) return;
    // countballThrew goes up only after the flight, so here it is still this marble's own index: 0
    // for the first, 4 for the fifth. The screen and the marble get the same number.
    if (MarblesScreen* screen = MarblesScreen::Current()) screen->BallThrew(countballThrew);
    RaiseSound(SoundType::marble);
    ball->OnForce(countballThrew, dir);
    // Only the waiting place is emptied; the marble in flight stays in _ballMarbleses until the
    // cleanup.
    _ball.Reset();
    if (InputMarble* input = _inputMarble.Get()) input->SetActive(false);
    sequence_ = StartCoroutine(IAfterThrow());
}

Routine MarblesController::IAfterThrow() {
    co_await WaitForSeconds{kFlightSeconds};
    ++countballThrew;
    GameController* game = Game();
    // Checked once per flight. With a target of 2 and marbles in on throws 1 and 3, the game is
    // won after the third with two unthrown; with a target of 3 and only 2 in, the fifth throw
    // ends it as a loss.
    if (countTrue >= countballTrue || countballThrew >= kMarbles) {
        if (game) game->CompleteMiniGame(countTrue >= countballTrue);
        co_return;
    }
    CreateBall();
    if (InputMarble* input = _inputMarble.Get()) input->SetActive(true);
}

// Only counts. The target is compared in IAfterThrow, so the winning marble's flight time still
// runs out before the end.
void MarblesController::BallInHole(int index) {
    ++countTrue;
    if (MarblesScreen* screen = MarblesScreen::Current()) screen->BallInHole(index);
}

void MarblesController::Complete(bool iswin) {
    // A second result changes nothing, so the challenge item is added at most once.
    if (ended_) return;
    ended_ = true;
    if (InputMarble* input = _inputMarble.Get()) input->SetActive(false);
    if (iswin)
        if (GameController* game = Game(); game && game->player)
            game->player->playerinfo.dailyChallengeItem.push_back(ChallengeItemType::CompleteMarble);
    MiniGameController::Complete(iswin);
    // An opening or throw routine still pending must not run on into the ending.
    StopCoroutine(sequence_);
    sequence_ = StartCoroutine(IComplete(iswin));
}

// A win shows the banner for a second, sends the run on and closes the station. A loss takes three
// seconds: the camera turns, the guard shoots after one, and the run ends two later.
Routine MarblesController::IComplete(bool iswin) {
    MarblesScreen* screen = MarblesScreen::Current();
    if (iswin) {
        if (Cam* cams = cam.Get()) cams->Off();
        if (screen) screen->OnWin();
        co_await WaitForSeconds{1.0f};
        // Fetched again because the screen may have been removed or replaced during the wait.
        if ((screen = MarblesScreen::Current())) screen->HideScreen();
        if (GameController* game = Game(); game && game->currentLevel) game->currentLevel->Play();
        Close();
        co_return;
    }
    if (Cam* cams = cam.Get()) cams->SetCam(CamCakeState::Lose);
    if (screen) screen->HideScreen();
    co_await WaitForSeconds{1.0f};
    if (Enemy* guard = _enemy.Get()) guard->OnShot();
    co_await WaitForSeconds{2.0f};
    GameController* game = Game();
    // The cause first: whoever hears of the run's end reads it.
    if (game && game->player) game->player->SetCauseOfDead(CauseOfDead::Marble);
    if (game) game->EndGame(false, 0, 0.0f, 0);
    // The marbles go but the station's object stays active, which is how Revive tells a loss from
    // a win that has closed it.
    DestroyAllBall();
}

void MarblesController::Revive() {
    // Closed already: a later death elsewhere in the run is none of this station's business.
    if (!gameObject()->activeSelf()) return;
    // Ends whatever is left of the losing sequence, so that neither the shot nor the end of the
    // run comes after the revive.
    StopCoroutine(sequence_);
    Tamsort::Core::Runtime::EventManager::Instance().Raise(CameraStateEvent(CameraState::Running));
    // On the track past the gates, not on the lane beside it: the player's own revive leaves him where this
    // puts him.
    if (GameController* game = Game(); game && game->player)
        if (const Platform::GameObject* at = revivePoint.Get()) {
            // The speed he had before must not carry him off the revive point.
            if (Platform::Rigidbody* body = game->player->Rig()) body->SetVelocity(glm::vec3(0.0f));
            game->player->transform().SetPosition(at->transform().position());
        }
    if (GameController* game = Game(); game && game->currentLevel) game->currentLevel->Play();
    Close();
}

void MarblesController::DestroyAll() { DestroyAllBall(); }

// The list also holds the waiting marble, so _ball only needs to be let go.
void MarblesController::DestroyAllBall() {
    for (const auto& ref : _ballMarbleses)
        if (BallMarbles* ball = ref.Get()) ball->Destroy();
    _ballMarbleses.clear();
    _ball.Reset();
}

void MarblesController::Close() {
    if (Cam* cams = cam.Get()) cams->Off();
    DestroyAllBall();
    gameObject()->SetActive(false);
}

}  // namespace Doll
