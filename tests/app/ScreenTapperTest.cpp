/*
 * Drives a ScreenTapper against a live canvas and tells apart the two ways a press can take
 * effect: clicks_ counts the button's own onClick, directs_ counts the callback handed to Press.
 * Want asks for the press frame after frame, and Frame steps the engine and then lets the relay
 * forward. A simulated rewarded ad can cover the canvas, and meanwhile neither counter may move.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/bot/ScreenTapper.h"
#include "app/bot/TouchRelay.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/SdkHost.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

using namespace Doll;

namespace {

const std::string kVideo = "rewarded-unit";

// The bot's finger on one button of a canvas that hides it when clicked, with the ad network's full-screen
// overlay able to cover it.
class BotScreenTapper : public DollTest::EngineFixture {
protected:
    BotScreenTapper() {
        engine_->AddSystem<Platform::InputSystem>();
        engine_->AddSystem<Platform::UiSystem>();
        Platform::SdkSettings settings;
        settings.remoteConfig.file = data_.path() / "remote_config.json";
        settings.analyticsFile = data_.path() / "analytics.sqlite3";
        // With no delays, one frame after initialising and one after loading are enough for
        // ShowVideo to find the ad ready.
        settings.ads.initDelaySeconds = 0.0;
        settings.ads.loadDelaySeconds = 0.0;
        settings.ads.rewardedSeconds = 600.0;  // it stays until skipped
        host_ = &Platform::SdkHost::Install(*engine_, settings);
        // The InputSystem has to be added before this line, since the tapper is built on its
        // scripted input.
        tapper_.emplace(&engine_->System<Platform::InputSystem>().UseScriptedInput());
        canvas_ = Platform::UiFactory::Canvas("Canvas");
        Platform::UiButton* button = Platform::UiFactory::Button(canvas_->transform(), "Go", {0, 0}, {300, 120},
                                                                 Platform::Colors::White, "GO", 50);
        button->onClick.AddListener([this, button] {
            ++clicks_;
            button->gameObject()->SetActive(false);
        });
        button_ = button->gameObject();
        Frame();
    }

    void Frame() {
        Step();
        relay_.Forward();
    }
    // Wants the button pressed for `seconds` or until it goes.
    void Want(float seconds) {
        for (int f = 0; f < static_cast<int>(seconds / kFrame); ++f) {
            Platform::GameObject* button = ScreenTapper::Button(canvas_->transform(), "Go");
            if (!button) return;
            // The callback only counts and does not hide the button, so a direct press shows in
            // directs_ and leaves clicks_ alone.
            tapper_->Press(
                button, [this] { ++directs_; }, Platform::Time::unscaledTime());
            Frame();
        }
    }
    // The ASSERT macros need a function returning void, and a failure leaves only this helper, not
    // the test that called it.
    void ShowVideo() {
        Platform::AdNetwork& ads = host_->ads();
        ads.InitializeSdk();
        Frame();
        ads.LoadRewardedAd(kVideo);
        Frame();
        ASSERT_TRUE(ads.IsRewardedAdReady(kVideo));
        ads.ShowRewardedAd(kVideo);
        Frame();
        ASSERT_TRUE(ScreenTapper::AdCovers());
    }

    DollTest::TempDir data_;
    Platform::SdkHost* host_ = nullptr;
    std::optional<ScreenTapper> tapper_;
    TouchRelay relay_;
    Platform::GameObject* canvas_ = nullptr;
    // Kept because the button hides itself when clicked, and a test must be able to show it again.
    Platform::GameObject* button_ = nullptr;
    int clicks_ = 0;
    int directs_ = 0;
};

TEST_F(BotScreenTapper, TheSameButtonWantedAgainLaterIsTappedAgainNotPressedDirectly) {
    Want(1.0f);
    ASSERT_EQ(clicks_, 1) << "the tap landed";
    // More than the whole patience passes with nobody asking for the button. If the wait were
    // counted from the first want, the second would start out of patience and go to the direct
    // callback.
    StepSeconds(ScreenTapper::kPatience + 2.0f);
    button_->SetActive(true);
    Want(1.0f);
    EXPECT_EQ(clicks_, 2);
    EXPECT_EQ(directs_, 0);
    EXPECT_EQ(tapper_->directPresses(), 0);
}

TEST_F(BotScreenTapper, AFullScreenAdHoldsTheTapsAndThePatienceUntilItGoes) {
    ShowVideo();
    const int tapsBefore = tapper_->taps();
    Want(ScreenTapper::kPatience + 2.0f);
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(directs_, 0) << "the ad's time is not the button's";
    EXPECT_EQ(tapper_->taps(), tapsBefore) << "nothing tapped on the ad";
    // The video would run for 600 seconds, so the test ends it here; the frame after it comes
    // before the button is wanted again.
    ASSERT_TRUE(host_->ads().Skip());
    Frame();
    Want(1.0f);
    EXPECT_EQ(clicks_, 1) << "tapped once the ad went";
    EXPECT_EQ(directs_, 0);
}

}  // namespace
