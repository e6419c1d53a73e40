#pragma once
#include <glm/vec2.hpp>

#include "platform/render/Texture.h"

namespace Doll::ArtTextures {

// Every runner number 0..511 in one picture: 32 cells across, 16 up, white digits on clear. A number's
// cell is picked with NumberCellOffset and the material's texture scale of NumberCellScale.
constexpr int kNumberColumns = 32;
constexpr int kNumberRows = 16;
Platform::TexturePtr NumberAtlas();
glm::vec2 NumberCellScale();
glm::vec2 NumberCellOffset(int number);

// Soft white disc fading to clear: particles.
Platform::TexturePtr SoftDisc();
// A gold coin with a rim and a shine: the flying coins and the gold counter.
Platform::TexturePtr Coin();
// A beam's cross-section: bright along the middle, fading to the edges, with faint bands along its length
// that flow when the texture offset scrolls.
Platform::TexturePtr BeamGlow();
// Pale tiles with grout lines, one tile per texture repeat: the track.
Platform::TexturePtr TrackTiles();
// Diagonal stripes of two colours: start and finish lines, barriers.
Platform::TexturePtr Stripes(Platform::Color a, Platform::Color b);

}  // namespace Doll::ArtTextures
