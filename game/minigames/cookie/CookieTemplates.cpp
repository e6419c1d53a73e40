/*
 * Turns a shape into the template paths of its cookie and its sign. Cookies and Signs fill slot i
 * with the path for BakeType value i, so callers can index by shape. Only the path of each
 * template is set here.
 */
#include "game/minigames/cookie/CookieTemplates.h"

#include "game/minigames/cookie/CakeMask.h"
#include "game/minigames/cookie/CookiePiece.h"

namespace Doll {
namespace {

// In the same order as the outlines in CookieShapes.cpp; a new shape needs an entry in both and a
// larger kShapes.
constexpr const char* kShapeNames[CookieShapes::kShapes] = {"Square", "Star", "Triangle", "Umbrella"};

const char* NameOf(BakeType shape) {
    const auto index = static_cast<size_t>(shape);
    return index < CookieShapes::kShapes ? kShapeNames[index] : "Unknown";
}

}  // namespace

std::string CookieTemplates::Cookie(BakeType shape) { return std::string("Cookies/") + NameOf(shape); }
std::string CookieTemplates::Sign(BakeType shape) { return std::string("CookieSigns/") + NameOf(shape); }

std::array<CookieTemplates::Template<CookiePiece>, CookieShapes::kShapes> CookieTemplates::Cookies() {
    std::array<Template<CookiePiece>, CookieShapes::kShapes> out;
    for (size_t i = 0; i < out.size(); ++i) out[i].path = Cookie(static_cast<BakeType>(i));
    return out;
}

std::array<CookieTemplates::Template<CakeMask>, CookieShapes::kShapes> CookieTemplates::Signs() {
    std::array<Template<CakeMask>, CookieShapes::kShapes> out;
    for (size_t i = 0; i < out.size(); ++i) out[i].path = Sign(static_cast<BakeType>(i));
    return out;
}

}  // namespace Doll
