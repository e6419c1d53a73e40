/*
 * Drives the first-run name and flag screen in the booted game. Each test starts on an unnamed
 * profile, so that screen stands in front of home. A test fills the field or presses a flag, then
 * confirms by the button or by Done(). It checks the profile in memory and, where saving matters,
 * the row in the preferences file.
 */
#include <gtest/gtest.h>

#include "platform/ui/UiImage.h"
#include "platform/ui/UiTextInput.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/framework/Pictures.h"
#include "ui/meta/FlagButton.h"

using namespace Doll;

namespace {

class Rename : public DollTest::ScreensFixture {
protected:
    RenameUI& Screen() { return *Ui().RenameCanvas; }
    // Reads the file itself, not the game's memory. A missing key and an empty stored value both
    // come back as "".
    std::string Saved(const char* key) {
        const auto rows =
            DollTest::QuerySqlite(data_.path() / "prefs.sqlite3", std::string("SELECT value FROM prefs WHERE key = '") + key + "'");
        return rows.empty() ? std::string() : rows[0][0];
    }
    // Each flag button has a cover that is active while its flag is chosen, so exactly 1 means a
    // single selection.
    int CoversShown() {
        int shown = 0;
        for (auto& button : Screen().flagButtons) shown += button->cover->activeSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(Rename, ConfirmingTheDefaultsSavesThemAndTheScreenNeverReturns) {
    ASSERT_TRUE(Screen().IsVisible());
    EXPECT_FALSE(Ui().homeCanvas->IsVisible());
    EXPECT_EQ(Screen().nameField->text(), "Player001");
    EXPECT_EQ(CoversShown(), 1);
    ASSERT_TRUE(Press(Child(*Screen().gameObject(), "Card/Done")));
    EXPECT_FALSE(Screen().IsVisible());
    EXPECT_TRUE(Ui().homeCanvas->IsVisible());
    // In the store at once, not only at the next focus loss.
    EXPECT_EQ(Saved("p_name"), "Player001");
    EXPECT_EQ(Saved("p_flag"), "0");
    EXPECT_EQ(Saved("is_set_new_name"), "1");

    // A second boot reads the same data folder, so the stored is_set_new_name has to keep the
    // screen away.
    Boot();
    ASSERT_TRUE(StepUntilLevelLoaded());
    EXPECT_FALSE(Ui().RenameCanvas->IsVisible());
    EXPECT_TRUE(Ui().homeCanvas->IsVisible());
    EXPECT_EQ(Profile().playerName, "Player001");
}

TEST_F(Rename, TheChosenFlagIsTheOnlyOneSelectedAndIsSaved) {
    ASSERT_GT(Screen().flagButtons.size(), 3u);
    ASSERT_TRUE(Press(Screen().flagButtons[3]->gameObject()));
    EXPECT_EQ(CoversShown(), 1);
    EXPECT_TRUE(Screen().flagButtons[3]->isUse);
    EXPECT_EQ(Screen().flagIndex, 3);
    EXPECT_EQ(Screen().mainFlag->texture, PictureTexture(GameManager::Instance()->spriteCollection.flags[3]));
    Screen().Done();
    EXPECT_EQ(Profile().playerFlag, 3);
    EXPECT_EQ(Saved("p_flag"), "3");
}

TEST_F(Rename, ANameOfNothingButSpacesKeepsTheScreenOpen) {
    for (const char* typed : {"", "    "}) {
        Screen().nameField->SetText(typed);
        Screen().Done();
        EXPECT_TRUE(Screen().IsVisible()) << '"' << typed << '"';
        EXPECT_FALSE(Profile().isSetNewName);
    }
}

TEST_F(Rename, ATypedNameIsKeptCleanOfMarkUpAndSpaces) {
    // Only the angle brackets and the outer spaces go: "  <i>Bo</i> " becomes "iBo/i", the tag's
    // letters and slash staying.
    Screen().nameField->SetText("  <i>Bo</i> ");
    Screen().Done();
    EXPECT_EQ(Profile().playerName, "iBo/i");
    EXPECT_EQ(Saved("p_name"), "iBo/i");
    EXPECT_TRUE(Ui().homeCanvas->IsVisible());
}

}  // namespace
