/*
 * Builds the saw trap's parts under the given parent and returns their transforms for the caller
 * to move. The three bases start at the trap's origin, and the blade hangs in a turned frame.
 */
#include "presentation/hazards/SawArt.h"

#include "platform/scene/GameObject.h"
#include "presentation/art/ArtKit.h"

namespace Doll::HazardArt {

using Art::AddJoint;
using Art::AddPart;

SawRig BuildSaw(Platform::Transform& parent) {
    const ArtKit& kit = ArtKit::Shared();
    SawRig rig;
    rig.root = Platform::GameObject::Create("SawTrap");
    Platform::Transform& root = rig.root->transform();
    root.SetParent(&parent, false);

    rig.leftBase = &AddJoint(root, "LeftBase", {});
    rig.rightBase = &AddJoint(root, "RightBase", {});
    for (Platform::Transform* end : {rig.leftBase, rig.rightBase})
        AddPart(*end, "Block", kit.meshes.cube, kit.materials.steelDark, {0, 0.06f, 0}, {}, {0.5f, 0.12f, 0.5f});
    rig.midBase = &AddJoint(root, "MidBase", {});
    AddPart(*rig.midBase, "Slot", kit.meshes.cube, kit.materials.steelDark, {0, 0.03f, 0}, {}, {0.32f, 0.06f, 1.19f});

    // The frame turns the blade's y axis across the rail (world -x for an unturned trap).
    Platform::Transform& frame = AddJoint(root, "BladeFrame", {});
    frame.SetLocalEulerAngles({0, 0, 90});
    rig.blade = &AddJoint(frame, "Blade", {});
    // Set through the root's space because the frame is turned: a local y offset would push the
    // blade sideways instead of up.
    rig.blade->SetPosition(root.TransformPoint({0, kSawBladeHeight, 0}));
    // The scale is relative to 1.12, so a blade radius of 1.12 would give a scale of 1.
    AddPart(*rig.blade, "Disc", kit.meshes.sawBlade, kit.materials.steel, {}, {90, 0, 0}, glm::vec3(kSawBladeRadius / 1.12f));
    return rig;
}

}  // namespace Doll::HazardArt
