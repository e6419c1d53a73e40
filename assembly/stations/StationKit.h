#pragma once
#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "model/data/CourseKinds.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Doll {

class Cam;
class Enemy;

// What every mini-game station is made of, whatever its game: a root across the course that carries the
// game's controller and its gates, a stage beside the track where the game is played, the guard on it, and
// the camera spots that show the game (by CamCakeState: Playing, Lose, Win). The station's cameras outrank
// the run's while the station is active, so switching the station off hands the view back to the run.
namespace StationKit {

constexpr int kCameraPriority = 20;

// A camera spot: where it stands and what it looks at, relative to the stage's centre on its floor.
struct Spot {
    glm::vec3 position;
    glm::vec3 lookAt;
    float fieldOfView = 50.0f;
};

struct Layout {
    glm::vec3 stage{14.0f, 0.0f, 0.0f};  // the stage's centre on its floor, from the station's origin
    float stageSize = 7.0f;  // its floor's side; 0 for a stage that brings its own floor
    glm::vec3 guard{0.0f, 0.0f, 1.6f};  // where the guard stands on the stage, facing -z
    std::array<Spot, 4> spots{};        // by CamCakeState; None is unused
};

struct Parts {
    Platform::GameObject* root = nullptr;
    Platform::Transform* stage = nullptr;
    Enemy* guard = nullptr;
    Cam* cams = nullptr;
};

// The station `name` under parent, laid out as `layout` says.
Parts Build(Platform::Transform& parent, std::string name, const Layout& layout);

}  // namespace StationKit
}  // namespace Doll
