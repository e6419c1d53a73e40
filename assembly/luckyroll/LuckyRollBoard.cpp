/*
 * Builds the board of the lucky roll as one tree under a root: modules of steps along z, and a
 * runner object that carries the ground, the player's model, the die's tray and a coin. Build
 * makes the parts and hands them to LuckyRollController, which holds the references and does the
 * moving. A finished throw comes back through the die's callback, which passes the number to the
 * controller's Move. The camera follows the runner object, so what hangs under it stays in view
 * along the path.
 */
#include "assembly/luckyroll/LuckyRollBoard.h"

#include <array>
#include <string>
#include <vector>

#include "assembly/runners/RunnerBuilders.h"
#include "game/flow/GameManager.h"
#include "game/runners/CharacterSkin.h"
#include "meta/luckyroll/DiceFaces.h"
#include "meta/luckyroll/DiceScript.h"
#include "meta/luckyroll/LuckyRollController.h"
#include "meta/luckyroll/StepLuckRoll.h"
#include "model/data/LuckyRollData.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presentation/art/ArtKit.h"
#include "ui/framework/Pictures.h"

namespace Doll::LuckyRollBoard {
namespace {

using Art::AddJoint;
using Art::AddPart;
using Platform::GameObject;
using Platform::Transform;

constexpr float kStepSize = 0.78f;
constexpr float kStepHeight = 0.26f;
constexpr float kRunnerScale = 0.55f;
constexpr float kDieSize = 0.5f;
// The tray beside the path, ahead of the runner, as seen from the runner's step.
const glm::vec3 kTray{1.9f, 0.0f, 1.6f};
constexpr float kTrayWidth = 2.2f, kTrayDepth = 1.7f;

// An emission of 0 means none is set, so black cannot be asked for as a glow.
Platform::MaterialPtr Mat(const char* name, uint32_t hex, uint32_t emission = 0) {
    auto m = Platform::Material::Create(name, Platform::Colors::Hex(hex));
    if (emission) m->emissionColor = Platform::Colors::Hex(emission);
    return m;
}

struct Materials {
    Platform::MaterialPtr step = Mat("RollStep", 0xFFF1F5);
    Platform::MaterialPtr stepLit = Mat("RollStepLit", 0xFFE36B, 0x6B5200);
    Platform::MaterialPtr skinStep = Mat("RollSkinStep", 0xC79BFF);
    Platform::MaterialPtr base = Mat("RollBase", 0xF58AA8);
    Platform::MaterialPtr ground = Mat("RollGround", 0x7FD8C9);
    Platform::MaterialPtr coin = Mat("RollCoin", 0xFFC83D, 0x4A3300);
    Platform::MaterialPtr tray = Mat("RollTray", 0x8C5A3C);
    Platform::MaterialPtr felt = Mat("RollFelt", 0x2E9E6B);
    Platform::MaterialPtr die = Mat("RollDie", 0xFFFFFF);
    Platform::MaterialPtr pip = Mat("RollPip", 0xC2185B);
};

// Made on the first call and shared from then on. Build gives two of these materials to the
// controller, so altering one changes each step that wears it.
const Materials& Mats() {
    static const Materials m;
    return m;
}

GameObject* Child(Transform& parent, std::string name, const glm::vec3& at = {}) {
    GameObject* g = GameObject::Create(std::move(name));
    g->transform().SetParent(&parent, false);
    g->transform().SetLocalPosition(at);
    return g;
}

// A coin standing on its edge, facing the camera down the path.
GameObject* Coin(Transform& parent, const glm::vec3& at, float size) {
    // The quarter turn about x points the cylinder's axis along z, so its flat face looks down the
    // path; the thin y size becomes the coin's thickness.
    Platform::MeshRenderer* r = AddPart(parent, "Coin", ArtKit::Shared().meshes.cylinder, Mats().coin, at,
                                        {90, 0, 0}, {size, size * 0.18f, size});
    return r->gameObject();
}

StepLuckRoll* BuildStep(Transform& module, int index, bool skinStep, const LuckyRollData& data) {
    // Dividing the module's length by the number of steps also leaves one spacing between a
    // module's last step and the next module's first, so the path runs on evenly across the joint.
    const float spacing = LuckyRollController::kModuleLength / static_cast<float>(data.board.stepsPerModule);
    GameObject* root = Child(module, "Step" + std::to_string(index), {0, 0, spacing * static_cast<float>(index)});
    auto* step = root->AddComponent<StepLuckRoll>();
    // The index within the module, so it starts again at 0 in each one.
    step->idStep = index;
    const ArtKit& kit = ArtKit::Shared();
    AddPart(root->transform(), "Base", kit.meshes.cube, skinStep ? Mats().skinStep : Mats().base,
            {0, -kStepHeight * 0.5f - 0.06f, 0}, {}, {kStepSize + 0.1f, 0.12f, kStepSize + 0.1f});
    // The top comes out at y 0.02 (centre -0.11 plus half of 0.26), which is the height Build puts
    // the runner at. Change one and the runner floats or sinks.
    step->meshCube = AddPart(root->transform(), "Cube", kit.meshes.cube, Mats().step, {0, -kStepHeight * 0.5f + 0.02f, 0},
                             {}, {kStepSize, kStepHeight, kStepSize});
    step->imgItemCoin = Coin(root->transform(), {0, 0.45f, 0}, 0.36f);
    GameObject* piece = Child(root->transform(), "Piece", {0, 0.62f, 0});
    auto* sprite = piece->AddComponent<Platform::SpriteRenderer>();
    sprite->size = {0.62f, 0.62f};
    step->imgItemSkin = sprite;
    step->eff = Child(root->transform(), "Eff", {0, 0.5f, 0});
    // Hidden until the board lays it out.
    root->SetActive(false);
    return step;
}

// The pips of a face of `value` on the face whose normal is `n`.
void Pips(Transform& die, const DiceFace& face) {
    // Indexed directly by the face's value, which is why entry 0 is empty; values must stay within
    // 1 to 6. The points are in steps of kSpread from the middle of the face.
    static const std::array<std::vector<glm::vec2>, 7> kLayout{{
        {},
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
    }};
    // Must be a unit vector along one axis: the choice of `u` and the flattening of the pips rely
    // on it.
    const glm::vec3 n = face.normal;
    // Two axes across the face.
    const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    // Perpendicular to both, so `u` and `v` span the face. For the top, n (0, 1, 0) and u (1, 0,
    // 0) give v (0, 0, -1).
    const glm::vec3 v = glm::cross(n, u);
    constexpr float kSpread = 0.27f, kPip = 0.2f;
    for (const glm::vec2& at : kLayout[static_cast<size_t>(face.value)]) {
        // In the die's unscaled space, where the cube reaches 0.5 from its middle: n * 0.5 is on
        // the surface, and corner pips lie 0.27 out along both axes.
        const glm::vec3 p = n * 0.5f + (u * at.x + v * at.y) * kSpread;
        // Flattens the sphere along the normal, 0.2 - 0.12 = 0.08 against 0.2 across, so a pip is
        // a low bump and not a ball.
        AddPart(die, "Pip", ArtKit::Shared().meshes.sphere, Mats().pip, p, {},
                glm::vec3(kPip) - glm::abs(n) * (kPip * 0.6f));
    }
}

DiceScript* BuildDie(Transform& tray) {
    GameObject* die = Child(tray, "Dice", {0, 1, 0});
    // The scale sits on the die's root, so the cube, pips and collider beneath are written for a
    // cube of size 1 and shrink together.
    die->transform().SetLocalScale(glm::vec3(kDieSize));
    AddPart(die->transform(), "Cube", ArtKit::Shared().meshes.cube, Mats().die);
    for (const DiceFace& face : kDiceFaces) Pips(die->transform(), face);
    // One box for the whole die. The pips have no colliders, so they don't disturb how it rolls or
    // comes to rest.
    die->AddComponent<Platform::BoxCollider>()->SetSize(glm::vec3(1.0f));
    auto* body = die->AddComponent<Platform::Rigidbody>();
    body->SetMass(1.0f);
    body->SetAngularDrag(0.4f);
    auto* script = die->AddComponent<DiceScript>();
    script->rb = body;
    return script;
}

// The tray's felt floor and rims, solid for the die, and where the die is thrown from within it.
GameObject* BuildTray(Transform& runner) {
    GameObject* tray = Child(runner, "Tray", kTray);
    const ArtKit& kit = ArtKit::Shared();
    // The felt's top is at -0.3 and the rims reach up to 0, so the die lies in a hollow 0.3 deep.
    Platform::MeshRenderer* felt = AddPart(tray->transform(), "Felt", kit.meshes.cube, Mats().felt, {0, -0.35f, 0},
                                           {}, {kTrayWidth, 0.1f, kTrayDepth});
    felt->gameObject()->AddComponent<Platform::BoxCollider>();
    for (float s : {-1.0f, 1.0f}) {
        // Moved out by half its own thickness, so its inner face meets the felt's edge. The extra
        // 0.32 of length is two rim thicknesses, which closes the corners against the end rims.
        AddPart(tray->transform(), "Rim", kit.meshes.cube, Mats().tray, {s * (kTrayWidth * 0.5f + 0.08f), -0.2f, 0}, {},
                {0.16f, 0.4f, kTrayDepth + 0.32f})
            ->gameObject()->AddComponent<Platform::BoxCollider>();
        AddPart(tray->transform(), "Rim", kit.meshes.cube, Mats().tray, {0, -0.2f, s * (kTrayDepth * 0.5f + 0.08f)}, {},
                {kTrayWidth, 0.4f, 0.16f})
            ->gameObject()->AddComponent<Platform::BoxCollider>();
    }
    // High glass walls nobody sees keep a wild throw in.
    for (float s : {-1.0f, 1.0f}) {
        // Colliders without a mesh, standing on the rims with the same footprint from y 0 to 2.
        // The die is built at y 1, halfway up.
        auto* wall = Child(tray->transform(), "Glass", {s * (kTrayWidth * 0.5f + 0.08f), 1.0f, 0})
                         ->AddComponent<Platform::BoxCollider>();
        wall->SetSize({0.16f, 2.0f, kTrayDepth + 0.32f});
        auto* end = Child(tray->transform(), "Glass", {0, 1.0f, s * (kTrayDepth * 0.5f + 0.08f)})
                        ->AddComponent<Platform::BoxCollider>();
        end->SetSize({kTrayWidth, 2.0f, 0.16f});
    }
    return tray;
}

}  // namespace

LuckyRollController* Build(Platform::Scene& scene, const LuckyRollData& data) {
    GameObject* root = scene.CreateObject("LuckyRoll");
    root->transform().SetPosition(kOrigin);
    auto* board = root->AddComponent<LuckyRollController>();
    board->matDefault = Mats().step;
    board->matWhite = Mats().stepLit;
    // Type 0 picks from the hats and any other type from the bodies. Without a manager, or with an
    // id outside the list, the picture is the star. The manager is looked up at each call, so it
    // need not exist yet when the board is built.
    board->pictureOf = [](int type, int id) {
        GameManager* manager = GameManager::Instance();
        const std::vector<std::string>* ids =
            manager ? (type == 0 ? &manager->spriteCollection.hats : &manager->spriteCollection.bodys) : nullptr;
        const bool known = ids && id >= 0 && id < static_cast<int>(ids->size());
        return PictureTexture(known ? (*ids)[static_cast<size_t>(id)] : std::string("star"));
    };

    for (int m = 0; m < data.board.modules; ++m) {
        GameObject* module = Child(root->transform(), "Module" + std::to_string(m),
                                   {0, 0, LuckyRollController::kModuleLength * static_cast<float>(m)});
        auto* row = module->AddComponent<LuckyRollModule>();
        for (int s = 0; s < data.board.stepsPerModule; ++s) {
            bool skinStep = false;
            // The list holds indices within a module, so the same steps are skin steps in each
            // module.
            for (int k : data.board.skinSteps) skinStep = skinStep || k == s;
            row->lstStep.emplace_back(BuildStep(module->transform(), s, skinStep, data));
        }
        board->lstModule.emplace_back(row);
    }

    // The runner, its ground and the die's tray travel together along the path.
    GameObject* runner = Child(root->transform(), "Player", {0, 0.02f, 0});
    board->player = runner;
    // The ground's top is at -0.4 below the runner, level with the undersides of the felt and
    // rims, so the tray rests on it. It travels along, so a slab of 60 is enough for a path of any
    // length.
    AddPart(runner->transform(), "Ground", ArtKit::Shared().meshes.cube, Mats().ground, {0, -0.6f, 6}, {},
            {60, 0.4f, 60});
    // The model's scale goes on this inner object and not on the runner, as it would otherwise
    // shrink the tray, ground and coin as well.
    GameObject* hop = Child(runner->transform(), "Hop");
    hop->transform().SetLocalScale(glm::vec3(kRunnerScale));
    board->animPlayer = hop;
    board->playerSkin = BuildSkinPlayerModel(hop->transform());
    GameObject* tray = BuildTray(runner->transform());
    // The die hangs under this object and not directly under the tray, so its starting place can
    // be shifted while the felt and walls stay put.
    GameObject* side = Child(tray->transform(), "Side", {0, 0, 0});
    board->groupDice = side;
    // 0.66 to either side of the middle. With half the die's size, 0.25, that reaches 0.91 and
    // stays inside the felt's edge at 1.1.
    board->diceLeft = {-kTrayWidth * 0.3f, 0, 0};
    board->diceRight = {kTrayWidth * 0.3f, 0, 0};
    DiceScript* die = BuildDie(side->transform());
    board->dice = die;
    board->diceModel = die->gameObject();
    board->coin = Coin(runner->transform(), {0, 1.6f, 0}, 0.5f);
    board->coin->SetActive(false);

    GameObject* cam = Child(root->transform(), "Cam", {0, 5, -4});
    auto* vcam = cam->AddComponent<Platform::VirtualCamera>();
    vcam->priority = kCameraPriority;
    vcam->fieldOfView = 50.0f;
    vcam->SetFollow(&runner->transform());
    // The same x as in lookAtOffset, so the camera looks straight along the path without turning;
    // 1.1 lies between the path at 0 and the tray's middle at 1.9, which brings both into the
    // picture.
    vcam->followOffset = {1.1f, 7.4f, -4.6f};
    vcam->followDamping = 0.25f;
    vcam->SetLookAt(&runner->transform());
    vcam->lookAtOffset = {1.1f, 0.0f, 0.9f};
    // The die hears the throw; the board reads it.
    die->onRolled = [board](int num) { board->Move(num); };
    // Done last, on the root, so that a single switch brings back the whole tree; the steps and
    // the coin were switched off on their own and stay hidden until they are turned on themselves.
    root->SetActive(false);
    return board;
}

}  // namespace Doll::LuckyRollBoard
