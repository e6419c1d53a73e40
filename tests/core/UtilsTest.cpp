/*
 * Tests small helpers: number shortening, weighted picks, list operations, blank strings, device
 * types and lists saved as text. Plain functions are checked against tables of inputs and expected
 * results. Where the spread of random results matters, the generator is seeded, many results are
 * counted, and ChiSquare judges whether the counts fit the expected shares. Where a refusal has to
 * be reported, a LogCapture is opened before the call and its messages are read afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/utils/DeviceUtils.h"
#include "core/utils/GameHelper.h"
#include "core/utils/IListExtensions.h"
#include "core/utils/NumberConverter.h"
#include "core/utils/StringExtension.h"
#include "core/utils/WeightedRandomizer.h"
#include "platform/util/Log.h"
#include "platform/util/Random.h"

using namespace Platform;
using namespace Tamsort::Core::Runtime;

namespace {

// Pearson's statistic of observed counts against expected proportions.
double ChiSquare(const std::vector<int>& observed, const std::vector<double>& proportions) {
    int total = 0;
    for (int o : observed) total += o;
    double chi = 0.0;
    for (size_t i = 0; i < observed.size(); ++i) {
        // Entry i of both lists must mean the same outcome, and no share may be zero, since it
        // divides. With 30000 draws and a share of 0.3, 9000 are expected; a count of 9090 would
        // add 90 * 90 / 9000 = 0.9.
        const double expected = total * proportions[i];
        chi += (observed[i] - expected) * (observed[i] - expected) / expected;
    }
    return chi;
}

TEST(CoreNumberConverter, GroupsDigitsUpToTheLengthThenShortens) {
    using enum NumberLengthType;
    struct Case {
        const char* number;
        NumberLengthType length;
        const char* text;
    };
    // A number with more digits than its length allows is cut to two decimals, not rounded: 123456
    // gives 123.45, where rounding would give 123.46. Trailing zeros go, so 1000 becomes "1 K".
    // Text that is no number comes back as it was.
    const Case cases[] = {
        {"999", Short, "999"},
        {"1000", Short, "1 K"},
        {"1010", Short, "1.01 K"},
        {"123456", Short, "123.45 K"},
        {"1234567", Medium, "1.23 M"},
        {"1234567", Long, "1,234,567"},
        {"123456789012", VeryLong, "123,456,789,012"},
        {"1234567890123", VeryLong, "1.23 T"},
        {"1000000000000000", Short, "1 AA"},
        {"-1234567", Medium, "-1.23 M"},
        {"-999", Short, "-999"},
        {"0", Short, "0"},
        {"12a", Short, "12a"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberConverter::ToStringN0(c.number, c.length), c.text) << c.number;
    EXPECT_EQ(NumberConverter::ToStringN0(int64_t{1234567}, Long), "1,234,567");
    // The unit letters go round the alphabet, one letter more each time.
    EXPECT_EQ(NumberConverter::ToStringN0("1" + std::string(90, '0'), Short), "1 ZZ");
    // Each unit spans three digits. AA starts at 15 zeros, so ZZ, 25 letters on, starts at 15 + 75
    // = 90 and AAA at 93.
    EXPECT_EQ(NumberConverter::ToStringN0("1" + std::string(93, '0'), Short), "1 AAA");
}

TEST(CoreWeightedRandomizer, PicksInProportionToWeightAndNeverAZeroWeight) {
    // A fixed seed makes every run draw the same numbers, so the bound below does not fail now and
    // then.
    Random::InitState(12345);
    WeightedRandomizer<int> randomizer(4);
    LogCapture log;
    randomizer.AddOrUpdateValue(1, 0);
    randomizer.AddOrUpdateValue(2, 3);
    randomizer.AddOrUpdateValue(3, 1);
    randomizer.AddOrUpdateValue(4, 4);
    // The weights are now 3, 1 and 6 of 10, the shares tested below. A second entry for 4 would
    // instead give it 10 of 14.
    randomizer.AddOrUpdateValue(4, 6);  // updated in place
    EXPECT_TRUE(log.Contains("WeightedRandomizer refuses the weight 0: only a positive weight can be picked"));
    EXPECT_EQ(randomizer.GetWeight(1), 0);
    EXPECT_EQ(randomizer.GetWeight(4), 6);

    std::vector<int> counts(3, 0);
    int zeroPicked = 0;
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) {
        const int v = randomizer.GetRandom();
        if (v == 1) ++zeroPicked;
        // Value 2 is counted at index 0, in the order of the proportions.
        if (v >= 2) ++counts[static_cast<size_t>(v - 2)];
    }
    EXPECT_EQ(zeroPicked, 0);
    // Two degrees of freedom: 13.8 is exceeded by chance once in a thousand.
    EXPECT_LT(ChiSquare(counts, {0.3, 0.1, 0.6}), 13.8);
}

TEST(CoreWeightedRandomizer, RefusedOrClearedValuesAreNotPicked) {
    WeightedRandomizer<std::string> randomizer;
    EXPECT_EQ(randomizer.GetRandom(), "");
    randomizer.AddOrUpdateValue("hat", 5);
    LogCapture log;
    randomizer.AddOrUpdateValue("hat", -2);  // refused: the value leaves the draw
    EXPECT_TRUE(log.Contains("WeightedRandomizer refuses the weight -2: only a positive weight can be picked"));
    EXPECT_EQ(randomizer.GetRandom(), "");
    randomizer.AddOrUpdateValue("gold", 1);
    EXPECT_EQ(randomizer.GetRandom(), "gold");
    randomizer.ClearElementList();
    EXPECT_EQ(randomizer.GetRandom(), "");
    EXPECT_TRUE(randomizer.ElementList().empty());
}

TEST(CoreListExtensions, ShuffleGivesEveryOrderAlike) {
    Random::InitState(777);
    const std::vector<int> start{0, 1, 2};
    std::map<std::vector<int>, int> seen;
    const int shuffles = 60000;
    for (int i = 0; i < shuffles; ++i) {
        std::vector<int> list = start;
        IListExtensions::Shuffle(list);
        ++seen[list];
    }
    // The shares below are for six orders, and an order that never came up would have no entry in
    // the map. A shuffle that swaps each place with any of the three has 27 equally likely
    // courses, which six orders cannot share evenly.
    ASSERT_EQ(seen.size(), 6u);
    std::vector<int> counts;
    for (const auto& [order, count] : seen) counts.push_back(count);
    // Five degrees of freedom: 20.5 is exceeded by chance once in a thousand.
    EXPECT_LT(ChiSquare(counts, std::vector<double>(6, 1.0 / 6)), 20.5);
}

TEST(CoreListExtensions, ShufflingFewerThanTwoDrawsNothing) {
    const std::mt19937 before = Random::Engine();
    std::vector<int> none;
    std::vector<int> one{5};
    IListExtensions::Shuffle(none);
    IListExtensions::Shuffle(one);
    // Engines compare equal only if they would go on to give the same numbers, so even one draw
    // would show.
    EXPECT_EQ(Random::Engine(), before);
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST(CoreListExtensions, ListHelpers) {
    std::vector<int> list{1, 2};
    IListExtensions::AddRangeNoDuplicate(list, {2, 3, 5, 3});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 5})) << "neither what it held nor a repeat of the added";
    IListExtensions::AddRangeNoDuplicate2(list, {3, 4, 4});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 5, 4}));

    std::vector<int> history;
    // The third argument decides what happens when the list is full: true drops the oldest, false
    // turns the newcomer away.
    for (int v = 1; v <= 5; ++v) IListExtensions::AddValueToList(history, 3, true, v);
    IListExtensions::AddValueToList(history, 3, false, 9);
    EXPECT_EQ(history, (std::vector<int>{3, 4, 5}));
    IListExtensions::AddValueToList(history, 2, true, 6);  // a lower bound trims the older entries
    EXPECT_EQ(history, (std::vector<int>{5, 6}));
    IListExtensions::AddValueToList(history, 0, true, 7);  // no room: nothing kept, nothing removed
    EXPECT_EQ(history, (std::vector<int>{5, 6}));

    const std::vector<int>* missing = nullptr;
    const std::vector<int> empty;
    EXPECT_TRUE(IListExtensions::IsNullOrEmpty(missing));
    EXPECT_TRUE(IListExtensions::IsNullOrEmpty(&empty));
    const std::map<int, int> dictionary{{1, 1}};
    EXPECT_FALSE(IListExtensions::IsNullOrEmpty(&dictionary));

    Random::InitState(3);
    int draws = 0;
    const std::vector<int> pool{1, 2, 3, 4};
    // The comma counts the call and then returns false. After five refusals an item of the pool is
    // returned all the same.
    const int never = IListExtensions::GetRandomItemInList<int>(pool, 5, [&](const int&) { return ++draws, false; });
    EXPECT_EQ(draws, 5);
    EXPECT_NE(std::find(pool.begin(), pool.end(), never), pool.end());
    draws = 0;
    // Three of four tries miss, so all 50 would miss about 6 times in ten million.
    EXPECT_EQ(IListExtensions::GetRandomItemInList<int>(pool, 50, [&](const int& v) { return ++draws, v == 3; }), 3);
    EXPECT_EQ(IListExtensions::GetRandomItemInList<int>({}, 5, nullptr), 0);
}

TEST(CoreStringExtension, WhiteSpaceOnlyCountsAsEmpty) {
    for (const char* blank : {"", " ", "\t\n ", "\r"}) EXPECT_TRUE(StringExtension::IsNullOrWhitespace(blank)) << blank;
    for (const char* text : {"a", " a ", "\tx"}) EXPECT_FALSE(StringExtension::IsNullOrWhitespace(text)) << text;
}

TEST(CoreDeviceUtils, TabletsAreLargeAndSquareEnough) {
    struct Case {
        int width, height;
        float dpi;
        DeviceType type;
    };
    // Both the diagonal and the ratio must fit. For the first tablet the root of 1536 * 1536 +
    // 2048 * 2048 is 2560 pixels, and 2560 / 256 = 10 inches. A width or dpi of zero counts as a
    // phone.
    const Case cases[] = {
        {1080, 1920, 344.0f, DeviceType::Phone},   // 6.4 inches, phone ratio
        {1152, 1536, 300.0f, DeviceType::Phone},   // 6.4 inches with a tablet's 4:3
        {1536, 2048, 256.0f, DeviceType::Tablet},  // 10 inches, 4:3
        {2048, 1536, 256.0f, DeviceType::Tablet},  // landscape alike
        {1440, 2560, 420.0f, DeviceType::Phone},   // 7 inches, 16:9
        {1536, 2048, 0.0f, DeviceType::Phone},     // unknown dpi
        {0, 2048, 256.0f, DeviceType::Phone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeviceUtils::GetDeviceType(c.width, c.height, c.dpi), c.type) << c.width << "x" << c.height;
}

TEST(CoreGameHelper, ListsRoundTripThroughSavedText) {
    const std::vector<int> list{3, 1, 2};
    const std::string text = GameHelper::ToJson(list);
    EXPECT_EQ(text, R"({"Items":[3,1,2]})");
    EXPECT_EQ(GameHelper::FromJson<int>(text), list);
    EXPECT_EQ(GameHelper::FromJson<std::string>(GameHelper::ToJson(std::vector<std::string>{"a", "b"}, true)),
              (std::vector<std::string>{"a", "b"}));
}

TEST(CoreGameHelper, UnreadableSavedTextGivesAnEmptyList) {
    struct Case {
        const char* text;
        bool warns;
    };
    // Readable text without a list under Items is passed over silently; broken text or an unfit
    // element warns. One unfit element empties the whole result: [2, 1.5] does not keep the 2.
    // 2147483648 is one more than a 32-bit int holds.
    const Case cases[] = {
        {"", false},
        {"[]", false},
        {"{}", false},
        {R"({"Items":5})", false},
        {R"({"Items":[1,)", true},
        {"not json", true},
        {R"({"Items":["a"]})", true},
        // Numbers an int cannot hold as they are (a float this large used to be undefined behaviour).
        {R"({"Items":[1e300]})", true},
        {R"({"Items":[2, 1.5]})", true},
        {R"({"Items":[2147483648]})", true},
        {R"({"Items":[-2147483649]})", true},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so that a message from the one before is not counted.
        LogCapture log;
        EXPECT_TRUE(GameHelper::FromJson<int>(c.text).empty()) << c.text;
        EXPECT_EQ(!log.Messages().empty(), c.warns) << c.text;
    }
}

TEST(CoreGameHelper, MixingTwoListsOfDifferentLengthsPairsWhatBothHave) {
    std::vector<std::string> prefix{"Red", "Blue", "Green"};
    std::vector<std::string> suffix{"Fox", "Owl"};
    const auto mixed = GameHelper::MixTwoListString(prefix, suffix);
    ASSERT_EQ(mixed.size(), 2u);
    // Which prefix meets which suffix is left open; only the number of names and the space in each
    // are fixed.
    for (const auto& name : mixed) EXPECT_NE(name.find(' '), std::string::npos);
    EXPECT_EQ(GameHelper::TrimEnd("name_SceneSource", "_SceneSource"), "name");
    EXPECT_EQ(GameHelper::TrimEnd("name", "_x"), "name");
    EXPECT_FLOAT_EQ(GameHelper::Remap(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
}

}  // namespace
