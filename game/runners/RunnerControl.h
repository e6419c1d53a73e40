#pragma once
#include <optional>

#include <glm/vec3.hpp>

namespace Doll {

// What a runner's driver tells it to do: the player's input (the on-screen joystick, which the autoplay bot
// plays through too, or the keys) or an NPC's brain. Each part is an order, given or not; the runner carries
// out the orders given at once (Character::Drive) and keeps the rest of its motion as it is.
struct RunnerControl {
    // Turn to travel this way (horizontal, of unit length).
    std::optional<glm::vec3> face{};
    // Start running, or stop: a runner that stops stands still. A running runner is what the doll catches.
    std::optional<bool> run{};
    // Travel over the ground at this horizontal velocity, whichever way it faces (a stick's push)...
    std::optional<glm::vec3> velocity{};
    // ...or, without one, at this speed along its facing after any turn (an NPC runs where it looks).
    std::optional<float> ahead{};
    // A hop to this point, at the runner's own height.
    std::optional<glm::vec3> hopTo{};

    // Standing where it is, running or not.
    static RunnerControl Halt() { return {.velocity = glm::vec3(0.0f)}; }
};

}  // namespace Doll
