#pragma once
// A headless demo of the simulation services, shared by tests and benchmarks: a ground strip with side walls,
// a capsule runner steered by the on-screen joystick (through ScriptedInput in tests), a crowd of capsules
// running down the course with their velocity set every physics tick and bumping into each other, a trigger
// gate that counts who enters it, and a fan of 901 rays cast from one point every frame (the doll's view cone).
#include <cmath>
#include <string>
#include <vector>

#include "platform/input/Joystick.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/Physics.h"
#include "tests/support/SimulationSystems.h"

namespace DollDemo {

using namespace Platform;

constexpr int kRunnerLayer = 11;
constexpr int kWallLayer = 12;

struct DemoSettings {
    int crowd = 50;
    float crowdSpeedMin = 3.0f;  // the front rows are slow, the back rows fast: they catch up and collide
    float crowdSpeedMax = 5.0f;
    float runnerSpeed = 5.0f;
    int fanRays = 901;
    float fanAngle = 90.0f;
    float fanRadius = 50.0f;
    float trackLength = 200.0f;
};

// Steers its rigidbody with the joystick named "Joystick", every physics tick.
struct JoystickRunner : Component {
    float speed = 5.0f;
    void FixedUpdate() override {
        auto* rb = GetComponent<Rigidbody>();
        const Joystick* j = Joystick::Find("Joystick");
        const float h = j ? j->Horizontal() : 0.0f;
        const float v = j ? j->Vertical() : 0.0f;
        rb->SetVelocity({h * speed, rb->velocity().y, v * speed});
    }
};

// Runs down the course (+z) at its speed, every physics tick; counts the bumps.
struct CrowdRunner : Component {
    float speed = 4.0f;
    int bumps = 0;
    void FixedUpdate() override {
        auto* rb = GetComponent<Rigidbody>();
        rb->SetVelocity({0.0f, rb->velocity().y, speed});
    }
    void OnCollisionEnter(const Collision& c) override {
        if (c.gameObject->GetComponent<CrowdRunner>()) ++bumps;
    }
};

// A trigger volume that counts the runners entering it (once per collider pair) and leaving.
struct EntryCounter : Component {
    int entries = 0;
    int exits = 0;
    void OnTriggerEnter(Collider& other) override {
        if (other.gameObject()->CompareTag("Player")) ++entries;
    }
    void OnTriggerExit(Collider& other) override {
        if (other.gameObject()->CompareTag("Player")) ++exits;
    }
};

// Casts `rays` rays over `angle` degrees around its forward axis, `radius` long, every frame (as the doll's
// cone does, with transform sync suspended around the casts); keeps the end points and the hits.
struct RayFan : Component {
    int rays = 901;
    float angle = 90.0f;
    float radius = 50.0f;
    int hits = 0;
    int runnerHits = 0;
    std::vector<glm::vec3> points;
    void Update() override { Cast(); }
    void Cast() {
        points.clear();
        points.reserve(static_cast<size_t>(rays));
        hits = runnerHits = 0;
        const glm::vec3 origin = transform().position();
        const float yaw = transform().eulerAngles().y;
        Physics::SyncTransforms();
        Physics::SetAutoSyncTransforms(false);
        for (int i = 0; i < rays; ++i) {
            const float a = glm::radians(yaw - angle / 2 + angle * static_cast<float>(i) / static_cast<float>(rays - 1));
            const glm::vec3 dir(std::sin(a), 0.0f, std::cos(a));
            RaycastHit hit;
            if (Physics::Raycast(origin, dir, hit, radius, Physics::kDefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore)) {
                ++hits;
                if (hit.transform->gameObject()->layer() == kRunnerLayer) ++runnerHits;
                points.push_back(hit.point);
            } else {
                points.push_back(origin + dir * radius);
            }
        }
        Physics::SetAutoSyncTransforms(true);
    }
};

struct DemoScene {
    GameObject* ground = nullptr;
    GameObject* runner = nullptr;
    Joystick* joystick = nullptr;
    std::vector<GameObject*> crowd;
    EntryCounter* gate = nullptr;
    RayFan* fan = nullptr;

    static GameObject* Capsule(const std::string& name, glm::vec3 feet) {
        GameObject* o = GameObject::Create(name);
        o->SetTag("Player");
        o->SetLayer(kRunnerLayer);
        o->transform().SetPosition(feet);
        auto* c = o->AddComponent<CapsuleCollider>();
        c->SetRadius(0.35f);
        c->SetHeight(1.8f);
        c->SetCenter({0.0f, 0.9f, 0.0f});
        auto* rb = o->AddComponent<Rigidbody>();
        rb->SetFreezeRotation(true);
        return o;
    }

    static GameObject* Block(const std::string& name, glm::vec3 centre, glm::vec3 size, int layer = 0) {
        GameObject* o = GameObject::Create(name);
        o->SetLayer(layer);
        o->transform().SetPosition(centre);
        o->AddComponent<BoxCollider>()->SetSize(size);
        return o;
    }

    // Builds the scene in the current world; the engine needs the simulation systems (DollTest::AddSimulationSystems).
    static DemoScene Build(const DemoSettings& s = {}) {
        LayerMask::SetLayerName(kRunnerLayer, "Runner");
        LayerMask::SetLayerName(kWallLayer, "Wall");
        DemoScene d;
        const float half = s.trackLength / 2.0f;
        d.ground = Block("Ground", {0.0f, -0.5f, half - 10.0f}, {12.0f, 1.0f, s.trackLength});
        d.ground->SetTag("Ground");
        Block("WallLeft", {-6.5f, 1.0f, half - 10.0f}, {1.0f, 2.0f, s.trackLength}, kWallLayer);
        Block("WallRight", {6.5f, 1.0f, half - 10.0f}, {1.0f, 2.0f, s.trackLength}, kWallLayer);

        GameObject* stick = GameObject::Create("Joystick");
        d.joystick = stick->AddComponent<Joystick>();

        d.runner = Capsule("Runner", {0.0f, 0.0f, -6.0f});
        d.runner->AddComponent<JoystickRunner>()->speed = s.runnerSpeed;

        const int perRow = 5;
        const int rows = (s.crowd + perRow - 1) / perRow;
        for (int i = 0; i < s.crowd; ++i) {
            const int row = i / perRow;
            const float x = -3.0f + 1.5f * static_cast<float>(i % perRow) + (row % 2 ? 0.4f : 0.0f);
            const float z = 1.5f * static_cast<float>(rows - 1 - row);  // row 0 in front
            GameObject* o = Capsule("Npc" + std::to_string(i), {x, 0.0f, z});
            const float k = rows > 1 ? static_cast<float>(row) / static_cast<float>(rows - 1) : 0.0f;
            o->AddComponent<CrowdRunner>()->speed = s.crowdSpeedMin + (s.crowdSpeedMax - s.crowdSpeedMin) * k;
            d.crowd.push_back(o);
        }

        GameObject* gate = Block("Gate", {0.0f, 1.5f, 40.0f}, {12.0f, 3.0f, 1.0f});
        gate->GetComponent<BoxCollider>()->SetIsTrigger(true);
        d.gate = gate->AddComponent<EntryCounter>();

        // The fan looks back down the course from beyond the gate, at runner height.
        GameObject* eye = GameObject::Create("Eye");
        eye->transform().SetPosition({0.0f, 0.9f, 60.0f});
        eye->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
        d.fan = eye->AddComponent<RayFan>();
        d.fan->rays = s.fanRays;
        d.fan->angle = s.fanAngle;
        d.fan->radius = s.fanRadius;
        return d;
    }
};

}  // namespace DollDemo
