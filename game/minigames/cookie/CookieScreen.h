#pragma once
#include <string>

namespace Doll {

// What the cookie game shows on its screen; the screen of the game scene implements it and registers itself.
// Without one (a bare engine in a test) the game plays unseen.
class CookieScreen {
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

    static CookieScreen* Current();
    // The screen of the scene, or nullptr when it goes.
    static void Install(CookieScreen* screen);
};

}  // namespace Doll
