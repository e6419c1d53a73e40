/*
 * Teaches the template store how to build the laser beam, the bodies left by saw and laser deaths,
 * and the effects. Each builder takes a finished model from HazardArt, adds the game component
 * that drives it and hands over the parts that component needs. Registration only stores small
 * functions under their paths; the building is done inside them. The death bodies are registered
 * once for each runner type and cause.
 */
#include "assembly/hazards/HazardBuilders.h"

#include "game/flow/GameData.h"
#include "game/hazards/DieEffect.h"
#include "game/hazards/Effect.h"
#include "game/hazards/HazardTemplates.h"
#include "game/hazards/Laser.h"
#include "game/runners/RunnerTuning.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/TemplateStore.h"
#include "presentation/hazards/DeathBodyArt.h"
#include "presentation/hazards/EffectArt.h"
#include "presentation/hazards/LaserArt.h"

namespace Doll {
namespace {

// The upward force on each piece of a saw body: with the pieces' mass it throws them about 1.5 units high.
constexpr float kPieceForce = 60.0f;
constexpr float kPieceMass = 0.3f;

// Bodies look like the runner that died: the crowd's tracksuit for NPCs, the player's own otherwise.
RunnerLook LookOf(RunnerType runner) {
    RunnerLook look;
    look.showNumber = false;
    if (runner == RunnerType::NPC)
        look.tracksuit = RunnerTuning::Shared().SuitColor(GameData::Shared().spriteCollection.matAI);
    return look;
}

// The line renderer is shared: Laser holds it on the root, while LaserEffector sits on the line's
// own object and works on the same renderer.
Platform::GameObject* BuildLaser() {
    HazardArt::DollBeam art = HazardArt::BuildDollBeam();
    auto* laser = art.root->AddComponent<Laser>();
    laser->_lineRenderer = art.line;
    laser->particleSystem = art.hit;
    laser->startEff = art.flash;
    art.line->gameObject()->AddComponent<LaserEffector>()->fenceMat = art.line;
    return art.root;
}

Platform::GameObject* BuildDieSaw(RunnerType runner) {
    HazardArt::SawBody art = HazardArt::BuildSawBody(LookOf(runner));
    auto* body = art.root->AddComponent<DieSaw>();
    body->_runnerType = runner;
    body->_dieCause = CauseOfDead::BySaw;
    body->speed = kPieceForce;
    // Each piece gets its own body and box, so that the pieces can fly apart separately.
    for (const HazardArt::SawBodyPiece& piece : art.pieces) {
        auto* rig = piece.object->AddComponent<Platform::Rigidbody>();
        rig->SetMass(kPieceMass);
        auto* box = piece.object->AddComponent<Platform::BoxCollider>();
        box->SetCenter(piece.boxCenter);
        box->SetSize(piece.boxSize);
        // The pieces start switched off and must be activated before they can be thrown.
        piece.object->SetActive(false);
        body->rigs.emplace_back(rig);
    }
    // Called once rigs holds all the pieces; any earlier and it would work on an incomplete list.
    body->GetPos();
    return art.root;
}

Platform::GameObject* BuildDieLaser(RunnerType runner) {
    HazardArt::BurntBody art = HazardArt::BuildBurntBody(LookOf(runner));
    auto* body = art.root->AddComponent<DieLaser>();
    body->_runnerType = runner;
    body->_dieCause = CauseOfDead::ByLaser;
    body->animator = art.animator;
    return art.root;
}

Platform::GameObject* BuildEffect(EffectType kind) {
    Platform::GameObject* object = HazardArt::BuildEffect(kind);
    object->AddComponent<Effect>()->_effectType = kind;
    return object;
}

}  // namespace

void RegisterHazardTemplates(Platform::TemplateStore& store) {
    // A function is registered, not an object, so nothing is built at this point.
    store.Register(HazardTemplates::Laser, [] { return BuildLaser(); });
    // The functions below capture `runner` by value, because they may be called long after this
    // loop has ended.
    for (RunnerType runner : HazardTemplates::kRunnerTypes) {
        store.Register(HazardTemplates::DieEffect(runner, CauseOfDead::BySaw),
                       [runner] { return BuildDieSaw(runner); });
        store.Register(HazardTemplates::DieEffect(runner, CauseOfDead::ByLaser),
                       [runner] { return BuildDieLaser(runner); });
    }
    // Counts through the kinds by number, so the values of EffectType have to run from 0 without
    // holes up to kEffectKinds - 1.
    for (size_t kind = 0; kind < HazardTemplates::kEffectKinds; ++kind) {
        const auto type = static_cast<EffectType>(kind);
        store.Register(HazardTemplates::Effect(type), [type] { return BuildEffect(type); });
    }
}

}  // namespace Doll
