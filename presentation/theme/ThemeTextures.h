#pragma once
#include <string_view>

#include "platform/render/Texture.h"

namespace Doll::ThemeTextures {

// The procedural texture a theme names: "tiles" (the track's), "stripes" (faint stripes for walls and props);
// none for "suit" and "cookie", whose materials are plain colour, and for a name it does not know (logged once).
Platform::TexturePtr Named(std::string_view name);

}  // namespace Doll::ThemeTextures
