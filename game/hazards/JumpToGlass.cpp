#include "game/hazards/JumpToGlass.h"

#include "game/hazards/GlassFloor.h"
#include "game/hazards/LiveRunner.h"
#include "game/runners/Character.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/util/Random.h"

namespace Doll {

void JumpToGlass::OnTriggerEnter(Platform::Collider& other) {
    if (!other.gameObject()->CompareTag(Tags::Player)) return;
    auto* runner = other.gameObject()->GetComponentInParent<Character>();
    // A runner dropping through broken glass passes triggers on the way down: it must not be thrown back up.
    if (!runner || runner->onJumping || !IsLiveRunner(*runner)) return;
    const GlassFloor* tile = glassFloor.Get();
    if (tile && tile->CheckHolding(*runner)) return;
    const Platform::GameObject* to = destination.Get();
    if (!to) return;
    const glm::vec2 u = Platform::Random::insideUnitCircle() * kScatter;
    runner->JumpOnto(to->transform().position() + glm::vec3(u.x, 0.0f, u.y));
}

}  // namespace Doll
