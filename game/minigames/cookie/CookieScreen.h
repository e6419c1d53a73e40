#pragma once
#include <string>

#include "game/minigames/station/InstalledScreen.h"

namespace Doll {

// What the cookie game shows on its screen.
class CookieScreen : public InstalledScreen<CookieScreen> {
public:
    virtual ~CookieScreen() = default;

    // The screen comes up with the countdown at `count`.
    virtual void PlayCountDown(const std::string& count) = 0;
    virtual void ShowCount(const std::string& count) = 0;
    virtual void StopCountDown() = 0;
    virtual void SetActiveWrongPopup(bool value) = 0;
    // The win banner on a win; the countdown stops either way.
    virtual void OnWin(bool iswin) = 0;
    virtual void HideScreen() = 0;
};

}  // namespace Doll
