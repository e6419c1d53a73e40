#pragma once
#include <vector>

namespace Platform {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace Platform

namespace Doll::HazardArt {

// An icy glow around the player: a ring of frost on the ground and drifting sparkles, both sized by their
// start size (the aura's diameter).
struct FreezeAura {
    Platform::GameObject* root = nullptr;
    std::vector<Platform::ParticleSystem*> glows;
};
FreezeAura BuildFreezeAura(Platform::Transform& parent);

}  // namespace Doll::HazardArt
