/*
 * Checks how course JSON becomes a CourseFile and how its faults are worded, then how file names,
 * the piece kit and the shipped modules fit that format. The reading tests pass inline JSON
 * through ReadText, while FaultOf wraps ReadText and turns a thrown ContentError into text that
 * can be searched for a fragment. The kit test and the last test work on shared instances, and the
 * last one needs the shipped module collection to be loadable.
 */
#include <gtest/gtest.h>

#include "game/course/CourseFile.h"
#include "game/course/PieceKit.h"
#include "model/data/ContentReader.h"
#include "platform/util/Json.h"

using namespace Doll;

namespace {

// The second path is the one that opens a fault message, so the fault test below depends on its
// spelling.
CourseFile ReadText(const std::string& text) {
    auto json = Platform::TryParseJson(text);
    EXPECT_TRUE(json.has_value());
    return CourseFile::Read("Levels/Test", "levels/Test.json", *json);
}

// Text that reads without a fault gives an empty string. Searching that for a fragment finds
// nothing, so a fault that is no longer raised fails the test as surely as one with the wrong
// wording.
std::string FaultOf(const std::string& text) {
    try {
        ReadText(text);
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

TEST(CourseFile, APieceTakesDefaultsForWhatItLeavesOut) {
    const CourseFile f = ReadText(R"({"kind": "module", "moduleType": "Hard", "index": 2, "pieces": [
        {"kind": "Track", "params": {"length": 30}},
        {"kind": "Table", "name": "T1", "position": [1, 0, 4], "rotation": [0, 15, 0], "scale": 1.5},
        {"kind": "Tree", "scale": [1, 2, 3]}]})");
    // A file of kind "module" fills only the module part. The ASSERT stops the test before the
    // optional is dereferenced.
    ASSERT_TRUE(f.module.has_value());
    EXPECT_FALSE(f.level.has_value());
    EXPECT_EQ(f.module->moduleType, ModuleType::Hard);
    EXPECT_EQ(f.module->index, 2);
    ASSERT_EQ(f.pieces.size(), 3u);
    // A piece without a name takes its kind as its name.
    EXPECT_EQ(f.pieces[0].name, "Track");
    EXPECT_EQ(f.pieces[0].position, glm::vec3(0.0f));
    EXPECT_EQ(f.pieces[0].scale, glm::vec3(1.0f));
    EXPECT_FLOAT_EQ(PieceParams(f.pieces[0].params).Float("length", 0.0f), 30.0f);
    // "width" is not among the params, so the fallback 8 comes back; "length" above returns its
    // own 30 and not the fallback 0.
    EXPECT_FLOAT_EQ(PieceParams(f.pieces[0].params).Float("width", 8.0f), 8.0f);
    EXPECT_EQ(f.pieces[1].name, "T1");
    EXPECT_EQ(f.pieces[1].position, glm::vec3(1, 0, 4));
    EXPECT_EQ(f.pieces[1].rotation, glm::vec3(0, 15, 0));
    // A single number scales all three axes, so 1.5 becomes (1.5, 1.5, 1.5); the third piece shows
    // the form with one number per axis.
    EXPECT_EQ(f.pieces[1].scale, glm::vec3(1.5f));
    EXPECT_EQ(f.pieces[2].scale, glm::vec3(1, 2, 3));
}

TEST(CourseFile, ALevelCarriesItsSetup) {
    const CourseFile f = ReadText(R"({"kind": "level", "totalPlayers": 12, "startPoint": [0, 0, 1],
        "spawnZone": {"leftTop": [-3, 0, 9], "rightBottom": [3, 0, 2], "defaultyPos": 0.1},
        "moduleCollection": "modules_main", "easyModulesNum": 2, "hardModulesNum": 1,
        "pieces": [{"kind": "StartArea"}, {"kind": "Goal", "position": [0, 0, 30]}]})");
    ASSERT_TRUE(f.level.has_value());
    EXPECT_EQ(f.level->totalPlayers, 12);
    EXPECT_EQ(f.level->startPoint, glm::vec3(0, 0, 1));
    // The corners are kept as written, without sorting: leftTop has the larger z, 9 against 2.
    EXPECT_EQ(f.level->spawnLeftTop, glm::vec3(-3, 0, 9));
    EXPECT_EQ(f.level->spawnRightBottom, glm::vec3(3, 0, 2));
    EXPECT_FLOAT_EQ(f.level->spawnHeight, 0.1f);
    EXPECT_EQ(f.level->moduleCollection, "modules_main");
    EXPECT_EQ(f.level->easyModulesNum, 2);
    EXPECT_EQ(f.level->hardModulesNum, 1);
}

TEST(CourseFile, FaultsNameTheFileAndTheField) {
    // The fault gives the piece's place in the array, counted from 0, along with the file.
    EXPECT_NE(FaultOf(R"({"kind": "module", "moduleType": "Easy", "index": 0,
        "pieces": [{"kind": "Sawz"}]})").find("levels/Test.json: field 'pieces[0].kind'"), std::string::npos);
    EXPECT_NE(FaultOf(R"({"kind": "module", "moduleType": "Medium", "index": 0, "pieces": [{"kind": "Track"}]})")
                  .find("moduleType"),
              std::string::npos);
    // An empty list of pieces is a fault, not an empty course.
    EXPECT_NE(FaultOf(R"({"kind": "module", "moduleType": "Easy", "index": 0, "pieces": []})").find("pieces"),
              std::string::npos);
    EXPECT_NE(FaultOf(R"({"kind": "module", "moduleType": "Easy", "index": 0,
        "pieces": [{"kind": "Track", "position": [1, 2]}]})").find("pieces[0].position"), std::string::npos);
    // This level asks for two easy modules but names no collection to draw them from.
    EXPECT_NE(FaultOf(R"({"kind": "level", "totalPlayers": 3, "spawnZone": {}, "easyModulesNum": 2,
        "pieces": [{"kind": "Goal"}]})").find("moduleCollection"), std::string::npos);
    // The quotes around kind matter: they match the file's own field, while a fault in a piece
    // would read 'pieces[0].kind'.
    EXPECT_NE(FaultOf(R"({"kind": "course", "pieces": [{"kind": "Goal"}]})").find("'kind'"), std::string::npos);
}

TEST(CourseFile, TemplatePathsMapToFilesOfTheLevelsFolder) {
    EXPECT_EQ(CourseFileName("Levels/Level_00"), "Level_00.json");
    EXPECT_EQ(CourseFileName("Levels/Easy_03"), "Easy_03.json");
}

TEST(CourseFile, TheKitKnowsTheCourseKindsAndLaterKindsCanJoinIt) {
    // The shared kit is only queried here. The extra kind goes into a local kit, so it cannot leak
    // into other tests of the same process.
    PieceKit& kit = PieceKit::Shared();
    for (const char* kind : {"Track", "StartArea", "Goal", "FallOut", "Table", "Tree", "Rock", "Backdrop", "Template"})
        EXPECT_TRUE(kit.Contains(kind)) << kind;
    EXPECT_FALSE(kit.Contains("NoSuchPiece"));
    PieceKit local;
    local.Register("NoSuchPiece", [](const PieceParams&, Platform::Transform&) -> Platform::GameObject* { return nullptr; });
    EXPECT_TRUE(local.Contains("NoSuchPiece"));
}

TEST(CourseFile, TheShippedCollectionKeepsEveryModuleAtItsIndex) {
    CourseLibrary& library = CourseLibrary::Shared();
    const ModuleCollection& modules = library.LoadCollection("modules_main");
    // These are lower bounds, so modules can be added to the collection without touching the test.
    ASSERT_GE(modules.easyModules.size(), 4u);
    ASSERT_GE(modules.hardModules.size(), 3u);
    // A module's place in its list must equal the index in its own file, and its type must match
    // the list. Generated courses are remembered as type and index, so a swapped entry would bring
    // back a different module.
    for (size_t i = 0; i < modules.easyModules.size(); ++i) {
        const CourseFile* f = library.Find(modules.easyModules[i].path);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->module->moduleType, ModuleType::Easy);
        EXPECT_EQ(f->module->index, static_cast<int>(i));
    }
    for (size_t i = 0; i < modules.hardModules.size(); ++i) {
        const CourseFile* f = library.Find(modules.hardModules[i].path);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->module->moduleType, ModuleType::Hard);
        EXPECT_EQ(f->module->index, static_cast<int>(i));
    }
}

}  // namespace
