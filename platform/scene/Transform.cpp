/*
 * Computes local and world poses for a tree of transforms, caching each world matrix and
 * rebuilding it when it is read. Setters write the local fields and end in MarkWorldDirty, which
 * stamps a version, advances the tracked count and marks the subtree stale; world-space setters
 * first convert their values into the parent's space. A pose may be held back by a HeldPose
 * source, so Settle has to run before the local fields are read or written.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/scene/GameObject.h"

namespace Platform {

uint64_t Transform::trackedChanges_ = 0;
uint64_t Transform::localChanges_ = 0;

// The maximum works because the versions come from one process-wide counter: if a parent last
// changed at 12 and this transform at 9, the result is 12. Reparenting takes a new stamp too, so
// moving under ancestors with older versions still raises the result.
uint64_t Transform::worldVersion() const {
    Settle();
    uint64_t v = localVersion_;
    for (const Transform* t = parent_; t; t = t->parent_) v = std::max(v, t->localVersion_);
    return v;
}

void Transform::Track() {
    ++trackers_;
    AddTrackedBelow(1);
}

void Transform::Untrack() {
    --trackers_;
    AddTrackedBelow(-1);
}

// Each ancestor counts the trackers below it, so a change high in the tree can tell from its own
// field whether it moves anything tracked.
void Transform::AddTrackedBelow(int64_t count) {
    for (Transform* t = this; t; t = t->parent_) t->trackedBelow_ = static_cast<uint32_t>(t->trackedBelow_ + count);
}

glm::quat Transform::Euler(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // Near x = 90 or -90 degrees, y and z turn about the same axis and the usual terms shrink
    // towards zero. The whole turn then goes into y: angles (90, 30, 10) come back as about (90,
    // 20, 0), which is the same rotation.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    // fmod keeps the sign, so negative angles need the extra turn: -30 becomes 330, and 390
    // becomes 30.
    auto wrap = [](float deg) {
        deg = std::fmod(deg, 360.0f);
        return deg < 0 ? deg + 360.0f : deg;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

glm::quat Transform::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float len = glm::length(forward);
    // A direction too short to normalize gives the identity, so SetForward with a zero vector
    // resets the world rotation, whereas LookAt returns early and leaves it alone.
    if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = forward / len;
    glm::vec3 r = glm::cross(up, f);
    // When up is parallel to f, the cross product vanishes. Looking along +y with the default up
    // falls back to the z axis and gives r = (-1, 0, 0); the x axis covers the case where f and up
    // both lie along z.
    if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation()); }

void Transform::SetLocalPosition(const glm::vec3& p) {
    // A held pose is written out before the new value, as settling it later could overwrite the
    // change.
    Settle();
    localPosition_ = p;
    MarkWorldDirty();
}
void Transform::SetLocalRotation(const glm::quat& r) {
    Settle();
    localRotation_ = glm::normalize(r);
    MarkWorldDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    Settle();
    localScale_ = s;
    MarkWorldDirty();
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(Euler(degrees)); }

const glm::mat4& Transform::localToWorldMatrix() const {
    Settle();
    if (worldDirty_) {
        // Translation * rotation * scale, composed directly (the same values as the three matrix products).
        glm::mat4 local = glm::mat4_cast(localRotation_);
        local[0] *= localScale_.x;
        local[1] *= localScale_.y;
        local[2] *= localScale_.z;
        local[3] = glm::vec4(localPosition_, 1.0f);
        // The recursion refreshes dirty ancestors first, so a transform never becomes clean below
        // a dirty one.
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

glm::quat Transform::rotation() const {
    Settle();
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }

// Scales multiply per axis and ignore rotation, so the result is approximate: under a parent
// scaled (2, 1, 1), a child turned 90 degrees about z still reports 2 on x, although its own x
// axis is not stretched.
glm::vec3 Transform::lossyScale() const {
    Settle();
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}

void Transform::SetRotation(const glm::quat& r) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Euler(degrees)); }

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
    // One change for the whole subtree, where SetPosition and SetRotation would make two.
    Settle();
    localPosition_ = parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p;
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * r : r);
    MarkWorldDirty();
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
void Transform::SetForward(const glm::vec3& direction) { SetRotation(LookRotation(direction)); }

// Self space applies rotation but no scale: a delta of (0, 0, 1) moves one world unit along
// forward, even at scale 5.
void Transform::Translate(const glm::vec3& delta, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    const glm::quat q = Euler(eulerDegrees);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation() * q);
    else
        SetRotation(q * rotation());
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 dir = worldTarget - position();
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(LookRotation(dir, worldUp));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_->name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name: if the first "Arm" has no "Hand" below it, the search for
        // "Arm/Hand" goes on to the next "Arm".
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// The version and the tracked count advance even if the transform is already dirty, since
// observers compare counts and not the flag. Only the walk down the subtree is skipped then.
void Transform::MarkWorldDirty() {
    localVersion_ = ++localChanges_;
    if (trackedBelow_) ++trackedChanges_;
    if (!worldDirty_) MarkSubtreeDirty();
}

void Transform::MarkSubtreeDirty() {
    worldDirty_ = true;
    for (Transform* child : children_)
        if (!child->worldDirty_) child->MarkSubtreeDirty();
}

void Transform::HoldPose(HeldPose& source) {
    poseHolder_ = &source;
    MarkPoseHeld(true);
}

void Transform::ReleasePose() {
    poseHolder_ = nullptr;
    // Still under another holder: the marks stay for it.
    if (!(parent_ && parent_->poseHeld_)) MarkPoseHeld(false);
}

// Marking passes through nested holders, but clearing stops at a child with its own holder, whose
// subtree still waits for that source.
void Transform::MarkPoseHeld(bool held) {
    poseHeld_ = held;
    for (Transform* child : children_)
        if (held || !child->poseHolder_) child->MarkPoseHeld(held);
}

void Transform::SettleHeldPoses() const {
    // Outermost first: a pose held further down is relative to the poses above it.
    if (parent_ && parent_->poseHeld_) parent_->SettleHeldPoses();
    if (poseHolder_) poseHolder_->SettlePose();  // releases the subtree
    poseHeld_ = false;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    // The ancestors' counts are corrected while parent_ still links to them; SetParent adds the
    // same number to the new chain.
    if (trackedBelow_) parent_->AddTrackedBelow(-static_cast<int64_t>(trackedBelow_));
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    Settle();
    // The world values are read before the detach, while the old parents still contribute to them.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(this);
        if (trackedBelow_) newParent->AddTrackedBelow(trackedBelow_);
    }
    // Without this the local values stay as they are: local (1, 0, 0) under an unrotated, unscaled
    // parent at (5, 0, 0) ends up at (6, 0, 0). With it, they are recomputed; a world scale of 2
    // under a parent of scale 4 is stored as 0.5.
    if (worldPositionStays) {
        const glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        localScale_ = worldScale / parentScale;
        localRotation_ = newParent ? glm::normalize(glm::inverse(newParent->rotation()) * worldRot) : worldRot;
        localPosition_ = newParent ? glm::vec3(newParent->worldToLocalMatrix() * glm::vec4(worldPos, 1.0f)) : worldPos;
    }
    MarkWorldDirty();
    // Under a held pose the new branch is held with it.
    if (newParent && newParent->poseHeld_) MarkPoseHeld(true);
    owner_->OnParentChanged();
}

}  // namespace Platform
