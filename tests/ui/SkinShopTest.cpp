/*
 * Runs the skin shop inside a booted game and checks it from both sides: what its items show, and
 * what ends up in the profile, the tracked events and the saved gold. Items draw themselves from
 * the profile, so a test writes the profile first and then opens the shop, switches tab or reloads
 * before it reads a widget. Presses go straight to the item's own handlers. Panels and videos take
 * game time, so frames have to be stepped between a press and the check of its result.
 */
#include <gtest/gtest.h>

#include "game/flow/GameController.h"
#include "game/runners/CharacterSkin.h"
#include "game/runners/Player.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "presentation/skins/SkinPreview.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/skins/SkinCanvas.h"
#include "ui/skins/SkinItem.h"

using namespace Doll;

namespace {

class SkinShop : public DollTest::ScreensFixture {
protected:
    SkinCanvas& Shop() { return *Ui().SkinCanvas; }
    // A type that is neither Hat nor Body falls through to the pets. The index must lie inside the
    // chosen list, as it is used without a range check.
    SkinItem& Item(SkinType type, int index) {
        auto& list = type == SkinType::Hat    ? Shop().skinhats
                     : type == SkinType::Body ? Shop().skinbodys
                                              : Shop().skinpets;
        return *list[static_cast<size_t>(index)];
    }
    // A null reference counts as not shown. The hierarchy test also gives false when a parent is
    // off, so an item's widgets can be checked only while its tab is open.
    static bool Shown(const Platform::ObjRef<Platform::GameObject>& g) { return g && g->activeInHierarchy(); }
    template <class T>
    static bool Shown(const Platform::ObjRef<T>& c) {
        return c && c->gameObject()->activeInHierarchy();
    }
    // Level and gold go in before SetInfo() so that the items are drawn from them. ChangedGold()
    // takes a difference, not a total: with 10 held and 5000 wanted, it is given 4990.
    void Open(int storedLevel, int gold) {
        Profile().level = storedLevel;
        Profile().ChangedGold(gold - Profile().gold);
        Shop().SetInfo();
        SettlePanels();
    }
    void OpenTab(SkinType tab) {
        Shop().ChangeTab(tab);
        Step();
    }
    const SkinData& Catalogue(SkinType type, int index) {
        return GameManager::Instance()->skinCollection.Of(type)[static_cast<size_t>(index)];
    }
};

TEST_F(SkinShop, OpensOnTheBodiesWithTheRunnerTurningInItsPreview) {
    Open(0, 10);
    EXPECT_TRUE(Shop().IsVisible());
    EXPECT_FALSE(Ui().homeCanvas->IsVisible());
    EXPECT_EQ(Shop().tab(), SkinType::Body);
    EXPECT_TRUE(Shown(Shop().gr_body));
    EXPECT_FALSE(Shown(Shop().gr_hat));
    EXPECT_FALSE(Shown(Shop().gr_pet));
    EXPECT_EQ(Shop().skinhats.size(), static_cast<size_t>(kHatKinds));
    EXPECT_EQ(Shop().skinpets.size(), static_cast<size_t>(kPetKinds));
    ASSERT_TRUE(Shown(Shop().g_skin));
    SkinPreview& preview = *Shop()._charactorSkin;
    EXPECT_EQ(Shop().previewImage->texture, preview.Picture()) << "the shop shows the stage camera's picture";
    // Kept by value, so the later comparison is with the angles of this moment and not with the
    // turned ones.
    const glm::vec3 before = preview.turntable->transform().localEulerAngles();
    StepSeconds(0.5f);
    EXPECT_NE(preview.turntable->transform().localEulerAngles(), before) << "turning on its spot";
    EXPECT_EQ(preview.turntable->transform().position(), preview.transform().position());

    // Leaving from the pets makes the reopening below meaningful: the shop has to go back to the
    // bodies itself, not merely stay where it was.
    OpenTab(SkinType::Pet);
    Shop().Back();
    SettlePanels();
    EXPECT_FALSE(Shown(Shop().g_skin));
    EXPECT_TRUE(Ui().homeCanvas->IsVisible());
    Open(0, 10);
    EXPECT_EQ(Shop().tab(), SkinType::Body) << "always back on the bodies";
}

TEST_F(SkinShop, EachItemShowsWhatThePlayerCanDoWithItsSkin) {
    // The flags after setUp say which widgets should be visible, except goldActive, which is
    // whether the gold button can be pressed. goldActive and video are compared only in rows where
    // buy is true; elsewhere their values are not read.
    struct Case {
        const char* what;
        SkinType type;
        int index;
        std::function<void(PlayerProfile&)> setUp;
        bool bought, buy, locked, worn, use, remove, goldActive, video;
    };
    // The rows share one profile. Gold carries over from row to row, so each row whose gold button
    // is checked sets its own amount.
    const Case cases[] = {
        {"the tracksuit, owned and worn", SkinType::Body, 0, [](PlayerProfile&) {}, true, false, false, true, false,
         true, false, false},
        {"owned, not worn", SkinType::Hat, 1, [](PlayerProfile& p) { p.hats[1] = 1; }, true, false, false, false, true,
         false, false, false},
        {"buyable with enough gold", SkinType::Hat, 0, [](PlayerProfile& p) { p.gold = 5000; }, false, true, false,
         false, false, false, true, true},
        {"buyable, short of gold", SkinType::Hat, 0, [](PlayerProfile& p) { p.gold = 100; }, false, true, false, false,
         false, false, false, true},
        {"below its level", SkinType::Hat, 10, [](PlayerProfile& p) { p.level = 5; }, false, false, true, false, false,
         false, false, false},
        {"gold only: no video button", SkinType::Pet, 6, [](PlayerProfile& p) { p.gold = 30000; }, false, true, false,
         false, false, false, true, false},
    };
    Open(0, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what earlier rows changed: the owned hat 1 of the second row, and the level 5 of
        // the locked row, before the next row sets up its own state.
        Profile().level = 0;
        Profile().hats.assign(kHatKinds, 0);
        c.setUp(Profile());
        // setUp writes the profile's fields directly, so the items must be redrawn before they are
        // read. Four rows in a row use the hats, so the switch has to redraw even when that tab is
        // already open.
        OpenTab(c.type);
        const SkinItem& item = Item(c.type, c.index);
        EXPECT_EQ(Shown(item.bought), c.bought);
        EXPECT_EQ(Shown(item.buy), c.buy);
        EXPECT_EQ(Shown(item.unlocklevel), c.locked);
        EXPECT_EQ(Shown(item.bguse), c.worn);
        EXPECT_EQ(Shown(item.btuse), c.use);
        EXPECT_EQ(Shown(item.btremove), c.remove);
        if (c.buy) {
            EXPECT_EQ(item.btgold->interactable, c.goldActive);
            EXPECT_EQ(Shown(item.btvideo), c.video);
        }
    }
    EXPECT_EQ(Item(SkinType::Hat, 10).txLevel->text(),
              "LV " + std::to_string(Catalogue(SkinType::Hat, 10).levelUnlock));
}

// Gold can change while the shop is open (coins landing, another screen paying): the price is checked against
// the balance at the moment of the purchase, and the balance never goes below zero.
TEST_F(SkinShop, BuyingChecksTheBalanceAtTheMomentOfPurchase) {
    const SkinData& captain = Catalogue(SkinType::Hat, static_cast<int>(HatType::Captain));
    // With a price of P the balance starts at P + 40, and spending 100 leaves P - 60. The button
    // was drawn as affordable, yet the purchase must now be refused.
    Open(0, captain.gold + 40);
    OpenTab(SkinType::Hat);
    SkinItem& item = Item(SkinType::Hat, captain.index);
    ASSERT_TRUE(item.btgold->interactable);
    Profile().ChangedGold(-100);  // spent elsewhere after the item was drawn
    item.Gold();
    EXPECT_FALSE(Profile().Owns(SkinType::Hat, captain.index));
    EXPECT_EQ(Profile().gold, captain.gold - 60);
    EXPECT_FALSE(item.btgold->interactable) << "the item shows the balance of now";

    // Brings the balance to exactly the price: P - 60 + 60 = P. That is enough to buy, and it
    // leaves 0.
    Profile().ChangedGold(60);
    item.Gold();
    EXPECT_TRUE(Profile().Owns(SkinType::Hat, captain.index));
    EXPECT_EQ(Profile().gold, 0);
    EXPECT_EQ(Profile().hatUse, HatType::Captain) << "bought and worn";
    EXPECT_TRUE(Shown(item.btremove));
    EXPECT_TRUE(Tracked().Has("skin_unlock hat=0"));
    item.Gold();
    EXPECT_EQ(Profile().gold, 0) << "an owned skin is never paid twice";
    EXPECT_EQ(SavedGold(), 0) << "saved at once";
}

TEST_F(SkinShop, VideosUnlockASkinCountedAcrossARestartOneVideoPerPlay) {
    WaitForVideo();
    const SkinData doctor =
        Catalogue(SkinType::Body, static_cast<int>(BodyType::Doctor));  // a copy: the restart makes a new catalogue
    // The texts 1/3 and 2/3 below, and the unlock on the third video, hold only for a skin that
    // costs three videos, so a changed catalogue stops the test here.
    ASSERT_EQ(doctor.video, 3);
    Open(0, 10);
    SkinItem& item = Item(SkinType::Body, doctor.index);
    item.AdsVideo();
    item.AdsVideo();                     // a second tap while the video plays
    Item(SkinType::Body, 2).AdsVideo();  // or another item's video button
    // Long enough for three videos one after another, so a tap that had been queued instead of
    // ignored would show up in the counts.
    StepSeconds(kVideoSeconds * 4);
    EXPECT_EQ(Profile().videobodys[static_cast<size_t>(doctor.index)], 1) << "one video, one count";
    EXPECT_EQ(Profile().videobodys[2], 0);
    EXPECT_EQ(item.txvideo->text(), "1/3");
    EXPECT_EQ(std::count(Tracked().lines.begin(), Tracked().lines.end(), "reward_complete ad_place=skin_shop"), 1);
    // Each tap that is meant to count comes after such a wait; the ignored taps above had none of
    // their own.
    WaitForVideo();
    item.AdsVideo();
    StepSeconds(kVideoSeconds * 4);
    EXPECT_EQ(item.txvideo->text(), "2/3");
    EXPECT_FALSE(Profile().Owns(SkinType::Body, doctor.index));

    // The restart replaces the game's objects, so the item reference taken above must not be used
    // after this. The item is fetched again once the shop is reopened.
    Boot();
    ASSERT_TRUE(StepUntilLevelLoaded());
    WaitForVideo();
    EXPECT_EQ(Profile().videobodys[static_cast<size_t>(doctor.index)], 2) << "counted across the restart";
    Open(0, 10);
    SkinItem& again = Item(SkinType::Body, doctor.index);
    EXPECT_EQ(again.txvideo->text(), "2/3");
    // The third video: one counted above, one more before the restart, and this one makes 3 of 3,
    // which unlocks the skin.
    again.AdsVideo();
    StepSeconds(kVideoSeconds * 4);
    EXPECT_TRUE(Profile().Owns(SkinType::Body, doctor.index));
    EXPECT_EQ(Profile().bodyUse, BodyType::Doctor) << "unlocked and worn";
    EXPECT_EQ(Profile().gold, 10) << "free";
    EXPECT_TRUE(Shown(again.btremove));
}

TEST_F(SkinShop, WearingAndTakingOffThePoppyBodySwitchesTheRunnerModel) {
    Open(0, 10);
    // Marks the body as owned without a purchase. LoadData() then lets the items pick up the
    // change without a switch of tab.
    Profile().bodys[static_cast<size_t>(BodyType::Poppy)] = 1;
    Shop().LoadData();
    SkinItem& poppy = Item(SkinType::Body, static_cast<int>(BodyType::Poppy));
    // Wearing this body changes more than bodyUse: the profile's runner type, the live player and
    // the preview model must all follow. Preview 1 goes with Poppy and preview 0 with Imposter.
    poppy.Use();
    Step();
    EXPECT_EQ(Profile().playerType, RunnerType::Poppy);
    EXPECT_EQ(Game().player->runnerType, RunnerType::Poppy);
    EXPECT_TRUE(Shown(Shop()._charactorSkin->skinPreviews[1])) << "the preview wears it too";
    // Taking a body off does not leave the runner without one: bodyUse falls back to the
    // tracksuit, and the runner type goes back with it.
    poppy.Remove();
    Step();
    EXPECT_EQ(Profile().bodyUse, BodyType::Tracksuit);
    EXPECT_EQ(Profile().playerType, RunnerType::Imposter);
    EXPECT_EQ(Game().player->runnerType, RunnerType::Imposter);
    EXPECT_TRUE(Shown(Shop()._charactorSkin->skinPreviews[0]));

    // A try-on shows on the preview only.
    Item(SkinType::Body, static_cast<int>(BodyType::Santa)).Click();
    EXPECT_EQ(Shop().txname->text(), "SANTA");
    EXPECT_EQ(Profile().bodyUse, BodyType::Tracksuit);
}

}  // namespace
