/*
 * Checks that tutorial progress lives in the preference store, where what one profile saves is
 * visible to another, and that loading accepts a single stored value as done.
 */
#include <gtest/gtest.h>

#include "model/profile/TutorialProfile.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace Doll;

namespace {

TEST(ProfileTutorial, DoneFlagIsWrittenThroughAndSeenByAnotherProfileAtOnce) {
    Platform::PlayerPrefs::DeleteAll();
    TutorialProfile shown;
    TutorialProfile other;
    other.Load();
    // With true passed, asking about an unfinished tutorial also leaves it as the current one.
    EXPECT_FALSE(other.GetTutorProccess(TutorType::Push, true));
    EXPECT_EQ(other.currentTutorType, TutorType::Push);

    shown.SaveDoneTutor(TutorType::Push);
    EXPECT_EQ(shown.currentTutorType, TutorType::None);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("tutor_push"), 1);
    // Re-read from the store, without any profile save in between.
    EXPECT_TRUE(other.GetTutorProccess(TutorType::Push, false));
    EXPECT_FALSE(other.GetTutorProccess(TutorType::Move, false));
    EXPECT_FALSE(other.GetTutorProccess(TutorType::None, false));
}

TEST(ProfileTutorial, OnlyTheValueOneCountsAsDone) {
    Platform::PlayerPrefs::DeleteAll();
    // Two near misses: an integer other than 1, and a 1 stored as text.
    Platform::PlayerPrefs::SetInt("tutor_glass", 2);
    Platform::PlayerPrefs::SetString("tutor_move", "1");
    TutorialProfile p;
    p.Load();
    EXPECT_FALSE(p.tutorGlass);
    EXPECT_FALSE(p.tutorMove);
}

}  // namespace
