#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Doll {

class ContentReader;
class Level;

// The level templates: designed levels by number, and the base every generated level is built from.
struct LevelDatabase {
    std::string name;
    std::string levelBase;            // template path of the generated level
    std::vector<std::string> levels;  // template paths of the designed levels, by level number

    // A copy of the designed level, or of the base when levelId is past the designed ones (second: generated).
    std::pair<Level*, bool> InstantiateLevel(int levelId) const;

    static LevelDatabase Read(const ContentReader& reader);
};

}  // namespace Doll
