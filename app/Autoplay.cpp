/*
 * Puts the bot behind the engine's frame hooks: apart from the report's JSON and the stateless
 * lane steering, calls go straight to one BotRun, owned here for the life of the system.
 */
#include "app/Autoplay.h"

#include <cstdio>

#include "app/bot/BotRun.h"
#include "app/bot/HazardMap.h"
#include "app/bot/Steering.h"

namespace Doll {

std::string RunReport::ToJson() const {
    char seconds_[32];
    std::snprintf(seconds_, sizeof seconds_, "%.2f", static_cast<double>(seconds));
    return "{\"level\":" + std::to_string(level) + ",\"win\":" + (win ? "true" : "false") +
           ",\"rank\":" + std::to_string(rank) + ",\"gold\":" + std::to_string(gold) + ",\"cause\":\"" + cause +
           "\",\"seconds\":" + seconds_ + "}";
}

glm::vec2 Autoplay::Steer(const glm::vec3& position) {
    static const HazardMap kNoHazards;
    RunnerView view;
    view.position = position;
    // No answer from the pilot becomes (0, 1), the stick pushed straight forward.
    return Steering::Pilot().Steer(view, kNoHazards).value_or(glm::vec2(0.0f, 1.0f));
}

Autoplay::Autoplay(Platform::Engine& engine, Settings settings)
    : run_(std::make_unique<BotRun>(engine, std::move(settings))) {}

// Defaulted here because destroying the unique_ptr needs BotRun complete, and the header only
// declares it.
Autoplay::~Autoplay() = default;

void Autoplay::BeginFrame() { run_->BeginFrame(); }

void Autoplay::EndFrame() { run_->EndFrame(); }

int Autoplay::runsDone() const { return run_->runsDone(); }

int Autoplay::directPresses() const { return run_->directPresses(); }

}  // namespace Doll
