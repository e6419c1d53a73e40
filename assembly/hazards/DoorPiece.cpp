/*
 * Builds a gate as one object tree: two solid pillars, a lintel, a see-through curtain and,
 * between the pillars, a trigger box on the root beside its Door component. The "bakeType"
 * parameter decides both what the Door holds and which colour the lintel and curtain wear, so the
 * look and the rule cannot drift apart. The materials are made on the first build and shared by
 * later gates.
 */
#include <array>

#include "assembly/hazards/BridgeGatePieces.h"
#include "game/course/PieceKit.h"
#include "game/hazards/Door.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "presentation/art/ArtKit.h"
#include "presentation/minigames/CookieArt.h"

namespace Doll {
namespace {

using Art::AddPart;
using Platform::GameObject;
using Platform::Transform;

constexpr int kShapes = 4;
constexpr float kHeight = 3.0f;  // of the opening
constexpr float kPillar = 0.3f;

// Both arrays are indexed by the numeric value of a BakeType, so a value of kShapes or more would
// read past their end.
struct DoorMaterials {
    Platform::MaterialPtr frame;
    std::array<Platform::MaterialPtr, kShapes> shape, curtain;
};

const DoorMaterials& Materials() {
    static const DoorMaterials m = [] {
        DoorMaterials d;
        d.frame = ArtKit::Shared().materials.gate;
        for (int i = 0; i < kShapes; ++i) {
            const Platform::Color colour = CookieArt::ShapeColor(static_cast<BakeType>(i));
            d.shape[static_cast<size_t>(i)] = Platform::Material::Create("DoorShape", colour);
            Platform::Color veil = colour;
            veil.a = 0.45f;
            auto& curtain = d.curtain[static_cast<size_t>(i)];
            curtain = Platform::Material::Create("DoorCurtain", veil);
            curtain->blend = Platform::BlendMode::Transparent;
            // The strips overlap what stands behind them, so they leave the depth buffer alone;
            // writing depth could hide things drawn after them.
            curtain->depthWrite = false;
            curtain->cull = Platform::CullMode::Off;
        }
        return d;
    }();
    return m;
}

}  // namespace

GameObject* BuildDoor(const PieceParams& p, Transform& parent) {
    const int shape = p.Int("bakeType", 0);
    // A value outside 0 to 3 falls back to 0 (4 and -1 both do), which keeps the material lookups
    // below in range.
    const auto bakeType = static_cast<BakeType>(shape >= 0 && shape < kShapes ? shape : 0);
    const float width = p.Float("width", 2.0f);
    const DoorMaterials& m = Materials();
    const ArtKit& kit = ArtKit::Shared();
    const auto kind = static_cast<size_t>(bakeType);

    GameObject* root = GameObject::Create("Door");
    root->transform().SetParent(&parent, false);
    Transform& t = root->transform();
    auto* door = root->AddComponent<Door>();
    door->bakeType = bakeType;
    door->isHard = p.Bool("isHard", false);
    auto* trigger = root->AddComponent<Platform::BoxCollider>();
    trigger->SetIsTrigger(true);
    // Fills the clear gap exactly: at width 2 the pillars' inner faces stand at -0.85 and 0.85,
    // and the box is 1.7 wide.
    trigger->SetSize({width - kPillar, kHeight * 0.8f, 0.5f});
    trigger->SetCenter({0, kHeight * 0.4f, 0});

    // Solid pillars, so that the only way on is through a gate; runners steer round them as round a table.
    for (float s : {-1.0f, 1.0f}) {
        GameObject* pillar = AddPart(t, "Pillar", kit.meshes.cube, m.frame, {s * width * 0.5f, kHeight * 0.5f, 0}, {},
                                     {kPillar, kHeight, 0.5f})
                                 ->gameObject();
        pillar->SetTag(Tags::Table);
        pillar->AddComponent<Platform::BoxCollider>();
    }
    AddPart(t, "Lintel", kit.meshes.cube, m.shape[kind], {0, kHeight + 0.18f, 0}, {}, {width + kPillar, 0.36f, 0.5f});
    // A veil of strips the runners brush through.
    const int strips = 4;
    // At width 2 each strip gets 0.425, with centres at -0.6375, -0.2125, 0.2125 and 0.6375;
    // drawing them at 92% leaves thin slits between.
    const float stripWidth = (width - kPillar) / static_cast<float>(strips);
    for (int i = 0; i < strips; ++i) {
        const float x = -width * 0.5f + kPillar * 0.5f + stripWidth * (static_cast<float>(i) + 0.5f);
        AddPart(t, "Curtain", kit.meshes.cube, m.curtain[kind], {x, kHeight * 0.55f, 0}, {},
                {stripWidth * 0.92f, kHeight * 0.9f, 0.02f});
    }
    // Where the gate hangs the sign of its shape, taken from the pool each time the gate comes into play.
    door->pointcake = Art::AddJoint(t, "SignPoint", {0, kHeight + 0.7f, -0.1f}).gameObject();
    return root;
}

}  // namespace Doll
