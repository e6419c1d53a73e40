#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/flow/ModuleCollection.h"
#include "model/data/CourseKinds.h"
#include "platform/util/Json.h"

namespace Doll {

// One object of a designed level or a course module: a kind from the piece kit, a pose relative to the
// level's (or module's) root, and the kind's own parameters.
//
//   { "kind": "Table", "name": "Table_A", "position": [1.5, 0, 4], "rotation": [0, 15, 0], "scale": 1.2,
//     "params": { "width": 1.8 } }
//
// position defaults to the origin, rotation (Euler degrees) to none, scale (one number or three) to 1,
// params to {}; name to the kind.
struct CoursePiece {
    std::string kind;
    std::string name;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
    Platform::Json params = Platform::Json::object();
};

// The level fields a designer sets on a level template.
struct CourseLevelSetup {
    int totalPlayers = 0;                   // NPCs to spawn
    glm::vec3 startPoint{0.0f};             // where the course's progress is measured from
    glm::vec3 spawnLeftTop{0.0f};           // NPC spawn zone corners (x from left to right, z from bottom to top)
    glm::vec3 spawnRightBottom{0.0f};
    float spawnHeight = 0.0f;               // the height NPCs are placed at
    std::string moduleCollection;           // the modules a generated course is drawn from
    int easyModulesNum = 0;
    int hardModulesNum = 0;
};

// The module fields of a module template.
struct CourseModuleSetup {
    ModuleType moduleType = ModuleType::Easy;
    int index = 0;  // its position in its list of the module collection
};

// A designed level or a course module, as read from assets/levels/<name>.json. Exactly one of `level` and
// `module` is set, by the file's "kind" ("level" or "module").
struct CourseFile {
    std::string path;  // the template path it is registered under: "Levels/<name>"
    std::string file;  // for messages
    std::optional<CourseLevelSetup> level;
    std::optional<CourseModuleSetup> module;
    std::vector<CoursePiece> pieces;

    // Reads assets/levels/<name>.json for the template path "Levels/<name>"; a content fault (missing file,
    // wrong type, unknown piece kind) throws ContentError naming the file and field.
    static CourseFile Load(const std::string& templatePath);
    static CourseFile Read(const std::string& templatePath, const std::string& file, const Platform::Json& json);
};

// Every course file and module collection read at start-up, by template path and by name.
class CourseLibrary {
public:
    static CourseLibrary& Shared();

    // Reads a level file, its module collection and that collection's module files (once each).
    void LoadLevel(const std::string& templatePath);
    // Reads a module collection asset (assets/data/<name>.json) and its module files; checks that every
    // module's type and index match its place in the lists.
    const ModuleCollection& LoadCollection(const std::string& name);

    const CourseFile* Find(const std::string& templatePath) const;
    const ModuleCollection* FindCollection(const std::string& name) const;
    const std::map<std::string, std::shared_ptr<const CourseFile>>& files() const { return files_; }

    // Adds or replaces a file (tests build their own courses).
    void Add(CourseFile file);
    void AddCollection(const std::string& name, std::shared_ptr<const ModuleCollection> collection);

private:
    std::map<std::string, std::shared_ptr<const CourseFile>> files_;
    std::map<std::string, std::shared_ptr<const ModuleCollection>> collections_;
};

// "Levels/Level_00" -> "Level_00.json".
std::string CourseFileName(const std::string& templatePath);

}  // namespace Doll
