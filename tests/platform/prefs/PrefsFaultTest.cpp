#include <gtest/gtest.h>

#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/SqliteDatabase.h"
#include "platform/util/DiskSpace.h"
#include "tests/platform/prefs/PrefsTestSupport.h"
#include "tests/support/FullDiskVfs.h"

using namespace Platform;
using namespace DollTest::Prefs;

namespace {

// Another program holding the write lock makes a Save fail at once, saying so, with the changes kept; the first
// Save after the lock goes writes them, and the fault is reported to the player once only.
TEST(PrefsFaults, ALockedFileFailsTheSaveAtOnceAndTheNextSaveAfterItWritesEverything) {
    PrefsTestDir dir;
    auto store = PrefsStore::Open(dir.File());
    store->SetInt("gold", 120);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(store->TakeFaultToReport(), PrefsFault::None);
    {
        SqliteDatabase other(dir.File());
        other.Execute("BEGIN IMMEDIATE");
        store->SetInt("gold", 220);
        store->SetInt("level", 4);
        EXPECT_FALSE(store->Save());
        EXPECT_EQ(store->Fault(), PrefsFault::InUse);
        EXPECT_TRUE(store->Pending());
        EXPECT_EQ(store->TakeFaultToReport(), PrefsFault::InUse);
        EXPECT_FALSE(store->Save());
        EXPECT_EQ(store->TakeFaultToReport(), PrefsFault::None) << "told once";
        other.Execute("ROLLBACK");
    }
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(store->Fault(), PrefsFault::None);
    EXPECT_FALSE(store->Pending());
    auto reopened = PrefsStore::Open(dir.File());
    EXPECT_EQ(reopened->GetInt("gold"), 220);
    EXPECT_EQ(reopened->GetInt("level"), 4);
}

// A folder where the -shm a WAL file needs cannot be made (here a directory stands in its place, which stops
// root as well as anyone): the saved values are still read, saves fail as read-only with the changes kept, and
// the first Save once the folder is writable again writes them.
TEST(PrefsFaults, AFileThatCanOnlyBeReadIsReadAndWrittenOnceItCanBe) {
    PrefsTestDir dir;
    {
        auto store = PrefsStore::Open(dir.File());
        store->SetInt("level", 5);
        store->SetInt("gold", 2605);
        ASSERT_TRUE(store->Save());
    }
    const auto shm = dir.File().string() + "-shm";
    std::filesystem::create_directories(shm);
    auto store = PrefsStore::Open(dir.File());
    EXPECT_EQ(store->GetInt("level"), 5);
    EXPECT_EQ(store->GetInt("gold"), 2605);
    EXPECT_EQ(store->Fault(), PrefsFault::ReadOnly);
    store->SetInt("gold", 2705);
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(store->Pending());
    EXPECT_EQ(PrefsStore::Open(dir.File())->GetInt("gold"), 2605) << "nothing was written";

    std::filesystem::remove(shm);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(store->Fault(), PrefsFault::None);
    auto reopened = PrefsStore::Open(dir.File());
    EXPECT_EQ(reopened->GetInt("gold"), 2705);
    EXPECT_EQ(reopened->GetInt("level"), 5);
}

// A full disk asks DiskSpace for room and saves once some is given back; with none given, the Save fails as a
// full disk and keeps its changes.
TEST(PrefsFaults, AFullDiskAsksForSpaceBackAndSavesOnceSomeIsFreed) {
    PrefsTestDir dir;
    const auto ballast = dir.Path() / "ballast";
    WriteBytes(ballast, std::string(256 * 1024, 'b'));
    DollTest::FullDiskVfs disk(dir.Path(), 360 * 1024);
    auto store = PrefsStore::Open(dir.File());
    store->SetString("p_name", "Mina");
    ASSERT_TRUE(store->Save());

    bool giveBack = false;
    const int giver = DiskSpace::AddGiver([&] { return giveBack && std::filesystem::remove(ballast); });
    store->SetString("big", std::string(100 * 1024, 'x'));
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(store->Fault(), PrefsFault::DiskFull);
    EXPECT_TRUE(store->Pending());

    giveBack = true;
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(std::filesystem::exists(ballast));
    DiskSpace::RemoveGiver(giver);
    store.reset();
    EXPECT_EQ(PrefsStore::Open(dir.File())->GetString("big").size(), 100u * 1024);
}

}  // namespace
