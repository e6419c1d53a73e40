/*
 * Keeps the looks of the runners' short particle effects in one table and turns each row into a
 * template. Registration stores a builder under the path made from the row's kind, and that
 * builder reads the row when it is called. Every effect is a single burst that waits to be played,
 * and all rows go through the same code, so a change of look belongs in the table.
 */
#include "assembly/runners/RunnerEffectLooks.h"

#include <array>
#include <string>

#include "game/runners/RunnerEffects.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateStore.h"
#include "presentation/art/ArtKit.h"
#include "presentation/art/Palette.h"

namespace Doll {
namespace {

using Platform::Color;
using Platform::Colors::Hex;

// `kind` decides the template path, while `name` only labels the object. `burst` is both the
// number of particles and their cap, and a negative `gravity` makes them rise.
struct EffectLook {
    EffectType kind;
    const char* name;
    Color color, colorAlt;
    Platform::MinMax speed, size, lifetime;
    int burst;
    float gravity;
    Platform::ParticleShape shape;
};

// One look per effect the runners show.
constexpr float kUp = -1.0f;  // gravity modifier that makes particles rise
// Fire's kUp * 0.4 gives a gravity of -0.4, a slow climb, while Blood's 1.2 pulls its drops down.
const std::array<EffectLook, 6> kLooks{{
    {EffectType::Smoke, "Smoke", Hex(0xE9E4DF), Hex(0xB9B2AB), {0.4f, 1.2f}, {0.35f, 0.6f}, {0.4f, 0.7f}, 12, 0.0f,
     Platform::ParticleShape::Sphere},
    {EffectType::Blood, "Blood", Hex(0xD7263D), Hex(0x8E1023), {2.0f, 4.5f}, {0.1f, 0.22f}, {0.3f, 0.6f}, 30, 1.2f,
     Platform::ParticleShape::Sphere},
    {EffectType::Fire, "Fire", Palette::Gold, Palette::Laser, {0.6f, 1.6f}, {0.2f, 0.45f}, {0.4f, 0.9f}, 26, kUp * 0.4f,
     Platform::ParticleShape::Hemisphere},
    {EffectType::Jump, "Jump", Palette::Sand, Hex(0xFFFFFF), {0.8f, 1.8f}, {0.12f, 0.25f}, {0.25f, 0.5f}, 14, 0.2f,
     Platform::ParticleShape::Hemisphere},
    {EffectType::Push, "Push", Hex(0xFFFFFF), Palette::Gold, {2.5f, 4.0f}, {0.12f, 0.3f}, {0.2f, 0.4f}, 18, 0.0f,
     Platform::ParticleShape::Sphere},
    {EffectType::Slow, "Slow", Hex(0x9FE8FF), Hex(0xE6FBFF), {0.3f, 1.0f}, {0.1f, 0.2f}, {0.5f, 1.0f}, 16, kUp * 0.2f,
     Platform::ParticleShape::Sphere},
}};

Platform::GameObject* BuildEffect(const EffectLook& look) {
    Platform::GameObject* object = Platform::GameObject::Create(std::string("Fx") + look.name);
    auto* ps = object->AddComponent<Platform::ParticleSystem>();
    ps->SetSharedMaterial(ArtKit::Shared().materials.particle);
    ps->playOnAwake = false;
    ps->loop = false;
    // The burst comes at time zero, so the effect lasts exactly as long as its longest-lived
    // particle: 0.7 s for Smoke.
    ps->duration = look.lifetime.max;
    ps->rateOverTime = 0.0f;
    ps->bursts = {{0.0f, look.burst}};
    ps->startColor = look.color;
    ps->startColorAlt = look.colorAlt;
    ps->startSpeed = look.speed;
    ps->startSize = look.size;
    ps->startLifetime = look.lifetime;
    ps->gravityModifier = look.gravity;
    ps->shape = look.shape;
    ps->shapeRadius = 0.25f;
    // Room for one burst and no more.
    ps->maxParticles = look.burst;
    ps->simulationSpace = Platform::ParticleSpace::World;
    ps->colorOverLifetimeEnd = Platform::Colors::Clear;
    ps->sizeOverLifetimeEnd = 0.4f;
    object->AddComponent<RunnerEffect>()->kind = look.kind;
    return object;
}

}  // namespace

void RegisterRunnerEffectTemplates(Platform::TemplateStore& store) {
    // Capturing by reference is sound because `look` refers to a row of the static table, which
    // outlives the store's use of it; a copy local to the loop would not do.
    for (const EffectLook& look : kLooks)
        store.Register(RunnerEffectTemplate(look.kind), [&look] { return BuildEffect(look); });
}

}  // namespace Doll
