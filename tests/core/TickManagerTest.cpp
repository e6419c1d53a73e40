#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tick/TickManager.h"
#include "core/tick/TickableBehaviour.h"
#include "tests/support/EngineFixture.h"

using namespace Platform;
using namespace Tamsort::Core::Runtime;

namespace {

std::vector<std::string> g_ticks;

// A runner-like tickable that records its ticks and may remove itself while ticking.
class Runner : public TickableBehaviour {
public:
    bool removeSelfOnTick = false;
    void OnTickableUpdated(float dt) override {
        g_ticks.push_back(name() + " " + std::to_string(dt).substr(0, 5));
        if (removeSelfOnTick) TickManager::Instance()->RemoveTickable(this);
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
    runner->gameObject()->SetActive(true);
    DestroyImmediate(GameObject::Find("other"));
    Step();
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"player 0.016"}));
    EXPECT_EQ(runner->GetListIndex(), 1);  // appended again; later removals do not renumber
}

TEST_F(CoreTickManagerTest, ATickableRemovingItselfMakesTheNextOfItsGroupWaitAFrame) {
    Spawn<Crowd>("a")->removeSelfOnTick = true;
    Spawn<Crowd>("b");
    Spawn<Crowd>("c");
    Step();
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"a 0.016", "c 0.016"}));
    g_ticks.clear();
    Step();
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"b 0.016", "c 0.016"}));
}

TEST_F(CoreTickManagerTest, TicksRunBeforeDefaultComponents) {
    struct Plain : Component {
        void Update() override { g_ticks.push_back("plain"); }
    };
    GameObject::Create("plain")->AddComponent<Plain>();
    Spawn<Runner>("player");
    DestroyImmediate(manager->gameObject());
    manager = GameObject::Create("ticks")->AddComponent<TickManager>();  // created after both
    manager->AddTickable(GameObject::Find("player")->GetComponent<Runner>());
    Step();
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"player 0.016", "plain"}));
}

TEST(CoreTickableWithoutManager, IsNotTickedAndSaysSo) {
    Platform::Engine engine;
    LogCapture log;
    GameObject::Create("lonely")->AddComponent<Runner>();
    EXPECT_TRUE(log.Contains("There is no TickManager: lonely is not ticked"));
}

}  // namespace
