#pragma once
#include "core/singleton/Singleton.h"
#include "ui/EndGameCanvas.h"
#include "ui/HomeCanvas.h"
#include "ui/LeaderBoardCanvas.h"
#include "ui/RenameCanvas.h"
#include "ui/TutorialCanvas.h"

namespace Doll {

// The registry of every screen of the game scene.
class UIMainManager : public Tamsort::Core::Runtime::Singleton<UIMainManager> {
public:
    HomeCanvas* homeCanvas = nullptr;
    Doll::RenameCanvas* RenameCanvas = nullptr;
    Doll::TutorialCanvas* TutorialCanvas = nullptr;
    LeaderBoardCanvas* leaderBoardCanvas = nullptr;
    EndGameCanvas* endGameCanvas = nullptr;

protected:
    void Init() override;
};

}  // namespace Doll
