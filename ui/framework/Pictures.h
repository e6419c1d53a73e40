#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"

namespace Doll {

// The picture a sprite id of the data assets names, made in code once per id: "flag:h:#rrggbb,..." and
// "flag:v:..." are flags of horizontal or vertical stripes, "coin" the gold coin, "hat_*", "body_*" and
// "pet_*" skin icons in a colour of their own. Any other id answers a plain star.
Platform::TexturePtr PictureTexture(std::string_view id);
// Entry `id` of a list of sprite ids (a skin's picture by its index), or none when the id is out of its range.
std::string PictureAt(const std::vector<std::string>& list, int id);

}  // namespace Doll
