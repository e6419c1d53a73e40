#pragma once
#include <array>
#include <string>

#include "core/pool/ComponentTemplate.h"
#include "game/minigames/cookie/CookieShapes.h"

namespace Doll {

class CakeMask;
class CookiePiece;

// Template paths of the cookie game's pooled objects, one of each per shape: the cookie ("Cookies/<shape>")
// and the gate's sign ("CookieSigns/<shape>"). The cookie station's assembly builds them.
struct CookieTemplates {
    template <class T>
    using Template = Tamsort::Core::Runtime::ComponentTemplate<T>;

    static std::string Cookie(BakeType shape);
    static std::string Sign(BakeType shape);
    // By BakeType value.
    static std::array<Template<CookiePiece>, CookieShapes::kShapes> Cookies();
    static std::array<Template<CakeMask>, CookieShapes::kShapes> Signs();
};

}  // namespace Doll
