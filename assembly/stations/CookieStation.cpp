/*
 * Builds the cookie station, the tutorial trigger, and the cookies and signs that the cookie game
 * uses. A station has two parts: a row of gates across the course, one per shape, and a stage off
 * to the side with table, tray, guard and cameras. The game component on the station's root ties
 * them together, since it holds the stage's objects and each gate holds a pointer back to it.
 * Cookies and signs are registered as separate templates, one of each per shape. The registration
 * of the tug and marbles stations also passes through here.
 */
#include <algorithm>
#include <map>
#include <string>

#include "assembly/hazards/BridgeGatePieces.h"
#include "assembly/stations/StationKit.h"
#include "assembly/stations/MarblesStation.h"
#include "assembly/stations/StationPieces.h"
#include "assembly/stations/TugStation.h"
#include "game/course/PieceKit.h"
#include "game/hazards/Door.h"
#include "game/minigames/cookie/Bake.h"
#include "game/minigames/cookie/CakeController.h"
#include "game/minigames/cookie/CakeMask.h"
#include "game/minigames/cookie/CookiePiece.h"
#include "game/minigames/cookie/CookieTemplates.h"
#include "game/minigames/station/Cam.h"
#include "game/minigames/station/Enemy.h"
#include "meta/tutorial/TutorChecker.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateStore.h"
#include "presentation/art/ArtKit.h"
#include "presentation/art/Palette.h"
#include "presentation/minigames/Background.h"
#include "presentation/minigames/CookieArt.h"
#include "presentation/minigames/CookieFeel.h"

namespace Doll {
namespace {

using Art::AddPart;
using Platform::GameObject;
using Platform::Transform;

constexpr float kTableHeight = 1.05f;
constexpr float kFragmentMass = 0.02f;
// One cut for all cookies. The cutting and the art both read it, so the fragments and the drawn
// shape keep the same scale.
const CookieShapes::Cut kCut{};

// The stage of the cookie game, seen from the station's cameras: the cookie on a tin tray on a table, the guard
// behind it.
StationKit::Layout CookieLayout(float side, float width) {
    StationKit::Layout layout;
    // Seven units beyond the edge of the course, on the chosen side: a width of 8 gives x = 4 + 7
    // = 11, or -11 for side -1.
    layout.stage = {side * (width * 0.5f + 7.0f), 0.0f, 0.0f};
    layout.guard = {0.0f, 0.0f, 1.5f};
    const glm::vec3 cookie{0.0f, kTableHeight, 0.0f};
    layout.spots[static_cast<size_t>(CamCakeState::Playing)] = {cookie + glm::vec3{0, 5.0f, -1.0f},
                                                                cookie + glm::vec3{0, 0, 0.08f}, 50.0f};
    // In the line of the guard's pistol hand (his right, on the stage's -x as he faces the camera).
    layout.spots[static_cast<size_t>(CamCakeState::Lose)] = {
        cookie + glm::vec3{-0.3f, 0.45f, -2.4f}, {-0.1f, 1.4f, 1.5f}, 45.0f};
    // Looks at the same point as the Playing spot but from 3.1 above the cookie instead of 5, so a
    // win brings the view closer.
    layout.spots[static_cast<size_t>(CamCakeState::Win)] = {cookie + glm::vec3{0, 3.1f, -0.7f},
                                                            cookie + glm::vec3{0, 0, 0.08f}, 50.0f};
    return layout;
}

// Makes each material once and shares it by name. The name alone is the key: a second call with
// the same name and another colour returns the first colour. The returned reference stays valid
// because a map does not move its entries when it grows.
const Platform::MaterialPtr& Mat(const char* name, Platform::Color colour) {
    static std::map<std::string, Platform::MaterialPtr> made;
    Platform::MaterialPtr& m = made[name];
    if (!m) m = Platform::Material::Create(name, colour);
    return m;
}

GameObject* BuildWrongAlert(Transform& stage) {
    Platform::Color red = Platform::Colors::Hex(0xFF2030, 0.35f);
    // Static, so the veil is made on the first call and shared by the alerts of all stations.
    static const Platform::MaterialPtr veil = [red] {
        Platform::MaterialPtr m = Platform::Material::Create("WrongAlert", red);
        m->blend = Platform::BlendMode::Transparent;
        // A see-through plane must not write depth, or it would hide what is drawn behind it
        // later.
        m->depthWrite = false;
        return m;
    }();
    // Lies 0.6 above the cookie and below the Playing camera, so it tints the whole cookie when
    // switched on.
    GameObject* alert = AddPart(stage, "WrongAlert", ArtKit::Shared().meshes.plane, veil, {0, kTableHeight + 0.6f, 0},
                                {}, {4.0f, 1, 4.0f})
                            ->gameObject();
    alert->SetActive(false);
    return alert;
}

Platform::ParticleSystem* BuildWinBurst(Transform& stage) {
    GameObject* g = GameObject::Create("WinBurst");
    g->transform().SetParent(&stage, false);
    g->transform().SetLocalPosition({0, kTableHeight + 1.2f, 0});
    auto* ps = g->AddComponent<Platform::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 0.4f;
    ps->rateOverTime = 0.0f;
    // All 60 particles come at once at time zero; with the rate at 0 nothing follows them.
    ps->bursts.push_back({0.0f, 60});
    ps->shape = Platform::ParticleShape::Sphere;
    ps->startSpeed = {2.0f, 4.0f};
    ps->startSize = {0.06f, 0.12f};
    ps->startLifetime = {0.8f, 1.4f};
    ps->gravityModifier = 0.4f;
    ps->startColor = Palette::Gold;
    ps->startColorAlt = Platform::Colors::Hex(0xFF5AA0);
    return ps;
}

// Also fills `pointcake` of the game, so the game component has to exist before the table is
// built.
void BuildTable(Transform& stage, CakeController& game) {
    const ArtKit& kit = ArtKit::Shared();
    AddPart(stage, "TableTop", kit.meshes.cube, Mat("CookieTable", Platform::Colors::Hex(0x3C8C6E)),
            {0, kTableHeight - 0.1f, 0}, {}, {3.2f, 0.12f, 2.6f});
    // Each leg is 1.05 - 0.16 = 0.89 high and centred at half of that, so it stands on the floor
    // and ends at the underside of the table top, 0.95 - 0.06 = 0.89.
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            AddPart(stage, "TableLeg", kit.meshes.cube, Mat("CookieTableLeg", Platform::Colors::Hex(0x24543F)),
                    {sx * 1.45f, (kTableHeight - 0.16f) * 0.5f, sz * 1.15f}, {}, {0.12f, kTableHeight - 0.16f, 0.12f});
    // The tin under the cookie, stretched to the screen so the cut-away cookie shows tin to the screen's edges.
    GameObject* tray = AddPart(stage, "Tray", kit.meshes.cube, Mat("CookieTin", Platform::Colors::Hex(0x9C2B3A)),
                               {0, kTableHeight - 0.03f, 0}, {}, {2.4f, 0.02f, 2.4f})
                           ->gameObject();
    tray->AddComponent<Background>()->tran = &tray->transform();
    game.pointcake = Art::AddJoint(stage, "PointCake", {0, kTableHeight, 0}).gameObject();
}

GameObject* BuildCookieStation(const PieceParams& p, Transform& parent) {
    std::vector<int> shapes{0, 1, 2, 3};
    // An absent or empty list keeps the four defaults, so there is at least one shape and the
    // division by their number below is never by zero.
    if (const auto list = p.IntList("shapes"); !list.empty()) shapes = list;
    const float width = p.Float("width", 8.0f);
    // Only the sign counts: -3 becomes -1, while 0 and anything positive become 1.
    const float side = p.Float("side", 1.0f) < 0.0f ? -1.0f : 1.0f;
    StationKit::Parts parts = StationKit::Build(parent, "CookieStation", CookieLayout(side, width));
    auto* game = parts.root->AddComponent<CakeController>();
    game->cam = parts.cams;
    game->enemy = parts.guard;
    BuildTable(*parts.stage, *game);
    game->wrongAlert = BuildWrongAlert(*parts.stage);
    game->fx = BuildWinBurst(*parts.stage);
    parts.root->AddComponent<CookieFeel>()->game = game;

    // The gates share the full width evenly and each is centred in its share. With a width of 8
    // and four shapes they are 2 wide and stand at x = -3, -1, 1 and 3.
    const float gateWidth = width / static_cast<float>(shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i) {
        // Keeps a wrong number in the level data within the shapes that have templates registered
        // below.
        const int shape = std::clamp(shapes[i], 0, CookieShapes::kShapes - 1);
        // The gate is built by the ordinary door builder, so the station's settings are packed as
        // if they had come from level data.
        Platform::Json params{{"bakeType", shape}, {"isHard", p.Bool("isHard", false)}, {"width", gateWidth}};
        GameObject* gate = BuildDoor(PieceParams(params), parts.root->transform());
        gate->transform().SetLocalPosition({-width * 0.5f + gateWidth * (static_cast<float>(i) + 0.5f), 0, 0});
        auto* door = gate->GetComponent<Door>();
        // Linked both ways: the door knows its game, and the game knows all its doors in order
        // from -x to +x.
        door->cakeController = game;
        game->doors.emplace_back(door);
    }
    return parts.root;
}

GameObject* BuildTutorChecker(const PieceParams& p, Transform& parent) {
    GameObject* volume = GameObject::Create("TutorChecker");
    volume->transform().SetParent(&parent, false);
    auto* box = volume->AddComponent<Platform::BoxCollider>();
    box->SetIsTrigger(true);
    const glm::vec3 size = p.Vec3("size", {8.0f, 3.0f, 1.0f});
    box->SetSize(size);
    // Raised by half its height so that the box stands on the ground: the default height of 3
    // gives a centre at 1.5 and a box from 0 to 3.
    box->SetCenter({0, size.y * 0.5f, 0});
    // A number outside the enum is pulled to the nearest end, so the cast below always gets a
    // value between 0 and None.
    const int type =
        std::clamp(p.Int("type", static_cast<int>(TutorType::Bake_In)), 0, static_cast<int>(TutorType::None));
    volume->AddComponent<TutorChecker>()->type = static_cast<TutorType>(type);
    return volume;
}

// A cookie of `shape`: its fragments on the fragment layer, standing still until broken.
GameObject* BuildCookie(BakeType shape) {
    CookieArt::Cookie art = CookieArt::Build(shape, CookieShapes::CutCookie(shape, kCut), kCut.shapeScale);
    for (const CookieArt::Fragment& fragment : art.fragments) {
        GameObject* g = fragment.object;
        g->SetLayer(Layers::CookiePiece);
        auto* rig = g->AddComponent<Platform::Rigidbody>();
        rig->SetMass(kFragmentMass);
        // Kinematic and without gravity, so physics leaves the fragments in place until the game
        // releases them.
        rig->SetIsKinematic(true);
        rig->SetUseGravity(false);
        g->AddComponent<Platform::BoxCollider>();
        auto* bake = g->AddComponent<Bake>();
        bake->pieceType = fragment.cell.type;
        // Called last, when the body, the collider and the piece type are all in place; keep it
        // after them.
        bake->UpdateComponent();
    }
    auto* cookie = art.root->AddComponent<CookiePiece>();
    cookie->_bakeType = shape;
    // Comes after the loop and after `_bakeType` is set, so every fragment already has its Bake
    // and the cookie knows its shape.
    cookie->GetPieceOut();
    return art.root;
}

// The mask on the sign carries the shape, so a sign can be matched with the cookie of the same
// type.
GameObject* BuildSign(BakeType shape) {
    GameObject* sign = CookieArt::BuildSign(shape);
    sign->AddComponent<CakeMask>()->_bakeType = shape;
    return sign;
}

}  // namespace

void RegisterStationPieces(PieceKit& kit) {
    kit.Register("CookieStation", BuildCookieStation);
    kit.Register("TutorChecker", BuildTutorChecker);
    kit.Register("TugStation", BuildTugStation);
    // The marbles station is the only piece here registered with a check function besides its
    // builder.
    kit.Register("MarblesStation", BuildMarblesStation, CheckMarblesStation);
}

void RegisterStationTemplates(Platform::TemplateStore& store) {
    // Covers 0 to kShapes - 1, the same range the gates are clamped to, so each gate's shape has a
    // cookie and a sign. `shape` is captured by value because the builders run after the loop has
    // ended.
    for (int i = 0; i < CookieShapes::kShapes; ++i) {
        const auto shape = static_cast<BakeType>(i);
        store.Register(CookieTemplates::Cookie(shape), [shape] { return BuildCookie(shape); });
        store.Register(CookieTemplates::Sign(shape), [shape] { return BuildSign(shape); });
    }
    RegisterTugTemplates(store);
    RegisterMarblesTemplates(store);
}

}  // namespace Doll
