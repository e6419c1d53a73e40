/*
 * Keeps a list of animators and ticks the enabled ones once per frame, on scaled or real time as
 * each asks. Animators join through Register and leave through Unregister; the constructor picks
 * up those enabled earlier. Each pass walks a copy of the list, so an animator registered during a
 * pass first ticks in the next, and entries of destroyed animators are dropped at the end.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/scene/World.h"

namespace Platform {
AnimationSystem::AnimationSystem() {
    // Animators already enabled in the current world join now.
    if (World* w = World::TryCurrent())
        for (Animator* a : w->FindObjectsOfType<Animator>())
            if (a->isActiveAndEnabled()) Register(a);
}

void AnimationSystem::Register(Animator* animator) {
    if (!animator) return;
    // A second entry would tick the animator twice in one frame.
    for (const auto& ref : animators_)
        if (ref.Get() == animator) return;
    animators_.emplace_back(animator);
}

void AnimationSystem::Unregister(Animator* animator) {
    std::erase_if(animators_, [animator](const ObjRef<Animator>& ref) { return !ref || ref.Get() == animator; });
}

int AnimationSystem::animatorCount() const {
    return static_cast<int>(std::count_if(animators_.begin(), animators_.end(), [](const auto& r) { return bool(r); }));
}

void AnimationSystem::AfterRoutines(float deltaTime, float unscaledDeltaTime) {
    // Events may enable, disable or destroy animators: walk a copy, kept between frames for its storage.
    std::vector<ObjRef<Animator>> snapshot = std::move(snapshot_);
    snapshot.assign(animators_.begin(), animators_.end());
    for (const auto& ref : snapshot) {
        Animator* a = ref.Get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Tick(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime);
    }
    snapshot_ = std::move(snapshot);
    std::erase_if(animators_, [](const ObjRef<Animator>& r) { return !r; });
}

}  // namespace Platform
