#pragma once
#include "platform/scene/World.h"

namespace Platform {

// The engine's scene facade over the current world.
class SceneManager {
public:
    static void LoadScene(int buildIndex) { World::Current().LoadScene(buildIndex); }
    static Scene& GetActiveScene() { return World::Current().activeScene(); }
};

}  // namespace Platform
