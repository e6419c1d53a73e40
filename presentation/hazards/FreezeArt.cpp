/*
 * Builds two looping glows under one root attached to the given parent, one near the ground and
 * one at body height. The glows are returned so that the caller can set their start size, which is
 * left alone here.
 */
#include "presentation/hazards/FreezeArt.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "presentation/art/ArtKit.h"

namespace Doll::HazardArt {

using Platform::Colors::Hex;

namespace {

Platform::ParticleSystem* Glow(Platform::Transform& parent, const char* name, float height, float rate,
                               Platform::MinMax lifetime, Platform::Color a, Platform::Color b) {
    Platform::GameObject* object = Platform::GameObject::Create(name);
    object->transform().SetParent(&parent, false);
    object->transform().SetLocalPosition({0, height, 0});
    auto* ps = object->AddComponent<Platform::ParticleSystem>();
    ps->SetSharedMaterial(ArtKit::Shared().materials.particle);
    ps->loop = true;
    ps->rateOverTime = rate;
    ps->startLifetime = lifetime;
    ps->startSpeed = {0.0f, 0.2f};
    ps->startColor = a;
    ps->startColorAlt = b;
    ps->shape = Platform::ParticleShape::Point;
    // A ceiling well above need: Frost at 6 a second living up to 1.2 seconds keeps about 7 alive,
    // Haze about 6.
    ps->maxParticles = 32;
    // Local space makes the particles move along with the parent instead of trailing behind it.
    ps->simulationSpace = Platform::ParticleSpace::Local;
    ps->colorOverLifetimeEnd = Platform::Colors::Clear;
    ps->sizeOverLifetimeStart = 0.85f;
    return ps;
}

}  // namespace

FreezeAura BuildFreezeAura(Platform::Transform& parent) {
    FreezeAura aura;
    aura.root = Platform::GameObject::Create("Freezer");
    aura.root->transform().SetParent(&parent, false);
    aura.glows.push_back(Glow(aura.root->transform(), "Frost", 0.05f, 6.0f, {0.8f, 1.2f}, Hex(0x9FE8FF, 0.55f),
                              Hex(0xE6FBFF, 0.4f)));
    aura.glows.push_back(Glow(aura.root->transform(), "Haze", 0.9f, 4.0f, {1.0f, 1.4f}, Hex(0xBFF1FF, 0.3f),
                              Hex(0xFFFFFF, 0.25f)));
    return aura;
}

}  // namespace Doll::HazardArt
