/*
 * Builds the hammer stage and moves its parts with tweens and an animator. BuildHammerStage puts
 * the rules and this art on one root, hands the art to the controller as its view, then stores the
 * parts in the art's references; the view methods work through those and pass over any that are
 * empty. ResetStage ends running gauge and puck tweens and sets the starting look. The same column
 * measures place the parts and aim the puck, so the two stay in step.
 */
#include "presentation/minigames/HammerStageArt.h"

#include <string>

#include "game/minigames/hammer/EventSmashing.h"
#include "game/minigames/hammer/SmashingHammerController.h"
#include "platform/anim/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "presentation/art/ArtKit.h"
#include "presentation/art/Palette.h"
#include "presentation/art/RunnerAnimator.h"
#include "presentation/art/RunnerModel.h"

namespace Doll {

using Art::AddJoint;
using Art::AddPart;
using Platform::Colors::Hex;

namespace {

constexpr float kColumnHeight = 3.6f;
constexpr float kColumnBase = 0.55f;
// (3.6 - 0.2) / 3 = 1.133: the gauge leaves 0.1 of the column bare at each end.
constexpr float kSegment = (kColumnHeight - 0.2f) / 3.0f;
constexpr float kFillTime = 0.5f;
const Platform::Color kLampOff = Hex(0x4A4458);
const Platform::Color kLampOn = Hex(0xFFE066);
// From the bottom segment up, one for each entry of lstFill.
const Platform::Color kGauge[3] = {Hex(0x3DDC84), Hex(0xFFB020), Hex(0xFF3B4E)};

Platform::MaterialPtr Paint(const char* name, Platform::Color color) { return Platform::Material::Create(name, color); }

}  // namespace

void HammerStageArt::ResetStage() {
    for (const auto& lamp : lstRwdImg)
        if (Platform::MeshRenderer* r = lamp.Get()) r->instanceColor = kLampOff;
    for (const auto& fill : lstFill)
        if (Platform::GameObject* g = fill.Get()) {
            // A tween still running would write over the scale set next.
            Platform::Tween::Kill(g->transform());
            // Zero height empties the segment; 0.3 across narrows its 1.2 wide bar to 0.36, inside
            // the column's 0.55.
            g->transform().SetLocalScale({0.3f, 0.0f, 0.3f});
        }
    if (Platform::GameObject* p = puck.Get()) {
        Platform::Tween::Kill(p->transform());
        p->transform().SetLocalPosition({0, kColumnBase, 0});
    }
}

void HammerStageArt::PlayCharacter(std::string_view state) {
    if (Platform::Animator* a = playerAnim.Get()) a->Play(state);
}

void HammerStageArt::PlayMachine(std::string_view state) {
    // "Push_Tank_LvN" shoots the puck up to the top of gauge segment N, then lets it fall back.
    Platform::GameObject* p = puck.Get();
    if (!p) return;
    Platform::Transform& t = p->transform();
    Platform::Tween::Kill(t);
    const std::string_view prefix = "Push_Tank_Lv";
    // Any other state just rests the puck at the foot of the column.
    if (state.substr(0, prefix.size()) != prefix) {
        t.SetLocalPosition({0, kColumnBase, 0});
        return;
    }
    // The level is the name's last character, so one digit only; the clamp keeps the puck on the
    // column. Level 1 gives 0.55 + 1.133 = 1.683, level 3 gives 3.95, just short of the column's
    // top at 4.15.
    const int level = state.back() - '0';
    const float top = kColumnBase + kSegment * static_cast<float>(std::clamp(level, 1, 3));
    Platform::Tween::NewSequence()
        .Append(Platform::Tween::LocalMoveY(t, top, 0.35f).SetEase(Platform::Ease::OutQuad))
        .Append(Platform::Tween::LocalMoveY(t, kColumnBase, 0.6f).SetEase(Platform::Ease::InQuad))
        .SetLink(p);
    // The bell stirs after 0.3 seconds, a moment before the puck's 0.35 second climb ends.
    if (level == 3)
        if (Platform::GameObject* b = bell.Get())
            Platform::Tween::NewSequence()
                .AppendInterval(0.3f)
                .Append(Platform::Tween::Scale(b->transform(), 1.35f, 0.12f))
                .Append(Platform::Tween::Scale(b->transform(), 1.0f, 0.3f))
                .SetLink(b);
}

float HammerStageArt::ClipLength(std::string_view clip) const {
    const Platform::Animator* a = playerAnim.Get();
    return a ? a->GetClipLength(clip) : 0.0f;
}

void HammerStageArt::FillGauge(int index, float height) {
    if (index < 0 || index >= static_cast<int>(lstFill.size())) return;
    // Each segment fills its own third of the column; `height` is the gauge's level after this hit.
    for (int i = 0; i <= index; ++i)
        if (Platform::GameObject* g = lstFill[static_cast<size_t>(i)].Get()) {
            // With height 0.5 and index 1, segment 0 gets 1.5, clamped to 1, and segment 1 gets
            // 0.5. Segments above index are left as they are.
            const float share = std::clamp(height * 3.0f - static_cast<float>(i), 0.0f, 1.0f);
            Platform::Tween::Scale(g->transform(), {0.3f, share, 0.3f}, kFillTime).SetLink(g);
        }
}

// Lights lamps 0 to index and darkens the rest, so -1 darkens them all and no reset is needed
// between calls.
void HammerStageArt::LightLamps(int index) {
    for (size_t i = 0; i < lstRwdImg.size(); ++i)
        if (Platform::MeshRenderer* r = lstRwdImg[i].Get())
            r->instanceColor = static_cast<int>(i) <= index ? kLampOn : kLampOff;
}

// Ends only the gauge's tweens; the puck and the bell play on.
void HammerStageArt::StopEffects() {
    for (const auto& fill : lstFill)
        if (Platform::GameObject* g = fill.Get()) Platform::Tween::Kill(g->transform());
}

SmashingHammerController* BuildHammerStage(Platform::Transform* parent) {
    const ArtKit& kit = ArtKit::Shared();
    Platform::GameObject* root = Platform::GameObject::Create("SmashingHammer");
    if (parent) root->transform().SetParent(parent, false);
    // Nothing here switches the stage on again: the caller gets it inactive and has to activate
    // it.
    root->SetActive(false);
    auto* controller = root->AddComponent<SmashingHammerController>();
    auto* art = root->AddComponent<HammerStageArt>();
    controller->view = art;
    Platform::Transform& t = root->transform();

    // The floor of the stage: a round platform.
    AddPart(t, "Platform", kit.meshes.cylinder, Paint("HammerFloor", Hex(0x6C4CC9)), {0.3f, 0.05f, 0}, {},
            {4.2f, 0.1f, 3.2f});

    // The strength tester to the right of the runner.
    Platform::Transform& machine = AddJoint(t, "Machine", {0.9f, 0, 0});
    const auto red = Paint("HammerRed", Hex(0xE8417A));
    // The lamps share this material with the column; their own colours come from each renderer's
    // instanceColor.
    const auto white = Paint("HammerWhite", Hex(0xF7F3EE));
    AddPart(machine, "Base", kit.meshes.cube, red, {0, 0.2f, 0}, {}, {1.1f, 0.4f, 1.1f});
    AddPart(machine, "Pad", kit.meshes.cylinder, kit.materials.steelDark, {-0.55f, 0.12f, 0}, {}, {0.6f, 0.12f, 0.6f});
    AddPart(machine, "Column", kit.meshes.cube, white, {0, kColumnBase + kColumnHeight * 0.5f, 0.08f}, {},
            {0.55f, kColumnHeight, 0.2f});
    for (size_t i = 0; i < art->lstFill.size(); ++i) {
        // Each segment grows upwards from its own bottom: the mesh sits above its joint.
        Platform::Transform& segment = AddJoint(machine, "Fill" + std::to_string(i),
                                                {0, kColumnBase + 0.1f + kSegment * static_cast<float>(i), -0.05f});
        AddPart(segment, "Bar", kit.meshes.cube, Paint("HammerGauge", kGauge[i]), {0, kSegment * 0.5f, 0}, {},
                {1.2f, kSegment, 0.5f});
        // The joint is kept, not the bar: scaling the joint's y stretches the bar up from its
        // foot, while scaling the bar would grow it both ways from its centre.
        art->lstFill[i] = segment.gameObject();
        // A lamp beside each third.
        Platform::MeshRenderer* lamp = AddPart(machine, "Lamp" + std::to_string(i), kit.meshes.sphere, white,
                                               {0.42f, kColumnBase + kSegment * (static_cast<float>(i) + 0.5f), 0}, {},
                                               {0.22f, 0.22f, 0.22f});
        art->lstRwdImg[i] = lamp;
    }
    Platform::MeshRenderer* bellPart = AddPart(machine, "Bell", kit.meshes.sphere, Paint("HammerBell", Palette::Gold),
                                               {0, kColumnBase + kColumnHeight + 0.25f, 0.08f}, {}, {0.6f, 0.5f, 0.6f});
    art->bell = bellPart->gameObject();
    Platform::MeshRenderer* puckPart = AddPart(machine, "Puck", kit.meshes.cube, kit.materials.steel,
                                               {0, kColumnBase, -0.12f}, {}, {0.4f, 0.16f, 0.16f});
    art->puck = puckPart->gameObject();

    // The runner, turned to face the machine, with the hammer in its right hand.
    Platform::Transform& stand = AddJoint(t, "Player", {-0.7f, 0.1f, 0});
    stand.SetLocalEulerAngles({0, 90, 0});
    RunnerRig rig;
    RunnerLook look;
    look.showNumber = false;
    Platform::GameObject* runner = BuildRunner(look, rig, &stand);
    // A child of the right forearm, so the hammer swings with the arm's animation; the parts hang
    // down its -y.
    Platform::Transform& hand = AddJoint(*rig.lowerArm[1], "Hammer", {0, -0.3f, 0});
    const auto wood = Paint("HammerWood", Hex(0xA0673A));
    AddPart(hand, "Handle", kit.meshes.cylinder, wood, {0, -0.45f, 0}, {}, {0.07f, 0.9f, 0.07f});
    AddPart(hand, "Head", kit.meshes.cube, red, {0, -0.95f, 0}, {0, 0, 0}, {0.5f, 0.3f, 0.3f});
    AddPart(hand, "Face", kit.meshes.cylinder, kit.materials.steel, {0, -0.95f, 0}, {0, 0, 90}, {0.32f, 0.52f, 0.32f});
    auto* animator = runner->AddComponent<Platform::Animator>();
    animator->SetController(RunnerController());
    art->playerAnim = animator;
    // It sits beside the animator on the runner, not on the root, so it must be handed the
    // controller.
    runner->AddComponent<EventSmashing>()->controller = controller;
    return controller;
}

}  // namespace Doll
