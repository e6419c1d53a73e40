#pragma once
// The tween library's internal record of one tween or sequence. Only the tween sources include this header.
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjRef.h"
#include "platform/tween/Tween.h"

namespace Platform {
class TweenSystem;
}

namespace Platform::detail {

struct TweenCore {
    uint32_t index = 0;

    // Settings.
    float duration = 0.0f;  // of one loop; the speed while a speed-based tween has not started
    float delay = 0.0f;
    Ease ease = Ease::Unset;
    float overshoot = kDefaultOvershoot;
    float period = 0.0f;
    std::function<float(float)> curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool speedBased = false;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    const void* target = nullptr;
    ObjRef<GameObject> link;
    bool linked = false;
    float lookAhead = 0.0f;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    bool killed = false;
    bool playing = true;
    bool started = false;
    bool completed = false;
    bool delayDone = false;
    float delayElapsed = 0.0f;
    float position = 0.0f;  // seconds since the start, loops included
    int completedLoops = 0;
    int parent = -1;  // the sequence driving this tween

    // Behaviour, filled by the tween's maker.
    std::function<void(TweenCore&)> startup;                  // takes the start values
    std::function<float(TweenCore&)> measure;                 // distance covered, for speed-based timing
    std::function<void(TweenCore&, float eased, int loop)> apply;

    // Sequences.
    struct Item {
        float at = 0.0f;
        int child = -1;
        std::function<void()> callback;
        bool childDone = false;
    };
    bool isSequence = false;
    std::vector<Item> items;
    float sequenceEnd = 0.0f;
    float lastAppendAt = 0.0f;
    float lastLocal = -1.0f;
    int lastLoop = -1;

    bool infinite() const { return loops < 0 && duration > 0.0f; }
    float Total() const {
        if (duration <= 0.0f) return 0.0f;
        return loops < 0 ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
    }
    // The change to add again in an incremental loop.
    float Increment(int loop) const { return loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f; }
};

// Shared by the system and the handles.
void Startup(TweenSystem& system, TweenCore& c);
void Render(TweenSystem& system, TweenCore& c, float position);
void KillCore(TweenSystem& system, TweenCore& c, bool complete);

}  // namespace Platform::detail
