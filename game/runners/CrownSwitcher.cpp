/*
 * Turns a rank into the crown's material.
 */
#include "game/runners/CrownSwitcher.h"

#include "platform/render/MeshRenderer.h"

namespace Doll {

void CrownSwitcher::Switch(int index) {
    if (materials.empty() || !meshRenderer) return;
    const int n = static_cast<int>(materials.size());
    // The second modulo handles negatives: with three materials, -1 gives 2 and 4 gives 1.
    meshRenderer->SetSharedMaterial(materials[static_cast<size_t>((index % n + n) % n)]);
}

}  // namespace Doll
