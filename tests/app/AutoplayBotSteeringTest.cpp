#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "app/bot/DollWatch.h"
#include "app/bot/GlassPath.h"
#include "app/bot/HazardMap.h"
#include "app/bot/Steering.h"
#include "game/hazards/Boss.h"
#include "game/hazards/GlassFloor.h"
#include "game/hazards/LaserFence.h"
#include "platform/loop/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/util/Random.h"
#include "tests/game/hazards/HazardFixture.h"

using namespace Doll;

namespace {

// The bot's decisions on a bare floor (|x| < 4) with the hazards a test builds on it.
class AutoplayBotSteering : public DollTest::HazardFixture {
protected:
    AutoplayBotSteering() { Step(); }  // the floor is in the physics scene

    std::optional<glm::vec2> SteerAt(const glm::vec3& p) {
        RunnerView runner;
        runner.position = p;
        return Steering::Pilot().Steer(runner, map);
    }
    void Scan() {
        Step();
        map.Scan(course);
        map.Update(kFrame);
    }

    HazardMap map;
};

TEST_F(AutoplayBotSteering, KeepsOffTheEdges) {
    struct Case {
        float x;
        float minSide, maxSide;  // the stick's sideways value
    };
    for (const Case c : {Case{3.7f, -1.0f, -0.3f}, Case{-3.7f, 0.3f, 1.0f}, Case{0.0f, -0.25f, 0.25f}}) {
        const std::optional<glm::vec2> stick = SteerAt({c.x, 0, 10});
        ASSERT_TRUE(stick) << c.x;
        EXPECT_GE(stick->x, c.minSide) << c.x;
        EXPECT_LE(stick->x, c.maxSide) << c.x;
        EXPECT_GT(stick->y, 0.0f) << c.x;
    }
}

TEST_F(AutoplayBotSteering, PassesAFenceThroughItsGapAndWaitsForOneAcrossTheWayUntilItIsOff) {
    // Beams from x = -4 to 0.4: the way past is on the right.
    Piece("LaserFence", {{"length", 4.4}}, {-1.8f, 0, 10});
    Scan();
    const std::optional<glm::vec2> beside = SteerAt({-2, 0, 7});
    ASSERT_TRUE(beside);
    EXPECT_GT(beside->x, 0.3f);
    const std::optional<glm::vec2> clear = SteerAt({2.5f, 0, 7});
    ASSERT_TRUE(clear);
    EXPECT_GT(clear->y, 0.95f);

    // Across the whole floor: approached, then waited for while lit, passed once off.
    Platform::GameObject* across = Piece("LaserFence", {{"length", 9.0}}, {0, 0, 20});
    Scan();
    const std::optional<glm::vec2> far = SteerAt({0, 0, 14});
    ASSERT_TRUE(far);
    EXPECT_GT(far->y, 0.9f);
    EXPECT_FALSE(SteerAt({0, 0, 19}).has_value());
    across->GetComponent<LaserFence>()->SetActiveLaser(false);
    map.Update(kFrame);
    const std::optional<glm::vec2> off = SteerAt({0, 0, 19});
    ASSERT_TRUE(off);
    EXPECT_GT(off->y, 0.9f);
}

TEST_F(AutoplayBotSteering, PassesAFixedBladeOnTheSideAwayFromIt) {
    struct Case {
        float bladeX;
        float side;  // the sign of the stick's sideways value
    };
    for (const Case c : {Case{0.8f, -1.0f}, Case{-0.2f, 1.0f}}) {
        map.saws = {HazardMap::Saw{{}, {c.bladeX, 0.5f, 12}, {c.bladeX, 0.5f, 12}, {c.bladeX, 0.5f, 12}, {}}};
        const std::optional<glm::vec2> stick = SteerAt({0.3f, 0, 10});
        ASSERT_TRUE(stick) << c.bladeX;
        EXPECT_GT(stick->x * c.side, 0.3f) << c.bladeX;
    }
}

TEST_F(AutoplayBotSteering, TimesThePassUnderARunningBlade) {
    // A rail across the whole floor at z = 10; the blade runs at 2 units/s.
    struct Case {
        const char* what;
        float bladeX, velocityX, runnerZ;
        bool waits;
    };
    for (const Case c : {Case{"coming at the lane", 0.5f, -2.0f, 8.3f, true},
                         Case{"going along the lane", -0.3f, 2.0f, 8.3f, true},
                         Case{"at the far end going away", -3.5f, -2.0f, 8.3f, false},
                         Case{"runner still far from the rail", 0.0f, 2.0f, 3.0f, false},
                         Case{"runner already under the rail", 0.3f, -2.0f, 9.6f, false}}) {
        map.saws = {HazardMap::Saw{{}, {-4, 0.5f, 10}, {4, 0.5f, 10}, {c.bladeX, 0.5f, 10}, {c.velocityX, 0, 0}}};
        EXPECT_EQ(Steering::BladeInTheWay(0.0f, {0, 0, c.runnerZ}, 6.5f, map), c.waits) << c.what;
        EXPECT_EQ(!SteerAt({0, 0, c.runnerZ}).has_value(), c.waits) << c.what;
    }
}

// Two columns of tiles at x = -1.3 and 1.3, rows at z = 18.7 and 21.3, the pad before them ending at z = 17.1.
TEST_F(AutoplayBotSteering, CrossesTheBridgeOnTilesThatShowNoCracks) {
    auto tileAt = [this](float x, float z) -> const GlassFloor* {
        for (const auto& ref : map.tiles)
            if (const GlassFloor* t = ref.Get(); t && std::abs(t->transform().position().x - x) < 0.1f &&
                                                 std::abs(t->transform().position().z - z) < 0.1f)
                return t;
        return nullptr;
    };
    struct Case {
        const char* what;
        const char* tiles;
        glm::vec3 runner;
        glm::vec2 onTile;  // the tile stood on, (0, 0) for the pad
        float minX, maxX, minY, maxY;
    };
    for (const Case c : {
             Case{"on the pad, heading for the solid column", "FS SS", {-1.3f, 0, 15.5f}, {}, 0.3f, 1.0f, 0.3f, 1.0f},
             Case{"on the pad by the hop, lining up first", "FS SS", {-1.3f, 0, 16.6f}, {}, 0.9f, 1.0f, -0.2f, 0.0f},
             Case{"on a tile with a solid one ahead", "SS SS", {1.3f, 0, 18.7f}, {1.3f, 18.7f}, -0.2f, 0.2f, 0.9f, 1.0f},
             Case{"on a tile with a cracked one ahead", "SS FS", {-1.3f, 0, 18.7f}, {-1.3f, 18.7f}, 0.9f, 1.0f, -0.1f,
                  0.1f},
         }) {
        for (Platform::Transform* child : course->transform().children()) Platform::Destroy(child->gameObject());
        Step();
        Piece("GlassBridge", {{"width", 8}, {"entry", 4}, {"exit", 4}, {"tiles", c.tiles}}, {0, 0, 20});
        Scan();
        GlassPath path;
        const GlassFloor* on = c.onTile == glm::vec2(0.0f) ? nullptr : tileAt(c.onTile.x, c.onTile.y);
        ASSERT_TRUE(c.onTile == glm::vec2(0.0f) || on) << c.what;
        const std::optional<GlassPath::Move> move = path.Steer(c.runner, on, map);
        ASSERT_TRUE(move && !move->stand) << c.what;
        EXPECT_GE(move->stick.x, c.minX) << c.what;
        EXPECT_LE(move->stick.x, c.maxX) << c.what;
        EXPECT_GE(move->stick.y, c.minY) << c.what;
        EXPECT_LE(move->stick.y, c.maxY) << c.what;
    }
}

// The doll on a fixed timeline (half-second head turns, 4 s green, 5 s red) 30 units ahead of the runner.
TEST_F(AutoplayBotSteering, StopsForTheDollWithinTheReactionTimeAndStandsWhileSheLooks) {
    Platform::Random::InitState(7);
    Platform::GameObject* doll = Piece("Doll", {{"timerotate", 0.5f},
                                                {"timeWaitToResetHead", 0.0f},
                                                {"timeWaitToStartRotate", 4.0f},
                                                {"timeLazed", 5.0f}},
                                       {0, 0, 60});
    const Boss* boss = doll->GetComponent<Boss>();
    Scan();
    DollWatch watch(3);
    const glm::vec3 runner{0, 0, 30}, beyondHerSight{0, 0, -10};
    bool wasShown = false, wasHeld = false;
    float shownAt = 0.0f, hiddenAt = 0.0f, goneAt = 0.0f;
    int stops = 0, goes = 0, redFrames = 0;
    for (int f = 0; f < static_cast<int>(25.0f / kFrame); ++f) {
        Step();
        const float now = Platform::Time::unscaledTime();
        const bool shown = boss->fieldMesh->enabled();
        if (shown && !wasShown) shownAt = now;
        if (!shown && wasShown) hiddenAt = now;
        wasShown = shown;
        const bool held = watch.Hold(DollWatch::Warned(map, runner), now);
        if (held && !wasHeld) {
            ++stops;
            EXPECT_GE(now - shownAt, DollWatch::kReactionMin - 1e-4f);
            EXPECT_LE(now - shownAt, DollWatch::kReactionMax + kFrame);
        }
        if (!held && wasHeld) {
            ++goes;
            goneAt = now;
            EXPECT_GE(now - hiddenAt, DollWatch::kReactionMin - 1e-4f);
            EXPECT_LE(now - hiddenAt, DollWatch::kReactionMax + kFrame);
        }
        wasHeld = held;
        // A hop (which cannot be stopped halfway) is begun only early in a green light, never while standing.
        if (held) {
            EXPECT_FALSE(watch.EarlyInGreen(now, 100.0f));
        } else if (goes > 0) {
            EXPECT_EQ(watch.EarlyInGreen(now, 1.0f), now - goneAt < 1.0f) << now;
        }
        if (boss->canLasered) {
            ++redFrames;
            EXPECT_TRUE(held) << "running in red light at " << now;
        }
        EXPECT_FALSE(DollWatch::Warned(map, beyondHerSight));
    }
    EXPECT_GE(stops, 2);
    EXPECT_GE(goes, 1);
    EXPECT_GT(redFrames, 0);
}

// Two dolls on different timelines, the runner between them: the one he has passed faces away from him, and
// heeding her red light as well would leave him hardly a moment to run (he stood for minutes that way).
TEST_F(AutoplayBotSteering, HeedsOnlyTheDollThatFacesTheRunner) {
    Platform::Random::InitState(7);
    auto timeline = [](float green, float red) {
        return Platform::Json{{"timerotate", 0.5f},
                              {"timeWaitToResetHead", 0.0f},
                              {"timeWaitToStartRotate", green},
                              {"timeLazed", red}};
    };
    const Boss* passed = Piece("Doll", timeline(3.0f, 4.0f), {0, 0, 20})->GetComponent<Boss>();
    const Boss* ahead = Piece("Doll", timeline(4.0f, 5.0f), {0, 0, 80})->GetComponent<Boss>();
    Scan();
    const glm::vec3 runner{0, 0, 45}, besideThePassed{3, 0, 26};
    int passedOnly = 0, greens = 0;
    for (int f = 0; f < static_cast<int>(25.0f / kFrame); ++f) {
        Step();
        const bool aheadWarns = ahead->fieldMesh->enabled() || ahead->canLasered;
        const bool passedWarns = passed->fieldMesh->enabled() || passed->canLasered;
        if (passedWarns && !aheadWarns) ++passedOnly;
        if (!aheadWarns) ++greens;
        EXPECT_EQ(DollWatch::Warned(map, runner), aheadWarns) << Platform::Time::time();
        EXPECT_EQ(DollWatch::Warned(map, besideThePassed), aheadWarns) << Platform::Time::time();
    }
    EXPECT_GT(passedOnly, 0);  // the case that matters did come up
    EXPECT_GT(greens, 0);
    const std::optional<float> green = DollWatch::ShortestGreen(map, runner);
    ASSERT_TRUE(green);
    EXPECT_NEAR(*green, 4.5f, 1e-4f);  // the doll ahead's rhythm, not the passed one's shorter one
}

}  // namespace
