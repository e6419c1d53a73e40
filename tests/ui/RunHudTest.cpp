#include <gtest/gtest.h>

#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/framework/Pictures.h"
#include "ui/framework/UiTheme.h"
#include "ui/run/RankingCanvas.h"

using namespace Doll;

namespace {

class RunHud : public DollTest::ScreensFixture {
protected:
    RankingCanvas& Ranking() { return *Ui().ingameCanvas->RankingCanvas; }
    PopUpCanvas& Notices() { return *Ui().PopUpCanvas; }
    int ShownIcon() {
        for (size_t i = 0; i < Notices().icons.size(); ++i)
            if (Notices().icons[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(RunHud, TheHeaderShowsTheLevelAsThePlayerCountsIt) {
    Profile().level = 4;
    Ui().ingameCanvas->SetInfor();
    EXPECT_EQ(Ui().ingameCanvas->txlevel->text(), "Level: 5");
    EXPECT_TRUE(Ui().ingameCanvas->IsVisible());
    Ui().countPlayerCanvas->SetNumberPlayer(37);
    EXPECT_EQ(Ui().countPlayerCanvas->countPlayer->text(), "37");
    EXPECT_TRUE(Ui().countPlayerCanvas->IsVisible());
}

TEST_F(RunHud, RankingRowsShowPositionFlagAndNameWithThePlayerInRed) {
    const std::string flag = GameManager::Instance()->spriteCollection.flags[2];
    ASSERT_EQ(Ranking().rankings.size(), 6u);
    Ranking().SetRank(0, "Mina", flag, false);
    EXPECT_EQ(Ranking().rankings[0]->text(), "1: Mina");
    EXPECT_EQ(Ranking().rankings[0]->color, Platform::Colors::White);
    EXPECT_EQ(Ranking().flags[0]->texture, PictureTexture(flag));
    // Below the shown rows, the player takes the last one.
    Ranking().SetRank(8, "<color=blue>Me", flag, true);
    EXPECT_EQ(Ranking().rankings[5]->text(), "9: <color=blue>Me");
    EXPECT_EQ(Ranking().rankings[5]->lines().at(0).at(0).text, "9: <color=blue>Me") << "names are never mark-up";
    EXPECT_EQ(Ranking().rankings[5]->color, UiTheme::Red);
    Ranking().SetRank(-1, "Nobody", flag, false);
    for (const auto& row : Ranking().rankings) EXPECT_NE(row->text(), "0: Nobody");
}

TEST_F(RunHud, KillNoticesComeOneAtATimeOldestFirst) {
    Notices().SetInfo(DeadType::Saw, "Ann");
    Notices().SetInfo(DeadType::Fall, "Bob");
    Step();
    EXPECT_EQ(Notices().text->text(), "You Killed Ann");
    EXPECT_EQ(ShownIcon(), static_cast<int>(DeadType::Saw));
    EXPECT_TRUE(Notices().IsVisible());
    StepSeconds(Notices().timeShowIcon - 0.1f);
    EXPECT_EQ(Notices().text->text(), "You Killed Ann");
    StepSeconds(0.2f);
    EXPECT_EQ(Notices().text->text(), "You Killed Bob");
    EXPECT_EQ(ShownIcon(), static_cast<int>(DeadType::Fall));
    StepSeconds(Notices().timeShowIcon + 0.1f);
    EXPECT_FALSE(Notices().IsVisible());
    EXPECT_TRUE(Notices().popupQueue.empty());

    // A dead type without an icon still tells the kill.
    Notices().SetInfo(static_cast<DeadType>(9), "Cy");
    Step();
    EXPECT_EQ(Notices().text->text(), "You Killed Cy");
    EXPECT_EQ(ShownIcon(), -1);
}

}  // namespace
