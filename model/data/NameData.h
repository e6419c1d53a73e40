#pragma once
#include <string>
#include <vector>

namespace Doll {

class ContentReader;

// NPC names, and those handed out since start-up.
struct NameData {
    std::vector<std::string> names;
    std::vector<std::string> ListName;

    void Init() { ListName.clear(); }
    // A name not yet handed out where the draws allow; repeats only once the redraws run out.
    std::string GetRandomName();

    static NameData Read(const ContentReader& reader);
};

}  // namespace Doll
