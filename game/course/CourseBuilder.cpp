/*
 * Turns parsed course files into object trees. Registering a file gives the template store a
 * callback that holds the file and runs the level or module builder on it. Either builder makes a
 * root named after the file's path, adds the Level or Module component, fills it from the setup,
 * and has the shared PieceKit build the pieces beneath it. The piece kinds must therefore be
 * registered, and a level's module collection loaded into the CourseLibrary, before a template is
 * built.
 */
#include "game/course/CourseBuilder.h"

#include "game/course/CourseFile.h"
#include "game/course/PieceKit.h"
#include "game/flow/AISpawnZone.h"
#include "game/flow/Level.h"
#include "game/flow/Module.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateStore.h"
#include "platform/util/Log.h"

namespace Doll {
namespace {

using Platform::GameObject;

// A path without a slash comes back whole, because npos + 1 wraps to 0. In "Levels/Level_00" the
// slash is at 6, so the name starts at 7: "Level_00".
std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

GameObject* Child(GameObject& parent, std::string name, const glm::vec3& localPosition) {
    GameObject* g = GameObject::Create(std::move(name));
    g->transform().SetParent(&parent.transform(), false);
    g->transform().SetLocalPosition(localPosition);
    return g;
}

}  // namespace

void BuildCoursePieces(const CourseFile& file, Platform::Transform& parent) {
    const PieceKit& kit = PieceKit::Shared();
    for (const CoursePiece& piece : file.pieces) kit.Build(piece, parent);
}

GameObject* BuildCourseLevel(const CourseFile& file) {
    GameObject* root = GameObject::Create(NameOf(file.path));
    auto* level = root->AddComponent<Level>();
    const CourseLevelSetup setup = file.level.value_or(CourseLevelSetup{});
    if (!file.level) Platform::Log::Error("Course file " + file.file + " is not a level; built with no setup");
    level->totalPlayers = setup.totalPlayers;
    level->easyModulesNum = setup.easyModulesNum;
    level->hardModulesNum = setup.hardModulesNum;
    // LoadLevel loads nothing for an empty collection name, so a level without modules normally
    // gets null here.
    level->moduleCollection = CourseLibrary::Shared().FindCollection(setup.moduleCollection);
    level->startPoint = Child(*root, "StartPoint", setup.startPoint);

    GameObject* zoneObject = Child(*root, "AISpawnZone", glm::vec3(0.0f));
    auto* zone = zoneObject->AddComponent<AISpawnZone>();
    // The zone object sits at the root's origin, so corners given relative to the level can be
    // used as its children's local positions unchanged.
    zone->leftTop = Child(*zoneObject, "LeftTop", setup.spawnLeftTop);
    zone->rightBottom = Child(*zoneObject, "RightBottom", setup.spawnRightBottom);
    zone->defaultyPos = setup.spawnHeight;
    level->aiSpawnZone = zone;

    const PieceKit& kit = PieceKit::Shared();
    for (const CoursePiece& piece : file.pieces) {
        GameObject* built = kit.Build(piece, root->transform());
        // The first Goal that was really built wins; later ones are still built but not recorded.
        // This is why the loop is written out here instead of calling BuildCoursePieces, which
        // drops the built objects.
        if (built && piece.kind == "Goal" && !level->goalModule) level->goalModule = built;
    }
    if (!level->goalModule) Platform::Log::Error("Level " + file.file + " has no Goal piece");
    return root;
}

GameObject* BuildCourseModule(const CourseFile& file) {
    GameObject* root = GameObject::Create(NameOf(file.path));
    auto* module = root->AddComponent<Module>();
    if (file.module) {
        module->ModuleType = file.module->moduleType;
        module->index = file.module->index;
    } else {
        Platform::Log::Error("Course file " + file.file + " is not a module; built as easy module 0");
    }
    BuildCoursePieces(file, root->transform());
    // Has to come after the pieces, since the length is taken from the ground they bring.
    module->GetGroundLength();
    return root;
}

void RegisterCourseTemplate(Platform::TemplateStore& store, std::shared_ptr<const CourseFile> file) {
    const std::string path = file->path;
    // Each callback captures the shared pointer by value, so the file stays alive with the
    // template even after the library replaces its own entry.
    if (file->level)
        store.Register(path, [file] { return BuildCourseLevel(*file); });
    else
        store.Register(path, [file] { return BuildCourseModule(*file); });
}

void RegisterCourseTemplates(Platform::TemplateStore& store) {
    for (const auto& [path, file] : CourseLibrary::Shared().files()) RegisterCourseTemplate(store, file);
}

}  // namespace Doll
