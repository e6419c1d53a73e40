/*
 * Takes the player through a cycle of runs. LoadGame restores the time scale, starts the LoadLevel
 * coroutine and sets up camera, joystick and runner for the home view; Play starts the race;
 * EndGame saves the profile and publishes the result; NextGame, Replay and Previous settle which
 * level the profile names and return to LoadGame. The level number is read from the profile, so it
 * must be changed before LoadGame is called. LoadLevel can wait over frames, and until it ends
 * isLoading is true and currentLevel may be empty. Camera, theme and result changes go out as
 * events.
 */
#include "game/flow/GameController.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/MiniGameController.h"
#include "game/flow/ViewEvents.h"
#include "game/runners/CharacterManager.h"
#include "game/runners/NPC.h"
#include "game/runners/PetController.h"
#include "game/runners/Player.h"
#include "model/profile/ProfileEvents.h"
#include "platform/input/Joystick.h"
#include "platform/loop/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"
#include "platform/util/Log.h"
#include "platform/util/Random.h"
#include "services/tracking/TrackingManager.h"

namespace Doll {

using Platform::NextFrame;
using Platform::Routine;
using Platform::WaitForSeconds;
using Platform::WaitUntil;
using Tamsort::Core::Runtime::EventManager;

namespace {

// Dereferences without a check: a GameManager whose Init has made the profile must exist before
// any method here uses it.
PlayerProfile& Profile() { return *GameManager::Instance()->PlayerProfile; }

void SetCam(CameraState state) { EventManager::Instance().Raise(CameraStateEvent(state)); }

}  // namespace

// The runner model is chosen before the character manager exists, so ChangePlayerSkinModel adds
// nobody to the roster here; SetInfoCharacterManager adds the player once a level is loaded.
void GameController::Init() {
    EventManager::Instance().AddListener<Tamsort::Core::Runtime::DoorInEvent, GameController>(this,
                                                                                           &GameController::DoorIn);
    EventManager::Instance().AddListener<BodyChangeEvent, GameController>(this, &GameController::OnBodyChange);
    EventManager::Instance().AddListener<PetChangeEvent, GameController>(this, &GameController::OnPetChange);
    ChangePlayerSkinModel();
    if (const ColorDatabase* theme = GameManager::Instance()->colorDatabase) EventManager::Instance().Raise(ThemeEvent(*theme));
    InitCharacterManager();
}

void GameController::Start() { LoadGame(); }

// Mirrors the three AddListener calls of Init; a listener added there needs its removal here, or
// the event manager keeps a handler for a destroyed object.
void GameController::OnDestroy() {
    EventManager::Instance().RemoveListener<Tamsort::Core::Runtime::DoorInEvent, GameController>(
        this, &GameController::DoorIn);
    EventManager::Instance().RemoveListener<BodyChangeEvent, GameController>(this, &GameController::OnBodyChange);
    EventManager::Instance().RemoveListener<PetChangeEvent, GameController>(this, &GameController::OnPetChange);
}

void GameController::OnBodyChange(const BodyChangeEvent&) {
    // A body worn on the same runner model keeps the runner where it stands.
    const auto type = static_cast<size_t>(Profile().playerType);
    // The model is switched when no runner is set, when the type has no entry in players, or when
    // the entry is another model than the current one.
    if (!player || type >= players.size() || players[type] != player) ChangePlayerSkinModel();
}

void GameController::OnPetChange(const PetChangeEvent& e) {
    if (e.PetType == PetType::None)
        RemovePet();
    else
        ChangePet();
}

void GameController::DoorIn(const Tamsort::Core::Runtime::DoorInEvent&) { Platform::Log::Info("DoorIn"); }

void GameController::InitCharacterManager() {
    Platform::GameObject* holder = Platform::GameObject::Create("CharacterManager");
    characterManager = holder->AddComponent<CharacterManager>();
}

// Swaps the active runner model for the one the profile names. The old model leaves the roster and
// is deactivated before the new one is activated and added, so the two never stand in the roster
// together. With no model for the type, player stays empty, which is why the other methods test
// it.
void GameController::ChangePlayerSkinModel() {
    for (auto& p : players)
        if (p) p->transform().SetPosition({0, 0, 0});
    PlayerInfo carried;
    bool carry = false;
    if (Player* current = player.Get()) {
        // Copied out before the switch, because player is about to refer to another object; the
        // new model then continues with the same playerinfo.
        carried = current->playerinfo;
        carry = true;
        if (characterManager) characterManager->Remove(current);
        current->gameObject()->SetActive(false);
    }
    const auto type = static_cast<size_t>(Profile().playerType);
    player = type < players.size() ? players[type] : Platform::ObjRef<Player>();
    Player* next = player.Get();
    if (!next) {
        Platform::Log::Error("No runner model for player type " + std::to_string(type));
        return;
    }
    next->gameObject()->SetActive(true);
    if (carry) next->playerinfo = carried;
    if (characterManager) characterManager->Add(next);
    // The worn pet follows the model worn now: at start-up (so a pet worn before a restart is back) and when
    // a body switches the runner model.
    if (Profile().petUse != PetType::None) ChangePet();
}

// Clears every pet first, so at most one is active afterwards, whichever was worn before.
void GameController::ChangePet() {
    RemovePet();
    const auto type = static_cast<size_t>(Profile().petType);
    // PetType None (a fresh install) shows no pet.
    if (type >= pets.size()) return;
    if (PetController* pet = pets[type].Get()) {
        pet->gameObject()->SetActive(true);
        pet->SetInfo();
    }
}

// Goes through all pets rather than a remembered one, so it needs no record of which is worn and
// may be called when none is.
void GameController::RemovePet() {
    for (const auto& ref : pets) {
        if (PetController* pet = ref.Get()) {
            pet->Reset();
            pet->gameObject()->SetActive(false);
        }
    }
}

void GameController::SetUpBoosterPool() {
    boosterRandInGame = {BoosterType::SpeedRun, BoosterType::Push, BoosterType::FreezeEnemy, BoosterType::FreeGold,
                         BoosterType::PushHarder};
}

// Draws without replacement: the list is shuffled, its front is returned and erased. After
// SetUpBoosterPool five calls give five different boosters, and a sixth gives None until the pool
// is filled again, which LoadLevel does.
BoosterType GameController::GetRandBooster() {
    if (boosterRandInGame.empty()) return BoosterType::None;
    for (int i = static_cast<int>(boosterRandInGame.size()) - 1; i > 0; --i)
        std::swap(boosterRandInGame[static_cast<size_t>(i)],
                  boosterRandInGame[static_cast<size_t>(Platform::Random::Range(0, i + 1))]);
    const BoosterType picked = boosterRandInGame.front();
    boosterRandInGame.erase(boosterRandInGame.begin());
    return picked;
}

void GameController::LoadGame() {
    // A run may have ended with the world slowed or stopped; the new one starts at normal speed.
    Platform::Time::SetTimeScale(1.0f);
    GameManager* gm = GameManager::Instance();
    // With colorIndex 1 and four colour databases, level 7 takes entry 1 + 7 / 3 = 3, and level 9
    // takes 1 + 3 = 4, wrapped to 0. The list must not be empty, since there would be nothing to
    // wrap into.
    if (gm->config.isTestChangeColorByLevel && !gm->dataCollection.colorDatabases.empty())
        EventManager::Instance().Raise(
            ThemeEvent(gm->dataCollection.ThemeForLevel(gm->config.colorIndex, Profile().level)));
    currentLevelNumber = Profile().level;
    StartCoroutine(LoadLevel(Profile().level));
    SetJoystickEnabled(false);
    SetCam(CameraState::Home);
    if (player) player->SetInfo();
}

// Tears down the old mini-game and level, builds the level asked for, then fills it and the
// roster. The steps after InstantiateLevel depend on their order: the rates must be set before
// StartLevel shares them out, and the roster can only be filled once StartLevel has spawned the
// NPCs.
Routine GameController::LoadLevel(int level) {
    loading_ = true;
    isWin = false;
    // Without gravity the runner does not drop during the frames in which there is no level.
    if (player && player->Rig()) player->Rig()->SetUseGravity(false);
    if (Level* loaded = currentLevel.Get()) {
        if (MiniGameController* mini = miniGameController.Get()) {
            mini->DestroyAll();
            miniGameController.Reset();
        }
        co_await WaitUntil{[this] { return !miniGameController; }};
        // NPCs come from a pool, so they are given back before the level that lists them is
        // destroyed.
        loaded->DestroyAllNPCs();
        Platform::Destroy(loaded->gameObject());
        SetUpBoosterPool();
        // Destroying the object need not clear the reference at once; waiting for it to empty
        // keeps the old and the new level from overlapping.
        co_await WaitUntil{[this] { return !currentLevel; }};
    } else {
        SetUpBoosterPool();
        co_await WaitUntil{[this] { return !currentLevel; }};
    }

    GameManager* gm = GameManager::Instance();
    auto [made, generated] = gm->levelDatabase->InstantiateLevel(level);
    currentLevel = made;
    // Must be set before StartLevel, which reads it through the GameController instance to decide
    // whether to generate a course.
    isGenRandomLevel = generated;
    Level* lv = currentLevel.Get();
    // On failure the loading flag is cleared, but LevelReadyEvent is not raised and the roster is
    // left as it was.
    if (!lv) {
        Platform::Log::Error("Level " + std::to_string(level) + " could not be built");
        loading_ = false;
        co_return;
    }
    int ugly, smart, superSmart;
    if (isGenRandomLevel) {
        // The three rates are percentages adding up to 100. The two draws stay below 50 each, or
        // at it, so the remainder is never negative: 30 and 40 leave 30, the lowest draws 10 and
        // 20 leave 70.
        ugly = Platform::Random::Range(10, 50);
        smart = Platform::Random::Range(20, 50);
        superSmart = 100 - ugly - smart;
    } else {
        const RawLevelNPC& row = gm->dataRateNPC->ForLevel(level);
        ugly = row.ugly;
        smart = row.smart;
        superSmart = row.supersmart;
    }
    lv->SetNPCRate(ugly, smart, superSmart);
    lv->StartLevel();

    EventManager::Instance().Raise(LevelReadyEvent(!Profile().isSetNewName && gm->config.isRename));
    Tamsort::Tracking::TrackingManager::TrackLevelStart(level);
    SetInfoCharacterManager();
    loading_ = false;
}

void GameController::SetInfoCharacterManager() {
    CharacterManager* roster = characterManager.Get();
    if (!roster) return;
    // A new race: the runners of an earlier level are never ranked again.
    roster->SetInfo();
    if (player) roster->Add(player.Get());
    // TotalPlayers counts the player: indices 0 .. TotalPlayers - 2 are every NPC of the level.
    if (Level* level = currentLevel.Get())
        for (int i = 0; i <= level->TotalPlayers() - 2; ++i)
            if (NPC* npc = level->GetNPCByIndex(i)) roster->Add(npc);
}

// Starts the race on the level already loaded. The Move tutorial step belongs to level 0 and the
// Push step to level 1, each raised only while the profile does not report it as done.
void GameController::Play() {
    TutorialProfile& tutorial = Profile().TutorialProfile;
    const int level = Profile().level;
    if (level == 0 && !tutorial.GetTutorProccess(TutorType::Move, true))
        EventManager::Instance().Raise(TutorialStepEvent(TutorType::Move));
    else if (level == 1 && !tutorial.GetTutorProccess(TutorType::Push, true))
        EventManager::Instance().Raise(TutorialStepEvent(TutorType::Push));
    SetCam(CameraState::Running);
    if (currentLevel) currentLevel->Play();
    if (player) player->Play();
    if (player) EventManager::Instance().Raise(CameraFollowEvent(&player->transform()));
    if (characterManager && characterManager->hideName) StartCoroutine(HideNameNPC());
}

Routine GameController::HideNameNPC() {
    characterManager->SetActiveNameCharacters(true);
    co_await WaitForSeconds{3.0f};
    // Checked again because the character manager may have been destroyed during the three
    // seconds.
    if (characterManager) characterManager->TurnOffNameNPCs();
}

// Publishes the result in one of two ways. With the leader board enabled, rank 3 raises the event
// at once and merely passes time along in it; rank 12, or rank 0, goes through IEnd, which waits
// for time first. Only IEnd sets isWin.
void GameController::EndGame(bool isWinRun, int gold, float time, int rank) {
    if (onEndGame) onEndGame(isWinRun, gold, time, rank);
    // A run's end is a save point: nothing earned so far may be lost to a crash.
    Profile().SaveData();
    if (rank != 0 && rank <= 10 && GameManager::Instance()->config.isLeaderBoardView) {
        EventManager::Instance().Raise(RunResultEvent(isWinRun, gold, time, rank, /*toLeaderBoard=*/true));
        return;
    }
    StartCoroutine(IEnd(isWinRun, gold, time, rank));
}

Routine GameController::IEnd(bool isWinRun, int gold, float time, int rank) {
    // Set before the wait, so isWin already tells of the win while the result is still being held
    // back.
    if (isWinRun) isWin = true;
    co_await WaitForSeconds{time};
    EventManager::Instance().Raise(RunResultEvent(isWinRun, gold, time, rank, /*toLeaderBoard=*/false));
}

void GameController::Revive() {
    // A mini-game already won belongs to an earlier moment of the run: a later revive leaves it alone.
    if (MiniGameController* mini = miniGameController.Get(); mini && !mini->isCompleted()) {
        mini->Revive();
        mini->LeavePlay();
    }
    if (player) player->Revive();
}

// The advance must come first, because LoadGame takes the level from the profile.
void GameController::NextGame() {
    SaveNextLevel();
    if (player) player->gameObject()->SetActive(false);
    LoadGame();
}

void GameController::SaveNextLevel() {
    PlayerProfile& profile = Profile();
    profile.AdvanceLevel();
    // The stored module list belongs to the level just left. Kept, it would make Level::GenLevel
    // rebuild the same course for the next generated level.
    profile.LevelRandomProfile.Clear();
    profile.SaveData();
}

// Leaves level and stored course in the profile untouched, so a generated level is rebuilt from
// the same modules when its stored list is still valid.
void GameController::Replay() {
    if (player) player->gameObject()->SetActive(false);
    LoadGame();
}

void GameController::Previous() {
    PlayerProfile& profile = Profile();
    // Level 0 is the lowest: going back from it loads it again.
    if (profile.level > 0) profile.level -= 1;
    if (player) player->gameObject()->SetActive(false);
    LoadGame();
}

// The reference is set before Play, so code reached from there can already find the mini-game. The
// joystick stays off until CompleteMiniGame reports a win.
void GameController::StartMiniGame(MiniGameController* miniGame) {
    miniGameController = miniGame;
    if (miniGame) miniGame->Play();
    SetJoystickEnabled(false);
}

// After a loss camera and joystick stay as they are and the reference is kept, so that Revive can
// still reach the mini-game.
void GameController::CompleteMiniGame(bool iswin) {
    if (MiniGameController* mini = miniGameController.Get()) mini->Complete(iswin);
    if (iswin) {
        SetCam(CameraState::Running);
        SetJoystickEnabled(true);
    }
}

void GameController::StopNPCs() {
    if (currentLevel) currentLevel->StopAllNPCs();
}

void GameController::SetJoystickEnabled(bool enabled) {
    // Looked up by name on each call, so no pointer outlives the joystick; when there is none the
    // call does nothing.
    Platform::Joystick* joystick = Platform::Joystick::Find("Joystick");
    if (!joystick) return;
    if (enabled)
        joystick->Enable();
    else
        joystick->Disable();
}

}  // namespace Doll
