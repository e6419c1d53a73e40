/*
 * Builds the game scene's UI in code and connects it to the event bus. Init subscribes the
 * handlers, then creates three stacked canvases and fills them with screens, keeping pointers to
 * them for callers elsewhere. After that the flow is one-way: an event arrives, and its handler
 * turns it into a call on a screen or on the coin attractor. OnDestroy takes the same
 * subscriptions back. The public methods serve callers that want coins, an interstitial or a clear
 * view over a station's game.
 */
#include "ui/UIMainManager.h"

#include "core/events/EventManager.h"
#include "game/flow/GameManager.h"
#include "platform/input/Joystick.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiFlyTo.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiRect.h"
#include "services/ads/AdManager.h"
#include "ui/framework/Pictures.h"
#include "ui/framework/ScreenKit.h"
#include "ui/home/BoosterCanvas.h"
#include "ui/reward/ParticleAttractorManager.h"
#include "ui/run/JoystickView.h"

namespace Doll {

namespace Kit = ScreenKit;
using Platform::GameObject;
using Tamsort::Core::Runtime::EventManager;

namespace {

// Canvases from the bottom up: the run's header and notices, the screens, then the gold counter with the
// coins flying to it over every screen.
constexpr int kHudOrder = 0;
constexpr int kScreenOrder = 10;
constexpr int kTopOrder = 20;

GameObject* FullCanvasElement(Platform::Transform& parent, std::string name) {
    GameObject* g = Platform::UiFactory::Element(parent, std::move(name), {0, 0}, {1080, 1920});
    g->GetComponent<Platform::UiRect>()->fillScreen = true;
    return g;
}

}  // namespace

void UIMainManager::Init() {
    EventManager& bus = EventManager::Instance();
    // The bus is handed a raw `this`, so each subscription here needs its matching RemoveListener
    // in OnDestroy. Add or drop the two together.
    bus.AddListener<TutorialStepEvent, UIMainManager>(this, &UIMainManager::OnTutorialStep);
    bus.AddListener<TutorialDoneEvent, UIMainManager>(this, &UIMainManager::OnTutorialDone);
    bus.AddListener<LevelReadyEvent, UIMainManager>(this, &UIMainManager::OnLevelReady);
    bus.AddListener<RunnerCountEvent, UIMainManager>(this, &UIMainManager::OnRunnerCount);
    bus.AddListener<RunResultEvent, UIMainManager>(this, &UIMainManager::OnRunResult);
    bus.AddListener<RunResumedEvent, UIMainManager>(this, &UIMainManager::OnRunResumed);
    bus.AddListener<NPCPushedOutEvent, UIMainManager>(this, &UIMainManager::OnNPCPushedOut);
    bus.AddListener<GoldEarnedEvent, UIMainManager>(this, &UIMainManager::OnGoldEarned);
    bus.AddListener<BoosterRewardedEvent, UIMainManager>(this, &UIMainManager::OnBoosterRewarded);
    bus.AddListener<SaveFaultEvent, UIMainManager>(this, &UIMainManager::OnSaveFault);

    // Captures nothing, so a copy of this factory does not depend on the manager. It has to be
    // assigned before PrepareBackgroundQueue below, which receives it.
    background = [] {
        GameObject* g = GameObject::Create("Background");
        g->AddComponent<Platform::UiRect>();
        g->AddComponent<Platform::UiDimmer>();
        return g;
    };
    Platform::UiPanel::PrepareBackgroundQueue(background, &transform(), kBackgroundsInAdvance);
    // Looked up before the HUD is built, because JoystickView is given this reference a few lines
    // down.
    joystick = Platform::Joystick::Find("Joystick");

    Platform::Transform& hud = Kit::Canvas(transform(), "HudCanvas", kHudOrder)->transform();
    FullCanvasElement(hud, "Joystick")->AddComponent<JoystickView>()->joystick = joystick;
    ingameCanvas = IngameCanvas::Create(hud);
    countPlayerCanvas = CountPlayerCanvas::Create(hud);
    // The `Doll::` prefix is required here: the member of the same name hides the class inside
    // this method, so a bare `CakeCanvas::Create` would not name the type plainly. The same goes
    // for the other prefixed calls.
    CakeCanvas = Doll::CakeCanvas::Create(hud);
    TugCanvas = Doll::TugCanvas::Create(hud);
    MarblesCanvas = Doll::MarblesCanvas::Create(hud);
    TutorialCanvas = Doll::TutorialCanvas::Create(hud);
    PopUpCanvas = Doll::PopUpCanvas::Create(hud, hud);
    ComboCanvas = Doll::ComboCanvas::Create(hud);

    Platform::Transform& screens = Kit::Canvas(transform(), "ScreenCanvas", kScreenOrder)->transform();
    homeCanvas = HomeCanvas::Create(screens);
    SkinCanvas = Doll::SkinCanvas::Create(screens);
    DailyRewardCanvas = DailyRewardPanel::Create(screens);
    dailyChallengeCanvas = DailyChallengeCanvas::Create(screens);
    luckySpinPanel = LuckySpinUIPanel::Create(screens);
    luckyRollPanel = LuckyRollCanvas::Create(screens);
    SettingsCanvas = Doll::SettingsCanvas::Create(screens);
    leaderBoardCanvas = LeaderBoardCanvas::Create(screens);
    endGameCanvas = EndGameCanvas::Create(screens);
    smashingHammerPanel = SmashingHammerCanvas::Create(screens);
    receivePanel = ReceiveUI::Create(screens);
    RenameCanvas = RenameUI::Create(screens);

    Platform::Transform& top = Kit::Canvas(transform(), "TopCanvas", kTopOrder)->transform();
    barGold = BarGold::Create(top);
    SaveNotice = Doll::SaveNotice::Create(top);
    GameObject* coins = FullCanvasElement(top, "ParticleAttractor");
    auto* fly = coins->AddComponent<Platform::UiFlyTo>();
    fly->sprite = PictureTexture("coin");
    auto* attractor = coins->AddComponent<ParticleAttractorManager>();
    attractor->_attractor = fly;
    // Reads barGold->coin, so BarGold must be created before the attractor is set up.
    attractor->destination = barGold->coin;
}

void UIMainManager::OnDestroy() {
    EventManager& bus = EventManager::Instance();
    bus.RemoveListener<TutorialStepEvent, UIMainManager>(this, &UIMainManager::OnTutorialStep);
    bus.RemoveListener<TutorialDoneEvent, UIMainManager>(this, &UIMainManager::OnTutorialDone);
    bus.RemoveListener<LevelReadyEvent, UIMainManager>(this, &UIMainManager::OnLevelReady);
    bus.RemoveListener<RunnerCountEvent, UIMainManager>(this, &UIMainManager::OnRunnerCount);
    bus.RemoveListener<RunResultEvent, UIMainManager>(this, &UIMainManager::OnRunResult);
    bus.RemoveListener<RunResumedEvent, UIMainManager>(this, &UIMainManager::OnRunResumed);
    bus.RemoveListener<NPCPushedOutEvent, UIMainManager>(this, &UIMainManager::OnNPCPushedOut);
    bus.RemoveListener<GoldEarnedEvent, UIMainManager>(this, &UIMainManager::OnGoldEarned);
    bus.RemoveListener<BoosterRewardedEvent, UIMainManager>(this, &UIMainManager::OnBoosterRewarded);
    bus.RemoveListener<SaveFaultEvent, UIMainManager>(this, &UIMainManager::OnSaveFault);
}

void UIMainManager::OnTutorialStep(const TutorialStepEvent& e) {
    if (TutorialCanvas) TutorialCanvas->SetInfo(e.type);
}

void UIMainManager::OnTutorialDone(const TutorialDoneEvent& e) {
    if (TutorialCanvas) TutorialCanvas->OnTutorComplete(e.delay);
}

// Only one of the two screens opens. When a name is asked for, the home screen is not shown from
// here.
void UIMainManager::OnLevelReady(const LevelReadyEvent& e) {
    if (e.askName)
        RenameCanvas->Show();
    else
        homeCanvas->SetInfo();
}

void UIMainManager::OnRunnerCount(const RunnerCountEvent& e) {
    if (countPlayerCanvas) countPlayerCanvas->SetNumberPlayer(e.count);
}

// The two screens are alternatives for one result. The run's time goes only to the leaderboard;
// the end screen takes no time.
void UIMainManager::OnRunResult(const RunResultEvent& e) {
    if (e.toLeaderBoard)
        leaderBoardCanvas->SetInfo(e.win, e.gold, e.time, e.rank);
    else
        endGameCanvas->SetInfo(e.win, e.gold, e.rank);
}

// Takes the end screen down when the run goes on. The leaderboard is not touched.
void UIMainManager::OnRunResumed(const RunResumedEvent&) {
    if (endGameCanvas) endGameCanvas->Hide();
}

// One push feeds two displays: the pop-up gets the cause and the name, and the combo is updated
// first and asked for its bonus gold second.
void UIMainManager::OnNPCPushedOut(const NPCPushedOutEvent& e) {
    if (PopUpCanvas) PopUpCanvas->SetInfo(e.cause, e.name);
    if (ComboCanvas) {
        ComboCanvas->SetInfo();
        ComboCanvas->GetBonusGold();
    }
}

// Without a source transform the coins start from the run's header: `from` null and gold 50 gives
// Pay(header transform, 50). `taken` is the answer to whoever raised the event. It is set only
// after Pay has been called, so with no attractor it keeps its value and the sender can tell that
// the gold was not handled here. It is written through a const reference, so the field has to stay
// mutable.
void UIMainManager::OnGoldEarned(const GoldEarnedEvent& e) {
    ParticleAttractorManager* coins = ParticleAttractorManager::Instance();
    if (!coins) return;
    coins->Pay(e.from ? e.from : (ingameCanvas ? &ingameCanvas->transform() : nullptr), e.gold);
    e.taken = true;
}

// The strip is not held by this manager, so it is searched for on each event. Inactive objects are
// included because the strip may be hidden when the reward arrives, and it would otherwise keep
// its old look.
void UIMainManager::OnBoosterRewarded(const BoosterRewardedEvent&) {
    if (BoosterCanvas* strip = Platform::FindObjectOfType<BoosterCanvas>(/*includeInactive=*/true)) strip->SetVideo();
}

void UIMainManager::OnSaveFault(const SaveFaultEvent& e) {
    if (SaveNotice) SaveNotice->SetInfo(e.fault);
}

// The gold travels with the coins, so with no attractor this call does nothing and adds no gold.
void UIMainManager::GetCoin(Platform::Transform* trns, int num) {
    if (ParticleAttractorManager* coins = ParticleAttractorManager::Instance()) coins->Pay(trns, num);
}

// The amount is ignored on purpose: Spawn only shows the flight, while Pay would add gold. Use
// this one when the gold has already been credited.
void UIMainManager::GetCoinEff(Platform::Transform* trns, int) {
    if (ParticleAttractorManager* coins = ParticleAttractorManager::Instance()) coins->Spawn(trns, {});
}

// The header is hidden and brought back in pairs, but a hint is only hidden: closing the station
// does not restore it.
void UIMainManager::StationScreenShown(bool shown) {
    if (ingameCanvas) {
        if (shown)
            ingameCanvas->Hide();
        else
            ingameCanvas->Show();
    }
    // A hint of the run ("Drag anywhere to run!") means nothing over the station's game.
    if (shown && TutorialCanvas && TutorialCanvas->IsVisible()) TutorialCanvas->Hide();
}

// Shows nothing when the config switch is off or no ad manager exists, and the caller is not told,
// so nothing should wait on the ad.
void UIMainManager::ShowInterClosePopup() {
    if (!GameManager::Instance()->config.showInterClosePopup) return;
    if (auto* ads = Tamsort::Ads::AdManager::Instance()) ads->ShowInterstitialAds({});
}

}  // namespace Doll
