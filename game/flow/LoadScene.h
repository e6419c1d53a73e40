#pragma once
#include "core/events/GameEvents.h"
#include "platform/scene/Component.h"

namespace Doll {

// The start-up scene's step: once remote configuration has answered (or given up), apply it and load the game.
class LoadScene : public Platform::Component {
public:
    void Start() override;
    void OnDestroy() override;

private:
    void OnFetchCompleted(const Tamsort::Core::Runtime::RemoteConfigFetched& e);
    void LoadNextScene();

    bool listening_ = false;
};

}  // namespace Doll
