/*
 * Checks the small rules that game content passes through: gold by rank, index wrapping, random
 * names and the errors raised for malformed JSON. Each test builds its own data in memory. Only
 * the name test relies on state outside itself, the shared random generator, which it seeds before
 * Init so that its draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/data/ContentReader.h"
#include "model/data/GoldRewardData.h"
#include "model/data/NameData.h"
#include "model/data/Wrap.h"
#include "platform/util/Random.h"

using namespace Doll;

namespace {

TEST(DataGold, LastEntryPaysEveryRankFromTheListLengthOnAndRankZero) {
    GoldRewardData data{{50, 40, 30, 20, 10}};
    struct Case {
        int rank;
        int gold;
    };
    // Rank 1 is the first entry. Ranks 5 and 6, and also 0 and -3, all pay the last entry, 10, so
    // a rank off the list still pays something.
    for (const Case& c : {Case{1, 50}, Case{4, 20}, Case{5, 10}, Case{6, 10}, Case{0, 10}, Case{-3, 10}})
        EXPECT_EQ(data.GetGold(c.rank), c.gold) << "rank " << c.rank;
    EXPECT_EQ(GoldRewardData{}.GetGold(1), 0);
}

TEST(DataWrap, IndicesWrapIntoTheListIncludingNegatives) {
    struct Case {
        int index, length, expected;
    };
    // -4 in a list of 3 lands on 2, since -4 + 6 = 2, where the % operator alone would give -1.
    // Length 0 must give 0 rather than divide by zero.
    for (const Case& c : {Case{4, 3, 1}, Case{0, 3, 0}, Case{-1, 3, 2}, Case{-4, 3, 2}, Case{7, 1, 0}, Case{3, 0, 0}})
        EXPECT_EQ(WrapIndex(c.index, c.length), c.expected) << c.index << " mod " << c.length;
}

TEST(DataNames, EveryNameIsHandedOutBeforeAnyRepeatIsLikely) {
    Platform::Random::InitState(3);
    NameData names;
    names.names = {"Ana", "Bo", "Cy", "Di"};
    names.Init();
    std::set<std::string> first;
    for (int i = 0; i < 4; ++i) first.insert(names.GetRandomName());
    // With up to four redraws per call, the chance of a repeat among four names is tiny; the seed makes it none.
    EXPECT_EQ(first.size(), 4u);
    EXPECT_EQ(names.ListName.size(), 4u);
    // All four names are used up by now, so a fifth call has to repeat one. ListName grows for a
    // repeat too, from 4 to 5.
    const std::string repeat = names.GetRandomName();
    EXPECT_TRUE(first.contains(repeat));
    EXPECT_EQ(names.ListName.size(), 5u);
}

TEST(DataContent, ErrorsNameTheFileAndTheField) {
    // Positions in an error count from 0: the second row holds only "b", so reading "a" from it is
    // reported as rows[1].a.
    auto json = *Platform::TryParseJson(R"({"speed": "fast", "gold": [], "list": [1, "x"], "rows": [{"a": 1}, {"b": 2}]})");
    ContentReader r("tuning.json", json);
    struct Case {
        std::function<void()> read;
        const char* expected;
    };
    const Case cases[] = {
        {[&] { r.Float("speed"); }, "tuning.json: field 'speed' must be a number"},
        {[&] { r.Int("missing"); }, "tuning.json: field 'missing' is missing"},
        {[&] { r.IntList("gold", true); }, "tuning.json: field 'gold' must not be empty"},
        {[&] { r.IntList("list"); }, "tuning.json: field 'list[1]' must be whole numbers"},
        {[&] { r.ObjectList("rows")[1].Int("a"); }, "tuning.json: field 'rows[1].a' is missing"},
        {[&] { r.Color("speed"); }, "tuning.json: field 'speed' must be a colour"},
    };
    for (const Case& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << "no error for " << c.expected;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
