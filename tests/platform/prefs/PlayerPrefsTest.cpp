/*
 * Exercises the static PlayerPrefs facade over the in-memory store and over files in a temporary
 * directory. Values set through the facade reach disk on Save, on Close or when another file is
 * opened, and are read back through a later Open or a separate PrefsStore. The facade's state
 * outlives a test, so the fixture closes it on both sides.
 */
#include <gtest/gtest.h>

#include "platform/prefs/PlayerPrefs.h"
#include "tests/platform/prefs/PrefsTestSupport.h"

using namespace Platform;
using namespace DollTest::Prefs;

namespace {

// The facade is global: every test starts and ends on the in-memory store.
class PlayerPrefsTest : public ::testing::Test {
protected:
    PlayerPrefsTest() { PlayerPrefs::Close(); }
    ~PlayerPrefsTest() override { PlayerPrefs::Close(); }

    // Members are destroyed after the destructor body, so the last Close still has its directory
    // to save into.
    PrefsTestDir dir_;
};

TEST_F(PlayerPrefsTest, WorksInMemoryWhenNoStoreIsOpen) {
    ASSERT_NE(PlayerPrefs::Store(), nullptr);
    EXPECT_TRUE(PlayerPrefs::Store()->Path().empty());
    PlayerPrefs::SetInt("gold", 10);
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 10);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(PlayerPrefs::Close());
    EXPECT_FALSE(PlayerPrefs::HasKey("gold")) << "Close starts a fresh in-memory store";
}

TEST_F(PlayerPrefsTest, CloseSavesWhatTheNextOpenReads) {
    PlayerPrefs::Open(dir_.File());
    EXPECT_EQ(PlayerPrefs::Store()->Path(), dir_.File());
    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("p_name", "Ann");
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::DeleteKey("gone");
    EXPECT_TRUE(PlayerPrefs::Close());

    PlayerPrefs::Open(dir_.File());
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("p_name"), "Ann");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    // level holds the int 3, which a string read does not turn into text.
    EXPECT_EQ(PlayerPrefs::GetString("level", "default"), "default");

    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(ReadDiskRows(dir_.File()).empty());
}

TEST_F(PlayerPrefsTest, OpeningAnotherFileSavesTheFirst) {
    const auto other = dir_.Path() / "other.sqlite3";
    PlayerPrefs::Open(dir_.File());
    PlayerPrefs::SetInt("level", 5);
    PlayerPrefs::Open(other);
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    // The facade is still open on the other file, so the 5 found here was written by the second
    // Open itself.
    EXPECT_EQ(PrefsStore::Open(dir_.File())->GetInt("level"), 5);
}

}  // namespace
