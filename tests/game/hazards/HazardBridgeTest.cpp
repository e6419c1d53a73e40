/*
 * Builds glass bridges from tile patterns and checks the tiles, their jump triggers, the runners
 * that cross them and the hint shown at the entry. Build returns the tiles as a grid of rows along
 * z and columns along x, and the position helpers work from the pattern it stored, so it has to
 * run before them. Some tests let the physics carry runners over the glass; others call
 * OnCollisionEnter, OnCollisionExit or OnTriggerEnter themselves to fix the order of contacts or
 * pick the collider. A last fixture runs the real game with its screens for the tutorial hint.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "assembly/hazards/BridgeGatePieces.h"
#include "game/course/PieceKit.h"
#include "game/flow/Level.h"
#include "game/hazards/EntryPoint.h"
#include "game/hazards/GlassFloor.h"
#include "game/hazards/JumpToGlass.h"
#include "game/runners/NPC.h"
#include "game/runners/NPCAIBehaviour.h"
#include "game/runners/NPCActions.h"
#include "game/runners/Player.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/render/MeshRenderer.h"
#include "platform/util/Random.h"
#include "tests/game/hazards/HazardFixture.h"
#include "tests/ui/ScreensFixture.h"

using namespace Doll;
namespace L = GlassBridgeLayout;

namespace {

// A bridge built as a course builds it, away from the runners' floor (|x| < 4) so that its gap is a real one.
class HazardBridge : public DollTest::HazardFixture {
protected:
    static constexpr float kX = 30.0f;
    static constexpr float kEntry = 4.0f;

    // The bridge's tiles by row and column.
    std::vector<std::vector<GlassFloor*>> Build(const std::string& tiles) {
        // Stored before anything else, because Start, RowZ and ColumnX all measure the bridge by
        // these rows.
        rows_ = ParseGlassTiles(tiles);
        bridge_ = Piece("GlassBridge", {{"tiles", tiles}, {"entry", kEntry}, {"exit", 4.0}}, {kX, 0, 0});
        Step();  // the tiles start: neighbours and looks
        std::vector<std::vector<GlassFloor*>> grid(rows_.size());
        for (GlassFloor* tile : bridge_->GetComponentsInChildren<GlassFloor>()) {
            const glm::vec3 p = tile->transform().position();
            // The distance from the first row in pitches, rounded, so a small error in position
            // cannot put a tile in the wrong row.
            const auto row = static_cast<size_t>(std::lround((p.z - RowZ(0)) / L::kPitch));
            grid[row].push_back(tile);
        }
        // Sorted by x, so column 0 is the one with the smallest x whatever order the children come
        // in.
        for (auto& row : grid)
            std::sort(row.begin(), row.end(), [](GlassFloor* a, GlassFloor* b) {
                return a->transform().position().x < b->transform().position().x;
            });
        return grid;
    }
    // The bridge is centred on z = 0, so it begins half its length before that.
    float Start() const { return -L::Length(kEntry, 4.0f, static_cast<int>(rows_.size())) * 0.5f; }
    float RowZ(int row) const {
        // The entry pad, then the gap, then half a tile to reach the centre of row 0, and one
        // pitch for each further row.
        return Start() + kEntry + L::kGap + L::kTile * 0.5f + static_cast<float>(row) * L::kPitch;
    }
    float ColumnX(int column) const {
        const float columns = static_cast<float>(rows_.front().size());
        // Columns are centred on kX: with three they lie at -1, 0 and 1 pitch from it, with two at
        // -0.5 and 0.5.
        return kX + (static_cast<float>(column) - (columns - 1.0f) * 0.5f) * L::kPitch;
    }
    // On the glass of a tile, standing.
    glm::vec3 OnTile(int row, int column) const { return {ColumnX(column), 0.05f, RowZ(row)}; }
    // One unit short of the pad's far edge, in line with the given column.
    glm::vec3 OnEntryPad(int column) const { return {ColumnX(column), 0.05f, Start() + kEntry - 1.0f}; }

    // An NPC whose AI runs, standing still until told otherwise.
    NPC* StandingNPC(const glm::vec3& pos) {
        NPC* npc = SpawnNPC(pos);
        npc->Play();
        // Set before Idle is entered, so that the state has the endless wait from its start.
        npc->AiBehaviour->SetIdleWaitTime(IdleAction::waitInfinite);
        npc->AiBehaviour->ChangeState(AIState::Idle);
        return npc;
    }

    // Fills in only the collider, its object and its transform, which lets a test choose which of
    // a runner's colliders touches a tile, and when, without any physics.
    static Platform::Collision Contact(Character& runner, Platform::Collider& collider) {
        Platform::Collision c;
        c.collider = &collider;
        c.gameObject = collider.gameObject();
        c.transform = &collider.gameObject()->transform();
        return c;
    }

    Platform::GameObject* bridge_ = nullptr;
    std::vector<std::string> rows_;
};

TEST_F(HazardBridge, TilesFindTheirNeighboursAheadAndBesideAndSwitchOnTheTriggersOfSidesWithGlass) {
    const auto grid = Build("SSS SSS SSS");
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            GlassFloor* tile = grid[static_cast<size_t>(r)][static_cast<size_t>(c)];
            const std::string where = "row " + std::to_string(r) + " column " + std::to_string(c);
            std::set<GlassFloor*> expected;
            // For the corner at row 0, column 0 this comes to two tiles, the one ahead and the one
            // to the right; the centre tile gets three.
            if (r < 2) expected.insert(grid[static_cast<size_t>(r + 1)][static_cast<size_t>(c)]);
            if (c > 0) expected.insert(grid[static_cast<size_t>(r)][static_cast<size_t>(c - 1)]);
            if (c < 2) expected.insert(grid[static_cast<size_t>(r)][static_cast<size_t>(c + 1)]);
            std::set<GlassFloor*> found;
            for (const auto& n : tile->neighbours) found.insert(n.Get());
            EXPECT_EQ(found, expected) << where << ": never itself, never the tile behind";
            // The set above would swallow a neighbour listed twice; comparing the sizes catches
            // it.
            EXPECT_EQ(tile->neighbours.size(), expected.size()) << where;
            EXPECT_EQ(tile->isLastBlock, r == 2) << where;
            // The triggers come in the order left, right, back. A side without glass has its
            // trigger off, and the back one is off in row 0, so the centre tile has all three on
            // and the corner at row 0, column 0 only the right one.
            const bool enabled[3] = {c > 0, c<2, r> 0};  // left, right, back
            for (size_t side = 0; side < 3; ++side)
                EXPECT_EQ(tile->jumpToGlass[side]->gameObject()->GetComponent<Platform::Collider>()->enabled(),
                          enabled[side])
                    << where << " trigger " << side;
        }
    }
}

TEST_F(HazardBridge, ASolidTileCarriesWhoLandsOnItAndAFakeOneShattersUnderTheFirstAndDropsHim) {
    struct Case {
        const char* name;
        bool solid;
        bool player;
    };
    for (const Case c : {Case{"solid, player", true, true}, Case{"solid, NPC", true, false},
                         Case{"fake, player", false, true}, Case{"fake, NPC", false, false}}) {
        const auto grid = Build(c.solid ? "S" : "F");
        GlassFloor* tile = grid[0][0];
        EXPECT_EQ(tile->broken->activeSelf(), !c.solid) << c.name << ": only a fake tile shows cracks";
        // Starts a little above the glass, so the runner really lands and the tile gets its
        // contact.
        Character* runner = c.player ? static_cast<Character*>(SpawnPlayer(OnTile(0, 0) + glm::vec3(0, 0.3f, 0)))
                                     : StandingNPC(OnTile(0, 0) + glm::vec3(0, 0.3f, 0));
        StepSeconds(1.0f);
        // Holds for a fake tile as well: shattering ends the hold, as CheckHolding shows below,
        // but the runner still remembers the tile it fell through.
        EXPECT_EQ(runner->onGlassFloor.Get(), tile) << c.name;
        if (c.solid) {
            EXPECT_TRUE(tile->CheckHolding(*runner)) << c.name;
            EXPECT_FALSE(tile->isBreak) << c.name;
            EXPECT_FALSE(runner->isDied) << c.name;
            EXPECT_NEAR(runner->transform().position().y, 0.0f, 0.1f) << c.name << ": stands on the glass";
        } else {
            EXPECT_TRUE(tile->isBreak) << c.name;
            EXPECT_FALSE(tile->boxCollider->enabled()) << c.name;
            EXPECT_FALSE(tile->meshRenderer->enabled()) << c.name;
            // The cracked look goes too once the tile has shattered, so nothing of it stays
            // visible.
            EXPECT_FALSE(tile->broken->activeSelf()) << c.name;
            EXPECT_FALSE(tile->CheckHolding(*runner)) << c.name;
            // The two kinds of runner show the fall differently: the player by isDied, an NPC by
            // its AI entering Dead.
            if (c.player)
                EXPECT_TRUE(runner->isDied) << c.name;
            else
                EXPECT_EQ(static_cast<NPC*>(runner)->AiBehaviour->CurrentState(), AIState::Dead) << c.name;
            EXPECT_LT(runner->transform().position().y, -1.0f) << c.name << ": falls into the gap";
        }
        // Each case builds its own bridge in the same place, so the old runner and bridge must be
        // gone before the next round.
        runner->gameObject()->SetActive(false);
        Platform::DestroyImmediate(bridge_);
        Step();
    }
}

TEST_F(HazardBridge, ASecondRunnerOnAShatteredTileFindsNothingToStandOn) {
    const auto grid = Build("F");
    // The two stand 0.8 apart, so the second falls because the glass is gone and not because of
    // bumping into the first.
    NPC* first = StandingNPC(OnTile(0, 0) + glm::vec3(-0.4f, 0.3f, 0));
    StepSeconds(0.3f);
    ASSERT_TRUE(grid[0][0]->isBreak);
    NPC* second = StandingNPC(OnTile(0, 0) + glm::vec3(0.4f, 0.3f, 0));
    StepSeconds(0.6f);
    EXPECT_LT(first->transform().position().y, -1.0f);
    EXPECT_LT(second->transform().position().y, -1.0f);
}

TEST_F(HazardBridge, ARunnerHoldsATileOnceWhicheverOfItsCollidersLands) {
    const auto grid = Build("S");
    // Spawned at the origin, far from the bridge at x = 30, so the only contacts are the two made
    // by hand.
    NPC* npc = SpawnNPC({0, 0, 0});
    GlassFloor* tile = grid[0][0];
    tile->OnCollisionEnter(Contact(*npc, *npc->col));
    tile->OnCollisionEnter(Contact(*npc, *npc->colTrigger));
    EXPECT_EQ(tile->holdingCharacters.size(), 1u);
}

TEST_F(HazardBridge, LeavingATileNeverLetsGoOfTheTileTheRunnerHasLandedOn) {
    const auto grid = Build("S S");
    Player* player = SpawnPlayer({0, 0, 0});
    GlassFloor* from = grid[0][0];
    GlassFloor* to = grid[1][0];
    from->OnCollisionEnter(Contact(*player, *player->col));
    // A hop's landing can be reported before its take-off.
    to->OnCollisionEnter(Contact(*player, *player->col));
    // By now the runner belongs to the second tile, so this exit may end only the first tile's own
    // hold. Clearing onGlassFloor regardless would leave him standing on glass he does not know
    // of.
    from->OnCollisionExit(Contact(*player, *player->col));
    EXPECT_EQ(player->onGlassFloor.Get(), to);
    EXPECT_TRUE(to->CheckHolding(*player));
    EXPECT_FALSE(from->CheckHolding(*player));
    to->OnCollisionExit(Contact(*player, *player->col));
    EXPECT_EQ(player->onGlassFloor.Get(), nullptr) << "off the glass";
}

TEST_F(HazardBridge, ARunnerHeadingDownTheBridgeHopsFromThePadAcrossEverySolidTileAndOffTheFarSide) {
    const auto grid = Build("SS SS SS");
    Player* player = SpawnPlayer(OnEntryPad(0));
    Settle();
    Script().SetJoystick({0, 1});
    std::vector<GlassFloor*> held;
    int hops = 0;
    bool wasJumping = false;
    // Ends two units short of the bridge's far end, well onto the exit pad, or after 480 frames if
    // he never gets there.
    for (int frame = 0;
         frame < 60 * 8 && player->transform().position().z < Start() + L::Length(kEntry, 4.0f, 3) - 2.0f; ++frame) {
        Step();
        // Counts only the frame on which onJumping turns true, so a jump lasting many frames is
        // one hop.
        if (player->onJumping && !wasJumping) ++hops;
        wasJumping = player->onJumping;
        // Notes a tile only when it differs from the last one noted, so waiting on a tile does not
        // repeat it and held gives the order of the crossing.
        for (int r = 0; r < 3; ++r)
            if (grid[static_cast<size_t>(r)][0]->CheckHolding(*player) &&
                (held.empty() || held.back() != grid[static_cast<size_t>(r)][0]))
                held.push_back(grid[static_cast<size_t>(r)][0]);
    }
    EXPECT_FALSE(player->isDied);
    // Three rows have two hops between them, and getting on and off adds two more.
    EXPECT_EQ(hops, 4) << "onto the first row, twice between rows, off the last";
    EXPECT_EQ(held, (std::vector<GlassFloor*>{grid[0][0], grid[1][0], grid[2][0]}));
    EXPECT_GT(player->transform().position().y, -0.2f) << "on the exit pad, not in the gap";
    EXPECT_GT(player->transform().position().z, RowZ(2) + L::kTile);
}

TEST_F(HazardBridge, AnNPCChoosesItsTilesAndCrossesASolidBridge) {
    Platform::Random::InitState(7);
    Build("SS SS SS SS");
    NPC* npc = SpawnNPC(OnEntryPad(0), IntelligenceType::SuperSmart);
    npc->Play();
    // The near edge of the far pad: half a tile and one gap beyond the centre of the last row.
    const float exitPad = RowZ(3) + L::kTile * 0.5f + L::kGap;
    bool chose = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Kept once true, because des is only sampled between steps and need not still be set
            // at the end.
            chose = chose || npc->des;
            return npc->transform().position().z > exitPad + 0.5f;
        },
        60 * 40));
    EXPECT_TRUE(chose) << "it picked the tiles it hopped to";
    EXPECT_GT(npc->transform().position().y, -0.2f);
    EXPECT_NE(npc->AiBehaviour->CurrentState(), AIState::Dead);
}

TEST_F(HazardBridge, ATriggerLeavesARunnerStandingOnItsOwnTileOneInTheAirAndOneDroppingDead) {
    const auto grid = Build("SS SS");
    GlassFloor* tile = grid[1][0];
    // Index 2 is the back trigger, the one met by a runner coming from the row before.
    JumpToGlass* back = tile->jumpToGlass[2].Get();
    Player* player = SpawnPlayer(OnTile(1, 0));
    // Gives the player time to land, since the case rests on the tile already holding him.
    StepSeconds(0.3f);
    ASSERT_TRUE(tile->CheckHolding(*player));
    back->OnTriggerEnter(*player->col);
    EXPECT_FALSE(player->onJumping) << "standing on the trigger's own tile";

    NPC* falling = StandingNPC(OnEntryPad(1));
    StepSeconds(0.3f);
    falling->AiBehaviour->ChangeState(AIState::Dead);
    // The left trigger of the second column. The NPC is already in Dead, which the jump must not
    // override.
    grid[0][1]->jumpToGlass[0]->OnTriggerEnter(*falling->col);
    EXPECT_FALSE(falling->onJumping) << "a dead runner is not thrown back up";

    NPC* npc = StandingNPC(OnEntryPad(0));
    StepSeconds(0.3f);
    // Set by hand in place of a real jump; it is this flag that must make the trigger pass the
    // runner over.
    npc->onJumping = true;
    back->OnTriggerEnter(*npc->col);
    EXPECT_NE(npc->AiBehaviour->CurrentState(), AIState::Jump) << "already in the air";
}

TEST_F(HazardBridge, AnNPCIsSentToJumpAndLandsWithinHalfAUnitOfTheTriggersDestination) {
    const auto grid = Build("SS SS");
    JumpToGlass* back = grid[1][0]->jumpToGlass[2].Get();
    const glm::vec3 destination = back->destination->transform().position();
    NPC* npc = StandingNPC(OnTile(0, 0));
    StepSeconds(0.3f);
    float farthest = 0.0f;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        Platform::Random::InitState(seed);
        // The last round left the NPC jumping, and a runner in the air is ignored, so both the
        // flag and the state are reset before each seed.
        npc->onJumping = false;
        npc->AiBehaviour->ChangeState(AIState::Move);
        back->OnTriggerEnter(*npc->col);
        ASSERT_EQ(npc->AiBehaviour->CurrentState(), AIState::Jump) << seed;
        const glm::vec3 landing = npc->AiBehaviour->JumpDestination();
        // The scatter is sideways only: the height is exact, and the distance below is taken over
        // x and z.
        EXPECT_FLOAT_EQ(landing.y, destination.y);
        farthest =
            std::max(farthest, glm::distance(glm::vec2(landing.x, landing.z), glm::vec2(destination.x, destination.z)));
    }
    EXPECT_LE(farthest, JumpToGlass::kScatter + 1e-4f);
    // The limit alone would also hold if every landing hit the centre, so some spread is asked for
    // as well.
    EXPECT_GT(farthest, 0.2f) << "landings scatter";
}

TEST_F(HazardBridge, TheNextTileAnNPCPicksIsNeverTheOneItCameFromWhileAnotherIsWhole) {
    const auto grid = Build("SSS SSS SSS");
    GlassFloor* centre = grid[1][1];
    GlassFloor* left = grid[1][0];
    GlassFloor* right = grid[1][2];
    GlassFloor* ahead = grid[2][1];
    struct Case {
        const char* name;
        std::vector<GlassFloor*> shattered;
        std::set<GlassFloor*> allowed;
    };
    // All choices start from the centre tile with the left one as the way back. A whole tile is
    // preferred to a shattered one, going back is allowed when only that tile is whole, and with
    // none whole any of the three may come up.
    const Case cases[] = {
        {"all whole", {}, {right, ahead}},
        {"only the way back is whole", {right, ahead}, {left}},
        {"all shattered", {left, right, ahead}, {left, right, ahead}},
    };
    for (const Case& c : cases) {
        // The flags are cleared first, since the cases share one bridge and the previous one may
        // have left tiles marked.
        for (GlassFloor* t : {left, right, ahead}) t->isBreak = false;
        for (GlassFloor* t : c.shattered) t->isBreak = true;
        std::set<GlassFloor*> picked;
        // Over 200 seeds the picks must equal the allowed set, so a tile that is allowed but never
        // chosen fails as surely as a forbidden one.
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            Platform::Random::InitState(seed);
            picked.insert(centre->FindNextBlock(left));
        }
        EXPECT_EQ(picked, c.allowed) << c.name;
    }
    // There is no next tile even though this one still has a neighbour beside it: from the last
    // row the way on is off the bridge.
    EXPECT_EQ(grid[2][0]->FindNextBlock(nullptr), nullptr) << "from the last row";
}

TEST_F(HazardBridge, ThePlayerPassingTheEntryIsRevivedThereAfterDroppingThroughAFakeTile) {
    const auto grid = Build("FF FF");
    // Starts just inside the bridge's beginning, so he has to walk through the entry to pick up
    // his revive point.
    Player* player = SpawnPlayer({ColumnX(0), 0.05f, Start() + 0.2f});
    Settle();
    Script().SetJoystick({0, 1});
    ASSERT_TRUE(StepUntil([&] { return player->revivePos.Get() != nullptr; }, 120));
    const Platform::GameObject* revivePoint = player->revivePos.Get();
    EXPECT_EQ(revivePoint->name(), "RevivePos");
    EXPECT_GT(revivePoint->transform().position().z, Start());
    // The bound is the near edge of the first row, so the point lies on the approach and not on
    // glass.
    EXPECT_LT(revivePoint->transform().position().z, RowZ(0) - L::kTile * 0.5f) << "before the first hop";
    ASSERT_TRUE(StepUntil([&] { return player->transform().position().y < -4.0f; }, 60 * 6)) << "dropped through";
    EXPECT_EQ(player->causeOfDead(), CauseOfDead::ByGlass);
    // Let go before reviving; with the stick still forward he would run on and not be found at the
    // revive point.
    Script().ReleaseJoystick();
    player->Revive();
    StepSeconds(0.3f);
    EXPECT_LT(glm::distance(player->transform().position(), revivePoint->transform().position()), 0.2f);
    EXPECT_FALSE(player->isDied);
}

TEST_F(HazardBridge, AMalformedTilePatternIsRefusedForTheDefaultBridge) {
    // Refused are an empty pattern, a letter other than S or F, rows of unequal length, and blanks
    // alone.
    for (const char* bad : {"", "SX", "SS S", "   "}) EXPECT_TRUE(ParseGlassTiles(bad).empty()) << bad;
    // Spaces separate the rows, and extra ones before, between or after them are ignored.
    EXPECT_EQ(ParseGlassTiles(" SF  FS "), (std::vector<std::string>{"SF", "FS"}));
}

}  // namespace

namespace {

// The glass hint, in the real game with its screens.
class HazardBridgeTutorial : public DollTest::ScreensFixture {
protected:
    Platform::GameObject* Bridge() {
        CoursePiece piece;
        piece.kind = "GlassBridge";
        piece.name = "GlassBridge";
        piece.params = {{"tiles", "SS"}};
        piece.position = {0, 0, 200};
        // Built under the current level's transform, so the bridge is part of the running course
        // like any other piece.
        Platform::GameObject* bridge = PieceKit::Shared().Build(piece, Game().currentLevel->transform());
        Step();
        return bridge;
    }
    static Platform::Collision Landing(Player& player) {
        Platform::Collision c;
        c.collider = player.col.Get();
        c.gameObject = player.gameObject();
        c.transform = &player.transform();
        return c;
    }
};

TEST_F(HazardBridgeTutorial, TheEntryShowsTheGlassHintUntilThePlayerFirstLandsOnGlass) {
    Platform::GameObject* bridge = Bridge();
    auto* entry = bridge->GetComponentInChildren<EntryGlassPoint>();
    auto* tile = bridge->GetComponentInChildren<GlassFloor>();
    Player& player = *Game().player;
    TutorialProfile& tutorial = Profile().TutorialProfile;

    // Neither collider has gone through the entry by itself; both calls are made by hand to tell
    // the trigger's part from the body's.
    entry->OnTriggerEnter(*player.colTrigger);  // the push range: no hint, though the revive point is kept
    EXPECT_EQ(Ui().TutorialCanvas->shownType(), TutorType::None);
    EXPECT_TRUE(player.revivePos);
    entry->OnTriggerEnter(*player.col);
    EXPECT_EQ(Ui().TutorialCanvas->shownType(), TutorType::Glass);
    EXPECT_EQ(tutorial.currentTutorType, TutorType::Glass);

    tile->OnCollisionEnter(Landing(player));
    // The hint's panel needs time to close after the landing before shownType is read.
    SettlePanels();
    EXPECT_EQ(Ui().TutorialCanvas->shownType(), TutorType::None);
    EXPECT_TRUE(tutorial.GetTutorProccess(TutorType::Glass, false)) << "recorded as done";

    // The same call that brought up the hint earlier; with the tutorial recorded as done it must
    // show nothing.
    entry->OnTriggerEnter(*player.col);
    EXPECT_EQ(Ui().TutorialCanvas->shownType(), TutorType::None) << "never again";
}

}  // namespace
