/*
 * Builds a runner as a tree of joints with meshes hung on them, and dresses it. BuildRunner
 * creates the joints from the hips outwards, records them in the caller's rig and ends with
 * ApplyLook, which can be called again later for a new look. Meshes and materials are shared by
 * all runners. What differs between them is set on the renderers: tint, texture offset and whether
 * a part is shown.
 */
#include "presentation/art/RunnerModel.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "presentation/art/ArtKit.h"
#include "presentation/art/ArtTextures.h"

namespace Doll {

using Art::AddJoint;
using Art::AddPart;

Platform::GameObject* BuildRunner(const RunnerLook& look, RunnerRig& rig, Platform::Transform* parent) {
    const ArtKit& kit = ArtKit::Shared();
    const auto& m = kit.meshes;
    const auto& mat = kit.materials;
    Platform::GameObject* root = Platform::GameObject::Create("Runner");
    if (parent) root->transform().SetParent(parent, false);
    // Clears a reused rig first. The renderer lists are filled with push_back and would otherwise
    // keep pointers from an earlier runner.
    rig = {};
    rig.root = &root->transform();
    // The same 0.9 is the resting hips height in the poses. It leaves room for the leg: 0.9 - 0.02
    // - 0.42 - 0.4 puts the shoe at 0.06. Animation clips address this joint by its name.
    rig.hips = &AddJoint(*rig.root, "Hips", {0, 0.9f, 0});
    rig.spine = &AddJoint(*rig.hips, "Spine", {0, 0.04f, 0});
    rig.tracksuitRenderers.push_back(AddPart(*rig.spine, "Torso", m.torso, mat.tracksuit));
    rig.head = &AddJoint(*rig.spine, "Head", {0, 0.86f, 0});
    rig.bodyRenderers.push_back(AddPart(*rig.head, "Face", m.head, mat.skin));
    rig.hair = AddPart(*rig.head, "Hair", m.hair, mat.hair);
    for (float x : {-0.085f, 0.085f}) AddPart(*rig.head, "Eye", m.eye, mat.eyes, {x, 0.03f, 0.215f});
    // A child of the head, so a hat follows its nods and turns.
    rig.hatPoint = &AddJoint(*rig.head, "HatPoint", {0, 0.2f, 0});
    rig.backPoint = &AddJoint(*rig.spine, "BackPoint", {0, 0.42f, -0.19f});
    rig.number = AddPart(*rig.backPoint, "Number", m.numberPlate, mat.number);
    // Hangs from the root, not the hips, so the pet keeps its place when the runner bobs or falls
    // over.
    rig.petPoint = &AddJoint(*rig.root, "PetPoint", {0.7f, 0, -0.5f});

    for (int side = 0; side < 2; ++side) {
        // The runner faces +z with its left at -x, so side 0 is mirrored to negative x.
        const float s = side == 0 ? -1.0f : 1.0f;
        const char* sideName = side == 0 ? "L" : "R";
        // The side letter completes the joint's name, "UpperArmL" or "UpperArmR". Animated joints
        // are found by name, so a rename here must be matched in the bone list.
        rig.upperArm[side] = &AddJoint(*rig.spine, std::string("UpperArm") + sideName, {0.31f * s, 0.58f, 0});
        rig.tracksuitRenderers.push_back(AddPart(*rig.upperArm[side], "Sleeve", m.upperArm, mat.tracksuit));
        rig.lowerArm[side] = &AddJoint(*rig.upperArm[side], std::string("LowerArm") + sideName, {0, -0.3f, 0});
        rig.tracksuitRenderers.push_back(AddPart(*rig.lowerArm[side], "Cuff", m.lowerArm, mat.tracksuit));
        rig.bodyRenderers.push_back(AddPart(*rig.lowerArm[side], "Hand", m.hand, mat.skin, {0, -0.3f, 0}));
        rig.upperLeg[side] = &AddJoint(*rig.hips, std::string("UpperLeg") + sideName, {0.12f * s, -0.02f, 0});
        rig.tracksuitRenderers.push_back(AddPart(*rig.upperLeg[side], "Thigh", m.upperLeg, mat.tracksuit));
        rig.lowerLeg[side] = &AddJoint(*rig.upperLeg[side], std::string("LowerLeg") + sideName, {0, -0.42f, 0});
        rig.tracksuitRenderers.push_back(AddPart(*rig.lowerLeg[side], "Shin", m.lowerLeg, mat.tracksuit));
        rig.bodyRenderers.push_back(AddPart(*rig.lowerLeg[side], "Shoe", m.shoe, mat.shoe, {0, -0.4f, 0}));
    }
    // Comes last because it works on the renderers collected above.
    ApplyLook(rig, look);
    return root;
}

void ApplyLook(const RunnerRig& rig, const RunnerLook& look) {
    // The tint belongs to the renderer, so runners of different colours still share one tracksuit
    // material.
    for (Platform::MeshRenderer* r : rig.tracksuitRenderers) r->instanceColor = look.tracksuit;
    if (rig.number) {
        // The offset selects the number's cell in a shared texture. It is set even when the number
        // is hidden, so showing it later needs no other change.
        rig.number->instanceTextureOffset = ArtTextures::NumberCellOffset(look.number);
        rig.number->SetEnabled(look.showNumber);
    }
    if (rig.hair) rig.hair->SetEnabled(look.hair);
}

}  // namespace Doll
