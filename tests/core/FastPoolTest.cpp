/*
 * Exercises prefab pooling through FastPoolManager and FastPool, then the plain-object MemoryPool.
 * The fixture registers a two-level item template and creates a manager before each test of the
 * first kind; such a test looks up a pool through the manager's static functions, takes objects
 * with FastInstantiate, gives them back with FastDestroy and checks Cached(), the items' counters
 * or the captured log. Tests that need another manager, or none, destroy the fixture's one first.
 * The MemoryPool tests at the end use neither engine nor manager and check resetting, growth and
 * hand-out between threads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "core/pool/FastPoolManager.h"
#include "core/pool/MemoryPool.h"
#include "tests/support/EngineFixture.h"

using namespace Platform;
using namespace Tamsort::Core::Runtime;

namespace {

// Counts the pool's notifications.
class PoolItem : public Component, public IFastPoolItem {
public:
    // Both counters live on the component, so they stay with the object while it is cached and add
    // up over its takes and returns.
    int taken = 0;
    int returned = 0;
    void OnFastInstantiate() override { ++taken; }
    void OnFastDestroy() override { ++returned; }
};

constexpr const char* kItem = "Core/PoolItem";
// Typed handle on the same template name. Which of the two a test passes matters: a look-up by
// this handle preloads nothing, while one by the bare name does.
const ComponentTemplate<PoolItem> kItemTemplate{kItem};

class CoreFastPoolTest : public DollTest::EngineFixture {
protected:
    // Root and child each carry a PoolItem, so that a test can tell a notification that stops at
    // the root from one that reaches the children. The manager has to exist before a test calls
    // GetPool, which yields null without one.
    CoreFastPoolTest() {
        world().templates().Register(kItem, [] {
            GameObject* root = GameObject::Create("item");
            root->AddComponent<PoolItem>();
            GameObject* child = GameObject::Create("child");
            child->AddComponent<PoolItem>();
            child->transform().SetParent(&root->transform());
            return root;
        });
        manager = GameObject::Create("pools")->AddComponent<FastPoolManager>();
    }
    static PoolItem* ChildItem(GameObject* o) {
        return o->transform().GetChild(0)->gameObject()->GetComponent<PoolItem>();
    }
    // A second call within one test gets the pool already registered for the template and only
    // changes its type, so objects cached earlier are still in it.
    FastPool* NewPool(PoolItemNotificationType type = PoolItemNotificationType::None) {
        FastPool* pool = FastPoolManager::GetPool(kItemTemplate, true);
        pool->NotificationType = type;
        return pool;
    }

    FastPoolManager* manager;
    // GLM's constructor takes w first, so this is the rotation that turns nothing.
    const glm::quat identity{1, 0, 0, 0};
};

// The first take finds an empty cache and makes a copy. The return deactivates that copy and
// caches it, and the second take must hand back the very same object, active again and moved from
// (1, 2, 3) to (4, 5, 6).
TEST_F(CoreFastPoolTest, TakeReturnAndTakeAgainReusesTheSameObjectAtTheNewPlace) {
    FastPool* pool = NewPool();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Cached(), 0);
    GameObject* first = pool->FastInstantiate({1, 2, 3}, identity);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->transform().position(), glm::vec3(1, 2, 3));

    pool->FastDestroy(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pool->Cached(), 1);

    PoolItem* again = pool->FastInstantiate<PoolItem>({4, 5, 6}, identity);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject(), first);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->transform().position(), glm::vec3(4, 5, 6));
    EXPECT_EQ(FastPoolManager::GetPool(kItemTemplate, false), pool);  // the same pool on later look-ups
}

// If the second return were accepted, the cache would hold the object twice and userA and userB
// would be one object. Instead it logs an error and leaves Cached() at 1, so userA gets the cached
// object and userB a new copy.
TEST_F(CoreFastPoolTest, ReturningAnObjectTwiceNeverHandsItToTwoUsers) {
    FastPool* pool = NewPool();
    GameObject* object = pool->FastInstantiate(nullptr);
    LogCapture log;
    pool->FastDestroy(object);
    pool->FastDestroy(object);
    EXPECT_EQ(pool->Cached(), 1);
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(log.Messages()[0].first, LogLevel::Error);
    GameObject* userA = pool->FastInstantiate(nullptr);
    GameObject* userB = pool->FastInstantiate(nullptr);
    EXPECT_EQ(userA, object);
    EXPECT_NE(userB, userA);
}

// The last argument caps the cache at 2. Of the three objects returned in order, the first two are
// kept and the third is destroyed.
TEST_F(CoreFastPoolTest, AFullCacheDestroysWhatIsReturned) {
    FastPool* pool = FastPoolManager::CreatePool(kItem, true, 0, 2);
    ASSERT_NE(pool, nullptr);
    GameObject* made[3];
    for (auto& m : made) m = pool->FastInstantiate(nullptr);
    // A raw pointer could not be asked whether its object still exists; the ObjRef turns false
    // once the object is gone.
    const ObjRef<GameObject> third(made[2]);
    for (GameObject* m : made) pool->FastDestroy(m);
    EXPECT_EQ(pool->Cached(), 2);
    Step();
    EXPECT_FALSE(third);
}

// Destroying the object by hand leaves a dead entry in the cache. The next take has to pass over
// it, warn and still deliver a live object, here a new copy because nothing else was cached.
TEST_F(CoreFastPoolTest, ACachedObjectDestroyedFromOutsideIsSkippedWithAWarning) {
    FastPool* pool = NewPool();
    GameObject* object = pool->FastInstantiate(nullptr);
    pool->FastDestroy(object);
    DestroyImmediate(object);
    LogCapture log;
    GameObject* fresh = pool->FastInstantiate(nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeInHierarchy());
    EXPECT_TRUE(
        log.Contains("The pool of PoolItem holds a destroyed object. Cached objects must not be destroyed by hand"));
}

// With Interface or SendMessage only the root hears of the return and the second take. With
// BroadcastMessage the second take reaches root and child, while the return is counted by neither.
TEST_F(CoreFastPoolTest, NotificationsFollowTheNotificationType) {
    using enum PoolItemNotificationType;
    struct Case {
        PoolItemNotificationType type;
        int ownTaken, ownReturned, childTaken;
    };
    // Counts after take, return, take: fresh copies are never notified.
    const Case cases[] = {
        {None, 0, 0, 0},
        {Interface, 1, 1, 0},
        {SendMessage, 1, 1, 0},
        {BroadcastMessage, 1, 0, 1},
    };
    for (const Case& c : cases) {
        FastPool* pool = NewPool(c.type);
        // All the cases share one pool. Clearing it makes sure that the first take builds a fresh
        // copy with its counters at zero.
        pool->ClearCache();
        GameObject* object = pool->FastInstantiate(nullptr);
        pool->FastDestroy(object);
        // Fatal on failure, because the counters below mean nothing if another object came back.
        ASSERT_EQ(pool->FastInstantiate(nullptr), object);
        auto* own = object->GetComponent<PoolItem>();
        EXPECT_EQ(own->taken, c.ownTaken) << int(c.type);
        EXPECT_EQ(own->returned, c.ownReturned) << int(c.type);
        EXPECT_EQ(ChildItem(object)->taken, c.childTaken) << int(c.type);
        EXPECT_EQ(ChildItem(object)->returned, 0) << int(c.type);
    }
}

// The four look-ups name the same prefab and differ only in preloading: none for the typed handle,
// 5 for the bare name, the given 2 for an explicit count and none for a look-up by ID.
TEST_F(CoreFastPoolTest, PreloadDependsOnTheLookUp) {
    struct Case {
        FastPool* (*get)();
        int preloaded;
    };
    const Case cases[] = {
        {[] { return FastPoolManager::GetPool(kItemTemplate, true); }, 0},
        {[] { return FastPoolManager::GetPool(kItem, true); }, 5},
        {[] { return FastPoolManager::GetPool(kItem, 2, true); }, 2},
        {[] { return FastPoolManager::GetPool(42, kItem, true); }, 0},
    };
    for (const Case& c : cases) {
        FastPool* pool = c.get();
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->Cached(), c.preloaded);
        // A look-up returns a pool that is already registered, so one left over from an earlier
        // case could be found again with the wrong count.
        FastPoolManager::DestroyPool(pool);
    }
    Step();
    EXPECT_TRUE(FastPoolManager::Instance()->Pools().empty());
}

// The object is taken under holder and must leave it on return. The pool root is the manager's own
// transform.
TEST_F(CoreFastPoolTest, ParentOnCacheGathersReturnedObjectsUnderThePoolRoot) {
    FastPool* pool = NewPool();
    pool->ParentOnCache = true;
    GameObject* holder = GameObject::Create("holder");
    GameObject* object = pool->FastInstantiate(&holder->transform());
    EXPECT_EQ(object->transform().parent(), &holder->transform());
    pool->FastDestroy(object);
    EXPECT_EQ(object->transform().parent(), &manager->transform());
}

TEST_F(CoreFastPoolTest, MisuseIsLoggedAndYieldsNothing) {
    struct Case {
        bool (*act)();  // true when it yielded nothing
        std::string error;
    };
    const Case cases[] = {
        {[] { return FastPoolManager::GetPool(ComponentTemplate<PoolItem>{""}, true) == nullptr; },
         "Trying to get pool for null object"},
        {[] { return FastPoolManager::CreatePool("", true, 0, 0) == nullptr; }, "Creating pool with null object"},
        {[] { return FastPoolManager::GetPool("Core/Unknown", true) == nullptr; },
         "Cannot create a pool without a template (\"Core/Unknown\")"},
        {[] {
             // There is no result to compare here, so the case reports true and rests on the
             // logged error alone.
             FastPoolManager::GetPool(kItemTemplate, true)->FastDestroy(nullptr);
             return true;
         },
         "Attempt to destroy a null object"},
    };
    for (const Case& c : cases) {
        // A capture for each case, so that an error logged by an earlier one cannot satisfy a
        // later check.
        LogCapture log;
        EXPECT_TRUE(c.act()) << c.error;
        EXPECT_TRUE(log.Contains(c.error)) << c.error;
    }
}

// The template's manager lists two pools that both ask for ID 7, with preload counts 1 and 3. The
// first wins, so Pools() has one entry whose PreloadCount is 1, and the second is reported.
TEST_F(CoreFastPoolTest, PredefinedPoolsNeedUniqueIdsAndASecondManagerRegistersNothing) {
    // With the fixture's manager still alive, the template's copy would be the surplus one and
    // register nothing.
    DestroyImmediate(manager->gameObject());
    world().templates().Register("Core/Pools", [] {
        GameObject* root = GameObject::Create("pools");
        auto* m = root->AddComponent<FastPoolManager>();
        for (int preload : {1, 3}) {
            FastPool pool;
            pool.sourcePrefab = kItem;
            pool.useCustomID = true;
            pool.customID = 7;
            pool.PreloadCount = preload;
            m->predefinedPools.push_back(std::move(pool));
        }
        return root;
    });
    LogCapture log;
    world().Instantiate("Core/Pools");
    FastPoolManager* first = FastPoolManager::Instance();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->Pools().size(), 1u);
    EXPECT_EQ(first->Pools().at(7)->PreloadCount, 1);
    EXPECT_TRUE(log.Contains(
        "FastPoolManager has a several pools with the same ID. Please make sure that all your pools have unique IDs"));
    EXPECT_TRUE(first->predefinedPools.empty());

    world().Instantiate("Core/Pools");
    EXPECT_TRUE(log.Contains("You cannot have more than one instance of FastPoolManager in the scene!"));
    EXPECT_EQ(FastPoolManager::Instance(), first);
    EXPECT_EQ(first->Pools().size(), 1u);
}

// The manager member is no longer valid after the first line, so only static functions are used
// from there on.
TEST_F(CoreFastPoolTest, WithoutAManagerPoolsAreNotAvailable) {
    DestroyImmediate(manager->gameObject());
    LogCapture log;
    EXPECT_EQ(FastPoolManager::GetPool(kItemTemplate, true), nullptr);
    EXPECT_TRUE(log.Contains("There is no FastPoolManager in the scene"));
}

// The coroutine does its first piece of work inside StartCoroutine, so 3 falls to 2 before any
// frame has run, then to 1 after the next frame.
TEST_F(CoreFastPoolTest, SlowClearingDestroysOneCachedObjectPerFrame) {
    FastPool* pool = FastPoolManager::GetPool(kItem, 3, true);
    ASSERT_EQ(pool->Cached(), 3);
    manager->StartCoroutine(FastPoolManager::CoDestroyPoolSlowly());
    EXPECT_EQ(pool->Cached(), 2);
    Step();
    EXPECT_EQ(pool->Cached(), 1);
    Step(2);
    EXPECT_EQ(pool->Cached(), 0);
    EXPECT_EQ(manager->Pools().size(), 1u);  // the pools stay registered
}

// A plain object that notices being handed to two users at once.
struct Buffer : IPoolable {
    std::atomic<bool> inUse{false};
    int value = 0;
    int resets = 0;
    // Leaves inUse alone, so resetting an object that somebody still holds cannot hide the double
    // hand-out.
    void Reset() override {
        value = 0;
        ++resets;
    }
};

// Object a goes back with value 5 and returns at the same address with value 0. A reset count of
// exactly 1 also shows that its first hand-out did not reset it.
TEST(CoreMemoryPool, HandsOutResetObjectsAndGrowsPastItsFirstSize) {
    MemoryPool<Buffer> pool(2);
    auto a = pool.Get();
    auto b = pool.Get();
    auto c = pool.Get();  // beyond the preallocated two: a new one
    ASSERT_TRUE(a && b && c);
    a->value = 5;
    Buffer* raw = a.get();
    pool.Free(std::move(a));
    auto again = pool.Get();
    EXPECT_EQ(again.get(), raw);
    EXPECT_EQ(again->value, 0);
    EXPECT_EQ(again->resets, 1);
    pool.Free(std::move(again));
    pool.Free(std::move(b));
    pool.Free(std::move(c));
    std::set<Buffer*> distinct;
    // Holds on to every object, since a freed one could give its address to the next and spoil the
    // count of distinct pointers.
    std::vector<std::unique_ptr<Buffer>> all;
    for (int i = 0; i < 3; ++i) {
        all.push_back(pool.Get());
        distinct.insert(all.back().get());
    }
    EXPECT_EQ(distinct.size(), 3u);
}

TEST(CoreMemoryPool, SharedBetweenThreadsNoObjectGoesToTwoAtOnce) {
    MemoryPool<Buffer> pool(4);
    std::atomic<int> doubleHandOuts{0};
    auto work = [&] {
        for (int i = 0; i < 20000; ++i) {
            auto item = pool.Get();
            // The exchange sets the flag and returns the old value in one atomic step. With a
            // separate read and write, two threads could both see false.
            if (item->inUse.exchange(true)) ++doubleHandOuts;
            // Has to come before Free: after it the item has been moved from and another thread
            // may already hold the object.
            item->inUse = false;
            pool.Free(std::move(item));
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) threads.emplace_back(work);
    // The counter is final only when all threads have ended, and they use pool by reference, so
    // none may outlive it.
    for (auto& t : threads) t.join();
    EXPECT_EQ(doubleHandOuts.load(), 0);
}

}  // namespace
