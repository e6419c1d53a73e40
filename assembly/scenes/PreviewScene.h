#pragma once
#include <string>

namespace Platform {
class World;
}

namespace Doll {

// A designer's look at one course: the level laid out and seen from straight above, its whole length on the
// screen, nobody on it.
constexpr int kPreviewSceneIndex = 101;

// Registers the preview of the course template `levelPath` (and the templates it builds from).
void RegisterPreviewScene(Platform::World& world, const std::string& levelPath);

}  // namespace Doll
