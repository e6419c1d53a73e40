/*
 * Tests how skins are offered, unlocked and read from content. The picker tests run on a small
 * hand-built catalogue and a profile backed by a temporary preferences store, changing level and
 * ownership between draws. The level test needs neither and compares the progress bar with the
 * unlock rule. The catalogue tests read the shipped files to check their completeness and prices,
 * then feed the same reader altered rows that it must refuse.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/data/ContentReader.h"
#include "model/data/GoldRewardData.h"
#include "model/data/SkinCollection.h"
#include "model/profile/PlayerProfile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/util/Random.h"
#include "tests/support/ProcessRunner.h"

using namespace Doll;

namespace {

// The JSON lives only as long as this call, so the collection returned must hold its own data.
SkinCollection Shipped() {
    Platform::Json storage;
    return SkinCollection::Read(ContentReader::Open("skins.json", storage));
}

// Four hats: two of two videos, one of three (from level 5), one for gold only.
SkinCollection FourHats() {
    SkinCollection c;
    // Each row gives kind, index, gold, videos and unlock level.
    c.HatDatas = {{SkinType::Hat, 0, 100, 2, 0},
                  {SkinType::Hat, 1, 200, 2, 0},
                  {SkinType::Hat, 2, 300, 3, 5},
                  {SkinType::Hat, 3, 900, 0, 0}};
    c.BodyDatas = {{SkinType::Body, 0, 0, 0, 0}, {SkinType::Body, 1, 500, 2, 0}};
    return c;
}

// Preferences and the random generator are shared by the whole process, so each test opens its own
// store and seeds the generator again.
class SkinPickers : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::PlayerPrefs::Open(dir_.path() / "prefs.sqlite3");
        profile_.LoadData();
        Platform::Random::InitState(7);
    }
    // Runs before the fixture's members are destroyed, so the database is closed while its
    // directory still exists.
    void TearDown() override { Platform::PlayerPrefs::Close(); }

    // Every hat a picker gives over many draws.
    template <class Draw>
    std::set<int> Draws(Draw draw) {
        std::set<int> seen;
        // With two equally likely skins, 60 draws would miss one about once in 2^59 runs, so the
        // set can be compared exactly with the skins on offer. The cast turns the picker's
        // enumeration into its number, which is 99 when there is nothing to offer.
        for (int i = 0; i < 60; ++i) seen.insert(static_cast<int>(draw()));
        return seen;
    }

    DollTest::TempDir dir_;
    PlayerProfile profile_;
    SkinCollection hats_ = FourHats();
};

TEST_F(SkinPickers, OfferOnlyUnownedSkinsOfTheClassAtThePlayersLevel) {
    struct Case {
        const char* what;
        // Levels are stored from 0 and shown from 1, so stored 4 is the level 5 that hat 2 asks
        // for, and stored 3 falls one short.
        int storedLevel;
        std::vector<int> owned;
        int numRwd;
        std::set<int> offered;
    };
    const Case cases[] = {
        {"both two-video hats", 0, {}, 2, {0, 1}},         {"an owned one is never offered", 0, {1}, 2, {0}},
        {"every one owned", 0, {0, 1}, 2, {99}},           {"below its level (shown level 4)", 3, {}, 3, {99}},
        {"from its level (shown level 5)", 4, {}, 3, {2}}, {"no hat of that class", 9, {}, 5, {99}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one profile, so level and ownership are both set afresh; otherwise hats
        // owned in one case would be missing from the next.
        profile_.level = c.storedLevel;
        profile_.hats.assign(kHatKinds, 0);
        for (int i : c.owned) profile_.hats[static_cast<size_t>(i)] = 1;
        EXPECT_EQ(Draws([&] { return hats_.GetHat(profile_, c.numRwd); }), c.offered);
    }
}

TEST_F(SkinPickers, TheOtherPickersExcludeTheGivenSkinAndFallBackToGold) {
    profile_.level = 10;
    // GetHat2 keeps to the exact video count, so with hat 0 excluded only hat 1 is left of the
    // two-video pair.
    EXPECT_EQ(Draws([&] { return hats_.GetHat2(profile_, 2, 0); }), (std::set<int>{1}));
    EXPECT_EQ(Draws([&] { return hats_.GetHatAll(profile_, 1); }), (std::set<int>{0, 2})) << "two videos or more";
    // -1 matches no index, so nothing is excluded. Body 0 takes no videos, which leaves body 1
    // alone.
    EXPECT_EQ(Draws([&] { return hats_.GetBodyAll(profile_, -1); }), (std::set<int>{1}));
    profile_.bodys[1] = 1;
    EXPECT_EQ(hats_.GetBodyAll(profile_, -1), BodyType::None);
    EXPECT_EQ(hats_.GetBody2(profile_, 2, 0), BodyType::None);

    // Hat 2 is the only three-video hat, so the result does not depend on the draw. The meaning of
    // value follows type: a skin's index for a hat, an amount of gold for GoldReplace.
    const SkinReward hat = hats_.HatOrGold(profile_, 3, 250);
    EXPECT_EQ(hat.type, RewardItemType::Hat);
    EXPECT_EQ(hat.value, 2);
    profile_.hats[2] = 1;
    const SkinReward gold = hats_.HatOrGold(profile_, 3, 250);
    EXPECT_EQ(gold.type, RewardItemType::GoldReplace);
    EXPECT_EQ(gold.value, 250);
    const SkinReward body = hats_.BodyOrGold(profile_, 2, 400);
    EXPECT_EQ(body.type, RewardItemType::GoldReplace) << "the only two-video body is owned";
    EXPECT_EQ(body.value, 400);
}

// The end screen's bar and the shop and pickers agree: a skin of unlock level N is offered from the level the
// player sees as N, which is when the bar shows it reached.
TEST(SkinLevels, TheBarReachesASkinOnTheLevelItIsOffered) {
    const std::vector<SkinData> unlocks = {{SkinType::Hat, 2, 300, 3, 3}, {SkinType::Hat, 5, 500, 3, 7}};
    // Stored 0 to 8 is shown as 1 to 9, which runs from before the first unlock at 3 to past the
    // last at 7.
    for (int stored = 0; stored < 9; ++stored) {
        const SkinReceive next = GetSkinReceive(unlocks, stored);
        for (const SkinData& s : unlocks) {
            if (next.skin && next.skin->index == s.index) {
                // The bar must be exactly full when the skin is reached and short of full before
                // that; a value merely close to 1 counts as not reached.
                EXPECT_EQ(next.progress == 1.0f, LevelReached(s, stored)) << "stored level " << stored;
                // Skins after the next one are left unchecked. Those before it got past this
                // branch and must already be reached.
                break;
            }
            EXPECT_TRUE(LevelReached(s, stored)) << "stored level " << stored << ": a skin passed was offered";
        }
        if (!next.skin)
            for (const SkinData& s : unlocks) EXPECT_TRUE(LevelReached(s, stored)) << "stored level " << stored;
    }
    EXPECT_FALSE(LevelReached(unlocks[0], 1));
    EXPECT_TRUE(LevelReached(unlocks[0], 2));
    EXPECT_TRUE(LevelReached({SkinType::Hat, 0, 0, 0, 0}, 0)) << "level 0 is offered from the start";
}

TEST(SkinCatalogue, TheShippedCatalogueHoldsEveryKindAndASensibleEconomy) {
    const SkinCollection c = Shipped();
    ASSERT_EQ(c.HatDatas.size(), static_cast<size_t>(kHatKinds));
    ASSERT_EQ(c.BodyDatas.size(), static_cast<size_t>(kBodyKinds));
    ASSERT_EQ(c.PetDatas.size(), static_cast<size_t>(kPetKinds));
    // A skin's index must equal its place in the list, so a kind's number can be used to look it
    // up directly. The size checks above stop the test before this could read past the end.
    for (SkinType type : {SkinType::Hat, SkinType::Body, SkinType::Pet})
        for (int i = 0; i < KindCount(type); ++i) EXPECT_EQ(c.Of(type)[static_cast<size_t>(i)].index, i);
    EXPECT_EQ(c.BodyDatas[0].gold, 0) << "the tracksuit everyone starts in";
    for (size_t i = 1; i < c.skinUnlock.size(); ++i)
        EXPECT_LE(c.skinUnlock[i - 1].levelUnlock, c.skinUnlock[i].levelUnlock);
    ASSERT_FALSE(c.skinUnlock.empty());
    EXPECT_GE(c.skinUnlock.front().levelUnlock, 2) << "a level skin the very first level would already reach";

    // The rewards draw hats and bodies of two, three and five videos.
    for (int videos : {2, 3, 5})
        for (SkinType type : {SkinType::Hat, SkinType::Body}) {
            const auto& list = c.Of(type);
            EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const SkinData& s) { return s.video == videos; }))
                << videos << " videos, kind " << static_cast<int>(type);
        }

    // Ten levels won in first place with the most kill bonus, no videos: a few of the cheap skins offered by
    // then, never the best.
    Platform::Json storage, config;
    const GoldRewardData table = GoldRewardData::Read(ContentReader::Open("gold_reward.json", storage));
    const int bestWin = table.GetGold(1) + ContentReader::Open("config.json", config).Int("goldBonusLimit");
    // The best win is first-place gold plus the full kill bonus, so this is the most that ten wins
    // can bring in without videos.
    int wallet = 10 + 10 * bestWin;
    int bought = 0, most = 0;
    std::vector<int> prices;
    for (SkinType type : {SkinType::Hat, SkinType::Body, SkinType::Pet})
        for (const SkinData& s : c.Of(type)) {
            most = std::max(most, s.gold);
            // Stored level 9 is the tenth level the player sees. Skins with no gold price are left
            // out, while the dearest price above also counts skins not yet reached.
            if (s.gold > 0 && LevelReached(s, 9)) prices.push_back(s.gold);
        }
    // Buying the cheapest first gives the largest number of skins the wallet can cover, so the
    // upper limit holds for any other order of buying. With 600 gold and prices of 100, 200 and
    // 400, two are bought and 300 is left over.
    std::sort(prices.begin(), prices.end());
    for (int price : prices)
        if (price <= wallet) {
            wallet -= price;
            ++bought;
        }
    EXPECT_GE(bought, 3);
    EXPECT_LE(bought, 6);
    // Seven days of twenty wins make the 140.
    EXPECT_GE(most, 140 * bestWin) << "the best skins take a week or more of twenty wins a day";
}

TEST(SkinCatalogue, RowsThatNameNoKindOrMissOneAreContentFaults) {
    // Every kind once, from which each case takes or changes one row.
    auto rows = [] {
        Platform::Json list = Platform::Json::array();
        for (SkinType type : {SkinType::Hat, SkinType::Body, SkinType::Pet})
            for (int i = 0; i < KindCount(type); ++i)
                list.push_back({{"name", std::string(SkinName(type, i))},
                                {"skintype", type == SkinType::Hat    ? "hat"
                                             : type == SkinType::Body ? "BODY"
                                                                      : "Pet"},
                                {"price", 10},
                                {"ads", 1},
                                {"levelUnlock", 0}});
        return list;
    };
    // The JSON is a named local so that it outlives the reader built on it; a content fault passes
    // through to the caller.
    auto read = [](const Platform::Json& list) {
        const Platform::Json json = {{"rawSkins", list}};
        return SkinCollection::Read(ContentReader("skins.json", json));
    };
    // The untouched rows must read cleanly, which shows that each fault below comes from the one
    // change made.
    EXPECT_NO_THROW(read(rows())) << "names and kinds in any letter case";

    struct Case {
        const char* what;
        const char* field;
        std::function<void(Platform::Json&)> change;
    };
    // Hats come first in the list and pets last, so the low positions are hats and erasing the
    // final row removes a pet. Renaming a row to a name already taken also leaves one hat without
    // a row, yet the fault must name the repeated "name" and not the incomplete "rawSkins".
    const Case cases[] = {
        {"an unknown kind of skin", "skintype", [](Platform::Json& l) { l[0]["skintype"] = "Shoe"; }},
        {"a hat no enumeration has", "name", [](Platform::Json& l) { l[0]["name"] = "Crown"; }},
        {"a hat listed twice", "name", [](Platform::Json& l) { l[1]["name"] = "Captain"; }},
        {"a pet left out", "rawSkins", [](Platform::Json& l) { l.erase(l.size() - 1); }},
        {"a negative price", "price", [](Platform::Json& l) { l[3]["price"] = -5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh list for each case keeps one case's change out of the next.
        Platform::Json list = rows();
        c.change(list);
        try {
            read(list);
            ADD_FAILURE() << "read without a fault";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

}  // namespace
