/*
 * Builds the game's camera rig and switches between its views. BuildRig creates the main camera
 * with its brain, one inactive virtual camera per state and the controller that holds them in a
 * table. Camera events then arrive at SetCam, which moves the active flag from one camera to the
 * next, and at SetFollow, which gives the following cameras their target. The running state has
 * two interchangeable cameras, and SetRunningCam decides which one the table holds. No state is
 * current until the first SetCam, although curState already reads Home.
 */
#include "presentation/camera/CameraController.h"

#include "core/events/EventManager.h"
#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/runners/Player.h"
#include "model/data/SceneConstants.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presentation/art/Palette.h"

namespace Doll {
namespace {

using Platform::GameObject;
using Platform::VirtualCamera;

// Where each state's camera stands: a fixed pose, or an offset from the runner it follows (world axes) and
// the point it looks at on that runner.
struct Placement {
    CameraState state;
    const char* name;
    glm::vec3 position;  // the pose without a target, and the follow offset with one
    glm::vec3 euler;     // used when it does not look at its target
    bool looksAtTarget;
    // A non-zero offset is what makes Follow set a look-at target. With zero, the camera keeps its
    // euler angles.
    glm::vec3 lookAtOffset;
    float fieldOfView;
    // Belongs to the state being entered: going from Home to End blends over End's 1.5, not Home's
    // 1.0.
    float blendTime;
};

// Offsets use world axes, so for a runner at z 10 the running camera stands behind at z 1.5 and
// the end camera in front at z 16.5. SetFollow gives no target to Cake, Fall, Review and
// ReviewEnd, which stay at these positions.
constexpr Placement kPlacements[] = {
    {CameraState::Home, "HomeCam", {0.0f, 5.0f, -7.0f}, {24.0f, 0.0f, 0.0f}, false, {}, 50.0f, 1.0f},
    {CameraState::Running, "RunningCam", {0.0f, 8.0f, -8.5f}, {38.0f, 0.0f, 0.0f}, false, {}, 55.0f, 1.2f},
    {CameraState::Cake, "CakeCam", {0.0f, 6.0f, -1.5f}, {75.0f, 0.0f, 0.0f}, false, {}, 50.0f, 0.8f},
    {CameraState::Fall, "FallCam", {0.0f, 9.0f, -4.0f}, {65.0f, 0.0f, 0.0f}, false, {}, 55.0f, 0.5f},
    {CameraState::End, "EndCam", {0.0f, 2.6f, 6.5f}, {}, true, {0.0f, 1.1f, 0.0f}, 45.0f, 1.5f},
    {CameraState::Review, "ReviewCam", {0.0f, 26.0f, 20.0f}, {58.0f, 0.0f, 0.0f}, false, {}, 55.0f, 2.0f},
    {CameraState::ReviewEnd, "ReviewEndCam", {0.0f, 9.0f, 75.0f}, {22.0f, 180.0f, 0.0f}, false, {}, 55.0f, 1.5f},
};
// The marketing variant of the running camera: lower and closer, looking along the course.
constexpr Placement kMarketing = {
    CameraState::Running, "RunningCamMarketing", {0.0f, 4.0f, -6.0f}, {18.0f, 0.0f, 0.0f}, false, {}, 60.0f, 1.2f};

struct MadeCam {
    GameObject* object;
    VirtualCamera* vcam;
};

MadeCam MakeCam(Platform::Scene& scene, Platform::Transform& parent, const Placement& p) {
    GameObject* g = scene.CreateObject(p.name);
    g->transform().SetParent(&parent, false);
    g->transform().SetPosition(p.position);
    g->transform().SetEulerAngles(p.euler);
    auto* vcam = g->AddComponent<VirtualCamera>();
    // The same vector serves as the standing position until there is a target and as the offset
    // afterwards.
    vcam->followOffset = p.position;
    vcam->lookAtOffset = p.lookAtOffset;
    vcam->fieldOfView = p.fieldOfView;
    // Activating a camera is what makes the brain blend to it, so each one starts switched off and
    // waits for SetCam.
    g->SetActive(false);
    return {g, vcam};
}

// Gives one camera its target and does nothing if the object or its VirtualCamera is absent. A
// null target is passed on as it is.
void Follow(GameObject* cam, Platform::Transform* target) {
    if (!cam) return;
    auto* vcam = cam->GetComponent<VirtualCamera>();
    if (!vcam) return;
    vcam->SetFollow(target);
    if (vcam->lookAtOffset != glm::vec3(0.0f)) vcam->SetLookAt(target);
}

}  // namespace

CameraController* CameraController::BuildRig(Platform::Scene& scene) {
    GameObject* mainCamera = scene.CreateObject("Main Camera");
    mainCamera->SetTag("MainCamera");
    auto* camera = mainCamera->AddComponent<Platform::Camera>();
    camera->backgroundColor = Palette::Sky;
    camera->fieldOfView = 55.0f;
    camera->farClipPlane = 400.0f;
    // Draws every layer except those in the preview mask.
    camera->cullingMask = ~static_cast<uint32_t>(Layers::PreviewMask);
    auto* brain = mainCamera->AddComponent<Platform::CameraBrain>();

    GameObject* root = scene.CreateObject("CameraController");
    std::map<CameraState, CameraInfo> table;
    GameObject* normal = nullptr;
    for (const Placement& p : kPlacements) {
        const MadeCam made = MakeCam(scene, root->transform(), p);
        table[p.state] = CameraInfo{made.object, p.blendTime};
        if (p.state == CameraState::Running) normal = made.object;
    }
    // Kept out of the table because it has the same Running key and would replace the normal
    // camera there.
    GameObject* marketing = MakeCam(scene, root->transform(), kMarketing).object;

    auto* controller = root->AddComponent<CameraController>();
    controller->caminfo = std::move(table);
    controller->_brain = brain;
    controller->normalRunningCam = normal;
    controller->marketingCam = marketing;
    return controller;
}

// Makes the given state's camera the active one. A state without an entry returns before anything
// changes, curState included.
void CameraController::SetCam(CameraState cameraState) {
    auto it = caminfo.find(cameraState);
    if (it == caminfo.end()) return;
    curState = cameraState;
    // The old camera goes off before the new one goes on. When both are the same state, the
    // reverse order would leave the view without its camera. Current still needs the old key here,
    // so current_ is updated last.
    if (CameraInfo* previous = Current())
        if (GameObject* cam = previous->cam.Get()) cam->SetActive(false);
    // Set before the activation below, so the blend it starts uses the new state's time.
    if (Platform::CameraBrain* brain = _brain.Get()) brain->SetDefaultBlendTime(it->second.time);
    if (GameObject* next = it->second.cam.Get()) next->SetActive(true);
    current_ = cameraState;
}

// Returns nullptr before the first switch, or if the current state has lost its table entry.
CameraInfo* CameraController::Current() {
    if (!current_) return nullptr;
    auto it = caminfo.find(*current_);
    return it == caminfo.end() ? nullptr : &it->second;
}

const CameraInfo* CameraController::camcurrent() const {
    return const_cast<CameraController*>(this)->Current();
}

void CameraController::SetFollow(Platform::Transform* tran) {
    follow_ = tran ? tran->gameObject() : nullptr;
    for (CameraState state : {CameraState::Home, CameraState::Running, CameraState::End})
        if (auto it = caminfo.find(state); it != caminfo.end()) Follow(it->second.cam.Get(), tran);
    // Whichever running variant is not in the table now follows too, so a later swap keeps the target.
    Follow(normalRunningCam.Get(), tran);
    // One of these two is normally the table's running camera as well and simply receives the same
    // target again.
    Follow(marketingCam.Get(), tran);
}

void CameraController::SetRunningCam(bool isMarketing) {
    GameObject* cam = isMarketing ? marketingCam.Get() : normalRunningCam.Get();
    if (!cam) return;
    // Only the entry's camera is replaced, so the state's blend time stays the same for both
    // variants.
    CameraInfo& running = caminfo[CameraState::Running];
    // If the running view is live, the active flag has to move with the swap. Otherwise the new
    // camera stays inactive until SetCam turns it on.
    if (curState == CameraState::Running && current_ == CameraState::Running) {
        if (GameObject* current = running.cam.Get()) current->SetActive(false);
        running.cam = cam;
        cam->SetActive(true);
    } else {
        running.cam = cam;
    }
    GameController* game = GameController::Instance();
    // Aims at the player directly, because the chosen camera may have had no target yet. follow_
    // is not changed here.
    if (game && game->player) Follow(cam, &game->player->transform());
}

Platform::Transform* CameraController::followTarget() const {
    GameObject* o = follow_.Get();
    return o ? &o->transform() : nullptr;
}

// Only registers the listeners and does not touch the table, so it does not depend on BuildRig
// having filled it.
void CameraController::Init() {
    auto& bus = Tamsort::Core::Runtime::EventManager::Instance();
    bus.AddListener<CameraStateEvent, CameraController>(this, &CameraController::OnCameraState);
    bus.AddListener<CameraFollowEvent, CameraController>(this, &CameraController::OnCameraFollow);
}

// Removes the same two handlers that Init added, since the bus would otherwise keep calling a
// destroyed controller.
void CameraController::OnDestroy() {
    auto& bus = Tamsort::Core::Runtime::EventManager::Instance();
    bus.RemoveListener<CameraStateEvent, CameraController>(this, &CameraController::OnCameraState);
    bus.RemoveListener<CameraFollowEvent, CameraController>(this, &CameraController::OnCameraFollow);
}

// Any non-zero cameraType selects the marketing camera. Without a GameManager the normal one is
// used.
void CameraController::Start() {
    GameManager* gm = GameManager::Instance();
    SetRunningCam(gm && gm->config.cameraType != 0);
}

// Hides the current camera but leaves current_ as it is, so the next SetCam, even to the same
// state, brings a view back.
void CameraController::LateUpdate() {
    if (!spaceHidesCamera || !Platform::Input::GetKeyDown(Platform::KeyCode::Space)) return;
    if (CameraInfo* current = Current())
        if (GameObject* cam = current->cam.Get()) cam->SetActive(false);
}

}  // namespace Doll
