/*
 * Follows a panel through its four states, Hidden, Showing, Shown and back out, and checks what
 * depends on them: hooks, buttons and pop-up backgrounds. Show() and Hide() start an animation or,
 * with the instant flag, finish on the spot. The fixture records each of the panel's hooks by name
 * in one list, so a test can compare the order as well as the number of calls. Frames stepped by
 * the fixture move the animations along, while the queue of backgrounds is reached through static
 * calls and shared by the panels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiPanel.h"
#include "tests/support/EngineFixture.h"

using Platform::UiPanel;
using Platform::UiPanelState;

namespace {

class UiPanels : public DollTest::EngineFixture {
protected:
    UiPanels() {
        canvas = Platform::UiFactory::Canvas("Canvas");
        GameObject* g = Platform::UiFactory::Element(canvas->transform(), "Panel", {0, 0}, {800, 600});
        panel = g->AddComponent<UiPanel>();
        // Both directions take half a second, so in the tests 0.25 s lands in the middle of an
        // animation and 0.6 s is past its end.
        panel->inAnimation.duration = 0.5f;
        panel->outAnimation.duration = 0.5f;
        panel->onInAnimationStart.AddListener([this] { hooks.push_back("in-start"); });
        panel->onInAnimationFinish.AddListener([this] { hooks.push_back("in-finish"); });
        panel->onOutAnimationStart.AddListener([this] { hooks.push_back("out-start"); });
        panel->onOutAnimationFinish.AddListener([this] { hooks.push_back("out-finish"); });
        button = Platform::UiFactory::Button(g->transform(), "Claim", {0, 0}, {300, 120}, Platform::Colors::White, "CLAIM", 50);
        button->onClick.AddListener([this] { ++clicks; });
    }
    using GameObject = Platform::GameObject;

    GameObject* canvas;
    UiPanel* panel;
    Platform::UiButton* button;
    std::vector<std::string> hooks;
    int clicks = 0;
};

TEST_F(UiPanels, ShowAnimatesInThenFinishesAndHideAnimatesOut) {
    EXPECT_EQ(panel->state(), UiPanelState::Hidden);
    EXPECT_FALSE(panel->IsVisible());
    panel->Show();
    EXPECT_EQ(hooks, std::vector<std::string>{"in-start"});
    EXPECT_TRUE(panel->IsVisible());
    StepSeconds(0.25f);
    EXPECT_EQ(panel->state(), UiPanelState::Showing);
    EXPECT_GT(panel->alpha(), 0.0f);
    EXPECT_LT(panel->alpha(), 1.0f);
    EXPECT_LT(panel->scale(), 1.0f);
    // Together with the earlier quarter second this makes 0.55 s, just beyond the 0.5 s animation.
    StepSeconds(0.3f);
    EXPECT_EQ(panel->state(), UiPanelState::Shown);
    EXPECT_FLOAT_EQ(panel->alpha(), 1.0f);
    panel->Hide();
    // IsVisible() turns false as soon as Hide() is called, while drawn() stays true until the out
    // animation is over. Code that asks whether a panel is open and code that paints it therefore
    // need different calls.
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_TRUE(panel->drawn());
    StepSeconds(0.6f);
    EXPECT_FALSE(panel->drawn());
    EXPECT_EQ(hooks, (std::vector<std::string>{"in-start", "in-finish", "out-start", "out-finish"}));
}

TEST_F(UiPanels, RepeatedShowOrHideIsHarmless) {
    panel->Hide();
    EXPECT_TRUE(hooks.empty()) << "hiding a hidden panel runs no hooks";
    panel->Show();
    // This call comes during the in animation and the next one after it has finished; neither may
    // restart it or run the hooks again.
    panel->Show();
    StepSeconds(0.6f);
    panel->Show();
    EXPECT_EQ(hooks, (std::vector<std::string>{"in-start", "in-finish"}));
    panel->Hide();
    panel->Hide();
    // No time passes after the two Hide() calls, so the test counts only the start hook.
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "out-start"), 1);
}

TEST_F(UiPanels, InstantShowAndHideRunStartAndFinishAtOnce) {
    panel->Show(/*instant=*/true);
    EXPECT_EQ(panel->state(), UiPanelState::Shown);
    panel->Hide(/*instant=*/true);
    EXPECT_EQ(panel->state(), UiPanelState::Hidden);
    EXPECT_EQ(hooks, (std::vector<std::string>{"in-start", "in-finish", "out-start", "out-finish"}));
}

TEST_F(UiPanels, ShowingDuringTheOutAnimationTurnsBackFromWhereItIs) {
    panel->Show(true);
    panel->Hide();
    StepSeconds(0.25f);
    const float alpha = panel->alpha();
    panel->Show();
    EXPECT_EQ(panel->state(), UiPanelState::Showing);
    // Half of the way out has been covered, so about 0.25 s leads back. A restart from zero would
    // need the full 0.5 s and would still be Showing after 0.3 s.
    StepSeconds(0.3f);
    EXPECT_EQ(panel->state(), UiPanelState::Shown) << "only the remaining part of the way is animated";
    EXPECT_GT(alpha, 0.0f);
}

TEST_F(UiPanels, AnimationsRunInRealTimeWhileTheGameIsPaused) {
    // With a time scale of zero, scaled time stands still, so the panel can only reach Shown if
    // its animation uses unscaled time.
    Platform::Time::SetTimeScale(0.0f);
    panel->Show();
    StepSeconds(0.6f);
    EXPECT_EQ(panel->state(), UiPanelState::Shown);
}

TEST_F(UiPanels, AButtonCannotFireWhileItsPanelAnimatesOut) {
    panel->Show(true);
    EXPECT_TRUE(button->Click());
    panel->Hide();
    // The refusal begins with Hide() itself and not with the end of the animation, so a quick
    // second press cannot claim twice. Only the click made while the panel was shown is counted.
    EXPECT_FALSE(button->Click());
    EXPECT_FALSE(button->IsInteractable());
    StepSeconds(0.6f);
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(clicks, 1);
    // The button's own flag still counts when the panel is fully shown: both must allow the click.
    button->interactable = false;
    panel->Show(true);
    EXPECT_FALSE(button->Click());
}

TEST_F(UiPanels, PopUpsTakeABackgroundFromTheQueueAndGiveItBack) {
    int made = 0;
    auto factory = [&] {
        ++made;
        return Platform::UiFactory::Image(canvas->transform(), "Dim", {0, 0}, {10, 10}, Platform::Colors::Black)->gameObject();
    };
    UiPanel::PrepareBackgroundQueue(factory, &canvas->transform(), 3);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(UiPanel::queuedBackgrounds(), 3);
    panel->useBackground = true;
    panel->Show();
    ASSERT_NE(panel->background(), nullptr);
    EXPECT_TRUE(panel->background()->activeSelf());
    // While in use the background is a child of the panel, and the queue drops from 3 to 2.
    EXPECT_EQ(panel->background()->transform().parent(), &panel->transform());
    EXPECT_EQ(UiPanel::queuedBackgrounds(), 2);
    // An instant hide returns the background within the call, so the counts can be checked without
    // stepping a frame.
    panel->Hide(true);
    EXPECT_EQ(panel->background(), nullptr);
    EXPECT_EQ(UiPanel::queuedBackgrounds(), 3);
    // More pop-ups than prepared backgrounds: more are made.
    std::vector<UiPanel*> panels;
    for (int i = 0; i < 4; ++i) {
        auto* p = Platform::UiFactory::Element(canvas->transform(), "Popup", {0, 0}, {10, 10})->AddComponent<UiPanel>();
        p->useBackground = true;
        p->Show(true);
        EXPECT_NE(p->background(), nullptr);
    }
    // The four pop-ups are open together: three use up the queue, and the fourth makes the factory
    // run once more, 3 + 1 = 4.
    EXPECT_EQ(made, 4);
    // The queue does not belong to a panel, and the factory above refers to the local `made`. An
    // empty factory and a count of zero are handed in before that local goes out of scope.
    UiPanel::PrepareBackgroundQueue({}, nullptr, 0);
}

}  // namespace
