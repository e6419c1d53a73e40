#include "game/hazards/LaserFence.h"

#include <glm/geometric.hpp>

#include "game/runners/Character.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/GameObject.h"

namespace Doll {

namespace {

// The anchors are the posts' children named so (the posts carry their models as children too).
std::vector<Platform::Transform*> Anchors(const Platform::Transform& post) {
    std::vector<Platform::Transform*> out;
    for (Platform::Transform* child : post.children())
        if (child->gameObject()->name() == "Anchor") out.push_back(child);
    return out;
}

}  // namespace

void LaserFence::SetLength() {
    leftFence->SetLocalPosition({-length / 2.0f, 0, 0});
    rightFence->SetLocalPosition({length / 2.0f, 0, 0});
    SetLines();
}

void LaserFence::SetLines() {
    const Platform::Transform& self = transform();
    const std::vector<Platform::Transform*> left = Anchors(*leftFence), right = Anchors(*rightFence);
    for (size_t i = 0; i < lineRenderers.size() && i < left.size() && i < right.size(); ++i) {
        Platform::LineRenderer* line = lineRenderers[i].Get();
        if (!line) continue;
        // In the beam's own space, so that the beams move and turn with the fence.
        const Platform::Transform& beam = line->transform();
        line->useWorldSpace = false;
        line->SetPositionCount(2);
        line->SetPosition(0, beam.InverseTransformPoint(left[i]->position()));
        line->SetPosition(1, beam.InverseTransformPoint(right[i]->position()));
    }
    if (Platform::BoxCollider* box = boxLaserCollider.Get()) {
        const glm::vec3 l = self.InverseTransformPoint(leftFence->position());
        const glm::vec3 r = self.InverseTransformPoint(rightFence->position());
        box->transform().SetLocalPosition((l + r) * 0.5f);
        box->SetSize({0.9f * glm::distance(l, r), 1.0f, 0.05f});
    }
}

void LaserFence::SetActiveLaser(bool active) {
    if (Platform::GameObject* group = lineGroup.Get()) group->SetActive(active);
}

void LaserLine::OnTriggerEnter(Platform::Collider& other) {
    Platform::GameObject* object = other.gameObject();
    if (!object->CompareTag(Tags::Player) && !object->CompareTag(Tags::Pushed)) return;
    // A runner dies once, whichever of its colliders comes first; the player's laser death ends his run.
    if (Character* runner = object->GetComponentInParent<Character>()) runner->Die(CauseOfDead::ByLaserFence);
}

}  // namespace Doll
