/*
 * Gives each test its own engine, which moves on only when the test steps it.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/loop/Engine.h"
#include "platform/util/Log.h"

namespace DollTest {

// A fresh engine per test, stepped by hand at the headless frame time.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    EngineFixture() : engine_(std::make_unique<Platform::Engine>()) {}

    Platform::Engine& engine() { return *engine_; }
    Platform::World& world() { return engine_->world(); }
    void Step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) engine_->RunFrame(dt);
    }
    void StepSeconds(float seconds, float dt = kFrame) {
        // Adding 0.5 rounds to the nearest frame: 0.3 s gives 18, even if the division lands just
        // below. Less than half a frame steps nothing.
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        Step(frames, dt);
    }

    std::unique_ptr<Platform::Engine> engine_;
};

}  // namespace DollTest
