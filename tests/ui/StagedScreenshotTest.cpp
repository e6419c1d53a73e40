#include <gtest/gtest.h>

#include <stb_image.h>

#include "tests/support/ProcessRunner.h"

using DollTest::ProcessRunner;
using DollTest::TempDir;

namespace {

TEST(StagedScreenshot, TheGameOpensAtTheAskedScreenAndPicturesItOnceItIsUp) {
    struct Case {
        const char* screen;
        int x, y;  // a point of the screen's white card in the 540x960 picture
    };
    for (const Case& c : {Case{"win", 70, 720}, Case{"lose", 70, 650}}) {
        SCOPED_TRACE(c.screen);
        TempDir dir;
        const auto file = dir.path() / "shot.png";
        auto r = ProcessRunner().Run({"--offscreen", "--screen", c.screen, "--screenshot", file.string(), "--data-dir",
                                      (dir.path() / "data").string()});
        if (r.exitCode != 0 && r.err.find("cannot") != std::string::npos)
            GTEST_SKIP() << "no offscreen GL on this machine: " << r.err;
        ASSERT_EQ(r.exitCode, 0) << r.err;
        int w = 0, h = 0, n = 0;
        unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &n, 3);
        ASSERT_NE(pixels, nullptr);
        ASSERT_EQ(w, 540);
        ASSERT_EQ(h, 960);
        const unsigned char* p = pixels + (c.y * w + c.x) * 3;
        EXPECT_GT(p[0], 235);
        EXPECT_GT(p[1], 235);
        EXPECT_GT(p[2], 235);
        stbi_image_free(pixels);
    }
}

// The cookie screen: the cookie lies in the middle of the picture on its red tin.
TEST(StagedScreenshot, TheCookieScreenShowsTheCookieOnItsTin) {
    TempDir dir;
    const auto file = dir.path() / "cookie.png";
    auto r = ProcessRunner().Run({"--offscreen", "--screen", "cookie", "--screenshot", file.string(), "--data-dir",
                                  (dir.path() / "data").string()});
    if (r.exitCode != 0 && r.err.find("cannot") != std::string::npos)
        GTEST_SKIP() << "no offscreen GL on this machine: " << r.err;
    ASSERT_EQ(r.exitCode, 0) << r.err;
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &n, 3);
    ASSERT_NE(pixels, nullptr);
    const auto at = [&](int x, int y) { return pixels + (y * w + x) * 3; };
    const unsigned char* cookie = at(w / 2 + 16, h / 2 + 16);  // off the hair of a gap between centre cells
    EXPECT_GT(cookie[0], 150);
    EXPECT_GT(cookie[0], cookie[1]);
    EXPECT_GT(cookie[1], cookie[2]) << "caramel in the middle";
    const unsigned char* tin = at(40, 700);
    EXPECT_GT(tin[0], 2 * tin[1]) << "red tin round it";
    stbi_image_free(pixels);
}

TEST(StagedScreenshot, AnUnknownScreenOrOneWithTheDemoIsRefused) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"--screen", "shop"}, {"--screen", "win", "--demo"}}) {
        auto r = ProcessRunner().Run(args);
        EXPECT_EQ(r.exitCode, 2) << args[1];
    }
}

}  // namespace
