#pragma once
#include <string>
#include <vector>

#include "core/pool/ComponentTemplate.h"

namespace Doll {

class ContentReader;
class Module;

// The modules a generated course is drawn from, as template paths. Every module's `index` equals its position
// in its list (the stored course keeps indices, so a rebuild after a restart finds the same modules).
struct ModuleCollection {
    using ModuleTemplate = Tamsort::Core::Runtime::ComponentTemplate<Module>;

    std::string name;
    std::vector<ModuleTemplate> easyModules;
    std::vector<ModuleTemplate> hardModules;

    // A uniform draw from the list (repeats allowed); an empty path when the list is empty.
    ModuleTemplate GetRandomEasyModule() const;
    ModuleTemplate GetRandomHardModule() const;

    // assets/data/<name>.json: { "easyModules": [paths], "hardModules": [paths] }; both lists non-empty.
    static ModuleCollection Read(const ContentReader& reader);
};

}  // namespace Doll
