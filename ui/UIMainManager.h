#pragma once
#include <functional>

#include "core/singleton/Singleton.h"
#include "game/flow/ViewEvents.h"
#include "platform/scene/ObjRef.h"
#include "ui/daily/DailyChallengeCanvas.h"
#include "ui/daily/DailyRewardPanel.h"
#include "ui/end/EndGameCanvas.h"
#include "ui/home/HomeCanvas.h"
#include "ui/home/SettingsCanvas.h"
#include "ui/luckyspin/LuckySpinUIPanel.h"
#include "ui/meta/LeaderBoardCanvas.h"
#include "ui/meta/LuckyRollCanvas.h"
#include "ui/meta/RenameUI.h"
#include "ui/meta/TutorialCanvas.h"
#include "ui/minigames/CakeCanvas.h"
#include "ui/minigames/MarblesCanvas.h"
#include "ui/minigames/SmashingHammerCanvas.h"
#include "ui/minigames/TugCanvas.h"
#include "ui/notice/SaveNotice.h"
#include "ui/reward/BarGold.h"
#include "ui/reward/ReceiveUI.h"
#include "ui/run/ComboCanvas.h"
#include "ui/run/CountPlayerCanvas.h"
#include "ui/run/IngameCanvas.h"
#include "ui/run/PopUpCanvas.h"
#include "ui/skins/SkinCanvas.h"

namespace Platform {
class Joystick;
class Transform;
}  // namespace Platform

namespace Doll {

// The registry of every screen of the game scene, which it builds when it is created; and two services used
// from many places: paying gold with the flying coins, and an interstitial when a pop-up closes.
//
// The smashing hammer's panel joins this registry with its game, as the cookie game's, the tug of war's and
// the marbles game's have.
class UIMainManager : public Tamsort::Core::Runtime::Singleton<UIMainManager> {
public:
    // Makes a dimming background for the panel framework's queue.
    std::function<Platform::GameObject*()> background;
    BarGold* barGold = nullptr;
    HomeCanvas* homeCanvas = nullptr;
    EndGameCanvas* endGameCanvas = nullptr;
    IngameCanvas* ingameCanvas = nullptr;
    CountPlayerCanvas* countPlayerCanvas = nullptr;
    Doll::SkinCanvas* SkinCanvas = nullptr;
    DailyRewardPanel* DailyRewardCanvas = nullptr;
    DailyChallengeCanvas* dailyChallengeCanvas = nullptr;
    LeaderBoardCanvas* leaderBoardCanvas = nullptr;
    Doll::PopUpCanvas* PopUpCanvas = nullptr;
    Doll::ComboCanvas* ComboCanvas = nullptr;
    RenameUI* RenameCanvas = nullptr;
    Doll::TutorialCanvas* TutorialCanvas = nullptr;
    Doll::CakeCanvas* CakeCanvas = nullptr;
    Doll::TugCanvas* TugCanvas = nullptr;
    Doll::MarblesCanvas* MarblesCanvas = nullptr;
    SmashingHammerCanvas* smashingHammerPanel = nullptr;
    ReceiveUI* receivePanel = nullptr;
    LuckySpinUIPanel* luckySpinPanel = nullptr;
    LuckyRollCanvas* luckyRollPanel = nullptr;
    Doll::SettingsCanvas* SettingsCanvas = nullptr;
    Doll::SaveNotice* SaveNotice = nullptr;
    Platform::ObjRef<Platform::Joystick> joystick;

    // Coins fly from `trns` to the gold counter; `num` gold is added (and saved) when they land.
    void GetCoin(Platform::Transform* trns, int num);
    // The same flight with no gold.
    void GetCoinEff(Platform::Transform* trns, int num);
    // An interstitial, when the remote switch allows one after a pop-up closes.
    void ShowInterClosePopup();
    // A station's screen came up (`shown`) or went: while it is up, the run's header and any hint make way.
    void StationScreenShown(bool shown);

    static constexpr int kBackgroundsInAdvance = 3;

    void OnDestroy() override;

protected:
    void Init() override;

private:
    // What the rules raise for the screens.
    void OnTutorialStep(const TutorialStepEvent& e);
    void OnTutorialDone(const TutorialDoneEvent& e);
    void OnLevelReady(const LevelReadyEvent& e);
    void OnRunnerCount(const RunnerCountEvent& e);
    void OnRunResult(const RunResultEvent& e);
    void OnRunResumed(const RunResumedEvent& e);
    void OnNPCPushedOut(const NPCPushedOutEvent& e);
    void OnGoldEarned(const GoldEarnedEvent& e);
    void OnBoosterRewarded(const BoosterRewardedEvent& e);
    void OnSaveFault(const SaveFaultEvent& e);
};

}  // namespace Doll
