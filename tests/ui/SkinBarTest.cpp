/*
 * Checks the end screen's bar that leads to the next level skin, from the progress arithmetic to
 * buying. The plain tests feed GetSkinReceive and ProgressPercent directly. The screen tests set
 * the profile and the skin list, open the end screen, which works the bar out from them, and then
 * buy with gold or videos. The last ones compare the bar with the shop and with a balance that
 * changed meanwhile.
 */
#include <gtest/gtest.h>

#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/end/BarReceiveEndGame.h"
#include "ui/end/SkinProgress.h"
#include "ui/end/WinPanel.h"
#include "ui/skins/SkinCanvas.h"
#include "ui/skins/SkinItem.h"

using namespace Doll;

namespace {

// Three hats that unlock by level, as the skin catalogue lists them.
std::vector<SkinData> Unlocks() {
    // Each entry gives type, index, gold price, videos needed and unlock level: the first is hat
    // 2, for 300 gold or 3 videos, at level 3. The list rises by unlock level, which the search
    // for the next skin relies on in these tests.
    return {{SkinType::Hat, 2, 300, 3, 3}, {SkinType::Hat, 5, 500, 3, 7}, {SkinType::Body, 4, 800, 5, 12}};
}

TEST(SkinProgress, TheNextSkinIsTheFirstNotYetReachedByLevel) {
    struct Case {
        int storedLevel;
        float progress;
        int unlockLevel;  // 0: no skin
    };
    // The stored level counts from 0, so the player sees it plus 1. Progress runs from the
    // previous unlock level to the next: stored 4 is level 5, and between 3 and 7 that is (5 - 3)
    // / (7 - 3) = 0.5. A skin remains the next one on its own level, with progress 1, and is
    // passed one level later: stored 12 is level 13, beyond the last.
    for (const Case& c : {Case{0, 1.0f / 3.0f, 3}, Case{2, 1.0f, 3}, Case{4, 0.5f, 7}, Case{6, 1.0f, 7},
                          Case{11, 1.0f, 12}, Case{12, 0.0f, 0}}) {
        const SkinReceive next = GetSkinReceive(Unlocks(), c.storedLevel);
        EXPECT_FLOAT_EQ(next.progress, c.progress) << "stored level " << c.storedLevel;
        EXPECT_EQ(next.skin ? next.skin->levelUnlock : 0, c.unlockLevel) << "stored level " << c.storedLevel;
    }
    EXPECT_FALSE(GetSkinReceive({}, 0).skin) << "an empty list has nothing to reach";
    // Compared exactly, as EXPECT_FLOAT_EQ would also accept a value a few rounding steps below 1.
    EXPECT_EQ(GetSkinReceive(Unlocks(), 6).progress, 1.0f) << "exactly 1 on the unlocking level";
}

TEST(SkinProgress, PercentsRoundHalvesToEven) {
    struct Case {
        float progress;
        const char* text;
    };
    // 12.5 goes down to 12 and 37.5 up to 38. Both fractions are exact in binary, so they are true
    // halves.
    for (const Case& c : {Case{0.125f, "12%"}, Case{0.375f, "38%"}, Case{0.5f, "50%"}, Case{1.0f / 3.0f, "33%"},
                          Case{0.0f, "0%"}})
        EXPECT_EQ(ProgressPercent(c.progress), c.text) << c.progress;
}

class SkinBar : public DollTest::ScreensFixture {
protected:
    BarReceiveEndGame& Bar() { return *Ui().endGameCanvas->win_panel->bar; }
    // Declaring the template below hides the fixture's Shown, so the form for game objects is
    // repeated here.
    static bool Shown(const Platform::ObjRef<Platform::GameObject>& g) { return g && g->activeSelf(); }
    template <class T>
    static bool Shown(const Platform::ObjRef<T>& c) { return c && c->gameObject()->activeSelf(); }
    // The end screen of a win at the stored level.
    void Win(int storedLevel) {
        // Level and list have to be in place before SetInfo, which works the bar out from them; a
        // later change shows only after another SetInfo.
        Profile().level = storedLevel;
        Bar().skinUnlock = Unlocks();
        Ui().endGameCanvas->SetInfo(true, 0, 0);
    }
};

TEST_F(SkinBar, NoSkinLeftToReachShowsNoBar) {
    Bar().skinUnlock.clear();
    Ui().endGameCanvas->SetInfo(true, 10, 0);
    EXPECT_FALSE(Shown(Bar().progress));
    EXPECT_FALSE(Shown(Bar().btbuygold));
    EXPECT_FALSE(Shown(Bar().btbuyvideo));
    EXPECT_FALSE(Shown(Bar().icon));
    EXPECT_FALSE(Shown(Bar().boxblue));
    EXPECT_FALSE(Shown(Bar().boxyellow));
}

TEST_F(SkinBar, ProgressFillsThenShowsItsPercent) {
    Win(4);
    EXPECT_TRUE(Shown(Bar().progress));
    EXPECT_TRUE(Shown(Bar().boxblue));
    EXPECT_FALSE(Shown(Bar().g_unlock));
    EXPECT_FALSE(Shown(Bar().txprogress));
    // The text is set at once but stays hidden until the fill has ended.
    EXPECT_EQ(Bar().txprogress->text(), "50%");
    StepSeconds(BarReceiveEndGame::kFillSeconds + 0.1f);
    EXPECT_TRUE(Shown(Bar().txprogress));
    // The bar is filled by the slider's horizontal scale, 0 to 1.
    EXPECT_FLOAT_EQ(Bar().slider->transform().localScale().x, 0.5f);
}

TEST_F(SkinBar, AReachedSkinIsOfferedForGoldOrVideosUnlessOwned) {
    Profile().gold = 400;
    // Stored level 2 is level 3, where hat 2 unlocks, so the offer replaces the progress bar.
    Win(2);
    EXPECT_TRUE(Shown(Bar().g_unlock));
    EXPECT_TRUE(Shown(Bar().boxyellow));
    EXPECT_FALSE(Shown(Bar().progress));
    EXPECT_EQ(Bar().txgold->text(), "300");
    EXPECT_EQ(Bar().txvideo->text(), "0/3");
    EXPECT_TRUE(Bar().btbuygold->interactable);
    Profile().gold = 100;
    // Opened again, because the button's state is worked out when the screen opens.
    Win(2);
    EXPECT_FALSE(Bar().btbuygold->interactable) << "too little gold";

    Profile().hats[2] = 1;
    Win(2);
    EXPECT_FALSE(Shown(Bar().g_unlock)) << "already owned";
}

TEST_F(SkinBar, BuyingWithGoldUnlocksTheSkinAndPaysItsPrice) {
    Profile().gold = 350;
    Win(2);
    // 350 - 300 leaves 50.
    Bar().BuyByGold();
    EXPECT_EQ(Profile().hats[2], 1);
    EXPECT_EQ(Profile().gold, 50);
    EXPECT_FALSE(Shown(Bar().g_unlock));
    // Taken away again, so that the second attempt is refused for its price and not because the
    // hat is owned.
    Profile().hats[2] = 0;
    Profile().gold = 10;
    Win(2);
    Bar().BuyByGold();
    EXPECT_EQ(Profile().hats[2], 0) << "a price the player cannot pay buys nothing";
    EXPECT_EQ(Profile().gold, 10);
}

TEST_F(SkinBar, TheLastNeededVideoUnlocksTheSkinForFree) {
    WaitForVideo();
    // Two of the three videos are already watched, so the next one completes the count.
    Profile().videohats[2] = 2;
    const int gold = Profile().gold;
    Win(2);
    EXPECT_EQ(Bar().txvideo->text(), "2/3");
    Bar().BuyByVideo();
    // The video's length and a margin for the reward to be handed over.
    StepSeconds(kVideoSeconds + 0.3f);
    EXPECT_EQ(Profile().videohats[2], 3);
    EXPECT_EQ(Profile().hats[2], 1);
    EXPECT_EQ(Profile().gold, gold);
    EXPECT_EQ(Bar().txvideo->text(), "3/3");
    EXPECT_FALSE(Shown(Bar().g_unlock));
    EXPECT_TRUE(Tracked().Has("reward_complete ad_place=skin_win"));
}

TEST_F(SkinBar, AVideoShortOfTheCountIsCountedAndSaved) {
    WaitForVideo();
    Win(2);
    Bar().BuyByVideo();
    Bar().BuyByVideo();  // asked again while the first plays: one video, one count
    StepSeconds(kVideoSeconds + 0.3f);
    EXPECT_EQ(Profile().videohats[2], 1);
    EXPECT_EQ(Profile().hats[2], 0);
    EXPECT_EQ(Bar().txvideo->text(), "1/3");
    EXPECT_TRUE(Shown(Bar().g_unlock));
    // The row with the video count of hat 2, read from disk to show that a partial count is kept
    // too.
    const auto saved = DollTest::QuerySqlite(data_.path() / "prefs.sqlite3", "SELECT value FROM prefs WHERE key = 'h_vi_2'");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0][0], "1");
}

// The bar reads the catalogue's level skins, and offers one on the same level the shop stops locking it.
TEST_F(SkinBar, TheBarAndTheShopAgreeOnWhenALevelSkinUnlocks) {
    const SkinCollection& skins = GameManager::Instance()->skinCollection;
    ASSERT_EQ(Bar().skinUnlock.size(), skins.skinUnlock.size());
    const SkinData first = skins.skinUnlock.front();
    // The three stored levels up to the unlock: for a skin of level 5 these are 2, 3 and 4, and
    // only 4, seen as level 5, offers it. Negative ones are skipped.
    for (int stored = first.levelUnlock - 3; stored < first.levelUnlock; ++stored) {  // up to its level
        if (stored < 0) continue;
        SCOPED_TRACE("stored level " + std::to_string(stored));
        Profile().level = stored;
        Ui().endGameCanvas->SetInfo(true, 0, 0);
        // An offer counts only when it is for this very skin, as the bar might be offering
        // another.
        const bool offered = Shown(Bar().g_unlock) && Bar().skincurrent.skin && Bar().skincurrent.skin->index == first.index;
        Ui().SkinCanvas->SetInfo();
        Ui().SkinCanvas->ChangeTab(first.skinType);
        auto& items = first.skinType == SkinType::Hat ? Ui().SkinCanvas->skinhats
                      : first.skinType == SkinType::Body ? Ui().SkinCanvas->skinbodys
                                                         : Ui().SkinCanvas->skinpets;
        const bool locked = Shown(items[static_cast<size_t>(first.index)]->unlocklevel);
        EXPECT_EQ(offered, !locked);
        EXPECT_EQ(offered, stored + 1 >= first.levelUnlock) << "from the level the player sees as its unlock level";
        Ui().SkinCanvas->Back();
    }
}

TEST_F(SkinBar, BuyingChecksTheBalanceOfNowAndAGoldOnlySkinHasNoVideoButton) {
    Profile().gold = 350;
    Win(2);
    ASSERT_TRUE(Bar().btbuygold->interactable);
    // The button was enabled at 350 gold and the screen is not opened again, so only a check
    // inside BuyByGold can stop a purchase at 150.
    Profile().ChangedGold(-200);  // spent while the end screen was up
    Bar().BuyByGold();
    EXPECT_EQ(Profile().hats[2], 0);
    EXPECT_EQ(Profile().gold, 150);

    Profile().level = 9;
    // Needs 0 videos, which means it is not to be had by video at all, not that it is free. Stored
    // level 9 is its unlock level 10.
    Bar().skinUnlock = {{SkinType::Hat, 12, 30000, 0, 10}};
    Ui().endGameCanvas->SetInfo(true, 0, 0);
    EXPECT_TRUE(Shown(Bar().btbuygold));
    EXPECT_FALSE(Shown(Bar().btbuyvideo));
}

}  // namespace
