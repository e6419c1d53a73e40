/*
 * Checks what the player sees and is paid for kills and prizes: combo badges, queued bonus jumps,
 * the counting gold bar, coin flights and the reward pop-up. The kill bonus gathers in the run's
 * player info, while coin flights pay into the profile when they land. Most tests step in exact
 * frames and look just before and just after a moment, so both an early and a late effect fail.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/runners/Player.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/framework/NumberText.h"
#include "ui/framework/Pictures.h"
#include "ui/reward/ParticleAttractorManager.h"
#include "ui/run/GoldBonusEffect.h"

using namespace Doll;

namespace {

class RewardFeedback : public DollTest::ScreensFixture {
protected:
    // Frames of 1/16 s add up to whole seconds exactly, so a gap of 5 s is 5 s to the last bit.
    static constexpr float kExactFrame = 1.0f / 16.0f;
    // Rounds to the nearest whole frame: 5 s is 80 frames, but 0.1 s is 1.6 frames and runs as 2,
    // so 0.125 s.
    void StepExact(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kExactFrame + 0.5f); ++i) engine_->RunFrame(kExactFrame);
    }
    ComboCanvas& Combo() { return *Ui().ComboCanvas; }
    GoldBonusEffect& Bonus() { return *Ui().PopUpCanvas->GoldBonusEffect; }
    int& RunBonus() { return Game().player->playerinfo.goldBonus; }
    // One kill of a pushed NPC, as the NPC's death reports it; answers the bonus it added.
    int Kill() {
        // SetInfo counts the kill into the combo and GetBonusGold then pays for it, so the order
        // matters. The difference is 0 once the limit is reached.
        const int before = RunBonus();
        Combo().SetInfo();
        Combo().GetBonusGold();
        return RunBonus() - before;
    }
};

TEST_F(RewardFeedback, KillsLessThanFiveSecondsApartBuildAComboUpToTheBonusLimit) {
    struct Step {
        float gap;
        int combo;
        int bonus;
    };
    // Defaults: limit 100, base 10, 5 more per combo step; the limit is tested before each addition.
    const Step kills[] = {{0, 1, 10}, {2, 2, 20}, {2, 3, 25}, {2, 4, 30}, {2, 5, 35}, {2, 5, 0}};
    // The run's bonus goes 10, 30, 55, 85, 120. At 85 the fifth kill is still under 100 and adds
    // its full 35, overshooting the limit. The sixth finds 120, adds nothing and leaves the combo
    // at 5. A first kill pays the bare base of 10, a combo of 2 pays 10 + 2 * 5 = 20.
    for (const Step& k : kills) {
        StepExact(k.gap);
        EXPECT_EQ(Kill(), k.bonus) << "combo " << k.combo;
        EXPECT_EQ(Combo().numberCombo, k.combo);
    }
    EXPECT_EQ(RunBonus(), 120);
    EXPECT_EQ(Profile().gold, 10) << "the bonus is paid with the run's gold at the goal";
}

TEST_F(RewardFeedback, AKillFiveSecondsAfterTheLastStartsANewComboWithoutABadge) {
    Kill();
    // Exactly on the boundary: a gap of 5 s already ends the combo, only a shorter one continues
    // it.
    StepExact(5.0f);
    EXPECT_EQ(Kill(), 10);
    EXPECT_EQ(Combo().numberCombo, 1);
    StepExact(0.1f);
    for (const auto& badge : Combo().combos) EXPECT_EQ(badge.image->transform().localScale(), glm::vec3(0.0f));
}

TEST_F(RewardFeedback, TheBadgeOfTheComboFlashesThenFades) {
    Kill();
    StepExact(1.0f);
    Kill();  // a combo of 2: the first badge
    StepExact(0.1f);
    const auto& badge = Combo().combos[0];
    EXPECT_GT(badge.image->transform().localScale().x, 0.0f);
    EXPECT_GT(badge.image->color.a, 0.0f);
    EXPECT_EQ(Combo().combos[1].image->transform().localScale(), glm::vec3(0.0f));
    // Fade in, hold and fade out, plus a margin of 0.2 s, after which scale and alpha must both be
    // back at zero.
    StepExact(Combo().fadeTime * 2 + ComboCanvas::kBadgeHold + 0.2f);
    EXPECT_EQ(badge.image->transform().localScale(), glm::vec3(0.0f));
    EXPECT_EQ(badge.image->color.a, 0.0f);
}

TEST_F(RewardFeedback, BonusesQueuedTogetherJumpOneAfterAnother) {
    Platform::Transform& label = Bonus().text->transform();
    const glm::vec3 start = label.localPosition();
    // All three are queued before a frame runs. Each jump takes about a second, so the looks at
    // 0.5, 1.5 and 2.5 s fall in the middle of one, and at 3.5 s the queue is empty.
    for (int gold : {10, 20, 25}) Bonus().SetInfo(gold);
    StepExact(0.5f);
    EXPECT_EQ(Bonus().text->text(), "+10");
    EXPECT_TRUE(Bonus().iconCoin->activeSelf());
    StepExact(1.0f);
    EXPECT_EQ(Bonus().text->text(), "+20");
    StepExact(1.0f);
    EXPECT_EQ(Bonus().text->text(), "+25");
    StepExact(1.0f);
    EXPECT_EQ(Bonus().text->text(), "");
    EXPECT_FALSE(Bonus().iconCoin->activeSelf());
    // The label has to return to its start, or each jump would begin where the last one ended.
    EXPECT_NEAR(glm::distance(label.localPosition(), start), 0.0f, 1e-3f);
}

TEST_F(RewardFeedback, NumbersShowThousandsSeparators) {
    struct Case {
        long long value;
        const char* text;
    };
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1200, "1,200"},
                          Case{1234567, "1,234,567"}, Case{-1200, "-1,200"}})
        EXPECT_EQ(Thousands(c.value), c.text);
}

TEST_F(RewardFeedback, TheGoldCounterCountsToEachNewBalance) {
    Profile().gold = 950;
    // Enabled again, the counter shows the balance at once.
    Ui().barGold->gameObject()->SetActive(false);
    Ui().barGold->gameObject()->SetActive(true);
    EXPECT_EQ(Ui().barGold->txGold->text(), "950");
    // ChangedGold takes the difference, not the new balance: 950 + 250 = 1200.
    Ui().barGold->ChangedGold(250);
    StepSeconds(0.6f);
    std::string shown = Ui().barGold->txGold->text();
    // std::stoi stops at the first comma and would read "1,100" as 1.
    std::erase(shown, ',');
    EXPECT_GT(std::stoi(shown), 950);
    EXPECT_LT(std::stoi(shown), 1200);
    // 1.3 s after the change the count has ended exactly on the balance.
    StepSeconds(0.7f);
    EXPECT_EQ(Ui().barGold->txGold->text(), "1,200");
    Ui().barGold->ChangedGold(-1200);
    StepSeconds(1.3f);
    EXPECT_EQ(Ui().barGold->txGold->text(), "0");
}

TEST_F(RewardFeedback, OverlappingCoinFlightsEachCallBackOnceASecondAfterTheirStart) {
    ParticleAttractorManager& coins = *ParticleAttractorManager::Instance();
    int first = 0, second = 0;
    // The second flight starts 0.3125 s after the first. At 1.0625 s the first has landed while
    // the second is only 0.75 s old; at 1.375 s the second is 1.0625 s old and has landed too. The
    // last 2 s would show a callback that came twice.
    coins.Spawn(&Ui().barGold->transform(), [&] { ++first; });
    StepExact(0.3125f);
    coins.Spawn(&Ui().barGold->transform(), [&] { ++second; });
    StepExact(0.625f);  // 0.9375 s after the first
    EXPECT_EQ(first + second, 0);
    StepExact(0.125f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    StepExact(0.3125f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    StepExact(2.0f);
    EXPECT_EQ(first + second, 2);
}

TEST_F(RewardFeedback, TwoPaymentsInFlightAreBothPaidOnceEach) {
    const int before = Profile().gold;
    Ui().GetCoin(&Ui().barGold->transform(), 10);
    StepExact(0.25f);
    // A payment without a target to fly to is still paid.
    Ui().GetCoin(nullptr, 25);
    // Gold in flight is held as pending, 10 + 25, and is not yet in the profile.
    EXPECT_EQ(ParticleAttractorManager::Instance()->pendingGold(), 35);
    // The first payment is now 1.125 s old and paid, the second 0.875 s old and still flying.
    StepExact(0.875f);
    EXPECT_EQ(Profile().gold, before + 10);
    StepExact(0.25f);
    EXPECT_EQ(Profile().gold, before + 35);
    EXPECT_EQ(SavedGold(), before + 35);
    StepExact(2.0f);
    EXPECT_EQ(Profile().gold, before + 35);
}

TEST_F(RewardFeedback, TheRewardPopUpPaysAGoldPrizeOnceWhenClaimed) {
    ReceiveUI& popup = *Ui().receivePanel;
    const int before = Profile().gold;
    popup.SetOpen(RewardLuckySpinType::Gold, 0, 50, 0);
    EXPECT_EQ(popup.txtNumReceive->text(), "+50");
    EXPECT_TRUE(popup.txtNumReceive->gameObject()->activeSelf());
    EXPECT_TRUE(popup.IsVisible());
    SettlePanels();
    // The second claim comes before the coins of the first have landed and must not start another
    // payment, so the gold rises by 50 and not 100.
    popup.BtnClaimOnClick();
    popup.BtnClaimOnClick();
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_EQ(Profile().gold, before);
    StepSeconds(1.1f);
    EXPECT_EQ(Profile().gold, before + 50);
    // Long enough for a second coin flight to land, had one been started.
    StepSeconds(1.5f);
    EXPECT_EQ(Profile().gold, before + 50);
}

TEST_F(RewardFeedback, ASkinPrizeIsShownAndClaimingItPaysNothing) {
    ReceiveUI& popup = *Ui().receivePanel;
    const auto& sprites = GameManager::Instance()->spriteCollection;
    const int before = Profile().gold;
    popup.SetOpenSmashingHammer(RewardSmashingHammerType::Body3, 4, 0, 1);
    EXPECT_EQ(popup.imgReceive->texture, PictureTexture(sprites.bodys[4]));
    EXPECT_FALSE(popup.txtNumReceive->gameObject()->activeSelf());
    popup.BtnClaimOnClick();
    popup.SetOpenLuckyRoll(0, 2, 2);
    EXPECT_EQ(popup.imgReceive->texture, PictureTexture(sprites.hats[2]));
    popup.BtnClaimOnClick();
    // Longer than a coin flight, so gold wrongly sent by either claim would have arrived.
    StepSeconds(1.5f);
    EXPECT_EQ(Profile().gold, before);
}

}  // namespace
