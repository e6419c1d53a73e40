#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "game/hazards/SawTrap.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "tests/game/hazards/HazardFixture.h"

using namespace Doll;

namespace {

class HazardTrapSaw : public DollTest::HazardFixture {
protected:
    SawTrap* Trap(Platform::GameObject* piece) { return piece->GetComponent<SawTrap>(); }
};

// Rail ends 4 apart at speed 2: a trip there and back takes 4 s, the blade always going 2 units a second.
TEST_F(HazardTrapSaw, AMovingBladeLoopsTheRailAtConstantSpeed) {
    SawTrap* trap = Trap(Piece("SawRail", {{"length", 4.0f}, {"speed", 2.0f}, {"offset", 0.5f}}, {1, 0, 30}, {0, 90, 0}));
    const glm::vec3 start = trap->saw->position();
    Step();
    EXPECT_FLOAT_EQ(trap->LoopDuration(), 4.0f);
    ASSERT_EQ(trap->points.size(), 3u) << "both rail ends, then back to the start";
    for (const glm::vec3& p : trap->points) EXPECT_FLOAT_EQ(p.y, start.y) << "the path is flat at blade height";

    std::vector<glm::vec3> track{trap->saw->position()};
    for (int f = 0; f < 8 * 60; ++f) {
        Step();
        track.push_back(trap->saw->position());
    }
    // Every frame the blade covers 2 units a second along the rail; only a frame in which it turns round at a
    // rail end (or starts) shows less, as the straight distance between two frames.
    int offPace = 0;
    for (size_t i = 1; i < track.size(); ++i) {
        const float speed = glm::distance(track[i], track[i - 1]) / kFrame;
        EXPECT_LT(speed, 2.05f) << "frame " << i;
        if (std::abs(speed - 2.0f) > 0.05f) ++offPace;
    }
    EXPECT_LE(offPace, 1 + 2 * 2) << "two turns a loop, over two loops";
    // One loop later it is where it was, across the track (the rail was turned to run along x).
    EXPECT_LT(glm::distance(track[4 * 60], track[0]), 0.05f);
    float minX = 1e9f, maxX = -1e9f;
    for (const glm::vec3& p : track) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        EXPECT_NEAR(p.z, 30.0f, 1e-3f);
    }
    EXPECT_NEAR(minX, -1.0f, 0.05f);
    EXPECT_NEAR(maxX, 3.0f, 0.05f);
}

TEST_F(HazardTrapSaw, AFixedBladeSpinsInPlaceAndAnNPCCanTellItFromAMovingOne) {
    Platform::GameObject* fixed = Piece("Saw", {{"offset", 0.5f}}, {-2, 0, 20});
    Platform::GameObject* moving = Piece("SawRail", {}, {2, 0, 20});
    const glm::vec3 at = Trap(fixed)->saw->position();
    const glm::quat turned = Trap(fixed)->saw->localRotation();
    StepSeconds(0.5f);
    EXPECT_LT(glm::distance(Trap(fixed)->saw->position(), at), 1e-4f);
    EXPECT_LT(std::abs(glm::dot(Trap(fixed)->saw->localRotation(), turned)), 0.9f) << "spinning";
    for (auto [piece, isMoving] : {std::pair{fixed, false}, std::pair{moving, true}}) {
        Platform::GameObject* blade = Trap(piece)->saw->gameObject();
        EXPECT_TRUE(blade->CompareTag(Tags::SawTrap));
        EXPECT_EQ(blade->GetComponentInParent<MovingObstacle>()->IsMoving(), isMoving);
    }
}

TEST_F(HazardTrapSaw, ARailWithoutSpeedLeavesTheBladeSpinningWhereItIs) {
    SawTrap* trap = Trap(Piece("SawRail", {{"speed", 0.0f}}, {0, 0, 20}));
    const glm::vec3 at = trap->saw->position();
    StepSeconds(1.0f);
    EXPECT_LT(glm::distance(trap->saw->position(), at), 1e-4f);
}

}  // namespace
