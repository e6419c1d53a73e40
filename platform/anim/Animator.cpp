/*
 * Turns a controller's states and transitions into bone transforms over time. Compile resolves
 * names to indices when a controller is set, and Rebind ties the clips' tracks to objects under
 * the animator. Tick then advances playback, fires events, tries transitions and records in
 * heldPose_ what to show; SettlePose later samples that record and writes the bones. Parameters of
 * every type live as floats in values_, which transitions read by index. Event handlers run in the
 * middle of this work and may destroy the animator, so Tick, FireEvents and Deliver test an ObjRef
 * to it before going on.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/util/Log.h"

namespace Platform {

namespace {

// A fraction of the state's length, not seconds; Enter opens its event window this far before the
// start time.
constexpr float kStartEpsilon = 1e-6f;

// An empty name or "." means the root, a name with a slash is a path from the root, and a plain
// name is searched for in the whole subtree. If several objects share the name, the first in
// depth-first order wins.
Transform* FindBone(Transform& root, std::string_view name) {
    if (name.empty() || name == ".") return &root;
    if (name.find('/') != std::string_view::npos) return root.Find(name);
    // Depth first, the object itself included.
    std::vector<Transform*> stack{&root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t->gameObject()->name() == name) return t;
        const auto& children = t->children();
        // Pushed in reverse, so the first child and its whole subtree are searched before its
        // siblings.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
    return nullptr;
}

// Needs at least one key, in order of time; Sample checks for empty tracks before calling. Times
// outside the keys take the first or last value. With keys at 0, 1 and 3 s, time 1.5 lies between
// the last two and k is 0.25; smoothing turns that into 0.25 * 0.25 * 2.5 = 0.156.
template <class T, class Lerp>
T SampleKeys(const std::vector<Keyframe<T>>& keys, float time, bool smooth, Lerp lerp) {
    if (keys.size() == 1 || time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than time. The returns above rule out both ends of the list, so
    // the key before it exists too.
    const auto it = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe<T>& k) { return t < k.time; });
    const auto& b = *it;
    const auto& a = *(it - 1);
    const float span = b.time - a.time;
    float k = span > 0.0f ? (time - a.time) / span : 1.0f;
    if (smooth) k = k * k * (3.0f - 2.0f * k);
    return lerp(a.value, b.value, k);
}

glm::vec3 LerpVec(const glm::vec3& a, const glm::vec3& b, float k) { return a + (b - a) * k; }
glm::quat SlerpQuat(const glm::quat& a, const glm::quat& b, float k) { return glm::slerp(a, b, k); }

}  // namespace

Animator::Animator() = default;

// A pose still held is dropped unwritten here, unlike in OnDisable, which writes it to the bones
// first.
Animator::~Animator() {
    // The subtree may be going too: the holder is forgotten, and a read left behind finds none.
    if (poseHeld_ && gameObject()) transform().ForgetPoseHolder();
    if (AnimationSystem* s = Engine::FindCurrent<AnimationSystem>()) s->Unregister(this);
}

int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (const char c : name) {
        // Plain char may be signed; the cast keeps bytes above 127 from being sign-extended, so a
        // name hashes alike on every platform.
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// Parameters return to the new controller's defaults and playback starts over, while event
// handlers, speed and update mode carry over. Null is accepted: the tables stay empty and Tick
// does nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    SettlePose();  // the held pose belongs to the old controller's clips
    controller_ = std::move(controller);
    Compile();
}

// Builds the index tables that the per-frame code uses instead of comparing strings. Both
// playbacks are reset with them, because a state index means nothing in another controller.
void Animator::Compile() {
    values_.clear();
    parameterByHash_.clear();
    stateByHash_.clear();
    clipOfState_.clear();
    routes_.clear();
    routesOfState_.clear();
    conditionParameters_.clear();
    timedState_.clear();
    quietState_ = -1;
    current_ = {};
    next_ = {};
    inTransition_ = false;
    bound_ = false;
    if (!controller_) return;
    const AnimatorController& c = *controller_;
    for (size_t i = 0; i < c.parameters.size(); ++i) {
        values_.push_back(c.parameters[i].defaultValue);
        parameterByHash_[StringToHash(c.parameters[i].name)] = static_cast<int>(i);
    }
    for (size_t i = 0; i < c.states.size(); ++i) {
        stateByHash_[StringToHash(c.states[i].name)] = static_cast<int>(i);
        // Stays -1 when no clip has the state's name for it; such a state still plays, showing the
        // bind pose.
        int clip = -1;
        for (size_t k = 0; k < c.clips.size(); ++k)
            if (c.clips[k].name == c.states[i].clip) clip = static_cast<int>(k);
        clipOfState_.push_back(clip);
    }
    // Needs stateByHash_ complete, since a transition may lead to a state listed later. The
    // any-state routes go in first, so their index in routes_ equals their index in the
    // controller's list.
    CompileRoutes(c.anyStateTransitions);
    const auto timed = [](const std::vector<AnimatorTransition>& list) {
        return std::any_of(list.begin(), list.end(), [](const AnimatorTransition& t) { return t.hasExitTime; });
    };
    // Any-state transitions are tried from every state, so a single one with an exit time makes
    // every state timed.
    const bool anyTimed = timed(c.anyStateTransitions);
    for (const AnimatorState& state : c.states) {
        // With 2 any-state transitions and states owning 3 and 1, the offsets are 2 and 5 and
        // routes_ ends with 6 entries.
        routesOfState_.push_back(routes_.size());
        CompileRoutes(state.transitions);
        timedState_.push_back(anyTimed || timed(state.transitions));
    }
    // Without an object there are no bones to find yet; bound_ stays false and OnEnable or Tick
    // binds later.
    if (gameObject()) Rebind();
}

void Animator::CompileRoutes(const std::vector<AnimatorTransition>& transitions) {
    for (const AnimatorTransition& t : transitions) {
        const auto it = stateByHash_.find(StringToHash(t.destination));
        // The condition offset is read before this transition's own conditions are appended. An
        // unknown destination keeps its place as -1, so routes and transitions stay in step.
        routes_.push_back({it == stateByHash_.end() ? -1 : it->second, conditionParameters_.size()});
        for (const AnimatorCondition& c : t.conditions) conditionParameters_.push_back(ParameterIndex(c.parameter));
    }
}

// The held pose is settled first: it refers to bones_ and trackBones_, which are rebuilt below.
void Animator::Rebind() {
    SettlePose();
    // Put the bones back in their bind pose before taking a new one.
    for (const Bone& b : bones_)
        if (GameObject* o = b.object.Get()) {
            Transform& t = o->transform();
            if (b.position) t.SetLocalPosition(b.bind.position);
            if (b.rotation) t.SetLocalRotation(b.bind.rotation);
            if (b.scale) t.SetLocalScale(b.bind.scale);
        }
    bones_.clear();
    trackBones_.clear();
    // Set even without a controller, so that OnEnable does not bind again each time; Compile
    // clears it when a controller arrives.
    bound_ = true;
    if (!controller_) return;
    for (const AnimationClip& clip : controller_->clips) {
        std::vector<int> map;
        for (const BoneTrack& track : clip.tracks) {
            Transform* t = FindBone(transform(), track.bone);
            if (!t) {
                Missing("bone", track.bone);
                // The placeholder keeps the map parallel to the clip's tracks; Sample skips it.
                map.push_back(-1);
                continue;
            }
            int index = -1;
            // Clips share one entry per object, so its bind pose is taken once and a cross-fade
            // mixes the same bone on both sides.
            for (size_t i = 0; i < bones_.size(); ++i)
                if (bones_[i].object.Get() == t->gameObject()) index = static_cast<int>(i);
            if (index < 0) {
                Bone b;
                b.object = t->gameObject();
                b.bind = {t->localPosition(), t->localRotation(), t->localScale()};
                bones_.push_back(b);
                index = static_cast<int>(bones_.size()) - 1;
            }
            Bone& b = bones_[static_cast<size_t>(index)];
            // The flags gather over all clips. A channel keyed by any clip is written in every
            // state, from the bind pose where the current clip lacks it; a channel no clip keys is
            // left to other code.
            b.position |= !track.position.empty();
            b.rotation |= !track.rotation.empty();
            b.scale |= !track.scale.empty();
            map.push_back(index);
        }
        trackBones_.push_back(std::move(map));
    }
}

void Animator::OnEnable() {
    if (!bound_) Rebind();
    // State -1 makes the next Tick enter the default state. This also discards a Play made while
    // the animator was disabled, unless the state is kept.
    if (!keepState_) {
        current_ = {};
        next_ = {};
        inTransition_ = false;
    }
    if (AnimationSystem* s = Engine::FindCurrent<AnimationSystem>()) s->Register(this);
}

// Writing the held pose now leaves the bones as the last update meant them to be while no more
// ticks come.
void Animator::OnDisable() {
    SettlePose();
    if (AnimationSystem* s = Engine::FindCurrent<AnimationSystem>()) s->Unregister(this);
}

// ---- parameters ----

void Animator::Missing(std::string_view what, std::string_view name) const {
    // Each kind and name is logged once per animator, as callers may repeat the same call every
    // frame. The record survives a change of controller.
    std::string key = std::string(what) + ":" + std::string(name);
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    const std::string owner = gameObject() ? gameObject()->name() : std::string("?");
    if (what == "parameter")
        Log::Warning("Parameter '" + std::string(name) + "' does not exist (animator of '" + owner + "').");
    else
        Log::Warning("Animator of '" + owner + "': no " + std::string(what) + " '" + std::string(name) + "'.");
}

int Animator::ParameterIndex(std::string_view name) const {
    if (controller_)
        for (size_t i = 0; i < controller_->parameters.size(); ++i)
            if (controller_->parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// The id is the StringToHash value of the name, not a position in the parameter list.
int Animator::ParameterIndex(int id) const {
    const auto it = parameterByHash_.find(id);
    return it == parameterByHash_.end() ? -1 : it->second;
}

bool Animator::HasParameter(std::string_view name) const { return ParameterIndex(name) >= 0; }

// Shared by all setters. The parameter's declared type is not checked, and an unknown one is
// logged and otherwise ignored. Integers pass through float, so they are exact only up to 16777216
// in size.
void Animator::SetValue(int index, float value, const char* op, std::string_view name) {
    if (index < 0) {
        Missing("parameter", name);
        return;
    }
    float& slot = values_[static_cast<size_t>(index)];
    // Only a real change counts. It makes TryTransitions look again at a state it had found quiet;
    // writing the same value each frame costs no new check.
    if (slot != value) ++valuesVersion_;
    slot = value;
}

void Animator::SetBool(std::string_view name, bool v) { SetValue(ParameterIndex(name), v ? 1.0f : 0.0f, "SetBool", name); }
void Animator::SetBool(int id, bool v) { SetValue(ParameterIndex(id), v ? 1.0f : 0.0f, "SetBool", std::to_string(id)); }
bool Animator::GetBool(std::string_view name) const {
    const int i = ParameterIndex(name);
    return i >= 0 && values_[static_cast<size_t>(i)] != 0.0f;
}
bool Animator::GetBool(int id) const {
    const int i = ParameterIndex(id);
    return i >= 0 && values_[static_cast<size_t>(i)] != 0.0f;
}
void Animator::SetFloat(std::string_view name, float v) { SetValue(ParameterIndex(name), v, "SetFloat", name); }
void Animator::SetFloat(int id, float v) { SetValue(ParameterIndex(id), v, "SetFloat", std::to_string(id)); }
float Animator::GetFloat(std::string_view name) const {
    const int i = ParameterIndex(name);
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0f;
}
float Animator::GetFloat(int id) const {
    const int i = ParameterIndex(id);
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0f;
}
void Animator::SetInteger(std::string_view name, int v) {
    SetValue(ParameterIndex(name), static_cast<float>(v), "SetInteger", name);
}
void Animator::SetInteger(int id, int v) {
    SetValue(ParameterIndex(id), static_cast<float>(v), "SetInteger", std::to_string(id));
}
// Rounds to the nearest integer, halves away from zero: a parameter set to 2.5 as a float reads as
// 3.
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(std::lround(GetFloat(name))); }
int Animator::GetInteger(int id) const { return static_cast<int>(std::lround(GetFloat(id))); }
void Animator::SetTrigger(std::string_view name) { SetValue(ParameterIndex(name), 1.0f, "SetTrigger", name); }
void Animator::SetTrigger(int id) { SetValue(ParameterIndex(id), 1.0f, "SetTrigger", std::to_string(id)); }
void Animator::ResetTrigger(std::string_view name) { SetValue(ParameterIndex(name), 0.0f, "ResetTrigger", name); }
void Animator::ResetTrigger(int id) { SetValue(ParameterIndex(id), 0.0f, "ResetTrigger", std::to_string(id)); }

// ---- states ----

const AnimationClip* Animator::ClipOf(int state) const {
    // The pointer returned leads into controller_, so it is good only while that controller is
    // alive.
    if (!controller_ || state < 0 || state >= static_cast<int>(clipOfState_.size())) return nullptr;
    const int clip = clipOfState_[static_cast<size_t>(state)];
    return clip >= 0 ? &controller_->clips[static_cast<size_t>(clip)] : nullptr;
}

// A state with no clip, or a clip of no length, counts as one second long. This keeps the division
// in Normalized defined and lets exit times still be reached.
float Animator::LengthOf(int state) const {
    const AnimationClip* clip = ClipOf(state);
    return clip && clip->length > 0.0f ? clip->length : 1.0f;
}

// Not wrapped: 3 s into a 2 s clip gives 1.5, so the whole part counts finished loops.
float Animator::Normalized(const Playback& p) const { return p.state < 0 ? 0.0f : p.time / LengthOf(p.state); }

bool Animator::HasState(std::string_view state) const { return controller_ && controller_->FindState(state); }

// State and time are stored before the events fire, and nothing is touched afterwards, because a
// handler may play another state or destroy the animator.
void Animator::Enter(Playback& p, int state, float normalizedTime) {
    p.state = state;
    p.time = normalizedTime * LengthOf(state);
    // An event at exactly the start time fires on the first update.
    FireEvents(state, normalizedTime - kStartEpsilon, normalizedTime);
}

void Animator::EnsureState() {
    if (current_.state >= 0 || !controller_ || controller_->states.empty()) return;
    // The first state stands in when the controller names no default or names one that does not
    // exist.
    int state = 0;
    if (!controller_->defaultState.empty()) {
        const auto it = stateByHash_.find(StringToHash(controller_->defaultState));
        if (it != stateByHash_.end()) state = it->second;
    }
    Enter(current_, state, 0.0f);
}

// Checked here as well, so that the warning shows the name rather than its hash.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!stateByHash_.contains(StringToHash(state))) {
        Missing("state", state);
        return;
    }
    Play(StringToHash(state), layer, normalizedTime);
}

// The layer is ignored. A running cross-fade is dropped and the state cut to at once, even if it
// is already the current one. Negative start times become 0; times past 1 are accepted.
void Animator::Play(int stateHash, int, float normalizedTime) {
    const auto it = stateByHash_.find(stateHash);
    if (it == stateByHash_.end()) {
        std::string name = std::to_string(stateHash);
        if (controller_)
            for (const auto& s : controller_->states)
                if (StringToHash(s.name) == stateHash) name = s.name;
        Missing("state", name);
        return;
    }
    inTransition_ = false;
    next_ = {};
    Enter(current_, it->second, std::max(0.0f, normalizedTime));
}

void Animator::CrossFade(std::string_view state, float seconds, int, float normalizedTimeOffset) {
    const auto it = stateByHash_.find(StringToHash(state));
    if (it == stateByHash_.end()) {
        Missing("state", state);
        return;
    }
    // Before the first Tick there is no state to fade from, so the default one is entered now,
    // firing any events at its start. An unknown name has already returned and changes nothing.
    EnsureState();
    StartTransition(it->second, seconds, normalizedTimeOffset);
}

// The fade length is in seconds, but the offset is a fraction of the destination state. With no
// length, or nothing to fade from, this is a plain cut. A fade started during another replaces its
// target while current_ plays on.
void Animator::StartTransition(int destination, float seconds, float offset) {
    if (seconds <= 0.0f || current_.state < 0) {
        inTransition_ = false;
        next_ = {};
        Enter(current_, destination, offset);
        return;
    }
    inTransition_ = true;
    transitionElapsed_ = 0.0f;
    transitionDuration_ = seconds;
    // Comes last because it fires events: a handler calling Play must find the fade already set
    // up, or its choice would be overwritten.
    Enter(next_, destination, offset);
}

// During a cross-fade this is still the state being left; it changes when Tick ends the fade. The
// view points into the controller and must not outlive it.
std::string_view Animator::GetCurrentStateName() const {
    if (!controller_ || current_.state < 0) {
        if (controller_ && !controller_->states.empty()) {
            // Not updated yet: the default state.
            if (const AnimatorState* s = controller_->FindState(controller_->defaultState)) return s->name;
            return controller_->states.front().name;
        }
        return {};
    }
    return controller_->states[static_cast<size_t>(current_.state)].name;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    info.name = GetCurrentStateName();
    info.nameHash = StringToHash(info.name);
    // Until a state has been entered, only the name and its hash are filled in, and time and
    // length stay 0.
    if (current_.state >= 0) {
        info.normalizedTime = Normalized(current_);
        info.length = LengthOf(current_.state);
        info.speed = controller_->states[static_cast<size_t>(current_.state)].speed;
        const AnimationClip* clip = ClipOf(current_.state);
        info.loop = clip && clip->loop;
    }
    return info;
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    // Outside a cross-fade the result has an empty name and a hash of 0.
    if (!inTransition_ || next_.state < 0) return info;
    info.name = controller_->states[static_cast<size_t>(next_.state)].name;
    info.nameHash = StringToHash(info.name);
    info.normalizedTime = Normalized(next_);
    info.length = LengthOf(next_.state);
    info.speed = controller_->states[static_cast<size_t>(next_.state)].speed;
    const AnimationClip* clip = ClipOf(next_.state);
    info.loop = clip && clip->loop;
    return info;
}

float Animator::GetClipLength(std::string_view clip) const {
    if (!controller_) return 0.0f;
    const AnimationClip* c = controller_->FindClip(clip);
    return c ? c->length : 0.0f;
}

int Animator::AddEventHandler(std::string eventName, std::function<void(const AnimationEvent&)> handler) {
    // Ids count up from 1 and are not reused, so removing an old id twice cannot hit a newer
    // handler.
    const int id = nextHandlerId_++;
    handlers_.push_back({id, std::move(eventName), std::move(handler)});
    return id;
}

void Animator::RemoveEventHandler(int id) {
    std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

// ---- time ----

void Animator::FireEvents(int state, float from, float to) {
    const AnimationClip* clip = ClipOf(state);
    // Standing still or playing backwards fires nothing.
    if (!clip || clip->events.empty() || !(to > from)) return;
    const ObjRef<Animator> self(this);
    // Copy: a handler may change the controller.
    const auto clipRef = controller_;
    for (const AnimationEvent& e : clip->events) {
        int times = 0;
        if (clip->loop) {
            // Counts the whole loops at which the event's time was crossed. For an event at 0.25
            // and a step from 0.9 to 1.3, floor(1.05) - floor(0.65) = 1, so it fires once.
            times = static_cast<int>(std::floor(to - e.normalizedTime) - std::floor(from - e.normalizedTime));
            times = std::min(times, 4);  // a huge step does not replay an event without end
        } else {
            // The start is excluded and the end included, so two steps that meet on the event's
            // time fire it once.
            times = from < e.normalizedTime && e.normalizedTime <= to ? 1 : 0;
        }
        for (int i = 0; i < times; ++i) {
            Deliver(e);
            if (!self) return;
        }
    }
}

void Animator::Deliver(const AnimationEvent& e) {
    const ObjRef<Animator> self(this);
    // Handlers are copied because one may add or remove others. One removed by an earlier handler
    // of the same event still gets this call.
    std::vector<std::function<void(const AnimationEvent&)>> calls;
    for (const Handler& h : handlers_)
        if (h.name == e.functionName) calls.push_back(h.fn);
    for (auto& fn : calls) {
        fn(e);
        if (!self) return;
    }
    // Receivers are kept as references that notice destruction, so a component destroyed by an
    // earlier one is skipped.
    std::vector<ObjRef<Component>> receivers;
    for (Component* c : gameObject()->GetComponents<Component>())
        if (dynamic_cast<AnimationEventReceiver*>(c)) receivers.emplace_back(c);
    for (const auto& ref : receivers) {
        if (!self) return;
        if (Component* c = ref.Get()) dynamic_cast<AnimationEventReceiver*>(c)->OnAnimationEvent(e);
    }
}

void Animator::Advance(Playback& p, float dt, bool fireEvents) {
    if (p.state < 0) return;
    const float before = Normalized(p);
    // The animator's own speed is already in dt; only the state's is applied here. With dt 0.1,
    // speed 2 and a 0.5 s clip, time grows by 0.2 and the normalised time by 0.4.
    p.time += dt * controller_->states[static_cast<size_t>(p.state)].speed;
    if (fireEvents) FireEvents(p.state, before, Normalized(p));
}

// All conditions must hold, and an empty list holds at once. An unknown parameter blocks its
// transition for good.
bool Animator::ConditionsHold(const AnimatorTransition& t, const Route& r) const {
    for (size_t k = 0; k < t.conditions.size(); ++k) {
        const AnimatorCondition& c = t.conditions[k];
        const int i = conditionParameters_[r.firstCondition + k];
        if (i < 0) return false;
        const float v = values_[static_cast<size_t>(i)];
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v != 0.0f; break;
            case AnimatorConditionMode::IfNot: ok = v == 0.0f; break;
            case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
            case AnimatorConditionMode::Less: ok = v < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Called only for a transition being taken, so one that fails leaves its triggers set for others.
// Parameters of other types keep their values.
void Animator::ConsumeTriggers(const AnimatorTransition& t, const Route& r) {
    for (size_t k = 0; k < t.conditions.size(); ++k) {
        const int i = conditionParameters_[r.firstCondition + k];
        if (i >= 0 && controller_->parameters[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger &&
            values_[static_cast<size_t>(i)] != 0.0f) {
            values_[static_cast<size_t>(i)] = 0.0f;
            ++valuesVersion_;
        }
    }
}

bool Animator::TryTransitions(float prev) {
    // Conditions read only the parameters: unchanged, and with no exit time to pass, they decide as before.
    const bool timed = timedState_[static_cast<size_t>(current_.state)];
    // quietState_ is reset by Compile, so a new controller is always examined afresh.
    if (!timed && current_.state == quietState_ && valuesVersion_ == quietValues_) return false;
    const float now = Normalized(current_);
    const AnimationClip* clip = ClipOf(current_.state);
    const bool loop = clip && clip->loop;
    auto exitReached = [&](const AnimatorTransition& t) {
        if (!t.hasExitTime) return true;
        // A non-looping state stays past its exit time once there. For a looping one, an exit time
        // of 1 or more counts loops from entry: 2.5 is reached halfway through the third.
        if (!loop || t.exitTime >= 1.0f) return now >= t.exitTime;
        // A looping state passes its exit time once per loop.
        return std::floor(now - t.exitTime) > std::floor(prev - t.exitTime) ||
               (prev <= t.exitTime && now >= t.exitTime);
    };
    auto attempt = [&](const AnimatorTransition& t, const Route& r, bool anyState) {
        if (r.destination < 0) return false;
        if (anyState && !t.canTransitionToSelf && r.destination == current_.state) return false;
        if (!exitReached(t) || !ConditionsHold(t, r)) return false;
        // Triggers are cleared before the new state's first events fire, so one that a handler
        // sets again is not lost.
        ConsumeTriggers(t, r);
        StartTransition(r.destination, t.duration, t.offset);
        return true;
    };
    const auto& any = controller_->anyStateTransitions;
    for (size_t i = 0; i < any.size(); ++i)
        if (attempt(any[i], routes_[i], true)) return true;
    const size_t first = routesOfState_[static_cast<size_t>(current_.state)];
    const auto& own = controller_->states[static_cast<size_t>(current_.state)].transitions;
    for (size_t i = 0; i < own.size(); ++i)
        if (attempt(own[i], routes_[first + i], false)) return true;
    // Reached only when nothing was taken. The early return above relies on this pair, but ignores
    // it for timed states.
    quietState_ = current_.state;
    quietValues_ = valuesVersion_;
    return false;
}

void Animator::Tick(float dt) {
    if (!controller_ || controller_->states.empty()) return;
    if (!bound_) Rebind();
    const ObjRef<Animator> self(this);
    EnsureState();
    if (!self) return;
    const float step = dt * speed_;
    const float prev = Normalized(current_);
    Advance(current_, step, true);
    if (!self) return;
    if (inTransition_) {
        Advance(next_, step, true);
        if (!self) return;
        transitionElapsed_ += step;
        // Tested again because an event of the incoming state may have called Play, which ends the
        // fade.
        if (transitionElapsed_ >= transitionDuration_ && inTransition_) {
            // The incoming state keeps the time it gathered during the fade instead of starting
            // over. Its own transitions are first tried on the next Tick.
            current_ = next_;
            next_ = {};
            inTransition_ = false;
        }
    } else if (current_.state >= 0) {
        TryTransitions(prev);
        if (!self) return;
    }
    if (bones_.empty() || current_.state < 0) return;
    // A copy, so a Play before the next Tick does not alter the pose being held.
    heldPose_.current = current_;
    const bool blend = inTransition_ && next_.state >= 0 && transitionDuration_ > 0.0f;
    heldPose_.next = blend ? next_ : Playback{};
    // A fade of 0.4 s that has run for 0.1 s gives the next state a weight of 0.25.
    heldPose_.weight = blend ? std::clamp(transitionElapsed_ / transitionDuration_, 0.0f, 1.0f) : 0.0f;
    // Asked for once until the pose is settled. Later ticks only overwrite heldPose_, so ten
    // unread frames cost one sampling.
    if (!poseHeld_) {
        poseHeld_ = true;
        transform().HoldPose(*this);
    }
}

// The flag is cleared and the hold released before writing, because WritePose itself writes
// transforms under this object, and that is what settles a held pose.
void Animator::SettlePose() {
    if (!poseHeld_) return;
    poseHeld_ = false;
    transform().ReleasePose();
    WritePose(heldPose_);
}

void Animator::Sample(int state, float time, std::vector<Pose>& out) const {
    // Every bone starts from its bind pose, so channels the clip does not key, or all of them when
    // there is no clip, end up there.
    out.resize(bones_.size());
    for (size_t i = 0; i < bones_.size(); ++i) out[i] = bones_[i].bind;
    const AnimationClip* clip = ClipOf(state);
    if (!clip) return;
    const int clipIndex = clipOfState_[static_cast<size_t>(state)];
    const auto& map = trackBones_[static_cast<size_t>(clipIndex)];
    float t = time;
    if (clip->length > 0.0f) {
        if (clip->loop) {
            // fmod keeps the sign of its input: in a 2 s clip, 5 s becomes 1 s, and -0.5 s becomes
            // 1.5 s after the correction below.
            t = std::fmod(time, clip->length);
            if (t < 0.0f) t += clip->length;
        } else {
            t = std::clamp(time, 0.0f, clip->length);
        }
    }
    for (size_t k = 0; k < clip->tracks.size() && k < map.size(); ++k) {
        if (map[k] < 0) continue;
        const BoneTrack& track = clip->tracks[k];
        Pose& p = out[static_cast<size_t>(map[k])];
        if (!track.position.empty()) p.position = SampleKeys(track.position, t, clip->smooth, LerpVec);
        if (!track.rotation.empty()) p.rotation = SampleKeys(track.rotation, t, clip->smooth, SlerpQuat);
        if (!track.scale.empty()) p.scale = SampleKeys(track.scale, t, clip->smooth, LerpVec);
    }
}

// Both states are sampled in full before mixing, so a bone that only one of them keys fades to or
// from its bind pose. The pose buffers are members to reuse their storage.
void Animator::WritePose(const PoseKey& key) {
    Sample(key.current.state, key.current.time, poseA_);
    if (key.next.state >= 0) {
        Sample(key.next.state, key.next.time, poseB_);
        const float w = key.weight;
        for (size_t i = 0; i < poseA_.size(); ++i) {
            poseA_[i].position = LerpVec(poseA_[i].position, poseB_[i].position, w);
            poseA_[i].rotation = glm::slerp(poseA_[i].rotation, poseB_[i].rotation, w);
            poseA_[i].scale = LerpVec(poseA_[i].scale, poseB_[i].scale, w);
        }
    }
    for (size_t i = 0; i < bones_.size(); ++i) {
        GameObject* o = bones_[i].object.Get();
        // The object may have been destroyed since binding; its entry stays in place because the
        // track maps refer to bones by index.
        if (!o) continue;
        Transform& t = o->transform();
        if (bones_[i].position) t.SetLocalPosition(poseA_[i].position);
        if (bones_[i].rotation) t.SetLocalRotation(poseA_[i].rotation);
        if (bones_[i].scale) t.SetLocalScale(poseA_[i].scale);
    }
}

}  // namespace Platform
