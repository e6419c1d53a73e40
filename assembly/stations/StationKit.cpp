/*
 * Builds the frame a mini-game station stands on: a root, a stage under it, the guard, and one
 * switched-off camera for each state after the first. The caller describes the places in a Layout
 * and gets back pointers in Parts, to which it attaches its own controller and objects. Guard and
 * cameras are children of the stage, so moving the stage moves them together.
 */
#include "assembly/stations/StationKit.h"

#include "game/minigames/station/Cam.h"
#include "game/minigames/station/Enemy.h"
#include "platform/anim/Animator.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/GameObject.h"
#include "presentation/art/ArtKit.h"
#include "presentation/art/Palette.h"
#include "presentation/minigames/GuardArt.h"

namespace Doll::StationKit {
namespace {

using Platform::GameObject;

GameObject* Child(Platform::Transform& parent, std::string name, const glm::vec3& position = {}) {
    GameObject* g = GameObject::Create(std::move(name));
    g->transform().SetParent(&parent, false);
    g->transform().SetLocalPosition(position);
    return g;
}

const Platform::MaterialPtr& StageMaterial() {
    static const Platform::MaterialPtr m = Platform::Material::Create("StationStage", Palette::WallDark);
    return m;
}

}  // namespace

Parts Build(Platform::Transform& parent, std::string name, const Layout& layout) {
    Parts parts;
    parts.root = Child(parent, std::move(name));
    Platform::Transform& stage = Child(parts.root->transform(), "Stage", layout.stage)->transform();
    parts.stage = &stage;
    // Drawn only, with its top at y = 0; a game that needs something solid here adds its own
    // collider.
    if (layout.stageSize > 0.0f)
        Art::AddPart(stage, "Floor", ArtKit::Shared().meshes.cube, StageMaterial(), {0, -0.25f, 0}, {},
                     {layout.stageSize, 0.5f, layout.stageSize});

    GuardArt guard = BuildGuard(&stage);
    guard.root->transform().SetLocalPosition(layout.guard);
    guard.root->transform().SetLocalEulerAngles({0, 180, 0});
    parts.guard = guard.root->AddComponent<Enemy>();
    parts.guard->anim = guard.animator;
    parts.guard->pistol = guard.pistol;

    parts.cams = parts.root->AddComponent<Cam>();
    parts.cams->caminfo.resize(layout.spots.size());
    // State 0 is None, so its entry in caminfo gets no camera and indices still match
    // CamCakeState.
    for (size_t state = 1; state < layout.spots.size(); ++state) {
        const Spot& spot = layout.spots[state];
        GameObject* cam = Child(stage, "Cam" + std::to_string(state), spot.position);
        // LookAt takes a world point while the spot is relative to the stage, hence the
        // conversion. The camera must already be in place for the direction to be right.
        cam->transform().LookAt(stage.TransformPoint(spot.lookAt));
        auto* vcam = cam->AddComponent<Platform::VirtualCamera>();
        vcam->priority = kCameraPriority;
        vcam->fieldOfView = spot.fieldOfView;
        // Starts off, as its priority would otherwise take the view from the run as soon as the
        // station is built.
        cam->SetActive(false);
        parts.cams->caminfo[state] = cam;
    }
    return parts;
}

}  // namespace Doll::StationKit
