#include <benchmark/benchmark.h>

#include "model/profile/PlayerProfile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqliteDatabase.h"
#include "tests/support/ProcessRunner.h"

namespace {

// A player some days in: past the designed levels, a few skins bought or won by video, every tutorial
// done, a generated course stored.
void MakeTypical(Doll::PlayerProfile& profile) {
    profile.LoadData();  // the skin lists at their full length, as a real start reads them
    profile.level = 14;
    profile.gold = 2350;
    profile.isSetNewName = true;
    profile.playerName = "Runner 8812";
    for (int i : {1, 4, 7}) profile.hats[static_cast<size_t>(i)] = 1;
    for (int i : {0, 2, 3}) profile.bodys[static_cast<size_t>(i)] = 1;
    profile.videopets[2] = 1;
    profile.hatUse = Doll::HatType::ToiletPaper;
    profile.bodyUse = Doll::BodyType::Military;
    Doll::TutorialProfile& tutorial = profile.TutorialProfile;
    tutorial.tutorMove = tutorial.tutorDollIn = tutorial.tutorDollOut = tutorial.tutorGlass = true;
    tutorial.tutorBakeIn = tutorial.tutorBakePlay = tutorial.tutorGateIn = tutorial.tutorPush = true;
    profile.LevelRandomProfile.Save({0, 1, 0, 0, 1}, {3, 1, 7, 2, 5});
    profile.SaveData();
}

// The save at the end of a won run: every key of the profile handed to the store, the few that changed
// (level, gold, the time online) written to prefs.sqlite3 in one transaction with its fsync.
void BM_ProfileSaveAfterAWin(benchmark::State& state) {
    DollTest::TempDir data;
    Platform::PlayerPrefs::Open(data.path() / "prefs.sqlite3");
    {
        Doll::PlayerProfile profile;
        MakeTypical(profile);
        for (auto _ : state) {
            profile.level += 1;
            profile.gold += 120;
            profile.SaveData();
        }
    }
    if (!Platform::PlayerPrefs::Close()) state.SkipWithError("the store could not be saved");
}
BENCHMARK(BM_ProfileSaveAfterAWin)->Unit(benchmark::kMillisecond);

// The same save while another program holds the file's write lock: what a frame pays when a save cannot be
// written (it fails after the brief wait and is tried again later), against the 2 s it once waited.
void BM_ProfileSaveWhileTheFileIsLocked(benchmark::State& state) {
    DollTest::TempDir data;
    Platform::PlayerPrefs::Open(data.path() / "prefs.sqlite3");
    {
        Doll::PlayerProfile profile;
        MakeTypical(profile);
        Platform::SqliteDatabase other(data.path() / "prefs.sqlite3");
        other.Execute("BEGIN IMMEDIATE");
        for (auto _ : state) {
            profile.gold += 120;
            profile.SaveData();
        }
        if (Platform::PlayerPrefs::Store()->Fault() != Platform::PrefsFault::InUse)
            state.SkipWithError("the save did not meet the lock");
        other.Execute("ROLLBACK");
    }
    Platform::PlayerPrefs::Close();
}
BENCHMARK(BM_ProfileSaveWhileTheFileIsLocked)->Unit(benchmark::kMillisecond);

}  // namespace
