/*
 * Keeps tweens in reusable slots and advances them once per update pass. TweenRef and Sequence
 * methods look up the slot by index and generation on each call, so a handle to a freed tween
 * finds nothing. Update moves each running top-level tween's position; Render turns that position
 * into a loop number and an eased fraction, then calls the tween's apply function or, for a
 * sequence, RenderSequence, which places the children the same way. Killing just marks a tween:
 * its slot stays occupied until Compact, at the end of a pass, so callbacks may kill or create
 * tweens while the pass runs.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/Engine.h"
#include "platform/tween/TweenCore.h"
#include "platform/util/Log.h"

namespace Platform {

using detail::TweenCore;

namespace {

// Tolerance for rounding in summed frame times. It is used in seconds against the total and as a
// fraction of a loop when loops are counted.
constexpr float kEndEpsilon = 1e-5f;

// A custom curve wins over the named ease. The default ease is looked up at every evaluation, so
// changing it also affects running tweens that set none.
float Eased(const TweenSystem& system, const TweenCore& c, float t) {
    if (c.curve) return c.curve(t);
    const Ease e = c.ease == Ease::Unset ? system.defaultEase() : c.ease;
    return EvaluateEase(e, t, c.overshoot, c.period);
}

// A tween linked to an object that is gone ends silently.
bool LinkDead(const TweenCore& c) { return c.linked && !c.link; }

// Places every child at `local` seconds within the current loop and runs the callbacks passed
// since the last call. Items are handled in list order, so when two children write the same value
// the later item wins.
void RenderSequence(TweenSystem& system, TweenCore& seq, float local, int loop) {
    if (loop != seq.lastLoop) {
        seq.lastLoop = loop;
        // A start of -1 lies before every item, so a callback placed at 0 still passes the
        // `previous < item.at` test in each new loop.
        seq.lastLocal = -1.0f;
        for (auto& item : seq.items) item.childDone = false;
    }
    const float previous = seq.lastLocal;
    seq.lastLocal = local;
    // The size and the killed flag are read again on every turn because a callback may add items
    // or kill the sequence.
    for (size_t i = 0; i < seq.items.size() && !seq.killed; ++i) {
        TweenCore::Item& item = seq.items[i];
        if (item.callback) {
            // The window excludes `previous` and includes `local`, so a callback at 1.0 runs on
            // the step from 0.9 to 1.0 and not again on the step from 1.0 to 1.1.
            if (previous < item.at && item.at <= local) {
                auto callback = item.callback;  // the callback may change the sequence
                callback();
            }
            continue;
        }
        if (item.child < 0) continue;
        TweenCore& child = system.CoreAt(static_cast<uint32_t>(item.child));
        if (child.killed) continue;
        if (LinkDead(child)) {
            // Just marked here: the slot is still named by this item, and is freed together with
            // the sequence.
            child.killed = true;
            continue;
        }
        const float offset = local - item.at;
        // A child whose time has not come is not started, so its start values are taken when the
        // timeline reaches it and include what earlier children did. One already started goes on
        // and is clamped to 0, which puts it back at its beginning when the timeline runs
        // backwards.
        if (offset < 0.0f && !child.started) continue;
        if (!child.started) detail::Startup(system, child);
        const float total = child.Total();
        const float at = std::clamp(offset, 0.0f, std::isfinite(total) ? total : child.duration);
        child.position = at;
        detail::Render(system, child, at);
        // childDone is set after this call, so the child still gets an update on the step that
        // finishes it, and none for the rest of that loop.
        if (child.onUpdate && offset >= 0.0f && !item.childDone) child.onUpdate();
        if (offset >= total && !item.childDone) {
            item.childDone = true;
            child.completed = true;
            if (child.onComplete) child.onComplete();
        }
    }
}

}  // namespace

namespace detail {

// Runs once per tween, just before its first render. The flag is set first, so a nested call from
// one of the callbacks returns at once.
void Startup(TweenSystem& system, TweenCore& c) {
    if (c.started) return;
    c.started = true;
    if (c.startup) c.startup(c);
    if (c.isSequence) c.duration = c.sequenceEnd;
    // The start values must be taken before measuring. Until here duration holds the speed: a
    // distance of 10 at speed 4 becomes 2.5 seconds, and a speed of 0 gives a duration of 0.
    if (c.speedBased && c.parent < 0 && c.measure) {
        const float speed = c.duration;
        const float distance = c.measure(c);
        c.duration = speed > 0.0f ? distance / speed : 0.0f;
    }
    // Called last, so the callback already sees the final duration.
    if (c.onStart) c.onStart();
}

// Splits the position into a loop and a fraction of it. With a duration of 2 and 3 loops, position
// 5 gives loop 2 and fraction 0.5.
void Render(TweenSystem& system, TweenCore& c, float position) {
    if (!c.apply && !c.isSequence) return;
    const float total = c.Total();
    int loop = 0;
    float frac = 1.0f;
    if (c.duration > 0.0f) {
        // The exact end belongs to the last loop: position 6 of 3 loops of 2 seconds is loop 2 at
        // fraction 1, where plain division would give loop 3 at fraction 0 and jump back to the
        // start.
        if (position >= total - kEndEpsilon) {
            loop = c.loops < 0 ? static_cast<int>(std::floor(position / c.duration)) : c.loops - 1;
            frac = 1.0f;
        } else {
            loop = static_cast<int>(std::floor(position / c.duration));
            frac = std::clamp((position - static_cast<float>(loop) * c.duration) / c.duration, 0.0f, 1.0f);
        }
    } else {
        // Without a duration the fraction stays 1, so the tween goes straight to the end of its
        // last loop.
        loop = std::max(0, c.loops - 1);
    }
    // Odd loops run backwards: with a duration of 2, position 2.5 is loop 1 at fraction 0.25 and
    // is drawn at 0.75.
    const bool backwards = c.loopType == LoopType::Yoyo && (loop % 2 == 1);
    const float t = backwards ? 1.0f - frac : frac;
    if (c.isSequence) {
        // The timeline's own ease maps its time.
        RenderSequence(system, c, Eased(system, c, t) * c.duration, loop);
        return;
    }
    c.apply(c, Eased(system, c, t), loop);
}

// Ends a tween, first taking it to its end if `complete` is set. The killed flag is tested again
// after each callback, since onStart, the render or onComplete may already have killed it.
void KillCore(TweenSystem& system, TweenCore& c, bool complete) {
    if (c.killed) return;
    if (complete && !c.completed) {
        if (!c.started) Startup(system, c);
        if (!c.killed) {
            const float total = c.Total();
            const float end = std::isfinite(total) ? total : c.duration * static_cast<float>(c.completedLoops + 1);
            c.position = end;
            if (!LinkDead(c)) Render(system, c, end);
            c.completed = true;
            if (c.onComplete && !c.killed) c.onComplete();
        }
    }
    if (c.killed) return;
    // Set before onKill, so a Kill from inside that callback does nothing and onKill runs once.
    c.killed = true;
    if (c.onKill) c.onKill();
}

}  // namespace detail

// Defined here, where TweenCore is a complete type, because destroying the slots deletes the cores
// they own.
TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

void TweenSystem::AfterRoutines(float deltaTime, float unscaledDeltaTime) { Update(deltaTime, unscaledDeltaTime); }

// Takes a freed slot if there is one, else adds one. A reused core is reset to defaults, while the
// slot keeps its generation, which Free has already raised. Slots own their cores by pointer, so
// references to a core stay valid when slots_ grows.
TweenRef TweenSystem::Create(float duration) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& slot = slots_[index];
    if (!slot.core)
        slot.core = std::make_unique<TweenCore>();
    else
        *slot.core = TweenCore{};
    TweenCore& c = *slot.core;
    c.index = index;
    c.duration = std::max(0.0f, duration);
    c.autoKill = defaultAutoKill_;
    active_.push_back(index);
    return TweenRef(index, slot.generation);
}

// Gives null when the slot has since been freed, because its generation no longer matches the
// handle's.
TweenCore* TweenSystem::Resolve(uint32_t index, uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    if (slot.generation != generation || !slot.core) return nullptr;
    return slot.core.get();
}

void TweenSystem::Free(uint32_t index) {
    Slot& slot = slots_[index];
    if (!slot.core) return;
    // Tweens inside a sequence end with it.
    std::vector<int> children;
    // The child indices are copied out first, because resetting the core clears the item list.
    for (const auto& item : slot.core->items)
        if (item.child >= 0) children.push_back(item.child);
    *slot.core = TweenCore{};
    ++slot.generation;
    // Generation 0 means an empty handle in TweenRef::core, so the counter skips it when it wraps.
    if (slot.generation == 0) slot.generation = 1;
    free_.push_back(index);
    for (int child : children) Free(static_cast<uint32_t>(child));
}

// Frees the killed tweens and keeps the others in creation order. Adopted tweens leave the list
// unfreed, even if killed, because their sequence still refers to their slots and frees them
// itself.
void TweenSystem::Compact() {
    std::vector<uint32_t> kept;
    kept.reserve(active_.size());
    for (uint32_t index : active_) {
        TweenCore& c = *slots_[index].core;
        if (c.parent >= 0) continue;  // driven by its sequence from now on
        if (c.killed)
            Free(index);
        else
            kept.push_back(index);
    }
    active_ = std::move(kept);
}

void TweenSystem::Update(float deltaTime, float unscaledDeltaTime) {
    // A callback that calls Update gets no nested pass, which would compact active_ under the
    // running loop.
    if (updating_) return;
    updating_ = true;
    const size_t count = active_.size();  // tweens made during this pass wait for the next
    for (size_t i = 0; i < count; ++i) {
        // The list is read by index because a callback that creates a tween can make active_
        // reallocate.
        TweenCore& c = *slots_[active_[i]].core;
        if (c.killed || c.parent >= 0 || !c.playing) continue;
        if (LinkDead(c)) {
            c.killed = true;  // silently
            continue;
        }
        float dt = c.unscaled ? unscaledDeltaTime : deltaTime;
        if (!c.delayDone) {
            c.delayElapsed += dt;
            if (c.delayElapsed < c.delay) continue;
            // Time beyond the delay counts towards the tween: with a delay of 0.5 and 0.48 already
            // waited, a frame of 0.05 leaves 0.03 to play.
            dt = c.delayElapsed - c.delay;
            c.delayDone = true;
        }
        if (!c.started) {
            detail::Startup(*this, c);
            if (c.killed) continue;
        }
        // Read after Startup, which can replace the duration of sequences and speed-based tweens.
        const float total = c.Total();
        c.position += dt;
        // Snapping to the exact total makes the later `position >= total` test reliable. For an
        // endless tween the total is infinity, so the end is not reached.
        if (c.position >= total - kEndEpsilon) c.position = total;
        detail::Render(*this, c, c.position);
        if (c.killed) continue;
        if (c.onUpdate) c.onUpdate();
        if (c.killed) continue;
        if (c.duration > 0.0f) {
            int done = static_cast<int>(std::floor(c.position / c.duration + kEndEpsilon));
            if (c.loops >= 0) done = std::min(done, c.loops);
            // A long frame can finish several loops: with a duration of 1, going from 0.9 to 3.2
            // calls onStepComplete three times, unless the callback kills the tween.
            while (c.completedLoops < done && !c.killed) {
                ++c.completedLoops;
                if (c.onStepComplete) c.onStepComplete();
            }
        } else if (c.completedLoops == 0) {
            // All loops of a tween without a duration finish in one update, with a single
            // onStepComplete.
            c.completedLoops = std::max(1, c.loops);
            if (c.onStepComplete) c.onStepComplete();
        }
        if (c.killed) continue;
        if (c.position >= total) {
            c.completed = true;
            c.playing = false;
            if (c.onComplete) c.onComplete();
            if (c.killed) continue;
            // With auto-kill off the finished tween stays in its slot, stopped, and can be
            // restarted through its handle.
            if (c.autoKill) detail::KillCore(*this, c, false);
        }
    }
    Compact();
    updating_ = false;
}

// Killed and adopted tweens can still be in active_ until the next Compact, so they are left out
// here. Paused and finished ones count.
int TweenSystem::activeCount() const {
    int n = 0;
    for (uint32_t index : active_) {
        const TweenCore& c = *slots_[index].core;
        if (!c.killed && c.parent < 0) ++n;
    }
    return n;
}

// ---------------------------------------------------------------------------------------------------------
// Handles

TweenCore* TweenRef::core() const {
    TweenSystem* s = Engine::FindCurrent<TweenSystem>();
    return s && generation_ ? s->Resolve(index_, generation_) : nullptr;
}

// A killed tween still resolves until its slot is freed, so it is filtered out here. The setters
// rely on this: on a dead tween they change nothing and still return the handle for chaining.
TweenCore* TweenRef::liveCore() const {
    TweenCore* c = core();
    return c && !c->killed ? c : nullptr;
}

// Turns false as soon as the linked object is gone, even before Update has marked the tween
// killed.
bool TweenRef::IsActive() const {
    const TweenCore* c = liveCore();
    return c && !LinkDead(*c);
}

// Also true while the tween is still waiting for its delay.
bool TweenRef::IsPlaying() const {
    const TweenCore* c = liveCore();
    return c && c->playing && !c->completed;
}

bool TweenRef::IsComplete() const {
    const TweenCore* c = liveCore();
    return c && c->completed;
}

float TweenRef::Duration(bool includeLoops) const {
    const TweenCore* c = liveCore();
    if (!c) return 0.0f;
    return includeLoops ? c->Total() : c->duration;
}

// Without loops this is the time within the current loop: position 5 with a duration of 2 gives 1,
// and an exact loop end such as 4 gives 0.
float TweenRef::Elapsed(bool includeLoops) const {
    const TweenCore* c = liveCore();
    if (!c) return 0.0f;
    if (includeLoops || c->duration <= 0.0f) return c->position;
    return c->position - c->duration * std::floor(c->position / c->duration);
}

int TweenRef::CompletedLoops() const {
    const TweenCore* c = liveCore();
    return c ? c->completedLoops : 0;
}

const void* TweenRef::target() const {
    const TweenCore* c = liveCore();
    return c ? c->target : nullptr;
}

TweenRef TweenRef::SetEase(Ease ease, float overshootOrAmplitude, float period) const {
    if (TweenCore* c = liveCore()) {
        c->ease = ease;
        c->overshoot = overshootOrAmplitude;
        c->period = period;
        // Eased prefers a curve, so one set earlier has to go or the named ease would have no
        // effect.
        c->curve = nullptr;
    }
    return *this;
}

TweenRef TweenRef::SetEase(std::function<float(float)> curve) const {
    if (TweenCore* c = liveCore()) c->curve = std::move(curve);
    return *this;
}

// Ignored once the tween has started. A delay of 0 marks the wait as done at once.
TweenRef TweenRef::SetDelay(float seconds) const {
    if (TweenCore* c = liveCore(); c && !c->started) {
        c->delay = std::max(0.0f, seconds);
        c->delayDone = c->delay <= 0.0f;
    }
    return *this;
}

TweenRef TweenRef::SetLoops(int loops, LoopType type) const {
    if (TweenCore* c = liveCore()) {
        // Any negative count means endless and is stored as -1; 0 becomes 1.
        c->loops = loops < 0 ? -1 : std::max(1, loops);
        c->loopType = type;
    }
    return *this;
}

TweenRef TweenRef::SetSpeedBased(bool speedBased) const {
    if (TweenCore* c = liveCore(); c && !c->started) c->speedBased = speedBased;
    return *this;
}

TweenRef TweenRef::SetUpdate(bool unscaledTime) const {
    if (TweenCore* c = liveCore()) c->unscaled = unscaledTime;
    return *this;
}

TweenRef TweenRef::SetTarget(const void* target) const {
    if (TweenCore* c = liveCore()) c->target = target;
    return *this;
}

TweenRef TweenRef::SetLink(GameObject* object) const {
    if (TweenCore* c = liveCore()) {
        c->link = object;
        // Kept apart from the reference so that LinkDead can tell a tween that was never linked
        // from one whose object is gone.
        c->linked = object != nullptr;
    }
    return *this;
}

TweenRef TweenRef::SetRelative(bool relative) const {
    if (TweenCore* c = liveCore(); c && !c->started) c->relative = relative;
    return *this;
}

TweenRef TweenRef::SetAutoKill(bool autoKill) const {
    if (TweenCore* c = liveCore()) c->autoKill = autoKill;
    return *this;
}

TweenRef TweenRef::SetLookAt(float lookAhead) const {
    if (TweenCore* c = liveCore()) c->lookAhead = std::clamp(lookAhead, 0.0f, 1.0f);
    return *this;
}

TweenRef TweenRef::OnStart(std::function<void()> callback) const {
    if (TweenCore* c = liveCore()) c->onStart = std::move(callback);
    return *this;
}
TweenRef TweenRef::OnUpdate(std::function<void()> callback) const {
    if (TweenCore* c = liveCore()) c->onUpdate = std::move(callback);
    return *this;
}
TweenRef TweenRef::OnStepComplete(std::function<void()> callback) const {
    if (TweenCore* c = liveCore()) c->onStepComplete = std::move(callback);
    return *this;
}
TweenRef TweenRef::OnComplete(std::function<void()> callback) const {
    if (TweenCore* c = liveCore()) c->onComplete = std::move(callback);
    return *this;
}
TweenRef TweenRef::OnKill(std::function<void()> callback) const {
    if (TweenCore* c = liveCore()) c->onKill = std::move(callback);
    return *this;
}

// onKill runs during this call, but the slot is freed by the next update pass.
void TweenRef::Kill(bool complete) const {
    TweenCore* c = liveCore();
    if (!c || c->parent >= 0) return;  // tweens inside a sequence end with it
    detail::KillCore(Engine::Current().System<TweenSystem>(), *c, complete);
}

void TweenRef::Complete() const {
    TweenCore* c = liveCore();
    if (!c || c->parent >= 0 || c->completed) return;
    TweenSystem& s = Engine::Current().System<TweenSystem>();
    // Starting comes before the total, because it can change the duration the total is made from.
    if (!c->started) detail::Startup(s, *c);
    const float total = c->Total();
    if (!std::isfinite(total)) return;  // an endless tween has no end to go to
    c->position = total;
    detail::Render(s, *c, total);
    c->completed = true;
    c->playing = false;
    if (c->onComplete) c->onComplete();
    if (!c->killed && c->autoKill) detail::KillCore(s, *c, false);
}

// Update reads this flag for top-level tweens; a child takes its time from its sequence.
void TweenRef::Pause() const {
    if (TweenCore* c = liveCore()) c->playing = false;
}

// A finished tween is not resumed by this; Restart clears the completed state.
void TweenRef::Play() const {
    if (TweenCore* c = liveCore(); c && !c->completed) c->playing = true;
}

void TweenRef::TogglePause() const {
    if (TweenCore* c = liveCore()) c->playing ? Pause() : Play();
}

// Startup is not repeated, so the start values stay as first taken and onStart does not run again.
void TweenRef::Restart(bool includeDelay) const {
    TweenCore* c = liveCore();
    if (!c || c->parent >= 0) return;
    c->position = 0.0f;
    c->completedLoops = 0;
    c->completed = false;
    c->playing = true;
    if (includeDelay) {
        c->delayElapsed = 0.0f;
        c->delayDone = c->delay <= 0.0f;
    }
    // Makes RenderSequence treat the next render as a new loop, so callbacks and child completions
    // can happen again.
    c->lastLoop = -1;
    if (c->started) detail::Render(Engine::Current().System<TweenSystem>(), *c, 0.0f);
}

void TweenRef::Rewind() const {
    TweenCore* c = liveCore();
    if (!c || c->parent >= 0) return;
    Restart(true);
    // Has to follow Restart, which sets the tween playing.
    c->playing = false;
}

void TweenRef::Goto(float seconds, bool andPlay) const {
    TweenCore* c = liveCore();
    if (!c || c->parent >= 0) return;
    TweenSystem& s = Engine::Current().System<TweenSystem>();
    if (!c->started) detail::Startup(s, *c);
    c->delayDone = true;
    const float total = c->Total();
    c->position = std::clamp(seconds, 0.0f, total);
    detail::Render(s, *c, c->position);
    // Jumping to the end sets the state without calling onComplete. Loops jumped over are not
    // counted here either; the next update of a playing tween counts them and calls onStepComplete
    // for each.
    c->completed = c->position >= total;
    c->playing = andPlay && !c->completed;
}

// ---------------------------------------------------------------------------------------------------------
// Sequences

namespace {

// Puts `tween` on the sequence's timeline at `at` (its own delay added). Answers the seconds it lasts there.
float Adopt(TweenCore& seq, const TweenRef& tween, float at, size_t position) {
    const TweenSystem& s = Engine::Current().System<TweenSystem>();
    TweenCore* child = nullptr;
    for (uint32_t i : s.active())
        if (s.RefOf(i) == tween) child = &s.CoreAt(i);
    // Children already dropped from active_ are not found and are refused here too. The test
    // against `seq` stops a sequence from containing itself.
    if (!child || child == &seq || child->killed || child->parent >= 0 || child->started) {
        Log::Warning("Sequence: only a new tween that is in no other sequence can be added");
        return -1.0f;
    }
    // From here on Update skips the tween, and Kill, Complete, Restart and Goto on its own handle
    // do nothing.
    child->parent = static_cast<int>(seq.index);
    if (child->speedBased) {
        Log::Warning("Sequence: speed-based timing does not apply to tweens inside a sequence");
        child->speedBased = false;
    }
    // An endless child would make the sequence's end infinite, so it plays once.
    if (child->loops < 0) child->loops = 1;
    // The delay becomes part of the place on the timeline: at 2 with a delay of 0.5 and two loops
    // of 1 second, the child runs from 2.5 to 4.5.
    const float start = at + child->delay;
    child->delay = 0.0f;
    child->delayDone = true;
    TweenCore::Item item;
    item.at = start;
    item.child = static_cast<int>(child->index);
    seq.items.insert(seq.items.begin() + static_cast<std::ptrdiff_t>(std::min(position, seq.items.size())), item);
    // The first child that has a target or a link passes it to a sequence without one, so the
    // whole sequence then ends with that linked object.
    if (!seq.target && child->target) seq.target = child->target;
    if (!seq.linked && child->linked) {
        seq.link = child->link;
        seq.linked = true;
    }
    const float end = start + child->Total();
    seq.sequenceEnd = std::max(seq.sequenceEnd, end);
    // Startup copied the end into the duration once, so a sequence already started needs it
    // updated here.
    if (seq.started) seq.duration = seq.sequenceEnd;
    // The answer is the child's start time, which is at least 0; callers can tell a refusal by the
    // -1.
    return start;
}

// Moves everything on the timeline later by the same amount, the point that Join uses included.
void Shift(TweenCore& seq, float by) {
    for (auto& item : seq.items) item.at += by;
    seq.sequenceEnd += by;
    seq.lastAppendAt += by;
    if (seq.started) seq.duration = seq.sequenceEnd;
}

}  // namespace

Sequence Sequence::Append(TweenRef tween) const {
    TweenCore* seq = liveCore();
    if (!seq || !seq->isSequence) return *this;
    const float at = seq->sequenceEnd;
    // The append point is stored without the child's delay: after appending at 3 a tween delayed
    // by 0.5, Join places the next one at 3, not 3.5.
    if (Adopt(*seq, tween, at, seq->items.size()) >= 0.0f) seq->lastAppendAt = at;
    return *this;
}

Sequence Sequence::Join(TweenRef tween) const {
    TweenCore* seq = liveCore();
    if (!seq || !seq->isSequence) return *this;
    // lastAppendAt stays as it is, so several joined tweens share one starting point.
    Adopt(*seq, tween, seq->lastAppendAt, seq->items.size());
    return *this;
}

Sequence Sequence::Insert(float atSeconds, TweenRef tween) const {
    TweenCore* seq = liveCore();
    if (!seq || !seq->isSequence) return *this;
    Adopt(*seq, tween, std::max(0.0f, atSeconds), seq->items.size());
    return *this;
}

Sequence Sequence::Prepend(TweenRef tween) const {
    TweenCore* seq = liveCore();
    if (!seq || !seq->isSequence) return *this;
    TweenSystem& s = Engine::Current().System<TweenSystem>();
    TweenCore* child = nullptr;
    for (uint32_t i : s.active())
        if (s.RefOf(i) == tween) child = &s.CoreAt(i);
    if (!child) return *this;
    // Measured before Adopt clears the delay. An endless child counts as one loop, matching what
    // Adopt makes of it: a delay of 0.5 and a duration of 1 move the rest by 1.5.
    const float length = child->delay + (child->loops < 0 ? child->duration : child->Total());
    Shift(*seq, length);
    Adopt(*seq, tween, 0.0f, 0);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenCore* seq = liveCore(); seq && seq->isSequence) {
        // Just the end moves, so the gap shows up before the next appended item, or as a pause at
        // the end of the loop.
        seq->sequenceEnd += std::max(0.0f, seconds);
        if (seq->started) seq->duration = seq->sequenceEnd;
    }
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (TweenCore* seq = liveCore(); seq && seq->isSequence) Shift(*seq, std::max(0.0f, seconds));
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    return InsertCallback(liveCore() ? liveCore()->sequenceEnd : 0.0f, std::move(callback));
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    TweenCore* seq = liveCore();
    if (!seq || !seq->isSequence || !callback) return *this;
    TweenCore::Item item;
    item.at = std::max(0.0f, atSeconds);
    item.callback = std::move(callback);
    seq->items.push_back(std::move(item));
    // A callback placed past the end lengthens the timeline so that it can be reached: with an end
    // of 2, one at 3 makes the end 3.
    seq->sequenceEnd = std::max(seq->sequenceEnd, seq->items.back().at);
    if (seq->started) seq->duration = seq->sequenceEnd;
    return *this;
}

}  // namespace Platform
