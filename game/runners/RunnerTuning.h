#pragma once
#include <map>
#include <string>

#include "platform/render/Color.h"

namespace Doll {

class ContentReader;

// Runner tuning the game's other assets leave open, read from assets/data/runner_tuning.json.
struct RunnerTuning {
    // The physical body every runner stands on.
    struct Body {
        float mass = 1.0f;
        float radius = 0.3f;
        float height = 1.7f;
        // The capsule reaches this far below the runner's pivot, so a runner resting on the ground keeps its
        // pivot above y = 0 (the stand-up check reads "above 0" as "still on the course").
        float footLift = 0.03f;
        float triggerRadius = 0.35f;  // an NPC's trigger, met by doors and the goal
    } body;

    // Tracksuit colour of each body material id of the sprite collection (matAI and matbody).
    std::map<std::string, Platform::Color> suits;
    Platform::Color freezeTint = Platform::Colors::White;

    // The tracksuit colour of a material id; white (no tint) for an unknown one.
    Platform::Color SuitColor(const std::string& materialId) const;

    static RunnerTuning Read(const ContentReader& reader);
    static RunnerTuning Load();
    // The tuning read at start-up (loaded on first use when start-up did not).
    static const RunnerTuning& Shared();
    static void SetShared(RunnerTuning tuning);
};

}  // namespace Doll
