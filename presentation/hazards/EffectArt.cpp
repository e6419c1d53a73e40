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

struct BurstLook {
    EffectType kind;
    const char* name;
    Color color, colorAlt;
    Platform::MinMax speed, size, lifetime;
    int burst;
    float gravity;  // negative: the particles rise
    Platform::ParticleShape shape;
};

const std::array<BurstLook, 6> kLooks{{
    {EffectType::HitCake, "HitCake", Palette::Cookie, Palette::CookieDark, {1.0f, 2.5f}, {0.05f, 0.12f},
     {0.3f, 0.6f}, 16, 1.5f, Platform::ParticleShape::Hemisphere},
    {EffectType::BreakGlass, "BreakGlass", Hex(0xCFF6FF), Hex(0x7FD8F0), {1.5f, 3.5f}, {0.1f, 0.3f},
     {0.6f, 1.2f}, 36, 1.6f, Platform::ParticleShape::Sphere},
    {EffectType::Ashe, "Ashe", Hex(0x3A3633), Hex(0x7A716B), {0.3f, 0.9f}, {0.08f, 0.18f}, {0.8f, 1.5f}, 20,
     -0.15f, Platform::ParticleShape::Hemisphere},
    {EffectType::Disappear, "Disappear", Hex(0xFFFFFF), Hex(0xDDE6F0), {0.8f, 2.0f}, {0.25f, 0.5f}, {0.3f, 0.6f},
     18, 0.0f, Platform::ParticleShape::Sphere},
    {EffectType::Glow, "Glow", Hex(0x9FE8FF), Hex(0xFFFFFF), {0.2f, 0.6f}, {0.3f, 0.6f}, {0.5f, 1.0f}, 12, -0.1f,
     Platform::ParticleShape::Sphere},
    {EffectType::DisappearRoll, "DisappearRoll", Palette::Gold, Hex(0xFFFFFF), {1.0f, 2.5f}, {0.1f, 0.25f},
     {0.4f, 0.8f}, 24, 0.0f, Platform::ParticleShape::Sphere},
}};

const BurstLook* LookOf(EffectType kind) {
    for (const BurstLook& look : kLooks)
        if (look.kind == kind) return &look;
    return nullptr;
}

}  // namespace

bool HasEffectLook(EffectType kind) { return LookOf(kind) != nullptr; }

Platform::GameObject* BuildEffect(EffectType kind) {
    const BurstLook* look = LookOf(kind);
    if (!look) return nullptr;
    Platform::GameObject* object = Platform::GameObject::Create(std::string("Fx") + look->name);
    auto* ps = object->AddComponent<Platform::ParticleSystem>();
    ps->SetSharedMaterial(ArtKit::Shared().materials.particle);
    ps->playOnAwake = false;
    ps->loop = false;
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
    ps->shapeRadius = 0.3f;
    ps->maxParticles = look->burst;
    ps->simulationSpace = Platform::ParticleSpace::World;
    ps->colorOverLifetimeEnd = Platform::Colors::Clear;
    ps->sizeOverLifetimeEnd = 0.4f;
    return object;
}

}  // namespace Doll::HazardArt
