/*
 * Builds shipped courses from their files and probes the result, largely with rays cast through
 * the physics scene. The fixture adds physics, loads the game data and registers the course
 * templates; after that a path is enough to instantiate a course. The tests build one course at a
 * time and destroy it before the next, so that the colliders of two courses do not get mixed up.
 */
#include <gtest/gtest.h>

#include "game/course/CourseBuilder.h"
#include "game/course/CourseFile.h"
#include "game/flow/AISpawnZone.h"
#include "game/flow/GameData.h"
#include "game/flow/Level.h"
#include "game/flow/Module.h"
#include "game/hazards/Goal.h"
#include "game/hazards/LoseCheck.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/World.h"
#include "platform/util/Log.h"
#include "tests/support/EngineFixture.h"

using namespace Doll;
using Platform::Physics;
using Platform::QueryTriggerInteraction;
using Platform::RaycastHit;

namespace {

class CourseBuild : public DollTest::EngineFixture {
protected:
    void SetUp() override {
        engine().AddSystem<Platform::PhysicsSystem>();
        (void)GameData::Shared();  // reads the level databases and the course files they name
        // Instantiate finds a course by its path only once its template is registered.
        RegisterCourseTemplates(world().templates());
    }
    Platform::GameObject* Build(const std::string& path) {
        Platform::GameObject* g = Platform::Instantiate(path);
        // Brings the physics scene up to date with the new transforms, so that rays can be cast at
        // once without a step.
        Physics::SyncTransforms();
        return g;
    }
    // The solid collider below (x, z), or nullptr.
    static Platform::Collider* Below(float x, float z) {
        RaycastHit hit;
        // The ray runs from y = 5 down to y = -15 and passes through triggers, so the fall-out
        // volume does not count as ground.
        if (!Physics::Raycast({x, 5.0f, z}, {0, -1, 0}, hit, 20.0f, Physics::kAllLayers, QueryTriggerInteraction::Ignore))
            return nullptr;
        return hit.collider;
    }
    // Only for points where Below finds something: a miss is not reported here.
    static float GroundHeight(float x, float z) {
        RaycastHit hit;
        Physics::Raycast({x, 5.0f, z}, {0, -1, 0}, hit, 20.0f, Physics::kAllLayers, QueryTriggerInteraction::Ignore);
        return hit.point.y;
    }
};

TEST_F(CourseBuild, EveryShippedLevelAndModuleBuildsWithoutAFault) {
    Platform::LogCapture log;
    const auto& files = CourseLibrary::Shared().files();
    ASSERT_GE(files.size(), 10u);
    for (const auto& [path, file] : files) {
        Platform::GameObject* g = Build(path);
        ASSERT_NE(g, nullptr) << path;
        if (file->level) {
            EXPECT_NE(g->GetComponent<Level>(), nullptr) << path;
        }
        if (file->module) {
            EXPECT_NE(g->GetComponent<Module>(), nullptr) << path;
        }
        Platform::DestroyImmediate(g);
    }
    // Warnings are let through; only errors fail, with their own text as the message.
    for (const auto& [level, message] : log.Messages()) EXPECT_NE(level, Platform::LogLevel::Error) << message;
}

TEST_F(CourseBuild, AModuleTakesItsLengthFromItsGround) {
    struct Case {
        const char* path;
        float length;
    };
    // The lengths differ, so a fixed default could not pass all three.
    for (const Case& c : {Case{"Levels/Easy_00", 20.0f}, Case{"Levels/Easy_02", 30.0f}, Case{"Levels/Hard_01", 25.0f}}) {
        Platform::GameObject* g = Build(c.path);
        EXPECT_FLOAT_EQ(g->GetComponent<Module>()->length, c.length) << c.path;
        Platform::DestroyImmediate(g);
    }
}

TEST_F(CourseBuild, TheTrackIsGroundAtHeightZeroWithEdgesRunnersFallOffIntoAFallOutVolume) {
    Platform::GameObject* g = Build("Levels/Easy_03");  // 7 wide, 20 long, centred on the origin
    // z = -6 keeps clear of the table in the middle of this course.
    Platform::Collider* ground = Below(0.0f, -6.0f);
    ASSERT_NE(ground, nullptr);
    EXPECT_TRUE(ground->gameObject()->CompareTag(Tags::Ground));
    EXPECT_NEAR(GroundHeight(0.0f, -6.0f), 0.0f, 1e-3f);
    // With 7 by 20 the edges are at x = 3.5 and z = 10: this point is just inside the corner, and
    // x = 3.7 below is just outside.
    EXPECT_NEAR(GroundHeight(3.4f, 9.5f), 0.0f, 1e-3f);
    // Past the edge: no ground, only the fall-out volume below.
    EXPECT_EQ(Below(3.7f, 0.0f), nullptr);
    RaycastHit hit;
    // The same drop as before, now restricted to the lose-check layers and with triggers included,
    // since the volume is a trigger.
    ASSERT_TRUE(Physics::Raycast({3.7f, 5.0f, 0.0f}, {0, -1, 0}, hit, 20.0f, Layers::LoseCheckMask,
                                 QueryTriggerInteraction::Collide));
    EXPECT_NE(hit.collider->GetComponent<LoseCheck>(), nullptr);
    EXPECT_TRUE(hit.collider->isTrigger());
    EXPECT_LT(hit.point.y, -2.0f);
    Platform::DestroyImmediate(g);
}

TEST_F(CourseBuild, ARayAlongTheFloorFromARunnersFeetMeetsATable) {
    Platform::GameObject* g = Build("Levels/Easy_03");  // one table in the middle
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.03f, -1.0f}, {0, 0, 1}, hit, 1.0f));
    EXPECT_TRUE(hit.collider->gameObject()->CompareTag(Tags::Table));
    // Started one unit further back, the ray ends at z = -1, short of the table, so the table's
    // near side lies between -1 and 0.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.03f, -2.0f}, {0, 0, 1}, hit, 1.0f));
    Platform::DestroyImmediate(g);
}

TEST_F(CourseBuild, ALevelHasItsStartSpawnZoneAndGoal) {
    Platform::GameObject* g = Build("Levels/Level_00");
    Level* level = g->GetComponent<Level>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->totalPlayers, 19);
    ASSERT_TRUE(level->startPoint);
    EXPECT_EQ(level->startPoint->transform().position(), glm::vec3(0.0f));
    ASSERT_TRUE(level->goalModule);
    EXPECT_FLOAT_EQ(level->goalModule->transform().position().z, 126.5f);
    EXPECT_NE(level->goalModule->GetComponentInChildren<Goal>(), nullptr);
    ASSERT_NE(level->moduleCollection, nullptr);
    ASSERT_TRUE(level->aiSpawnZone);
    // Positions are random, so one sample proves little; 200 make a bound that is slightly off
    // likely to show.
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 p = level->aiSpawnZone->RandomPos();
        EXPECT_GE(p.x, -3.2f);
        EXPECT_LE(p.x, 3.2f);
        EXPECT_GE(p.z, 1.5f);
        EXPECT_LE(p.z, 9.5f);
        EXPECT_FLOAT_EQ(p.y, 0.05f);
        // Every spawn point stands on the start area.
        EXPECT_NE(Below(p.x, p.z), nullptr);
    }
    // The course is ground from the player's start to past the goal.
    for (float z = -3.0f; z < 68.0f; z += 0.5f) EXPECT_NE(Below(0.0f, z), nullptr) << z;
    Platform::DestroyImmediate(g);
}

}  // namespace
