/*
 * Keeps a cookie's list of fragments and counts the Out ones down to the win. GetPieceOut fills
 * the lists SetInfo relies on, so it has to run first; SetInfo then resets the count and hands the
 * owner to each fragment. BakeFall ends the owner's game at zero.
 */
#include "game/minigames/cookie/CookiePiece.h"

#include "game/flow/Pool.h"
#include "game/hazards/HazardContext.h"
#include "game/minigames/cookie/Bake.h"
#include "game/minigames/cookie/CakeController.h"
#include "platform/scene/GameObject.h"

namespace Doll {

void CookiePiece::GetPieceOut() {
    bakeouts.clear();
    bakeint.clear();
    for (Bake* bake : gameObject()->GetComponentsInChildren<Bake>(/*includeInactive=*/true)) {
        bake->cookie = this;
        (bake->pieceType == CookiePieceType::Out ? bakeouts : bakeint).emplace_back(bake);
    }
    countbake = static_cast<float>(bakeouts.size());
}

void CookiePiece::SetInfo(CakeController* owner) {
    // Cleared for each use, or Destroy would return early and a reused cookie would stay out of
    // its pool.
    isdestroy = false;
    controller = owner;
    countbake = static_cast<float>(bakeouts.size());
    for (auto* list : {&bakeouts, &bakeint})
        for (const auto& bake : *list)
            if (Bake* b = bake.Get()) b->SetInfo(owner);
}

void CookiePiece::BakeFall() {
    countbake -= 1.0f;
    if (countbake > 0.0f) return;
    if (CakeController* owner = controller.Get()) owner->EndGame(true);
}

void CookiePiece::Destroy() {
    if (isdestroy) return;
    isdestroy = true;
    GamePool().DestroyCake(_bakeType, gameObject());
}

}  // namespace Doll
