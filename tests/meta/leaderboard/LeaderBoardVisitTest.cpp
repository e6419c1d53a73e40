/*
 * Checks the leaderboard visit after a run, from the stars a finishing place earns to the ranks,
 * gold and saved values they change. Each test sets the player's rank and star total in a real
 * profile, builds a visit for a finishing place, then collects and compares the returned result
 * with the profile and the preference store. Collecting comes first and the video's double second,
 * and each takes effect once per visit. The last test covers the content rule that the star step
 * is positive.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "meta/leaderboard/LeaderBoardVisit.h"
#include "model/data/ContentReader.h"
#include "model/profile/PlayerProfile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/util/Random.h"
#include "tests/support/ProcessRunner.h"

using namespace Doll;
using Platform::PlayerPrefs;

namespace {

class LeaderBoard : public ::testing::Test {
protected:
    // The store has to be open before LoadData reads it. Name and flag are set after loading so
    // that the load cannot replace them, and the fixed seed makes the drawn rivals repeatable.
    void SetUp() override {
        PlayerPrefs::Open(dir_.path() / "prefs.sqlite3");
        Platform::Random::InitState(3);
        profile_.LoadData();
        profile_.playerName = "Ana";
        profile_.playerFlag = 2;
    }
    void TearDown() override { PlayerPrefs::Close(); }
    // Rank and total go into the profile before the visit is built, because the rivals are laid
    // out around them. `finish` is the place in the run just ended, not the board rank.
    LeaderBoardVisit Visit(int rank, int stars, int finish, LeaderBoardData data = {}) {
        profile_.LeaderBoardProfile.rank = rank;
        profile_.LeaderBoardProfile.numStar = stars;
        return LeaderBoardVisit(profile_, data, names_, kFlags, finish);
    }

    // With the player's own flag left out there are still enough for four different rivals.
    static constexpr int kFlags = 6;
    DollTest::TempDir dir_;
    PlayerProfile profile_;
    // The player's name is in the list on purpose, so a draw that did not exclude it could be
    // caught; six others remain for four rivals.
    std::vector<std::string> names_ = {"Ana", "Bao", "Cleo", "Dev", "Eli", "Fay", "Gus"};
};

TEST_F(LeaderBoard, AFinishingPlaceEarnsStarsAndItsOrdinal) {
    struct Case {
        int rank, stars;
        const char* suffix;
    };
    // The places sit on both sides of each drop in pay: 1 and 2, 5 and 6, 10 and 11. From 11 on a
    // place earns nothing but still has its suffix.
    for (const Case& c : {Case{1, 3, "st"}, Case{2, 2, "nd"}, Case{3, 2, "rd"}, Case{5, 2, "th"}, Case{6, 1, "th"},
                          Case{10, 1, "th"}, Case{11, 0, "th"}}) {
        EXPECT_EQ(StarsForRank(c.rank), c.stars) << c.rank;
        EXPECT_STREQ(OrdinalSuffix(c.rank), c.suffix) << c.rank;
    }
}

TEST_F(LeaderBoard, RivalsFillTheRanksNextToThePlayerWithDistinctNamesAndFlags) {
    constexpr int kMost = std::numeric_limits<int>::max();
    struct Case {
        int rank, stars;
        std::vector<int> ranks, starsOf;
    };
    // A rival's stars are the player's plus the difference in rank: for rank 3 with 10 stars, rank
    // 5 holds 10 - 2 = 8 and rank 1 holds 10 + 2 = 12. Near the top of the board the four places
    // left among the first five are used, so some rivals stand below the player.
    const Case cases[] = {
        {1, 10, {5, 4, 3, 2}, {6, 7, 8, 9}},
        {3, 10, {5, 4, 2, 1}, {8, 9, 11, 12}},
        {4, 10, {5, 3, 2, 1}, {9, 11, 12, 13}},
        {57, 40, {56, 55, 54, 53}, {41, 42, 43, 44}},
        // A saved total at the top of the range: the rivals above hold as many as can be counted.
        {57, kMost - 1, {56, 55, 54, 53}, {kMost, kMost, kMost, kMost}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        const LeaderBoardVisit visit = Visit(c.rank, c.stars, 1);
        std::set<std::string> names;
        std::set<int> flags;
        for (size_t id = 0; id < 4; ++id) {
            const BoardRow& row = visit.rivals()[id];
            EXPECT_EQ(row.rank, c.ranks[id]);
            EXPECT_EQ(row.star, c.starsOf[id]);
            EXPECT_TRUE(row.shown);
            EXPECT_NE(row.name, "Ana") << "not the player's name";
            EXPECT_NE(row.flag, 2) << "not the player's flag";
            names.insert(row.name);
            flags.insert(row.flag);
        }
        // A set drops duplicates, so four entries mean four different rivals.
        EXPECT_EQ(names.size(), 4u);
        EXPECT_EQ(flags.size(), 4u);
    }
}

TEST_F(LeaderBoard, CollectedStarsOvertakeTheRivalsTheyReach) {
    LeaderBoardVisit visit = Visit(57, 40, 2);  // second place: 2 stars
    const StarCollect c = visit.Collect();
    EXPECT_EQ(c.starsAfter, 42);
    // The rivals hold 41, 42, 43 and 44 stars, so a total of 42 passes the first and draws level
    // with the second; level is enough to overtake. The player climbs two ranks from 57 to 55, and
    // each overtaken rival drops one.
    EXPECT_EQ(c.overtaken, (std::vector<int>{0, 1}));
    EXPECT_EQ(profile_.LeaderBoardProfile.rank, 55);
    EXPECT_EQ(visit.rivals()[0].rank, 57);
    EXPECT_EQ(visit.rivals()[1].rank, 56);
    EXPECT_EQ(visit.rivals()[2].rank, 54);
    EXPECT_TRUE(visit.Collect().overtaken.empty()) << "the run's stars are collected once";
    EXPECT_EQ(profile_.LeaderBoardProfile.numStar, 42);

    // At rank 1 there is nobody above, so collecting adds stars without moving the rank.
    LeaderBoardVisit top = Visit(1, 7, 1);
    EXPECT_TRUE(top.Collect().overtaken.empty());
    EXPECT_EQ(profile_.LeaderBoardProfile.rank, 1);
}

TEST_F(LeaderBoard, EveryStarStepReachedPaysItsGold) {
    struct Case {
        const char* what;
        int stars, finish, starUp;
        int paidSteps, target;
    };
    // Steps are multiples of starUp, and landing exactly on one pays it. In the last case 9 + 3 =
    // 12 with a step of 2 reaches 10 and 12, so two rewards are paid and the next target is 14.
    const Case cases[] = {
        {"nine and three reach ten", 9, 1, 10, 1, 20},
        {"below the step", 2, 1, 10, 0, 10},
        {"on a step, the next is above", 7, 1, 10, 1, 20},
        {"two steps crossed at once pay twice", 9, 1, 2, 2, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LeaderBoardData data;
        data.starUp = c.starUp;
        data.goldRwd = 300;
        // The profile is shared by all cases, so gold is compared with its value just before each
        // one.
        const int gold = profile_.gold;
        LeaderBoardVisit visit = Visit(30, c.stars, c.finish, data);
        EXPECT_EQ(visit.Collect().goldPaid, 300 * c.paidSteps);
        EXPECT_EQ(profile_.gold, gold + 300 * c.paidSteps);
        EXPECT_EQ(visit.starTarget(), c.target);
        EXPECT_EQ(PlayerPrefs::GetInt("Lb_Star", -1), profile_.LeaderBoardProfile.numStar) << "saved at once";
    }
}

TEST_F(LeaderBoard, TheVideosDoubleIsAppliedOnceAndSavedAtOnce) {
    LeaderBoardVisit visit = Visit(20, 5, 1);
    // Doubling before collecting has to leave the total at 5. Afterwards first place adds 3 to
    // make 8, and the double adds the same 3 again to make 11.
    EXPECT_TRUE(visit.CollectAgain().overtaken.empty());
    EXPECT_EQ(profile_.LeaderBoardProfile.numStar, 5) << "nothing to double before the stars are collected";
    visit.Collect();
    const StarCollect again = visit.CollectAgain();
    EXPECT_EQ(again.starsBefore, 8);
    EXPECT_EQ(again.starsAfter, 11);
    EXPECT_EQ(PlayerPrefs::GetInt("Lb_Star", -1), 11);
    EXPECT_EQ(PlayerPrefs::GetInt("Lb_Rank", -1), profile_.LeaderBoardProfile.rank);
    visit.CollectAgain();
    EXPECT_EQ(profile_.LeaderBoardProfile.numStar, 11) << "the double is taken once";
}

// Targets are counted in steps of starUp, so zero or a negative value is refused when the content
// is read, before a visit can use it.
TEST_F(LeaderBoard, AStarStepOfZeroIsAContentError) {
    for (const int starUp : {0, -3}) {
        const Platform::Json json = {{"goldRwd", 100}, {"starUp", starUp}, {"rankStart", 50}};
        EXPECT_THROW(LeaderBoardData::Read(ContentReader("leader_board.json", json)), ContentError) << starUp;
    }
    const Platform::Json good = {{"goldRwd", 100}, {"starUp", 5}, {"rankStart", 50}};
    EXPECT_EQ(LeaderBoardData::Read(ContentReader("leader_board.json", good)).starUp, 5);
}

}  // namespace
