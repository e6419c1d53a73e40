#pragma once
#include <array>
#include <string>
#include <vector>

#include "model/data/BoosterType.h"
#include "model/data/SkinKinds.h"

namespace Doll {

class ContentReader;

// Picture sets. A picture is the id of an icon the screens draw in code (DESIGN: no image files).
struct SpriteCollection {
    std::string playerFlag;
    std::string matAI;
    std::vector<std::string> matbody;
    std::vector<std::string> hats;   // by HatType value
    std::vector<std::string> bodys;  // by BodyType value
    std::vector<std::string> pets;   // by PetType value
    std::vector<std::string> flags;
    std::vector<std::string> gamePlayflags;  // one per entry of flags, same order
    std::string gold;
    std::array<std::string, 5> boosterTextures;  // by BoosterType value below NumberOfType

    // The picture of a hat or body kind; empty for pets and for kinds out of range.
    std::string GetSkin(SkinType type, int index) const;
    int GetRandomFlagIndex() const;
    std::string GetRandomFlag() const;

    static SpriteCollection Read(const ContentReader& reader);
};

}  // namespace Doll
