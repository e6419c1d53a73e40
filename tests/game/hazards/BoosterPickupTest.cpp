/*
 * Puts booster pickups on a loaded level and drives their trigger handler directly with the
 * runners' colliders, then checks the reward, the tracked events and whether the pickup vanishes.
 * A pickup built by the helper draws its own kind from the level's bag; tests that need a certain
 * kind overwrite it afterwards. Outcomes of the video are scripted through the ad settings, and
 * each wait is long enough for the video to end before anything is counted. Booster choices live
 * in shared data, which is reset after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/course/PieceKit.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/hazards/PickableBooster.h"
#include "game/runners/NPC.h"
#include "game/runners/Player.h"
#include "model/data/BoosterData.h"
#include "model/data/Config.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/ui/ScreensFixture.h"

using namespace Doll;

namespace {

// Pickups on the loaded level of the real game, met by the real player, paid for with the quick ads.
class BoosterPickup : public DollTest::ScreensFixture {
protected:
    // The booster data outlives the game of one test, so a booster added here, such as Push, would
    // otherwise still count as chosen in the next.
    void TearDown() override {
        BoosterData::Shared().ResetBooster();
        ScreensFixture::TearDown();
    }
    PickableBooster* Pickup() {
        CoursePiece piece;
        piece.kind = "BoosterPickup";
        piece.name = "BoosterPickup";
        piece.position = {2, 0, 6};
        Platform::GameObject* built = PieceKit::Shared().Build(piece, Game().currentLevel->transform());
        Step();  // it draws its kind from the level's bag
        return built->GetComponent<PickableBooster>();
    }
    Player& Runner() { return *Game().player; }
    // Lines are compared whole, so an event with a different or additional parameter is not
    // counted.
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(tracker_->lines.begin(), tracker_->lines.end(), line));
    }
};

TEST_F(BoosterPickup, AWatchedVideoGrantsTheBoosterAndARefusedOrFailedOneNothingAndEitherWayItVanishes) {
    struct Case {
        const char* name;
        Platform::AdOutcome outcome;
        bool failToDisplay;
        bool granted;
    };
    const Case cases[] = {
        {"watched", Platform::AdOutcome::Complete, false, true},
        {"closed early", Platform::AdOutcome::Skip, false, false},
        {"failed to display", Platform::AdOutcome::Complete, true, false},
    };
    for (const Case& c : cases) {
        PickableBooster* pickup = Pickup();
        pickup->SetBoosterType(BoosterType::SpeedRun);
        Ads().settings().script.push_back(c.outcome);
        Ads().settings().failToDisplay = c.failToDisplay;
        WaitForVideo();
        // The speed is read just before the touch, so a grant shows as exactly this value times
        // boostSpeed and a refusal as no change.
        const float speed = Runner().playerinfo.SpeedMove;
        pickup->OnTriggerEnter(*Runner().col);
        StepSeconds(kVideoSeconds + 0.8f);
        EXPECT_FLOAT_EQ(Runner().playerinfo.SpeedMove, c.granted ? speed * BoosterData::Shared().boostSpeed : speed)
            << c.name;
        EXPECT_EQ(Count("use_booster booster=SpeedRun"), c.granted ? 1 : 0) << c.name;
        EXPECT_EQ(Count("reward_complete ad_place=booster"), c.granted ? 1 : 0) << c.name;
        EXPECT_FALSE(pickup->gameObject()->activeSelf()) << c.name << ": vanished";
        Ads().settings().failToDisplay = false;
        // Speed and event lines are put back for the next case. Without the clear, the reward line
        // of the watched case would still be counted where the closed one expects 0.
        Runner().playerinfo.SpeedMove = speed;
        tracker_->lines.clear();
    }
}

TEST_F(BoosterPickup, RunningIntoItWithEveryColliderAndStandingInItAsksForOneVideoAndPaysFreeGoldOnce) {
    PickableBooster* pickup = Pickup();
    pickup->SetBoosterType(BoosterType::FreeGold);
    WaitForVideo();
    const int gold = Profile().gold;
    // Two colliders touch in the same frame, one again a frame later, and once more after the
    // payout. A second request from any of them would show as a second reward line or as more than
    // 1000 gold.
    pickup->OnTriggerEnter(*Runner().col);
    pickup->OnTriggerEnter(*Runner().colTrigger);
    Step();
    pickup->OnTriggerEnter(*Runner().col);
    // The gold is checked only after a second wait of the same length, which gives a repeated
    // payout time to arrive.
    StepSeconds(kVideoSeconds + 1.5f);  // the video, then the coins' flight
    pickup->OnTriggerEnter(*Runner().col);
    StepSeconds(kVideoSeconds + 1.5f);
    EXPECT_EQ(Count("reward_complete ad_place=booster"), 1);
    EXPECT_EQ(Profile().gold, gold + 1000);
}

TEST_F(BoosterPickup, ABoosterChosenBeforeTheRunOnlyVanishesWithNoVideo) {
    BoosterData::Shared().Addbooster(BoosterType::Push);
    PickableBooster* pickup = Pickup();
    pickup->SetBoosterType(BoosterType::Push);
    WaitForVideo();
    const float range = Runner()._capsuleCollider->radius();
    pickup->OnTriggerEnter(*Runner().col);
    // The wait is as long as for a paid pickup, so a video started by mistake would have finished
    // and been counted by now.
    StepSeconds(kVideoSeconds + 0.8f);
    EXPECT_EQ(Count("reward_complete ad_place=booster"), 0);
    EXPECT_FLOAT_EQ(Runner()._capsuleCollider->radius(), range);
    EXPECT_FALSE(pickup->gameObject()->activeSelf());
}

TEST_F(BoosterPickup, OnlyThePlayersOwnBodyCountsNotAnNPCNorHisPushRange) {
    PickableBooster* pickup = Pickup();
    const Platform::ObjRef<NPC> npc = Game().currentLevel->NPCs.front();
    // The pickup's own taken flag is checked straight after the touches, so no waiting for a video
    // is needed.
    pickup->OnTriggerEnter(*npc->col);
    pickup->OnTriggerEnter(*Runner().colTrigger);  // the push range: a child object with no tag
    EXPECT_FALSE(pickup->isTaken());
}

TEST_F(BoosterPickup, EachKindIsOnOnePickupOfALevelTheSixthIsHiddenAndSwitchedOffPickupsAllAre) {
    std::set<BoosterType> kinds;
    for (int i = 0; i < 5; ++i) {
        PickableBooster* pickup = Pickup();
        EXPECT_TRUE(pickup->gameObject()->activeSelf()) << i;
        EXPECT_NE(pickup->icon->sprite, nullptr) << i << ": shows its picture";
        kinds.insert(pickup->GetBoosterType());
    }
    // A set drops duplicates, so five entries after five pickups mean that no kind was drawn
    // twice.
    EXPECT_EQ(kinds.size(), 5u);
    EXPECT_FALSE(Pickup()->gameObject()->activeSelf()) << "the sixth";

    // The bag is empty by now, which alone would hide the next pickup. Refilling it first makes
    // the switched-off setting the only reason left.
    Game().SetUpBoosterPool();
    GameManager::Instance()->config.isGenBoosterInGame = false;
    EXPECT_FALSE(Pickup()->gameObject()->activeSelf());
}

}  // namespace
