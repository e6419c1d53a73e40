/*
 * Tests boosters at three levels: the set of chosen types with its tuning values, the change each
 * type makes to a spawned player, and the home screen strip that offers them in return for a
 * video. A choice made on the strip goes into BoosterData::Shared() once the video earns it, and
 * the player picks it up from there when SetInfo and Play start a run. That shared set outlasts a
 * single test, so the fixtures empty it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/hazards/PlayerFreeze.h"
#include "game/runners/Player.h"
#include "model/data/BoosterData.h"
#include "model/data/ContentReader.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UiFactory.h"
#include "platform/util/Random.h"
#include "tests/game/runners/RunnerFixture.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/home/BoosterCanvas.h"

using namespace Doll;

namespace {

// Loops below go through these to show that one type changes and the others do not. The strip test
// also expects exactly 5 types to be offered, so a new booster has to be added in both places.
constexpr BoosterType kTypes[] = {BoosterType::SpeedRun, BoosterType::Push, BoosterType::FreezeEnemy,
                                  BoosterType::FreeGold, BoosterType::PushHarder};

// The chosen set is the game's one asset: every test starts and ends with it empty.
struct ChosenSetReset {
    ChosenSetReset() { BoosterData::Shared().ResetBooster(); }
    // A destructor runs even when an ASSERT leaves the test early, so a failing test cannot pass
    // its choices on.
    ~ChosenSetReset() { BoosterData::Shared().ResetBooster(); }
};

TEST(BoosterData, TheChosenBoostersAreASetThatAResetEmpties) {
    // A local object, so the shared set stays untouched.
    BoosterData data;
    data.Addbooster(BoosterType::Push);
    data.Addbooster(BoosterType::Push);
    EXPECT_EQ(data.booster.size(), 1u) << "a type already chosen stays chosen, once";
    for (BoosterType type : kTypes) EXPECT_EQ(data.CheckBooster(type), type == BoosterType::Push);
    data.ResetBooster();
    for (BoosterType type : kTypes) EXPECT_FALSE(data.CheckBooster(type));
}

TEST(BoosterData, TheShippedTuningLoadsAndAMissingOrNonPositiveValueIsAContentFault) {
    const BoosterData shipped = BoosterData::Load();
    for (float v : {shipped.basePushRange, shipped.boostPushRange, shipped.boostSpeed, shipped.baseForce,
                    shipped.boostForce, shipped.boostFreezeRange, shipped.speedDownEnemyFreeze})
        EXPECT_GT(v, 0.0f);
    // Complete and positive throughout, so it loads. Each faulty table below is a copy with a
    // single field removed or zeroed, so the error can only come from that field.
    const Platform::Json good = {{"basePushRange", 1},       {"boostPushRange", 1.5}, {"boostSpeed", 1.3},
                                 {"baseForce", 7},           {"boostForce", 1.6},     {"boostFreezeRange", 4},
                                 {"speedDownEnemyFreeze", 2}};
    EXPECT_NO_THROW(BoosterData::Read(ContentReader("booster_data.json", good)));
    for (const char* field : {"boostSpeed", "speedDownEnemyFreeze"}) {
        Platform::Json missing = good;
        missing.erase(field);
        EXPECT_THROW(BoosterData::Read(ContentReader("booster_data.json", missing)), ContentError) << field;
        Platform::Json zero = good;
        zero[field] = 0;
        EXPECT_THROW(BoosterData::Read(ContentReader("booster_data.json", zero)), ContentError) << field;
    }
}

class BoosterEffects : public DollTest::RunnerFixture {
protected:
    // Built after the base fixture and destroyed before it, so the set is empty before a player is
    // spawned and is emptied again while the engine still exists.
    ChosenSetReset reset_;
};

TEST_F(BoosterEffects, EachBoosterPickedUpChangesTheRunnerAsItsTableSaysAndFreeGoldNothing) {
    const BoosterData& data = BoosterData::Shared();
    for (BoosterType type : kTypes) {
        // Each type gets a fresh player, so effects cannot add up, and the values read before
        // SetBooster are the baseline.
        Player* player = SpawnPlayer();
        const float speed = player->playerinfo.SpeedMove, force = player->playerinfo.Force;
        const float range = player->_capsuleCollider->radius();
        player->SetBooster(type);
        const char* name = BoosterName(type);
        // The expectations run for every type: a value is multiplied for its own booster and must
        // stay the same for the rest, so a side effect on another value fails too.
        EXPECT_FLOAT_EQ(player->playerinfo.SpeedMove, type == BoosterType::SpeedRun ? speed * data.boostSpeed : speed)
            << name;
        EXPECT_FLOAT_EQ(player->playerinfo.Force, type == BoosterType::PushHarder ? force * data.boostForce : force)
            << name;
        EXPECT_FLOAT_EQ(player->_capsuleCollider->radius(),
                        type == BoosterType::Push ? range * data.boostPushRange : range)
            << name;
        // The aura object exists whatever the booster. Only whether it is active depends on the
        // type.
        PlayerFreeze* aura = player->freezer.Get();
        ASSERT_NE(aura, nullptr);
        EXPECT_EQ(aura->gameObject()->activeSelf(), type == BoosterType::FreezeEnemy) << name;
        if (type == BoosterType::FreezeEnemy) {
            // The collider's radius is in local units and boostFreezeRange is a world distance, so
            // the player's scale is multiplied in. At a scale of 2, a range of 4 needs a radius of
            // 2.
            EXPECT_FLOAT_EQ(aura->sphereCollider->radius() * player->transform().lossyScale().x, data.boostFreezeRange);
        }
        // The players all spawn at the origin, so the old one is switched off before the next
        // would overlap it.
        player->gameObject()->SetActive(false);
    }
}

TEST_F(BoosterEffects, TheRunStartAppliesTheBoostersChosenBeforeItAndTheNextRunForgetsThem) {
    Player* player = SpawnPlayer();
    // Read while the chosen set is empty, so these are the unboosted values for both runs below.
    const float speed = player->playerinfo.SpeedMove, force = player->playerinfo.Force;
    const float range = player->_capsuleCollider->radius();
    for (BoosterType type :
         {BoosterType::SpeedRun, BoosterType::PushHarder, BoosterType::Push, BoosterType::FreezeEnemy})
        BoosterData::Shared().Addbooster(type);
    // Nobody calls SetBooster here. The start of the run reads the shared set, so the set must be
    // filled before SetInfo and Play.
    player->SetInfo();
    player->Play();
    const BoosterData& data = BoosterData::Shared();
    EXPECT_FLOAT_EQ(player->playerinfo.SpeedMove, speed * data.boostSpeed);
    EXPECT_FLOAT_EQ(player->playerinfo.Force, force * data.boostForce);
    EXPECT_FLOAT_EQ(player->_capsuleCollider->radius(), range * data.boostPushRange);
    EXPECT_TRUE(player->freezer->gameObject()->activeSelf());

    BoosterData::Shared().ResetBooster();  // the next home screen
    // The same player starts again, so his values must be rebuilt from their base. Carrying on
    // from the last run's values would leave the speed at speed * boostSpeed.
    player->SetInfo();
    player->Play();
    EXPECT_FLOAT_EQ(player->playerinfo.SpeedMove, speed);
    EXPECT_FLOAT_EQ(player->playerinfo.Force, force);
    EXPECT_FLOAT_EQ(player->_capsuleCollider->radius(), range);
    EXPECT_FALSE(player->freezer->gameObject()->activeSelf());
}

// The strip of the home screen, in the real game with its quick ads.
class BoosterCanvasTest : public DollTest::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        Platform::GameObject* canvas = Platform::UiFactory::Canvas("TestCanvas");
        strip = BoosterCanvas::Create(canvas->transform());
    }
    void TearDown() override {
        // Done before the base tears the game down, so the next test starts with an empty set.
        BoosterData::Shared().ResetBooster();
        ScreensFixture::TearDown();
    }
    // Returns the offered items in strip order, passing over empty references and hidden items.
    std::vector<BoosterItem*> Shown() const {
        std::vector<BoosterItem*> out;
        for (const auto& ref : strip->_boosterItems)
            if (ref && ref->gameObject()->activeSelf()) out.push_back(ref.Get());
        return out;
    }
    // Finds an item whether or not it is offered, unlike Shown, and gives null when the strip has
    // none of that type.
    BoosterItem* Item(BoosterType type) const {
        for (const auto& ref : strip->_boosterItems)
            if (ref && ref->_boosterType == type) return ref.Get();
        return nullptr;
    }
    // Compares whole lines, so an event with the same name but other parameters is not counted.
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(tracker_->lines.begin(), tracker_->lines.end(), line));
    }

    BoosterCanvas* strip = nullptr;
};

TEST_F(BoosterCanvasTest, EachSetUpForgetsTheLastRunsBoostersAndOffersThreeDistinctOnes) {
    std::set<BoosterType> everOffered;
    // Fixed seeds vary the offer and still repeat from run to run. If draws are even, a given
    // booster is left out of 2 offers in 5, so missing all 40 would hardly be chance.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Platform::Random::InitState(seed);
        // Puts a type in the set each round, so the check after SetInfo shows a real reset and not
        // a set that was empty anyway.
        BoosterData::Shared().Addbooster(BoosterType::Push);
        strip->SetInfo();
        for (BoosterType type : kTypes) EXPECT_FALSE(BoosterData::Shared().CheckBooster(type)) << seed;
        const std::vector<BoosterItem*> shown = Shown();
        std::set<BoosterType> types;
        for (BoosterItem* item : shown) {
            types.insert(item->_boosterType);
            EXPECT_FALSE(item->isuse);
            EXPECT_TRUE(item->video->activeSelf()) << "needs a video";
            EXPECT_FALSE(item->outline->activeSelf());
        }
        EXPECT_EQ(shown.size(), 3u) << seed;
        // The set drops duplicates, so 3 here means that no type was offered twice.
        EXPECT_EQ(types.size(), 3u) << seed << ": distinct";
        everOffered.insert(types.begin(), types.end());
    }
    EXPECT_EQ(everOffered.size(), 5u) << "every booster gets offered";
}

TEST_F(BoosterCanvasTest, AStripWithFewerThanThreeBoostersOffersWhatItHas) {
    // The sizes go down because resize shortens the same list each time. Going up would add empty
    // references instead. At 0 the draw must still return, with nothing in it.
    for (size_t left : {2u, 1u, 0u}) {
        strip->_boosterItems.resize(left);
        strip->SetInfo();
        EXPECT_EQ(Shown().size(), left);
        EXPECT_EQ(strip->RandomLis().size(), left);
    }
}

TEST_F(BoosterCanvasTest, ABoosterIsTakenOnlyWhenItsVideoEarnsTheReward) {
    struct Case {
        const char* name;
        Platform::AdOutcome outcome;
        bool failToDisplay;
        bool taken;
    };
    // In the last row the script says Complete, yet the failed display wins and nothing is earned.
    const Case cases[] = {
        {"watched", Platform::AdOutcome::Complete, false, true},
        {"closed early", Platform::AdOutcome::Skip, false, false},
        {"failed to display", Platform::AdOutcome::Complete, true, false},
    };
    for (const Case& c : cases) {
        // Empties the chosen set and draws anew, so a booster taken in one case cannot pass for a
        // success in the next.
        strip->SetInfo();
        BoosterItem* item = Shown().front();
        Ads().settings().script.push_back(c.outcome);  // the script is read on from where the last show left it
        Ads().settings().failToDisplay = c.failToDisplay;
        WaitForVideo();
        item->OnSelect();
        // Half a second beyond the video's length, so its end and the reward have been handled
        // before the checks.
        StepSeconds(kVideoSeconds + 0.5f);
        EXPECT_EQ(BoosterData::Shared().CheckBooster(item->_boosterType), c.taken) << c.name;
        EXPECT_EQ(item->isuse, c.taken) << c.name;
        EXPECT_EQ(item->outline->activeSelf(), c.taken) << c.name;
        EXPECT_EQ(item->video->activeSelf(), !c.taken) << c.name << ": an offered booster still shows its video";
        EXPECT_EQ(Count("use_booster booster=" + std::string(BoosterName(item->_boosterType))), c.taken ? 1 : 0)
            << c.name;
        Ads().settings().failToDisplay = false;
        // The cases share one log. A booster drawn again would otherwise be counted with its
        // earlier events.
        tracker_->lines.clear();
    }
}

TEST_F(BoosterCanvasTest, FreeGoldPaysItsGoldOnceAndATakenBoosterAsksForNoSecondVideo) {
    strip->SetInfo();
    BoosterItem* gold = Item(BoosterType::FreeGold);
    // The draw may have left FreeGold out, so it is switched on by hand, and SetInfo puts it back
    // in its untaken state.
    gold->gameObject()->SetActive(true);
    gold->SetInfo();
    const int before = Profile().gold;
    WaitForVideo();
    gold->OnSelect();
    StepSeconds(kVideoSeconds + 1.5f);  // the video, then the coins' flight
    EXPECT_EQ(Profile().gold, before + 1000);
    EXPECT_EQ(Count("reward_complete ad_place=booster"), 1);
    // The second tap gets the same waits as the first, so the unchanged gold and the single event
    // come from the item refusing it.
    WaitForVideo();
    gold->OnSelect();
    StepSeconds(kVideoSeconds + 1.5f);
    EXPECT_EQ(Profile().gold, before + 1000) << "a taken booster ignores its button";
    EXPECT_EQ(Count("reward_complete ad_place=booster"), 1);
}

}  // namespace
