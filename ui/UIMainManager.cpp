#include "ui/UIMainManager.h"

#include "platform/scene/GameObject.h"

namespace Doll {

void UIMainManager::Init() {
    // Each screen lives on its own child object, so screens show and hide independently.
    auto add = [this](const char* name) {
        Platform::GameObject* child = Platform::GameObject::Create(name);
        child->transform().SetParent(&transform());
        return child;
    };
    homeCanvas = add("HomeCanvas")->AddComponent<HomeCanvas>();
    RenameCanvas = add("RenameCanvas")->AddComponent<Doll::RenameCanvas>();
    TutorialCanvas = add("TutorialCanvas")->AddComponent<Doll::TutorialCanvas>();
    leaderBoardCanvas = add("LeaderBoardCanvas")->AddComponent<LeaderBoardCanvas>();
    endGameCanvas = add("EndGameCanvas")->AddComponent<EndGameCanvas>();
}

}  // namespace Doll
