#pragma once
#include <glm/vec3.hpp>

namespace Platform {
class Scene;
}

namespace Doll {

class LuckyRollController;
struct LuckyRollData;

// The lucky roll's board, far from the course so that neither sees the other: its modules of steps as the
// data lays them out, the player's model on them, the die's tray beside the path and the board's own camera
// following the runner. Built inactive; the lucky roll's panel switches it on.
namespace LuckyRollBoard {

inline constexpr glm::vec3 kOrigin{0.0f, 0.0f, -600.0f};
inline constexpr int kCameraPriority = 30;

LuckyRollController* Build(Platform::Scene& scene, const LuckyRollData& data);

}  // namespace LuckyRollBoard
}  // namespace Doll
