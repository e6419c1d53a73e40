/*
 * Holds the one installed screen, null until Install, without owning it.
 */
#include "game/minigames/cookie/CookieScreen.h"

namespace Doll {
namespace {
CookieScreen* installed = nullptr;
}

CookieScreen* CookieScreen::Current() { return installed; }
void CookieScreen::Install(CookieScreen* screen) { installed = screen; }

}  // namespace Doll
