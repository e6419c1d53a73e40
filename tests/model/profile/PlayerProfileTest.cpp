/*
 * Exercises PlayerProfile against a preference file: defaults, round trips, refusal of bad values,
 * saturation, gold events, skin use and the stored level course. The usual path is to load a
 * profile, change it, save, call Restart and load a second object, which then shows only what
 * reached the file. Gold changes also travel over the shared EventManager to a listener that
 * records them. A saved value out of range or of the wrong kind becomes the default on load, and
 * its key goes to the log.
 */
#include <gtest/gtest.h>

#include "core/events/EventManager.h"
#include "core/events/GameEvents.h"
#include "model/profile/PlayerProfile.h"
#include "model/profile/ProfileEvents.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/util/Clock.h"
#include "platform/util/Log.h"
#include "tests/support/ProcessRunner.h"

using namespace Doll;
using Platform::PlayerPrefs;

namespace {

class ProfileStore : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Open(dir_.path() / "prefs.sqlite3"); }
    void TearDown() override { PlayerPrefs::Close(); }
    // Only the store is reopened; profiles already in memory keep their values and can be compared
    // with newly loaded ones.
    void Restart() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(dir_.path() / "prefs.sqlite3");
    }
    static ProfileLimits Limits() {
        ProfileLimits l;
        // Twelve flags make 0 to 11 the valid range, which is why 12 and -1 are refused below.
        l.flagCount = 12;
        return l;
    }
    DollTest::TempDir dir_;
};

TEST_F(ProfileStore, FreshInstallReadsEveryDefault) {
    PlayerProfile p(Limits());
    p.LoadData();
    EXPECT_EQ(p.level, 0);
    EXPECT_EQ(p.gold, 10);
    EXPECT_EQ(p.playerName, "Player001");
    EXPECT_EQ(p.hatUse, HatType::None);
    EXPECT_EQ(p.bodyUse, BodyType::Tracksuit);
    EXPECT_EQ(p.petUse, PetType::None);
    EXPECT_EQ(p.petType, PetType::None);
    EXPECT_EQ(p.playerType, RunnerType::Imposter);
    EXPECT_FALSE(p.isSetNewName);
    EXPECT_EQ(p.bodys, (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(p.hats, std::vector<int>(kHatKinds, 0));
    EXPECT_EQ(p.pets, std::vector<int>(kPetKinds, 0));
    EXPECT_EQ(p.LastOnlineTimeInSecs, 0);
}

TEST_F(ProfileStore, EveryFieldSurvivesARestart) {
    PlayerProfile p(Limits());
    p.LoadData();
    p.level = 17;
    p.gold = 1234;
    p.isSetNewName = true;
    p.playerFlag = 5;
    // The quote and semicolon would cut an SQL string short if the store pasted names into its
    // statements.
    p.playerName = "Mina 'O; DROP";
    p.hatUse = HatType::Egg;
    p.bodyUse = BodyType::Poppy;
    p.petUse = PetType::Dog;
    p.playerType = RunnerType::Poppy;
    p.petType = PetType::Dog;
    // Each list is marked at an index of its own, so a list saved under another's keys would not
    // load back equal.
    p.hats[3] = 1;
    p.videohats[4] = 2;
    p.bodys[9] = 1;
    p.videobodys[2] = 1;
    p.pets[7] = 1;
    p.videopets[1] = 3;
    p.TutorialProfile.tutorGlass = true;
    p.SaveData();
    Restart();

    PlayerProfile q(Limits());
    q.LoadData();
    EXPECT_EQ(q.level, 17);
    EXPECT_EQ(q.gold, 1234);
    EXPECT_TRUE(q.isSetNewName);
    EXPECT_EQ(q.playerFlag, 5);
    EXPECT_EQ(q.playerName, "Mina 'O; DROP");
    EXPECT_EQ(q.hatUse, HatType::Egg);
    EXPECT_EQ(q.bodyUse, BodyType::Poppy);
    EXPECT_EQ(q.petUse, PetType::Dog);
    EXPECT_EQ(q.playerType, RunnerType::Poppy);
    EXPECT_EQ(q.petType, PetType::Dog);
    EXPECT_EQ(q.hats, p.hats);
    EXPECT_EQ(q.videohats, p.videohats);
    EXPECT_EQ(q.bodys, p.bodys);
    EXPECT_EQ(q.videobodys, p.videobodys);
    EXPECT_EQ(q.pets, p.pets);
    EXPECT_EQ(q.videopets, p.videopets);
    EXPECT_TRUE(q.TutorialProfile.tutorGlass);
    EXPECT_GT(q.LastOnlineTimeInSecs, 0);
    // The keys are the game's own names.
    EXPECT_EQ(PlayerPrefs::GetInt("h_vi_4"), 2);
    // Each count has its own key, a prefix followed by the index; another prefix would make
    // existing saves read as defaults.
    EXPECT_EQ(PlayerPrefs::GetInt("v_pet_1"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("p_name"), "Mina 'O; DROP");
}

TEST_F(ProfileStore, OutOfRangeSavedValuesFallBackAndAreLogged) {
    struct Case {
        const char* key;
        int saved;
    };
    // 10 is the first index past the ten bodies. A pet of -1 is refused as well, so it is not the
    // saved form of PetType::None.
    const Case cases[] = {{"level", -4},       {"hat", 14},         {"hat", 50},  {"body", 10},
                          {"body", 99},        {"pet", -1},         {"pet", 8},   {"player_type", 2},
                          {"pet_type", 120},   {"p_flag", 12},      {"p_flag", -1}};
    for (const Case& c : cases) {
        // One bad key at a time, so the fields that were not touched also show that the damage
        // does not spill over.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(c.key, c.saved);
        Platform::LogCapture log;
        PlayerProfile p(Limits());
        p.LoadData();
        EXPECT_EQ(p.level, 0) << c.key;
        EXPECT_EQ(p.hatUse, HatType::None) << c.key;
        EXPECT_EQ(p.bodyUse, BodyType::Tracksuit) << c.key;
        EXPECT_EQ(p.petUse, PetType::None) << c.key;
        EXPECT_EQ(p.playerType, RunnerType::Imposter) << c.key;
        EXPECT_EQ(p.petType, PetType::None) << c.key;
        EXPECT_EQ(p.playerFlag, 0) << c.key;
        // The closing quote matters: it keeps "pet" from being found inside "pet_type".
        EXPECT_TRUE(log.Contains(std::string("\"") + c.key + "\"")) << c.key;
    }
}

TEST_F(ProfileStore, WrongKindOfSavedValueReadsAsDefault) {
    PlayerPrefs::SetString("gold", "lots");
    // No conversion between kinds is tried: 3.5 does not become level 3, nor the number 7 a name.
    PlayerPrefs::SetFloat("level", 3.5f);
    PlayerPrefs::SetInt("p_name", 7);
    Platform::LogCapture log;
    PlayerProfile p(Limits());
    p.LoadData();
    EXPECT_EQ(p.gold, 10);
    EXPECT_EQ(p.level, 0);
    EXPECT_EQ(p.playerName, "Player001");
    // SaveData writes the defaults over them, so the log is all that is left of what was there.
    for (const char* key : {"\"gold\"", "\"level\"", "\"p_name\""}) EXPECT_TRUE(log.Contains(key)) << key;
}

// Level and gold additions stop at their bounds instead of wrapping, and the year a 32-bit count of seconds since
// 2015 runs out saves the largest time rather than a negative one.
TEST_F(ProfileStore, AdditionsAndTimesSaturateAtTheirBounds) {
    PlayerProfile p(Limits());
    p.LoadData();
    struct GoldCase {
        int balance, change, after;
    };
    constexpr int kMost = std::numeric_limits<int>::max();
    // The first sum would be 400 past the largest int. The smallest int has no positive
    // counterpart, so the lower bound cannot be found by negating the change.
    const GoldCase golds[] = {{kMost - 100, 500, kMost},
                              {kMost, kMost, kMost},
                              {30, -50, 0},
                              {0, std::numeric_limits<int>::min(), 0},
                              {40, -15, 25}};
    for (const GoldCase& c : golds) {
        p.gold = c.balance;
        p.ChangedGold(c.change);
        EXPECT_EQ(p.gold, c.after) << c.balance << " + " << c.change;
    }
    p.level = kMaxLevel - 1;
    p.AdvanceLevel();
    EXPECT_EQ(p.level, kMaxLevel);
    p.AdvanceLevel();
    EXPECT_EQ(p.level, kMaxLevel);

    // Counting from today's midnight puts the shifted clock on the first day of 2100, about 2.68
    // billion seconds after 2015 began and past the int limit of about 2.15 billion.
    const auto toYear2100 = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::sys_days(std::chrono::year(2100) / 1 / 1) -
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    Platform::Clock::SetWallOffset(toYear2100);
    p.SaveData();
    // TearDown in this fixture leaves the offset alone, so it is taken back at once.
    Platform::Clock::SetWallOffset(std::chrono::seconds(0));
    EXPECT_EQ(p.LastOnlineTimeInSecs, kMost);
    Restart();
    PlayerProfile q(Limits());
    q.LoadData();
    EXPECT_EQ(q.level, kMaxLevel);
    EXPECT_EQ(q.LastOnlineTimeInSecs, kMost);
}

struct GoldListener {
    std::vector<int> balances;
    void OnGold(const Tamsort::Core::Runtime::GoldChangeEvent& e) { balances.push_back(e.gold); }
};

TEST_F(ProfileStore, GoldChangesAnnounceTheNewBalanceAndUnlockingSavesAtOnce) {
    auto& bus = Tamsort::Core::Runtime::EventManager::Instance();
    GoldListener listener;
    bus.AddListener<Tamsort::Core::Runtime::GoldChangeEvent, GoldListener>(&listener, &GoldListener::OnGold);
    PlayerProfile p(Limits());
    p.LoadData();
    p.ChangedGold(90);
    p.UnlockSkin(SkinType::Hat, 2, 0);  // a video unlock still announces the unchanged balance
    // The bus was given a pointer to the local listener, which must be removed before it goes out
    // of scope.
    bus.RemoveListener<Tamsort::Core::Runtime::GoldChangeEvent, GoldListener>(&listener, &GoldListener::OnGold);
    EXPECT_EQ(listener.balances, (std::vector<int>{100, 100}));
    EXPECT_EQ(p.hatUse, HatType::Backward);
    // SaveData is not called here, so the hat found after the restart was stored by UnlockSkin
    // itself.
    Restart();
    PlayerProfile q(Limits());
    q.LoadData();
    EXPECT_EQ(q.gold, 100);
    EXPECT_EQ(q.hats[2], 1);
}

TEST_F(ProfileStore, PoppyBodySwitchesTheModelAndRemovingKeepsTheModelAndPetType) {
    PlayerProfile p(Limits());
    p.LoadData();
    p.Use(SkinType::Body, static_cast<int>(BodyType::Poppy));
    EXPECT_EQ(p.playerType, RunnerType::Poppy);
    // Remove puts back the default body but not the model that Use set, so the two fields can
    // disagree afterwards.
    p.Remove(SkinType::Body, 0);
    EXPECT_EQ(p.bodyUse, BodyType::Tracksuit);
    EXPECT_EQ(p.playerType, RunnerType::Poppy);
    p.Use(SkinType::Pet, static_cast<int>(PetType::Robo));
    p.Remove(SkinType::Pet, 0);
    EXPECT_EQ(p.petUse, PetType::None);
    EXPECT_EQ(p.petType, PetType::Robo);
}

TEST_F(ProfileStore, StoredCourseKeepsEveryModuleAndForgetsAStaleLongerTail) {
    PlayerProfile p(Limits());
    p.LoadData();
    std::vector<int> types(14), indices(14);
    for (int i = 0; i < 14; ++i) {
        types[static_cast<size_t>(i)] = i % 2;
        indices[static_cast<size_t>(i)] = i;
    }
    // The course writes itself to the store: no SaveData follows, and it is loaded below without a
    // PlayerProfile.
    p.LevelRandomProfile.Save(types, indices);
    Restart();
    LevelRandomProfile loaded;
    loaded.Load();
    EXPECT_EQ(loaded.module, types);
    EXPECT_EQ(loaded.index, indices);

    // Three modules replace fourteen; entries 3 to 13 of the old course must not come back with
    // the load.
    loaded.Save({1, 0, 1}, {4, 5, 6});
    Restart();
    LevelRandomProfile shorter;
    shorter.Load();
    EXPECT_EQ(shorter.module, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(shorter.index, (std::vector<int>{4, 5, 6}));
    EXPECT_TRUE(shorter.HasStoredCourse());
    shorter.Clear();
    EXPECT_FALSE(shorter.HasStoredCourse());
}

}  // namespace
