/*
 * Turns an effect kind into a particle system that fires one burst and ends. A table holds the
 * look of each kind, LookOf finds the row, and BuildEffect copies it into a new object along with
 * the settings common to all kinds. The caller has to place the object and start it.
 */
#include "presentation/hazards/EffectArt.h"

#include <array>
#include <string>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "presentation/art/ArtKit.h"
#include "presentation/art/Palette.h"

namespace Doll::HazardArt {
namespace {

using Platform::Color;
using Platform::Colors::Hex;

// One row of the table. Speed, size and lifetime are ranges, and burst is both the number of
// particles fired and the most that may be alive.
struct BurstLook {
    EffectType kind;
    const char* name;
    Color color, colorAlt;
    Platform::MinMax speed, size, lifetime;
    int burst;
    float gravity;  // negative: the particles rise
    Platform::ParticleShape shape;
    float radius;  // of the shape the particles start in
};

// Used as a factor, so Fire with kUp * 0.4 gets -0.4. Ashe and Glow give their negative gravity
// directly.
constexpr float kUp = -1.0f;  // gravity modifier that makes particles rise

// Every effect kind, in EffectType order: the course's (crumbs, shards, ash, puffs, glow, sparkles) and the
// runners' (smoke, blood, fire, jump dust, push burst, slow).
const std::array<BurstLook, 12> kLooks{{
    {EffectType::HitCake, "HitCake", Palette::Cookie, Palette::CookieDark, {1.0f, 2.5f}, {0.05f, 0.12f},
     {0.3f, 0.6f}, 16, 1.5f, Platform::ParticleShape::Hemisphere, 0.3f},
    {EffectType::BreakGlass, "BreakGlass", Hex(0xCFF6FF), Hex(0x7FD8F0), {1.5f, 3.5f}, {0.1f, 0.3f},
     {0.6f, 1.2f}, 36, 1.6f, Platform::ParticleShape::Sphere, 0.3f},
    {EffectType::Smoke, "Smoke", Hex(0xE9E4DF), Hex(0xB9B2AB), {0.4f, 1.2f}, {0.35f, 0.6f}, {0.4f, 0.7f}, 12, 0.0f,
     Platform::ParticleShape::Sphere, 0.25f},
    {EffectType::Ashe, "Ashe", Hex(0x3A3633), Hex(0x7A716B), {0.3f, 0.9f}, {0.08f, 0.18f}, {0.8f, 1.5f}, 20,
     -0.15f, Platform::ParticleShape::Hemisphere, 0.3f},
    {EffectType::Fire, "Fire", Palette::Gold, Palette::Laser, {0.6f, 1.6f}, {0.2f, 0.45f}, {0.4f, 0.9f}, 26,
     kUp * 0.4f, Platform::ParticleShape::Hemisphere, 0.25f},
    {EffectType::Blood, "Blood", Hex(0xD7263D), Hex(0x8E1023), {2.0f, 4.5f}, {0.1f, 0.22f}, {0.3f, 0.6f}, 30, 1.2f,
     Platform::ParticleShape::Sphere, 0.25f},
    {EffectType::Jump, "Jump", Palette::Sand, Hex(0xFFFFFF), {0.8f, 1.8f}, {0.12f, 0.25f}, {0.25f, 0.5f}, 14, 0.2f,
     Platform::ParticleShape::Hemisphere, 0.25f},
    {EffectType::Push, "Push", Hex(0xFFFFFF), Palette::Gold, {2.5f, 4.0f}, {0.12f, 0.3f}, {0.2f, 0.4f}, 18, 0.0f,
     Platform::ParticleShape::Sphere, 0.25f},
    {EffectType::Disappear, "Disappear", Hex(0xFFFFFF), Hex(0xDDE6F0), {0.8f, 2.0f}, {0.25f, 0.5f}, {0.3f, 0.6f},
     18, 0.0f, Platform::ParticleShape::Sphere, 0.3f},
    {EffectType::Glow, "Glow", Hex(0x9FE8FF), Hex(0xFFFFFF), {0.2f, 0.6f}, {0.3f, 0.6f}, {0.5f, 1.0f}, 12, -0.1f,
     Platform::ParticleShape::Sphere, 0.3f},
    {EffectType::Slow, "Slow", Hex(0x9FE8FF), Hex(0xE6FBFF), {0.3f, 1.0f}, {0.1f, 0.2f}, {0.5f, 1.0f}, 16,
     kUp * 0.2f, Platform::ParticleShape::Sphere, 0.25f},
    {EffectType::DisappearRoll, "DisappearRoll", Palette::Gold, Hex(0xFFFFFF), {1.0f, 2.5f}, {0.1f, 0.25f},
     {0.4f, 0.8f}, 24, 0.0f, Platform::ParticleShape::Sphere, 0.3f},
}};

// The kind doubles as the index, and the stored kind is compared as well, so a row out of order
// gives nullptr instead of another effect's look. A negative value turns into a huge index and
// fails the range check.
const BurstLook* LookOf(EffectType kind) {
    const size_t index = static_cast<size_t>(kind);
    return index < kLooks.size() && kLooks[index].kind == kind ? &kLooks[index] : nullptr;
}

}  // namespace

Platform::GameObject* BuildEffect(EffectType kind) {
    const BurstLook* look = LookOf(kind);
    if (!look) return nullptr;
    Platform::GameObject* object = Platform::GameObject::Create(std::string("Fx") + look->name);
    auto* ps = object->AddComponent<Platform::ParticleSystem>();
    ps->SetSharedMaterial(ArtKit::Shared().materials.particle);
    ps->playOnAwake = false;
    ps->loop = false;
    // Lasts as long as the longest-lived particle, since all of them start at time 0: for
    // BreakGlass that is 1.2 seconds.
    ps->duration = look->lifetime.max;
    ps->rateOverTime = 0.0f;
    ps->bursts = {{0.0f, look->burst}};
    ps->startColor = look->color;
    ps->startColorAlt = look->colorAlt;
    ps->startSpeed = look->speed;
    ps->startSize = look->size;
    ps->startLifetime = look->lifetime;
    ps->gravityModifier = look->gravity;
    ps->shape = look->shape;
    ps->shapeRadius = look->radius;
    // Exactly the burst size, so the whole burst fits: 36 for BreakGlass.
    ps->maxParticles = look->burst;
    // Particles already in flight stay behind if the object is moved.
    ps->simulationSpace = Platform::ParticleSpace::World;
    ps->colorOverLifetimeEnd = Platform::Colors::Clear;
    ps->sizeOverLifetimeEnd = 0.4f;
    return object;
}

}  // namespace Doll::HazardArt
