#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "model/data/RunnerKinds.h"
#include "services/tracking/ITracker.h"
#include "tests/support/EngineFixture.h"

namespace Platform {
class GameObject;
class Joystick;
class ScriptedInput;
}  // namespace Platform

namespace Doll {
class NPC;
class Player;
}  // namespace Doll

namespace DollTest {

// Every analytics event, as "name key=value key=value".
class RunnerEventLog : public Tamsort::Tracking::ITracker {
public:
    std::vector<std::string>* lines;
    explicit RunnerEventLog(std::vector<std::string>* out) : lines(out) {}
    void Init() override {}
    void TrackScreen(std::string_view) override {}
    void TrackEvent(std::string_view e) override { Add(std::string(e)); }
    void TrackEvent(std::string_view e, std::string_view p, std::string_view v) override { Add(Line(e, {{p, v}})); }
    void TrackEvent(std::string_view e, std::string_view p, int v) override { Add(Line(e, {{p, std::to_string(v)}})); }
    void TrackEvent(std::string_view e, std::string_view p1, std::string_view v1, std::string_view p2,
                    std::string_view v2) override {
        Add(Line(e, {{p1, v1}, {p2, v2}}));
    }
    void TrackEvent(std::string_view e, std::string_view p1, std::string_view v1, std::string_view p2, int v2) override {
        Add(Line(e, {{p1, v1}, {p2, std::to_string(v2)}}));
    }
    void TrackEvent(std::string_view e, std::string_view p1, int v1, std::string_view p2, int v2) override {
        Add(Line(e, {{p1, std::to_string(v1)}, {p2, std::to_string(v2)}}));
    }
    void TrackEvent(std::string_view e, std::string_view p1, std::string_view v1, std::string_view p2,
                    std::string_view v2, std::string_view p3, std::string_view v3) override {
        Add(Line(e, {{p1, v1}, {p2, v2}, {p3, v3}}));
    }
    void TrackEvent(std::string_view e, std::string_view p1, std::string_view v1, std::string_view p2,
                    std::string_view v2, std::string_view p3, int v3) override {
        Add(Line(e, {{p1, v1}, {p2, v2}, {p3, std::to_string(v3)}}));
    }
    void TrackUserProperty(std::string_view, std::string_view) override {}
    void SetCollectDataEnabled(bool) override {}
    void TrackLevelStart(int) override {}
    void TrackLevelCompleted(int, int) override {}
    void TrackLevelFail(int, int) override {}

private:
    using Param = std::pair<std::string_view, std::string>;
    static std::string Line(std::string_view e, std::initializer_list<std::pair<std::string_view, std::string_view>> ps) {
        std::string out(e);
        for (const auto& [k, v] : ps) out += " " + std::string(k) + "=" + std::string(v);
        return out;
    }
    void Add(std::string line) { lines->push_back(std::move(line)); }
};

// A bare engine with what runners need (input, physics, animation, tweens, the tick manager, pools and the
// runner templates) over a flat floor whose top is y = 0, 8 wide (|x| < 4) and 400 long from z = -50.
class RunnerFixture : public EngineFixture {
protected:
    RunnerFixture();
    ~RunnerFixture() override;

    // An NPC from its template at pos, set up as the level does, of the given intelligence.
    Doll::NPC* SpawnNPC(const glm::vec3& pos, Doll::IntelligenceType type = Doll::IntelligenceType::Smart);
    // The player model, active and set up for a run at pos.
    Doll::Player* SpawnPlayer(const glm::vec3& pos = {0, 0, 0});
    // A static box obstacle with a tag.
    Platform::GameObject* Obstacle(const char* tag, const glm::vec3& centre, const glm::vec3& size = {0.4f, 1.0f, 0.2f});
    // Ticks until the runner settles on the floor.
    void Settle() { StepSeconds(0.3f); }
    // Steps until the condition holds; false after maxFrames.
    template <class Pred>
    bool StepUntil(Pred pred, int maxFrames) {
        for (int i = 0; i < maxFrames && !pred(); ++i) Step();
        return pred();
    }
    Platform::ScriptedInput& Script();

    std::vector<std::string> analytics;
    Platform::Joystick* joystick = nullptr;
};

}  // namespace DollTest
