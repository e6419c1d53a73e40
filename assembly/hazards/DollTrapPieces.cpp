/*
 * Assembles the doll, the saws and the laser fence by joining art rigs to the components that run
 * them. Each builder makes the visible parts first, then adds colliders and tags, and hands the
 * components pointers to the parts they drive. The behaviour itself lives in those components;
 * here they get their links and the level's numbers, with defaults where a param is absent.
 * RegisterDollTrapPieces makes the builders available by kind name.
 */
#include "assembly/hazards/DollTrapPieces.h"

#include <string>

#include "game/course/PieceKit.h"
#include "game/hazards/Boss.h"
#include "game/hazards/BossView.h"
#include "game/hazards/FieldOfView.h"
#include "game/hazards/Laser.h"
#include "game/hazards/LaserFence.h"
#include "game/hazards/SawTrap.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "presentation/art/DollModel.h"
#include "presentation/art/Props.h"
#include "presentation/hazards/DollArt.h"
#include "presentation/hazards/LaserArt.h"
#include "presentation/hazards/SawArt.h"

namespace Doll {
namespace {

using Platform::GameObject;
using Platform::Transform;

GameObject* NewChild(Transform& parent, std::string name, const glm::vec3& localPosition = {}) {
    GameObject* g = GameObject::Create(std::move(name));
    g->transform().SetParent(&parent, false);
    g->transform().SetLocalPosition(localPosition);
    return g;
}

// The doll's solid base, about her dress and legs, so runners go round her rather than through.
constexpr glm::vec3 kDollBodySize{2.6f, 8.6f, 1.8f};
// The cone's tip lies this far in front of her feet, just above the floor so that it lies on the track.
constexpr float kConeAhead = 1.2f;
constexpr float kConeHeight = 0.05f;
// The blade's trigger: a sphere (it spins), reaching down to the floor where NPCs look for it.
constexpr float kBladeTriggerRadius = 0.5f;

}  // namespace

// The root stays unscaled and only the rig inside it is scaled, so the collider and the cone's
// place are multiplied by `scale` by hand.
GameObject* BuildDollPiece(const PieceParams& p, Transform& parent) {
    const float scale = p.Float("scale", 1.5f);
    GameObject* root = NewChild(parent, "Doll");
    root->SetTag(Tags::Doll);
    DollRig rig = BuildDoll(&root->transform());
    // Turned to look back along -z, at the runners coming up the course; the cone below is put on
    // that side and turned the same way.
    rig.root->transform().SetLocalEulerAngles({0, 180, 0});
    rig.root->transform().SetLocalScale(glm::vec3(scale));
    auto* body = root->AddComponent<Platform::BoxCollider>();
    body->SetSize(kDollBodySize * scale);
    // Half the height up, so the box stands on the floor: at scale 1.5 it is 12.9 tall with its
    // centre at 6.45.
    body->SetCenter({0, kDollBodySize.y * scale * 0.5f, 0});

    const HazardArt::ConeMaterials& cone = HazardArt::DollConeMaterials();
    // At scale 1.5 the tip lies 1.8 in front of her, clear of the body box, whose front face is at
    // 1.35.
    GameObject* view = NewChild(root->transform(), "FieldOfView", {0, kConeHeight, -kConeAhead * scale});
    view->transform().SetLocalEulerAngles({0, 180, 0});
    auto* filter = view->AddComponent<Platform::MeshFilter>();
    auto* coneRenderer = view->AddComponent<Platform::MeshRenderer>();
    coneRenderer->SetSharedMaterial(cone.alert);
    // The cone starts hidden; the Boss receives this renderer and both cone materials further
    // down.
    coneRenderer->SetEnabled(false);
    auto* fov = view->AddComponent<FieldOfView>();
    fov->viewRadius = p.Float("viewRadius", 50.0f);
    fov->viewAngle = p.Float("viewAngle", 90.0f);
    fov->meshResolution = p.Int("meshResolution", 10);
    fov->edgeResolveIterations = p.Int("edgeResolveIterations", 1);
    fov->edgeDstThreshold = p.Float("edgeDstThreshold", 0.5f);
    // Runners are what the view looks for, and things on the hide layers are what blocks it.
    fov->targetMask = Layers::RunnerMask;
    fov->obstacleMask = Layers::HideMask;
    fov->viewMeshFilter = filter;

    auto* boss = root->AddComponent<Boss>();
    boss->head = rig.head;
    boss->laserPoint = rig.laserPoints;
    boss->fieldMesh = coneRenderer;
    boss->fieldMatAlert = cone.alert;
    boss->fieldMatDanger = cone.danger;
    boss->timerotate = p.Float("timerotate", 0.6f);
    boss->timeWaitToResetHead = p.Float("timeWaitToResetHead", 2.0f);
    boss->timeWaitToStartRotate = p.Float("timeWaitToStartRotate", 4.0f);
    // The param is spelled "timeLazed", and the next one "deltaLazeTime", unlike the fields. A
    // level that uses the field's name instead silently gets the default.
    boss->timeLasered = p.Float("timeLazed", 5.0f);
    boss->deltaLaserTime = p.Float("deltaLazeTime", 0.05f);
    boss->fov = fov;
    // Boss and BossView work on the same FieldOfView, so both go by one view of the track.
    auto* judge = root->AddComponent<BossView>();
    judge->boss = boss;
    judge->fov = fov;
    return root;
}

// Serves both kinds of saw: `moving` picks the one that travels on a rail or the one that stays in
// place.
GameObject* BuildSawPiece(const PieceParams& p, Transform& parent, bool moving) {
    HazardArt::SawRig rig = HazardArt::BuildSaw(parent);
    auto* trap = rig.root->AddComponent<SawTrap>();
    trap->leftBase = rig.leftBase;
    trap->rightBase = rig.rightBase;
    trap->midBase = rig.midBase;
    trap->tran_points = {rig.leftBase, rig.rightBase};
    trap->saw = rig.blade;
    trap->isMoving = moving;
    trap->speed = p.Float("speed", 2.0f);
    trap->length = p.Float("length", 4.0f);
    trap->offset = p.Float("offset", 0.5f);
    // These calls take no arguments and work from the trap's own fields, so the parts and numbers
    // above must be set first, and the blade is positioned last.
    if (moving)
        trap->SetLength();
    else
        trap->SetMoveable();
    trap->SetPositionSaw();

    GameObject* blade = rig.blade->gameObject();
    // Tag, trigger and body go on the blade and not on the root, so that they travel with it along
    // the rail.
    blade->SetTag(Tags::SawTrap);
    auto* trigger = blade->AddComponent<Platform::SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(kBladeTriggerRadius);
    // Carried by its tweens: a kinematic body keeps the moving trigger in step with the physics.
    blade->AddComponent<Platform::Rigidbody>()->SetIsKinematic(true);
    auto* edge = blade->AddComponent<SawBlade>();
    edge->isMoving = moving;
    edge->sawTrap = trap;
    return rig.root;
}

GameObject* BuildLaserFencePiece(const PieceParams& p, Transform& parent) {
    const float length = p.Float("length", 8.6f);
    GameObject* root = Props::LaserPosts(length, &parent);
    auto* fence = root->AddComponent<LaserFence>();
    Transform& t = root->transform();
    // Relies on LaserPosts making the left post its first child and the right post its second. The
    // groups added below come after them and do not shift these indices.
    fence->leftFence = t.GetChild(0);
    fence->rightFence = t.GetChild(1);
    fence->length = length;

    GameObject* group = NewChild(t, "Lines");
    fence->lineGroup = group;
    for (const Transform* child : fence->leftFence->children()) {
        // One beam for each child of the left post named "Anchor"; the post's other parts are
        // passed over. The number of beams thus follows from the post's art, and renaming the
        // anchors would leave the fence without any.
        if (child->gameObject()->name() != "Anchor") continue;
        Platform::LineRenderer* beam = HazardArt::BuildFenceBeam(group->transform());
        beam->gameObject()->AddComponent<LaserEffector>()->fenceMat = beam;
        fence->lineRenderers.emplace_back(beam);
    }

    GameObject* deadly = NewChild(t, "LazeLine");
    deadly->SetTag(Tags::Laser_Fence);
    auto* box = deadly->AddComponent<Platform::BoxCollider>();
    box->SetIsTrigger(true);
    deadly->AddComponent<LaserLine>();
    // The box gets no size here; the fence receives it along with the length.
    fence->boxLaserCollider = box;

    // Comes after the posts, beams and box are attached, as the fence can only fit the parts it
    // already holds. The laser is switched on or off last.
    fence->SetLength();
    fence->SetActiveLaser(p.Bool("active", true));
    return root;
}

void RegisterDollTrapPieces(PieceKit& kit) {
    kit.Register("Doll", BuildDollPiece);
    // The two saw kinds share a builder, so small lambdas fix its `moving` flag: false stands
    // still, true runs on a rail.
    kit.Register("Saw", [](const PieceParams& p, Transform& parent) { return BuildSawPiece(p, parent, false); });
    kit.Register("SawRail", [](const PieceParams& p, Transform& parent) { return BuildSawPiece(p, parent, true); });
    kit.Register("LaserFence", BuildLaserFencePiece);
}

}  // namespace Doll
