/*
 * Checks that a theme reaches the materials, the camera's sky and the render settings' fog, and
 * that a theme is picked correctly from any index. Generated themes have distinct colours, so a
 * value sent to the wrong target is noticed. The switcher wraps an index into its list and
 * remembers the applied theme by address, while the data collection derives the index from a
 * remote value and the level. Both must cope with the extreme int values.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/flow/DataCollection.h"
#include "model/profile/PlayerProfile.h"
#include "platform/loop/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/util/Log.h"
#include "presentation/theme/ThemeSwitcher.h"
#include "tests/support/EngineFixture.h"

namespace {

using Doll::ColorDatabase;
using Platform::Color;
using Platform::Colors::Hex;

// A theme whose every colour is its own, told apart by `n`.
ColorDatabase Theme(int n) {
    ColorDatabase t;
    t.name = "theme_" + std::to_string(n);
    // k separates the colours within a theme and n the themes. For n = 9, c(0) is 0x101019 with
    // alpha 0.5 and c(1) is 0x202029 with alpha 0.55. n reaches only the lowest digits, so a small
    // n cannot make one theme's colour equal another slot's.
    const auto c = [n](int k) { return Hex(static_cast<uint32_t>(0x101010 * (k + 1) + n), 0.5f + 0.05f * k); };
    t.fogColor = c(0), t.skyColor = c(1), t.cubeColor = c(2), t.glassRealColor = c(3), t.glassFakeColor = c(4);
    t.fogBuiltInColor = c(5), t.gateColor = c(6), t.emissionColor = c(7);
    t.assetTexture = "stripes", t.groundTexture = "tiles", t.AITexture = t.playerTexture = "suit";
    t.cutTexture = "cookie";
    return t;
}

std::vector<ColorDatabase> Themes(int count) {
    std::vector<ColorDatabase> out;
    for (int i = 0; i < count; ++i) out.push_back(Theme(i));
    return out;
}

class Themes4 : public DollTest::EngineFixture {
protected:
    Themes4() {
        // The system must exist before a theme is applied, because the fog colour goes into its
        // settings.
        render = &engine().AddSystem<Platform::RenderSystem>();
        camera = Platform::GameObject::Create("Main Camera")->AddComponent<Platform::Camera>();
        switcher = Platform::GameObject::Create("ThemeSwitcher")->AddComponent<Doll::ThemeSwitcher>();
        // Materials of the test's own: the game's shared ones stay as they are for the other tests.
        for (Platform::MaterialPtr* m :
             {&switcher->assetMat, &switcher->groundMat, &switcher->AI_Mat, &switcher->player_Mat, &switcher->fog_Mat,
              &switcher->cube_Mat, &switcher->cubeTrimMat, &switcher->cut_Mat, &switcher->glassRealMat,
              &switcher->glassFakeMat, &switcher->gateMat})
            *m = Platform::Material::Create("m");
        // Both slots now point at one material, so whatever is written through one is seen through
        // the other.
        switcher->player_Mat = switcher->AI_Mat;  // one suit material, as in the game
        switcher->mainCamera = camera;
        switcher->themes = Themes(4);
    }

    Platform::RenderSystem* render;
    Platform::Camera* camera;
    Doll::ThemeSwitcher* switcher;
};

TEST_F(Themes4, AThemeColoursEveryMaterialTheSkyAndTheFog) {
    // Kept in a named variable because current() returns the address of the theme passed in; it
    // has to outlive the switcher's use of it.
    const ColorDatabase theme = Theme(9);
    // Starts from no texture, so the check below can pass only if SetInfo assigned one.
    switcher->assetMat->mainTexture = nullptr;
    switcher->SetInfo(theme);
    const Doll::ThemeSwitcher& s = *switcher;
    struct Case {
        const char* what;
        Color got, want;
    };
    const Case cases[] = {
        {"floor under the course", s.fog_Mat->color, theme.fogColor},
        {"walls", s.cube_Mat->color, theme.cubeColor},
        {"walls' glow", s.cube_Mat->emissionColor, theme.emissionColor},
        {"walls' trim",
         s.cubeTrimMat->color,
         {glm::vec3(theme.cubeColor) * Doll::ThemeSwitcher::kTrimShade, theme.cubeColor.a}},
        {"solid glass", s.glassRealMat->color, theme.glassRealColor},
        {"fake glass", s.glassFakeMat->color, theme.glassFakeColor},
        {"gates", s.gateMat->color, theme.gateColor},
        {"sky", camera->backgroundColor, theme.skyColor},
        {"fog", render->settings().fogColor, theme.fogBuiltInColor},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    EXPECT_NE(s.assetMat->mainTexture, nullptr) << "stripes on the props";
    EXPECT_NE(s.groundMat->mainTexture, nullptr) << "tiles on the track";
    // The theme names a "suit" texture for these materials, yet none is set, so the suit's colour
    // is not mixed with a pattern.
    EXPECT_EQ(s.AI_Mat->mainTexture, nullptr) << "suits are plain colour";
    EXPECT_EQ(s.current(), &theme);
}

TEST_F(Themes4, SwitchWrapsAnyIndexIntoTheList) {
    // The index wraps as a true modulo of 4, not C++'s %, which keeps the sign: -5 % 4 is -1, and
    // adding 4 gives 3. INT_MIN is a multiple of 4 and lands on 0; INT_MAX is one below such a
    // multiple and lands on 3.
    const struct {
        int index, applied;
    } cases[] = {{0, 0}, {3, 3}, {4, 0}, {7, 3}, {-1, 3}, {-4, 0}, {-5, 3}, {INT_MIN, 0}, {INT_MAX, 3}};
    for (const auto& c : cases) {
        switcher->Switch(c.index);
        EXPECT_EQ(switcher->indexx, c.applied) << c.index;
        // current() points into the themes vector itself, so growing or refilling the vector
        // invalidates it until the next switch.
        EXPECT_EQ(switcher->current(), &switcher->themes[static_cast<size_t>(c.applied)]) << c.index;
        EXPECT_EQ(switcher->gateMat->color, switcher->themes[static_cast<size_t>(c.applied)].gateColor) << c.index;
    }
}

TEST_F(Themes4, SwitchWithoutThemesChangesNothing) {
    switcher->Switch(2);
    const Color sky = camera->backgroundColor;
    switcher->themes.clear();
    Platform::LogCapture log;
    switcher->Switch(1);
    // The index stays at the last applied theme, 2, instead of taking the requested 1, and the
    // empty list is never used as a divisor.
    EXPECT_EQ(switcher->indexx, 2);
    EXPECT_EQ(camera->backgroundColor, sky);
    EXPECT_TRUE(log.Contains("no themes"));
}

TEST(ThemeByLevel, ANewThemeEveryThreeLevelsFromTheRemoteIndex) {
    Doll::DataCollection data;
    data.colorDatabases = Themes(4);
    // Evaluated left to right: the whole steps of three levels up to the highest level, reduced to
    // a place among the four themes.
    const int lastThird = Doll::kMaxLevel / 3 % 4;
    // The expected theme is (colorIndex + level / 3) wrapped to 0..3. Index 1 at level 9 gives 1 +
    // 3 = 4, so 0; index -6 at level 7 gives -6 + 2 = -4, so 0. Levels 0 and 2 share a theme
    // because the division drops the rest. In the last case INT_MAX alone wraps to 3, so the parts
    // must be reduced before they are added.
    const struct {
        int colorIndex, level, theme;
    } cases[] = {
        {1, 0, 1},
        {1, 2, 1},
        {1, 3, 2},
        {1, 5, 2},
        {1, 6, 3},
        {1, 8, 3},
        {1, 9, 0},
        {1, 11, 0},
        {0, 12, 0},
        {-1, 0, 3},
        {INT_MIN, 3, 1},
        {-6, 7, 0},
        // The sum of a large remote index and a high level would overflow an int.
        {INT_MAX, Doll::kMaxLevel, (3 + lastThird) % 4},
    };
    // Addresses are compared, so the result must be a reference to the collection's own entry and
    // not to an equal copy.
    for (const auto& c : cases)
        EXPECT_EQ(&data.ThemeForLevel(c.colorIndex, c.level), &data.colorDatabases[static_cast<size_t>(c.theme)])
            << "color " << c.colorIndex << ", level " << c.level;
}

}  // namespace
