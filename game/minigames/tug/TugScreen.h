#pragma once
#include "game/minigames/station/InstalledScreen.h"

namespace Doll {

// What the tug of war shows on its screen: the start overlay, the power bar, the win banner.
class TugScreen : public InstalledScreen<TugScreen> {
public:
    virtual ~TugScreen() = default;

    // The screen comes up in place of the run's header: the start overlay over a bar at the middle.
    virtual void SetInfo() = 0;
    // The pull has begun: the start overlay goes.
    virtual void Started() = 0;
    virtual void ShowPower(float shown) = 0;
    // The bar goes; the win banner on a win.
    virtual void End(bool iswin) = 0;
    // The screen goes and the run's header comes back.
    virtual void HideScreen() = 0;
};

}  // namespace Doll
