#pragma once
#include <cstdint>
#include <map>
#include <optional>

#include "core/singleton/Singleton.h"
#include "game/flow/ViewEvents.h"
#include "model/data/CourseKinds.h"
#include "platform/scene/ObjRef.h"
#include "platform/scene/Transform.h"

namespace Platform {
class CameraBrain;
class Scene;
}  // namespace Platform

namespace Doll {

// One camera state: its virtual camera object and the blend time of a switch to it.
struct CameraInfo {
    Platform::ObjRef<Platform::GameObject> cam;
    float time = 1.0f;
};

// Switches the game's view between its camera states on the engine's camera rig: each state is a virtual
// camera object, and activating one makes the rig's brain blend to it over the state's time. The home,
// running and end views follow the player's runner.
class CameraController : public Tamsort::Core::Runtime::SerializedSingleton<CameraController> {
public:
    std::map<CameraState, CameraInfo> caminfo;
    Platform::ObjRef<Platform::CameraBrain> _brain;
    Platform::ObjRef<Platform::GameObject> marketingCam;
    Platform::ObjRef<Platform::GameObject> normalRunningCam;
    bool outliner = false;  // the outline effect's switch (the renderer has no outline pass yet)
    CameraState curState = CameraState::Home;
    bool useCameraReview = false;
    // A capture tool: Space switches the current camera off. Off in play, where Space is an ordinary key.
    bool spaceHidesCamera = false;

    // Switches to the state's camera; a state without an entry changes nothing.
    void SetCam(CameraState cameraState);
    // The home, running (both variants) and end cameras follow the transform.
    void SetFollow(Platform::Transform* tran);
    // The marketing or the normal running camera becomes the running state's camera.
    void SetRunningCam(bool isMarketing);
    void SetActiveOutline(bool active) { outliner = active; }

    // The state switched to last, or nullptr before the first switch.
    const CameraInfo* camcurrent() const;
    Platform::Transform* followTarget() const;

    void Start() override;
    void LateUpdate() override;

    // The game scene's camera rig: the main camera with the brain, and one placed virtual camera per state
    // (all inactive until switched to), under a new controller object.
    static CameraController* BuildRig(Platform::Scene& scene);

    void OnDestroy() override;

protected:
    void Init() override;

private:
    void OnCameraState(const CameraStateEvent& e) { SetCam(e.state); }
    void OnCameraFollow(const CameraFollowEvent& e) { SetFollow(e.target); }
    CameraInfo* Current();
    std::optional<CameraState> current_;  // the key of the current state's entry
    Platform::ObjRef<Platform::GameObject> follow_;
};

}  // namespace Doll
