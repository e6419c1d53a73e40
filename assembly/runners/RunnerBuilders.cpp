/*
 * Assembles the crowd runners, the two player models, the pets and the shop's preview stage, and
 * registers a builder for each with the template store. NPC and player share one path: their
 * builder creates the root and its character component, then a common step adds physics, art,
 * animator, name tag, crown and effects and stores the references in that component. Player, shop
 * and stand-alone models also receive a wardrobe, whose lists follow the order of the shared hat
 * and body lists. Parts that are worn or shown later are built at once and left inactive.
 */
#include "assembly/runners/RunnerBuilders.h"

#include <string>

#include "game/hazards/PlayerFreeze.h"
#include "game/runners/CharacterName.h"
#include "game/runners/CharacterSkin.h"
#include "game/runners/CrownSwitcher.h"
#include "game/runners/NPC.h"
#include "game/runners/PetController.h"
#include "game/runners/Player.h"
#include "game/runners/RunnerContext.h"
#include "game/runners/RunnerTemplates.h"
#include "game/runners/RunnerTuning.h"
#include "model/data/BoosterData.h"
#include "model/data/SceneConstants.h"
#include "model/data/SpriteCollection.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/TemplateStore.h"
#include "platform/ui/WorldLabel.h"
#include "presentation/art/ArtKit.h"
#include "presentation/art/Palette.h"
#include "presentation/art/RunnerAccessories.h"
#include "presentation/art/RunnerAnimator.h"
#include "presentation/art/RunnerModel.h"
#include "presentation/art/SkinLooks.h"
#include "presentation/skins/SkinPreview.h"
#include "presentation/hazards/FreezeArt.h"

namespace Doll {
namespace {

using Platform::GameObject;
using Platform::Transform;

// Heights of the name tag and the target mark above the root's pivot; the mark hangs 0.4 above the
// tag on the same vertical line.
constexpr float kNameHeight = 2.15f;
constexpr float kMarkHeight = 2.55f;
// Measured from the rig's hat point, not from the root, so the crown moves with the head.
constexpr float kCrownAboveHat = 0.32f;

// Back numbers of the crowd, handed out in turn so neighbours differ.
int NextNumber() {
    // Runs from 1 to 455 and starts again: after 454 comes 454 % 455 + 1 = 455, and after 455
    // comes 0 + 1 = 1, so 0 is never handed out. The counter is static and carries on for as long
    // as the program runs, across scenes too.
    static int next = 0;
    next = next % 455 + 1;
    return next;
}

// The position is set after the parent, so it is an offset in the parent's space and turns with
// it.
GameObject* Child(Transform& parent, const char* name, const glm::vec3& localPosition = {}) {
    GameObject* child = GameObject::Create(name);
    child->transform().SetParent(&parent, false);
    child->transform().SetLocalPosition(localPosition);
    return child;
}

// One recipe for two kinds of effect: with `loop` a steady stream, without it a single burst.
// Neither starts by itself, so the caller keeps the pointer and whoever owns the effect must play
// it.
Platform::ParticleSystem* Sparkle(Transform& parent, const char* name, const glm::vec3& at, Platform::Color a,
                                  Platform::Color b, bool loop) {
    auto* ps = Child(parent, name, at)->AddComponent<Platform::ParticleSystem>();
    ps->SetSharedMaterial(ArtKit::Shared().materials.particle);
    ps->playOnAwake = false;
    ps->loop = loop;
    ps->startColor = a;
    ps->startColorAlt = b;
    ps->startSpeed = {1.0f, 3.0f};
    ps->startSize = {0.1f, 0.25f};
    ps->startLifetime = {0.4f, 0.8f};
    ps->shape = Platform::ParticleShape::Sphere;
    // At 25 a second and at most 0.8 s of life, about 20 particles of a stream are alive at once;
    // the burst has 24. Both stay well under the cap of 64, which needs raising if these numbers
    // grow much.
    ps->rateOverTime = loop ? 25.0f : 0.0f;
    if (!loop) ps->bursts = {{0.0f, 24}};
    ps->maxParticles = 64;
    // In world space the particles stay where they were born while the runner moves on, instead of
    // being dragged along with him.
    ps->simulationSpace = Platform::ParticleSpace::World;
    ps->colorOverLifetimeEnd = Platform::Colors::Clear;
    return ps;
}

// Appends exactly one entry to `into` on each call, whether or not there is a mesh.
void AddPart(Transform& parent, const char* name, const RunnerAccessories::HatPiece& piece,
             std::vector<Platform::ObjRef<GameObject>>& into) {
    // A missing mesh still takes up a slot, as an empty reference. Without it every later hat
    // would move down one place and no longer match its index in the shared list, so readers must
    // expect empty entries.
    if (!piece.mesh) {
        into.emplace_back();
        return;
    }
    Platform::MeshRenderer* r = Art::AddPart(parent, name, piece.mesh, RunnerAccessories::Shared().accessory);
    r->instanceColor = piece.color;
    // Hidden from the start, so a fresh runner wears nothing until a part is switched on.
    r->gameObject()->SetActive(false);
    into.emplace_back(r->gameObject());
}

// The pieces of one look as children of one object.
GameObject* AddPieces(Transform& parent, const char* name, const std::vector<SkinLooks::Piece>& pieces) {
    // The group is returned active. Callers that want it hidden switch off this one object, which
    // takes all the pieces with it.
    GameObject* group = Child(parent, name);
    for (const SkinLooks::Piece& piece : pieces) {
        // The mesh is read for its name, so a piece in these lists must have one; only AddPart
        // above accepts a missing mesh.
        Platform::MeshRenderer* r = Art::AddPart(group->transform(), piece.mesh->name, piece.mesh,
                                                 RunnerAccessories::Shared().accessory);
        r->instanceColor = piece.color;
    }
    return group;
}

// Every hat kind on the head and every body's extras on the torso, hidden until worn.
void AddWardrobe(const RunnerRig& rig, CharacterSkin& skin) {
    // Both lists grow by one per hat, so hat i is `hat[i]` with its second piece in
    // `hatextend[i]`. The lists are appended to and not cleared: call this once per skin, or the
    // indices no longer fit.
    for (const RunnerAccessories::Hat& hat : RunnerAccessories::Shared().hats) {
        AddPart(*rig.hatPoint, "Hat", hat.main, skin.hat);
        AddPart(*rig.hatPoint, "HatExtra", hat.extra, skin.hatextend);
    }
    for (const auto& pieces : SkinLooks::Shared().bodies) {
        // A body without extras keeps its place with an empty reference, so that `bodyextend[i]`
        // still belongs to body i.
        if (pieces.empty()) {
            skin.bodyextend.emplace_back();
            continue;
        }
        GameObject* extra = AddPieces(*rig.spine, "BodyExtra", pieces);
        extra->SetActive(false);
        skin.bodyextend.emplace_back(extra);
    }
    // Body looks have no suit mesh of their own here: the skin gets the renderers of the tracksuit
    // the rig already wears.
    for (Platform::MeshRenderer* r : rig.tracksuitRenderers) skin.bodyup.emplace_back(r);
    skin.hair = rig.hair;
}

// Once per physics world: NPC triggers pass through runners and through each other.
void KeepRunnerTriggersApart() {
    using Platform::Physics;
    // Both pairs are switched off together, so testing the first one answers for both, and calling
    // this for each new NPC costs one lookup.
    if (Physics::GetIgnoreLayerCollision(Layers::RunnerTrigger, Layers::Runner)) return;
    Physics::IgnoreLayerCollision(Layers::RunnerTrigger, Layers::Runner);
    Physics::IgnoreLayerCollision(Layers::RunnerTrigger, Layers::RunnerTrigger);
}

// What BuildBody hands back, so that a builder can go on to dress the rig; BuildNPC has no use for
// it and drops it.
struct RunnerParts {
    GameObject* root = nullptr;
    RunnerRig rig;
};

// The parts every runner has: body and colliders on the root, the art model under the body model `trans`
// (turned so that it looks where the runner travels), name tag, crown, target mark and the doll's-mark effect.
RunnerParts BuildBody(Character& c, GameObject* root, const RunnerLook& look, TeamType team) {
    // `c` must already sit on `root`: its fields are filled here, and the builders read `trans`
    // and the rig afterwards.
    const RunnerTuning::Body& tuning = RunnerTuning::Shared().body;
    root->SetTag(Tags::Player);
    root->SetLayer(Layers::Runner);
    auto* body = root->AddComponent<Platform::Rigidbody>();
    body->SetMass(tuning.mass);
    // Contacts may push the runner about but not tip him over; his capsule stays upright.
    body->SetFreezeRotation(true);
    auto* solid = root->AddComponent<Platform::CapsuleCollider>();
    solid->SetRadius(tuning.radius);
    solid->SetHeight(tuning.height);
    // Puts the bottom of the capsule at -footLift, level with the feet of the art below. With a
    // height of 1.8 and a lift of 0.1, say, the centre is 0.8 and the capsule reaches from -0.1 to
    // 1.7.
    solid->SetCenter({0, tuning.height * 0.5f - tuning.footLift, 0});
    c.rig = body;
    c.col = solid;

    RunnerParts parts{root, {}};
    GameObject* model = Child(root->transform(), "Body");
    // This half turn and the one on the art cancel out, so the art faces along the root's +z while
    // `trans` itself points backwards. Anything hung under `trans` therefore has its x and z
    // reversed against the root; change one turn only together with the other.
    model->transform().SetLocalEulerAngles({0, 180, 0});
    c.trans = &model->transform();
    GameObject* art = BuildRunner(look, parts.rig, c.trans);
    art->transform().SetLocalEulerAngles({0, 180, 0});
    // The feet on the ground, below the pivot.
    art->transform().SetLocalPosition({0, -tuning.footLift, 0});
    auto* animator = art->AddComponent<Platform::Animator>();
    animator->SetController(RunnerController());
    c.anim = animator;
    c.skinMesh = parts.rig.tracksuitRenderers;
    // Kept beside the renderers so that the runner's own colour is still known after a tint.
    c.baseTint = look.tracksuit;
    c.body = parts.rig.spine;

    GameObject* tag = Child(root->transform(), "NameTag", {0, kNameHeight, 0});
    auto* label = tag->AddComponent<Platform::WorldLabel>();
    // The tag object already stands at name height, so the label must add no offset of its own.
    label->offset = glm::vec3(0.0f);
    // Only the player's name is gold; other teams keep the label's default colour.
    if (team == TeamType::Player) label->color = Palette::Gold;
    auto* name = tag->AddComponent<Doll::CharacterName>();
    name->_teamType = team;
    name->parent = tag;
    name->tx_name = label;
    c.CharacterName = name;

    const RunnerAccessories& kit = RunnerAccessories::Shared();
    // Starts with the first crown material; the switcher gets the whole list and the renderer to
    // put them on.
    Platform::MeshRenderer* crown =
        Art::AddPart(*parts.rig.hatPoint, "Crown", kit.crown, kit.crownMaterials[0], {0, kCrownAboveHat, 0});
    auto* switcher = crown->gameObject()->AddComponent<CrownSwitcher>();
    switcher->materials.assign(kit.crownMaterials.begin(), kit.crownMaterials.end());
    switcher->meshRenderer = crown;
    // The switcher sits on the crown's own object, so it is inactive together with it.
    crown->gameObject()->SetActive(false);
    c.crownSwitcher = switcher;

    Platform::MeshRenderer* mark = Art::AddPart(root->transform(), "Target", kit.targetMark, kit.targetMaterial,
                                                {0, kMarkHeight, 0});
    mark->gameObject()->SetActive(false);
    c.dau = mark->gameObject();
    // A child of the root and not of the art, so it keeps its height of 1.2 whatever pose the
    // animation is in.
    c.fx_Die = Sparkle(root->transform(), "FxDie", {0, 1.2f, 0}, Palette::Laser, Palette::Gold, false);
    return parts;
}

GameObject* BuildNPC() {
    GameObject* root = GameObject::Create("NPC");
    // The component has to exist before BuildBody, which writes the body, collider and animator
    // into it.
    auto* npc = root->AddComponent<NPC>();
    RunnerLook look;
    // The suit colour is looked up by the AI sprite, so the tint comes from the tuning and not
    // from this builder.
    look.tracksuit = RunnerTuning::Shared().SuitColor(RunnerSprites().matAI);
    look.number = NextNumber();
    BuildBody(*npc, root, look, TeamType::Enemy);
    // The trigger is for the gates and the goal, which find the runner above it. On a layer of its own it meets
    // no other runner: no rule asks for that, and in a crowd every two neighbours would make a pair.
    KeepRunnerTriggersApart();
    // A layer belongs to a whole object, so the trigger needs a child of its own: the root stays
    // on the runner layer with the solid capsule.
    GameObject* volume = Child(root->transform(), "Trigger");
    volume->SetLayer(Layers::RunnerTrigger);
    auto* trigger = volume->AddComponent<Platform::CapsuleCollider>();
    const RunnerTuning::Body& tuning = RunnerTuning::Shared().body;
    trigger->SetIsTrigger(true);
    trigger->SetRadius(tuning.triggerRadius);
    trigger->SetHeight(tuning.height);
    // The same centre and height as the solid capsule; only the radius differs.
    trigger->SetCenter({0, tuning.height * 0.5f - tuning.footLift, 0});
    npc->colTrigger = trigger;
    return root;
}

GameObject* BuildPlayer(RunnerType model) {
    GameObject* root = GameObject::Create(model == RunnerType::Poppy ? "PlayerPoppy" : "PlayerImposter");
    // Added before BuildBody for the same reason as in BuildNPC. Both player models go through
    // this one function and differ in type, object name and hair colour.
    auto* player = root->AddComponent<Player>();
    player->runnerType = model;
    RunnerLook look;
    look.number = 1;
    RunnerParts parts = BuildBody(*player, root, look, TeamType::Player);
    // The hair is optional in a rig, hence the check. Only this instance is tinted; the shared
    // material stays as it is.
    if (model == RunnerType::Poppy && parts.rig.hair) parts.rig.hair->instanceColor = Palette::Wall;

    // The push range: a trigger of its own, so only what enters it (not the body) starts a push.
    GameObject* range = Child(root->transform(), "PushRange");
    auto* trigger = range->AddComponent<Platform::CapsuleCollider>();
    const RunnerTuning& tuning = RunnerTuning::Shared();
    trigger->SetIsTrigger(true);
    // The starting range from the booster data. The collider is also kept as `colTrigger`, through
    // which the player can reach it later.
    trigger->SetRadius(BoosterData::Shared().basePushRange);
    trigger->SetHeight(tuning.body.height);
    trigger->SetCenter({0, tuning.body.height * 0.5f - tuning.body.footLift, 0});
    range->AddComponent<PlayerPush>()->player = player;
    player->colTrigger = trigger;
    // Because `trans` is turned by 180 degrees, z = -0.6 here lies 0.6 in front of the runner in
    // the root's space.
    player->pushPos = &Child(*player->trans, "PushPos", {0, 1.0f, -0.6f})->transform();

    auto* skin = root->AddComponent<Doll::CharacterSkin>();
    AddWardrobe(parts.rig, *skin);
    player->CharacterSkin = skin;
    player->fxmoney = Sparkle(root->transform(), "FxMoney", {0, 2.4f, 0}, Palette::Gold, Palette::GoldDark, true);
    Platform::ParticleSystem* smoke =
        Sparkle(root->transform(), "FxSmoke", {0, 0.4f, 0}, Platform::Colors::White, Palette::Fog, false);
    // Inactive as well as not playing on awake: the object has to be switched on before the smoke
    // can play.
    smoke->gameObject()->SetActive(false);
    player->fxSmoke = smoke;
    player->freezer = BuildFreezeAura(root->transform());
    return root;
}

}  // namespace

SkinPlayer* BuildSkinPlayerModel(Platform::Transform& parent) {
    // Uses the same art, animator and wardrobe as the player but has no body, colliders or name
    // tag. The art goes straight under `parent` without the two half turns, which would cancel
    // anyway.
    RunnerRig rig;
    RunnerLook look;
    look.showNumber = false;
    GameObject* art = BuildRunner(look, rig, &parent);
    auto* animator = art->AddComponent<Platform::Animator>();
    animator->SetController(RunnerController());
    auto* skin = art->AddComponent<SkinPlayer>();
    AddWardrobe(rig, *skin);
    return skin;
}

namespace {

// A pet riding along beside the player, facing where he faces; its animator hears when he runs.
GameObject* BuildPet(int kind) {
    GameObject* root = GameObject::Create("Pet" + std::to_string(kind));
    auto* pet = root->AddComponent<PetController>();
    GameObject* model = Child(root->transform(), "Model");
    // The turn is on the model and the pieces hang from a separate joint below it, so moving the
    // joint does not disturb the way the pet faces.
    model->transform().SetLocalEulerAngles({0, 180, 0});
    // `kind` is used as an index without a check, so it must lie from 0 to kPetKinds - 1, as it
    // does in the registration loop.
    AddPieces(model->transform(), kPetHopJoint, SkinLooks::Shared().pets[static_cast<size_t>(kind)]);
    auto* animator = model->AddComponent<Platform::Animator>();
    animator->SetController(PetHopController());
    pet->anim = animator;
    return root;
}

// Sets `t` itself and then its whole subtree. Children added afterwards keep their own layer.
void SetLayerBelow(Transform& t, int layer) {
    t.gameObject()->SetLayer(layer);
    for (Transform* child : t.children()) SetLayerBelow(*child, layer);
}

// The shop's stage, far below the course on a layer only its camera draws: both runner models dressed by
// CharacterSkin on a turning podium, every pet beside them, and the camera drawing into a picture.
GameObject* BuildSkinPreview() {
    constexpr glm::vec3 kStage{0, -400, 0};
    GameObject* root = GameObject::Create("SkinPreview");
    root->transform().SetPosition(kStage);
    auto* preview = root->AddComponent<SkinPreview>();
    GameObject* podium = Child(root->transform(), "Podium", {0, -0.06f, 0});
    Platform::MeshRenderer* disc =
        Art::AddPart(podium->transform(), "Disc", Art::Faceted(Platform::Primitives::Cylinder(0.95f, 0.12f, 28), "Podium"),
                     RunnerAccessories::Shared().accessory);
    disc->instanceColor = Palette::Gold;
    GameObject* turntable = Child(root->transform(), "Turntable");
    preview->turntable = turntable;
    // Each skin is stored under the numeric value of its RunnerType, so the order of this loop
    // does not matter but the enum values do.
    for (RunnerType model : {RunnerType::Imposter, RunnerType::Poppy}) {
        RunnerRig rig;
        GameObject* art = BuildRunner(RunnerLook{}, rig, &turntable->transform());
        art->SetName(model == RunnerType::Poppy ? "PoppyPreview" : "RunnerPreview");
        if (model == RunnerType::Poppy && rig.hair) rig.hair->instanceColor = Palette::Wall;
        // The number is built and then switched off, where the stand-alone model asks for none in
        // its look.
        if (rig.number) rig.number->SetEnabled(false);
        art->AddComponent<Platform::Animator>()->SetController(RunnerController());
        auto* skin = art->AddComponent<CharacterSkin>();
        AddWardrobe(rig, *skin);
        preview->skinPreviews[static_cast<size_t>(model)] = skin;
    }
    for (int kind = 0; kind < kPetKinds; ++kind) {
        GameObject* pet = AddPieces(turntable->transform(), "PetPreview", SkinLooks::Shared().pets[static_cast<size_t>(kind)]);
        // All pets share this one spot on the turntable and start hidden, so showing one means
        // hiding the one before it.
        pet->transform().SetLocalPosition({0.62f, 0, 0.25f});
        pet->SetActive(false);
        preview->petPreviews[static_cast<size_t>(kind)] = pet;
    }
    GameObject* eye = Child(root->transform(), "PreviewCamera", {0, 1.3f, 4.6f});
    // The target is in world space, so the stage offset has to be added; the camera's own position
    // above is local to the root.
    eye->transform().LookAt(kStage + glm::vec3(0, 0.82f, 0));
    auto* camera = eye->AddComponent<Platform::Camera>();
    camera->fieldOfView = 38.0f;
    camera->nearClipPlane = 0.1f;
    // Enough for a stage less than 5 units away, and far short of the 400 units up to the origin.
    camera->farClipPlane = 20.0f;
    camera->backgroundColor = Platform::Colors::Hex(0xDCEBFF);
    camera->cullingMask = Layers::PreviewMask;
    camera->targetTexture = Platform::RenderTexture::Create(SkinPreview::kPictureWidth, SkinPreview::kPictureHeight);
    preview->camera = camera;
    // Must stay last: it reaches only what is already under the root, and a part left on another
    // layer would be missing from the picture.
    SetLayerBelow(root->transform(), Layers::Preview);
    return root;
}

}  // namespace

// Called for each player built. The layer rules it sets belong to the physics world and not to
// this aura, so repeating them changes nothing.
PlayerFreeze* BuildFreezeAura(Platform::Transform& playerRoot) {
    HazardArt::FreezeAura art = HazardArt::BuildFreezeAura(playerRoot);
    art.root->SetLayer(Layers::Freeze);
    // The aura is for runners only: a goal line, a pickup or a fall-out volume a few units below the track
    // must not take it for the player.
    for (int layer = 0; layer < Platform::LayerMask::kLayerCount; ++layer)
        if (layer != Layers::Runner) Platform::Physics::IgnoreLayerCollision(Layers::Freeze, layer, true);
    auto* aura = art.root->AddComponent<PlayerFreeze>();
    auto* sphere = art.root->AddComponent<Platform::SphereCollider>();
    sphere->SetIsTrigger(true);
    aura->sphereCollider = sphere;
    for (Platform::ParticleSystem* glow : art.glows) aura->iceGlowEffects.emplace_back(glow);
    // Switched off once everything is attached, so the trigger and the glows start out inactive
    // together.
    art.root->SetActive(false);
    return aura;
}

void RegisterRunnerTemplates(Platform::TemplateStore& store) {
    // Nothing is built here: the store keeps the functions and a runner comes into being when one
    // is called.
    store.Register(RunnerTemplates::NPC, [] { return BuildNPC(); });
    store.Register(RunnerTemplates::PlayerImposter, [] { return BuildPlayer(RunnerType::Imposter); });
    store.Register(RunnerTemplates::PlayerPoppy, [] { return BuildPlayer(RunnerType::Poppy); });
    // `kind` is captured by value, since the builder runs long after the loop variable is gone.
    // The path ends in the same number that picks the pet's pieces.
    for (int kind = 0; kind < kPetKinds; ++kind)
        store.Register(std::string(RunnerTemplates::PetPrefix) + std::to_string(kind), [kind] { return BuildPet(kind); });
    store.Register(RunnerTemplates::SkinPreview, [] { return BuildSkinPreview(); });
}

}  // namespace Doll
