#include "presentation/camera/CameraController.h"

#include "platform/scene/GameObject.h"

namespace Doll {

void CameraController::SetCam(CameraState cameraState) { curState = cameraState; }

void CameraController::SetFollow(Platform::Transform* tran) { follow_ = tran ? tran->gameObject() : nullptr; }

Platform::Transform* CameraController::followTarget() const {
    Platform::GameObject* o = follow_.Get();
    return o ? &o->transform() : nullptr;
}

}  // namespace Doll
