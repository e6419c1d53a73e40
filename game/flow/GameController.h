#pragma once
#include <array>
#include <functional>
#include <vector>

#include "core/events/GameEvents.h"
#include "core/singleton/Singleton.h"
#include "model/data/BoosterType.h"
#include "model/data/RunnerKinds.h"
#include "model/data/SkinKinds.h"
#include "platform/loop/Routine.h"
#include "platform/scene/ObjRef.h"

namespace Doll {

class CharacterManager;
class Level;
class LuckyRollController;
class MiniGameController;
class PetController;
class Player;
class SmashingHammerController;
struct BodyChangeEvent;
struct PetChangeEvent;

// Drives one run after another: loads the level, starts and ends runs, revives, moves on or repeats, and
// hands control to a mini-game and back.
class GameController : public Tamsort::Core::Runtime::Singleton<GameController> {
public:
    Platform::ObjRef<MiniGameController> miniGameController;
    Platform::ObjRef<Level> currentLevel;
    Platform::ObjRef<Player> player;
    std::array<Platform::ObjRef<Player>, 2> players;  // by RunnerType: Imposter, Poppy
    std::array<Platform::ObjRef<PetController>, kPetKinds> pets;  // by PetType
    int currentLevelNumber = 0;
    bool isWin = false;
    bool isGenRandomLevel = false;
    Platform::ObjRef<CharacterManager> characterManager;
    // The lucky roll's board, active while the lucky roll is open.
    Platform::ObjRef<LuckyRollController> luckyRollController;
    Platform::ObjRef<SmashingHammerController> smashingHammerController;  // the bonus stage after some wins
    std::vector<BoosterType> boosterRandInGame;
    // Told of every call of EndGame, before it acts (the autoplay bot records each run's end with it).
    std::function<void(bool isWin, int gold, float time, int rank)> onEndGame;

    void Start() override;
    void OnDestroy() override;

    void LoadGame();
    void Play();
    void EndGame(bool isWin, int gold, float time, int rank);
    void Revive();
    void NextGame();
    // The level after the one just won, saved (NextGame's first half): the bonus stage takes it before it
    // opens, and loads it when it closes.
    void SaveNextLevel();
    void Replay();
    void Previous();
    void StartMiniGame(MiniGameController* miniGame);
    void CompleteMiniGame(bool iswin);
    void StopNPCs();
    void ChangePlayerSkinModel();
    void ChangePet();
    void RemovePet();
    BoosterType GetRandBooster();
    void SetUpBoosterPool();

    // Switches the on-screen joystick named "Joystick" on or off.
    static void SetJoystickEnabled(bool enabled);

    // True while a level load is still running over frames.
    bool isLoading() const { return loading_; }

protected:
    void Init() override;

private:
    Platform::Routine LoadLevel(int level);
    Platform::Routine IEnd(bool isWinRun, int gold, float time, int rank);
    Platform::Routine HideNameNPC();
    void SetInfoCharacterManager();
    void InitCharacterManager();
    void DoorIn(const Tamsort::Core::Runtime::DoorInEvent& e);
    void OnBodyChange(const BodyChangeEvent& e);
    void OnPetChange(const PetChangeEvent& e);

    bool loading_ = false;
};

}  // namespace Doll
