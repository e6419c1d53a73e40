#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Platform {

class GameObject;

enum class Space { World, Self };

// What holds back the local poses of a subtree until someone reads them (an animator whose bones no camera
// and no rule has looked at since it last advanced): SettlePose writes them and lets go of the subtree.
class HeldPose {
public:
    virtual void SettlePose() = 0;

protected:
    ~HeldPose() = default;
};

// Position, rotation and scale of a GameObject within its parent. Axes: +x right, +y up, +z forward;
// Euler angles are degrees applied z, then x, then y.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject* gameObject() const { return owner_; }

    glm::vec3 localPosition() const {
        Settle();
        return localPosition_;
    }
    glm::quat localRotation() const {
        Settle();
        return localRotation_;
    }
    glm::vec3 localScale() const {
        Settle();
        return localScale_;
    }
    glm::vec3 localEulerAngles() const;
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& r);
    void SetLocalScale(const glm::vec3& s);
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& r);
    void SetEulerAngles(const glm::vec3& degrees);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& r);

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    void SetForward(const glm::vec3& direction);

    void Translate(const glm::vec3& delta, Space relativeTo = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;

    Transform* parent() const { return parent_; }
    Transform* root();
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;

    // Grows whenever the world pose changes, directly or through a parent; lets other systems spot teleports.
    // (The latest local change along the chain of parents: a move costs nothing for the subtree below it.)
    uint64_t worldVersion() const;

    // A system that mirrors transforms elsewhere (the physics world its colliders and bodies) tracks them: any
    // change to a tracked transform's world pose or to its object's layer or tag advances trackedChanges(), so
    // that the mirror tells in one comparison that nothing it copies has changed since it last looked.
    void Track();
    void Untrack();
    static uint64_t trackedChanges() { return trackedChanges_; }

    // Poses held back (see HeldPose): Hold marks this transform's subtree as posed by `source`, which this
    // transform keeps; any read or write of a pose in the subtree first has every holder above it settle.
    // Release unmarks the subtree (leaving alone subtrees of holders further down) and forgets the source.
    void HoldPose(HeldPose& source);
    void ReleasePose();
    // The holder goes without settling (its subtree may be going with it): reads below find no holder.
    void ForgetPoseHolder() { poseHolder_ = nullptr; }
    bool poseHeld() const { return poseHeld_; }

    static glm::quat Euler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& q);
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});

private:
    friend class GameObject;
    friend class World;
    // After a change of the local pose or the parent.
    void MarkWorldDirty();
    void MarkSubtreeDirty();
    void NoteTrackedChange() {
        if (trackers_) ++trackedChanges_;
    }
    void AddTrackedBelow(int64_t count);
    void DetachFromParent();
    void Settle() const {
        if (poseHeld_) SettleHeldPoses();
    }
    void SettleHeldPoses() const;
    void MarkPoseHeld(bool held);

    // One count each for the process, so that every mirror may compare with them.
    static uint64_t trackedChanges_;
    static uint64_t localChanges_;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    // A dirty transform has only dirty descendants, so marking stops where it meets one.
    mutable bool worldDirty_ = true;
    uint64_t localVersion_ = 0;  // localChanges_ at the last local change
    uint32_t trackers_ = 0;
    uint32_t trackedBelow_ = 0;  // trackers of this transform and its descendants
    HeldPose* poseHolder_ = nullptr;  // on the root of a held subtree
    mutable bool poseHeld_ = false;   // somewhere above (or here) a pose is held
};

}  // namespace Platform
