/*
 * Pins down the delivery rules of EventManager: which handlers are called and in what order, what
 * makes two handlers the same, and what happens when a handler changes the bus, throws or loses
 * its receiver. The plain tests use Listeners that write into one shared list, so a single
 * comparison checks both the calls and their order. The component tests run in the engine fixture,
 * because they destroy real game objects, and count in a static field. Events are raised on the
 * fixture's own bus, so no registration carries over from one test to the next.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "core/events/GameEvents.h"
#include "tests/support/EngineFixture.h"

using namespace Platform;
using namespace Tamsort::Core::Runtime;

namespace {

// Two levels of events, so a handler for the base can be told from one for the derived class when
// either is raised.
struct BaseEvent : GameEvent {};
struct DerivedEvent : BaseEvent {};

// A plain receiver that logs each call as "<name>:<what>".
struct Listener {
    std::string name;
    std::vector<std::string>* calls;
    void OnGold(const GoldChangeEvent& e) { calls->push_back(name + ":" + std::to_string(e.gold)); }
    // Takes the same event as OnGold, so the two handlers differ in nothing but the method.
    void OnOtherGold(const GoldChangeEvent& e) { calls->push_back(name + ":other"); }
    void OnBase(const BaseEvent&) { calls->push_back(name + ":base"); }
    void OnDerived(const DerivedEvent&) { calls->push_back(name + ":derived"); }
};

class CoreEventManagerTest : public ::testing::Test {
protected:
    EventManager bus;
    std::vector<std::string> calls;
    Listener a{"a", &calls};
    Listener b{"b", &calls};
};

TEST_F(CoreEventManagerTest, TheProcessBusIsOneObject) {
    EXPECT_EQ(&EventManager::Instance(), &EventManager::Instance());
}

TEST_F(CoreEventManagerTest, SameReceiverAndMethodIsOneRegistration) {
    bus.AddListener(&a, &Listener::OnGold);
    bus.AddListener(EventDelegate<GoldChangeEvent>(&a, &Listener::OnGold));  // built afresh: the same handler
    bus.AddListener(&a, &Listener::OnOtherGold);                             // another method: another handler
    bus.AddListener(&b, &Listener::OnGold);                                  // another receiver: another handler
    bus.Raise(GoldChangeEvent(7));
    EXPECT_EQ(calls, (std::vector<std::string>{"a:7", "a:other", "b:7"}));

    calls.clear();
    // One removal is enough although the handler was added twice, and the same receiver's other
    // method stays registered.
    bus.RemoveListener(&a, &Listener::OnGold);
    bus.Raise(GoldChangeEvent(8));
    EXPECT_EQ(calls, (std::vector<std::string>{"a:other", "b:8"}));
}

// Adding a handler again neither doubles it nor moves it to the end: a, added first and third, is
// still called once and before b.
TEST_F(CoreEventManagerTest, ReaddingKeepsTheFirstPlaceInTheCallingOrder) {
    bus.AddListener(&a, &Listener::OnGold);
    bus.AddListener(&b, &Listener::OnGold);
    bus.AddListener(&a, &Listener::OnGold);
    bus.Raise(GoldChangeEvent(1));
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1"}));
}

TEST_F(CoreEventManagerTest, RemovingUnknownHandlersAndRaisingUnheardEventsChangeNothing) {
    bus.RemoveListener(&a, &Listener::OnGold);  // never added, no event type known yet
    bus.AddListener(&b, &Listener::OnGold);
    bus.RemoveListener(&a, &Listener::OnGold);  // never added, type known
    bus.Raise(DoorInEvent());
    bus.Raise(GoldChangeEvent(2));
    EXPECT_EQ(calls, (std::vector<std::string>{"b:2"}));
}

TEST_F(CoreEventManagerTest, DeliveryIsByExactClass) {
    bus.AddListener(&a, &Listener::OnBase);
    bus.AddListener(&b, &Listener::OnDerived);
    // The listener for BaseEvent hears nothing of this one, although DerivedEvent inherits from
    // it.
    bus.Raise(DerivedEvent());
    bus.Raise(BaseEvent());
    const DerivedEvent derived;
    bus.Raise(static_cast<const GameEvent&>(derived));  // the run-time class counts, not the static one
    EXPECT_EQ(calls, (std::vector<std::string>{"b:derived", "a:base", "b:derived"}));
}

// Changes the bus from inside a handler.
struct Meddler {
    EventManager* bus;
    Listener* late;
    std::vector<std::string>* calls;
    void RemoveSelf(const GoldChangeEvent&) {
        calls->push_back("meddler");
        // Both changes happen while Raise is still delivering: this handler leaves and a new one
        // joins.
        bus->RemoveListener(this, &Meddler::RemoveSelf);
        bus->AddListener(late, &Listener::OnGold);
    }
    void Throw(const GoldChangeEvent&) { throw std::runtime_error("handler failed"); }
};

TEST_F(CoreEventManagerTest, ChangesDuringADeliveryCountFromTheNextRaise) {
    Meddler meddler{&bus, &b, &calls};
    bus.AddListener(&meddler, &Meddler::RemoveSelf);
    bus.AddListener(&a, &Listener::OnGold);
    bus.Raise(GoldChangeEvent(1));
    // The newly added b is not called yet, and a still is, although the handler before it removed
    // itself. The second raise then shows both changes: no meddler, and b after a.
    EXPECT_EQ(calls, (std::vector<std::string>{"meddler", "a:1"}));
    calls.clear();
    bus.Raise(GoldChangeEvent(2));
    EXPECT_EQ(calls, (std::vector<std::string>{"a:2", "b:2"}));
}

TEST_F(CoreEventManagerTest, AFailingHandlerStopsTheDeliveryAndReachesTheRaiser) {
    Meddler meddler{&bus, &b, &calls};
    bus.AddListener(&a, &Listener::OnGold);
    bus.AddListener(&meddler, &Meddler::Throw);
    bus.AddListener(&b, &Listener::OnGold);
    // The exception leaves Raise itself. The call already made to a stands, and b, next after the
    // thrower, is not reached.
    EXPECT_THROW(bus.Raise(GoldChangeEvent(3)), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:3"}));
}

TEST_F(CoreEventManagerTest, ANullReceiverIsRefused) {
    LogCapture log;
    // The cast gives the null pointer a class, which a bare nullptr lacks, so the receiver type
    // matches the method's.
    bus.AddListener(static_cast<Listener*>(nullptr), &Listener::OnGold);
    bus.Raise(GoldChangeEvent(1));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Contains("EventManager refuses a handler whose receiver is null or destroyed"));
}

// A component listening on the bus, as the game's managers do.
class GoldCounter : public Component {
public:
    // Static, so the count can still be read after the component is gone. It is shared by all
    // instances and has to be reset before each use.
    static inline int received = 0;
    void OnGold(const GoldChangeEvent& e) { received += e.gold; }
};

class CoreEventManagerReceiverTest : public DollTest::EngineFixture {
protected:
    void SetUp() override { GoldCounter::received = 0; }
    EventManager bus;
};

TEST_F(CoreEventManagerReceiverTest, AHandlerOfADestroyedComponentIsNeverCalled) {
    struct Case {
        const char* how;
        void (*destroy)(GameObject*, DollTest::EngineFixture&);
    };
    const Case cases[] = {
        {"at once", [](GameObject* o, DollTest::EngineFixture&) { DestroyImmediate(o); }},
        {"at the end of the frame", [](GameObject* o, DollTest::EngineFixture&) { Destroy(o); }},
    };
    for (const Case& c : cases) {
        GoldCounter::received = 0;
        GameObject* object = GameObject::Create("counter");
        bus.AddListener(object->AddComponent<GoldCounter>(), &GoldCounter::OnGold);
        c.destroy(object, *this);
        // Destroy takes effect at the end of a frame, so one frame must pass before the raise. The
        // immediate case does not need it but goes the same way.
        Step();
        bus.Raise(GoldChangeEvent(5));
        EXPECT_EQ(GoldCounter::received, 0) << c.how;

        // A new receiver, possibly at the same address, is a new handler.
        bus.AddListener(GameObject::Create("next")->AddComponent<GoldCounter>(), &GoldCounter::OnGold);
        // Were the dead receiver's registration still matched by address, the new handler could
        // pass for a duplicate and the count would stay 0.
        bus.Raise(GoldChangeEvent(1));
        EXPECT_EQ(GoldCounter::received, 1) << c.how;
        // The bus is shared by both cases, so a surviving counter would hear the next case's raise
        // of 5 and spoil its expected 0.
        DestroyImmediate(GameObject::Find("next"));
    }
}

// Destroys another listener's object from inside its own handler.
class Destroyer : public Component {
public:
    GameObject* victim = nullptr;
    void OnGold(const GoldChangeEvent&) { DestroyImmediate(victim); }
};

TEST_F(CoreEventManagerReceiverTest, AReceiverDestroyedDuringADeliveryIsSkippedInIt) {
    auto* destroyer = GameObject::Create("destroyer")->AddComponent<Destroyer>();
    GameObject* victim = GameObject::Create("victim");
    destroyer->victim = victim;
    // The destroyer is registered first, so the victim is already gone when its turn comes in the
    // same delivery. A call to it would have made the count 4.
    bus.AddListener(destroyer, &Destroyer::OnGold);
    bus.AddListener(victim->AddComponent<GoldCounter>(), &GoldCounter::OnGold);
    bus.Raise(GoldChangeEvent(4));
    EXPECT_EQ(GoldCounter::received, 0);
}

}  // namespace
