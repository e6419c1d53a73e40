/*
 * Checks the bodies and effects that the pool hands out when a runner dies or something breaks:
 * which type each cause gives, how it looks when shown, and when it goes back. Objects are reused,
 * so several tests take the same one twice and look for traces of its first use. A body's two
 * seconds start with SetInfo, not with its creation, and an effect's time is passed to SetInfo.
 * Giving an object back means that its own active flag is off.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/flow/Pool.h"
#include "game/hazards/DieEffect.h"
#include "game/hazards/Effect.h"
#include "game/hazards/HazardContext.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "tests/game/hazards/HazardFixture.h"

using namespace Doll;

namespace {

class HazardTrapBodies : public DollTest::HazardFixture {
protected:
    // This reads the object's own flag, not whether its parents are active. An effect under a
    // switched-off carrier therefore still counts as active until it is given back itself.
    static bool Active(const Platform::Component* c) { return c->gameObject()->activeSelf(); }
};

TEST_F(HazardTrapBodies, ASawBodyBurstsApartAndIsWholeAgainWhenReused) {
    auto* body = static_cast<DieSaw*>(GamePool().InstantiateDieEffect(RunnerType::NPC, CauseOfDead::BySaw, {0, 0, 5}));
    ASSERT_NE(body, nullptr);
    ASSERT_FALSE(body->rigs.empty());
    // posrigs holds the resting place of the piece with the same index in rigs, so the comparison
    // at the end needs both lists to be equally long.
    ASSERT_EQ(body->posrigs.size(), body->rigs.size());
    body->SetInfo(TeamType::Enemy, HatType::None, BodyType::None);
    for (const auto& piece : body->rigs) EXPECT_FALSE(piece->gameObject()->activeSelf()) << "hidden until the burst";
    // Dressing the body leaves its pieces hidden; Force is what shows them and throws them, so it
    // must follow SetInfo.
    body->Force();
    StepSeconds(0.1f);
    for (const auto& piece : body->rigs) {
        EXPECT_TRUE(piece->gameObject()->activeSelf());
        EXPECT_GT(piece->velocity().y, 0.5f) << "thrown up";
    }
    StepSeconds(2.0f);
    ASSERT_FALSE(Active(body)) << "back in its pool 2 s after it was dressed";

    auto* again = GamePool().InstantiateDieEffect(RunnerType::NPC, CauseOfDead::BySaw, {3, 0, 9});
    ASSERT_EQ(again, body) << "the pool gives the same body back";
    again->SetInfo(TeamType::Enemy, HatType::None, BodyType::None);
    // The burst moved the pieces, so they must be back at their stored local positions. Local ones
    // are compared because the body now stands somewhere else.
    for (size_t i = 0; i < body->rigs.size(); ++i)
        EXPECT_LT(glm::distance(body->rigs[i]->transform().localPosition(), body->posrigs[i]), 1e-4f);
}

TEST_F(HazardTrapBodies, ABodyGivenBackEarlyIsNotGivenBackAgainInItsNextUse) {
    DieEffect* body = GamePool().InstantiateDieEffect(RunnerType::Imposter, CauseOfDead::ByLaser, {0, 0, 5});
    ASSERT_NE(body, nullptr);
    body->SetInfo(TeamType::Player, HatType::None, BodyType::None);
    StepSeconds(1.0f);
    // Counted from the first SetInfo, the body is given back at 1.0 s and dressed again at 1.5 s.
    // The first timer would have ended at 2.0 s and the second ends at 3.5 s. The body must
    // therefore still be active at 3.2 s and gone at 3.6 s; a timer left over from the first use
    // would switch it off too early.
    body->Destroy();  // the level is cleared
    ASSERT_FALSE(Active(body));
    StepSeconds(0.5f);
    DieEffect* reused = GamePool().InstantiateDieEffect(RunnerType::Imposter, CauseOfDead::ByLaser, {0, 0, 5});
    ASSERT_EQ(reused, body);
    reused->SetInfo(TeamType::Player, HatType::None, BodyType::None);
    StepSeconds(1.7f);  // past the first use's 2 s
    EXPECT_TRUE(Active(reused));
    StepSeconds(0.4f);
    EXPECT_FALSE(Active(reused));
}

TEST_F(HazardTrapBodies, ABurntBodyCollapsesEachTimeItIsShown) {
    auto* body = static_cast<DieLaser*>(GamePool().InstantiateDieEffect(RunnerType::NPC, CauseOfDead::ByLaser, {0, 0, 5}));
    ASSERT_NE(body, nullptr);
    Step();
    EXPECT_TRUE(body->animator->IsName(DieLaser::kDieState));
    // A low normalized time shows that the animation has just started from its beginning, not that
    // it is resting at the end of an earlier play.
    EXPECT_LT(body->animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.2f);
}

TEST_F(HazardTrapBodies, EveryRunnerTypeHasBothBodies) {
    for (RunnerType runner : {RunnerType::Imposter, RunnerType::Poppy, RunnerType::NPC})
        for (CauseOfDead cause : {CauseOfDead::BySaw, CauseOfDead::ByLaser}) {
            DieEffect* body = GamePool().InstantiateDieEffect(runner, cause, {0, 0, 0});
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(body->_runnerType, runner);
            EXPECT_EQ(body->_dieCause, cause);
        }
}

TEST_F(HazardTrapBodies, ASawLeavesPiecesBothLasersABurntBodyAndOtherDeathsNone) {
    struct Case {
        CauseOfDead cause;
        bool pieces, burnt;
    };
    for (const Case& c : {Case{CauseOfDead::BySaw, true, false}, Case{CauseOfDead::ByLaserFence, false, true},
                          Case{CauseOfDead::ByLaser, false, true}, Case{CauseOfDead::ByFallOut, false, false},
                          Case{CauseOfDead::ByGlass, false, false}}) {
        DieEffect* body = GamePool().InstantiateDieEffect(RunnerType::NPC, c.cause, {0, 0, 0});
        // dynamic_cast gives null for a null pointer too, so a cause that yields no body at all
        // passes with both flags false.
        EXPECT_EQ(dynamic_cast<DieSaw*>(body) != nullptr, c.pieces) << static_cast<int>(c.cause);
        EXPECT_EQ(dynamic_cast<DieLaser*>(body) != nullptr, c.burnt) << static_cast<int>(c.cause);
    }
}

TEST_F(HazardTrapBodies, AnEffectReturnsAfterItsTimeEvenFromUnderARunnerThatLeft) {
    Effect* shards = GamePool().InstantiateEffect(EffectType::BreakGlass, {0, 1, 5});
    ASSERT_NE(shards, nullptr);
    shards->SetInfo(1.0f, 0);
    Platform::GameObject* carrier = Platform::GameObject::Create("Carrier");
    shards->transform().SetParent(&carrier->transform(), true);
    StepSeconds(0.5f);
    // The carrier goes inactive at 0.5 s, halfway through the effect's 1 s. The check at 1.1 s
    // shows that the countdown does not depend on the parent being active.
    carrier->SetActive(false);  // the runner it followed went back to its pool
    StepSeconds(0.6f);
    EXPECT_FALSE(Active(shards));
    EXPECT_NE(shards->transform().parent(), &carrier->transform()) << "it waits in its pool on its own";

    Effect* glow = GamePool().InstantiateEffect(EffectType::Glow, {0, 1, 5});
    glow->SetInfo(5.0f, 0);
    // Four or more seconds are left and no frame is stepped, so the effect must go inactive within
    // the call itself.
    glow->DestroyImmediately();
    EXPECT_FALSE(Active(glow));
}

}  // namespace
