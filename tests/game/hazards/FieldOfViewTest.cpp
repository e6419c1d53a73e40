/*
 * Checks which colliders a FieldOfView reports and what cone it draws. Searches are watched
 * through a callback in ac_hit, which counts them and keeps the names from the latest one; the
 * tests place boxes, step so that they are in the scene, search, and compare names. The drawing
 * tests skip the search, call DrawFieldOfView and read viewPoints and viewMesh directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/hazards/FieldOfView.h"
#include "game/hazards/Hideable.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "tests/game/hazards/HazardFixture.h"

using namespace Doll;

namespace {

// A field of view at the origin looking along +z, 10 units deep and 90 degrees wide; targets are boxes on the
// runner layer, walls boxes on the hide layer.
class HazardDollFieldOfView : public DollTest::HazardFixture {
protected:
    HazardDollFieldOfView() {
        // The fields and the callback are set before construction ends, so the search made on
        // enabling already uses them and is counted.
        world().BeginConstruction();
        Platform::GameObject* eye = Platform::GameObject::Create("Eye");
        eye->transform().SetPosition({0, 0.5f, 0});
        eye->AddComponent<Platform::MeshFilter>();
        eye->AddComponent<Platform::MeshRenderer>();
        fov = eye->AddComponent<FieldOfView>();
        fov->viewRadius = 10.0f;
        fov->viewAngle = 90.0f;
        fov->targetMask = Layers::RunnerMask;
        fov->obstacleMask = Layers::HideMask;
        fov->viewMeshFilter = eye->GetComponent<Platform::MeshFilter>();
        fov->ac_hit.push_back([this](const FieldOfView::Seen& s) {
            ++searches;
            seen.clear();
            // The list may hold empty references, which are skipped; seen is cleared first, so it
            // describes one search only.
            for (const auto& c : s)
                if (c) seen.push_back(c->gameObject()->name());
        });
        world().EndConstruction();
    }

    // Raised by 0.5 to the height of the eye, so sight lines run level.
    Platform::GameObject* Target(const char* name, const glm::vec3& at) {
        return Box(name, at + glm::vec3(0, 0.5f, 0), Layers::Runner, glm::vec3(0.4f));
    }
    Platform::GameObject* Wall(const glm::vec3& centre, const glm::vec3& size) {
        return Box("Wall", centre, Layers::Hide, size);
    }
    bool Seen(const std::string& name) const { return std::find(seen.begin(), seen.end(), name) != seen.end(); }

    FieldOfView* fov = nullptr;
    std::vector<std::string> seen;
    int searches = 0;
};

TEST_F(HazardDollFieldOfView, FindsExactlyTheTargetsInsideTheConeAndInPlainSight) {
    // The half-angle is 45 degrees: (4.5, 5) lies at about 42 and is seen, (6, 2) at about 72 is
    // not. TooFar has its near face at 10.6, past the radius of 10.
    struct Case {
        const char* name;
        glm::vec3 at;
        bool seen;
    } cases[] = {
        {"Ahead", {0, 0, 5}, true},
        {"NearTheEdge", {4.5f, 0, 5}, true},
        {"OnTheEdge", {5, 0, 5}, false},  // exactly at the half-angle: outside
        {"Beside", {6, 0, 2}, false},
        {"Behind", {0, 0, -3}, false},
        {"TooFar", {0, 0, 10.8f}, false},
        {"BehindTheWall", {-3, 0, 6}, false},
        {"BesideTheWall", {3, 0, 6}, true},
    };
    // Spans x from -2.5 to -0.5 at z = 3. The line to (-3, 6) passes there at x = -1.5 and is
    // blocked; the line to (3, 6) passes at x = 1.5 and is clear.
    Wall({-1.5f, 0.5f, 3}, {2, 2, 0.3f});
    for (const Case& c : cases) Target(c.name, c.at);
    Step(2);
    fov->FindVisibleTargets();
    for (const Case& c : cases) EXPECT_EQ(Seen(c.name), c.seen) << c.name;
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(HazardDollFieldOfView, ATargetWhoseOwnColliderBlocksTheRayIsSeen) {
    // The statue's layer now counts both as target and as obstacle, so the ray to it ends on the
    // statue itself, which must not count as being hidden.
    fov->targetMask = Layers::RunnerMask | Layers::HideMask;
    Box("Statue", {0, 0.5f, 6}, Layers::Hide, glm::vec3(1.0f));
    Step(2);
    fov->FindVisibleTargets();
    EXPECT_TRUE(Seen("Statue"));
}

TEST_F(HazardDollFieldOfView, SideVisionSeesCloseTargetsAllAround) {
    fov->hasPeripheralVision = true;
    // The radius of 3 takes in the targets at 2 and about 2.5 but not the one at 5, although that
    // is still within the view radius of 10.
    fov->viewRadiusPeripheralVision = 3.0f;
    Target("CloseBehind", {0, 0, -2});
    Target("FarBehind", {0, 0, -5});
    Target("CloseBeside", {2.5f, 0, 0.3f});
    Step(2);
    fov->FindVisibleTargets();
    EXPECT_TRUE(Seen("CloseBehind"));
    EXPECT_FALSE(Seen("FarBehind")) << "side vision is judged by this target's own distance";
    EXPECT_TRUE(Seen("CloseBeside"));
}

TEST_F(HazardDollFieldOfView, SearchesAtOnceThenEveryFifthOfASecondWhileEnabled) {
    EXPECT_EQ(searches, 1) << "a search as soon as it is enabled";
    StepSeconds(1.0f);
    // The first search plus five in one second, give or take one for where the steps fall.
    EXPECT_NEAR(searches, 6, 1);
    fov->SetEnabled(false);
    const int before = searches;
    StepSeconds(1.0f);
    EXPECT_EQ(searches, before);
}

TEST_F(HazardDollFieldOfView, HideablesShowOnlyWhileSeen) {
    Platform::GameObject* ghost = Target("Ghost", {0, 0, 5});
    ghost->AddComponent<Platform::MeshRenderer>();
    ghost->AddComponent<Hideable>();
    auto* renderer = ghost->GetComponent<Platform::MeshRenderer>();
    Step(2);
    fov->FindVisibleTargets();
    EXPECT_TRUE(renderer->enabled());
    // Turned about, the eye has the ghost behind it, and the next search must hide what the last
    // one showed.
    fov->transform().SetEulerAngles({0, 180, 0});
    fov->FindVisibleTargets();
    EXPECT_FALSE(renderer->enabled());
}

// The drawn cone: one ray per tenth of a degree, a fan round the eye through their ends.
TEST_F(HazardDollFieldOfView, TheConeIsAFanOfOneRayPerStepThroughTheOutline) {
    // Rays are the angle times the resolution, rounded, plus one: 90 x 10 gives 901, and 3.5
    // rounds to 4 and gives 5. When it rounds to 0 there are no rays at all, not one.
    struct Case {
        float angle;
        int resolution;
        size_t rays;
    } cases[] = {{90.0f, 10, 901}, {2.5f, 1, 3}, {3.5f, 1, 5}, {0.04f, 1, 0}};  // halves round to even
    for (const Case& c : cases) {
        fov->viewAngle = c.angle;
        fov->meshResolution = c.resolution;
        fov->DrawFieldOfView();
        EXPECT_EQ(fov->viewPoints.size(), c.rays) << c.angle;
        const size_t n = fov->viewPoints.size();
        EXPECT_EQ(fov->viewMesh->vertexCount(), n + 1);
        // Each pair of neighbouring rays makes a triangle with the centre: 901 rays give 902
        // vertices and 2700 indices.
        EXPECT_EQ(fov->viewMesh->triangles().size(), n > 1 ? 3 * (n - 1) : 0u);
    }
    fov->viewAngle = 90.0f;
    fov->meshResolution = 10;
    fov->DrawFieldOfView();
    EXPECT_EQ(fov->viewMesh->vertices()[0], glm::vec3(0.0f)) << "the fan's centre is the eye";
    // Vertex 0 is the eye, so ray 450, the middle one of 901, is vertex 451.
    EXPECT_NEAR(fov->viewMesh->vertices()[451].z, 10.0f, 1e-3f) << "the middle ray reaches straight ahead";
    const std::vector<uint32_t>& t = fov->viewMesh->triangles();
    EXPECT_EQ((std::vector<uint32_t>{t[0], t[1], t[2]}), (std::vector<uint32_t>{0, 1, 2}));
}

TEST_F(HazardDollFieldOfView, RaysStopAtWallsAndEdgesAreRefinedOnlyWhenAsked) {
    Wall({0, 0.5f, 4}, {2, 2, 0.3f});
    Step(2);
    fov->edgeDstThreshold = 0.5f;
    fov->edgeResolveIterations = 0;
    fov->DrawFieldOfView();
    EXPECT_EQ(fov->viewPoints.size(), 901u) << "no edge points without refinement";
    const glm::vec3 ahead = fov->viewPoints[450];
    // The wall is centred on z = 4 and 0.3 thick, so its near face is at 3.85.
    EXPECT_NEAR(ahead.z, 3.85f, 0.02f) << "stopped by the wall's face";

    fov->edgeResolveIterations = 3;
    fov->DrawFieldOfView();
    // Two edges, where the rays meet and leave the wall, each refined to up to a point on either side.
    EXPECT_GE(fov->viewPoints.size(), 901u + 2u);
    EXPECT_LE(fov->viewPoints.size(), 901u + 4u);
    fov->visualizeFieldOfView = false;
    Step();
    EXPECT_EQ(fov->viewMeshFilter->mesh(), nullptr) << "an undrawn cone gives its filter no mesh";
}

}  // namespace
