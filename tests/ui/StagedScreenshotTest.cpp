#include <gtest/gtest.h>

#include <stb_image.h>

#include <vector>

#include "platform/prefs/PlayerPrefs.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/SqliteQuery.h"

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
    // A fixed seed: the confetti and the crowd fall the same way each time, so a checked point is never hidden
    // by chance. No leak check at exit: for a picture taken a moment after start, under load on two cores, the
    // leak checker's own tracer crashed (signal 11 in the tracer); the soak and the other runs check for leaks.
    auto r = ProcessRunner()
                 .Env("ASAN_OPTIONS", "halt_on_error=1:detect_leaks=0")
                 .Run({"--offscreen", "--screen", screen, "--seed", "1", "--screenshot", file.string(), "--data-dir",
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
    for (const Case& c : {Case{"win", 70, 720}, Case{"lose", 70, 650}, Case{"settings", 66, 460}}) {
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

// The marbles screen: the first marble rolling into the dark hole on the lane, and the row of marbles at the top
// with the thrown one greyed and the four to come still blue.
TEST(StagedScreenshot, TheMarblesScreenShowsTheMarbleRollingToTheHole) {
    Picture picture;
    StageAndPicture("marbles", picture);
    if (HasFatalFailure() || IsSkipped()) return;
    int dark = 0, marble = 0;
    for (int y = picture.height * 2 / 5; y < picture.height * 3 / 5; ++y)
        for (int x = picture.width / 4; x < picture.width * 3 / 4; ++x) {
            const unsigned char* p = picture.at(x, y);
            if (p[0] + p[1] + p[2] < 90) ++dark;
            if (p[2] > 180 && p[0] < 120) ++marble;
        }
    EXPECT_GT(dark, 2000) << "the hole";
    EXPECT_GT(marble, 300) << "the marble by it";
    const unsigned char* thrown = picture.at(187, 148);
    const unsigned char* toCome = picture.at(355, 148);
    EXPECT_LT(thrown[2], 150) << "the thrown marble greyed";
    EXPECT_GT(toCome[2], 200) << "the last still to throw";
    EXPECT_LT(toCome[0], 120);
}

// The skin shop: the stage's camera pictures the runner on his gold podium inside the shop's preview card.
TEST(StagedScreenshot, TheSkinShopShowsTheRunnerOnItsPodiumInThePreview) {
    Picture picture;
    StageAndPicture("skins", picture);
    if (HasFatalFailure() || IsSkipped()) return;
    int gold = 0, suit = 0;
    for (int y = 180; y < 490; ++y)
        for (int x = 150; x < 390; ++x) {
            const unsigned char* p = picture.at(x, y);
            if (p[0] > 180 && p[1] > 130 && p[2] < 90) ++gold;
            if (p[0] < 110 && p[1] < 110 && p[2] < 90 && p[1] >= p[2]) ++suit;  // the dark olive uniform
        }
    EXPECT_GT(gold, 3000) << "the podium";
    EXPECT_GT(suit, 1500) << "the runner in the worn body";
}

TEST(StagedScreenshot, AnUnknownScreenOrOneWithTheDemoIsRefused) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"--screen", "shop"}, {"--screen", "win", "--demo"}}) {
        auto r = ProcessRunner().Run(args);
        EXPECT_EQ(r.exitCode, 2) << args[1];
    }
}

// A staged screen sets up a player of its own (a level, gold, skins, a standing on the board): the progress
// saved in the data folder is the same after it as before.
TEST(StagedScreen, LeavesTheSavedProgressAsItWas) {
    for (const char* screen : {"skins", "daily", "leaderboard"}) {
        SCOPED_TRACE(screen);
        TempDir data;
        const auto prefs = data.path() / "prefs.sqlite3";
        Platform::PlayerPrefs::Open(prefs);
        Platform::PlayerPrefs::SetInt("level", 20);
        Platform::PlayerPrefs::SetInt("gold", 55);
        Platform::PlayerPrefs::SetInt("Lb_Rank", 80);
        Platform::PlayerPrefs::SetInt("Lb_Star", 3);
        Platform::PlayerPrefs::SetInt("body", 0);
        Platform::PlayerPrefs::SetInt("is_set_new_name", 1);
        Platform::PlayerPrefs::Close();
        const std::string query =
            "SELECT key, value FROM prefs WHERE key IN ('level', 'gold', 'Lb_Rank', 'Lb_Star', "
            "'body') ORDER BY key";
        const auto before = DollTest::QuerySqlite(prefs, query);
        auto r = ProcessRunner().Run(
            {"--headless", "--screen", screen, "--frames", "900", "--seed", "1", "--data-dir", data.path().string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(DollTest::QuerySqlite(prefs, query), before);
    }
}

}  // namespace

// The lucky roll: the board's tray of green felt beside the path, under the panel's purple banner.
TEST(StagedScreenshot, TheRollScreenShowsTheBoardUnderItsPanel) {
    Picture picture;
    StageAndPicture("roll", picture);
    if (HasFatalFailure() || IsSkipped()) return;
    // Wherever the die came to rest on it.
    int felt = 0;
    for (int y = picture.height * 2 / 5; y < picture.height * 3 / 5; ++y)
        for (int x = picture.width / 2; x < picture.width * 9 / 10; ++x)
            if (const unsigned char* p = picture.at(x, y); p[1] > p[0] + 40 && p[1] > p[2]) ++felt;
    EXPECT_GT(felt, 8000) << "green felt";
    const unsigned char* banner = picture.at(picture.width * 11 / 20, 155);
    EXPECT_GT(banner[2], banner[1] + 60) << "purple banner";
    EXPECT_GT(banner[0], banner[1]);
}
