#include <gtest/gtest.h>

#include "game/flow/GameManager.h"
#include "game/flow/SaveWatch.h"
#include "platform/prefs/SqliteDatabase.h"
#include "platform/ui/UiLabel.h"
#include "tests/ui/ScreensFixture.h"

namespace {

using DollTest::ScreensFixture;

class SaveNoticeScreen : public ScreensFixture {
protected:
    bool BannerUp() { return Ui().SaveNotice->IsVisible(); }
    std::string Reason() { return Ui().SaveNotice->reason->text(); }
};

// A save that fails in play puts the banner up once, saying why, for a few seconds; the progress reaches the
// disk once the other program lets go of the file, without the game saving again.
TEST_F(SaveNoticeScreen, AFailedSaveIsToldOnceWithItsReasonAndRetriedUntilItIsWritten) {
    EXPECT_FALSE(BannerUp());
    Doll::PlayerProfile& profile = *Doll::GameManager::Instance()->PlayerProfile;
    {
        Platform::SqliteDatabase other(data_.path() / "prefs.sqlite3");
        other.Execute("BEGIN IMMEDIATE");
        profile.ChangedGold(500);
        profile.SaveData();
        Step();
        SettlePanels();
        ASSERT_TRUE(BannerUp());
        EXPECT_EQ(Reason(), "Another program is using the saved game.");
        EXPECT_EQ(Doll::SaveNotice::kTitle, std::string("PROGRESS CAN'T BE SAVED NOW"));
        StepSeconds(Doll::SaveNotice::kShowSeconds);
        SettlePanels();
        EXPECT_FALSE(BannerUp());

        profile.ChangedGold(1);
        profile.SaveData();
        Step();
        SettlePanels();
        EXPECT_FALSE(BannerUp()) << "told once a session";
        EXPECT_NE(SavedGold(), 511) << "nothing reached the disk while the file was held";
        other.Execute("ROLLBACK");
    }
    StepSeconds(Doll::SaveWatch::kRetrySeconds + 0.5f);
    EXPECT_EQ(SavedGold(), 511);
}

}  // namespace
