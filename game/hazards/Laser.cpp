/*
 * Lays a two-point beam with a particle burst at each end and has its object destroyed after a
 * fixed lifetime; a second component slides the texture of its line each frame.
 */
#include "game/hazards/Laser.h"

#include <glm/geometric.hpp>

#include "platform/loop/Time.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/World.h"
#include "platform/util/Random.h"

namespace Doll {

namespace {

void PlayAt(Platform::ParticleSystem* ps, const glm::vec3& at) {
    if (!ps) return;
    ps->transform().SetPosition(at);
    ps->Clear();
    ps->Play();
}

}  // namespace

void Laser::SetInfo(const glm::vec3& source, const glm::vec3& target) {
    const glm::vec3 along = source - target;
    const float length = glm::length(along);
    // Coincident ends give a zero direction here instead of a division by zero.
    const glm::vec3 towardSource = length > 1e-6f ? along / length : glm::vec3(0.0f);
    // The effect sits 0.1 off the target toward the source: with the source at z = 5 and the
    // target at z = 0 it plays at z = 0.1.
    PlayAt(startEff.Get(), target + 0.1f * towardSource);
    PlayAt(particleSystem.Get(), source);
    if (Platform::LineRenderer* line = _lineRenderer.Get()) {
        line->SetPositionCount(2);
        line->SetPosition(0, source);
        line->SetPosition(1, target);
    }
    Platform::Destroy(gameObject(), kLifetime);
}

void LaserEffector::Update() {
    Platform::LineRenderer* line = fenceMat.Get();
    if (!line) return;
    scrollSpeed = Platform::Random::Range(0.5f, 0.75f);
    line->material()->mainTextureOffset = {Platform::Time::time() * scrollSpeed, 0.0f};
}

}  // namespace Doll
