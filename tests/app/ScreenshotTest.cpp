#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/flow/GameData.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/SqliteQuery.h"

using DollTest::ProcessRunner;
using DollTest::TempDir;

namespace {

TEST(AppScreenshot, OffscreenDemoSavesAFullSizedPictureOfTheScene) {
    TempDir dir;
    const auto file = dir.path() / "shot.png";
    auto r = ProcessRunner()
                 .Env("SDL_VIDEODRIVER", "offscreen")
                 .Run({"--offscreen", "--demo", "--screenshot", file.string(), "--at-frame", "4", "--data-dir",
                       (dir.path() / "data").string()});
    if (r.exitCode != 0 && r.err.find("cannot") != std::string::npos)
        GTEST_SKIP() << "no offscreen GL on this machine: " << r.err;
    ASSERT_EQ(r.exitCode, 0) << r.err;
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &n, 3);
    ASSERT_NE(pixels, nullptr) << "not a readable PNG";
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    // Not blank: a scene with a sky, a course, a crowd and a panel has many colours, in every part of it.
    std::set<unsigned> colours;
    std::set<unsigned> bands[4];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = pixels + (y * w + x) * 3;
            const unsigned c = (p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3);
            colours.insert(c);
            bands[y * 4 / h].insert(c);
        }
    stbi_image_free(pixels);
    EXPECT_GT(colours.size(), 500u);
    for (const auto& band : bands) EXPECT_GT(band.size(), 50u);
}

// Pixels where two pictures of the same size differ, or -1 when either cannot be read or their sizes differ.
long DifferingPixels(const std::filesystem::path& a, const std::filesystem::path& b) {
    int wa = 0, ha = 0, wb = 0, hb = 0, n = 0;
    unsigned char* pa = stbi_load(a.c_str(), &wa, &ha, &n, 3);
    unsigned char* pb = stbi_load(b.c_str(), &wb, &hb, &n, 3);
    long differing = -1;
    if (pa && pb && wa == wb && ha == hb) {
        differing = 0;
        for (long i = 0; i < static_cast<long>(wa) * ha; ++i)
            if (std::memcmp(pa + i * 3, pb + i * 3, 3) != 0) ++differing;
    }
    stbi_image_free(pa);
    stbi_image_free(pb);
    return differing;
}

// The bot's own run, not the demo scene: the same seed and frame give the same picture on any machine. The
// software rasteriser may resolve a sample on a triangle's edge either way when the machine is busy (seen: one
// pixel of a wall's edge); another moment of the run differs in thousands.
TEST(AppScreenshot, TheBotsRaceIsPicturedAtTheSameMomentOfTheSameRunEachTime) {
    TempDir dir;
    std::vector<std::filesystem::path> pictures;
    for (const char* run : {"first", "second"}) {
        const auto data = dir.path() / run;
        const auto file = dir.path() / (std::string(run) + ".png");
        auto r = ProcessRunner()
                     .Env("SDL_VIDEODRIVER", "offscreen")
                     .Run({"--offscreen", "--autoplay", "--seed", "3", "--screenshot", file.string(), "--at-frame",
                           "300", "--data-dir", data.string()});
        if (r.exitCode != 0 && r.err.find("cannot") != std::string::npos)
            GTEST_SKIP() << "no offscreen GL on this machine: " << r.err;
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto loads = DollTest::QuerySqlite(
            data / "analytics.sqlite3",
            "SELECT name FROM analytics_events WHERE service = 'firebase' AND name = 'play_level'");
        EXPECT_EQ(loads.size(), 1u) << "the game loaded its first level";
        ASSERT_GT(std::filesystem::file_size(file), 10000u);
        pictures.push_back(file);
    }
    const long differing = DifferingPixels(pictures[0], pictures[1]);
    ASSERT_GE(differing, 0) << "two readable pictures of one size";
    EXPECT_LE(differing, 20) << "fixed frames: frame 300 is the same moment of the same run";
}

// A picture that cannot be written in full fails the run with the reason, and leaves no truncated file behind.
TEST(AppScreenshot, APictureThatCannotBeWrittenExitsNonZeroWithTheReason) {
    TempDir dir;
    struct Case {
        std::filesystem::path file;
        const char* reason;
    };
    const Case cases[] = {
        {"/dev/full", "No space left on device"},
        {dir.path() / "absent" / "shot.png", "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        auto r = ProcessRunner()
                     .Env("SDL_VIDEODRIVER", "offscreen")
                     .Run({"--offscreen", "--demo", "--screenshot", c.file.string(), "--at-frame", "2", "--data-dir",
                           (dir.path() / "data").string()});
        if (r.exitCode != 0 && r.err.find("cannot write") == std::string::npos)
            GTEST_SKIP() << "no offscreen GL on this machine: " << r.err;
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("dollrun: cannot write the screenshot " + c.file.string() + ": " + c.reason),
                  std::string::npos)
            << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "absent"));
}

// The preview of each designed level: a full picture, not blank, and each course unlike every other.
TEST(AppScreenshot, ThePreviewPicturesEachDesignedLevelFromAbove) {
    TempDir dir;
    const size_t levels = Doll::GameData::Shared().dataCollection.GetLevelDatabase(0).levels.size();
    std::set<std::vector<unsigned char>> seen;
    for (size_t level = 0; level < levels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const auto file = dir.path() / ("level" + std::to_string(level) + ".png");
        auto r = ProcessRunner()
                     .Env("SDL_VIDEODRIVER", "offscreen")
                     .Run({"--preview", std::to_string(level), "--screenshot", file.string(), "--data-dir",
                           (dir.path() / "data").string()});
        if (r.exitCode != 0 && r.err.find("cannot") != std::string::npos)
            GTEST_SKIP() << "no offscreen GL on this machine: " << r.err;
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err.find("[E]"), std::string::npos) << r.err;
        int w = 0, h = 0, n = 0;
        unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &n, 3);
        ASSERT_NE(pixels, nullptr) << "not a readable PNG";
        EXPECT_EQ(w, 540);
        EXPECT_EQ(h, 960);
        const std::vector<unsigned char> picture(pixels, pixels + static_cast<size_t>(w) * h * 3);
        stbi_image_free(pixels);
        std::set<std::vector<unsigned char>> rows;  // the course runs up the picture: its rows are many
        for (int y = 0; y < h; y += 8) rows.insert({picture.begin() + y * w * 3, picture.begin() + (y + 1) * w * 3});
        EXPECT_GT(rows.size(), 40u);
        EXPECT_TRUE(seen.insert(picture).second) << "the same picture as another level's";
    }
    const auto r = ProcessRunner().Run({"--preview", std::to_string(levels), "--screenshot", "x.png"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--preview: " + std::to_string(levels) + " is no designed level"), std::string::npos) << r.err;
}

TEST(AppScreenshot, ScreenshotOptionsAreCheckedUpFront) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--at-frame", "5"}, {"--headless", "--screenshot", "x.png"}, {"--screenshot", ""},
             {"--screenshot", "x.png", "--at-frame", "0"}}) {
        auto r = ProcessRunner().Run(args);
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_NE(r.err.find("dollrun:"), std::string::npos) << r.err;
    }
}

}  // namespace
