#pragma once
#include "game/minigames/station/InstalledScreen.h"

namespace Doll {

// What the lucky roll's board shows on its panel: the targets' pieces, the dice buttons given back once a
// move has ended, the coins a coin step pays, and the skin a completed target unlocked.
class LuckyRollScreen : public InstalledScreen<LuckyRollScreen> {
public:
    virtual ~LuckyRollScreen() = default;

    virtual void SetInfoItem() = 0;
    virtual void SetView() = 0;
    virtual void GetCoin(int gold) = 0;
    // type 0 hat, 1 body.
    virtual void TargetCompleted(int type, int id) = 0;
};

}  // namespace Doll
