#pragma once
#include <array>
#include <vector>

#include "model/data/SkinKinds.h"
#include "presentation/art/RunnerAccessories.h"

namespace Doll {

// The procedural looks of the bodies and pets a player can wear (the hats are RunnerAccessories'). Shared meshes
// tinted per piece with the accessory material, so a look costs a few instanced parts.
struct SkinLooks {
    using Piece = RunnerAccessories::HatPiece;

    static const SkinLooks& Shared();

    // Worn over the tracksuit, in the torso's space (the spine joint; the chest faces +z). The tracksuit body
    // wears none.
    std::array<std::vector<Piece>, kBodyKinds> bodies;
    // A pet about half a metre tall standing on its origin and facing +z.
    std::array<std::vector<Piece>, kPetKinds> pets;

private:
    SkinLooks();
};

}  // namespace Doll
