/*
 * Checks the rendering components through their public state, without a graphics context: material
 * sharing, camera projection and choice of the main camera, render settings, and the geometry of
 * lines and trails. Objects created by a test belong to the scene of the fixture's engine, and
 * Step advances it by whole frames. Messages are checked with a LogCapture, which has to exist
 * before the call that is expected to log.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/util/Log.h"
#include "tests/support/EngineFixture.h"

using Platform::GameObject;

namespace {

class RenderComponents : public DollTest::EngineFixture {
protected:
    Platform::MeshRenderer* Renderer(const Platform::MaterialPtr& m) {
        auto* r = GameObject::Create("r")->AddComponent<Platform::MeshRenderer>();
        r->SetSharedMaterial(m);
        return r;
    }
};

TEST_F(RenderComponents, SharedMaterialRecoloursEveryUserWhileMaterialCopiesOnFirstAccess) {
    auto shared = Platform::Material::Create("Ground", Platform::Colors::White);
    auto* a = Renderer(shared);
    auto* b = Renderer(shared);
    // The renderers hold the same Material object, so a change to it reaches both without touching
    // either.
    shared->color = Platform::Colors::Hex(0xFF0000);  // a theme change
    EXPECT_EQ(a->sharedMaterial()->color, Platform::Colors::Hex(0xFF0000));

    // Asking for material() gives b a copy of its own, whereas sharedMaterial() only hands out
    // what is in use.
    const Platform::MaterialPtr own = b->material();
    EXPECT_NE(own.get(), shared.get());
    EXPECT_EQ(b->material().get(), own.get()) << "the copy is made once";
    EXPECT_TRUE(b->hasOwnMaterial());
    own->color = Platform::Colors::Hex(0x00FF00);
    // From here the two objects differ: a shows the shared blue and b keeps its green.
    shared->color = Platform::Colors::Hex(0x0000FF);
    EXPECT_EQ(a->sharedMaterial()->color, Platform::Colors::Hex(0x0000FF));
    EXPECT_EQ(b->sharedMaterial()->color, Platform::Colors::Hex(0x00FF00)) << "the copy no longer follows the theme";

    b->SetSharedMaterial(shared);
    EXPECT_FALSE(b->hasOwnMaterial());
    // Sharing again dropped the earlier copy, so this access has to make another one and must not
    // hand out the shared object.
    EXPECT_NE(b->material().get(), shared.get()) << "a new copy after sharing again";
}

TEST_F(RenderComponents, NamedMaterialPropertiesReachTheirFields) {
    Platform::Material m;
    const int emission = Platform::Material::PropertyToID("_EmissionColor");
    m.SetColor(emission, Platform::Colors::Hex(0x102030));
    EXPECT_EQ(m.emissionColor, Platform::Colors::Hex(0x102030));
    // Nothing has set _Color, so white is the value a new material starts with.
    EXPECT_EQ(m.GetColor(Platform::Material::PropertyToID("_Color")), Platform::Colors::White);
    Platform::LogCapture log;
    // A name without a matching colour field is reported in the log, and the call returns
    // normally.
    m.SetColor(Platform::Material::PropertyToID("_Glossiness"), Platform::Colors::Black);
    EXPECT_TRUE(log.Contains("no colour property"));
}

TEST_F(RenderComponents, CameraLooksAlongForwardWithPlusXOnTheRight) {
    GameObject* g = GameObject::Create("cam");
    auto* cam = g->AddComponent<Platform::Camera>();
    // Fixes the middle of the screen at (270, 480), the values the checks below compare with.
    Platform::Screen::SetSize(540, 960);
    struct Case {
        glm::vec3 point;
        bool right, up;
    };
    for (const Case& c : {Case{{2, 1, 10}, true, true}, Case{{-2, 1, 10}, false, true}, Case{{2, -1, 10}, true, false}}) {
        const glm::vec3 s = cam->WorldToScreenPoint(c.point);
        EXPECT_EQ(s.x > 270.0f, c.right) << c.point.x;
        // Screen y grows upwards here, so a point above the view's axis lands above 480.
        EXPECT_EQ(s.y > 480.0f, c.up) << c.point.y;
        // The z of a screen point is its depth along the camera's forward axis: 10 for a camera at
        // the origin looking down +z.
        EXPECT_NEAR(s.z, 10.0f, 1e-4f);
    }
    // Turned to look down +x, the world's -z is on its right.
    g->transform().SetEulerAngles({0, 90, 0});
    // A quarter turn about y carries forward from +z to +x and right from +x to -z.
    EXPECT_GT(cam->WorldToScreenPoint({10, 0, -2}).x, 270.0f);
}

TEST_F(RenderComponents, ScreenPointsAndRaysRoundTrip) {
    GameObject* g = GameObject::Create("cam");
    auto* cam = g->AddComponent<Platform::Camera>();
    g->transform().SetPosition({3, 8, -6});
    g->transform().SetEulerAngles({35, 20, 0});
    for (const glm::vec3 world : {glm::vec3(0, 0, 10), glm::vec3(5, 1, 4), glm::vec3(-3, 2, 20)}) {
        const glm::vec3 screen = cam->WorldToScreenPoint(world);
        // The way back needs the depth that WorldToScreenPoint left in z; x and y alone would fit
        // every point on the ray.
        const glm::vec3 back = cam->ScreenToWorldPoint(screen);
        EXPECT_LT(glm::distance(back, world), 1e-3f);
        const Platform::Ray ray = cam->ScreenPointToRay({screen.x, screen.y});
        const glm::vec3 to = glm::normalize(world - ray.origin);
        // The ray carries no depth, so only its direction can be compared. 0.99999 allows about a
        // quarter of a degree.
        EXPECT_GT(glm::dot(to, ray.direction), 0.99999f);
    }
}

TEST_F(RenderComponents, MainCameraIsTheTaggedOneElseTheFirstActive) {
    EXPECT_EQ(Platform::Camera::main(), nullptr);
    auto* first = GameObject::Create("a")->AddComponent<Platform::Camera>();
    GameObject* tagged = GameObject::Create("b");
    auto* second = tagged->AddComponent<Platform::Camera>();
    Step();
    // Neither camera has the tag yet, so the one created first is chosen.
    EXPECT_EQ(Platform::Camera::main(), first);
    tagged->SetTag("MainCamera");
    EXPECT_EQ(Platform::Camera::main(), second);
    // The tag counts only while its object is active, so the choice falls back to the untagged
    // camera.
    tagged->SetActive(false);
    EXPECT_EQ(Platform::Camera::main(), first);
}

TEST_F(RenderComponents, SettingsBelongToTheEnginesRenderSystem) {
    auto& system = engine().AddSystem<Platform::RenderSystem>();
    // Writes through the engine-wide lookup and reads through the reference from AddSystem, which
    // shows that both reach the same settings.
    Platform::Engine::FindCurrent<Platform::RenderSystem>()->settings().fogColor = Platform::Colors::Hex(0x123456);
    EXPECT_EQ(system.settings().fogColor, Platform::Colors::Hex(0x123456));
    // Headless: a frame with meshes draws nothing and reports nothing.
    auto* r = Renderer(Platform::Material::Create("m"));
    r->gameObject()->AddComponent<Platform::MeshFilter>();
    Step(2);
    EXPECT_EQ(system.stats().drawCalls, 0);
}

TEST_F(RenderComponents, LineRibbonHasAQuadPerSegmentWidenedBetweenItsEnds) {
    auto* line = GameObject::Create("beam")->AddComponent<Platform::LineRenderer>();
    const glm::vec3 points[3] = {{0, 0, 0}, {0, 0, 5}, {0, 0, 10}};
    line->SetPositions(points);
    line->startWidth = 1.0f;
    line->endWidth = 3.0f;
    Platform::GeometrySink sink;
    // The viewer is 10 units above the middle of the line, with +x on the right and +z towards the
    // top of the view.
    const Platform::ViewBasis view{{0, 10, 5}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}};  // looking down
    line->BuildGeometry(sink, view);
    // Three points make two segments, and each has four vertices of its own. Vertices 0 and 1 are
    // therefore the edge at the start, and 6 and 7 the edge at the far end.
    ASSERT_EQ(sink.vertices.size(), 8u);
    EXPECT_NEAR(glm::distance(sink.vertices[0].position, sink.vertices[1].position), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(sink.vertices[6].position, sink.vertices[7].position), 3.0f, 1e-4f);
    EXPECT_NEAR(sink.vertices[0].position.y, 0.0f, 1e-4f) << "a ribbon seen from above lies flat";

    Platform::LogCapture log;
    // Valid indices are 0 to 2. Setting index 3 must log and leave the count alone, not append a
    // point.
    line->SetPosition(3, {1, 1, 1});
    EXPECT_TRUE(log.Contains("out of bounds"));
    EXPECT_EQ(line->positionCount(), 3);
}

TEST_F(RenderComponents, TrailForgetsPointsOlderThanItsTimeAndClearsWhenDisabled) {
    GameObject* g = GameObject::Create("runner");
    auto* trail = g->AddComponent<Platform::TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    for (int i = 0; i < 30; ++i) {
        // Half a unit per frame is well over the minimum distance of 0.1, so every frame adds a
        // point.
        g->transform().SetPosition({0, 0, i * 0.5f});
        Step();
    }
    // 0.5 s at 60 fps keeps about 30 frames' points, one per frame here.
    EXPECT_GE(trail->positionCount(), 29);
    // Sixty frames last 1 s, twice the trail's time, so every point left behind by the run has
    // expired.
    for (int i = 0; i < 60; ++i) Step();  // standing still: old points expire, one stays
    EXPECT_EQ(trail->positionCount(), 1);
    trail->SetEnabled(false);
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
