#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/anim/AnimatorController.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {

// Components that want the animation events of their object's Animator implement this; the event's
// functionName tells them which one it is (the engine calls a method by that name).
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

struct AnimatorStateInfo {
    std::string_view name;
    int nameHash = 0;
    float normalizedTime = 0.0f;  // grows past 1 as a looping state repeats
    float length = 0.0f;          // seconds of the state's clip
    float speed = 1.0f;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

enum class AnimatorUpdateMode : uint8_t { Normal, UnscaledTime };

// Plays an AnimatorController on the bone rig under its object (bones are found by name, or by a/b/c path,
// among the object's descendants). Each frame (AnimationSystem, after the routines) it advances the current
// state, fires the animation events it passes, takes the first transition whose conditions hold (any-state
// transitions first), cross-fades, and holds the bones' new local poses back until a pose under the object is
// first read or written (Transform::HoldPose): a rig no camera sees and no rule looks at costs no sampling.
// The pose then written is the one of that update, whatever has been played since. Channels a state's clip
// does not key return to the pose the bones had when bound.
//
// Events reach (1) the handlers added with AddEventHandler for that name and (2) every component of the object
// that implements AnimationEventReceiver. Triggers stay set until a transition uses them or ResetTrigger.
// Play and CrossFade take effect at once and always start the state from the given normalised time. When the
// object is deactivated and activated again the animator restarts in the default state (parameters are kept)
// unless keepAnimatorStateOnDisable is set.
class Animator : public Component, private HeldPose {
public:
    Animator();
    ~Animator() override;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }
    // Finds the bones again (after the rig under the object changed).
    void Rebind();

    // The engine's name hashing (a stable 32-bit FNV-1a); parameters and states can be addressed by hash.
    static int StringToHash(std::string_view name);

    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool HasParameter(std::string_view name) const;

    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);
    // Cross-fades from the current pose to `state` over `seconds`.
    void CrossFade(std::string_view state, float seconds, int layer = -1, float normalizedTimeOffset = 0.0f);
    bool HasState(std::string_view state) const;

    float speed() const { return speed_; }
    void SetSpeed(float value) { speed_ = value; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    bool keepAnimatorStateOnDisable() const { return keepState_; }
    void SetKeepAnimatorStateOnDisable(bool value) { keepState_ = value; }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const { return inTransition_; }
    std::string_view GetCurrentStateName() const;
    bool IsName(std::string_view state) const { return GetCurrentStateName() == state; }
    // Seconds of the named clip, 0 when the controller has none by that name.
    float GetClipLength(std::string_view clip) const;

    int AddEventHandler(std::string eventName, std::function<void(const AnimationEvent&)> handler);
    void RemoveEventHandler(int id);

    // Advances by dt seconds (before the animator's speed); the AnimationSystem calls it each frame.
    void Tick(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback {
        int state = -1;
        float time = 0.0f;  // seconds into the state, not wrapped
    };
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1.0f};
    };
    struct Bone {
        ObjRef<GameObject> object;
        Pose bind;
        bool position = false, rotation = false, scale = false;  // channels some clip keys
    };
    // What the last update left to pose: the states and times sampled, and the cross-fade's weight.
    struct PoseKey {
        Playback current;
        Playback next;
        float weight = 0.0f;  // of `next`; 0 outside a cross-fade
    };
    struct Handler {
        int id;
        std::string name;
        std::function<void(const AnimationEvent&)> fn;
    };

    void Compile();
    void EnsureState();
    void Enter(Playback& p, int state, float normalizedTime);
    float LengthOf(int state) const;
    const AnimationClip* ClipOf(int state) const;
    float Normalized(const Playback& p) const;
    void Advance(Playback& p, float dt, bool fireEvents);
    void FireEvents(int state, float fromNormalized, float toNormalized);
    void Deliver(const AnimationEvent& e);
    // A transition of the controller resolved once: its destination state and, in conditionParameters_ from
    // firstCondition on, the parameter index of each of its conditions (-1 when unknown).
    struct Route {
        int destination = -1;
        size_t firstCondition = 0;
    };
    void CompileRoutes(const std::vector<AnimatorTransition>& transitions);
    bool ConditionsHold(const AnimatorTransition& t, const Route& r) const;
    void ConsumeTriggers(const AnimatorTransition& t, const Route& r);
    bool TryTransitions(float prevNormalized);
    void StartTransition(int destination, float seconds, float offset);
    void Sample(int state, float time, std::vector<Pose>& out) const;
    void WritePose(const PoseKey& key);
    void SettlePose() override;
    int ParameterIndex(std::string_view name) const;
    int ParameterIndex(int id) const;
    void SetValue(int index, float value, const char* op, std::string_view name);
    void Missing(std::string_view what, std::string_view name) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    std::unordered_map<int, int> parameterByHash_;
    std::unordered_map<int, int> stateByHash_;
    std::vector<Bone> bones_;
    std::vector<std::vector<int>> trackBones_;  // per clip, per track: bone index or -1
    std::vector<int> clipOfState_;
    // The any-state transitions' routes, then each state's in turn from routesOfState_[state].
    std::vector<Route> routes_;
    std::vector<size_t> routesOfState_;
    std::vector<int> conditionParameters_;
    // Per state: whether a transition out of it (any-state ones included) waits for an exit time.
    std::vector<bool> timedState_;
    // Grows when a parameter's value changes. A state whose transitions wait for no exit time, left at
    // (quietState_, quietValues_) with no transition taken, takes none until one of them changes.
    uint64_t valuesVersion_ = 0;
    int quietState_ = -1;
    uint64_t quietValues_ = 0;
    bool bound_ = false;

    Playback current_;
    Playback next_;
    bool inTransition_ = false;
    float transitionElapsed_ = 0.0f;
    float transitionDuration_ = 0.0f;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool keepState_ = false;

    std::vector<Handler> handlers_;
    int nextHandlerId_ = 1;
    mutable std::vector<std::string> warned_;
    std::vector<Pose> poseA_, poseB_;
    PoseKey heldPose_;
    bool poseHeld_ = false;
};

}  // namespace Platform
