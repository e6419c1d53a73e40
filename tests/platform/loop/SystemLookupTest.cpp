#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/tween/TweenSystem.h"
#include "tests/support/EngineFixture.h"

using namespace Platform;

namespace {

class SystemLookup : public DollTest::EngineFixture {
protected:
    SystemLookup() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Notes, as it is destroyed, which of the two probes the engine still finds.
template <int N>
struct Probe : EngineSystem {
    explicit Probe(std::vector<bool>* seen) : seen(seen) {}
    ~Probe() override {
        seen->push_back(Engine::FindCurrent<Probe<0>>() != nullptr);
        seen->push_back(Engine::FindCurrent<Probe<1>>() != nullptr);
    }
    std::vector<bool>* seen;
};

TEST_F(SystemLookup, FindsTheSystemAddedAndNothingForATypeNotAdded) {
    PhysicsSystem& physics = engine().AddSystem<PhysicsSystem>();
    EXPECT_EQ(engine().FindSystem<PhysicsSystem>(), &physics);
    EXPECT_EQ(&engine().System<PhysicsSystem>(), &physics);
    EXPECT_EQ(Engine::FindCurrent<PhysicsSystem>(), &physics);
    EXPECT_EQ(engine().FindSystem<TweenSystem>(), nullptr);
    EXPECT_EQ(Engine::FindCurrent<TweenSystem>(), nullptr);
}

// The facades inside the engine's library and the code that added the system must agree on the type's slot.
TEST_F(SystemLookup, TheFacadesReachTheSystemTheCallerAdded) {
    PhysicsSystem& physics = engine().AddSystem<PhysicsSystem>();
    Physics::SetGravity({0.0f, -3.0f, 0.0f});
    EXPECT_EQ(physics.gravity(), glm::vec3(0.0f, -3.0f, 0.0f));
}

TEST_F(SystemLookup, NothingIsFoundWithoutAnEngine) {
    engine_.reset();
    EXPECT_EQ(Engine::FindCurrent<PhysicsSystem>(), nullptr);
}

TEST_F(SystemLookup, ASystemIsNoLongerFoundOnceItsDestructionBegins) {
    std::vector<bool> seen;
    engine().AddSystem<Probe<0>>(&seen);
    engine().AddSystem<Probe<1>>(&seen);
    engine_.reset();
    // The last added goes first: it sees the first; the first sees neither.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false, false}));
}

TEST_F(SystemLookup, AskingForASystemNotAddedStopsNamingIt) {
    EXPECT_DEATH(engine().System<TweenSystem>(), "no Platform::TweenSystem");
}

TEST_F(SystemLookup, ASecondSystemOfATypeStopsNamingIt) {
    engine().AddSystem<TweenSystem>();
    EXPECT_DEATH(engine().AddSystem<TweenSystem>(), "already has a Platform::TweenSystem");
}

}  // namespace
