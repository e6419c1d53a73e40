#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/loop/Time.h"
#include "presentation/sound/SoundController.h"
#include "tests/ui/ScreensFixture.h"

namespace {

using Doll::SoundController;

class GamePause : public DollTest::ScreensFixture {
protected:
    Platform::AudioSource& Music() { return *SoundController::Instance()->musicSource; }
};

// Minimised (or out of focus): the world stops, the music holds and the progress is saved; restored, all goes
// on at the time scale the game had, a lose panel's stopped world included.
TEST_F(GamePause, MinimisedTheGameStopsHoldsTheMusicAndSavesThenRestoredGoesOn) {
    for (const float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        Platform::Time::SetTimeScale(timeScale);
        Profile().gold += 25;
        engine_->SetPause(true);
        EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
        EXPECT_TRUE(Music().isPaused());
        EXPECT_EQ(SavedGold(), Profile().gold) << "saved as it went away";
        StepSeconds(1.0f);
        engine_->SetPause(false);
        EXPECT_EQ(Platform::Time::timeScale(), timeScale);
        EXPECT_FALSE(Music().isPaused());
    }
}

TEST_F(GamePause, AFullScreenAdPausesTheGameBehindItAndItResumesAfter) {
    WaitForVideo();
    int rewards = 0;
    ASSERT_TRUE(AdManager().ShowRewardedVideo([&rewards] { ++rewards; }, {}, ""));
    ASSERT_TRUE(StepUntil([this] { return Ads().IsShowing(); }, 30));
    Step();
    EXPECT_TRUE(engine_->paused());
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f) << "the world stops behind the ad";
    EXPECT_TRUE(Music().isPaused());
    ASSERT_TRUE(StepUntil([this] { return !Ads().IsShowing(); }, 120)) << "the ad plays on in real time";
    Step();
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(engine_->paused());
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Music().isPaused());
}

}  // namespace
