#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/ObjRef.h"

namespace Platform {
class GameObject;
}

namespace Doll {

class Boss;
class GlassFloor;
class LaserFence;
class PickableBooster;
class SawTrap;

// What of the course the bot looks out for, gathered once per level from the game's own components: the
// laser fences (lit or not, as they show now), the saw blades (with the rail a moving one runs on and the
// way it is seen to move), the dolls, the glass tiles and the boosters on the course.
class HazardMap {
public:
    struct Fence {
        Platform::ObjRef<LaserFence> fence;
        glm::vec3 left{0.0f}, right{0.0f};  // the posts; the deadly beams run between them
        bool lit = true;                    // its beams show
    };
    struct Saw {
        Platform::ObjRef<SawTrap> trap;
        glm::vec3 railA{0.0f}, railB{0.0f};  // a fixed blade's rail is its own point
        glm::vec3 blade{0.0f};                // where the blade is now
        glm::vec3 velocity{0.0f};             // as seen over the last frame
    };

    // Gathers the hazards under `course` (a level's root; nothing for none); again whenever the level changes.
    void Scan(Platform::GameObject* course);
    // Follows the blades and the fences' beams; `dt` is the game time since the last call.
    void Update(float dt);

    std::vector<Fence> fences;
    std::vector<Saw> saws;
    std::vector<Platform::ObjRef<Boss>> dolls;
    std::vector<Platform::ObjRef<GlassFloor>> tiles;
    std::vector<Platform::ObjRef<PickableBooster>> boosters;
};

}  // namespace Doll
