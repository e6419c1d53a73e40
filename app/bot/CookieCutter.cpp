#include "app/bot/CookieCutter.h"

#include <limits>

#include <glm/geometric.hpp>

#include "game/minigames/cookie/Bake.h"
#include "game/minigames/cookie/CakeController.h"
#include "game/minigames/cookie/CookiePiece.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace Doll {

std::optional<glm::vec2> CookieCutter::NextCut(const CookiePiece& cookie, const Platform::Camera& camera,
                                               glm::vec2 from) {
    std::optional<glm::vec2> best;
    float nearest = std::numeric_limits<float>::max();
    const glm::vec2 size{static_cast<float>(camera.pixelWidth()), static_cast<float>(camera.pixelHeight())};
    for (const auto& ref : cookie.bakeouts) {
        const Bake* bake = ref.Get();
        if (!bake || bake->isfall) continue;
        const glm::vec3 screen = camera.WorldToScreenPoint(bake->transform().position());
        const glm::vec2 point{screen.x, screen.y};
        if (screen.z <= 0.0f || point.x < 0 || point.y < 0 || point.x >= size.x || point.y >= size.y) continue;
        const float d = glm::distance(point, from);
        if (d < nearest) {
            nearest = d;
            best = point;
        }
    }
    return best;
}

bool CookieCutter::Play(const CakeController* game) {
    const CookiePiece* cookie = game ? game->Cakecurrent() : nullptr;
    const Platform::Camera* camera = Platform::Camera::main();
    if (!input_ || !game || !game->playing || !cookie || !camera) {
        Release();
        return cookie != nullptr;
    }
    const std::optional<glm::vec2> next = NextCut(*cookie, *camera, at_);
    if (!next) {
        Release();
        return true;
    }
    at_ = *next;
    if (down_) {
        input_->TouchMove(0, at_);
    } else {
        input_->TouchDown(0, at_);
        down_ = true;
    }
    return true;
}

void CookieCutter::Release() {
    if (down_ && input_) input_->TouchUp(0);
    down_ = false;
}

}  // namespace Doll
