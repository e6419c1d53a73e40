#pragma once

namespace Platform {
class Scene;
}

namespace Doll {

// The course's sun, and the palette's ambient light with distance fog from `fogStart` to `fogEnd` metres. The
// ambient light and fog are the render system's: without one nothing is drawn, and they are left out.
void LightCourse(Platform::Scene& scene, float fogStart, float fogEnd);

}  // namespace Doll
