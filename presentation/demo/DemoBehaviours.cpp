/*
 * Small self-running behaviours that animate a demo scene: a jogging runner, spinning parts, a
 * turning head, a pulsing view fan, a laser and one flight of coins. They work independently, and
 * those that move over time add up the frame time themselves.
 */
#include "presentation/demo/DemoBehaviours.h"

#include <cmath>

#include "platform/loop/Time.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiFlyTo.h"
#include "platform/ui/UiRect.h"

namespace Doll::Demo {

void DemoRunner::Update() {
    time_ += Platform::Time::deltaTime();
    // The phase shifts only the pose, not the distance, so runners can be out of step yet level.
    // At speed 3 a 50 unit loop restarts after about 16.7 seconds.
    PoseRunner(rig, clip, time_ + phase);
    if (speed <= 0.0f) return;
    glm::vec3 p = transform().localPosition();
    p.z = startZ + std::fmod(time_ * speed, loopLength);
    transform().SetLocalPosition(p);
}

void Spinner::Update() { transform().Rotate(degreesPerSecond * Platform::Time::deltaTime()); }

void DollHead::Update() {
    time_ += Platform::Time::deltaTime();
    // Mostly still at either end, turning quickly between.
    const float s = std::sin(6.2831853f * time_ / period);
    // Dividing by tanh(4) makes the ends exactly 0 and 1. At s = 0.5 the head is already at about
    // 177 degrees.
    const float turn = 0.5f + 0.5f * std::tanh(s * 4.0f) / std::tanh(4.0f);
    if (head) head->SetLocalEulerAngles({0, 180.0f * turn, 0});
}

void ViewFan::Awake() {
    mesh_ = std::make_shared<Platform::Mesh>("View Mesh");
    mesh_->MarkDynamic();
    if (auto* filter = GetComponent<Platform::MeshFilter>()) filter->SetMesh(mesh_);
}

void ViewFan::LateUpdate() {
    time_ += Platform::Time::deltaTime();
    builder_.Clear();
    const glm::vec3 up{0, 1, 0};
    const uint32_t centre = builder_.AddVertex({0, 0, 0}, up);
    const float reach = radius * (0.92f + 0.08f * std::sin(time_ * 3.0f));
    for (int i = 0; i <= steps; ++i) {
        const float a = glm::radians(-angle * 0.5f + angle * static_cast<float>(i) / steps);
        builder_.AddVertex({std::sin(a) * reach, 0, std::cos(a) * reach}, up);
    }
    // The rim has steps + 1 points, so the last triangle's centre + 2 + i is the final vertex.
    for (int i = 0; i < steps; ++i) builder_.AddTriangleFacing(centre, centre + 1 + i, centre + 2 + i, up);
    builder_.ApplyTo(*mesh_);
}

void LaserBeam::LateUpdate() {
    auto* line = GetComponent<Platform::LineRenderer>();
    if (!line || !from || !to) return;
    const glm::vec3 points[2] = {from->position(), to->position() + glm::vec3(0, 1.1f, 0)};
    line->SetPositions(points);
    if (auto& m = line->sharedMaterial()) m->mainTextureOffset.x -= Platform::Time::deltaTime() * 4.0f;
}

void FirstFlight::Aim(Platform::UiFlyTo* fly, Platform::UiRect* from, Platform::UiRect* to) {
    fly_ = fly;
    from_ = from;
    to_ = to;
}

void FirstFlight::Update() {
    if (!fly_ || from_->layoutSize().x <= 0.0f || to_->layoutSize().x <= 0.0f) return;
    fly_->Fly(from_->canvasCenter(), to_->canvasCenter(), 14);
    // Part-way through, so a still picture shows the coins spread in the air.
    fly_->Advance(fly_->duration * 0.45f);
    // Clearing the pointer makes this run once per Aim.
    fly_ = nullptr;
}

}  // namespace Doll::Demo
