#pragma once
#include <string>

#include <glm/vec4.hpp>

namespace Doll {

class ContentReader;

// One colour theme. Textures are names of the procedural textures the theme switcher builds.
struct ColorDatabase {
    std::string name;
    std::string assetTexture;
    std::string groundTexture;
    std::string AITexture;
    std::string playerTexture;
    std::string cutTexture;
    glm::vec4 fogColor{1.0f};
    glm::vec4 skyColor{1.0f};
    glm::vec4 cubeColor{1.0f};
    glm::vec4 glassRealColor{1.0f};
    glm::vec4 glassFakeColor{1.0f};
    glm::vec4 fogBuiltInColor{1.0f};
    glm::vec4 gateColor{1.0f};
    glm::vec4 emissionColor{0.0f};

    static ColorDatabase Read(const ContentReader& reader);
};

}  // namespace Doll
