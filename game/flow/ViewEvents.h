#pragma once
#include <string>
#include <utility>

#include <glm/vec3.hpp>

#include "core/events/GameEvent.h"
#include "model/data/BoosterType.h"
#include "model/data/CauseOfDead.h"
#include "model/data/CourseKinds.h"
#include "model/data/RewardTypes.h"
#include "model/data/TutorType.h"
#include "platform/prefs/PrefsFault.h"

namespace Platform {
class Transform;
}

namespace Doll {

struct ColorDatabase;

// What the rules tell the screens, the camera and the theme. The views listen on the bus; the rules never hold
// a view. Each event is delivered at once, inside Raise.
using Tamsort::Core::Runtime::GameEvent;

// Show the hint of a tutorial step.
struct TutorialStepEvent : GameEvent {
    explicit TutorialStepEvent(TutorType type_) : type(type_) {}
    TutorType type;
};

// The current tutorial step is done: its hint goes after `delay` seconds.
struct TutorialDoneEvent : GameEvent {
    explicit TutorialDoneEvent(float delay_) : delay(delay_) {}
    float delay;
};

// Switch to the camera of a state.
struct CameraStateEvent : GameEvent {
    explicit CameraStateEvent(CameraState state_) : state(state_) {}
    CameraState state;
};

// The cameras that follow a runner follow this one.
struct CameraFollowEvent : GameEvent {
    explicit CameraFollowEvent(Platform::Transform* target_) : target(target_) {}
    Platform::Transform* target;
};

// Colour the course, the sky and the fog with a theme.
struct ThemeEvent : GameEvent {
    explicit ThemeEvent(const ColorDatabase& theme_) : theme(theme_) {}
    const ColorDatabase& theme;
};

// A level is built and waits for the player: the home screen, or the rename panel first when the player has
// still to choose a name.
struct LevelReadyEvent : GameEvent {
    explicit LevelReadyEvent(bool askName_) : askName(askName_) {}
    bool askName;
};

// The count of runners still in the race (the NPCs and the player) changed: the header shows it.
struct RunnerCountEvent : GameEvent {
    explicit RunnerCountEvent(int count_) : count(count_) {}
    int count;
};

// A run has ended: its result for the end screen, or for the leaderboard first after a top-ten finish.
struct RunResultEvent : GameEvent {
    RunResultEvent(bool win_, int gold_, float time_, int rank_, bool toLeaderBoard_)
        : win(win_), gold(gold_), time(time_), rank(rank_), toLeaderBoard(toLeaderBoard_) {}
    bool win;
    int gold;
    float time;
    int rank;
    bool toLeaderBoard;
};

// The player was revived and runs on: the end screen goes.
struct RunResumedEvent : GameEvent {};

// The player's progress cannot be saved now, for this reason: raised once a session, the first time.
struct SaveFaultEvent : GameEvent {
    explicit SaveFaultEvent(Platform::PrefsFault fault_) : fault(fault_) {}
    Platform::PrefsFault fault;
};

// The player pushed an NPC to its death: the pop-up names it and the combo counts it.
struct NPCPushedOutEvent : GameEvent {
    NPCPushedOutEvent(CauseOfDead cause_, std::string name_) : cause(cause_), name(std::move(name_)) {}
    CauseOfDead cause;
    std::string name;
};

// Gold earned outside a run's end, from a screen element (null: the running screen). A view that shows it
// flying to the counter takes the payment over and credits it on landing; otherwise the raiser credits it.
struct GoldEarnedEvent : GameEvent {
    GoldEarnedEvent(int gold_, Platform::Transform* from_) : gold(gold_), from(from_) {}
    int gold;
    Platform::Transform* from;
    mutable bool taken = false;
};

// A booster was earned through its rewarded video.
struct BoosterRewardedEvent : GameEvent {
    explicit BoosterRewardedEvent(BoosterType type_) : type(type_) {}
    BoosterType type;
};

// A cookie fragment broke at `point`: a crumb of the cookie, or of the shape when `shape` (the sound of the
// crack and the shake of the cookie are the view's).
struct CookieCrackEvent : GameEvent {
    CookieCrackEvent(const glm::vec3& point_, bool shape_) : point(point_), shape(shape_) {}
    glm::vec3 point;
    bool shape;
};

// The smashing-hammer stage offers hit number `numSmash` + 1 (0: the free one).
struct HammerStepEvent : GameEvent {
    explicit HammerStepEvent(int numSmash_) : numSmash(numSmash_) {}
    int numSmash;
};

// A hammer prize was won: a skin (already owned and worn) or gold, paid when the pop-up is claimed.
struct HammerPrizeEvent : GameEvent {
    HammerPrizeEvent(RewardSmashingHammerType type_, int id_, int num_) : type(type_), id(id_), num(num_) {}
    RewardSmashingHammerType type;
    int id;
    int num;
};

}  // namespace Doll
