/*
 * Places virtual cameras from their targets and chooses the live one. Targets are held as
 * references to their GameObjects, so a destroyed target reads as none and stops driving the pose.
 * Activation numbers come from one shared counter, which makes them comparable between cameras.
 */
#include "platform/render/VirtualCamera.h"

#include <cmath>

#include "platform/scene/GameObject.h"

namespace Platform {
namespace {

uint64_t g_activationCounter = 0;

}  // namespace

void VirtualCamera::SetFollow(Transform* target) {
    follow_ = target ? target->gameObject() : nullptr;
    // The next UpdateView() jumps to the new target instead of gliding across from the old one.
    snap_ = true;
}
Transform* VirtualCamera::follow() const {
    GameObject* g = follow_.Get();
    return g ? &g->transform() : nullptr;
}
void VirtualCamera::SetLookAt(Transform* target) { lookAt_ = target ? target->gameObject() : nullptr; }
Transform* VirtualCamera::lookAt() const {
    GameObject* g = lookAt_.Get();
    return g ? &g->transform() : nullptr;
}

void VirtualCamera::OnEnable() {
    activation_ = ++g_activationCounter;
    snap_ = true;
}

void VirtualCamera::MoveToTopOfPrioritySubqueue() { activation_ = ++g_activationCounter; }

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : All()) {
        if (!v->isActiveAndEnabled()) continue;
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activation_ > best->activation_))
            best = v;
    }
    return best;
}

glm::vec3 VirtualCamera::DesiredPosition() const {
    const Transform* target = follow();
    if (!target) return transform().position();
    // TargetLocal rotates the offset with the target, so an offset of -9 along z stays on the
    // target's own -z side as it turns.
    const glm::vec3 offset = followSpace == FollowSpace::TargetLocal ? target->rotation() * followOffset : followOffset;
    return target->position() + offset;
}

void VirtualCamera::UpdateView(float dt) {
    Transform& t = transform();
    if (follow()) {
        const glm::vec3 desired = DesiredPosition();
        if (snap_ || followDamping <= 0.0f) {
            t.SetPosition(desired);
        } else if (dt > 0.0f) {
            // Exponential approach: frame-rate independent.
            const float keep = std::exp(-dt / followDamping);
            // With followDamping = 0.5 and dt = 0.5, about 37% of the gap remains; two steps of
            // 0.25 leave the same share.
            t.SetPosition(desired + (t.position() - desired) * keep);
        }
    }
    snap_ = false;
    if (const Transform* target = lookAt()) {
        const glm::vec3 to = target->position() + lookAtOffset - t.position();
        // Aiming comes after the move because the direction starts at the new position. Within
        // about 0.00001 units there is no usable direction, so the old rotation stays.
        if (glm::dot(to, to) > 1e-10f) t.SetRotation(Transform::LookRotation(to));
    }
}

}  // namespace Platform
