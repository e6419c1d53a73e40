/*
 * Builds one colour theme from a JSON object in which every field is required, so the struct's
 * default colours never survive a successful Read.
 */
#include "model/data/ColorDatabase.h"

#include "model/data/ContentReader.h"

namespace Doll {

ColorDatabase ColorDatabase::Read(const ContentReader& r) {
    ColorDatabase c;
    c.name = r.String("name");
    c.assetTexture = r.String("assetTexture");
    c.groundTexture = r.String("groundTexture");
    c.AITexture = r.String("AITexture");
    c.playerTexture = r.String("playerTexture");
    c.cutTexture = r.String("cutTexture");
    // Each colour may be hex text or a list of numbers; without an alpha part it is opaque.
    c.fogColor = r.Color("fogColor");
    c.skyColor = r.Color("skyColor");
    c.cubeColor = r.Color("cubeColor");
    c.glassRealColor = r.Color("glassRealColor");
    c.glassFakeColor = r.Color("glassFakeColor");
    c.fogBuiltInColor = r.Color("fogBuiltInColor");
    c.gateColor = r.Color("gateColor");
    c.emissionColor = r.Color("emissionColor");
    return c;
}

}  // namespace Doll
