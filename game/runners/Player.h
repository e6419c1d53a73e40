#pragma once
#include <glm/vec3.hpp>

#include "game/runners/Character.h"
#include "game/runners/PlayerInfo.h"
#include "model/data/BoosterType.h"
#include "model/profile/ProfileEvents.h"

namespace Doll {

class CharacterSkin;
class NPC;
class PlayerFreeze;

// The user's runner: steered each tick by the on-screen joystick or the arrow/WASD axes, pushing every NPC that
// comes into its push range, and revived in place after a death.
class Player : public Character {
public:
    Platform::ObjRef<Doll::CharacterSkin> CharacterSkin;
    Platform::ObjRef<Platform::ParticleSystem> fxmoney;
    Platform::ObjRef<Platform::ParticleSystem> fxSmoke;
    glm::vec3 rootPos{0.0f};  // every run starts here
    // The revive point of the last checkpoint passed; a revive puts the runner there whatever the cause.
    Platform::ObjRef<Platform::GameObject> revivePos;
    Platform::ObjRef<Platform::CapsuleCollider> _capsuleCollider;  // the push range
    Platform::Transform* pushPos = nullptr;                        // where the push burst shows
    Platform::ObjRef<PlayerFreeze> freezer;                        // the freeze aura, shown by its booster
    PlayerInfo playerinfo;

    Player() { type = TeamType::Player; }

    // Prepares the runner for a new level: back at its start, reset, no push or routine left over.
    void SetInfo();
    // The run starts: gravity, and the boosters picked before it.
    void Play();
    // Back after a death, at the checkpoint or a little behind the place of death.
    void Revive();
    // A booster picked up on the course.
    void SetBooster(BoosterType booster);
    // Past a checkpoint: a revive puts him at its revive point from now on.
    void ReachCheckpoint(Platform::GameObject* revivePoint);
    // The name tag from the profile.
    void SetName();
    // The push: knocks the NPC over, winds up 0.2 s standing still, then shoves it.
    Platform::Routine Push(NPC* npc);

    void InitName() override;
    void OnTickableUpdated(float dt) override;
    void DieSaw() override;
    void DieLaser() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The Move and the Push tutorials are done once the stick is used.
    void CompleteStickTutorial();
    void ShowFreezeAura();
    void OnHatChanged(const HatChangeEvent& e);
    void OnBodyChanged(const BodyChangeEvent& e);
    bool subscribed_ = false;
};

// The player's push-range trigger: every live NPC that enters it is pushed.
class PlayerPush : public Platform::Component {
public:
    Platform::ObjRef<Doll::Player> player;
    void OnTriggerEnter(Platform::Collider& other) override;
};

}  // namespace Doll
