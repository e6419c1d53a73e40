/*
 * Steps an engine by hand and checks which component hooks run, in what order and how often.
 * Recorder components write each call into one shared list; a test sets up its objects, usually
 * clears the list, runs some frames or a direct call, and compares what was written. The cases go
 * from the order within a frame through activation, destruction, pausing, templates and scene
 * loading to a frozen time scale. Many tests run a frame before clearing, so that Awake, OnEnable
 * and Start are out of the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

using namespace Platform;

namespace {

// Shared by all recorders, so that calls on different objects land in one sequence and their
// relative order can be compared.
std::vector<std::string> g_calls;

// Records each hook it receives as "<name>.<hook>".
class Recorder : public Component {
public:
    // Without a label the calls carry the object's name. A label tells a recorder apart when
    // another component adds it to an existing object, as with "child" on object "a".
    explicit Recorder(std::string label = "") : label_(std::move(label)) {}
    std::string Label() const { return label_.empty() ? name() : label_; }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void OnApplicationFocus(bool f) override { Log(f ? "Focus" : "Unfocus"); }
    void OnApplicationPause(bool p) override { Log(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Log("Quit"); }

private:
    void Log(const char* hook) { g_calls.push_back(Label() + "." + hook); }
    std::string label_;
};

class Early : public Recorder {
public:
    // Lower values run first. A plain Recorder, which sets no value, lands between this -5000 and
    // the 100 of Late.
    static constexpr int kExecutionOrder = -5000;
    using Recorder::Recorder;
};
class Late : public Recorder {
public:
    static constexpr int kExecutionOrder = 100;
    using Recorder::Recorder;
};

class LifecycleTest : public DollTest::EngineFixture {
protected:
    void SetUp() override { g_calls.clear(); }
    // Matches the whole string, so "a.Update" does not also count "a.FixedUpdate" or
    // "a.LateUpdate".
    int CountCalls(const std::string& call) { return static_cast<int>(std::count(g_calls.begin(), g_calls.end(), call)); }
};

TEST_F(LifecycleTest, HooksRunInEngineOrderWithinAFrame) {
    GameObject::Create("a")->AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first
    // frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    g_calls.clear();
    // The frame is as long as one fixed step, so one FixedUpdate falls between Start and Update.
    Step(1, 0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ExecutionOrderDecidesWhoRunsFirst) {
    // Created in the reverse of the expected order, so that creation order alone could not give
    // the right result.
    GameObject::Create("late")->AddComponent<Late>();
    GameObject::Create("plain")->AddComponent<Recorder>();
    GameObject::Create("early")->AddComponent<Early>();
    g_calls.clear();
    // A frame of zero length gives no fixed step, which keeps FixedUpdate out of the list. Each
    // phase goes through all three objects before the next phase begins.
    Step(1, 0.0f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"early.Start", "plain.Start", "late.Start", "early.Update",
                                                 "plain.Update", "late.Update", "early.LateUpdate",
                                                 "plain.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, FixedUpdateRunsAtFixedStepWithCappedCatchUp) {
    GameObject::Create("a")->AddComponent<Recorder>();
    // Gets Start done without adding any time towards the first fixed step.
    Step(1, 0.0f);
    // The cases share one engine and time left over carries into the next, so their order matters:
    // the first 0.01 s frame is half a step and runs none, the second completes the 0.02 s and
    // runs one. The 0.1 s frame gives 0.1 / 0.02 = 5 steps, and the 1 s frame is cut to the same
    // 5.
    struct Case {
        float frame;
        int expectedFixed;
    };
    // 0.02 s per step; a 1-second stall advances game time by at most 0.1 s (5 steps).
    for (const Case& c : {Case{0.02f, 1}, Case{0.01f, 0}, Case{0.01f, 1}, Case{0.1f, 5}, Case{1.0f, 5}}) {
        g_calls.clear();
        Step(1, c.frame);
        EXPECT_EQ(CountCalls("a.FixedUpdate"), c.expectedFixed) << "frame " << c.frame;
    }
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        void Update() override {
            // The new recorder wakes at once, in the middle of the update phase, but its Start and
            // first Update wait for the next frame.
            if (!spawned) gameObject()->AddComponent<Recorder>("child");
            spawned = true;
        }
        // Limits the spawning to one child, so the counts of 1 after the second frame belong to a
        // single recorder.
        bool spawned = false;
    };
    GameObject::Create("a")->AddComponent<Spawner>();
    Step();
    EXPECT_EQ(CountCalls("child.Awake"), 1);
    EXPECT_EQ(CountCalls("child.Start"), 0);
    EXPECT_EQ(CountCalls("child.Update"), 0);
    Step();
    EXPECT_EQ(CountCalls("child.Start"), 1);
    EXPECT_EQ(CountCalls("child.Update"), 1);
}

// A frame phase calls only the components whose class overrides its hook; which ones those are must follow
// components as they come, go (destroyed ones are compacted away once enough are dead) and come in while the
// phase runs (a pause heard mid-update merges the waiting ones in).
TEST_F(LifecycleTest, UpdateReachesEachHookedComponentOnceInOrderAsOthersComeAndGo) {
    struct Plain : Component {};  // overrides no hook
    struct Pauser : Component {
        void Update() override {
            // Adds a component and then pauses within the same update, so the waiting recorder
            // joins the list while the phase is still walking it. It must not get an Update in
            // this frame.
            gameObject()->AddComponent<Recorder>("spawned");
            Engine::Current().HoldPause(PauseReason::Covered, true);
        }
    };
    std::vector<GameObject*> plain;
    for (int i = 0; i < 100; ++i) {
        plain.push_back(GameObject::Create("plain"));
        plain.back()->AddComponent<Plain>();
        // Gives r0, r25, r50 and r75, spread among the 100 objects whose component has no hooks.
        if (i % 25 == 0) GameObject::Create("r" + std::to_string(i))->AddComponent<Recorder>();
    }
    Step();
    // With r25 this makes 101 dead objects against three live recorders, enough to set off the
    // compaction.
    for (GameObject* o : plain) Destroy(o);
    Destroy(GameObject::Find("r25"));
    Step();  // the dead entries are compacted at this frame's end
    g_calls.clear();
    Step(1, 0.02f);  // one fixed step
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r0.FixedUpdate", "r50.FixedUpdate", "r75.FixedUpdate",
                                                 "r0.Update", "r50.Update", "r75.Update", "r0.LateUpdate",
                                                 "r50.LateUpdate", "r75.LateUpdate"}));

    // After those in the order, a component that pauses the game in its first update, and one more after it.
    GameObject::Find("r50")->AddComponent<Pauser>();
    GameObject::Create("last")->AddComponent<Recorder>();
    g_calls.clear();
    Step();
    // Other calls of this frame, such as the spawned recorder's Awake and the pause, are left out.
    // The dot in the suffix keeps out FixedUpdate and LateUpdate.
    std::vector<std::string> updates;
    for (const std::string& call : g_calls)
        if (call.ends_with(".Update")) updates.push_back(call);
    // "last" still gets its update after the list changed under the running phase, no recorder is
    // called twice, and "spawned" is absent.
    EXPECT_EQ(updates, (std::vector<std::string>{"r0.Update", "r50.Update", "r75.Update", "last.Update"}));
}

TEST_F(LifecycleTest, SetActiveRunsEnableAndDisableDownTheHierarchy) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c");
    child->transform().SetParent(&parent->transform());
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    Step();
    g_calls.clear();

    parent->SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
    // Switching off the parent leaves the child's own flag alone; just its state in the hierarchy
    // changes.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    g_calls.clear();
    Step();
    EXPECT_TRUE(g_calls.empty());

    // The child is already disabled through its parent, so this makes no call. It does clear the
    // child's own flag, which is why switching the parent back on enables the parent alone.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnEnable"}));
    g_calls.clear();
    child->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnEnable"}));
}

TEST_F(LifecycleTest, AwakeWaitsUntilTheObjectIsFirstActive) {
    GameObject* o = GameObject::Create("o");
    // The object is inactive before the component is added, so AddComponent holds Awake back, and
    // a whole frame does not bring it either.
    o->SetActive(false);
    o->AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(g_calls.empty());
    o->SetActive(true);
    // Both hooks run inside SetActive, without waiting for a frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"o.Awake", "o.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakenedButNotUpdated) {
    GameObject* o = GameObject::Create("o");
    struct Disabler : Recorder {
        void Awake() override {
            Recorder::Awake();
            // Disabling here comes before OnEnable would run, so neither OnEnable nor Start nor
            // any update follows Awake.
            SetEnabled(false);
        }
    };
    o->AddComponent<Disabler>();
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"o.Awake"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Recorder>();
    // The handle does not keep the object alive; it reads null once the object is gone.
    ObjRef<GameObject> ref(o);
    Step();
    g_calls.clear();
    Destroy(o);
    EXPECT_TRUE(ref);  // still there until the frame ends
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(CountCalls("o.Update"), 0);  // an object on its way out gets no more updates
    // The recorder was enabled, so it is disabled first and then destroyed, each once.
    EXPECT_EQ(CountCalls("o.OnDisable"), 1);
    EXPECT_EQ(CountCalls("o.OnDestroy"), 1);
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsScaledTime) {
    GameObject* o = GameObject::Create("o");
    ObjRef<GameObject> ref(o);
    Destroy(o, 0.5f);
    // The checks at 0.4 s and 0.6 s lie on either side of the 0.5 s delay.
    StepSeconds(0.4f);
    EXPECT_TRUE(ref);
    StepSeconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyTakesChildrenAndEveryHookOnce) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c");
    child->transform().SetParent(&parent->transform());
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    ObjRef<Recorder> childRecorder(child->GetComponent<Recorder>());
    Step();
    g_calls.clear();
    Destroy(parent);
    // The parent is asked for twice, and the child both on its own and through its parent. The
    // requests must merge, so that each recorder hears OnDisable and OnDestroy once. Both are
    // disabled before either is destroyed.
    Destroy(parent);
    Destroy(child);
    Step();
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyedObjectNeverDangles) {
    GameObject* o = GameObject::Create("o");
    auto* rec = o->AddComponent<Recorder>();
    ObjRef<GameObject> objectRef(o);
    ObjRef<Recorder> componentRef(rec);
    // Takes effect inside the call, so the handles to the object and to its component read null
    // without a frame passing.
    DestroyImmediate(o);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_TRUE(componentRef == nullptr);
    // The freed slot is reused by a new object; old handles must still read null.
    GameObject* reused = GameObject::Create("new");
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(ObjRef<GameObject>(reused).Get(), reused);
}

TEST_F(LifecycleTest, ComponentDestroyedDuringUpdateOfAnotherIsSkipped) {
    struct Killer : Component {
        ObjRef<GameObject> victim;
        void Update() override {
            // The handle reads null after the kill, so later updates of this component do nothing.
            if (victim) DestroyImmediate(victim.Get());
        }
    };
    // The killer is created before its victim and so updates first, which removes an entry that
    // the running phase has yet to reach.
    auto* killer = GameObject::Create("k")->AddComponent<Killer>();
    GameObject* victim = GameObject::Create("v");
    victim->AddComponent<Recorder>();
    Step();
    g_calls.clear();
    // Set after the first frame, so the victim has started and would be due for an update in the
    // next one.
    killer->victim = victim;
    Step();
    EXPECT_EQ(CountCalls("v.Update"), 0);
    EXPECT_EQ(CountCalls("v.OnDestroy"), 1);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    GameObject* o = GameObject::Create("o");
    auto* rec = o->AddComponent<Recorder>();
    Step();
    g_calls.clear();
    Destroy(rec);
    // The lookup stops finding the component as soon as it is marked for destruction, before the
    // frame that finishes it off.
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"o.OnDisable", "o.OnDestroy"}));
    EXPECT_TRUE(ObjRef<GameObject>(o));
    EXPECT_TRUE(o->components().empty());
}

TEST_F(LifecycleTest, AnObjectsComponentHooksAreItsComponentsTogetherAndFollowARemoval) {
    struct Enters : Component {
        void OnTriggerEnter(Collider&) override {}
    };
    struct Updates : Component {
        void Update() override {}
    };
    GameObject* o = GameObject::Create("o");
    EXPECT_EQ(o->componentHooks(), 0);
    auto* enters = o->AddComponent<Enters>();
    o->AddComponent<Updates>();
    // The object's mask joins the bits of the hooks its components override: one from Enters and
    // one from Updates. Destroying Enters takes its bit out again and leaves the other.
    EXPECT_EQ(o->componentHooks(), kTriggerEnterHook | kUpdateHook);
    DestroyImmediate(enters);
    EXPECT_EQ(o->componentHooks(), kUpdateHook);
}

TEST_F(LifecycleTest, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
    GameObject::Create("a")->AddComponent<Recorder>();
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Early>();
    b->SetActive(false);
    // A search by type also finds derived classes, so the inactive Early counts as a Recorder once
    // inactive objects are asked for: 1 without it, 2 with it.
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(FindObjectsOfType<Early>().size(), 0u);
}

TEST_F(LifecycleTest, ApplicationEventsReachEveryLiveComponent) {
    GameObject::Create("a")->AddComponent<Recorder>();
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Recorder>();
    // An inactive object hears none of the application events, so "off" does not appear in the
    // list.
    off->SetActive(false);
    Step();
    g_calls.clear();
    engine().SetFocus(false);
    engine().SetPause(true);
    engine().SendQuit();
    // The second quit is not passed on; components hear it once.
    engine().SendQuit();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Unfocus", "a.Pause", "a.Quit"}));
}

// Minimised, out of focus, behind an ad: the application is paused while any of them holds, and hears it once.
TEST_F(LifecycleTest, PauseHoldsWhileAnyReasonDoesAndIsHeardOnceEachWay) {
    using Platform::PauseReason;
    GameObject::Create("a")->AddComponent<Recorder>();
    Step();
    g_calls.clear();
    engine().HoldPause(PauseReason::Covered, true);
    engine().SetPause(true);  // minimised behind the ad
    engine().HoldPause(PauseReason::Covered, false);
    EXPECT_TRUE(engine().paused()) << "still minimised";
    // Focus is lost before the minimise is lifted, so there is no moment without a reason to
    // pause. That is why no Resume is heard until the last hold is released.
    engine().HoldPause(PauseReason::Unfocused, true);
    engine().SetPause(false);
    EXPECT_TRUE(engine().paused()) << "restored but not yet focused";
    engine().HoldPause(PauseReason::Unfocused, false);
    // Releasing a reason that is not held changes nothing and brings no second Resume.
    engine().HoldPause(PauseReason::Unfocused, false);
    EXPECT_FALSE(engine().paused());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Pause", "a.Resume"}));
}

TEST_F(LifecycleTest, TemplateInstantiateWakesTheWholeHierarchyAfterItIsBuilt) {
    struct Parent : Component {
        // The starting value of -1 tells an Awake that did not run from one that saw no children.
        int childrenSeenInAwake = -1;
        void Awake() override { childrenSeenInAwake = transform().childCount(); }
    };
    world().templates().Register("Props/Pair", [] {
        GameObject* root = GameObject::Create("pair");
        // Added before the child exists. If Awake ran here at once, as it does outside a template,
        // it would count 0 children; Instantiate holds the wake-up until the builder has returned,
        // so it counts 1.
        root->AddComponent<Parent>();
        GameObject* child = GameObject::Create("child");
        child->transform().SetParent(&root->transform());
        child->AddComponent<Recorder>();
        return root;
    });
    GameObject* made = Instantiate("Props/Pair", glm::vec3(1, 2, 3), Transform::Euler({0, 90, 0}));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetComponent<Parent>()->childrenSeenInAwake, 1);
    EXPECT_NEAR(made->transform().position().z, 3.0f, 1e-5f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    LogCapture log;
    // An unknown template gives null and a log message with its path instead of an object.
    EXPECT_EQ(Instantiate("Props/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Props/Missing"));
}

TEST_F(LifecycleTest, SceneLoadKeepsDontDestroyOnLoadObjects) {
    world().RegisterScene(0, "Loading", [](Scene& s) { s.CreateObject("boot")->AddComponent<Recorder>(); });
    world().RegisterScene(1, "Game", [](Scene& s) { s.CreateObject("level")->AddComponent<Recorder>(); });
    SceneManager::LoadScene(0);
    Step();
    GameObject* keeper = GameObject::Create("keeper");
    keeper->AddComponent<Recorder>();
    // Takes the object out of the reach of the scene switch; without it, "keeper" would go the way
    // of "boot".
    DontDestroyOnLoad(keeper);
    // The counts below cover the scene switch alone, not the waking of "boot" and "keeper".
    g_calls.clear();
    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);  // takes effect at the end of the frame
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_EQ(CountCalls("boot.OnDestroy"), 1);
    EXPECT_EQ(CountCalls("keeper.OnDestroy"), 0);
    EXPECT_EQ(CountCalls("level.Awake"), 1);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("boot"), nullptr);

    LogCapture log;
    // An index that was not registered is logged, and the scene that was active stays active after
    // the next frame.
    SceneManager::LoadScene(7);
    EXPECT_TRUE(log.Contains("7"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
}

TEST_F(LifecycleTest, TimeScaleZeroFreezesScaledTimeAndFixedSteps) {
    GameObject::Create("a")->AddComponent<Recorder>();
    Step();
    Time::SetTimeScale(0.0f);
    const float before = Time::time();
    g_calls.clear();
    Step(30);
    // Exact comparison is right here, since adding a delta of zero leaves the float unchanged.
    EXPECT_EQ(Time::time(), before);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);
    EXPECT_EQ(CountCalls("a.FixedUpdate"), 0);
    // A time scale of zero stops scaled time and fixed steps but not frames: Update still runs in
    // each of the 30.
    EXPECT_EQ(CountCalls("a.Update"), 30);
}

}  // namespace

namespace {

TEST_F(LifecycleTest, SceneBuildWakesComponentsInExecutionOrder) {
    // While a scene is being built, waking is held back until the builder is done and then goes by
    // execution order. So "early" wakes first although it is created last, and each component gets
    // OnEnable right after its own Awake.
    world().RegisterScene(0, "Loading", [](Scene& s) {
        s.CreateObject("plain")->AddComponent<Recorder>();
        s.CreateObject("late")->AddComponent<Late>();
        s.CreateObject("early")->AddComponent<Early>();
    });
    SceneManager::LoadScene(0);
    Step();
    // Compares the first six calls, the Awake and OnEnable pairs of three components, and ignores
    // what follows in the same frame. The range needs the list to hold at least six entries.
    EXPECT_EQ(std::vector<std::string>(g_calls.begin(), g_calls.begin() + 6),
              (std::vector<std::string>{"early.Awake", "early.OnEnable", "plain.Awake", "plain.OnEnable", "late.Awake",
                                        "late.OnEnable"}));
}

}  // namespace
