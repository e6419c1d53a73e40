/*
 * Reads levels and course modules from JSON and keeps them in a shared library. CourseFile::Load
 * finds and parses the file, and Read validates it field by field, so that a fault surfaces as a
 * ContentError while content is loading and not while a course is being built. LoadLevel stores a
 * level and then follows its collection name to LoadCollection, which loads the module files still
 * absent and checks each against its place in the lists. Reading a piece consults the shared
 * PieceKit, so the kinds must be registered before any file is read.
 */
#include "game/course/CourseFile.h"

#include "game/course/PieceKit.h"
#include "model/data/ContentReader.h"
#include "platform/util/Paths.h"

namespace Doll {
namespace {

constexpr std::string_view kTemplatePrefix = "Levels/";

// Fail does not return, so the indexing below is reached only with exactly three numbers. The
// fallback serves a missing field only; a list of the wrong length is refused, not replaced.
glm::vec3 ReadVec3(const ContentReader& r, const std::string& field, glm::vec3 fallback) {
    if (!r.Has(field)) return fallback;
    const std::vector<float> v = r.FloatList(field);
    if (v.size() != 3) r.Fail(field, "must be a list of three numbers");
    return {v[0], v[1], v[2]};
}

// A single number scales all axes alike: 1.2 gives (1.2, 1.2, 1.2). Anything else present goes to
// ReadVec3, which insists on three numbers. The raw object is needed beside the reader to tell the
// two forms apart.
glm::vec3 ReadScale(const ContentReader& r, const Platform::Json& object) {
    auto it = object.find("scale");
    if (it == object.end()) return glm::vec3(1.0f);
    if (it->is_number()) return glm::vec3(it->get<float>());
    return ReadVec3(r, "scale", glm::vec3(1.0f));
}

CoursePiece ReadPiece(const ContentReader& r, const Platform::Json& object) {
    CoursePiece p;
    p.kind = r.String("kind");
    // Refusing the kind here names the file and field; PieceKit::Build would only log it and leave
    // the piece out.
    if (!PieceKit::Shared().Contains(p.kind)) r.Fail("kind", "names no known piece kind (\"" + p.kind + "\")");
    p.name = r.Has("name") ? r.String("name") : p.kind;
    p.position = ReadVec3(r, "position", glm::vec3(0.0f));
    p.rotation = ReadVec3(r, "rotation", glm::vec3(0.0f));
    p.scale = ReadScale(r, object);
    if (auto it = object.find("params"); it != object.end()) {
        if (!it->is_object()) r.Fail("params", "must be an object");
        // The kinds read their numbers as they build; a whole number is refused here, named, if no int holds it.
        const ContentReader params = r.Object("params");
        for (const auto& [name, value] : it->items())
            if (value.is_number_integer()) (void)params.Int(name);
        // Runs after the parameters are known to be an object and before they are stored, so
        // values the kind's own check refuses never reach its factory from a file.
        PieceKit::Shared().Check(p.kind, params);
        p.params = *it;
    }
    return p;
}

// The match is exact and case-sensitive: "easy" is refused. No return is needed at the end because
// Fail throws.
ModuleType ReadModuleType(const ContentReader& r) {
    const std::string type = r.String("moduleType");
    if (type == "Easy") return ModuleType::Easy;
    if (type == "Hard") return ModuleType::Hard;
    r.Fail("moduleType", "must be \"Easy\" or \"Hard\"");
}

}  // namespace

// The prefix is optional: "Level_00" and "Levels/Level_00" name the same file, though the library
// would keep them as two entries, since it is keyed by the path as given.
std::string CourseFileName(const std::string& templatePath) {
    std::string name = templatePath;
    if (name.starts_with(kTemplatePrefix)) name.erase(0, kTemplatePrefix.size());
    return name + ".json";
}

CourseFile CourseFile::Load(const std::string& templatePath) {
    const std::string name = CourseFileName(templatePath);
    Platform::Json json;
    try {
        json = Platform::LoadJsonFile(Platform::Paths::AssetsDir() / "levels" / name);
    } catch (const Platform::JsonFileError& e) {
        // Rethrown as a ContentError so that callers meet one kind of exception for an unreadable
        // file and for a bad field.
        throw ContentError(e.what());
    }
    return Read(templatePath, "levels/" + name, json);
}

// Works on JSON already in memory, so a course can be read without a file on disk; the file
// argument only labels messages. The "kind" field decides which of the two setups is filled, and
// any other value is refused, so a returned file has exactly one.
CourseFile CourseFile::Read(const std::string& templatePath, const std::string& file, const Platform::Json& json) {
    const ContentReader r(file, json);
    CourseFile f;
    f.path = templatePath;
    f.file = file;
    const std::string kind = r.String("kind");
    if (kind == "level") {
        CourseLevelSetup s;
        s.totalPlayers = r.Int("totalPlayers");
        if (s.totalPlayers < 0) r.Fail("totalPlayers", "must not be negative");
        s.startPoint = ReadVec3(r, "startPoint", glm::vec3(0.0f));
        const ContentReader zone = r.Object("spawnZone");
        s.spawnLeftTop = ReadVec3(zone, "leftTop", glm::vec3(0.0f));
        s.spawnRightBottom = ReadVec3(zone, "rightBottom", glm::vec3(0.0f));
        s.spawnHeight = zone.Has("defaultyPos") ? zone.Float("defaultyPos") : 0.0f;
        s.moduleCollection = r.Has("moduleCollection") ? r.String("moduleCollection") : "";
        s.easyModulesNum = r.Has("easyModulesNum") ? r.Int("easyModulesNum") : 0;
        s.hardModulesNum = r.Has("hardModulesNum") ? r.Int("hardModulesNum") : 0;
        if (s.easyModulesNum < 0) r.Fail("easyModulesNum", "must not be negative");
        if (s.hardModulesNum < 0) r.Fail("hardModulesNum", "must not be negative");
        if (s.easyModulesNum + s.hardModulesNum > 0 && s.moduleCollection.empty())
            r.Fail("moduleCollection", "is needed for a course of modules");
        // Set only after every level check has passed, since each Fail above leaves by exception.
        f.level = s;
    } else if (kind == "module") {
        CourseModuleSetup s;
        s.moduleType = ReadModuleType(r);
        s.index = r.Int("index");
        if (s.index < 0) r.Fail("index", "must not be negative");
        f.module = s;
    } else {
        r.Fail("kind", "must be \"level\" or \"module\"");
    }
    (void)r.ObjectList("pieces", /*nonEmpty=*/true);  // a list of objects
    // The call above has already refused a missing or empty list. The raw JSON is walked, and not
    // the readers, because ReadPiece also copies the params and inspects the scale in their
    // original form; the label, such as "pieces[2]", lets a message point at the faulty entry.
    const Platform::Json& pieces = json.at("pieces");
    for (size_t i = 0; i < pieces.size(); ++i)
        f.pieces.push_back(ReadPiece(ContentReader(file, pieces[i], "pieces[" + std::to_string(i) + "]"), pieces[i]));
    return f;
}

// Built on the first call and shared from then on. Only that construction is guarded by the
// language against concurrent callers; the maps inside have no lock.
CourseLibrary& CourseLibrary::Shared() {
    static CourseLibrary library;
    return library;
}

void CourseLibrary::LoadLevel(const std::string& templatePath) {
    CourseFile file = CourseFile::Load(templatePath);
    if (!file.level) throw ContentError(file.file + ": field 'kind' must be \"level\" for a level template");
    // Copied out because the file is moved into the library on the next line.
    const std::string collection = file.level->moduleCollection;
    Add(std::move(file));
    if (!collection.empty()) LoadCollection(collection);
}

// A collection already held is returned without reading or checking anything again. A new one is
// added only after both lists pass, so a failed load never leaves it findable, although module
// files loaded on the way stay in the library.
const ModuleCollection& CourseLibrary::LoadCollection(const std::string& name) {
    if (const ModuleCollection* known = FindCollection(name)) return *known;
    Platform::Json storage;
    const ContentReader r = ContentReader::Open(name + ".json", storage);
    auto collection = std::make_shared<ModuleCollection>(ModuleCollection::Read(r));
    collection->name = name;
    // For each entry, hardModules[2] for instance, the named file must be a module of type Hard
    // with index 2. The two lists count separately, so Easy 0 and Hard 0 can coexist, while
    // listing one module twice fails because its single type and index fit only one place.
    auto check = [&](const std::vector<ModuleCollection::ModuleTemplate>& list, ModuleType type, const char* field) {
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string& path = list[i].path;
            if (!Find(path)) Add(CourseFile::Load(path));
            // Never null: Add stores a file under its own path, which Load sets to the very path
            // asked for.
            const CourseFile& module = *Find(path);
            const std::string where = std::string(field) + "[" + std::to_string(i) + "]";
            if (!module.module) r.Fail(where, "names \"" + path + "\", which is not a module");
            if (module.module->moduleType != type)
                r.Fail(where, "names \"" + path + "\", a module of the other type");
            if (module.module->index != static_cast<int>(i))
                r.Fail(where, "names \"" + path + "\", whose index " + std::to_string(module.module->index) +
                                  " is not its position " + std::to_string(i));
        }
    };
    check(collection->easyModules, ModuleType::Easy, "easyModules");
    check(collection->hardModules, ModuleType::Hard, "hardModules");
    AddCollection(name, collection);
    // Refers to the object the library owns, so it stays valid until an AddCollection under the
    // same name replaces it.
    return *collection;
}

// The pointer is borrowed from the library; replacing the entry may end its life, unless a
// registered template still shares the file.
const CourseFile* CourseLibrary::Find(const std::string& templatePath) const {
    auto it = files_.find(templatePath);
    return it == files_.end() ? nullptr : it->second.get();
}

const ModuleCollection* CourseLibrary::FindCollection(const std::string& name) const {
    auto it = collections_.find(name);
    return it == collections_.end() ? nullptr : it->second.get();
}

void CourseLibrary::Add(CourseFile file) {
    // The key is copied before the file is moved from. Replacing an entry installs a new object
    // instead of altering the old one, so holders of the earlier pointer keep the file they had.
    std::string path = file.path;
    files_[std::move(path)] = std::make_shared<const CourseFile>(std::move(file));
}

void CourseLibrary::AddCollection(const std::string& name, std::shared_ptr<const ModuleCollection> collection) {
    collections_[name] = std::move(collection);
}

}  // namespace Doll
