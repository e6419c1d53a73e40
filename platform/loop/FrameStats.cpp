/*
 * Accumulates how long each phase of a frame took and prints a table of means and worst cases. Add
 * folds one frame into running sums and maxima without keeping a history, so memory stays constant
 * however long the loop runs. Means are divided out when asked for, and Summary reads the same
 * totals to build its text.
 */
#include "platform/loop/FrameStats.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace Platform {

const char* FramePhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Input: return "input";
        case FramePhase::FixedSteps: return "fixed steps";
        case FramePhase::Update: return "update";
        case FramePhase::Routines: return "routines";
        case FramePhase::Tweens: return "tweens";
        case FramePhase::LateUpdate: return "late update";
        case FramePhase::Render: return "render";
        case FramePhase::EndOfFrame: return "end of frame";
    }
    // Reached when the value is outside the enum, such as one cast from 8.
    return "?";
}

double PhaseTimes::total() const { return std::accumulate(seconds.begin(), seconds.end(), 0.0); }

void FrameStats::Add(const PhaseTimes& frame) {
    ++frames_;
    last_ = frame;
    for (std::size_t i = 0; i < kFramePhaseCount; ++i) {
        sum_.seconds[i] += frame.seconds[i];
        max_.seconds[i] = std::max(max_.seconds[i], frame.seconds[i]);
    }
    const double total = frame.total();
    frameSum_ += total;
    // Kept apart from the phase maxima, which may come from different frames. With input/render
    // times of 2/5 and then 4/1, the phase maxima add up to 9, but the worst frame took 7.
    frameMax_ = std::max(frameMax_, total);
}

// Before the first Add this gives 0 instead of dividing by zero.
double FrameStats::MeanSeconds(FramePhase p) const { return frames_ ? sum_[p] / static_cast<double>(frames_) : 0.0; }

std::string FrameStats::Summary() const {
    std::string out = "frame phases over " + std::to_string(frames_) + " frames (ms, mean / worst)\n";
    char line[96];
    for (std::size_t i = 0; i < kFramePhaseCount; ++i) {
        const auto phase = static_cast<FramePhase>(i);
        std::snprintf(line, sizeof line, "  %-13s %8.3f / %8.3f\n", FramePhaseName(phase), MeanSeconds(phase) * 1e3,
                      MaxSeconds(phase) * 1e3);
        out += line;
    }
    std::snprintf(line, sizeof line, "  %-13s %8.3f / %8.3f\n", "frame", MeanFrameSeconds() * 1e3,
                  MaxFrameSeconds() * 1e3);
    out += line;
    return out;
}

}  // namespace Platform
