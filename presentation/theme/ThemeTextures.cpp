/*
 * Finds theme textures by name, making each on first request and sharing it afterwards; "suit" and
 * "cookie" give null without a warning, as do names already reported.
 */
#include "presentation/theme/ThemeTextures.h"

#include <set>
#include <string>

#include "platform/util/Log.h"
#include "presentation/art/ArtTextures.h"

namespace Doll::ThemeTextures {

Platform::TexturePtr Named(std::string_view name) {
    if (name == "tiles") {
        static const Platform::TexturePtr tiles = ArtTextures::TrackTiles();
        return tiles;
    }
    if (name == "stripes") {
        static const Platform::TexturePtr stripes =
            ArtTextures::Stripes(Platform::Colors::White, Platform::Colors::Hex(0xECE6EA));
        return stripes;
    }
    if (name != "suit" && name != "cookie") {
        // Remembers reported names, so a theme applied again and again logs an unknown texture
        // once.
        static std::set<std::string, std::less<>> reported;
        if (reported.insert(std::string(name)).second)
            Platform::Log::Warning("A theme names the texture '" + std::string(name) + "', which there is none of");
    }
    return nullptr;
}

}  // namespace Doll::ThemeTextures
