/*
 * Reads the easy and hard lists of module paths from content and draws single templates from them
 * at random.
 */
#include "game/flow/ModuleCollection.h"

#include "model/data/ContentReader.h"
#include "platform/util/Random.h"

namespace Doll {
namespace {

ModuleCollection::ModuleTemplate Draw(const std::vector<ModuleCollection::ModuleTemplate>& list) {
    // No index is valid in an empty list, so it returns a default template before drawing a
    // number.
    if (list.empty()) return {};
    return list[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(list.size())))];
}

std::vector<ModuleCollection::ModuleTemplate> Paths(const ContentReader& r, const std::string& field) {
    std::vector<ModuleCollection::ModuleTemplate> out;
    // File order is kept, because a module's index is its position in this list.
    for (std::string& path : r.StringList(field, /*nonEmpty=*/true)) out.push_back({std::move(path)});
    return out;
}

}  // namespace

ModuleCollection::ModuleTemplate ModuleCollection::GetRandomEasyModule() const { return Draw(easyModules); }
ModuleCollection::ModuleTemplate ModuleCollection::GetRandomHardModule() const { return Draw(hardModules); }

ModuleCollection ModuleCollection::Read(const ContentReader& r) {
    ModuleCollection c;
    // The name is optional; without one the collection goes by its file.
    c.name = r.Has("name") ? r.String("name") : r.file();
    c.easyModules = Paths(r, "easyModules");
    c.hardModules = Paths(r, "hardModules");
    return c;
}

}  // namespace Doll
