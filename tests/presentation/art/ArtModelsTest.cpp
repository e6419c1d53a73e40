/*
 * Builds the runner, doll and props from code and checks the results as scene objects: hierarchy,
 * world positions, renderers and poses. A rig struct filled by the builder gives the tests direct
 * access to bones and renderers, while names are used to find the rest. Batching is judged by the
 * addresses of meshes and materials, so runners may differ only in per-instance data such as
 * colour and texture offset. The animator and demo scene tests also run engine steps or a scene
 * load before they look at the outcome.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include <glm/geometric.hpp>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "presentation/art/ArtKit.h"
#include "presentation/art/ArtTextures.h"
#include "presentation/art/DollModel.h"
#include "presentation/art/Props.h"
#include "presentation/art/RunnerAnimator.h"
#include "presentation/art/RunnerModel.h"
#include "presentation/art/RunnerPoses.h"
#include "presentation/demo/DemoScene.h"
#include "tests/support/EngineFixture.h"

using Doll::RunnerClip;

namespace {

class ArtModels : public DollTest::EngineFixture {};

// Depth-first search that tests the starting transform itself before its children and returns the
// first match, or null when the whole subtree has none.
Platform::Transform* FindDeep(Platform::Transform& t, std::string_view name) {
    if (t.gameObject()->name() == name) return &t;
    for (auto* child : t.children())
        if (auto* found = FindDeep(*child, name)) return found;
    return nullptr;
}

// (mesh, material) pairs: what the renderer batches by.
std::set<std::pair<const void*, const void*>> Batches(Platform::GameObject& root) {
    // Raw addresses are the key, so two sets are equal only when the very same mesh and material
    // objects are used; equal copies would count as separate batches. Every renderer found must
    // have a filter, as it is dereferenced unchecked.
    std::set<std::pair<const void*, const void*>> out;
    for (auto* r : root.GetComponentsInChildren<Platform::MeshRenderer>())
        out.insert({r->filter()->mesh().get(), r->sharedMaterial().get()});
    return out;
}

TEST_F(ArtModels, RunnersShareMeshesAndMaterialsSoACrowdBatches) {
    Platform::GameObject* crowd = Platform::GameObject::Create("Crowd");
    for (int i = 0; i < 20; ++i) {
        Doll::RunnerRig rig;
        // The colours run from 0x100000 to 0x800000 (i % 8 + 1 gives 1 to 8) and the numbers from
        // 0 to 19. If either were stored in a material of the runner's own, the crowd would have
        // more batches than a single runner.
        Doll::RunnerLook look{Platform::Colors::Hex(0x100000 * (i % 8 + 1)), i};
        Doll::BuildRunner(look, rig, &crowd->transform());
    }
    Doll::RunnerRig one;
    Platform::GameObject* single = Doll::BuildRunner({}, one);
    EXPECT_EQ(Batches(*crowd), Batches(*single)) << "twenty dressed runners need no more batches than one";
    EXPECT_LE(Batches(*single).size(), 12u);
}

TEST_F(ArtModels, RunnerRigHasItsBonesAttachmentsAndLook) {
    Doll::RunnerRig rig;
    Platform::GameObject* runner = Doll::BuildRunner({Platform::Colors::Hex(0xFF4F8B), 67, false}, rig);
    for (std::string_view bone : Doll::kRunnerBones)
        EXPECT_NE(FindDeep(runner->transform(), bone), nullptr) << bone;
    ASSERT_NE(rig.hatPoint, nullptr);
    EXPECT_TRUE(rig.hatPoint->IsChildOf(rig.head));
    EXPECT_GT(rig.hatPoint->position().y, 1.6f) << "the hat sits on top of a runner about 1.7 tall";
    EXPECT_NEAR(rig.petPoint->position().y, 0.0f, 1e-5f);
    // A runner faces +z, so a negative z lies behind it.
    EXPECT_LT(rig.backPoint->position().z, 0.0f) << "the number is on the back";
    for (auto* r : rig.tracksuitRenderers) EXPECT_EQ(r->instanceColor, Platform::Colors::Hex(0xFF4F8B));
    EXPECT_EQ(rig.number->instanceTextureOffset, Doll::ArtTextures::NumberCellOffset(67));
    // Hair turned off by the look is a disabled renderer, not a missing one, so the pointer can
    // still be used.
    EXPECT_FALSE(rig.hair->enabled());
}

TEST_F(ArtModels, ClipsLoopOrHoldTheirLastPose) {
    int count = 0;
    const Doll::RunnerClipInfo* clips = Doll::AllClips(count);
    ASSERT_EQ(count, 14);
    for (int i = 0; i < count; ++i) {
        const auto& info = clips[i];
        const Doll::RunnerPose a = Doll::SampleRunnerPose(info.clip, info.length * 0.3f);
        // 1.3 lengths is the same phase as 0.3 one loop later, so a looping clip must repeat its
        // pose. For a clip that does not loop it lies past the end and must equal the end pose.
        // With a length of 2 s the samples are at 0.6, 2.6 and 2 s.
        const Doll::RunnerPose later = Doll::SampleRunnerPose(info.clip, info.length * 1.3f);
        const Doll::RunnerPose end = Doll::SampleRunnerPose(info.clip, info.length);
        for (size_t b = 0; b < a.euler.size(); ++b) {
            // Adding the three angles lets one check cover them all, since a NaN or an infinity in
            // any of them makes the sum non-finite.
            ASSERT_TRUE(std::isfinite(a.euler[b].x + a.euler[b].y + a.euler[b].z)) << info.name;
            if (info.loops)
                EXPECT_LT(glm::distance(a.euler[b], later.euler[b]), 1e-2f) << info.name << " bone " << b;
            else
                EXPECT_LT(glm::distance(end.euler[b], later.euler[b]), 1e-4f) << info.name << " bone " << b;
        }
    }
    // Running swings the legs opposite ways.
    const Doll::RunnerPose run = Doll::SampleRunnerPose(RunnerClip::Run, 0.15f);
    // The product is negative only when the two angles have opposite signs; if either leg hung
    // straight at 0 the check would fail.
    EXPECT_LT(run.euler[7].x * run.euler[8].x, 0.0f);
}

TEST_F(ArtModels, RunnerControllerIsSoundAndDrivesTheRig) {
    auto controller = Doll::RunnerController();
    EXPECT_TRUE(controller->Validate().empty());
    int count = 0;
    const Doll::RunnerClipInfo* clips = Doll::AllClips(count);
    // Each clip needs a state of exactly its own name, as the state is looked up by the clip's
    // name.
    for (int i = 0; i < count; ++i) EXPECT_NE(controller->FindState(clips[i].name), nullptr) << clips[i].name;

    // The system has to be in the engine before the steps below, since they are what moves the
    // animator on.
    engine().AddSystem<Platform::AnimationSystem>();
    Doll::RunnerRig rig;
    Platform::GameObject* runner = Doll::BuildRunner({}, rig);
    auto* animator = runner->AddComponent<Platform::Animator>();
    animator->SetController(controller);
    Step();
    EXPECT_TRUE(animator->IsName("Idle"));
    animator->SetBool("Run", true);
    StepSeconds(0.3f);
    EXPECT_TRUE(animator->IsName("Run"));
    const float thigh = rig.upperLeg[0]->localEulerAngles().x;
    StepSeconds(0.3f);
    EXPECT_NE(rig.upperLeg[0]->localEulerAngles().x, thigh) << "the legs move while running";
    // The trigger and the state it leads to have different names: DieLaze ends in DieShot.
    animator->SetTrigger("DieLaze");
    StepSeconds(1.5f);
    EXPECT_TRUE(animator->IsName("DieShot"));
    EXPECT_LT(rig.hips->localPosition().y, 0.4f) << "shot runners end on the ground";
}

TEST_F(ArtModels, DollHeadTurnsOnItsOwnAndCarriesTheLaserPoints) {
    const Doll::DollRig doll = Doll::BuildDoll();
    ASSERT_NE(doll.head, nullptr);
    for (auto* p : doll.laserPoints) ASSERT_TRUE(p && p->IsChildOf(doll.head));
    Platform::Transform* dress = doll.root->transform().Find("Dress");
    const glm::vec3 dressBefore = dress->position();
    const glm::vec3 eyeBefore = doll.laserPoints[0]->position();
    doll.head->SetLocalEulerAngles({0, 180, 0});
    // Exact equality is fair here because the dress does not hang under the head, so nothing
    // recomputes its position when the head turns.
    EXPECT_EQ(dress->position(), dressBefore);
    EXPECT_LT(doll.laserPoints[0]->position().z, eyeBefore.z) << "turned away, the eyes face backwards";
    EXPECT_GT(doll.head->position().y, 6.0f);
}

TEST_F(ArtModels, PropsAreBuiltFromTheKitsSharedParts) {
    const Doll::ArtKit& kit = Doll::ArtKit::Shared();
    std::vector<Platform::GameObject*> props = {Doll::Props::TrackTile(14, 30), Doll::Props::SawBlade(),
                                                Doll::Props::LaserPosts(10), Doll::Props::GlassTile(),
                                                Doll::Props::Cookie(2), Doll::Props::Tree(4), Doll::Props::Rock(1)};
    for (auto* p : props) EXPECT_FALSE(p->GetComponentsInChildren<Platform::MeshRenderer>().empty()) << p->name();
    // The indices follow the order of the list above: 1 is the saw blade and 2 the laser posts.
    EXPECT_NE(props[1]->transform().Find("Blade"), nullptr);
    EXPECT_TRUE(kit.materials.glass->transparent());
    int anchors = 0;
    // Anchors sit two levels down, under each post. The comparison adds 1 or 0, so three beams
    // with one anchor on each of two posts give 6.
    for (auto* post : props[2]->transform().children())
        for (auto* child : post->children()) anchors += child->gameObject()->name() == "Anchor";
    EXPECT_EQ(anchors, 6) << "three beams between two posts";
}

TEST_F(ArtModels, NoRunnerOfTheDemoCrowdWearsTheNumber456) {
    Doll::RegisterDemoScene(world());
    world().LoadScene(Doll::kDemoSceneIndex);
    // LoadScene only leaves the load pending; without this call the search below would not see the
    // crowd.
    world().ApplyPendingSceneLoad();
    const glm::vec2 banned = Doll::ArtTextures::NumberCellOffset(456);
    int numbers = 0;
    for (auto* r : Platform::FindObjectsOfType<Platform::MeshRenderer>()) {
        // Only numbers that are shown count, so a disabled one may hold any offset.
        if (r->gameObject()->name() != "Number" || !r->enabled()) continue;
        ++numbers;
        EXPECT_NE(r->instanceTextureOffset, banned) << "runner " << r->transform().parent()->gameObject()->name();
    }
    // Guards against an empty pass: with no "Number" objects found, the loop above would check
    // nothing and still succeed.
    EXPECT_GT(numbers, 50) << "the crowd wears its numbers";
}

}  // namespace
