#pragma once

namespace Platform {
class Scene;
class World;
}  // namespace Platform

namespace Doll {

// A showcase of the presentation layer: a course strip with its hazards, the doll, a crowd of 100 running
// runners, the camera rig, particles, lasers and a UI panel. Stands in for the game scene in pictures.
constexpr int kDemoSceneIndex = 100;

void BuildDemoScene(Platform::Scene& scene);
void RegisterDemoScene(Platform::World& world);

}  // namespace Doll
