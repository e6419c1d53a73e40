/*
 * Wears and removes hats, bodies and pets through the player's profile and checks what the runner
 * then shows, what is saved and what comes back after a restart. The helpers turn the visible
 * objects into list indexes, which are compared with the numbers of the enum values. The table of
 * cases is cumulative, each row starting from the look the previous one left. The second half
 * saves a full outfit, boots again, and then changes to a body that uses another runner model.
 */
#include <gtest/gtest.h>

#include "game/flow/GameController.h"
#include "game/runners/CharacterSkin.h"
#include "game/runners/PetController.h"
#include "game/runners/Player.h"
#include "game/runners/RunnerTuning.h"
#include "model/data/PreferenceKeys.h"
#include "platform/render/MeshRenderer.h"
#include "tests/game/flow/GameFlowFixture.h"

using namespace Doll;

namespace {

class WearSkins : public DollTest::GameFlowFixture {
protected:
    CharacterSkin& Skin() { return *Game().player->CharacterSkin; }
    // The index of the one object of a by-kind list that shows; -1 for none.
    static int Shown(const std::vector<Platform::ObjRef<Platform::GameObject>>& objects) {
        // The result is -1 for none and -2 for two at once. As neither is a valid index, a hat
        // left on under a new one fails the comparison instead of passing as either of them.
        int shown = -1;
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i] && objects[i]->activeInHierarchy()) {
                if (shown != -1) return -2;  // two at once
                shown = static_cast<int>(i);
            }
        return shown;
    }
    int ShownPet() {
        int shown = -1;
        for (size_t i = 0; i < Game().pets.size(); ++i)
            if (PetController* pet = Game().pets[i].Get(); pet && pet->gameObject()->activeSelf())
                shown = static_cast<int>(i);
        return shown;
    }
    Platform::Color Suit() { return Skin().bodyup.front()->instanceColor; }
    // The expected colour is looked up through the body's material and the tuning data, so the
    // test holds no colour values of its own and follows changes to either.
    static Platform::Color SuitOf(BodyType body) {
        return RunnerTuning::Shared().SuitColor(
            GameManager::Instance()->spriteCollection.matbody[static_cast<size_t>(body)]);
    }
};

TEST_F(WearSkins, WearingAndRemovingChangeTheRunnersLookAndTheSavedKeys) {
    ASSERT_TRUE(StepUntilLevelLoaded());
    PlayerProfile& p = Profile();
    struct Step {
        const char* what;
        std::function<void()> act;
        int hat, bodyExtra, pet;
        BodyType suit;
    };
    // Each row gives the action and then the complete expected look, not just the part that
    // changes. For example, putting on the Military body must leave hat 6 in place, and taking the
    // hat off must leave body extra 3 and pet 5. With no body worn the suit is Tracksuit again.
    const Step steps[] = {
        {"a fresh player", [] {}, -1, -1, -1, BodyType::Tracksuit},
        {"a hat", [&] { p.Use(SkinType::Hat, static_cast<int>(HatType::XmasHat)); }, 10, -1, -1, BodyType::Tracksuit},
        {"another hat", [&] { p.Use(SkinType::Hat, static_cast<int>(HatType::Egg)); }, 6, -1, -1, BodyType::Tracksuit},
        {"a body", [&] { p.Use(SkinType::Body, static_cast<int>(BodyType::Military)); }, 6, 3, -1, BodyType::Military},
        {"a pet", [&] { p.Use(SkinType::Pet, static_cast<int>(PetType::Robo)); }, 6, 3, 5, BodyType::Military},
        {"the hat off", [&] { p.Remove(SkinType::Hat, 0); }, -1, 3, 5, BodyType::Military},
        {"the body off", [&] { p.Remove(SkinType::Body, 0); }, -1, -1, 5, BodyType::Tracksuit},
        {"the pet off", [&] { p.Remove(SkinType::Pet, 0); }, -1, -1, -1, BodyType::Tracksuit},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        Step();
        EXPECT_EQ(Shown(Skin().hat), s.hat);
        EXPECT_EQ(Shown(Skin().bodyextend), s.bodyExtra);
        EXPECT_EQ(ShownPet(), s.pet);
        EXPECT_EQ(Suit(), SuitOf(s.suit));
        EXPECT_EQ(Skin().hair->enabled(), s.hat == -1) << "hair shows when no hat is worn";
    }

    // What is worn is what the next start wears.
    p.Use(SkinType::Hat, static_cast<int>(HatType::Pine));
    p.Use(SkinType::Body, static_cast<int>(BodyType::Doctor));
    p.Use(SkinType::Pet, static_cast<int>(PetType::UFO));
    // Saving has to come before Boot(), since the restarted game takes the outfit from the
    // preferences. The saved numbers 12, 4 and 7 are also the list indexes expected to show after
    // the restart.
    p.SaveData();
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(PreferenceKeys::hat), 12);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(PreferenceKeys::body), 4);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(PreferenceKeys::pet), 7);
    Boot();
    ASSERT_TRUE(StepUntilLevelLoaded());
    Step();
    EXPECT_EQ(Shown(Skin().hat), 12);
    EXPECT_EQ(Shown(Skin().bodyextend), 4);
    EXPECT_EQ(Suit(), SuitOf(BodyType::Doctor));
    EXPECT_EQ(ShownPet(), 7) << "the pet worn before the restart";
    EXPECT_EQ(Game().pets[7]->transform().parent(), &Game().player->transform());

    // A body that switches the runner model takes the pet along.
    Profile().Use(SkinType::Body, static_cast<int>(BodyType::Poppy));
    Step();
    EXPECT_EQ(Game().player->runnerType, RunnerType::Poppy);
    EXPECT_EQ(Game().pets[7]->transform().parent(), &Game().player->transform());
}

}  // namespace
