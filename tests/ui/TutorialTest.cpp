#include <gtest/gtest.h>

#include "game/course/PieceKit.h"
#include "game/flow/Level.h"
#include "game/minigames/marbles/DoorMarbles.h"
#include "game/minigames/marbles/MarblesController.h"
#include "game/runners/Player.h"
#include "meta/tutorial/TutorChecker.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"
#include "platform/ui/UiLabel.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/minigames/TugCanvas.h"
#include "ui/run/IngameCanvas.h"

using namespace Doll;

namespace {

class Tutorial : public DollTest::ScreensFixture {
protected:
    TutorialCanvas& Hints() { return *Ui().TutorialCanvas; }
    TutorialProfile& Flags() { return Profile().TutorialProfile; }

    // A hint volume of the course, as the level builder places one.
    TutorChecker* PlaceChecker(TutorType type) {
        Platform::GameObject* volume = Platform::GameObject::Create("TutorChecker");
        auto* checker = volume->AddComponent<TutorChecker>();
        checker->type = type;
        Step();  // it checks its hint when it starts
        return checker;
    }
    // A collider on `owner`, for telling the checker that it entered.
    static Platform::Collider& ColliderOn(Platform::GameObject& owner) {
        Platform::GameObject* probe = Platform::GameObject::Create("Probe");
        probe->transform().SetParent(&owner.transform(), false);
        return *probe->AddComponent<Platform::BoxCollider>();
    }
};

TEST_F(Tutorial, AHintShowsItsTextInItsColourUntilItIsDoneAndHidden) {
    Hints().SetInfo(TutorType::Glass);
    EXPECT_EQ(Hints().shownType(), TutorType::Glass);
    EXPECT_EQ(Hints().text->text(), Hints().glassTutorText);
    EXPECT_EQ(Hints().text->color, Hints().colorTexts[static_cast<size_t>(TutorType::Glass)]);
    Hints().OnTutorComplete(2.0f);
    StepSeconds(1.9f);
    EXPECT_TRUE(Hints().IsVisible());
    StepSeconds(0.2f);
    EXPECT_FALSE(Hints().IsVisible());

    Hints().SetInfo(TutorType::Push);
    Hints().OnTutorComplete(0.0f);
    Step();
    EXPECT_FALSE(Hints().IsVisible()) << "a hint done with no delay goes on the next frame";

    Hints().SetInfo(TutorType::None);
    EXPECT_FALSE(Hints().IsVisible()) << "None has no hint";
}

TEST_F(Tutorial, ANewHintIsNotCutShortByTheHideTimedForThePreviousOne) {
    Hints().SetInfo(TutorType::Move);
    Hints().OnTutorComplete(2.0f);
    StepSeconds(1.0f);
    Hints().SetInfo(TutorType::Doll_In);
    StepSeconds(1.5f);
    EXPECT_EQ(Hints().shownType(), TutorType::Doll_In);
}

TEST_F(Tutorial, TheMoveHintOfTheFirstRunIsShownUntilDoneAndNeverAgain) {
    ASSERT_FALSE(Flags().GetTutorProccess(TutorType::Move, false));
    Game().Play();
    EXPECT_EQ(Hints().shownType(), TutorType::Move);
    EXPECT_EQ(Flags().currentTutorType, TutorType::Move);
    // The first steer completes it (the runner's side); the screen hides it 2 s later.
    Flags().SaveDoneTutor(TutorType::Move);
    Hints().OnTutorComplete(2.0f);
    StepSeconds(2.2f);
    EXPECT_EQ(Hints().shownType(), TutorType::None);
    Game().Replay();
    ASSERT_TRUE(StepUntilLevelLoaded());
    Game().Play();
    EXPECT_EQ(Hints().shownType(), TutorType::None);
    TutorialProfile reread;
    reread.Load();
    EXPECT_TRUE(reread.tutorMove) << "the completion is in the store";
}

TEST_F(Tutorial, TheDollHintShowsWhenTheDollFirstSeesThePlayerAndGoesAfterAWhile) {
    Profile().level = 2;  // the first level with a doll
    Game().Replay();
    ASSERT_TRUE(StepUntilLevelLoaded());
    Game().Play();
    // Standing still within the doll's reach, down the course.
    Game().player->transform().SetPosition({0.0f, 0.0f, 50.0f});
    ASSERT_TRUE(StepUntil([&] { return Hints().shownType() == TutorType::Doll_In; }, 60));
    EXPECT_TRUE(Flags().GetTutorProccess(TutorType::Doll_In, false));
    StepSeconds(4.3f);
    EXPECT_EQ(Hints().shownType(), TutorType::Doll_In);
    StepSeconds(0.4f);
    EXPECT_EQ(Hints().shownType(), TutorType::None) << "the doll hint is gone by itself";
    EXPECT_FALSE(Game().player->isDied);

    // The next doll level does not show it again.
    Game().Replay();
    ASSERT_TRUE(StepUntilLevelLoaded());
    Game().Play();
    Game().player->transform().SetPosition({0.0f, 0.0f, 50.0f});
    Step(30);
    EXPECT_EQ(Hints().shownType(), TutorType::None);
}

TEST_F(Tutorial, AVolumeShowsItsHintOnceToThePlayersRunnerOnly) {
    TutorChecker* checker = PlaceChecker(TutorType::Gate_In);
    ASSERT_TRUE(checker->gameObject()->activeSelf());
    Platform::GameObject* stranger = Platform::GameObject::Create("NPC");
    stranger->SetTag(Tags::Player);  // NPC runners share the tag
    checker->OnTriggerEnter(ColliderOn(*stranger));
    EXPECT_EQ(Hints().shownType(), TutorType::None);
    EXPECT_TRUE(checker->gameObject()->activeSelf());

    checker->OnTriggerEnter(ColliderOn(*Game().player->gameObject()));
    EXPECT_EQ(Hints().shownType(), TutorType::Gate_In);
    EXPECT_FALSE(checker->gameObject()->activeSelf());
}

TEST_F(Tutorial, AVolumeWhoseHintIsDoneIsOffFromTheStart) {
    Flags().SaveDoneTutor(TutorType::Bake_In);
    EXPECT_FALSE(PlaceChecker(TutorType::Bake_In)->gameObject()->activeSelf());
    EXPECT_TRUE(PlaceChecker(TutorType::Gate_In)->gameObject()->activeSelf());
}

// The marbles hint: shown by its volume ahead of the station, gone and done for good at the first gate passed.
TEST_F(Tutorial, TheGateHintGoesForGoodWhenThePlayerPassesAMarblesGate) {
    Game().Play();
    Step();
    PlaceChecker(TutorType::Gate_In)->OnTriggerEnter(*Game().player->col);
    ASSERT_EQ(Hints().shownType(), TutorType::Gate_In);
    EXPECT_EQ(Hints().text->text(), Hints().gateInTutorText);
    CoursePiece piece;
    piece.kind = "MarblesStation";
    piece.position = {0, 0, Game().player->transform().position().z + 3.0f};
    Platform::GameObject* station = BuildPiece(piece);
    ASSERT_NE(station, nullptr);
    station->GetComponent<MarblesController>()->door[0]->OnTriggerEnter(*Game().player->col);
    Step(2);
    EXPECT_FALSE(Hints().IsVisible());
    EXPECT_TRUE(Flags().GetTutorProccess(TutorType::Gate_In, false)) << "done for good";
    EXPECT_FALSE(PlaceChecker(TutorType::Gate_In)->gameObject()->activeSelf()) << "the next run shows it no more";
}

// A hint of the run means nothing over a station's game: its screen puts it away with the run's header, and
// gives the header back when it goes.
TEST_F(Tutorial, AStationsScreenPutsTheRunsHintAway) {
    Hints().SetInfo(TutorType::Move);
    Ui().TugCanvas->SetInfo();
    Step();
    EXPECT_FALSE(Hints().IsVisible());
    EXPECT_FALSE(Ui().ingameCanvas->IsVisible());
    Ui().TugCanvas->HideScreen();
    Step();
    EXPECT_TRUE(Ui().ingameCanvas->IsVisible());
    EXPECT_FALSE(Hints().IsVisible()) << "the hint does not come back over the run";
}

}  // namespace
