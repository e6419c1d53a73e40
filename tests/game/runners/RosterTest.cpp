/*
 * Checks how the roster ranks runners by their z and what follows from a ranking: reported rows,
 * crowns and name tags. Line spawns the runners, adds them to the CharacterManager and names them,
 * and the onRankRow callback gathers the reported rows. A ranking comes either from stepping the
 * engine once coolDown has run out or from calling Ranking directly. Rows pile up over rankings,
 * so they are cleared before a ranking that is to be looked at alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/runners/CharacterManager.h"
#include "game/runners/CharacterName.h"
#include "game/runners/CrownSwitcher.h"
#include "game/runners/NPC.h"
#include "game/runners/Player.h"
#include "tests/game/runners/RunnerFixture.h"

using namespace Doll;

namespace {

class Roster : public DollTest::RunnerFixture {
protected:
    struct Row {
        // Zero-based rank, so 0 is the runner with the greatest z.
        int index;
        std::string name;
        bool isPlayer;
        // Lets a test compare whole vectors of rows in one EXPECT_EQ.
        friend bool operator==(const Row&, const Row&) = default;
    };

    Roster() {
        roster = Platform::GameObject::Create("CharacterManager")->AddComponent<CharacterManager>();
        roster->onRankRow = [this](int i, const std::string& name, const std::string&, bool isPlayer) {
            rows.push_back({i, name, isPlayer});
        };
    }

    // Runners standing still at these z, listed and named by their place in the list; the next frame ranks.
    std::vector<Character*> Line(const std::vector<float>& zs, int playerAt) {
        std::vector<Character*> out;
        for (size_t i = 0; i < zs.size(); ++i) {
            // Four lanes at x = -1.5, -0.5, 0.5 and 1.5 keep runners of equal z apart. In {10, 30,
            // 30, 30, 20} the three at 30 stand at -0.5, 0.5 and 1.5.
            const glm::vec3 at{static_cast<float>(i % 4) - 1.5f, 0, zs[i]};
            // A playerAt of -1 matches no index and gives a line of NPCs only. The cast gives both
            // branches a common type.
            Character* c = static_cast<int>(i) == playerAt ? static_cast<Character*>(SpawnPlayer(at)) : SpawnNPC(at);
            roster->Add(c);
            out.push_back(c);
        }
        Step();  // NPCs draw their names when they start
        for (size_t i = 0; i < out.size(); ++i) out[i]->CharacterName->SetName("flag", "R" + std::to_string(i));
        // The step above may already have ranked the runners under their drawn names, so those
        // rows are dropped, and a coolDown of 0 makes the next frame rank again.
        rows.clear();
        roster->coolDown = 0.0f;
        return out;
    }

    CharacterManager* roster;
    std::vector<Row> rows;
};

TEST_F(Roster, RanksEveryHalfSecondWithThePlayersOwnRowBelowTheLeaders) {
    Line({10, 20, 30, 40, 50, 60, 70, 5}, /*playerAt=*/7);
    Step();
    // R6 leads at z = 70 and the leaders' rows end with R1 at rank 5. R0 at rank 6 gets no row,
    // while the player at z = 5 is reported with his true rank, 7.
    const std::vector<Row> once{{0, "R6", false}, {1, "R5", false}, {2, "R4", false}, {3, "R3", false},
                                {4, "R2", false}, {5, "R1", false}, {7, "R7", true}};
    EXPECT_EQ(rows, once);
    rows.clear();
    StepSeconds(1.1f);
    // Rankings fall near 0.5 s and 1.0 s, which makes 2 x 7 = 14 rows. The spare 0.1 s absorbs
    // frame rounding, and the next ranking is due only near 1.5 s.
    EXPECT_EQ(rows.size(), 2 * once.size()) << "two more rankings in the next 1.1 s";
    EXPECT_EQ(roster->characters.back().Get()->CharacterName->GetName(), "R7");
}

TEST_F(Roster, EqualProgressKeepsTheEarlierOrderAndTheLeadersWearCrowns) {
    std::vector<Character*> runners = Line({10, 30, 30, 30, 20}, /*playerAt=*/-1);
    roster->Ranking();
    ASSERT_EQ(rows.size(), 5u);
    // R1, R2 and R3 tie at 30 and were added in that order. A sort that is not stable could swap
    // them.
    EXPECT_EQ(rows[0].name, "R1");
    EXPECT_EQ(rows[1].name, "R2");
    EXPECT_EQ(rows[2].name, "R3");
    // The runners vector keeps the order of adding whatever Ranking does to the roster, so 1 to 3
    // are the three at z = 30.
    for (int i : {1, 2, 3}) EXPECT_TRUE(runners[static_cast<size_t>(i)]->crownSwitcher->gameObject()->activeSelf());
    for (int i : {0, 4}) EXPECT_FALSE(runners[static_cast<size_t>(i)]->crownSwitcher->gameObject()->activeSelf());
}

TEST_F(Roster, ANewLevelEmptiesTheRosterSoEarlierRunnersAreNeverRanked) {
    std::vector<Character*> earlier = Line({10, 20, 30}, /*playerAt=*/-1);
    roster->SetInfo();
    EXPECT_TRUE(roster->characters.empty());
    // Stands behind the earlier three at 10 to 30, so a roster that still held them could not give
    // this one rank 0.
    NPC* now = SpawnNPC({0, 0, 1});
    now->CharacterName->SetName("flag", "Now");
    roster->Add(now);
    roster->Ranking();
    EXPECT_EQ(rows, (std::vector<Row>{{0, "Now", false}}));
}

TEST_F(Roster, NamesCanBeHiddenForEveryoneOrForTheNPCsOnly) {
    std::vector<Character*> runners = Line({1, 2, 3}, /*playerAt=*/0);
    roster->TurnOffNameNPCs();
    EXPECT_TRUE(runners[0]->CharacterName->IsShown());
    EXPECT_FALSE(runners[1]->CharacterName->IsShown());
    roster->SetActiveNameCharacters(false);
    EXPECT_FALSE(runners[0]->CharacterName->IsShown());
    // Showing everyone also has to bring back the names that TurnOffNameNPCs hid.
    roster->SetActiveNameCharacters(true);
    for (Character* c : runners) EXPECT_TRUE(c->CharacterName->IsShown());
}

}  // namespace
