/*
 * Checks that no two bodies and no two pets look alike. Each look is reduced to a text signature
 * of its pieces, and a set of signatures exposes a repeat. Bodies and pets have separate sets, so
 * a body is not compared with a pet.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "presentation/art/SkinLooks.h"
#include "tests/support/EngineFixture.h"

using namespace Doll;

namespace {

class SkinLooksTest : public DollTest::EngineFixture {};

// A look as what a player tells apart: its shapes (vertex counts and where the vertices lie) and colours.
std::string Signature(const std::vector<SkinLooks::Piece>& pieces) {
    std::string s;
    for (const SkinLooks::Piece& p : pieces) {
        // The position sum tells apart shapes with equal vertex counts, such as one piece placed
        // higher than another. It does not depend on vertex order.
        glm::vec3 sum(0.0f);
        for (const glm::vec3& v : p.mesh->vertices()) sum += v;
        s += std::to_string(p.mesh->vertexCount()) + "@" + std::to_string(sum.x) + "," + std::to_string(sum.y) + "," +
             std::to_string(sum.z) + "#" + std::to_string(p.color.r) + std::to_string(p.color.g) +
             std::to_string(p.color.b) + ";";
    }
    return s;
}

TEST_F(SkinLooksTest, EveryBodyButTheTracksuitAndEveryPetLooksItsOwn) {
    const SkinLooks& looks = SkinLooks::Shared();
    std::set<std::string> bodies, pets;
    for (int b = 0; b < kBodyKinds; ++b) {
        const auto& pieces = looks.bodies[static_cast<size_t>(b)];
        if (b == static_cast<int>(BodyType::Tracksuit)) {
            EXPECT_TRUE(pieces.empty()) << "the plain tracksuit";
            continue;
        }
        ASSERT_FALSE(pieces.empty()) << "body " << b;
        // insert reports false in second when the same signature is already in the set.
        EXPECT_TRUE(bodies.insert(Signature(pieces)).second) << "body " << b << " looks like another";
    }
    for (int p = 0; p < kPetKinds; ++p) {
        const auto& pieces = looks.pets[static_cast<size_t>(p)];
        ASSERT_FALSE(pieces.empty()) << "pet " << p;
        EXPECT_TRUE(pets.insert(Signature(pieces)).second) << "pet " << p << " looks like another";
    }
}

}  // namespace
