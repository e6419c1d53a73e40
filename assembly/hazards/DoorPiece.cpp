#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "assembly/hazards/BridgeGatePieces.h"
#include "game/course/PieceKit.h"
#include "game/hazards/Door.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "presentation/art/ArtKit.h"
#include "presentation/art/Palette.h"

namespace Doll {
namespace {

using Art::AddPart;
using Platform::GameObject;
using Platform::Transform;

constexpr int kShapes = 4;
constexpr float kHeight = 3.0f;  // of the opening
constexpr float kPillar = 0.3f;

// The sign of each shape, by BakeType: the colour of the gate and the shape drawn on its sign.
constexpr std::array<Platform::Color, kShapes> kShapeColors{Palette::Finish, Palette::Gold,
                                                            Platform::Colors::Hex(0x4DA3FF), Palette::Start};

struct DoorMaterials {
    Platform::MaterialPtr frame, plate;
    std::array<Platform::MaterialPtr, kShapes> shape, curtain;
};

const DoorMaterials& Materials() {
    static const DoorMaterials m = [] {
        DoorMaterials d;
        d.frame = ArtKit::Shared().materials.wall;
        d.plate = Platform::Material::Create("DoorSign", Platform::Colors::White);
        for (int i = 0; i < kShapes; ++i) {
            d.shape[static_cast<size_t>(i)] =
                Platform::Material::Create("DoorShape", kShapeColors[static_cast<size_t>(i)]);
            Platform::Color veil = kShapeColors[static_cast<size_t>(i)];
            veil.a = 0.45f;
            auto& curtain = d.curtain[static_cast<size_t>(i)];
            curtain = Platform::Material::Create("DoorCurtain", veil);
            curtain->blend = Platform::BlendMode::Transparent;
            curtain->depthWrite = false;
            curtain->cull = Platform::CullMode::Off;
        }
        return d;
    }();
    return m;
}

// A filled outline fanned from the origin (every shape here is seen whole from its centre), facing -z.
void Fan(Platform::MeshBuilder& b, const std::vector<glm::vec2>& outline, const glm::vec2& centre) {
    const glm::vec3 front{0, 0, -1};
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i], c = outline[(i + 1) % outline.size()];
        b.AddFlatTriangle({centre, 0}, {a, 0}, {c, 0}, Platform::Colors::White, front);
    }
}

std::vector<glm::vec2> Ring(int points, float outer, float inner, float turn) {
    std::vector<glm::vec2> out;
    const float pi = std::numbers::pi_v<float>;
    const int n = inner > 0.0f ? points * 2 : points;
    for (int i = 0; i < n; ++i) {
        const float r = inner > 0.0f && i % 2 ? inner : outer;
        const float a = turn + 2.0f * pi * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({std::sin(a) * r, std::cos(a) * r});
    }
    return out;
}

// The shape drawn on a gate's sign, one mesh per shape, made once.
Platform::MeshPtr ShapeMesh(BakeType type) {
    static std::array<Platform::MeshPtr, kShapes> meshes;
    Platform::MeshPtr& mesh = meshes[static_cast<size_t>(type)];
    if (mesh) return mesh;
    Platform::MeshBuilder b;
    const float pi = std::numbers::pi_v<float>;
    switch (type) {
        case BakeType::Square: Fan(b, Ring(4, 0.4f, 0.0f, pi / 4.0f), {0, 0}); break;
        case BakeType::Star: Fan(b, Ring(5, 0.42f, 0.18f, 0.0f), {0, 0}); break;
        case BakeType::Triangle: Fan(b, Ring(3, 0.42f, 0.0f, 0.0f), {0, -0.04f}); break;
        case BakeType::Umbrella: {
            std::vector<glm::vec2> canopy;
            for (int i = 0; i <= 12; ++i) {
                const float a = pi * static_cast<float>(i) / 12.0f;
                canopy.push_back({std::cos(a) * 0.4f, std::sin(a) * 0.34f});
            }
            Fan(b, canopy, {0, 0.1f});
            Fan(b, {{-0.03f, 0}, {0.03f, 0}, {0.03f, -0.3f}, {-0.03f, -0.3f}}, {0, -0.15f});  // the shaft
            Fan(b, {{0.03f, -0.3f}, {-0.14f, -0.3f}, {-0.14f, -0.24f}, {0.03f, -0.24f}}, {-0.05f, -0.27f});  // the hook
            break;
        }
    }
    mesh = b.ToMesh("DoorShape");
    return mesh;
}

}  // namespace

GameObject* BuildDoor(const PieceParams& p, Transform& parent) {
    const int shape = p.Int("bakeType", 0);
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
    const float stripWidth = (width - kPillar) / static_cast<float>(strips);
    for (int i = 0; i < strips; ++i) {
        const float x = -width * 0.5f + kPillar * 0.5f + stripWidth * (static_cast<float>(i) + 0.5f);
        AddPart(t, "Curtain", kit.meshes.cube, m.curtain[kind], {x, kHeight * 0.55f, 0}, {},
                {stripWidth * 0.92f, kHeight * 0.9f, 0.02f});
    }
    AddPart(t, "Sign", kit.meshes.disc, m.plate, {0, kHeight + 0.7f, -0.1f}, {90, 0, 0}, {1.1f, 1.0f, 1.1f});
    AddPart(t, "Shape", ShapeMesh(bakeType), m.shape[kind], {0, kHeight + 0.7f, -0.14f});
    return root;
}

}  // namespace Doll
