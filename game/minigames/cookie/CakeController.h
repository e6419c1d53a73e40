#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "game/flow/MiniGameController.h"
#include "game/minigames/cookie/CookiePiece.h"
#include "game/minigames/cookie/CountDown.h"
#include "model/data/CourseKinds.h"
#include "platform/loop/Routine.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class ParticleSystem;
}

namespace Doll {

class Cam;
class Door;
class Enemy;

// The cookie-cutting game of a station: the gates of a row share it. The chosen gate puts a cookie of its
// shape in front of the station's camera; while the countdown runs, one finger held on the cookie breaks the
// fragment under it. Every Out fragment broken wins and the run goes on past the station; a broken shape or
// the clock running out loses, the guard shoots and the run ends. A cookie ends once, whichever ending comes
// first.
class CakeController : public MiniGameController {
public:
    static constexpr float kRayLength = 100.0f;

    Platform::ObjRef<Platform::ParticleSystem> fx;  // played on a win
    Platform::ObjRef<Enemy> enemy;
    Platform::ObjRef<Cam> cam;
    Platform::ObjRef<Platform::GameObject> wrongAlert;
    Platform::ObjRef<Platform::GameObject> pointcake;  // where the cookie lies
    std::vector<Platform::ObjRef<Door>> doors;
    bool playing = false;
    Platform::ObjRef<CookiePiece> cakecurrent;
    bool isChosedDoor = false;  // a gate has been chosen: the others let the player through
    CountDown countDown;

    using MiniGameController::Play;
    // The cookie of `bakeType` comes into play (ignored while one is).
    void Play(BakeType bakeType);
    // Ends the game once: later endings of the same cookie are ignored.
    void EndGame(bool iswin);
    // An In fragment broke: the "wrong" pop-up, then a loss a second later.
    void ShapeBroken();
    void Complete(bool iswin) override;
    // The player was revived after losing here: the lose sequence is called off and the station closes.
    void Revive() override;
    void DestroyAll() override;
    void WrongAlert();
    void DisableWrongAlert();
    CookiePiece* Cakecurrent() const { return cakecurrent.Get(); }
    // An ending has begun.
    bool ended() const { return ended_; }

    // Cuts at a screen point: the fragment a ray from the main camera meets first breaks.
    void Cut(glm::vec2 screenPoint);

    void Update() override;

private:
    Platform::Routine IPlay();
    Platform::Routine WaitToFallDown();
    Platform::Routine End(bool iswin);
    // Begins the only ending of this cookie; false when one has begun.
    bool BeginEnding();
    void Finish(bool iswin);
    // The station's gates go, the cookie goes back and the station's object is switched off.
    void Close();

    Platform::RoutineHandle sequence_;  // the start or the ending under way
    bool ended_ = false;
};

}  // namespace Doll
