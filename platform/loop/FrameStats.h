#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Platform {

// The frame loop's phases, in the order Engine::RunFrame runs them.
enum class FramePhase : uint8_t { Input, FixedSteps, Update, Routines, Tweens, LateUpdate, Render, EndOfFrame };
inline constexpr std::size_t kFramePhaseCount = 8;

// The name a phase is shown and printed under.
const char* FramePhaseName(FramePhase phase);

// Wall seconds each phase of one frame took.
struct PhaseTimes {
    std::array<double, kFramePhaseCount> seconds{};

    double& operator[](FramePhase p) { return seconds[static_cast<std::size_t>(p)]; }
    double operator[](FramePhase p) const { return seconds[static_cast<std::size_t>(p)]; }
    double total() const;
};

// Per-phase timing of the frames run so far: the last frame, and each phase's mean and worst.
class FrameStats {
public:
    void Add(const PhaseTimes& frame);
    void Reset() { *this = FrameStats(); }

    uint64_t frames() const { return frames_; }
    const PhaseTimes& last() const { return last_; }
    double MeanSeconds(FramePhase p) const;
    double MaxSeconds(FramePhase p) const { return max_[p]; }
    double MeanFrameSeconds() const { return frames_ ? frameSum_ / static_cast<double>(frames_) : 0.0; }
    double MaxFrameSeconds() const { return frameMax_; }

    // One line per phase and one for the whole frame: mean and worst in milliseconds.
    std::string Summary() const;

private:
    uint64_t frames_ = 0;
    PhaseTimes last_;
    PhaseTimes sum_;
    PhaseTimes max_;
    double frameSum_ = 0.0;
    double frameMax_ = 0.0;
};

}  // namespace Platform
