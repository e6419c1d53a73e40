#pragma once
#include "core/singleton/Singleton.h"
#include "platform/scene/ObjRef.h"
#include "platform/scene/Transform.h"

namespace Doll {

enum class CameraState : uint8_t { Home = 0, Running = 1, Cake = 2, Fall = 3, End = 4, Review = 5, ReviewEnd = 6 };

// Switches the game's view between its camera states and makes the home, running and end views follow
// the player's runner.
class CameraController : public Tamsort::Core::Runtime::SerializedSingleton<CameraController> {
public:
    void SetCam(CameraState cameraState);
    void SetFollow(Platform::Transform* tran);

    CameraState curState = CameraState::Home;
    Platform::Transform* followTarget() const;

protected:
    void Init() override {}

private:
    Platform::ObjRef<Platform::GameObject> follow_;
};

}  // namespace Doll
