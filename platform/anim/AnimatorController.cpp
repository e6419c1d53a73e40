/*
 * Builds an animation controller from chained calls in code or from JSON, and checks that the
 * names inside it refer to things that exist. The builder calls append to vectors of plain structs
 * and check nothing, so a transition may name a state that is added later. FromJson fills the same
 * vectors through Reader, which turns a missing name or wrong type into an exception carrying the
 * path of the field, and then runs Validate on the result. A controller built in code gets that
 * check only when its owner calls Validate. Links are kept as strings and resolved by linear
 * search, where the first match wins.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

#include "platform/scene/Transform.h"

namespace Platform {

// ---- building ----

AnimatorTransition& AnimatorTransition::When(std::string parameter, AnimatorConditionMode mode, float threshold) {
    // Appends, so chained calls build up a list of conditions. The parameter is not looked up
    // here; an unknown name, or a mode that does not suit its type, is reported by Validate.
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
}

// Sets the flag along with the time, because exitTime holds 1 even when no exit time was asked
// for; only the flag tells the two cases apart.
AnimatorTransition& AnimatorTransition::ExitTime(float normalised) {
    hasExitTime = true;
    exitTime = normalised;
    return *this;
}

AnimatorTransition& AnimatorTransition::Duration(float seconds) {
    duration = seconds;
    return *this;
}

// Finds the bone's track or appends an empty one, so keys for different bones can be added in any
// order. The reference points into the vector: a later call that adds another bone may move the
// tracks and leave it dangling.
BoneTrack& AnimationClip::Track(std::string_view bone) {
    for (auto& t : tracks)
        if (t.bone == bone) return t;
    tracks.push_back({std::string(bone), {}, {}, {}});
    return tracks.back();
}

// Converts degrees to a quaternion on entry, as FromJson does, so tracks hold rotations in a
// single form. Keys stay in call order, whereas FromJson sorts them by time, so add them in
// ascending time to get the same layout.
AnimationClip& AnimationClip::RotationKey(std::string_view bone, float time, const glm::vec3& eulerDegrees) {
    Track(bone).rotation.push_back({time, Transform::Euler(eulerDegrees)});
    return *this;
}

AnimationClip& AnimationClip::PositionKey(std::string_view bone, float time, const glm::vec3& position) {
    Track(bone).position.push_back({time, position});
    return *this;
}

AnimationClip& AnimationClip::ScaleKey(std::string_view bone, float time, const glm::vec3& scale) {
    Track(bone).scale.push_back({time, scale});
    return *this;
}

// The float and int parameters keep their default of 0; set them on events.back() when an event
// needs them.
AnimationClip& AnimationClip::Event(std::string name, float normalizedTime, std::string stringParameter) {
    AnimationEvent e;
    e.functionName = std::move(name);
    e.normalizedTime = normalizedTime;
    e.stringParameter = std::move(stringParameter);
    events.push_back(std::move(e));
    return *this;
}

// Returns the controller, so parameters can be chained. The other Add methods return the new
// element instead, so that it can be set up further.
AnimatorController& AnimatorController::AddParameter(std::string n, AnimatorParameterType type, float defaultValue) {
    parameters.push_back({std::move(n), type, defaultValue});
    return *this;
}

// Names are not checked for duplicates. A second clip under a used name is stored, but FindClip
// keeps returning the first; states and parameters behave the same way.
AnimationClip& AnimatorController::AddClip(std::string n, float length, bool loop) {
    AnimationClip clip;
    clip.name = std::move(n);
    clip.length = length;
    clip.loop = loop;
    clips.push_back(std::move(clip));
    return clips.back();
}

AnimatorState& AnimatorController::AddState(std::string n, std::string clip, float speed) {
    AnimatorState s;
    s.name = std::move(n);
    s.clip = std::move(clip);
    s.speed = speed;
    states.push_back(std::move(s));
    return states.back();
}

// Creates the source state when it is missing, with no clip and a speed of 1. A later AddState
// with that name appends a second state and does not fill in this one, and FindState returns the
// earlier, clipless one. Add a state that needs a clip before its transitions.
AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string to, float duration) {
    auto it = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == from; });
    if (it == states.end()) {
        AddState(std::string(from));
        // AddState may have moved the vector, which invalidates the old iterator. The new state is
        // the last element, so it is taken from the end.
        it = states.end() - 1;
    }
    AnimatorTransition t;
    t.destination = std::move(to);
    t.duration = duration;
    it->transitions.push_back(std::move(t));
    return it->transitions.back();
}

// These belong to the controller and not to a source state, so there is no state to find or
// create.
AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to, float duration) {
    AnimatorTransition t;
    t.destination = std::move(to);
    t.duration = duration;
    anyStateTransitions.push_back(std::move(t));
    return anyStateTransitions.back();
}

// Returns a pointer into the vector, or null when nothing matches. Adding a state can move the
// elements, so do not keep the pointer across an AddState or an AddTransition that creates its
// source. FindClip and FindParameter follow the same rule for their own vectors.
const AnimatorState* AnimatorController::FindState(std::string_view n) const {
    for (const auto& s : states)
        if (s.name == n) return &s;
    return nullptr;
}

const AnimationClip* AnimatorController::FindClip(std::string_view n) const {
    for (const auto& c : clips)
        if (c.name == n) return &c;
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view n) const {
    for (const auto& p : parameters)
        if (p.name == n) return &p;
    return nullptr;
}

// Collects problems instead of stopping at the first, so a caller can show the whole list. It
// changes nothing and can be run at any point while building.
std::vector<std::string> AnimatorController::Validate() const {
    std::vector<std::string> errors;
    if (states.empty()) errors.push_back("the controller has no states");
    if (!defaultState.empty() && !FindState(defaultState))
        errors.push_back("defaultState '" + defaultState + "' is not a state");
    // Shared by state and any-state transitions; `where` names the owner at the start of each
    // message.
    auto checkTransition = [&](const AnimatorTransition& t, const std::string& where) {
        if (!FindState(t.destination))
            errors.push_back(where + ": transition to unknown state '" + t.destination + "'");
        for (const auto& c : t.conditions) {
            const AnimatorParameter* p = FindParameter(c.parameter);
            if (!p) {
                errors.push_back(where + ": condition on unknown parameter '" + c.parameter + "'");
                // Without the parameter there is no type to compare the mode with, so go on to the
                // next condition.
                continue;
            }
            // Mode and type have to agree: If and IfNot go with Bool and Trigger, the comparisons
            // with Float and Int. Greater on a Bool gives logical false and flag true, which
            // differ, so it is an error; Less on an Int gives false for both and passes.
            const bool logical = c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot;
            const bool flag = p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger;
            if (logical != flag)
                errors.push_back(where + ": condition mode does not suit parameter '" + c.parameter + "'");
        }
    };
    for (const auto& s : states) {
        // A state without a clip is legal, so only a non-empty name is looked up.
        if (!s.clip.empty() && !FindClip(s.clip))
            errors.push_back("state '" + s.name + "': unknown clip '" + s.clip + "'");
        for (const auto& t : s.transitions) checkTransition(t, "state '" + s.name + "'");
    }
    for (const auto& t : anyStateTransitions) checkTransition(t, "anyState");
    for (const auto& c : clips) {
        // Written as a negated test so that a NaN length is reported too; `length <= 0` would be
        // false for NaN and let it through.
        if (!(c.length > 0.0f)) errors.push_back("clip '" + c.name + "': length must be positive");
        for (const auto& e : c.events)
            if (e.functionName.empty()) errors.push_back("clip '" + c.name + "': an event has no name");
    }
    return errors;
}

// ---- JSON ----

namespace {

// Typed access to JSON fields for FromJson. The getters take `where`, the path of the enclosing
// object, and add the key to it, so a message reads like "states[2].transitions[0].to: missing"
// after the source name.
struct Reader {
    std::string source;

    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw JsonFileError(source + ": " + where + ": " + what);
    }
    // An explicit null counts as an absent key, so "speed": null gives the fallback. The object
    // check sits here because the other getters come through this method: a bare number in a list
    // of states is reported at its own path. The pointer refers into `o` and lives no longer than
    // it.
    const Json* Field(const Json& o, const char* key, const std::string& where) const {
        if (!o.is_object()) Fail(where, "expected an object");
        auto it = o.find(key);
        return it == o.end() || it->is_null() ? nullptr : &*it;
    }
    // `required` tests presence only, so an empty string passes. An optional field that is absent
    // also gives an empty string, and callers cannot tell the two apart.
    std::string String(const Json& o, const char* key, const std::string& where, bool required) const {
        const Json* f = Field(o, key, where);
        if (!f) {
            if (required) Fail(where + "." + key, "missing");
            return {};
        }
        if (!f->is_string()) Fail(where + "." + key, "expected a string");
        return f->get<std::string>();
    }
    // The fallback covers an absent field only; a value of the wrong type is an error and is never
    // replaced silently.
    float Number(const Json& o, const char* key, const std::string& where, float fallback) const {
        const Json* f = Field(o, key, where);
        if (!f) return fallback;
        if (!f->is_number()) Fail(where + "." + key, "expected a number");
        return f->get<float>();
    }
    bool Bool(const Json& o, const char* key, const std::string& where, bool fallback) const {
        const Json* f = Field(o, key, where);
        if (!f) return fallback;
        if (!f->is_boolean()) Fail(where + "." + key, "expected true or false");
        return f->get<bool>();
    }
    const Json* Array(const Json& o, const char* key, const std::string& where) const {
        const Json* f = Field(o, key, where);
        if (f && !f->is_array()) Fail(where + "." + key, "expected a list");
        return f;
    }
    // Reads rows of [time, x, y, z] for any of the three channels; the meaning of x, y and z is
    // left to the caller, which turns rotation rows into quaternions. An absent list gives no
    // keys.
    std::vector<std::pair<float, glm::vec3>> Keys(const Json& o, const char* key, const std::string& where) const {
        std::vector<std::pair<float, glm::vec3>> out;
        const Json* list = Array(o, key, where);
        if (!list) return out;
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& k = (*list)[i];
            const std::string at = where + "." + key + "[" + std::to_string(i) + "]";
            if (!k.is_array() || k.size() != 4) Fail(at, "expected [time, x, y, z]");
            for (const auto& v : k)
                if (!v.is_number()) Fail(at, "expected numbers");
            out.emplace_back(k[0].get<float>(), glm::vec3(k[1].get<float>(), k[2].get<float>(), k[3].get<float>()));
        }
        // Rows may stand in any order in the file. The sort is stable, so keys with equal times
        // keep their written order: times 0.5, 0, 0.5 become 0 and then the two 0.5 rows as
        // listed.
        std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return out;
    }
    AnimatorTransition Transition(const Json& o, const std::string& where) const {
        AnimatorTransition t;
        t.destination = String(o, "to", where, true);
        // A negative duration becomes 0, and a missing one gets the same 0.1 seconds as the
        // struct's default.
        t.duration = std::max(0.0f, Number(o, "duration", where, 0.1f));
        t.offset = Number(o, "offset", where, 0.0f);
        t.canTransitionToSelf = Bool(o, "canTransitionToSelf", where, false);
        // Giving an exitTime switches the flag on by itself, and an explicit hasExitTime is read
        // afterwards and wins. With "exitTime": 0.9 and "hasExitTime": false the time is kept but
        // the flag is off; "hasExitTime": true alone uses the default time of 1.
        if (Field(o, "exitTime", where)) {
            t.hasExitTime = true;
            t.exitTime = Number(o, "exitTime", where, 1.0f);
        }
        t.hasExitTime = Bool(o, "hasExitTime", where, t.hasExitTime);
        if (const Json* conds = Array(o, "conditions", where)) {
            for (size_t i = 0; i < conds->size(); ++i) {
                const std::string at = where + ".conditions[" + std::to_string(i) + "]";
                const Json& c = (*conds)[i];
                AnimatorCondition cond;
                cond.parameter = String(c, "parameter", at, true);
                const std::string mode = String(c, "mode", at, false);
                // A missing mode means If, so a condition on a bool or trigger needs only its
                // parameter. On a float or int that default is rejected later by Validate, so
                // those have to name a comparison.
                if (mode.empty() || mode == "if")
                    cond.mode = AnimatorConditionMode::If;
                else if (mode == "ifNot")
                    cond.mode = AnimatorConditionMode::IfNot;
                else if (mode == "greater")
                    cond.mode = AnimatorConditionMode::Greater;
                else if (mode == "less")
                    cond.mode = AnimatorConditionMode::Less;
                else if (mode == "equals")
                    cond.mode = AnimatorConditionMode::Equals;
                else if (mode == "notEqual")
                    cond.mode = AnimatorConditionMode::NotEqual;
                else
                    Fail(at + ".mode", "unknown mode '" + mode + "'");
                cond.threshold = Number(c, "threshold", at, 0.0f);
                t.conditions.push_back(std::move(cond));
            }
        }
        return t;
    }
};

}  // namespace

// Shape and types are checked while reading, references between names only at the end. A state can
// therefore name a target that appears further down the file. The first problem throws, so a
// partly read controller is never returned.
AnimatorController AnimatorController::FromJson(const Json& json, std::string_view source) {
    Reader r{std::string(source)};
    if (!json.is_object()) r.Fail("(top)", "expected an object");
    AnimatorController c;
    c.name = r.String(json, "name", "(top)", false);
    c.defaultState = r.String(json, "defaultState", "(top)", false);
    if (const Json* list = r.Array(json, "parameters", "(top)")) {
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string at = "parameters[" + std::to_string(i) + "]";
            const Json& p = (*list)[i];
            AnimatorParameter param;
            param.name = r.String(p, "name", at, true);
            const std::string type = r.String(p, "type", at, true);
            if (type == "bool")
                param.type = AnimatorParameterType::Bool;
            else if (type == "trigger")
                param.type = AnimatorParameterType::Trigger;
            else if (type == "float")
                param.type = AnimatorParameterType::Float;
            else if (type == "int")
                param.type = AnimatorParameterType::Int;
            else
                r.Fail(at + ".type", "unknown type '" + type + "' (bool, trigger, float, int)");
            // Uses Field directly because a default may be a boolean or a number, whatever the
            // parameter's type. Both are stored as a float, with true as 1 and false as 0.
            if (const Json* d = r.Field(p, "default", at)) {
                if (d->is_boolean())
                    param.defaultValue = d->get<bool>() ? 1.0f : 0.0f;
                else if (d->is_number())
                    param.defaultValue = d->get<float>();
                else
                    r.Fail(at + ".default", "expected a number or true/false");
            }
            c.parameters.push_back(std::move(param));
        }
    }
    if (const Json* list = r.Array(json, "clips", "(top)")) {
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string at = "clips[" + std::to_string(i) + "]";
            const Json& j = (*list)[i];
            AnimationClip clip;
            clip.name = r.String(j, "name", at, true);
            clip.loop = r.Bool(j, "loop", at, false);
            clip.smooth = r.Bool(j, "smooth", at, false);
            // The latest key time over the clip's tracks and channels, which serves as the default
            // length below.
            float lastKey = 0.0f;
            if (const Json* tracks = r.Array(j, "tracks", at)) {
                for (size_t k = 0; k < tracks->size(); ++k) {
                    const std::string tat = at + ".tracks[" + std::to_string(k) + "]";
                    const Json& tj = (*tracks)[k];
                    BoneTrack track;
                    track.bone = r.String(tj, "bone", tat, true);
                    for (auto& [t, v] : r.Keys(tj, "position", tat)) track.position.push_back({t, v});
                    for (auto& [t, v] : r.Keys(tj, "rotation", tat)) track.rotation.push_back({t, Transform::Euler(v)});
                    for (auto& [t, v] : r.Keys(tj, "scale", tat)) track.scale.push_back({t, v});
                    for (const auto& key : track.position) lastKey = std::max(lastKey, key.time);
                    for (const auto& key : track.rotation) lastKey = std::max(lastKey, key.time);
                    for (const auto& key : track.scale) lastKey = std::max(lastKey, key.time);
                    clip.tracks.push_back(std::move(track));
                }
            }
            // Without a length the clip runs to its last key: keys at 0, 0.5 and 1.2 give 1.2.
            // With no keys, or with keys only at 0, it falls back to 1, since Validate rejects a
            // length of 0. The tracks have to be read before this line for lastKey to be complete.
            clip.length = r.Number(j, "length", at, lastKey > 0.0f ? lastKey : 1.0f);
            if (const Json* events = r.Array(j, "events", at)) {
                for (size_t k = 0; k < events->size(); ++k) {
                    const std::string eat = at + ".events[" + std::to_string(k) + "]";
                    const Json& ej = (*events)[k];
                    AnimationEvent e;
                    e.functionName = r.String(ej, "name", eat, true);
                    e.normalizedTime = r.Number(ej, "time", eat, 0.0f);
                    e.stringParameter = r.String(ej, "string", eat, false);
                    e.floatParameter = r.Number(ej, "float", eat, 0.0f);
                    // Read through Number, so a fraction is accepted and cut toward zero: 2.7
                    // becomes 2.
                    e.intParameter = static_cast<int>(r.Number(ej, "int", eat, 0.0f));
                    clip.events.push_back(std::move(e));
                }
            }
            c.clips.push_back(std::move(clip));
        }
    }
    if (const Json* list = r.Array(json, "states", "(top)")) {
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string at = "states[" + std::to_string(i) + "]";
            const Json& j = (*list)[i];
            AnimatorState s;
            s.name = r.String(j, "name", at, true);
            s.clip = r.String(j, "clip", at, false);
            s.speed = r.Number(j, "speed", at, 1.0f);
            if (const Json* ts = r.Array(j, "transitions", at))
                for (size_t k = 0; k < ts->size(); ++k)
                    s.transitions.push_back(r.Transition((*ts)[k], at + ".transitions[" + std::to_string(k) + "]"));
            c.states.push_back(std::move(s));
        }
    }
    // Goes through the same parser as state transitions, so the same fields and defaults apply.
    if (const Json* list = r.Array(json, "anyState", "(top)"))
        for (size_t k = 0; k < list->size(); ++k)
            c.anyStateTransitions.push_back(r.Transition((*list)[k], "anyState[" + std::to_string(k) + "]"));
    // Has to come after the sections above, because names can be resolved only once the states,
    // clips and parameters are all in place. The exception carries the first error only.
    const auto errors = c.Validate();
    if (!errors.empty()) r.Fail("controller", errors.front());
    return c;
}

// The path serves as the source name, so messages from the parser and from Validate begin with the
// file.
AnimatorController AnimatorController::Load(const std::filesystem::path& file) {
    return FromJson(LoadJsonFile(file), file.string());
}

}  // namespace Platform
