#pragma once
#include <array>

#include "model/data/SkinKinds.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace Doll {

// The procedural pieces a runner wears over the art kit's body: hats, the leaders' crown and the doll's
// target mark. Shared meshes and materials, so a crowd stays in few draw calls.
struct RunnerAccessories {
    static const RunnerAccessories& Shared();

    // A hat is a main piece and, for some kinds, a second piece of another colour.
    struct HatPiece {
        Platform::MeshPtr mesh;
        Platform::Color color = Platform::Colors::White;
    };
    struct Hat {
        HatPiece main;
        HatPiece extra;  // mesh null: none
    };
    std::array<Hat, kHatKinds> hats;

    Platform::MeshPtr crown;
    std::array<Platform::MaterialPtr, 3> crownMaterials;  // first, second, third place
    Platform::MeshPtr targetMark;
    Platform::MaterialPtr targetMaterial;
    // White and lit: each piece's tint is its colour.
    Platform::MaterialPtr accessory;

private:
    RunnerAccessories();
};

}  // namespace Doll
