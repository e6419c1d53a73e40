/*
 * Runs one cookie round as a chain of coroutine stages. Play spawns the cookie and starts a short
 * intro, after which Update ticks the clock and turns single touches into raycasts that break
 * fragments. EndGame and ShapeBroken both pass through BeginEnding, which admits just the first
 * ending, and Finish then starts the closing sequence. The handle sequence_ holds the current
 * stage, so an ending or a revive can stop it before going on.
 */
#include "game/minigames/cookie/CakeController.h"

#include "core/events/EventManager.h"
#include "game/flow/GameController.h"
#include "game/flow/Pool.h"
#include "game/flow/ViewEvents.h"
#include "game/hazards/Door.h"
#include "game/hazards/Effect.h"
#include "game/hazards/HazardContext.h"
#include "game/minigames/cookie/Bake.h"
#include "game/minigames/cookie/CookiePiece.h"
#include "game/minigames/cookie/CookieScreen.h"
#include "game/minigames/station/Cam.h"
#include "game/minigames/station/Enemy.h"
#include "game/runners/Player.h"
#include "game/runners/RunnerContext.h"
#include "model/data/ChallengeItemType.h"
#include "model/data/Config.h"
#include "model/data/SceneConstants.h"
#include "model/profile/PlayerProfile.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace Doll {

using Platform::Routine;
using Platform::WaitForSeconds;
using Tamsort::Core::Runtime::EventManager;

namespace {

void SpawnEffect(EffectType type, const glm::vec3& at, float seconds) {
    if (Effect* effect = GamePool().InstantiateEffect(type, at)) effect->SetInfo(seconds, 0);
}

// A missing point gives the world origin, so callers need no check of their own.
glm::vec3 PositionOf(const Platform::ObjRef<Platform::GameObject>& point) {
    const Platform::GameObject* g = point.Get();
    return g ? g->transform().position() : glm::vec3(0.0f);
}

}  // namespace

void CakeController::Play(BakeType bakeType) {
    // A cookie still referenced blocks a second start; Close and DestroyAll reset the reference
    // and so make the station playable again.
    if (cakecurrent) return;
    CookiePiece* cookie = GamePool().InstantiateCake(bakeType, PositionOf(pointcake));
    if (!cookie) return;
    cakecurrent = cookie;
    cookie->SetInfo(this);
    ended_ = false;
    if (Cam* cams = cam.Get()) cams->SetCam(CamCakeState::Playing);
    sequence_ = StartCoroutine(IPlay());
}

Routine CakeController::IPlay() {
    co_await WaitForSeconds{1.5f};
    // The hint is raised only until the tutorial is recorded as done, which a fragment's first
    // break does.
    if (PlayerProfile* profile = RunnerProfile();
        profile && !profile->TutorialProfile.GetTutorProccess(TutorType::Bake_Play, false))
        EventManager::Instance().Raise(TutorialStepEvent(TutorType::Bake_Play));
    countDown.Play(RunnerConfig().TimeDown, Platform::Time::time());
    if (CookieScreen* screen = CookieScreen::Current()) screen->PlayCountDown(countDown.Text());
    // Set last, so that the clock is running and shown before this lets touches cut.
    playing = true;
}

void CakeController::Update() {
    if (countDown.Tick(Platform::Time::time())) {
        if (CookieScreen* screen = CookieScreen::Current()) screen->ShowCount(countDown.Text());
        // Running out of time is a loss. Ending the round clears `playing`, so the touch check
        // below cuts nothing in the same frame.
        if (countDown.expired()) EndGame(false);
    }
    // One finger cuts; a second finger means the player is not cutting.
    if (playing && Platform::Input::touchCount() == 1) Cut(Platform::Input::GetTouch(0).position);
}

void CakeController::Cut(glm::vec2 screenPoint) {
    if (!playing) return;
    Platform::Camera* camera = Platform::Camera::main();
    if (!camera) return;
    Platform::RaycastHit hit;
    // The mask limits the ray to the fragment layer. A broken fragment has left that layer, so a
    // finger held in place passes through it to whatever fragment lies behind.
    if (!Platform::Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit, kRayLength, Layers::CookiePieceMask))
        return;
    Bake* bake = hit.collider ? hit.collider->gameObject()->GetComponent<Bake>() : nullptr;
    if (!bake) return;
    // This may end the round at once through ShapeBroken; the hit effect is still played
    // afterwards.
    bake->OnFall();
    SpawnEffect(EffectType::HitCake, hit.point, 3.0f);
}

// True for the first ending of a round, false for later ones until Play clears the flag. A shape
// broken just before the time runs out therefore loses once, not twice.
bool CakeController::BeginEnding() {
    if (ended_) return false;
    ended_ = true;
    playing = false;
    // The clock stops with any ending: it must not end the cookie a second time.
    countDown.isrun = false;
    return true;
}

void CakeController::EndGame(bool iswin) {
    if (!BeginEnding()) return;
    Finish(iswin);
}

// Ends in the same loss as EndGame(false), but shows the wrong popup and alert for a second first.
void CakeController::ShapeBroken() {
    if (!BeginEnding()) return;
    StopCoroutine(sequence_);
    sequence_ = StartCoroutine(WaitToFallDown());
}

Routine CakeController::WaitToFallDown() {
    if (CookieScreen* screen = CookieScreen::Current()) screen->SetActiveWrongPopup(true);
    WrongAlert();
    co_await WaitForSeconds{1.0f};
    Finish(false);
}

void CakeController::Finish(bool iswin) {
    if (Cam* cams = cam.Get()) cams->SetCam(iswin ? CamCakeState::Win : CamCakeState::Lose);
    // When WaitToFallDown calls this, the coroutine being stopped is the caller itself, so Finish
    // has to stay its last step.
    StopCoroutine(sequence_);
    sequence_ = StartCoroutine(End(iswin));
}

Routine CakeController::End(bool iswin) {
    CookieScreen* screen = CookieScreen::Current();
    if (iswin) {
        if (screen) screen->StopCountDown();
        if (Platform::ParticleSystem* burst = fx.Get()) burst->Play();
        SpawnEffect(EffectType::Disappear, PositionOf(pointcake), 1.0f);
        if (screen) screen->OnWin(true);
        co_await WaitForSeconds{1.0f};
        // Reported before Close, which switches this object off.
        if (GameController* game = Game()) game->CompleteMiniGame(true);
        Close();
        co_return;
    }
    if (screen) screen->SetActiveWrongPopup(false);
    co_await WaitForSeconds{0.5f};
    if (CookiePiece* cookie = cakecurrent.Get()) cookie->Destroy();
    DisableWrongAlert();
    co_await WaitForSeconds{1.5f};
    if (Enemy* guard = enemy.Get()) guard->OnShot();
    co_await WaitForSeconds{1.5f};
    GameController* game = Game();
    // The cause first: whoever hears of the run's end reads it.
    if (game && game->player) game->player->SetCauseOfDead(CauseOfDead::ByBake);
    if (game) game->EndGame(false, 0, 0.0f, 0);
    SpawnEffect(EffectType::Disappear, PositionOf(pointcake), 1.0f);
    // Looked up again, because the current screen may have changed during the waits.
    if ((screen = CookieScreen::Current())) screen->OnWin(false);
    // The lose screen stops time: the rest runs once a revive lets it go on, unless the revive closes first.
    co_await WaitForSeconds{1.0f};
    if ((game = Game())) game->CompleteMiniGame(false);
    Close();
}

void CakeController::Complete(bool iswin) {
    if (iswin) {
        // The win is noted on the player and the screen hidden before the base class completes the
        // game; a loss goes straight to the base class.
        if (GameController* game = Game(); game && game->player)
            game->player->playerinfo.dailyChallengeItem.push_back(ChallengeItemType::CompleteDalgona);
        if (CookieScreen* screen = CookieScreen::Current()) screen->HideScreen();
    }
    MiniGameController::Complete(iswin);
}

void CakeController::Revive() {
    // Closed already: a later death elsewhere in the run is none of this station's business.
    if (!gameObject()->activeSelf()) return;
    // Without this the losing sequence could wake after the revive and still report the mini game
    // as lost.
    StopCoroutine(sequence_);
    if (CookieScreen* screen = CookieScreen::Current()) {
        screen->SetActiveWrongPopup(false);
        screen->StopCountDown();
        screen->HideScreen();
    }
    // The loss may have been cut short before its own clean-up, so the alert is switched off here
    // as well. The names, running camera and joystick are then restored for the course.
    DisableWrongAlert();
    ShowNames();
    EventManager::Instance().Raise(CameraStateEvent(CameraState::Running));
    GameController::SetJoystickEnabled(true);
    Close();
}

// Unlike Close, removes just the cookie: the doors and the station's own active state stay as they
// are.
void CakeController::DestroyAll() {
    if (CookiePiece* cookie = cakecurrent.Get()) cookie->Destroy();
    cakecurrent.Reset();
}

void CakeController::Close() {
    for (const auto& ref : doors)
        if (Door* door = ref.Get()) door->SetActive(false);
    if (CookiePiece* cookie = cakecurrent.Get()) cookie->Destroy();
    cakecurrent.Reset();
    // Revive takes an inactive object to mean a closed station, so this is what makes a later
    // revive leave it alone.
    gameObject()->SetActive(false);
}

void CakeController::WrongAlert() {
    if (Platform::GameObject* alert = wrongAlert.Get()) alert->SetActive(true);
}

void CakeController::DisableWrongAlert() {
    if (Platform::GameObject* alert = wrongAlert.Get()) alert->SetActive(false);
}

}  // namespace Doll
