/*
 * Checks how a level gets its NPCs and how a generated course is drawn, laid out, stored and
 * rebuilt. Courses are compared as (type, index) pairs: Built reads them from the modules in the
 * level and Stored from the profile, so equal results mean that the saved course is the one being
 * played. Each test waits for the boot level first, and most then pick a level through LoadLevel,
 * where numbers from DesignedLevels() upwards give generated courses. Restart boots a new engine
 * over the same data directory, so whatever survives it came from the store.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/flow/Level.h"
#include "game/flow/Module.h"
#include "game/runners/CharacterManager.h"
#include "game/runners/NPC.h"
#include "model/data/PreferenceKeys.h"
#include "model/profile/ProfileKeys.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/util/Log.h"
#include "tests/game/flow/GameFlowFixture.h"

using namespace Doll;

namespace {

using Course = std::vector<std::pair<int, int>>;  // (type, index) of each module, in course order

class LevelFlow : public DollTest::GameFlowFixture {
protected:
    Level& CurrentLevel() { return *Game().currentLevel; }

    // LoadGame takes the level number from the profile, so the number is written there first.
    void LoadLevel(int number) {
        Profile().level = number;
        Game().LoadGame();
        ASSERT_TRUE(StepUntilLevelLoaded());
    }
    // Saves the profile and starts the game again on the same data directory.
    void Restart() {
        // Saving comes first because Boot drops the running engine and opens the store again;
        // changes held only in memory would be lost. References to the old level or profile must
        // not be used afterwards, so callers fetch them anew.
        Profile().SaveData();
        Boot();
        ASSERT_TRUE(StepUntilLevelLoaded());
    }
    Course Built() {
        Course course;
        // References that have gone empty are skipped, so the result can be shorter than
        // GOModules.
        for (const auto& m : CurrentLevel().GOModules)
            if (const Module* module = m.Get()) course.emplace_back(static_cast<int>(module->ModuleType), module->index);
        return course;
    }
    Course Stored() {
        const LevelRandomProfile& stored = Profile().LevelRandomProfile;
        Course course;
        // Types and indices are two parallel lists, paired by position up to the end of the
        // shorter one. Types {1, 0} with indices {2, 3} give (1, 2) and (0, 3).
        for (size_t i = 0; i < stored.module.size() && i < stored.index.size(); ++i)
            course.emplace_back(stored.module[i], stored.index[i]);
        return course;
    }
    // Levels count from 0, so this count is also the number of the first level without a design.
    int DesignedLevels() { return static_cast<int>(GameManager::Instance()->levelDatabase->levels.size()); }
    // A course of `count` modules, easy and hard in turn.
    std::vector<ModuleCollection::ModuleTemplate> LongCourse(int count) {
        const ModuleCollection& c = *CurrentLevel().moduleCollection;
        std::vector<ModuleCollection::ModuleTemplate> modules;
        for (int i = 0; i < count; ++i) {
            // Even positions take an easy module and odd ones a hard one. The position wraps
            // around the list, so a course can be longer than the collection: with four easy
            // modules, positions 0, 4 and 8 all take the first.
            const auto& list = i % 2 ? c.hardModules : c.easyModules;
            modules.push_back(list[static_cast<size_t>(i) % list.size()]);
        }
        return modules;
    }
};

TEST_F(LevelFlow, LevelZeroLoadsWithItsNpcsAndTheirIntelligenceMix) {
    ASSERT_TRUE(StepUntilLevelLoaded());
    Level& level = CurrentLevel();
    EXPECT_FALSE(Game().isGenRandomLevel);
    ASSERT_EQ(level.NPCs.size(), 19u);
    EXPECT_EQ(level.TotalPlayers(), 20);
    // The expected mix is worked out from the data row of level 0, not written as fixed numbers,
    // so tuning that row does not break the test. The split covers 19 runners because the player
    // is not part of it.
    const RawLevelNPC& row = GameManager::Instance()->dataRateNPC->ForLevel(0);
    const Level::IntelligenceSplit split = Level::SplitIntelligence(19, static_cast<float>(row.ugly),
                                                                     static_cast<float>(row.smart));
    int counts[3] = {0, 0, 0};
    for (const auto& npc : level.NPCs) {
        ASSERT_TRUE(npc);
        EXPECT_TRUE(npc->gameObject()->activeInHierarchy());
        // The type's numeric value picks the counter, so the checks below rely on the order ugly,
        // smart, super smart.
        ++counts[static_cast<int>(npc->Type())];
    }
    EXPECT_EQ(counts[0], split.ugly);
    EXPECT_EQ(counts[1], split.smart);
    EXPECT_EQ(counts[2], split.superSmart);
    // The roster holds the player and every NPC of the level.
    EXPECT_EQ(Game().characterManager->characters.size(), 20u);
}

TEST_F(LevelFlow, ADesignedLevelNeverTouchesTheStoredCourse) {
    ASSERT_TRUE(StepUntilLevelLoaded());
    // A recognisable course is planted in the profile. Level 1 is designed, so it must neither
    // build this course nor overwrite it.
    Profile().LevelRandomProfile.Save({1, 0}, {2, 3});
    LoadLevel(1);
    EXPECT_FALSE(Game().isGenRandomLevel);
    EXPECT_TRUE(CurrentLevel().GOModules.empty());
    EXPECT_EQ(Stored(), (Course{{1, 2}, {0, 3}}));
}

TEST_F(LevelFlow, TheFirstLevelPastTheDesignedOnesIsGeneratedLaidOutAndStored) {
    ASSERT_TRUE(StepUntilLevelLoaded());
    // With nothing stored, the level has to draw a course instead of rebuilding an old one.
    Profile().LevelRandomProfile.Clear();
    LoadLevel(DesignedLevels());
    ASSERT_TRUE(Game().isGenRandomLevel);
    Level& level = CurrentLevel();
    ASSERT_EQ(static_cast<int>(level.GOModules.size()), level.easyModulesNum + level.hardModulesNum);
    EXPECT_EQ(Stored(), Built());
    EXPECT_TRUE(Profile().LevelRandomProfile.HasStoredCourse());
    std::vector<float> lengths;
    // The lengths are collected in course order and fed to LayOut again. This checks that the
    // modules and the goal stand where LayOut puts them, not that LayOut itself is right.
    for (const auto& m : level.GOModules) lengths.push_back(m->length);
    const Level::Layout layout = Level::LayOut(lengths);
    for (size_t i = 0; i < lengths.size(); ++i)
        EXPECT_FLOAT_EQ(level.GOModules[i]->transform().position().z, layout.centres[i]) << i;
    EXPECT_FLOAT_EQ(level.goalModule->transform().position().z, layout.goalZ);
    int easy = 0;
    // Type 0 is easy, and the comparison adds 1 for each such module. Since the total was checked
    // above, the remaining modules must be the hard ones.
    for (const auto& [type, index] : Built()) easy += type == 0;
    EXPECT_EQ(easy, level.easyModulesNum);
    // TotalPlayers includes the player, who is not in the NPC list.
    EXPECT_EQ(static_cast<int>(level.NPCs.size()), level.TotalPlayers() - 1);
}

TEST_F(LevelFlow, AGeneratedCourseIsRebuiltIdenticallyOnReplayAndAfterARestart) {
    ASSERT_TRUE(StepUntilLevelLoaded());
    Profile().LevelRandomProfile.Clear();
    LoadLevel(DesignedLevels());
    // Taken as a copy, because the replay and the restart both replace the level it is read from.
    const Course first = Built();
    const float goal = CurrentLevel().goalModule->transform().position().z;
    Game().Replay();
    ASSERT_TRUE(StepUntilLevelLoaded());
    EXPECT_EQ(Built(), first);
    // The replay stayed within one running game; this step shows that the course also comes back
    // from the saved data.
    Restart();
    ASSERT_TRUE(Game().isGenRandomLevel);
    EXPECT_EQ(Built(), first);
    EXPECT_FLOAT_EQ(CurrentLevel().goalModule->transform().position().z, goal);
    // Moving on forgets it: the next level draws a course of its own and stores that.
    Game().NextGame();
    ASSERT_TRUE(StepUntilLevelLoaded());
    // The new course is not required to differ from the first, since a random draw may repeat it.
    // Only the match between stored and built is certain.
    EXPECT_EQ(Stored(), Built());
}

TEST_F(LevelFlow, ACourseOfMoreThanTenModulesSurvivesARestartWhole) {
    ASSERT_TRUE(StepUntilLevelLoaded());
    LoadLevel(DesignedLevels());
    // The long course is handed over directly, past the usual draw. It takes the place of the
    // drawn one, as the count of exactly 13 shows, and is stored as well.
    CurrentLevel().InstantiateModules(LongCourse(13));
    Step();
    const Course longCourse = Built();
    ASSERT_EQ(longCourse.size(), 13u);
    EXPECT_EQ(Stored(), longCourse);
    Restart();
    EXPECT_EQ(Built(), longCourse);
    EXPECT_EQ(Stored(), longCourse);
}

TEST_F(LevelFlow, AShorterCourseStoredLaterNeverPicksUpTheLongerOnesTail) {
    ASSERT_TRUE(StepUntilLevelLoaded());
    LoadLevel(DesignedLevels());
    CurrentLevel().InstantiateModules(LongCourse(13));
    Game().NextGame();  // forgets the course, draws and stores a course of the base's own size
    ASSERT_TRUE(StepUntilLevelLoaded());
    const Course shorter = Built();
    // The test proves something only if the second course really is shorter, so this is checked
    // before the restart.
    ASSERT_LT(shorter.size(), 13u);
    Restart();
    EXPECT_EQ(Built(), shorter);
    EXPECT_EQ(Stored(), shorter);
    // Slot 12 is the thirteenth entry counting from 0. Its key must be gone from the store, not
    // merely ignored when the course is read.
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(IndexedKey(PreferenceKeys::module_random, 12)));
}

TEST_F(LevelFlow, AStoredIndexOutsideItsListFallsBackToAFreshCourse) {
    ASSERT_TRUE(StepUntilLevelLoaded());
    // The first entry is an easy module at index 1, within its list; the second is a hard one at
    // index 99, outside it. One bad entry is enough to discard the whole course.
    Profile().LevelRandomProfile.Save({0, 1}, {1, 99});
    // The capture must exist before the level loads, or the message would be missed.
    Platform::LogCapture log;
    LoadLevel(DesignedLevels());
    EXPECT_TRUE(log.Contains("a new course is generated"));
    Level& level = CurrentLevel();
    ASSERT_EQ(static_cast<int>(level.GOModules.size()), level.easyModulesNum + level.hardModulesNum);
    for (const auto& [type, index] : Built()) {
        // Each index is held against the list of its own type, because the easy and hard lists can
        // differ in length.
        const auto& list = type ? level.moduleCollection->hardModules : level.moduleCollection->easyModules;
        EXPECT_LT(index, static_cast<int>(list.size()));
    }
    EXPECT_EQ(Stored(), Built());
}

TEST_F(LevelFlow, LoadingTheNextLevelGivesTheNpcsBackAndTheRosterStartsAfresh) {
    ASSERT_TRUE(StepUntilLevelLoaded());
    // The list is copied because loading level 1 changes the current level. The copied references
    // still show whether each NPC object exists.
    std::vector<Platform::ObjRef<NPC>> before = CurrentLevel().NPCs;
    LoadLevel(1);
    for (const auto& npc : before) {
        ASSERT_TRUE(npc);  // pooled, not destroyed
    }
    const auto& roster = Game().characterManager->characters;
    // A runner left over from level 0 would make the roster longer than the new level's total, or
    // show up as inactive in the loop below.
    EXPECT_EQ(static_cast<int>(roster.size()), CurrentLevel().TotalPlayers());
    for (const auto& runner : roster) {
        ASSERT_TRUE(runner);
        EXPECT_TRUE(runner->gameObject()->activeInHierarchy());
    }
}

}  // namespace
