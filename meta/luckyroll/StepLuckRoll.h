#pragma once
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class MeshRenderer;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Doll {

class LuckyRollController;

// One step of the lucky roll's board: empty, a coin or a piece of a target skin. The runner lands on it,
// collects what it holds, and leaves it behind to vanish.
class StepLuckRoll : public Platform::Component {
public:
    static constexpr int kEmpty = -2, kCoin = -1;  // else 0 hat piece, 1 body piece

    Platform::ObjRef<Platform::SpriteRenderer> imgItemSkin;
    Platform::ObjRef<Platform::GameObject> imgItemCoin;
    int typeItem = kEmpty;
    int idItem = 0;
    int idStep = 0;  // its index within its module
    bool isOff = false;  // passed
    Platform::ObjRef<Platform::MeshRenderer> meshCube;
    Platform::ObjRef<Platform::GameObject> eff;  // where the pickup effect plays
    bool isPlayer = false;

    // Shown, holding what the board draws for it.
    void Init(LuckyRollController& board);
    // What it holds: the skin steps a target's piece (or a coin with no target left), the others a coin one
    // time in five; never anything under the runner.
    void InitInfo(LuckyRollController& board);
    // The runner has landed: pay what it holds.
    void CheckClaim(LuckyRollController& board);
    // Back at the far end of the board: grows in again, refilled.
    void ReInit(LuckyRollController& board);
    void SetMatDefault(const LuckyRollController& board);
    void SetMatWhite(const LuckyRollController& board);

private:
    void ShowContent(const LuckyRollController& board);
};

}  // namespace Doll
