#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/util/Json.h"

namespace Platform {

// An animation controller as data: parameters, clips (keyframed poses of a bone rig), states playing clips and
// the transitions between them. Built in code or read from JSON; one controller is shared by every Animator
// that uses it (the runner, the guard and the doll each have their own).
//
// JSON form (every field but the names optional):
//   { "name": "Runner", "defaultState": "Idle",
//     "parameters": [ {"name": "Run", "type": "bool", "default": false}, {"name": "Jump", "type": "trigger"},
//                     {"name": "Speed", "type": "float", "default": 1}, {"name": "Lane", "type": "int"} ],
//     "clips": [ {"name": "Idle", "length": 1.0, "loop": true, "smooth": false,
//                 "tracks": [ {"bone": "ArmL",                       // a name under the animator, or a/b/c path
//                              "rotation": [[0, 0, 0, 10], [0.5, 0, 0, -10]],   // [time, euler x, y, z] degrees
//                              "position": [[0, 0, 1, 0]], "scale": [[0, 1, 1, 1]]} ],
//                 "events": [ {"name": "Smash", "time": 0.5, "string": "", "float": 0, "int": 0} ] } ],
//     "states": [ {"name": "Idle", "clip": "Idle", "speed": 1,
//                  "transitions": [ {"to": "Run", "conditions": [{"parameter": "Run", "mode": "if"}],
//                                    "duration": 0.1, "exitTime": 0.9, "offset": 0} ] } ],
//     "anyState": [ {"to": "Jump", "conditions": [{"parameter": "Jump", "mode": "if"}], "duration": 0.05} ] }
// Key times are seconds; event times are normalised (0..1 of the clip). A transition with "exitTime" waits for
// the source state to reach it. Condition modes: if, ifNot (bools and triggers), greater, less, equals,
// notEqual (with "threshold", for floats and ints).

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.0f;  // bools and triggers: non-zero is true
};

enum class AnimatorConditionMode : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised time of the source state
    float duration = 0.1f;  // cross-fade, seconds
    float offset = 0.0f;    // normalised time the destination starts at
    bool canTransitionToSelf = false;  // any-state transitions

    AnimatorTransition& When(std::string parameter, AnimatorConditionMode mode = AnimatorConditionMode::If,
                             float threshold = 0.0f);
    AnimatorTransition& ExitTime(float normalised);
    AnimatorTransition& Duration(float seconds);
};

template <class T>
struct Keyframe {
    float time = 0.0f;
    T value{};
};

// The keyframes of one bone; a channel without keys is not animated by the clip.
struct BoneTrack {
    std::string bone;
    std::vector<Keyframe<glm::vec3>> position;
    std::vector<Keyframe<glm::quat>> rotation;
    std::vector<Keyframe<glm::vec3>> scale;
};

// A named event at a normalised time of a clip, delivered to the components of the animator's object.
struct AnimationEvent {
    std::string functionName;
    float normalizedTime = 0.0f;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    bool smooth = false;  // eased (smoothstep) between keys instead of linear
    std::vector<BoneTrack> tracks;
    std::vector<AnimationEvent> events;

    BoneTrack& Track(std::string_view bone);
    AnimationClip& RotationKey(std::string_view bone, float time, const glm::vec3& eulerDegrees);
    AnimationClip& PositionKey(std::string_view bone, float time, const glm::vec3& position);
    AnimationClip& ScaleKey(std::string_view bone, float time, const glm::vec3& scale);
    AnimationClip& Event(std::string name, float normalizedTime, std::string stringParameter = {});
};

struct AnimatorState {
    std::string name;
    std::string clip;  // may be empty: a state that holds the bind pose for one second
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    std::string defaultState;  // empty: the first state

    // Building in code. The references stay valid until the next Add of the same kind.
    AnimatorController& AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    AnimationClip& AddClip(std::string name, float length, bool loop);
    AnimatorState& AddState(std::string name, std::string clip = {}, float speed = 1.0f);
    AnimatorTransition& AddTransition(std::string_view from, std::string to, float duration = 0.1f);
    AnimatorTransition& AddAnyStateTransition(std::string to, float duration = 0.1f);

    const AnimatorState* FindState(std::string_view name) const;
    const AnimationClip* FindClip(std::string_view name) const;
    const AnimatorParameter* FindParameter(std::string_view name) const;
    // Unknown clips, states and parameters, missing default state; empty when the controller is sound.
    std::vector<std::string> Validate() const;

    // Reads the JSON form; a malformed or unsound controller throws JsonFileError naming `source` and the field.
    static AnimatorController FromJson(const Json& json, std::string_view source = "controller");
    static AnimatorController Load(const std::filesystem::path& file);
};

}  // namespace Platform
