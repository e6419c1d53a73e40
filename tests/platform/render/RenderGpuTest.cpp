/*
 * Draws small scenes through RenderSystem and checks the colours of single pixels and the draw
 * statistics. Each test first obtains an offscreen window, then makes its own Engine, sets up the
 * scene, runs a frame and reads the framebuffer back. The order matters, since drawing and reading
 * need the window's GL context. Red boxes on a blue background make it plain from one pixel
 * whether a box or the background was drawn there.
 */
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include "platform/loop/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/GameObject.h"
#include "tests/support/OffscreenGl.h"

using Platform::GameObject;

namespace {

// Draws through a real (offscreen, software) GL ES 3 context and reads the picture back.
class RenderGpu : public ::testing::Test {
protected:
    // The test owns the engine, and the fixture keeps plain pointers to its render system and
    // camera, so these are of use only while that engine lives. Must run before Box, which takes
    // its mesh and material from here.
    void Scene(Platform::Engine& engine, int width, int height) {
        render = &engine.AddSystem<Platform::RenderSystem>();
        render->SetViewportSize(width, height);
        GameObject* cam = GameObject::Create("cam");
        camera = cam->AddComponent<Platform::Camera>();
        camera->backgroundColor = Platform::Colors::Hex(0x0000FF);
        mesh = Platform::Primitives::Box().ToMesh("box");
        material = Platform::Material::Create("red", Platform::Colors::Hex(0xFF0000));
        // Without lighting and fog a box keeps its pure red, so the tests can use wide limits such
        // as above 200 and below 50.
        material->lit = false;
        material->fog = false;
    }
    Platform::MeshRenderer* Box(glm::vec3 position, glm::vec3 scale = {1, 1, 1}) {
        GameObject* g = GameObject::Create("box");
        g->transform().SetPosition(position);
        g->transform().SetLocalScale(scale);
        g->AddComponent<Platform::MeshFilter>()->SetMesh(mesh);
        auto* r = g->AddComponent<Platform::MeshRenderer>();
        r->SetSharedMaterial(material);
        return r;
    }
    static const uint8_t* Pixel(const Platform::Image& image, int x, int y) {  // y from the top
        // Rows follow each other with four bytes per pixel: in a picture 540 wide, (5, 5) starts
        // at byte (5 * 540 + 5) * 4 = 10820. The cast makes the whole product size_t.
        return &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    }

    Platform::RenderSystem* render = nullptr;
    Platform::Camera* camera = nullptr;
    Platform::MeshPtr mesh;
    Platform::MaterialPtr material;
};

TEST_F(RenderGpu, ABoxAheadIsDrawnAndThePictureReadsTopRowFirst) {
    DOLLTEST_REQUIRE_OFFSCREEN_GL(window);
    Platform::Engine engine;
    Scene(engine, window->width(), window->height());
    // Above the view's centre: it must land in the top half of the picture.
    Box({0, 1.2f, 6});
    engine.RunFrame(1.0f / 60.0f);
    const Platform::Image image = Platform::CaptureFramebuffer(window->width(), window->height());
    ASSERT_EQ(image.width, window->width());
    const int cx = image.width / 2;
    // Rows count from the top, so subtracting 160 goes up from the middle. A picture returned
    // upside down would show blue here.
    const uint8_t* upper = Pixel(image, cx, image.height / 2 - 160);
    const uint8_t* lower = Pixel(image, cx, image.height - 10);
    EXPECT_GT(upper[0], 200);
    EXPECT_LT(upper[2], 50);
    EXPECT_LT(lower[0], 50);
    EXPECT_GT(lower[2], 200);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(RenderGpu, ObjectOnTheRightOfTheWorldIsOnTheRightOfThePicture) {
    DOLLTEST_REQUIRE_OFFSCREEN_GL(window);
    Platform::Engine engine;
    Scene(engine, window->width(), window->height());
    // The box covers x from 1 to 2 and y from -3 to 3, tall enough to cross the middle row, where
    // both pixels are read.
    Box({1.5f, 0, 6}, {1, 6, 1});
    engine.RunFrame(1.0f / 60.0f);
    const Platform::Image image = Platform::CaptureFramebuffer(window->width(), window->height());
    EXPECT_GT(Pixel(image, image.width * 3 / 4, image.height / 2)[0], 200);
    // The mirrored spot on the left must stay background, so a picture flipped sideways fails both
    // checks.
    EXPECT_LT(Pixel(image, image.width / 4, image.height / 2)[0], 50);
}

TEST_F(RenderGpu, ManyCopiesOfOneMeshAndMaterialAreOneDrawCall) {
    DOLLTEST_REQUIRE_OFFSCREEN_GL(window);
    Platform::Engine engine;
    Scene(engine, window->width(), window->height());
    // A 10 by 10 grid, with i % 10 as the column and i / 10 in whole numbers as the row: i = 0
    // lands at (-2.25, -2.25) and i = 99 at (2.25, 2.25).
    for (int i = 0; i < 100; ++i) Box({(i % 10 - 4.5f) * 0.5f, (i / 10 - 4.5f) * 0.5f, 20}, glm::vec3(0.3f));
    // A tint per renderer keeps them in the batch.
    Box({0, 0, 15})->instanceColor = Platform::Colors::Hex(0x00FF00);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(render->stats().drawCalls, 1);
    // The hundred small boxes and the tinted one, all in the single draw call.
    EXPECT_EQ(render->stats().instances, 101);
    Box({100, 0, -5});  // behind the camera
    engine.RunFrame(1.0f / 60.0f);
    // Only the box at z = -5 is out of view, as the camera sits at the origin and looks along +z.
    EXPECT_EQ(render->stats().culled, 1);
}

TEST_F(RenderGpu, DrawingWithoutACameraClearsToBlack) {
    DOLLTEST_REQUIRE_OFFSCREEN_GL(window);
    Platform::Engine engine;
    // Scene is left out on purpose, as it would create a camera.
    engine.AddSystem<Platform::RenderSystem>().SetViewportSize(window->width(), window->height());
    engine.RunFrame(1.0f / 60.0f);
    const Platform::Image image = Platform::CaptureFramebuffer(window->width(), window->height());
    const uint8_t* p = Pixel(image, 5, 5);
    // The bytes are added as int and cannot wrap, so the sum is 0 only if red, green and blue all
    // are.
    EXPECT_EQ(p[0] + p[1] + p[2], 0);
}

// A second camera draws its own layers into a picture before the screen is drawn; the screen's camera leaves
// those layers out, and stays the main camera.
TEST_F(RenderGpu, ACameraWithATargetTextureDrawsItsLayersIntoThePictureOnly) {
    DOLLTEST_REQUIRE_OFFSCREEN_GL(window);
    Platform::Engine engine;
    Scene(engine, window->width(), window->height());
    constexpr int kPreview = 20;
    // Every layer except 20. The preview camera below takes layer 20 alone, so no object is drawn
    // by both.
    camera->cullingMask = ~(1u << kPreview);
    Platform::MeshRenderer* shown = Box({0, -50, 4});
    shown->gameObject()->SetLayer(kPreview);
    Box({0, 0, 6}, {0.5f, 0.5f, 0.5f});  // on the screen's layers only

    GameObject* second = GameObject::Create("previewCam");
    // Level with the shown box at y = -50, which puts that box 4 units straight ahead, in the
    // middle of the picture.
    second->transform().SetPosition({0, -50, 0});
    auto* preview = second->AddComponent<Platform::Camera>();
    preview->cullingMask = 1u << kPreview;
    preview->backgroundColor = Platform::Colors::Hex(0x00FF00);
    preview->targetTexture = Platform::RenderTexture::Create(64, 32);
    EXPECT_EQ(Platform::Camera::main(), camera);
    EXPECT_EQ(preview->pixelWidth(), 64);
    // 64 / 32 = 2: size and aspect come from the target texture, not from the window.
    EXPECT_FLOAT_EQ(preview->aspect(), 2.0f);

    engine.RunFrame(1.0f / 60.0f);
    // The screen: blue around the small box, and nothing of the preview's layer.
    const Platform::Image screen = Platform::CaptureFramebuffer(window->width(), window->height());
    EXPECT_GT(Pixel(screen, 5, 5)[2], 200);
    // Red in the middle is the small box on the default layer; the corner above is clear
    // background.
    EXPECT_GT(Pixel(screen, screen.width / 2, screen.height / 2)[0], 200);
    // The picture: green round the box the preview camera sees in the middle.
    ASSERT_TRUE(preview->targetTexture->Bind());
    uint8_t centre[4] = {}, corner[4] = {};
    // Reads from the framebuffer bound just before. (32, 16) is the middle of the 64 by 32 picture
    // and should show the red box, while (1, 1) lies in its green surroundings.
    glReadPixels(32, 16, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, centre);
    glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner);
    // Framebuffer 0 is the default one; without this the picture would stay bound for whatever
    // draws or reads next.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    EXPECT_GT(centre[0], 200);
    EXPECT_LT(centre[1], 50);
    EXPECT_GT(corner[1], 200);
    EXPECT_LT(corner[0], 50);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
