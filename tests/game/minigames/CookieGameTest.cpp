/*
 * Plays the cookie minigame inside a real run of a level: a gate is entered, the cookie appears, a
 * countdown starts, and fragments are broken until the game is won or lost. SetUp starts the run
 * and builds a station ahead of the player; StartCookie takes him through a gate, and the Break
 * helpers bring about the endings. Clearing the Out fragments wins and closes the station, while a
 * broken shape or a time-out starts a delayed loss that ends the run. Time is advanced by stepping
 * frames, so delays are checked by looking just before and just after they are due.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/course/PieceKit.h"
#include "game/flow/Level.h"
#include "game/flow/Pool.h"
#include "game/hazards/Door.h"
#include "game/minigames/cookie/Bake.h"
#include "game/minigames/cookie/CakeController.h"
#include "game/minigames/cookie/CakeMask.h"
#include "game/minigames/cookie/CookiePiece.h"
#include "game/minigames/station/Enemy.h"
#include "game/runners/Player.h"
#include "model/data/ChallengeItemType.h"
#include "model/data/SceneConstants.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Joystick.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraController.h"
#include "tests/game/flow/GameFlowFixture.h"
#include "ui/UIMainManager.h"

using namespace Doll;

namespace {

// A run of level 0 with a cookie station across the track a few steps ahead of the player.
class CookieGame : public DollTest::GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        ASSERT_TRUE(StepUntilLevelLoaded());
        Game().Play();
        Step(5);
        // Cleared here as well as at the declaration, because some tests call SetUp again on the
        // same fixture for each of their cases.
        endings = 0;
        Game().onEndGame = [this](bool win, int, float, int) {
            ++endings;
            lastWin = win;
        };
        // Placed relative to where the player is after the first steps, so the gates lie ahead of
        // him wherever the level starts him.
        station = BuildStation(Game().player->transform().position().z + 3.0f);
        ASSERT_NE(station, nullptr);
        Step();
    }

    CakeController* BuildStation(float z) {
        CoursePiece piece;
        piece.kind = "CookieStation";
        piece.name = "Station";
        piece.position = {0, 0, z};
        Platform::GameObject* built = BuildPiece(piece);
        // Null when the piece could not be built or carries no controller; SetUp stops on it.
        return built ? built->GetComponent<CakeController>() : nullptr;
    }

    Player& Runner() { return *Game().player; }
    // The doors are indexed by the numeric value of the shape, so their order has to follow that
    // of BakeType.
    Door& Gate(BakeType shape) { return *station->doors[static_cast<size_t>(shape)].Get(); }

    // The player runs into the gate of `shape`, and steps on until the cookie is being cut.
    void StartCookie(BakeType shape = BakeType::Star) {
        Gate(shape).OnTriggerEnter(*Runner().col);
        // Up to 4 s, since the pull through the gate, the cookie's arrival and the 1.5 s before
        // the countdown all come first.
        ASSERT_TRUE(StepUntil([&] { return station->playing; }, 60 * 4));
    }

    // Lists the fragments of one type that have not fallen, read afresh from the current cookie at
    // each call. References that no longer point at anything are left out. Needs a cookie to be
    // open.
    std::vector<Bake*> Standing(CookiePieceType type) {
        std::vector<Bake*> out;
        CookiePiece* cookie = station->Cakecurrent();
        for (const auto& ref : type == CookiePieceType::Out ? cookie->bakeouts : cookie->bakeint)
            if (Bake* b = ref.Get(); b && !b->isfall) out.push_back(b);
        return out;
    }
    // Breaks fragments until `leave` are left: with 8 standing and leave = 5, the first 3 fall.
    // The sum i + leave is compared instead of subtracting from the size, which is unsigned and
    // would wrap round when fewer than `leave` are standing. A later call counts only those still
    // up, so BreakOuts(1) followed by BreakOuts(0) breaks exactly the last one.
    void BreakOuts(size_t leave) {
        std::vector<Bake*> outs = Standing(CookiePieceType::Out);
        for (size_t i = 0; i + leave < outs.size(); ++i) outs[i]->OnFall();
    }
    // One fragment of the shape is enough to lose. At least one must still be standing, as front()
    // of an empty list is undefined.
    void BreakShape() { Standing(CookiePieceType::In).front()->OnFall(); }

    // The added half rounds to the nearest frame; without it a quotient such as 35.999 would be
    // cut to 35.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Installs the scripted input at first use and returns the same one afterwards, so touches and
    // stick positions set by separate calls build on each other.
    Platform::ScriptedInput& Script() {
        auto* input = engine_->FindSystem<Platform::InputSystem>();
        return input->scripted() ? *input->scripted() : input->UseScriptedInput();
    }
    bool JoystickOn() { return Platform::Joystick::Find("Joystick")->isEnabled(); }
    // Compares the virtual camera that is live now with the one listed for the run, which tells
    // more than the controller's state: the state could say Running while another camera still
    // shows.
    bool RunningCameraLive() {
        const CameraInfo& running = CameraController::Instance()->caminfo.at(CameraState::Running);
        return running.cam && Platform::VirtualCamera::Live() == running.cam->GetComponent<Platform::VirtualCamera>();
    }

    CakeController* station = nullptr;
    int endings = 0;
    bool lastWin = false;
};

TEST_F(CookieGame, TheFirstGateThePlayerEntersOpensItsCookieAndTheOthersLetHimThrough) {
    Gate(BakeType::Star).OnTriggerEnter(*Runner().col);
    Gate(BakeType::Star).OnTriggerEnter(*Runner().colTrigger);  // his second collider
    Gate(BakeType::Umbrella).OnTriggerEnter(*Runner().col);
    EXPECT_TRUE(station->isChosedDoor);
    EXPECT_FALSE(JoystickOn());
    EXPECT_TRUE(Profile().TutorialProfile.GetTutorProccess(TutorType::Bake_In, false)) << "Bake_In done";
    // Time for the pull to finish; the checks after it come 1.1 s after the gate was entered, when
    // the cookie is there but the countdown is not yet running.
    StepSeconds(0.6f);
    EXPECT_NEAR(Runner().transform().position().z, Gate(BakeType::Star).transform().position().z + Door::kPullDistance,
                0.1f);
    StepSeconds(0.5f);
    ASSERT_EQ(Game().miniGameController.Get(), station);
    EXPECT_EQ(CameraController::Instance()->curState, CameraState::Cake);
    ASSERT_NE(station->Cakecurrent(), nullptr);
    EXPECT_EQ(station->Cakecurrent()->_bakeType, BakeType::Star) << "one cookie, the first gate's";
    EXPECT_FALSE(station->playing) << "the countdown starts 1.5 s after the cookie";
    StepSeconds(1.6f);
    EXPECT_TRUE(station->playing);
}

TEST_F(CookieGame, ClearingEveryOutFragmentWinsAndTheRunGoesOnASecondLater) {
    StartCookie();
    // One fragment left must not count as a win; the next call breaks it, and the ending is
    // expected at once, without a step.
    BreakOuts(1);
    EXPECT_FALSE(station->ended());
    BreakOuts(0);
    EXPECT_TRUE(station->ended());
    // The two waits, 0.9 s and then 1.1 s in all, lie on either side of the one second the station
    // stays open after a win.
    StepSeconds(0.9f);
    EXPECT_TRUE(station->gameObject()->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(station->gameObject()->activeSelf()) << "the station and its gates gone";
    EXPECT_FALSE(Gate(BakeType::Square).gameObject()->activeSelf());
    EXPECT_TRUE(station->isCompleted());
    EXPECT_EQ(CameraController::Instance()->curState, CameraState::Running);
    EXPECT_TRUE(JoystickOn());
    const auto& steps = Runner().playerinfo.dailyChallengeItem;
    EXPECT_EQ(std::count(steps.begin(), steps.end(), ChallengeItemType::CompleteDalgona), 1);
    EXPECT_FALSE(UIMainManager::Instance()->CakeCanvas->IsVisible());
    EXPECT_EQ(endings, 0) << "a won cookie does not end the run";
}

TEST_F(CookieGame, ABrokenShapeLosesTheRunFourAndAHalfSecondsLater) {
    StartCookie();
    // Being one fragment short of a win must not soften the loss.
    BreakOuts(1);
    BreakShape();
    EXPECT_TRUE(station->ended());
    // 4.4 s and then 4.6 s in all, either side of the expected 4.5 s.
    StepSeconds(4.4f);
    EXPECT_EQ(endings, 0);
    EXPECT_TRUE(station->enemy->pistol->activeSelf()) << "the guard has drawn";
    StepSeconds(0.2f);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(lastWin);
    EXPECT_EQ(Runner().causeOfDead(), CauseOfDead::ByBake);
    EXPECT_FALSE(station->isCompleted());
}

TEST_F(CookieGame, TheClockRunningOutLosesOnTheTickThatShowsZero) {
    // Set before the cookie starts, so that its clock begins at two seconds.
    GameManager::Instance()->config.TimeDown = 2;
    StartCookie();
    EXPECT_EQ(station->countDown.Text(), "00:02");
    ASSERT_TRUE(StepUntil([&] { return station->ended(); }, 60 * 4));
    EXPECT_EQ(station->countDown.Text(), "00:00");
    // A time-out ends the run about 3.5 s later, between 3.4 and 3.6 s, a second sooner than a
    // broken shape does.
    StepSeconds(3.4f);
    EXPECT_EQ(endings, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(Runner().causeOfDead(), CauseOfDead::ByBake);
}

// Whatever ends the cookie first, it ends once: one lose sequence, one end of the run.
TEST_F(CookieGame, EachCookieEndsOnceWhicheverEndingsMeet) {
    struct Case {
        const char* name;
        std::function<void()> race;
        bool ends;  // the run ends (a loss)
    };
    // The lambdas capture the fixture and not the station, so each works on the station that the
    // SetUp just before it has built.
    const Case cases[] = {
        {"a broken shape and a time-out in one frame",
         [this] {
             BreakShape();
             station->EndGame(false);
         },
         true},
        {"a time-out during the lose sequence",
         [this] {
             BreakShape();
             StepSeconds(2.0f);
             station->countDown.isrun = true;  // had the clock not stopped, it would run out now
             station->countDown.count = 1;
             station->countDown.time = -10.0f;
         },
         true},
        {"the last Out fragment and a time-out in one frame",
         [this] {
             // Here the win comes first, so the time-out after it must change nothing and the run
             // goes on.
             BreakOuts(0);
             station->EndGame(false);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp once, so that run is closed first and every case
        // begins in a new one; the framework's own TearDown closes the last.
        TearDown();
        SetUp();
        StartCookie();
        // Leaves one Out fragment, which the third case breaks to win.
        BreakOuts(1);
        c.race();
        // Long enough for both kinds of loss to run their course, 4.5 s and 3.5 s, so that a
        // second ending would be counted.
        StepSeconds(8.0f);
        EXPECT_EQ(endings, c.ends ? 1 : 0);
    }
}

// After a lost cookie a revive puts the player back in the race whether or not a revive point was set earlier
// (a bridge's checkpoint before the gates): the view, the stick and the screens are the run's again.
TEST_F(CookieGame, AReviveAfterALostCookieLetsTheRunGoOn) {
    for (bool checkpoint : {false, true}) {
        SCOPED_TRACE(checkpoint ? "with a revive point" : "without a revive point");
        TearDown();
        SetUp();
        Platform::GameObject* point = Platform::GameObject::Create("RevivePoint");
        point->transform().SetPosition(Runner().transform().position());
        // The point exists in both passes, but only in this one does the player reach it.
        if (checkpoint) Runner().ReachCheckpoint(point);
        StartCookie();
        BreakShape();
        ASSERT_TRUE(StepUntil([&] { return endings == 1; }, 60 * 6));
        // The end screen must be up before the revive, or the check that it is hidden afterwards
        // would prove nothing.
        ASSERT_TRUE(StepUntil([&] { return UIMainManager::Instance()->endGameCanvas->IsVisible(); }, 60 * 3));
        Game().Revive();
        Step(90);
        EXPECT_EQ(CameraController::Instance()->curState, CameraState::Running);
        EXPECT_TRUE(RunningCameraLive());
        EXPECT_TRUE(JoystickOn());
        EXPECT_FALSE(UIMainManager::Instance()->CakeCanvas->IsVisible());
        EXPECT_FALSE(UIMainManager::Instance()->endGameCanvas->IsVisible());
        EXPECT_FALSE(station->gameObject()->activeSelf()) << "the station closed";
        // Being back in the Running state is not enough: pushed forward for 1.5 s, the player must
        // really gain more than a unit.
        const float z = Runner().transform().position().z;
        Script().SetJoystick({0, 1});
        StepSeconds(1.5f);
        Script().ReleaseJoystick();
        EXPECT_GT(Runner().transform().position().z, z + 1.0f) << "the run moves on";
        // Stepped on so that anything left over from the lose sequence would have time to end the
        // run a second time.
        StepSeconds(3.0f);
        EXPECT_EQ(endings, 1) << "the called-off lose sequence never ends the run again";
        const auto& steps = Runner().playerinfo.dailyChallengeItem;
        EXPECT_EQ(std::count(steps.begin(), steps.end(), ChallengeItemType::CompleteDalgona), 0)
            << "a revived loss is not a won cookie";
    }
}

TEST_F(CookieGame, OneFingerHeldOnTheCookieBreaksWhatIsUnderItTwoFingersNothing) {
    StartCookie();
    StepSeconds(0.5f);  // the camera has settled on the cookie
    Platform::Camera* camera = Platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    std::vector<Bake*> outs = Standing(CookiePieceType::Out);
    // Turns a fragment's place in the world into the screen point a finger would touch, using the
    // camera as it stands at the moment of the call.
    const auto screen = [&](Bake* b) { return glm::vec2(camera->WorldToScreenPoint(b->transform().position())); };
    Script().TouchDown(0, screen(outs[0]));
    Script().TouchDown(1, screen(outs[1]));
    Step(3);
    EXPECT_FALSE(outs[0]->isfall || outs[1]->isfall) << "two fingers cut nothing";
    // The first finger has stayed on its fragment, so lifting the second is all it takes for the
    // cutting to begin.
    Script().TouchUp(1);
    Step(3);
    EXPECT_TRUE(outs[0]->isfall);
    Script().TouchMove(0, screen(outs[1]));
    Step(3);
    EXPECT_TRUE(outs[1]->isfall) << "sliding on breaks the next";
    EXPECT_EQ(outs[0]->gameObject()->layer(), Layers::Default) << "a broken fragment leaves the fragment layer";
    // Exactly two fewer than at the start: the slide broke the two fragments touched and no
    // neighbour.
    EXPECT_EQ(station->Cakecurrent()->countbake, static_cast<float>(outs.size() - 2));
    Script().TouchUp(0);
}

TEST_F(CookieGame, AReusedCookieComesBackWhole) {
    StartCookie(BakeType::Triangle);
    CookiePiece* cookie = station->Cakecurrent();
    // Leaves five standing, so the cookie goes back with both broken and whole fragments on it.
    BreakOuts(5);
    StepSeconds(0.5f);  // the broken ones have dropped away
    cookie->Destroy();
    CookiePiece* again = GameManager::Instance()->pool.InstantiateCake(BakeType::Triangle, {0, 50, 0});
    ASSERT_EQ(again, cookie) << "the pool hands the same cookie back";
    for (const auto* list : {&again->bakeouts, &again->bakeint})
        for (const auto& ref : *list) {
            const Bake* b = ref.Get();
            ASSERT_FALSE(b->isfall);
            ASSERT_EQ(b->gameObject()->layer(), Layers::CookiePiece);
            ASSERT_TRUE(b->rig->isKinematic());
            // Local positions are compared because the cookie itself has been moved, here to a
            // height of 50; each fragment must be back at its own place within it.
            ASSERT_NEAR(glm::distance(b->transform().localPosition(), b->posstart), 0.0f, 1e-4f);
        }
}

// A gate takes its sign from the pool when it comes into play and gives it back when it goes; the sign given
// back outlives the gate's level, to hang on another gate later.
TEST_F(CookieGame, AGateHangsItsSignFromThePoolAndGivesItBackWhenItGoes) {
    Door& gate = Gate(BakeType::Triangle);
    StepSeconds(0.2f);
    ASSERT_TRUE(gate._cakeMask) << "placed a moment after the gate came into play";
    // A reference of the test's own, since the gate clears its one when it goes. It also turns
    // false if the sign is destroyed, which the last check relies on.
    const Platform::ObjRef<CakeMask> sign(gate._cakeMask.Get());
    EXPECT_EQ(sign->_bakeType, BakeType::Triangle);
    EXPECT_EQ(sign->transform().parent(), &gate.transform());
    gate.SetActive(false);
    EXPECT_FALSE(gate._cakeMask);
    ASSERT_TRUE(sign);
    EXPECT_FALSE(sign->gameObject()->activeSelf());
    // Replaces the level, so `gate` and `station` must not be used from here on; only the sign is
    // looked at.
    Game().Replay();
    ASSERT_TRUE(StepUntilLevelLoaded());
    Step(2);
    EXPECT_TRUE(sign) << "given back, it is the pool's and stays when the level goes";
}

}  // namespace
