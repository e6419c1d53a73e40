#include <gtest/gtest.h>

#include <stb_image.h>

#include <vector>

#include "tests/support/ProcessRunner.h"

using DollTest::ProcessRunner;
using DollTest::TempDir;

namespace {

// A staged screen's picture as RGB rows; empty when the machine has no offscreen GL (the test is skipped then).
struct Picture {
    std::vector<unsigned char> rgb;
    int width = 0, height = 0;
    const unsigned char* at(int x, int y) const { return rgb.data() + (y * width + x) * 3; }
};

void StageAndPicture(const char* screen, Picture& out) {
    TempDir dir;
    const auto file = dir.path() / "shot.png";
    auto r = ProcessRunner().Run({"--offscreen", "--screen", screen, "--screenshot", file.string(), "--data-dir",
                                  (dir.path() / "data").string()});
    if (r.exitCode != 0 && r.err.find("cannot") != std::string::npos)
        GTEST_SKIP() << "no offscreen GL on this machine: " << r.err;
    ASSERT_EQ(r.exitCode, 0) << r.err;
    int n = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &out.width, &out.height, &n, 3);
    ASSERT_NE(pixels, nullptr);
    out.rgb.assign(pixels, pixels + out.width * out.height * 3);
    stbi_image_free(pixels);
}

TEST(StagedScreenshot, TheGameOpensAtTheAskedScreenAndPicturesItOnceItIsUp) {
    struct Case {
        const char* screen;
        int x, y;  // a point of the screen's white card in the 540x960 picture
    };
    for (const Case& c : {Case{"win", 70, 720}, Case{"lose", 70, 650}}) {
        SCOPED_TRACE(c.screen);
        Picture picture;
        StageAndPicture(c.screen, picture);
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_EQ(picture.width, 540);
        ASSERT_EQ(picture.height, 960);
        const unsigned char* p = picture.at(c.x, c.y);
        EXPECT_GT(p[0], 235);
        EXPECT_GT(p[1], 235);
        EXPECT_GT(p[2], 235);
    }
}

// The daily panels and the star board, each staged for a player a few days in: the white card, and its
// green button (claim, or continue once the climb is over) where a player presses it.
TEST(StagedScreenshot, TheDailyPanelsAndTheBoardShowTheirCardAndButton) {
    struct Case {
        const char* screen;
        int cardX, cardY;
        int buttonX, buttonY;
    };
    for (const Case& c : {Case{"daily", 70, 720, 190, 760}, Case{"challenge", 70, 770, 392, 345},
                          Case{"leaderboard", 45, 700, 200, 835}}) {
        SCOPED_TRACE(c.screen);
        Picture picture;
        StageAndPicture(c.screen, picture);
        if (HasFatalFailure() || IsSkipped()) return;
        const unsigned char* card = picture.at(c.cardX, c.cardY);
        EXPECT_GT(card[0] + card[1] + card[2], 3 * 235) << "white card";
        const unsigned char* button = picture.at(c.buttonX, c.buttonY);
        EXPECT_GT(button[1], button[0] + 60) << "green button";
        EXPECT_GT(button[1], button[2] + 30) << "green button";
    }
}

// The cookie screen: the cookie lies in the middle of the picture on its red tin.
TEST(StagedScreenshot, TheCookieScreenShowsTheCookieOnItsTin) {
    Picture picture;
    StageAndPicture("cookie", picture);
    if (HasFatalFailure() || IsSkipped()) return;
    const unsigned char* cookie = picture.at(picture.width / 2 + 16, picture.height / 2 + 16);  // off a gap's hair
    EXPECT_GT(cookie[0], 150);
    EXPECT_GT(cookie[0], cookie[1]);
    EXPECT_GT(cookie[1], cookie[2]) << "caramel in the middle";
    const unsigned char* tin = picture.at(40, 700);
    EXPECT_GT(tin[0], 2 * tin[1]) << "red tin round it";
}

// The tug screen: the dark hole across the track, the rival team in red beyond it, the bar at the top.
TEST(StagedScreenshot, TheTugScreenShowsTheHoleBetweenTheTeams) {
    Picture picture;
    StageAndPicture("tug", picture);
    if (HasFatalFailure() || IsSkipped()) return;
    const unsigned char* hole = picture.at(picture.width * 3 / 4, picture.height / 2 + 20);
    EXPECT_LT(hole[0] + hole[1] + hole[2], 150) << "the hole is dark";
    int red = 0;
    for (int y = picture.height / 4; y < picture.height * 2 / 5; ++y)
        for (int x = picture.width * 3 / 5; x < picture.width; ++x)
            if (const unsigned char* p = picture.at(x, y); p[0] > 150 && p[1] < 90 && p[2] < 90) ++red;
    EXPECT_GT(red, 500) << "the rival team beyond it";
}

TEST(StagedScreenshot, AnUnknownScreenOrOneWithTheDemoIsRefused) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"--screen", "shop"}, {"--screen", "win", "--demo"}}) {
        auto r = ProcessRunner().Run(args);
        EXPECT_EQ(r.exitCode, 2) << args[1];
    }
}

}  // namespace
