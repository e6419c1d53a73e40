#pragma once
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "core/events/GameEvents.h"
#include "platform/loop/Routine.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Doll {

class CharacterSkin;
class DiceScript;
class LuckyRoll;
class StepLuckRoll;

// The game manager's lucky roll; none outside the game (a bare engine in a test).
LuckyRoll* GameLuckyRoll();

// One module of the board: a row of steps, in order.
class LuckyRollModule : public Platform::Component {
public:
    std::vector<Platform::ObjRef<StepLuckRoll>> lstStep;
};

// The lucky roll's board, away from the course with its own camera: modules of steps in a row, the player's
// runner on the saved step, and the die. A die thrown moves the runner as many steps as it shows, hop by hop,
// each step landed on paying what it holds; a module wholly passed goes to the far end, refilled, so the board
// never ends. Its object is active while the lucky roll is open.
class LuckyRollController : public Platform::Component {
public:
    static constexpr float kModuleLength = 7.2f;

    std::vector<Platform::ObjRef<LuckyRollModule>> lstModule;  // front to back; the runner is on module 0
    Platform::ObjRef<Platform::GameObject> player;
    Platform::ObjRef<Platform::GameObject> animPlayer;  // hops
    Platform::ObjRef<Platform::GameObject> groupDice;  // where the die is thrown from, placed left or right
    glm::vec3 diceLeft{-1.0f, -0.2f, 7.03f}, diceRight{1.0f, -0.2f, 7.03f};
    Platform::ObjRef<DiceScript> dice;
    Platform::ObjRef<Platform::GameObject> diceModel;
    Platform::MaterialPtr matDefault, matWhite;
    Platform::ObjRef<CharacterSkin> playerSkin;
    Platform::ObjRef<Platform::GameObject> coin;  // pops up when gold is collected
    // The picture of a skin's piece (type 0 hat, 1 body).
    std::function<Platform::TexturePtr(int type, int id)> pictureOf;
    // The rules; the game manager's when not given.
    LuckyRoll* roll = nullptr;

    // A move is running, or no throw is waiting to be read.
    bool isMoved = true;
    std::vector<Platform::ObjRef<StepLuckRoll>> lstStep;  // the steps of the current move
    int movesDone = 0;

    // Lays the board out from the saved step.
    void SetOpen();
    // The panel's die: thrown from one side of the tray or the other.
    void StartRoll();
    // The die shows `num` (its onRolled): the runner goes `num` shown steps ahead (once per throw).
    void Move(int num);
    // Every step showing that skin draws its content again.
    void ReInitInfo(int type, int id);

    LuckyRoll* Rules() const;
    // The board's coin grows in and, a moment later, away.
    void PopCoin();

    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Routine IMove();
    void OnCollectItemRoll(const Tamsort::Core::Runtime::CollectItemRollEvent& e);
    void ToStep(const StepLuckRoll& step);
};

}  // namespace Doll
