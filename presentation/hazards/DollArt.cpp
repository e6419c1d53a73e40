/*
 * Creates the two see-through cone materials on the first request and hands the same pair to later
 * callers.
 */
#include "presentation/hazards/DollArt.h"

namespace Doll::HazardArt {

namespace {

Platform::MaterialPtr Cone(const char* name, Platform::Color color) {
    Platform::MaterialPtr m = Platform::Material::Create(name, color);
    m->blend = Platform::BlendMode::Transparent;
    m->lit = false;
    m->depthWrite = false;
    // Draws both faces, so the cone shows whichever way its triangles wind.
    m->cull = Platform::CullMode::Off;
    return m;
}

}  // namespace

const ConeMaterials& DollConeMaterials() {
    static const ConeMaterials materials{Cone("FieldAlert", Platform::Colors::Hex(0xFFB020, 0.28f)),
                                         Cone("FieldDanger", Platform::Colors::Hex(0xFF2E4D, 0.3f))};
    return materials;
}

}  // namespace Doll::HazardArt
