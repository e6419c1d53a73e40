/*
 * Checks the FSM together with its states and actions: the order of enter, update, exit and
 * destroy calls, the messages logged on misuse, and what happens when either side is destroyed
 * first. Recording writes each notification into a shared list, and its optional callbacks let a
 * test change state from inside a hook. A test adds states, builds actions on them, calls Start
 * and compares the list. The tests own the actions, not the FSM, so local ones are gone before the
 * fixture's FSM is.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/fsm/FSM.h"
#include "core/utils/TypeName.h"
#include "platform/util/Log.h"

using namespace Platform;
using namespace Tamsort::Core::Runtime;

namespace {

// Records its notifications as "<name>.<hook>" and runs an optional reaction on enter or update.
class Recording : public FSMAction {
public:
    // The base constructor registers the action with its owner, so no AddAction call is needed.
    // The list is held by reference and must outlive the action.
    Recording(FSMState* owner, std::string name, std::vector<std::string>& calls)
        : FSMAction(owner), name_(std::move(name)), calls_(calls) {}
    std::function<void()> onEnter;
    std::function<void()> onUpdate;
    void OnEnter() override {
        // Logged before the reaction runs, so whatever the reaction sets off appears after this
        // entry.
        calls_.push_back(name_ + ".enter");
        if (onEnter) onEnter();
    }
    void OnUpdate(float dt) override {
        // to_string writes six decimals, and the first four characters are kept: 0.5 gives
        // "0.500000" and then "0.50".
        calls_.push_back(name_ + ".update " + std::to_string(dt).substr(0, 4));
        if (onUpdate) onUpdate();
    }
    void OnExit() override { calls_.push_back(name_ + ".exit"); }
    void OnDestroy() override { calls_.push_back(name_ + ".destroy"); }

private:
    std::string name_;
    std::vector<std::string>& calls_;
};

class CoreFSMTest : public ::testing::Test {
protected:
    FSM fsm{"NPC FSM"};
    std::vector<std::string> calls;
    LogCapture log;
};

TEST_F(CoreFSMTest, MisuseIsLoggedWithItsExactTextAndChangesNothing) {
    FSMState* three = fsm.AddState(3);
    FSMState* four = fsm.AddState(4);
    ASSERT_TRUE(three && four);
    // The duplicate yields null and the first state 3 stays in use, as the later Start(3) shows.
    EXPECT_EQ(fsm.AddState(3), nullptr);
    fsm.Start(7);
    // A refused Start leaves the machine unstarted, which reads as 0. The states here are 3 and 4,
    // so 0 cannot be mistaken for one of them.
    EXPECT_EQ(fsm.GetCurrentState(), 0);
    fsm.Update(0.1f);  // not started: nothing to update
    fsm.SendEvent(9);  // not started: no transition, and no crash
    three->AddTransition(1, four);
    three->AddTransition(1, three);
    fsm.Start(3);
    fsm.SendEvent(2);
    EXPECT_EQ(fsm.GetCurrentState(), 3);
    fsm.SendEvent(1);
    EXPECT_EQ(fsm.GetCurrentState(), 4);  // the first destination stayed

    const std::vector<std::pair<LogLevel, std::string>> expected = {
        {LogLevel::Warning, "The FSM already contains: 3"},
        {LogLevel::Warning, "The FSM doesn't contain: 7"},
        {LogLevel::Warning, "The current state has no transition for event 9"},
        {LogLevel::Error, "state 3 already contains transition for 1"},
        {LogLevel::Warning, "The current state has no transition for event 2"},
    };
    // The whole log is compared in order, so an extra message, for instance from the Update before
    // Start, would fail the test too.
    EXPECT_EQ(log.Messages(), expected);
}

TEST_F(CoreFSMTest, ActionsRegisterOnConstructionAndOnlyOnce) {
    FSMState* idle = fsm.AddState(0);
    FSMState* move = fsm.AddState(1);
    Recording action(idle, "idle", calls);
    ASSERT_EQ(idle->GetActions().size(), 1u);
    idle->AddAction(&action);
    Recording foreign(move, "foreign", calls);
    // The action belongs to another state. This is logged but not refused: foreign.enter below
    // shows that it was added to idle all the same.
    idle->AddAction(&foreign);
    EXPECT_TRUE(log.Contains("This state already contains " + TypeName<Recording>()));
    EXPECT_TRUE(log.Contains("This state doesn't own " + TypeName<Recording>()));
    fsm.Start(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"idle.enter", "foreign.enter"}));
    EXPECT_EQ(action.GetOwner(), idle);
}

TEST_F(CoreFSMTest, ChangingStateExitsThenSetsBothFieldsThenEnters) {
    FSMState* a = fsm.AddState(1);
    FSMState* b = fsm.AddState(2);
    Recording exitA(a, "a", calls);
    Recording enterB(b, "b", calls);
    std::vector<int> seenOnEnter;
    // Reads the machine from inside the enter hook: current is already 2 and previous already 1.
    enterB.onEnter = [&] { seenOnEnter = {fsm.GetCurrentState(), fsm.GetPreviousState()}; };
    EXPECT_EQ(fsm.GetPreviousState(), 0);
    fsm.Start(1);
    fsm.ChangeToState(b);
    EXPECT_EQ(seenOnEnter, (std::vector<int>{2, 1}));
    fsm.ChangeToState(b);  // to the current state: exit and enter again
    EXPECT_EQ(fsm.GetPreviousState(), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.enter", "a.exit", "b.enter", "b.exit", "b.enter"}));
    fsm.ChangeToState(nullptr);
    EXPECT_EQ(fsm.GetCurrentState(), 2);
}

TEST_F(CoreFSMTest, AnActionThatChangesStateEndsTheWalkOfTheOldState) {
    FSMState* idle = fsm.AddState(0);
    FSMState* move = fsm.AddState(1);
    Recording x(idle, "x", calls);
    Recording y(idle, "y", calls);
    Recording z(idle, "z", calls);
    Recording m(move, "m", calls);
    y.onEnter = [&] { fsm.ChangeToState(move); };
    fsm.Start(0);
    // When y switches state, all three idle actions are exited, even z, which was never entered.
    // After m.enter the interrupted walk does not resume, so there is no z.enter.
    EXPECT_EQ(calls, (std::vector<std::string>{"x.enter", "y.enter", "x.exit", "y.exit", "z.exit", "m.enter"}));

    calls.clear();
    // Joins a state that is already current, so it gets no enter call. It gets no update either,
    // since m changes state first, but it does get the exit.
    Recording n(move, "n", calls);
    m.onUpdate = [&] { fsm.ChangeToState(idle); };
    // Without this, returning to idle would make y switch to move again, and z would not be
    // entered.
    y.onEnter = nullptr;
    fsm.Update(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"m.update 0.50", "m.exit", "n.exit", "x.enter", "y.enter", "z.enter"}));
}

TEST_F(CoreFSMTest, AnActionAddedDuringAWalkIsReachedInIt) {
    FSMState* idle = fsm.AddState(0);
    Recording first(idle, "first", calls);
    std::unique_ptr<Recording> late;
    // The new action registers itself while the state's actions are being walked, so the walk has
    // to cope with a list that grows under it.
    first.onEnter = [&] { late = std::make_unique<Recording>(idle, "late", calls); };
    fsm.Start(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first.enter", "late.enter"}));
}

TEST_F(CoreFSMTest, DestroyNotifiesOnlyTheCurrentState) {
    FSMState* idle = fsm.AddState(0);
    FSMState* move = fsm.AddState(1);
    Recording i(idle, "idle", calls);
    Recording m(move, "move", calls);
    fsm.Destroy();  // not started: nobody
    fsm.Start(1);
    calls.clear();
    fsm.Destroy();
    EXPECT_EQ(calls, (std::vector<std::string>{"move.destroy"}));
}

TEST(CoreFSMLifetime, ActionsAndStatesMayGoInEitherOrder) {
    std::vector<std::string> calls;
    auto fsm = std::make_unique<FSM>("NPC FSM");
    FSMState* idle = fsm->AddState(0);
    auto kept = std::make_unique<Recording>(idle, "kept", calls);
    { Recording gone(idle, "gone", calls); }
    // The action that went out of scope took itself off the state, so Start does not reach a dead
    // object.
    EXPECT_EQ(idle->GetActions().size(), 1u);
    fsm->Start(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept.enter"}));
    fsm.reset();
    // The states went first, so the surviving action must have lost its owner; otherwise it would
    // keep a pointer to a destroyed state.
    EXPECT_EQ(kept->GetOwner(), nullptr);
}

}  // namespace
