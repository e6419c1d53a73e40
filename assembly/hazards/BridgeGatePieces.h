#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Doll {

class PieceKit;
class PieceParams;

// The course pieces of the glass bridge, the cookie-station gates and the booster pickups.
//
//   kind           params (defaults)                         what it builds
//   GlassBridge    width 8, entry 4, exit 4,                 a pad `entry` long with the bridge's checkpoint, a
//                  tiles "SS SS SS SS SS SS"                 gap crossed by rows of glass tiles, a pad `exit`
//                                                            long; the piece is centred on its origin along z
//   Door           bakeType 0, isHard false, width 2         one gate of a cookie station, `width` between its
//                                                            pillars (four side by side fill a track)
//   BoosterPickup  —                                         a booster floating over the track
//
// A bridge's tiles are written row by row from its entry, rows separated by spaces, all rows of one length:
// 'S' a solid tile, 'F' a fake one. Runners hop between neighbouring tiles (ahead, left, right), so a solid
// path must join the first row to the last.
void RegisterBridgeGatePieces(PieceKit& kit);

Platform::GameObject* BuildGlassBridge(const PieceParams& params, Platform::Transform& parent);
Platform::GameObject* BuildDoor(const PieceParams& params, Platform::Transform& parent);
Platform::GameObject* BuildBoosterPickup(const PieceParams& params, Platform::Transform& parent);

// The rows of a tile pattern; empty when the text is not one.
std::vector<std::string> ParseGlassTiles(std::string_view pattern);

namespace GlassBridgeLayout {
constexpr float kTile = 2.0f;  // a tile's side
constexpr float kGap = 0.6f;   // between tiles, and between the pads and the tiles
constexpr float kPitch = kTile + kGap;
constexpr float kThickness = 0.1f;
// The whole piece along z.
float Length(float entry, float exit, int rows);
}  // namespace GlassBridgeLayout

}  // namespace Doll
