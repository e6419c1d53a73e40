#pragma once

namespace Platform {
class GameObject;
class LineRenderer;
class ParticleSystem;
class Transform;
}  // namespace Platform

namespace Doll::HazardArt {

// The doll's shot: a thick flowing beam, a burst of sparks where it hits and a flash at the eye.
struct DollBeam {
    Platform::GameObject* root = nullptr;
    Platform::LineRenderer* line = nullptr;
    Platform::ParticleSystem* hit = nullptr;
    Platform::ParticleSystem* flash = nullptr;
};
DollBeam BuildDollBeam();

// One beam of a laser fence, a child of `group`, with no points yet.
Platform::LineRenderer* BuildFenceBeam(Platform::Transform& group);

}  // namespace Doll::HazardArt
