/*
 * Maps property names to small integer ids and the ids to the material's plain fields. Code can
 * look an id up once with PropertyToID and pass it to the setters, which write the same fields
 * that direct access does.
 */
#include "platform/render/Material.h"

#include "platform/util/Log.h"

namespace Platform {
namespace {

// HasProperty tests a range from kColor to kMainTex, so ids must stay consecutive with these two
// at the ends.
enum Property : int { kUnknown = -1, kColor = 0, kEmission = 1, kMainTex = 2 };

}  // namespace

int Material::PropertyToID(std::string_view property) {
    if (property == "_Color") return kColor;
    if (property == "_EmissionColor") return kEmission;
    if (property == "_MainTex") return kMainTex;
    return kUnknown;
}

bool Material::HasProperty(int propertyId) const { return propertyId >= kColor && propertyId <= kMainTex; }

void Material::SetColor(int propertyId, const Color& c) {
    switch (propertyId) {
        case kColor: color = c; break;
        case kEmission: emissionColor = c; break;
        // An unknown id, or the texture's id, is logged and changes nothing.
        default: Log::Warning("Material '" + name + "' has no colour property " + std::to_string(propertyId));
    }
}

Color Material::GetColor(int propertyId) const {
    switch (propertyId) {
        case kColor: return color;
        case kEmission: return emissionColor;
        // Reading a property that is not a colour gives black without a log entry.
        default: return Colors::Black;
    }
}

void Material::SetTexture(int propertyId, TexturePtr texture) {
    if (propertyId == kMainTex)
        mainTexture = std::move(texture);
    else
        Log::Warning("Material '" + name + "' has no texture property " + std::to_string(propertyId));
}

}  // namespace Platform
