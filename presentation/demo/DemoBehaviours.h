#pragma once
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/scene/Component.h"
#include "presentation/art/RunnerModel.h"
#include "presentation/art/RunnerPoses.h"

namespace Platform {
class LineRenderer;
class UiFlyTo;
class UiRect;
}  // namespace Platform

namespace Doll::Demo {

// Plays one clip on a runner and jogs it down the course, back to the start after `loopLength`.
class DemoRunner : public Platform::Component {
public:
    RunnerRig rig;
    RunnerClip clip = RunnerClip::Run;
    float phase = 0.0f;
    float speed = 3.0f;
    float startZ = 0.0f;
    float loopLength = 50.0f;

    void Update() override;

private:
    float time_ = 0.0f;
};

// Turns a joint about its local axis at a steady rate (saw blades).
class Spinner : public Platform::Component {
public:
    glm::vec3 degreesPerSecond{0, 0, 360};
    void Update() override;
};

// Sweeps the doll's head between looking at the runners and turned away.
class DollHead : public Platform::Component {
public:
    Platform::Transform* head = nullptr;
    float period = 6.0f;
    void Update() override;

private:
    float time_ = 0.0f;
};

// Rebuilds a fan-shaped mesh on the ground every frame: the doll's drawn view, a run-time mesh.
class ViewFan : public Platform::Component {
public:
    float radius = 26.0f;
    float angle = 70.0f;
    int steps = 48;
    void Awake() override;
    void LateUpdate() override;

private:
    Platform::MeshPtr mesh_;
    Platform::MeshBuilder builder_;
    float time_ = 0.0f;
};

// Keeps a laser beam between two points, its texture flowing along it.
class LaserBeam : public Platform::Component {
public:
    Platform::Transform* from = nullptr;
    Platform::Transform* to = nullptr;
    void LateUpdate() override;
};

// Sends one flight of coins as soon as the UI has been laid out, so a still picture shows them in the air.
class FirstFlight : public Platform::Component {
public:
    void Aim(Platform::UiFlyTo* fly, Platform::UiRect* from, Platform::UiRect* to);
    void Update() override;

private:
    Platform::UiFlyTo* fly_ = nullptr;
    Platform::UiRect* from_ = nullptr;
    Platform::UiRect* to_ = nullptr;
};

}  // namespace Doll::Demo
