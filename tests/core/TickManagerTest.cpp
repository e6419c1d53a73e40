/*
 * Checks the order, scaling and bookkeeping of the ticks that a TickManager hands out. Behaviours
 * register when they are enabled and leave when they are disabled, so spawning an object is enough
 * to have it ticked by the next Step. Runners append a line per tick to one shared list, which the
 * tests compare with the expected sequence. The manager has to exist before the first spawn,
 * except where its absence or late arrival is being tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/tick/TickManager.h"
#include "core/tick/TickableBehaviour.h"
#include "tests/support/EngineFixture.h"

using namespace Platform;
using namespace Tamsort::Core::Runtime;

namespace {

std::vector<std::string> g_ticks;

// A runner-like tickable that records its ticks and may remove a tickable while ticking.
class Runner : public TickableBehaviour {
public:
    ITickable* removeOnTick = nullptr;  // taken out of the ticking (itself or another) on its next tick
    void OnTickableUpdated(float dt) override {
        // to_string writes six decimals and the cut keeps five characters, so 0.016667 is recorded
        // as "0.016", truncated rather than rounded.
        g_ticks.push_back(name() + " " + std::to_string(dt).substr(0, 5));
        // The pointer is cleared before the call, so the removal happens on one tick only, even
        // when the runner removes itself.
        if (removeOnTick) TickManager::Instance()->RemoveTickable(std::exchange(removeOnTick, nullptr));
    }
};

// Ticks in a group of its own, as the NPCs do.
class Crowd : public Runner {
public:
    int GetId() override { return GroupId<Crowd>(); }
};

class CoreTickManagerTest : public DollTest::EngineFixture {
protected:
    void SetUp() override {
        g_ticks.clear();
        manager = GameObject::Create("ticks")->AddComponent<TickManager>();
    }
    template <class T>
    T* Spawn(const std::string& name) {
        return GameObject::Create(name)->AddComponent<T>();
    }
    TickManager* manager = nullptr;
};

TEST_F(CoreTickManagerTest, GroupsTickInTheOrderTheyFirstRegisteredWithScaledFrameTime) {
    Spawn<Crowd>("npc1");
    Spawn<Runner>("player");
    Spawn<Crowd>("npc2");
    Time::SetTimeScale(0.5f);
    Step(1, 0.02f);
    // npc1 opened the crowd's group first, so npc2 ticks ahead of the player although it was
    // spawned later. The time is 0.02 * 0.5 = 0.010.
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"npc1 0.010", "npc2 0.010", "player 0.010"}));
    EXPECT_EQ(TickManager::Instance(), manager);
}

TEST_F(CoreTickManagerTest, EnablingAndDisablingAddAndRemoveTheBehaviour) {
    Runner* runner = Spawn<Runner>("player");
    EXPECT_EQ(runner->GetListIndex(), 0);
    Spawn<Runner>("other");
    runner->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"other 0.016"}));
    g_ticks.clear();
    // The player returns behind the other runner, at index 1, and only then is the other one
    // destroyed.
    runner->gameObject()->SetActive(true);
    DestroyImmediate(GameObject::Find("other"));
    Step();
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"player 0.016"}));
    EXPECT_EQ(runner->GetListIndex(), 1);  // appended again; later removals do not renumber
}

TEST_F(CoreTickManagerTest, ATickableLeavingDuringItsGroupsTickCostsNoOtherItsTick) {
    struct Case {
        const char* name;
        const char* remover;  // who removes whom while ticked
        const char* removed;
        std::vector<std::string> frame1, frame2;
    };
    // Erasing at once while walking by index would skip a runner: with a gone from index 0, b
    // moves there and index 1 is already c.
    const Case cases[] = {
        {"itself", "a", "a", {"a 0.016", "b 0.016", "c 0.016"}, {"b 0.016", "c 0.016"}},
        {"one ticked before it", "b", "a", {"a 0.016", "b 0.016", "c 0.016"}, {"b 0.016", "c 0.016"}},
        {"one still to tick", "a", "b", {"a 0.016", "c 0.016"}, {"a 0.016", "c 0.016"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_ticks.clear();
        std::vector<Crowd*> crowd{Spawn<Crowd>("a"), Spawn<Crowd>("b"), Spawn<Crowd>("c")};
        for (Crowd* runner : crowd)
            if (runner->name() == c.remover)
                runner->removeOnTick = GameObject::Find(c.removed)->GetComponent<Crowd>();
        Step();
        EXPECT_EQ(g_ticks, c.frame1);
        g_ticks.clear();
        Step();
        EXPECT_EQ(g_ticks, c.frame2);
        // The next case spawns the same names again, and Find must not meet the old ones.
        for (Crowd* runner : crowd) DestroyImmediate(runner->gameObject());
    }
}

TEST_F(CoreTickManagerTest, ATickableAddedTwiceIsTickedOnceAndGoesWithOneRemoval) {
    Runner* runner = Spawn<Runner>("player");
    manager->AddTickable(runner);  // already added when it was enabled
    EXPECT_EQ(runner->GetListIndex(), 0);
    Step();
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"player 0.016"}));
    g_ticks.clear();
    // A second entry in the list would outlive this one removal and still tick.
    runner->gameObject()->SetActive(false);
    Step();
    EXPECT_TRUE(g_ticks.empty()) << "nothing of it is left to tick";
}

TEST_F(CoreTickManagerTest, TicksRunBeforeDefaultComponents) {
    struct Plain : Component {
        void Update() override { g_ticks.push_back("plain"); }
    };
    GameObject::Create("plain")->AddComponent<Plain>();
    Spawn<Runner>("player");
    DestroyImmediate(manager->gameObject());
    manager = GameObject::Create("ticks")->AddComponent<TickManager>();  // created after both
    // The runner was enabled under the former manager and is not enabled again, so it has to be
    // added by hand.
    manager->AddTickable(GameObject::Find("player")->GetComponent<Runner>());
    Step();
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"player 0.016", "plain"}));
}

TEST(CoreTickableWithoutManager, IsNotTickedAndSaysSo) {
    Platform::Engine engine;
    // Opened before the spawn, because the message is logged during AddComponent.
    LogCapture log;
    GameObject::Create("lonely")->AddComponent<Runner>();
    EXPECT_TRUE(log.Contains("There is no TickManager: lonely is not ticked"));
}

}  // namespace
