/*
 * Builds a showcase of the game in one pass: course and props, then the doll area, the crowd, the
 * camera, music and the home screen. Two results travel between the steps: the doll rig, whose
 * first laser point the shot beam starts from, and the player's runner, which the camera follows.
 * Objects are created once, and motion comes from the components attached to them. The course runs
 * along z, from the first line at -4 to the doll at 66.
 */
#include "presentation/demo/DemoScene.h"

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Synth.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiFlyTo.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiProgressBar.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiToggle.h"
#include "platform/ui/WorldLabel.h"
#include "presentation/art/ArtKit.h"
#include "presentation/art/ArtTextures.h"
#include "presentation/art/CourseLight.h"
#include "presentation/art/DollModel.h"
#include "presentation/art/Palette.h"
#include "presentation/art/Props.h"
#include "presentation/demo/DemoBehaviours.h"

namespace Doll {
namespace {

using Platform::GameObject;
using Platform::Transform;
namespace Ui = Platform::UiFactory;

constexpr float kTrackWidth = 14.0f;
constexpr float kTrackLength = 90.0f;
// The second line, cookies, guards and view fan derive from this and land at z 57, 61, 64 and
// 64.5. Saws, fence and glass have fixed z values and do not move with it.
constexpr float kDollZ = 66.0f;
// Keep this above 94: runner 45 becomes the player, whose pointer BuildDemoScene dereferences, and
// runner 94 is the one hit by the doll's laser.
constexpr int kCrowd = 100;

// Returns its argument so that a build call can be wrapped in place. The pose is local, which
// equals the world pose for an object without a parent.
GameObject* Place(GameObject* g, glm::vec3 position, glm::vec3 euler = {}) {
    g->transform().SetLocalPosition(position);
    g->transform().SetLocalEulerAngles(euler);
    return g;
}

// Looks at direct children only and keeps their order, which AddLaserBeams relies on to pair the
// two posts.
std::vector<Transform*> Anchors(Transform& post) {
    std::vector<Transform*> out;
    for (Transform* child : post.children())
        if (child->gameObject()->name() == "Anchor") out.push_back(child);
    return out;
}

// The fence's first two children must be its posts, and the fence must already be placed: anchor
// positions are read once in world space and the beams are not its children, so moving it later
// leaves them behind.
void AddLaserBeams(GameObject& fence) {
    const auto& posts = fence.transform().children();
    const std::vector<Transform*> left = Anchors(*posts[0]), right = Anchors(*posts[1]);
    // Anchors pair up by index and the shorter list sets the count: 3 on one post and 4 on the
    // other give 3 beams.
    for (size_t i = 0; i < left.size() && i < right.size(); ++i) {
        GameObject* beam = GameObject::Create("Beam");
        auto* line = beam->AddComponent<Platform::LineRenderer>();
        line->SetSharedMaterial(ArtKit::Shared().materials.laserBeam);
        line->SetWidth(0.16f);
        line->textureMode = Platform::LineTextureMode::Tile;
        const glm::vec3 points[2] = {left[i]->position(), right[i]->position()};
        line->SetPositions(points);
    }
}

void BuildCourse() {
    const ArtKit& kit = ArtKit::Shared();
    GameObject* ground = GameObject::Create("Ground");
    Art::AddPart(ground->transform(), "Sand", kit.meshes.plane, kit.materials.ground, {0, -0.6f, 40}, {}, {240, 1, 280});
    Props::TrackTile(kTrackWidth, kTrackLength);
    Place(Props::Line(kTrackWidth, false), {0, 0, -4});
    Place(Props::Line(kTrackWidth, true), {0, 0, kDollZ - 9});

    // Gives x = -6.1 and 6.1, which is 0.9 inside each edge of the track; the yaw changes sign so
    // the saws mirror each other.
    for (float x : {-kTrackWidth * 0.5f + 0.9f, kTrackWidth * 0.5f - 0.9f}) {
        GameObject* saw = Place(Props::SawBlade(), {x, 0, 30}, {0, x < 0 ? 90.0f : -90.0f, 0});
        saw->transform().Find("Blade")->gameObject()->AddComponent<Demo::Spinner>();
    }
    AddLaserBeams(*Place(Props::LaserPosts(kTrackWidth + 0.6f), {0, 0, 37}));
    for (int row = 0; row < 4; ++row)
        for (float x : {-1.3f, 1.3f}) Place(Props::GlassTile(), {x, 0.02f, 42.0f + row * 2.3f});
    for (int i = 0; i < 4; ++i) Place(Props::Cookie(i), {-4.5f + i * 3.0f, 0.1f, kDollZ - 5}, {0, 20.0f * i, 0});

    // Scenery along both sides.
    for (int i = 0; i < 16; ++i) {
        const float z = -4.0f + i * 7.0f;
        for (float side : {-1.0f, 1.0f}) {
            // Remainders vary the spacing without a random generator, so each build looks the
            // same. For i = 1 on the right, 37 % 5 = 2 gives x = 12.5; trees stay 10.5 to 14.5
            // from the centre line.
            const float x = side * (kTrackWidth * 0.5f + 3.5f + static_cast<float>((i * 37) % 5));
            Place(Props::Tree(3.5f + static_cast<float>((i * 13) % 4)), {x, -0.6f, z + side * 2.0f}, {0, i * 40.0f, 0});
            // Each third step adds a rock 2.2 nearer to the track than its tree; the closest
            // centre is at 8.3, outside the edge at 7.
            if (i % 3 == 0) Place(Props::Rock(0.8f + (i % 2) * 0.5f), {x - side * 2.2f, -0.6f, z + 3.0f});
        }
    }
}

// Returns the rig because BuildCrowd needs its laser points. The doll and guards are turned half
// round relative to the runners.
DollRig BuildDollArea() {
    DollRig doll = BuildDoll();
    Place(doll.root, {0, 0, kDollZ}, {0, 180, 0});
    doll.root->transform().SetLocalScale(glm::vec3(1.5f));
    doll.root->AddComponent<Demo::DollHead>()->head = doll.head;
    // The drawn view: a red fan on the ground in front of the doll.
    GameObject* fan = Place(GameObject::Create("FieldOfView"), {0, 0.03f, kDollZ - 1.5f}, {0, 180, 0});
    fan->AddComponent<Platform::MeshFilter>();
    auto* fanRenderer = fan->AddComponent<Platform::MeshRenderer>();
    auto danger = Platform::Material::Create("FieldDanger", Platform::Colors::Hex(0xFF3355, 0.22f));
    danger->blend = Platform::BlendMode::Transparent;
    danger->lit = false;
    // The fan is see-through, so writing depth could hide things drawn after it.
    danger->depthWrite = false;
    fanRenderer->SetSharedMaterial(danger);
    fan->AddComponent<Demo::ViewFan>();
    // Two guards in pink beside the doll.
    for (float x : {-5.0f, 5.0f}) {
        RunnerRig rig;
        RunnerLook look{Palette::Guard, 0, false, false};
        // BuildRunner fills rig, so copying it into the pose has to come after this call.
        GameObject* guard = Place(BuildRunner(look, rig), {x, 0, kDollZ - 2}, {0, 180, 0});
        guard->transform().SetLocalScale(glm::vec3(1.25f));
        auto* pose = guard->AddComponent<Demo::DemoRunner>();
        pose->rig = rig;
        pose->clip = RunnerClip::Idle;
        pose->speed = 0.0f;
    }
    return doll;
}

// Sets the runners out in rows of ten and returns the player's. Each varied value is computed from
// i, so the crowd is the same on every run.
GameObject* BuildCrowd(const DollRig& doll) {
    GameObject* player = nullptr;
    const char* names[] = {"Mina", "Jun", "Ali", "Sara", "Leo", "Kai", "Noor", "Ivan"};
    for (int i = 0; i < kCrowd; ++i) {
        const bool isPlayer = i == 45;
        RunnerRig rig;
        // Numbers lie in 1 to 455. As 37 shares no factor with 455, the hundred runners all get
        // different ones: i = 45 gives 1676 % 455 + 1 = 312.
        RunnerLook look{isPlayer ? Palette::Finish : Palette::CrowdColors[i % std::size(Palette::CrowdColors)],
                        (i * 37 + 11) % 455 + 1};
        const int row = i / 10, col = i % 10;
        // Odd rows shift by 0.55, so runners do not stand straight behind each other. x stays
        // between -5.6 and 6.2, inside the half width of 7.
        const float x = -5.6f + col * 1.25f + (row % 2) * 0.55f;
        // The offset is at most 1.2, half the row spacing, so rows do not mix. Runner 45, in row 4
        // and column 5, starts at x = 0.65, z = 7.6.
        const float z = -2.0f + row * 2.4f + static_cast<float>((i * 7) % 5) * 0.3f;
        GameObject* runner = Place(BuildRunner(look, rig), {x, 0, z});
        auto* motion = runner->AddComponent<Demo::DemoRunner>();
        motion->rig = rig;
        // 53 shares no factor with 100, so no two runners have the same phase: i = 1 gives 0.53, i
        // = 2 gives 0.06.
        motion->phase = static_cast<float>((i * 53) % 100) / 100.0f;
        motion->speed = 2.6f + static_cast<float>(i % 5) * 0.15f;
        motion->startZ = z;
        motion->loopLength = 40.0f;
        if (i % 23 == 5) motion->clip = RunnerClip::Push;
        // Runner 74 matches both this test and the one before; the later assignment wins, so it
        // dances.
        if (i % 31 == 12) motion->clip = RunnerClip::Dance;
        if (isPlayer) {
            player = runner;
            auto* label = runner->AddComponent<Platform::WorldLabel>();
            label->text = "You";
            label->color = Palette::Gold;
            auto* trail = runner->AddComponent<Platform::TrailRenderer>();
            trail->startColor = Platform::Colors::Hex(0xFF4F8B, 0.6f);
            trail->startWidth = 0.4f;
            trail->time = 0.6f;
            trail->SetSharedMaterial(ArtKit::Shared().materials.particle);
        } else if (i % 12 == 3) {
            // Nine runners match, from 3 to 99 in steps of 12, so the eight names wrap round and
            // the last is Mina again.
            runner->AddComponent<Platform::WorldLabel>()->text = names[(i / 12) % std::size(names)];
        }
        // One runner caught by the doll's laser, with a burst of red sparks.
        if (i == 94) {
            motion->clip = RunnerClip::DieShot;
            motion->speed = 0.0f;
            GameObject* beam = GameObject::Create("DollLaser");
            auto* line = beam->AddComponent<Platform::LineRenderer>();
            line->SetSharedMaterial(ArtKit::Shared().materials.laserBeam);
            line->startWidth = 0.35f;
            line->endWidth = 0.2f;
            line->textureMode = Platform::LineTextureMode::Tile;
            auto* follow = beam->AddComponent<Demo::LaserBeam>();
            follow->from = doll.laserPoints[0];
            // The beam is a separate object that holds a pointer to the runner's transform, so the
            // runner has to live as long as the beam does.
            follow->to = &runner->transform();
            GameObject* sparks = Place(GameObject::Create("Sparks"), {0, 1.0f, 0}, {-90, 0, 0});
            // The local pose is kept, so the position set above becomes an offset of one unit over
            // the runner's origin.
            sparks->transform().SetParent(&runner->transform(), false);
            auto* ps = sparks->AddComponent<Platform::ParticleSystem>();
            ps->SetSharedMaterial(ArtKit::Shared().materials.particle);
            ps->startColor = Palette::Laser;
            ps->startColorAlt = Palette::Gold;
            ps->startSpeed = {2.0f, 5.0f};
            ps->startSize = {0.15f, 0.35f};
            ps->startLifetime = {0.4f, 0.9f};
            ps->gravityModifier = 0.6f;
            ps->rateOverTime = 40.0f;
            ps->shapeAngle = 40.0f;
            ps->simulationSpace = Platform::ParticleSpace::World;
            ps->bursts = {{0.0f, 30}};
            ps->colorOverLifetimeEnd = Platform::Colors::Clear;
            ps->Emit(40);
        }
    }
    return player;
}

void BuildCamera(GameObject& player) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Platform::Camera>();
    camera->backgroundColor = Palette::Sky;
    camera->fieldOfView = 55.0f;
    camera->farClipPlane = 400.0f;
    cam->AddComponent<Platform::CameraBrain>()->SetDefaultBlendTime(1.2f);

    // The target is a child of the player and travels with it. From 11 up and 11.5 behind, the
    // view drops 11 over 28.5, about 21 degrees, which frames the course ahead.
    Transform& lookAhead = Art::AddJoint(player.transform(), "LookAhead", {0, 0, 17});
    GameObject* running = GameObject::Create("RunningCam");
    auto* vcam = running->AddComponent<Platform::VirtualCamera>();
    vcam->SetFollow(&player.transform());
    vcam->followOffset = {0, 11.0f, -11.5f};
    vcam->SetLookAt(&lookAhead);
    vcam->lookAtOffset = {0, 0, 0};
    vcam->fieldOfView = 55.0f;
}

// The tune is synthesized into a clip while the scene is built, so no sound file is needed.
void BuildMusic() {
    using Platform::Synth::NoteFrequency;
    const Platform::Synth::Note tune[] = {
        {NoteFrequency(72), 1}, {NoteFrequency(72), 1}, {NoteFrequency(69), 1}, {NoteFrequency(72), 1},
        {NoteFrequency(74), 2}, {0, 1}, {NoteFrequency(67), 1}, {NoteFrequency(69), 2},
    };
    GameObject* music = GameObject::Create("Music");
    auto* source = music->AddComponent<Platform::AudioSource>();
    source->clip = Platform::Synth::ToClip(
        "Theme", Platform::Synth::Melody(tune, 132.0f, Platform::Synth::Wave::Triangle, {}, 0.35f));
    source->loop = true;
    source->SetVolume(0.5f);
    source->playOnAwake = true;
}

void BuildInterface() {
    const Platform::Color ink = Platform::Colors::Hex(0x2B2D42);
    GameObject* canvas = Ui::Canvas("HomeCanvas");
    // The last pair in the calls below is the anchor, such as {0.5, 1} for top centre. Offsets
    // count from it, so items at the top have a negative y and those at the bottom a positive one.
    Transform& root = canvas->transform();

    // Top bar: level, course progress, gold.
    Platform::UiImage* levelPill = Ui::Image(root, "LevelPill", {0, -110}, {330, 96}, Platform::Colors::Hex(0xFFFFFF, 0.9f),
                                             48, {0.5f, 1.0f});
    levelPill->shadowOffset = {0, -8};
    Ui::Label(levelPill->transform(), "Level", {0, 0}, {330, 96}, "LEVEL 7", 54, ink);
    Ui::ProgressBar(root, "Progress", {0, -205}, {600, 36}, 0.35f, {0.5f, 1.0f});
    Platform::UiImage* goldPill = Ui::Image(root, "GoldPill", {-190, -110}, {300, 84}, Platform::Colors::Hex(0x2B2D42, 0.75f),
                                            42, {1.0f, 1.0f});
    Platform::UiImage* coinIcon = Ui::Picture(goldPill->transform(), "Coin", {-110, 0}, {96, 96},
                                              ArtTextures::Coin());
    Ui::Label(goldPill->transform(), "Gold", {30, 0}, {200, 84}, "1,250", 50, Palette::Gold);
    Ui::Toggle(root, "Sound", {140, -110}, {150, 80}, true, {0.0f, 1.0f});

    // The home panel: a title card and the play button, shown with its in-animation.
    GameObject* panelObject = Ui::Element(root, "HomePanel", {0, 0}, {1080, 1920});
    panelObject->GetComponent<Platform::UiRect>()->fillParent = true;
    auto* panel = panelObject->AddComponent<Platform::UiPanel>();
    panel->startVisible = true;
    Transform& home = panelObject->transform();
    Platform::UiLabel* title = Ui::Label(home, "Title", {0, 660}, {900, 140}, "DOLL RUN", 124, Platform::Colors::White,
                                         {0.5f, 0.0f});
    title->outlineColor = Palette::Finish;
    Platform::UiImage* hintPill = Ui::Image(home, "HintPill", {0, 470}, {900, 100},
                                            Platform::Colors::Hex(0xFFFFFF, 0.9f), 50, {0.5f, 0.0f});
    hintPill->shadowOffset = {0, -8};
    Ui::Label(hintPill->transform(), "Hint", {0, 0}, {880, 100},
              "<color=#2BB673>GREEN LIGHT</color> run,  <color=#FF4F8B>RED LIGHT</color> freeze!", 50, ink);
    Platform::UiButton* play = Ui::Button(home, "Play", {0, 250}, {620, 170}, Palette::Finish, "TAP TO PLAY", 80,
                                          {0.5f, 0.0f});

    // Coins fly from the play button to the gold counter.
    GameObject* effects = Ui::Element(root, "Effects", {0, 0}, {0, 0});
    auto* fly = effects->AddComponent<Platform::UiFlyTo>();
    fly->sprite = ArtTextures::Coin();
    // Captures plain pointers, so these components must live as long as the button can be clicked.
    // Both centres are read at click time and therefore follow the current layout.
    play->onClick.AddListener([fly, play, coinIcon, panel] {
        fly->Fly(play->GetComponent<Platform::UiRect>()->canvasCenter(),
                 coinIcon->GetComponent<Platform::UiRect>()->canvasCenter(), 12);
        panel->Hide();
    });
    // The demo greets the viewer with a first flight once the layout has placed both ends.
    effects->AddComponent<Demo::FirstFlight>()->Aim(fly, play->GetComponent<Platform::UiRect>(),
                                                    coinIcon->GetComponent<Platform::UiRect>());
}

}  // namespace

// The doll has to exist before the crowd, and the crowd before the camera, since each step takes
// the result of the one before. Music and interface depend on neither.
void BuildDemoScene(Platform::Scene& scene) {
    LightCourse(scene, 50.0f, 150.0f);
    BuildCourse();
    const DollRig doll = BuildDollArea();
    GameObject* player = BuildCrowd(doll);
    BuildCamera(*player);
    BuildMusic();
    BuildInterface();
}

void RegisterDemoScene(Platform::World& world) { world.RegisterScene(kDemoSceneIndex, "Demo", BuildDemoScene); }

}  // namespace Doll
