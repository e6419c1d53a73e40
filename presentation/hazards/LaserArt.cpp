/*
 * Builds laser visuals without deciding where they go: the beams have room for two points, which
 * the caller fills in. The doll's shot adds two spark bursts that wait to be placed and played,
 * while a fence beam is the line alone.
 */
#include "presentation/hazards/LaserArt.h"

#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "presentation/art/ArtKit.h"
#include "presentation/art/Palette.h"

namespace Doll::HazardArt {
namespace {

Platform::ParticleSystem* Sparks(Platform::Transform& parent, const char* name, int count, float size) {
    Platform::GameObject* object = Platform::GameObject::Create(name);
    object->transform().SetParent(&parent, false);
    auto* ps = object->AddComponent<Platform::ParticleSystem>();
    ps->SetSharedMaterial(ArtKit::Shared().materials.particle);
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 0.5f;
    ps->rateOverTime = 0.0f;
    ps->bursts = {{0.0f, count}};
    ps->maxParticles = count;
    ps->startColor = Palette::Laser;
    ps->startColorAlt = Palette::Gold;
    ps->startSpeed = {1.5f, 4.5f};
    ps->startSize = {size * 0.5f, size};
    ps->startLifetime = {0.25f, 0.5f};
    ps->gravityModifier = 0.5f;
    ps->shape = Platform::ParticleShape::Sphere;
    ps->shapeRadius = 0.1f;
    // Sparks already flying stay where they are when the emitter moves to another target.
    ps->simulationSpace = Platform::ParticleSpace::World;
    ps->colorOverLifetimeEnd = Platform::Colors::Clear;
    return ps;
}

}  // namespace

DollBeam BuildDollBeam() {
    DollBeam beam;
    beam.root = Platform::GameObject::Create("Laze");
    Platform::GameObject* lineObject = Platform::GameObject::Create("Beam");
    lineObject->transform().SetParent(&beam.root->transform(), false);
    beam.line = lineObject->AddComponent<Platform::LineRenderer>();
    beam.line->SetSharedMaterial(ArtKit::Shared().materials.laserBeam);
    beam.line->startWidth = 0.3f;
    beam.line->endWidth = 0.14f;
    beam.line->textureMode = Platform::LineTextureMode::Tile;
    // Reserves both ends, so the caller can set each point by index.
    beam.line->SetPositionCount(2);
    beam.hit = Sparks(beam.root->transform(), "HitSparks", 30, 0.3f);
    beam.flash = Sparks(beam.root->transform(), "EyeFlash", 12, 0.45f);
    return beam;
}

Platform::LineRenderer* BuildFenceBeam(Platform::Transform& group) {
    Platform::GameObject* object = Platform::GameObject::Create("Beam");
    object->transform().SetParent(&group, false);
    auto* line = object->AddComponent<Platform::LineRenderer>();
    line->SetSharedMaterial(ArtKit::Shared().materials.laserBeam);
    line->SetWidth(0.16f);
    line->textureMode = Platform::LineTextureMode::Tile;
    line->SetPositionCount(2);
    return line;
}

}  // namespace Doll::HazardArt
