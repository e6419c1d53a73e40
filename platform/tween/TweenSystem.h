#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/loop/EngineSystem.h"
#include "platform/tween/Tween.h"

namespace Platform {

// Runs every tween once per frame, after the routines (EngineSystem::AfterRoutines), on scaled time or, for
// tweens set to unscaled update, on real time: with the time scale at 0 scaled tweens stand still and unscaled
// ones go on. Tweens created during the update pass start being updated in the next frame.
class TweenSystem : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    void AfterRoutines(float deltaTime, float unscaledDeltaTime) override;
    // One update pass (what AfterRoutines does; tests may call it directly).
    void Update(float deltaTime, float unscaledDeltaTime);

    // The ease of tweens that set none (out-quad) and whether finished tweens are killed (yes).
    Ease defaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease == Ease::Unset ? Ease::OutQuad : ease; }
    bool defaultAutoKill() const { return defaultAutoKill_; }
    void SetDefaultAutoKill(bool value) { defaultAutoKill_ = value; }

    // Tweens and sequences alive at top level (not counting tweens inside sequences).
    int activeCount() const;

    // Internal: the tween library's storage.
    detail::TweenCore* Resolve(uint32_t index, uint32_t generation) const;
    TweenRef Create(float duration);
    const std::vector<uint32_t>& active() const { return active_; }
    detail::TweenCore& CoreAt(uint32_t index) const { return *slots_[index].core; }
    TweenRef RefOf(uint32_t index) const { return TweenRef(index, slots_[index].generation); }

private:
    struct Slot {
        std::unique_ptr<detail::TweenCore> core;
        uint32_t generation = 1;
    };
    void Free(uint32_t index);
    void Compact();

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_;  // top-level tweens, in creation order
    bool updating_ = false;
    Ease defaultEase_ = Ease::OutQuad;
    bool defaultAutoKill_ = true;
};

}  // namespace Platform
