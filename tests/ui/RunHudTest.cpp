/*
 * Checks what the race shows over the track: the level and runner count, the ranking rows and the
 * kill notices. The header test plays the real way in, from the name screen through home to the
 * run, and then drops an NPC off the course. The others call the ranking and notice screens
 * directly. Notices pass through a queue that moves on as frames run, so those tests step time
 * between their looks.
 */
#include <gtest/gtest.h>

#include <utility>

#include "game/runners/CharacterManager.h"
#include "game/runners/NPC.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Physics.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/framework/Icons.h"
#include "ui/framework/Pictures.h"
#include "ui/framework/UiTheme.h"
#include "ui/run/RankingCanvas.h"

using namespace Doll;

namespace {

class RunHud : public DollTest::ScreensFixture {
protected:
    RankingCanvas& Ranking() { return *Ui().ingameCanvas->RankingCanvas; }
    PopUpCanvas& Notices() { return *Ui().PopUpCanvas; }
    // A point inside the fall-out volume under the track, past its right edge.
    static glm::vec3 FallOutBelowTheTrack() {
        // Casts straight down for at most 20 units against the lose-check layers. Trigger
        // colliders are included explicitly, so the volume is found even when it is one. The point
        // returned lies 0.5 below the surface hit, so a runner put there is inside and not just
        // touching.
        Platform::RaycastHit hit;
        const glm::vec3 from{6.0f, 5.0f, 20.0f};

        EXPECT_TRUE(Platform::Physics::Raycast(from, {0, -1, 0}, hit, 20.0f, Layers::LoseCheckMask,
                                               Platform::QueryTriggerInteraction::Collide));
        return hit.point - glm::vec3(0, 0.5f, 0);
    }
    // The picture beside the notice on screen; none without one.
    Platform::TexturePtr ShownIcon() {
        // Takes the first active icon, or a null texture when none is active.
        for (const auto& icon : Notices().icons)
            if (icon->activeSelf()) return icon->GetComponent<Platform::UiImage>()->texture;
        return nullptr;
    }
};

TEST_F(RunHud, TheHeaderShowsTheLevelAndTheRunnersLeftInTheRace) {
    Level& level = *Game().currentLevel;
    // The player is not in the NPC list, hence the 1.
    const int runners = static_cast<int>(level.NPCs.size()) + 1;
    // With at least two NPCs, one fall still leaves an opponent in the race.
    ASSERT_GT(runners, 2);
    EXPECT_EQ(Ui().countPlayerCanvas->countPlayer->text(), std::to_string(runners));
    EXPECT_TRUE(Ui().countPlayerCanvas->IsVisible());

    // A new player confirms his name, and starts the run from the home screen's play button.
    SettlePanels();
    ASSERT_TRUE(Press(Child(*Ui().RenameCanvas->gameObject(), "Card/Done")));
    SettlePanels();
    ASSERT_TRUE(Press(Child(*Ui().homeCanvas->gameObject(), "Play")));
    ASSERT_TRUE(StepUntil([&] { return Ui().ingameCanvas->IsVisible(); }, 600));
    EXPECT_EQ(Ui().ingameCanvas->txlevel->text(), "Level: 1") << "the level as the player counts it";
    EXPECT_TRUE(Ui().countPlayerCanvas->IsVisible());

    // Without respawning, an NPC that falls off the course leaves the race.
    Game().characterManager->canSpawn = false;
    NPC* fallen = level.GetNPCByIndex(0);
    ASSERT_NE(fallen, nullptr);
    fallen->transform().SetPosition(FallOutBelowTheTrack());
    const std::string left = std::to_string(runners - 1);
    // The count may change some frames after the fall, so this polls for up to 120 frames.
    EXPECT_TRUE(StepUntil([&] { return Ui().countPlayerCanvas->countPlayer->text() == left; }, 120));
    // Half a minute of nothing is not needed: 30 more frames show whether the same fall is counted
    // a second time.
    Step(30);
    EXPECT_EQ(Ui().countPlayerCanvas->countPlayer->text(), left) << "one fall, one runner less";
}

TEST_F(RunHud, RankingRowsShowPositionFlagAndNameWithThePlayerInRed) {
    const std::string flag = GameManager::Instance()->spriteCollection.flags[2];
    ASSERT_EQ(Ranking().rankings.size(), 6u);
    // Ranks count from 0 and are shown from 1.
    Ranking().SetRank(0, "Mina", flag, false);
    EXPECT_EQ(Ranking().rankings[0]->text(), "1: Mina");
    EXPECT_EQ(Ranking().rankings[0]->color, Platform::Colors::White);
    EXPECT_EQ(Ranking().flags[0]->texture, PictureTexture(flag));
    // Below the shown rows, the player takes the last one.
    Ranking().SetRank(8, "<color=blue>Me", flag, true);
    EXPECT_EQ(Ranking().rankings[5]->text(), "9: <color=blue>Me");
    // lines() holds the text as laid out. The first run of the first line being the whole string
    // shows that the tag stayed plain characters and split nothing.
    EXPECT_EQ(Ranking().rankings[5]->lines().at(0).at(0).text, "9: <color=blue>Me") << "names are never mark-up";
    EXPECT_EQ(Ranking().rankings[5]->color, UiTheme::Red);
    // A negative rank has no row and must write nothing; counted like the others it would read "0:
    // Nobody".
    Ranking().SetRank(-1, "Nobody", flag, false);
    for (const auto& row : Ranking().rankings) EXPECT_NE(row->text(), "0: Nobody");
}

TEST_F(RunHud, KillNoticesComeOneAtATimeOldestFirst) {
    // Both are queued before a frame runs, so the second has to wait behind the first.
    Notices().SetInfo(CauseOfDead::BySaw, "Ann");
    Notices().SetInfo(CauseOfDead::ByFallOut, "Bob");
    Step();
    EXPECT_EQ(Notices().text->text(), "You Killed Ann");
    EXPECT_EQ(ShownIcon(), IconTexture(Icon::Saw));
    EXPECT_TRUE(Notices().IsVisible());
    // The two steps straddle the change: 0.1 s before the display time ends Ann is still shown,
    // 0.1 s after it Bob is.
    StepSeconds(Notices().timeShowIcon - 0.1f);
    EXPECT_EQ(Notices().text->text(), "You Killed Ann");
    StepSeconds(0.2f);
    EXPECT_EQ(Notices().text->text(), "You Killed Bob");
    EXPECT_EQ(ShownIcon(), IconTexture(Icon::Fall));
    StepSeconds(Notices().timeShowIcon + 0.1f);
    EXPECT_FALSE(Notices().IsVisible());
    EXPECT_TRUE(Notices().popupQueue.empty());

    // A death without an icon still tells the kill.
    Notices().SetInfo(static_cast<CauseOfDead>(9), "Cy");
    // The icon of the notice before must be switched off too, or Cy would be shown with Bob's.
    Step();
    EXPECT_EQ(Notices().text->text(), "You Killed Cy");
    EXPECT_EQ(ShownIcon(), nullptr);
}

TEST_F(RunHud, AKillNoticeShowsWhatKilledTheRunnerTellingTheTwoLasersApart) {
    // ByLaserFence and ByLaser must not share a picture. None has one of its own, the skull,
    // unlike the unknown cause in the test above.
    const std::pair<CauseOfDead, Icon> cases[] = {{CauseOfDead::BySaw, Icon::Saw},
                                                  {CauseOfDead::ByLaserFence, Icon::Laser},
                                                  {CauseOfDead::ByLaser, Icon::DollEye},
                                                  {CauseOfDead::ByFallOut, Icon::Fall},
                                                  {CauseOfDead::None, Icon::Skull}};
    for (const auto& [cause, icon] : cases) {
        Notices().SetInfo(cause, "Di");
        Step();
        EXPECT_EQ(ShownIcon(), IconTexture(icon)) << static_cast<int>(cause);
        // Lets the notice run out; otherwise the next cause would wait in the queue and the old
        // icon would be compared.
        StepSeconds(Notices().timeShowIcon + 0.1f);
    }
}

}  // namespace
