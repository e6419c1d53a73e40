/*
 * Checks how a thrown die is read, first as pure geometry and then in a physics simulation. The
 * geometry test turns the die by known angles and asks which face is on top. The simulated tests
 * throw a die into a walled tray and step until the script reports a face through its callback,
 * which the fixture records with the time since the throw. They cover throws that come to rest,
 * one that never does, and one that starts from a die already at rest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "meta/luckyroll/DiceFaces.h"
#include "meta/luckyroll/DiceScript.h"
#include "platform/physics/Physics.h"
#include "platform/util/Random.h"
#include "tests/support/EngineFixture.h"

using namespace Doll;
using Platform::GameObject;

namespace {

// One frame is stepped by this many seconds, so times are exact only to within one step.
constexpr float kStep = 0.02f;

TEST(DiceFaces, TheFacePointingMostNearlyUpIsRead) {
    struct Case {
        const char* turn;
        float degrees;
        glm::vec3 axis;
        int top;
    };
    const glm::vec3 x{1, 0, 0}, z{0, 0, 1};
    // The face with the largest upward part wins, so the change between neighbours comes at 45
    // degrees. Turned 40 degrees about z, face 1 still has cos 40 = 0.77 against 0.64 for face 3;
    // at 50 degrees the two values swap.
    for (const Case& c : {Case{"as thrown", 0, x, 1}, Case{"upside down", 180, x, 6}, Case{"+x up", 90, z, 3},
                          Case{"-x up", -90, z, 4}, Case{"+z up", -90, x, 2}, Case{"-z up", 90, x, 5},
                          Case{"leaning 40 degrees on a wall", 40, z, 1}, Case{"leaning past the edge", 50, z, 3},
                          Case{"all but flat on -z", 85, x, 5}}) {
        SCOPED_TRACE(c.turn);
        EXPECT_EQ(TopFace(glm::angleAxis(glm::radians(c.degrees), c.axis)), c.top);
    }
    // Opposite faces of a die add up to 7, which catches two values swapped in the table even if
    // the turns above miss it.
    for (const DiceFace& face : kDiceFaces) {
        const auto opposite = std::find_if(kDiceFaces.begin(), kDiceFaces.end(),
                                           [&](const DiceFace& f) { return f.normal == -face.normal; });
        ASSERT_NE(opposite, kDiceFaces.end());
        EXPECT_EQ(face.value + opposite->value, 7);
    }
}

// Spins the die hard every physics step: it never comes to rest.
class Spinner : public Platform::Component {
public:
    void FixedUpdate() override { GetComponent<Platform::Rigidbody>()->SetAngularVelocity({0, 9, 0}); }
};

// A die in a walled tray, as on the board, stepped one physics step a frame.
class Dice : public DollTest::EngineFixture {
protected:
    Dice() {
        engine().AddSystem<Platform::PhysicsSystem>();
        // The floor's centre is half its height below zero, which puts its top at y = 0.
        Box({0, -0.5f, 0}, {6, 1, 6});
        for (float side : {-3.0f, 3.0f}) {
            Box({side, 1, 0}, {0.2f, 3, 6});
            Box({0, 1, side}, {6, 3, 0.2f});
        }
        GameObject* o = GameObject::Create("Dice");
        o->AddComponent<Platform::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        o->AddComponent<Platform::Rigidbody>();
        die = o->AddComponent<DiceScript>();
        // One entry goes into both lists for each reading, so the same index in `faces` and
        // `endedAfter` belongs to the same throw.
        die->onRolled = [this](int face) {
            faces.push_back(face);
            endedAfter.push_back(die->sinceThrow());
        };
    }
    void Box(glm::vec3 at, glm::vec3 size) {
        GameObject* o = GameObject::Create("Tray");
        o->transform().SetPosition(at);
        o->AddComponent<Platform::BoxCollider>()->SetSize(size);
    }
    // Steps until the throw is read, or for twice the time limit.
    void Settle() {
        // The bound lies beyond the script's own limit, so a die that is never read ends the loop
        // and fails the caller's checks instead of hanging the test.
        for (int i = 0; i < static_cast<int>(2 * DiceScript::kTimeLimit / kStep) && die->rolling(); ++i)
            Step(1, kStep);
    }
    int Top() const { return TopFace(die->transform().rotation()); }

    DiceScript* die = nullptr;
    std::vector<int> faces;
    std::vector<float> endedAfter;
};

TEST_F(Dice, EverySeededThrowEndsWithinTheTimeLimitOnTheFaceOnTop) {
    std::vector<int> seen(7, 0);
    int settled = 0;
    constexpr int kThrows = 60;
    for (int seed = 1; seed <= kThrows; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Platform::Random::InitState(static_cast<uint32_t>(seed));
        die->Roll(DiceScript::RandomThrow(seed % 2 == 0));
        Settle();
        ASSERT_FALSE(die->rolling());
        // The list is not cleared between throws, so its length equals the seed only if each throw
        // was reported exactly once.
        ASSERT_EQ(faces.size(), static_cast<size_t>(seed));
        EXPECT_LE(endedAfter.back(), DiceScript::kTimeLimit + kStep);
        // A reading before the limit means the die was taken to be at rest. Ten more steps must
        // then leave the same face on top; a throw cut off by the limit may still be moving and is
        // not held to this.
        if (endedAfter.back() < DiceScript::kTimeLimit) {
            ++settled;
            Step(10, kStep);
            EXPECT_EQ(faces.back(), Top()) << "at rest on the face read";
        }
        ++seen[static_cast<size_t>(faces.back())];
    }
    // Every face comes up, none far more often than the others.
    for (int face = 1; face <= 6; ++face) EXPECT_GE(seen[static_cast<size_t>(face)], kThrows / 6 / 3) << face;
    EXPECT_GT(settled, kThrows * 9 / 10) << "most throws come to rest well within the limit";
}

TEST_F(Dice, ADieThatNeverRestsIsReadAtTheTimeLimit) {
    die->gameObject()->AddComponent<Spinner>();
    die->Roll({});
    Settle();
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_NEAR(endedAfter[0], DiceScript::kTimeLimit, kStep);
}

TEST_F(Dice, TheRestOfTheLastThrowIsNeverReadForTheNext) {
    // A throw that ends on a face other than the one it is thrown with.
    std::optional<int> previous;
    for (int seed = 1; seed < 40 && !previous; ++seed) {
        Platform::Random::InitState(static_cast<uint32_t>(seed));
        die->Roll(DiceScript::RandomThrow(true));
        Settle();
        // The lying face must differ from 1, the face the next throw starts with, or a stale
        // reading would look the same as a correct one.
        if (faces.back() != 1) previous = faces.back();
    }
    ASSERT_TRUE(previous);
    faces.clear();
    endedAfter.clear();
    // Dropped flat with no push: the body is still at first, as it lay at rest, and it lands on the face it
    // was dropped with.
    die->Roll({});
    Step(1, kStep);
    EXPECT_TRUE(faces.empty()) << "read before the throw had moved it";
    Settle();
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0], 1);
    // A reading needs the time allowed for leaving the old rest plus the time the die must lie
    // still, so an earlier one would have used the stillness from before the throw.
    EXPECT_GE(endedAfter[0], DiceScript::kLeaveSeconds + DiceScript::kSettleSeconds);
}

}  // namespace
