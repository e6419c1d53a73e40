/*
 * Checks when a ParticleSystem emits, how long its particles live, and how Play and Stop act on it
 * and on its children. Some tests drive one system directly with Simulate, which gives exact times
 * to count against. Others advance the whole engine with Step, where the system is updated as part
 * of the frame.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

using Platform::ParticleSystem;

namespace {

class RenderParticles : public DollTest::EngineFixture {
protected:
    // Starts with no continuous emission and a 1 s lifetime, so the particles in a test come from
    // the bursts, rate or Emit call it sets up itself.
    ParticleSystem* System(bool playOnAwake = false) {
        auto* p = Platform::GameObject::Create("fx")->AddComponent<ParticleSystem>();
        p->playOnAwake = playOnAwake;
        p->startLifetime = 1.0f;
        p->rateOverTime = 0.0f;
        return p;
    }
};

TEST_F(RenderParticles, BurstsAndRateEmitOnScheduleAndParticlesDieAtTheirLifetime) {
    ParticleSystem* p = System();
    p->duration = 2.0f;
    p->rateOverTime = 10.0f;
    p->bursts = {{0.5f, 20}, {0.0f, 5}};  // out of order on purpose
    p->Play();
    p->Simulate(0.25f);
    EXPECT_EQ(p->particleCount(), 5 + 2);  // the burst at 0, and 10/s for 0.25 s (2.5, whole ones)
    p->Simulate(0.25f);
    // By 0.5 s the rate has given 0.5 * 10 = 5 particles. The half particle left over from the
    // first step must therefore be carried on: dropping it would give only 4.
    EXPECT_EQ(p->particleCount(), 5 + 20 + 5);
    p->Stop();
    p->Simulate(0.76f);  // the first seven, born 0.25 s earlier, pass their 1 s lifetime
    // 30 - 7 = 23; the particles from the second step are still under 1 s old.
    EXPECT_EQ(p->particleCount(), 23);
    p->Simulate(0.25f);
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(RenderParticles, PoolIsCappedAndNeverGrowsAcrossCycles) {
    ParticleSystem* p = System();
    p->maxParticles = 50;
    p->rateOverTime = 1000.0f;
    p->duration = 0.5f;
    p->Play();
    p->Simulate(0.2f);
    // The rate asks for 1000 * 0.2 = 200 particles, and the cap holds the count at 50.
    EXPECT_EQ(p->particleCount(), 50);
    // Another 5 s, which is ten cycles of 0.5 s. Particles die and are replaced all along, and the
    // pool must be full again at the end.
    for (int i = 0; i < 100; ++i) p->Simulate(0.05f);
    EXPECT_EQ(p->particleCount(), 50);
}

TEST_F(RenderParticles, StopEndsEmissionAndOnlyClearingStopRemovesLiveParticles) {
    struct Case {
        Platform::ParticleStop how;
        bool particlesLeft;
    };
    for (const Case c : {Case{Platform::ParticleStop::StopEmitting, true}, Case{Platform::ParticleStop::StopEmittingAndClear, false}}) {
        ParticleSystem* p = System();
        p->bursts = {{0.0f, 10}};
        p->Play();
        p->Simulate(0.1f);
        p->Stop(true, c.how);
        EXPECT_FALSE(p->isPlaying());
        EXPECT_EQ(p->particleCount() > 0, c.particlesLeft);
        // Less than the lifetime, so particles kept by StopEmitting are still there, and a cleared
        // system must stay empty.
        p->Simulate(0.1f);
        EXPECT_EQ(p->particleCount() > 0, c.particlesLeft) << "no new particles after Stop";
    }
}

TEST_F(RenderParticles, OneShotSystemStopsPlayingOnceItsLastParticleDies) {
    ParticleSystem* p = System(/*playOnAwake=*/true);
    p->loop = false;
    p->duration = 0.2f;
    p->bursts = {{0.0f, 3}};
    p->Play();
    Step();
    EXPECT_TRUE(p->isPlaying());
    // Emission ended at 0.2 s, but the burst's particles live for 1 s and keep the system playing.
    StepSeconds(0.5f);
    EXPECT_TRUE(p->isPlaying()) << "its particles still live";
    // About 1.5 s in all, beyond the lifetime of the burst from the start.
    StepSeconds(1.0f);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FALSE(p->IsAlive());
}

TEST_F(RenderParticles, GravityPullsWorldSpaceParticlesDown) {
    ParticleSystem* p = System();
    p->simulationSpace = Platform::ParticleSpace::World;
    p->shape = Platform::ParticleShape::Point;
    p->startSpeed = 0.0f;
    p->gravityModifier = 1.0f;
    p->Emit(1);
    p->Simulate(0.5f);
    Platform::GeometrySink sink;
    p->BuildGeometry(sink, {});
    ASSERT_EQ(sink.vertices.size(), 4u);
    // Corners 0 and 2 lie opposite each other, so their midpoint is the particle's centre whatever
    // the size of the quad.
    const float y = (sink.vertices[0].position.y + sink.vertices[2].position.y) * 0.5f;
    // Free fall from rest covers g * t * t / 2 = 9.81 * 0.25 / 2, about 1.23 units. The tolerance
    // allows for integration in steps.
    EXPECT_NEAR(y, -9.81f * 0.5f * 0.5f, 0.05f);
}

TEST_F(RenderParticles, PlayAlsoStartsTheSystemsOfChildren) {
    ParticleSystem* parent = System();
    auto* childObject = Platform::GameObject::Create("child");
    childObject->transform().SetParent(&parent->transform());
    auto* child = childObject->AddComponent<ParticleSystem>();
    child->playOnAwake = false;
    Step();
    // Neither system plays on awake, so the child can only be started by the parent's Play below.
    EXPECT_FALSE(child->isPlaying());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
}

}  // namespace
