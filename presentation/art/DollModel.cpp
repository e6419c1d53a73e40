/*
 * Assembles the doll from the shared kit as a tree of joints with parts hung on them, and returns
 * pointers to the pieces that callers move or aim from. The face, hair and laser points are
 * children of the head joint, so turning the head carries them along. The pointers are valid only
 * while those objects exist.
 */
#include "presentation/art/DollModel.h"

#include "platform/scene/GameObject.h"
#include "presentation/art/ArtKit.h"

namespace Doll {

using Art::AddJoint;
using Art::AddPart;

DollRig BuildDoll(Platform::Transform* parent) {
    const ArtKit& kit = ArtKit::Shared();
    const auto& m = kit.meshes;
    const auto& mat = kit.materials;
    DollRig rig;
    rig.root = Platform::GameObject::Create("Doll");
    Platform::Transform& root = rig.root->transform();
    if (parent) root.SetParent(parent, false);

    for (float x : {-0.5f, 0.5f}) {
        // The shoe's centre ends up at 2.45 - 2.3 = 0.15, half its height of 0.3, so the sole
        // rests at y = 0.
        Platform::Transform& hip = AddJoint(root, "Leg", {x, 2.45f, 0});
        AddPart(hip, "Leg", m.dollLeg, mat.dollSkin);
        AddPart(hip, "Sock", m.cylinder, mat.dollSock, {0, -1.75f, 0}, {}, {0.56f, 0.5f, 0.56f});
        AddPart(hip, "Shoe", m.cube, mat.dollShoe, {0, -2.3f, 0.12f}, {}, {0.6f, 0.3f, 0.9f});
    }
    AddPart(root, "Dress", m.dollDress, mat.dollDress, {0, 2.1f, 0});
    AddPart(root, "Shirt", m.dollTorso, mat.dollShirt, {0, 5.0f, 0});
    // A collar frames the neck.
    AddPart(root, "Collar", m.disc, mat.dollSock, {0, 5.95f, 0.05f}, {8, 0, 0}, {1.5f, 1.0f, 1.2f});
    for (float s : {-1.0f, 1.0f}) {
        Platform::Transform& shoulder = AddJoint(root, "Arm", {0.95f * s, 5.55f, 0});
        // The sign of s mirrors both the position and the tilt, so the arms spread symmetrically.
        shoulder.SetLocalEulerAngles({0, 0, 12.0f * s});
        AddPart(shoulder, "Sleeve", m.sphere, mat.dollShirt, {0, -0.15f, 0}, {}, {0.75f, 0.75f, 0.75f});
        AddPart(shoulder, "Arm", m.dollArm, mat.dollSkin);
    }

    rig.head = &AddJoint(root, "Head", {0, 6.95f, 0});
    Platform::Transform& head = *rig.head;
    AddPart(head, "Face", m.dollHead, mat.dollSkin);
    AddPart(head, "Hair", m.dollHair, mat.dollHair);
    AddPart(head, "Bangs", m.dollBangs, mat.dollHair, {0, 0.62f, 0.62f});
    for (float s : {-1.0f, 1.0f}) {
        AddPart(head, "Bun", m.dollBun, mat.dollHair, {0.95f * s, 0.25f, -0.25f});
        AddPart(head, "Eye", m.sphere, mat.eyes, {0.34f * s, 0.05f, 0.86f}, {}, {0.26f, 0.3f, 0.16f});
        AddPart(head, "Cheek", m.sphere, mat.dollCheek, {0.55f * s, -0.3f, 0.72f}, {}, {0.28f, 0.16f, 0.1f});
        // Index 0 is the eye at negative x, index 1 the one at positive x. The point lies at z
        // 0.98, ahead of the eye's centre at 0.86, so a beam starts outside the eyeball.
        rig.laserPoints[s < 0 ? 0 : 1] = &AddJoint(head, "LazePoint", {0.34f * s, 0.05f, 0.98f});
    }
    AddPart(head, "Mouth", m.sphere, mat.dollCheek, {0, -0.42f, 0.9f}, {}, {0.22f, 0.08f, 0.08f});
    return rig;
}

}  // namespace Doll
