#include "game/hazards/HazardTemplates.h"

#include "game/data/GameData.h"
#include "game/hazards/DieEffect.h"
#include "game/hazards/Effect.h"
#include "game/hazards/Laze.h"
#include "game/runners/RunnerTuning.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/TemplateStore.h"
#include "presentation/art/Palette.h"
#include "presentation/hazards/DeathBodyArt.h"
#include "presentation/hazards/EffectArt.h"
#include "presentation/hazards/LaserArt.h"

namespace Doll {
namespace {

constexpr const char* kEffectNames[HazardTemplates::kEffectKinds] = {
    "HitCake", "BreakGlass", "Smoke", "Ashe", "Fire", "Blood", "Jump", "Push", "Disappear", "Glow", "Slow",
    "DisappearRoll"};
constexpr RunnerType kRunnerTypes[] = {RunnerType::Imposter, RunnerType::Poppy, RunnerType::NPC};
constexpr DieType kDieTypes[] = {DieType::Saw, DieType::Laze};

// The upward force on each piece of a saw body: with the pieces' mass it throws them about 1.5 units high.
constexpr float kPieceForce = 60.0f;
constexpr float kPieceMass = 0.3f;

const char* RunnerName(RunnerType runner) {
    switch (runner) {
        case RunnerType::Imposter: return "Imposter";
        case RunnerType::Poppy: return "Poppy";
        case RunnerType::NPC: break;
    }
    return "NPC";
}

// Bodies look like the runner that died: the crowd's tracksuit for NPCs, the player's own otherwise.
RunnerLook LookOf(RunnerType runner) {
    RunnerLook look;
    look.showNumber = false;
    if (runner == RunnerType::NPC)
        look.tracksuit = RunnerTuning::Shared().SuitColor(GameData::Shared().spriteCollection.matAI);
    return look;
}

Platform::GameObject* BuildLaze() {
    HazardArt::DollBeam art = HazardArt::BuildDollBeam();
    auto* laze = art.root->AddComponent<Laze>();
    laze->_lineRenderer = art.line;
    laze->particleSystem = art.hit;
    laze->startEff = art.flash;
    art.line->gameObject()->AddComponent<LazeEffector>()->fenceMat = art.line;
    return art.root;
}

Platform::GameObject* BuildDieSaw(RunnerType runner) {
    HazardArt::SawBody art = HazardArt::BuildSawBody(LookOf(runner));
    auto* body = art.root->AddComponent<DieSaw>();
    body->_runnerType = runner;
    body->_dieType = DieType::Saw;
    body->speed = kPieceForce;
    for (const HazardArt::SawBodyPiece& piece : art.pieces) {
        auto* rig = piece.object->AddComponent<Platform::Rigidbody>();
        rig->SetMass(kPieceMass);
        auto* box = piece.object->AddComponent<Platform::BoxCollider>();
        box->SetCenter(piece.boxCenter);
        box->SetSize(piece.boxSize);
        piece.object->SetActive(false);
        body->rigs.emplace_back(rig);
    }
    body->GetPos();
    return art.root;
}

Platform::GameObject* BuildDieLaze(RunnerType runner) {
    HazardArt::BurntBody art = HazardArt::BuildBurntBody(LookOf(runner));
    auto* body = art.root->AddComponent<DieLaze>();
    body->_runnerType = runner;
    body->_dieType = DieType::Laze;
    body->animator = art.animator;
    return art.root;
}

Platform::GameObject* BuildEffect(EffectType kind) {
    Platform::GameObject* object = HazardArt::BuildEffect(kind);
    object->AddComponent<Effect>()->_effectType = kind;
    return object;
}

}  // namespace

std::string HazardTemplates::Effect(EffectType type) {
    const size_t kind = static_cast<size_t>(type);
    return std::string("Effects/") + (kind < kEffectKinds ? kEffectNames[kind] : "Unknown");
}

std::string HazardTemplates::DieEffect(RunnerType runner, DieType die) {
    return std::string("DieEffects/") + RunnerName(runner) + (die == DieType::Saw ? "/Saw" : "/Laze");
}

std::array<HazardTemplates::Template<Doll::Effect>, HazardTemplates::kEffectKinds> HazardTemplates::Effects() {
    std::array<Template<Doll::Effect>, kEffectKinds> out;
    // The runners' own effects (smoke, blood, fire, jump, push, slow) are pooled by the runners; a kind
    // without a template here is refused by the pool rather than taken in the wrong shape.
    for (size_t kind = 0; kind < kEffectKinds; ++kind)
        if (HazardArt::HasEffectLook(static_cast<EffectType>(kind))) out[kind].path = Effect(static_cast<EffectType>(kind));
    return out;
}

std::map<RunnerType, std::array<HazardTemplates::Template<Doll::DieEffect>, HazardTemplates::kDieKinds>>
HazardTemplates::DieEffects() {
    std::map<RunnerType, std::array<Template<Doll::DieEffect>, kDieKinds>> out;
    for (RunnerType runner : kRunnerTypes)
        for (DieType die : kDieTypes) out[runner][static_cast<size_t>(die)].path = DieEffect(runner, die);
    return out;
}

void RegisterHazardTemplates(Platform::TemplateStore& store) {
    store.Register(HazardTemplates::Laze, [] { return BuildLaze(); });
    for (RunnerType runner : kRunnerTypes) {
        store.Register(HazardTemplates::DieEffect(runner, DieType::Saw), [runner] { return BuildDieSaw(runner); });
        store.Register(HazardTemplates::DieEffect(runner, DieType::Laze), [runner] { return BuildDieLaze(runner); });
    }
    for (size_t kind = 0; kind < HazardTemplates::kEffectKinds; ++kind) {
        const auto type = static_cast<EffectType>(kind);
        if (HazardArt::HasEffectLook(type))
            store.Register(HazardTemplates::Effect(type), [type] { return BuildEffect(type); });
    }
}

}  // namespace Doll
