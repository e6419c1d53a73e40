/*
 * Multiplies the backdrop's x scale once, at start, by the screen's aspect over 9:16: a 3:4 screen
 * gives 0.75 / 0.5625 = 1.33, an empty one 1.
 */
#include "presentation/minigames/Background.h"

#include "platform/input/Input.h"
#include "platform/scene/Transform.h"

namespace Doll {

float Background::Stretch(int width, int height) {
    if (width <= 0 || height <= 0) return 1.0f;
    return static_cast<float>(width) / static_cast<float>(height) / kDesignAspect;
}

void Background::Start() {
    if (!tran) return;
    const glm::ivec2 screen = Platform::Input::screenSize();
    glm::vec3 scale = tran->localScale();
    scale.x *= Stretch(screen.x, screen.y);
    tran->SetLocalScale(scale);
}

}  // namespace Doll
