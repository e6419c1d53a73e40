/*
 * Builds a booster pickup: a still root with a trigger sphere and the PickableBooster component, a
 * badge that bobs above it, and a halo on the track below. The component is handed the badge's
 * sprite and the function that supplies its picture. Materials are made once and shared by all
 * pickups.
 */
#include "game/course/PieceKit.h"
#include "assembly/hazards/BridgeGatePieces.h"
#include "game/hazards/PickableBooster.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "presentation/art/ArtKit.h"
#include "presentation/art/Palette.h"
#include "ui/home/BoosterPictures.h"

namespace Doll {
namespace {

constexpr float kFloat = 1.1f;  // the badge's height over the track
// The badge moves between 1.1 and 1.3 over the track.
constexpr float kBob = 0.2f;

struct PickupMaterials {
    Platform::MaterialPtr icon, halo;
};

const PickupMaterials& Materials() {
    static const PickupMaterials m = [] {
        PickupMaterials p;
        p.icon = Platform::Material::Create("BoosterIcon", Platform::Colors::White);
        p.icon->lit = false;
        p.icon->blend = Platform::BlendMode::Transparent;
        p.icon->alphaCutoff = 0.1f;
        Platform::Color glow = Palette::Gold;
        glow.a = 0.5f;
        p.halo = Platform::Material::Create("BoosterHalo", glow);
        p.halo->lit = false;
        p.halo->blend = Platform::BlendMode::Transparent;
        // The halo is see-through, so it must not write depth and hide what is drawn behind it
        // later.
        p.halo->depthWrite = false;
        return p;
    }();
    return m;
}

}  // namespace

Platform::GameObject* BuildBoosterPickup(const PieceParams&, Platform::Transform& parent) {
    const PickupMaterials& m = Materials();
    Platform::GameObject* root = Platform::GameObject::Create("BoosterPickup");
    root->transform().SetParent(&parent, false);
    auto* trigger = root->AddComponent<Platform::SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.75f);
    // The sphere reaches from 0.35 to 1.85 over the track, at a runner's body. It sits on the
    // root, so it stays put while the badge bobs.
    trigger->SetCenter({0, kFloat, 0});
    auto* pickup = root->AddComponent<PickableBooster>();

    Platform::GameObject* badge = Platform::GameObject::Create("Icon");
    badge->transform().SetParent(&root->transform(), false);
    badge->transform().SetLocalPosition({0, kFloat, 0});
    auto* sprite = badge->AddComponent<Platform::SpriteRenderer>();
    sprite->SetSharedMaterial(m.icon);
    sprite->size = {1.0f, 1.0f};
    pickup->icon = sprite;
    // The function itself is stored, not called here; no booster has been chosen at this point.
    pickup->pictureOf = BoosterPicture;
    // Each way takes 0.8 seconds, and -1 repeats it without end, so the tween is linked to the
    // badge it moves.
    Platform::Tween::LocalMoveY(badge->transform(), kFloat + kBob, 0.8f)
        .SetEase(Platform::Ease::InOutSine)
        .SetLoops(-1, Platform::LoopType::Yoyo)
        .SetLink(badge);
    Art::AddPart(root->transform(), "Halo", ArtKit::Shared().meshes.disc, m.halo, {0, 0.03f, 0}, {},
                 {1.4f, 1.0f, 1.4f});
    return root;
}

}  // namespace Doll
