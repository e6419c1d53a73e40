/*
 * Checks the life of Singleton components: how the one instance is found, made from a template,
 * kept over a scene load or lost with its scene, and how surplus copies are removed. Small classes
 * cover the variants of the attribute, and those that matter for ordering append their hooks to
 * g_calls. A scene load happens at the end of a frame, so the tests request it, step, and only
 * then look at the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/singleton/Singleton.h"
#include "core/utils/TypeName.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

using namespace Platform;
using namespace Tamsort::Core::Runtime;

namespace {

// Shared by all the tests here; without the clearing in SetUp, entries of one test would be
// counted in the next.
std::vector<std::string> g_calls;

// A kept manager that records its start-up and frames.
class Kept : public Singleton<Kept> {
public:
    // The name tells GetInstance which template to copy. The second argument makes the instance
    // outlive a scene load; SceneBound leaves it out and goes with its scene.
    static constexpr SingletonAttribute kSingletonAttribute{"Core/Kept", true};
    using Singleton::GetInstance;
    // Records the object's name rather than the class's, so a test can tell the first instance
    // from its copy.
    void Start() override { g_calls.push_back(name() + ".Start"); }
    void Update() override { g_calls.push_back(name() + ".Update"); }

protected:
    void Init() override { g_calls.push_back(name() + ".Init"); }
};

class SceneBound : public Singleton<SceneBound> {
public:
    static constexpr SingletonAttribute kSingletonAttribute{"Core/SceneBound"};

protected:
    void Init() override { g_calls.push_back("SceneBound.Init"); }
};

// Declares no attribute at all. GetInstance must still compile for such a class and report the
// lack at run time.
class Unattributed : public Singleton<Unattributed> {
public:
    using Singleton::GetInstance;

protected:
    void Init() override {}
};

class Unnamed : public Singleton<Unnamed> {
public:
    static constexpr SingletonAttribute kSingletonAttribute{""};
    using Singleton::GetInstance;

protected:
    void Init() override {}
};

// Has a proper attribute, but no test registers a template under that name.
class Untemplated : public Singleton<Untemplated> {
public:
    static constexpr SingletonAttribute kSingletonAttribute{"Core/NotInTheStore"};
    using Singleton::GetInstance;

protected:
    void Init() override {}
};

// Each Order value makes a class of its own and so a singleton of its own, which lets several of
// them live in one scene.
template <int Order>
class Ordered : public Singleton<Ordered<Order>> {
public:
    static constexpr int kExecutionOrder = Order;

protected:
    void Init() override { g_calls.push_back("Init " + std::to_string(Order)); }
};

// An ordinary component without an execution order, to compare the ordered ones with.
class Plain : public Component {
public:
    void Awake() override { g_calls.push_back("Awake 0"); }
};

class CoreSingletonTest : public DollTest::EngineFixture {
protected:
    void SetUp() override { g_calls.clear(); }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(g_calls.begin(), g_calls.end(), call));
    }
};

// Reads twice because a read that created an instance would show up in the second one or in the
// object search. Once the component is added, Init has run and Instance() is set without waiting
// for a frame.
TEST_F(CoreSingletonTest, InstanceIsNullUntilCreatedAndNeverCreatesOnRead) {
    EXPECT_EQ(Kept::Instance(), nullptr);
    EXPECT_EQ(Kept::Instance(), nullptr);
    EXPECT_TRUE(world().FindObjectsOfType<Kept>().empty());
    Kept* kept = GameObject::Create("first")->AddComponent<Kept>();
    EXPECT_EQ(Kept::Instance(), kept);
    EXPECT_EQ(Count("first.Init"), 1);
}

// The first instance survives the load, so the next scene brings a second one. Both exist until
// the copy's first frame, in which it leaves without Init, Start or Update having run on it.
TEST_F(CoreSingletonTest, KeptSingletonMeetsItsCopyInTheNextSceneAndTheCopyLeavesWithoutStarting) {
    world().RegisterScene(1, "next", [](Scene&) { GameObject::Create("copy")->AddComponent<Kept>(); });
    Kept* first = GameObject::Create("first")->AddComponent<Kept>();
    Step();
    SceneManager::LoadScene(1);
    Step();  // the load happens at the end of this frame
    // Makes sure that there was a copy to remove; without one the checks below would pass for
    // nothing.
    ASSERT_EQ(world().FindObjectsOfType<Kept>(true).size(), 2u);
    Step();  // the copy's first frame
    EXPECT_EQ(Kept::Instance(), first);
    EXPECT_EQ(world().FindObjectsOfType<Kept>(true).size(), 1u);
    EXPECT_EQ(GameObject::Find("copy"), nullptr);
    EXPECT_EQ(Count("first.Init"), 1);
    EXPECT_EQ(Count("copy.Init"), 0);
    EXPECT_EQ(Count("copy.Start"), 0);
    EXPECT_EQ(Count("copy.Update"), 0);
}

// After the load Instance() has to read as null and must not keep pointing at the destroyed
// component.
TEST_F(CoreSingletonTest, SingletonWithoutDontDestroyGoesWithItsScene) {
    world().RegisterScene(1, "next", [](Scene&) {});
    GameObject::Create("bound")->AddComponent<SceneBound>();
    ASSERT_NE(SceneBound::Instance(), nullptr);
    SceneManager::LoadScene(1);
    Step();
    EXPECT_EQ(SceneBound::Instance(), nullptr);
}

// Does not settle which of the two wins. The Init counts are therefore added up, and the second
// check ties the one Init to the instance that stayed.
TEST_F(CoreSingletonTest, TwoCreatedTogetherKeepExactlyOneAndInitItOnce) {
    LogCapture log;
    world().RegisterScene(1, "pair", [](Scene&) {
        GameObject::Create("a")->AddComponent<Kept>();
        GameObject::Create("b")->AddComponent<Kept>();
    });
    SceneManager::LoadScene(1);
    Step();
    Step();
    EXPECT_EQ(world().FindObjectsOfType<Kept>(true).size(), 1u);
    ASSERT_NE(Kept::Instance(), nullptr);
    EXPECT_EQ(Count("a.Init") + Count("b.Init"), 1);
    EXPECT_EQ(Count(Kept::Instance()->name() + ".Init"), 1);
    EXPECT_TRUE(log.Contains("There is more than one instance of Singleton of type \"" + TypeName<Kept>() +
                             "\". Keeping the first. Destroying the others."));
}

// The copy is renamed after its type and ends up in the persistent scene, as the second attribute
// argument asks.
TEST_F(CoreSingletonTest, GetInstanceCreatesFromTheTemplateNamedByTheAttribute) {
    world().templates().Register("Core/Kept", [] {
        GameObject* root = GameObject::Create("template root");
        root->AddComponent<Kept>();
        return root;
    });
    Kept::GetInstance();
    Kept* made = Kept::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), TypeName<Kept>());
    EXPECT_EQ(Count("template root.Init"), 1);  // Init ran during the copy, before the rename
    EXPECT_EQ(made->gameObject()->scene(), &world().persistentScene());
    Kept::GetInstance();  // a live instance is kept
    EXPECT_EQ(Kept::Instance(), made);
}

TEST_F(CoreSingletonTest, GetInstanceWithoutUsableTemplateLogsAndLeavesInstanceNull) {
    // Plain function pointers, so that unrelated classes fit into one table; for the same reason
    // the instances are compared as void*.
    struct Case {
        void (*getInstance)();
        void* (*instance)();
        std::string error;
    };
    const std::string unattributed = TypeName<Unattributed>();
    const std::string untemplated = TypeName<Untemplated>();
    const Case cases[] = {
        {&Unattributed::GetInstance, [] { return static_cast<void*>(Unattributed::Instance()); },
         unattributed + "class does not have SingletonAttribute ! Please add SingletonAttribute for " + unattributed},
        {&Unnamed::GetInstance, [] { return static_cast<void*>(Unnamed::Instance()); },
         "Cannot find a template of " + TypeName<Unnamed>()},
        {&Untemplated::GetInstance, [] { return static_cast<void*>(Untemplated::Instance()); },
         "Cannot find a template of " + untemplated + ". Please put a template of " + untemplated +
             " into the resource store"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        c.getInstance();
        EXPECT_EQ(c.instance(), nullptr) << c.error;
        // Exactly one message: a failed look-up must stop there and not lead to further errors.
        ASSERT_EQ(log.Messages().size(), 1u) << c.error;
        EXPECT_EQ(log.Messages()[0].first, LogLevel::Error);
        EXPECT_EQ(log.Messages()[0].second, c.error);
    }
}

// The builder adds 0, -4997, -5000 and -5001 in that order, and the calls must come out from the
// lowest to the highest. Plain is added first but wakes last, so during a scene build the start-up
// calls are held back until everything has been added, and then sorted.
TEST_F(CoreSingletonTest, CreationFollowsExecutionOrderWhateverTheBuildOrder) {
    // The start-up scene's early managers: remote config, tracking, ticking, then the rest.
    world().RegisterScene(1, "start-up", [](Scene&) {
        GameObject::Create("game")->AddComponent<Plain>();
        GameObject::Create("tick")->AddComponent<Ordered<-4997>>();
        GameObject::Create("tracking")->AddComponent<Ordered<-5000>>();
        GameObject::Create("remote")->AddComponent<Ordered<-5001>>();
    });
    SceneManager::LoadScene(1);
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Init -5001", "Init -5000", "Init -4997", "Awake 0"}));
}

}  // namespace
