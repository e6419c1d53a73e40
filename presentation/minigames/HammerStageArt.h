#pragma once
#include <array>

#include "game/minigames/hammer/HammerStageView.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class Animator;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace Platform

namespace Doll {

class SmashingHammerController;

// The smashing-hammer stage in 3D: a runner with a big hammer beside a strength tester (a pad, a column with
// a gauge of three segments up to a bell, three lamps) that it plays as the rules tell it.
class HammerStageArt : public Platform::Component, public HammerStageView {
public:
    Platform::ObjRef<Platform::Animator> playerAnim;
    Platform::ObjRef<Platform::GameObject> puck;
    std::array<Platform::ObjRef<Platform::GameObject>, 3> lstFill;
    std::array<Platform::ObjRef<Platform::MeshRenderer>, 3> lstRwdImg;  // the lamps
    Platform::ObjRef<Platform::GameObject> bell;

    void ResetStage() override;
    void PlayCharacter(std::string_view state) override;
    void PlayMachine(std::string_view state) override;
    float ClipLength(std::string_view clip) const override;
    void FillGauge(int index, float height) override;
    void LightLamps(int index) override;
    void StopEffects() override;
};

// The stage, inactive, with its controller and art wired: shown by the win panel after a listed win.
SmashingHammerController* BuildHammerStage(Platform::Transform* parent = nullptr);

}  // namespace Doll
