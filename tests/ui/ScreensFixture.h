#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/Level.h"
#include "platform/sdk/SdkHost.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiPanel.h"
#include "services/ads/AdManager.h"
#include "services/tracking/ITracker.h"
#include "services/tracking/TrackingManager.h"
#include "tests/game/flow/GameFlowFixture.h"
#include "tests/support/SqliteQuery.h"
#include "ui/UIMainManager.h"

namespace DollTest {

// Every analytics call the screens make, as "name" or "name param=value" lines.
class ScreenAnalytics : public Tamsort::Tracking::ITracker {
public:
    std::vector<std::string> lines;

    void Init() override {}
    void TrackScreen(std::string_view) override {}
    void TrackEvent(std::string_view e) override { lines.emplace_back(e); }
    void TrackEvent(std::string_view e, std::string_view p, std::string_view v) override {
        lines.push_back(std::string(e) + " " + std::string(p) + "=" + std::string(v));
    }
    void TrackEvent(std::string_view e, std::string_view p, int v) override {
        lines.push_back(std::string(e) + " " + std::string(p) + "=" + std::to_string(v));
    }
    void TrackEvent(std::string_view e, std::string_view, std::string_view, std::string_view, std::string_view) override {
        lines.emplace_back(e);
    }
    void TrackEvent(std::string_view e, std::string_view, std::string_view, std::string_view, int) override {
        lines.emplace_back(e);
    }
    void TrackEvent(std::string_view e, std::string_view, int, std::string_view, int) override { lines.emplace_back(e); }
    void TrackEvent(std::string_view e, std::string_view, std::string_view, std::string_view, std::string_view,
                    std::string_view, std::string_view) override {
        lines.emplace_back(e);
    }
    void TrackEvent(std::string_view e, std::string_view, std::string_view, std::string_view, std::string_view,
                    std::string_view, int) override {
        lines.emplace_back(e);
    }
    void TrackUserProperty(std::string_view, std::string_view) override {}
    void SetCollectDataEnabled(bool) override {}
    void TrackLevelStart(int) override {}
    void TrackLevelCompleted(int level, int time) override {
        lines.push_back("level_completed " + std::to_string(level) + " " + std::to_string(time));
    }
    void TrackLevelFail(int level, int time) override {
        lines.push_back("level_fail " + std::to_string(level) + " " + std::to_string(time));
    }

    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
};

// The real game booted headless with quick ads (a video earns its reward after 0.2 s), level 0 loaded and
// the screens built; analytics calls are recorded.
class ScreensFixture : public GameFlowFixture {
protected:
    static constexpr float kVideoSeconds = 0.2f;

    void SetUp() override {
        GameFlowFixture::SetUp();
        ASSERT_TRUE(StepUntilLevelLoaded());
        auto tracker = std::make_unique<ScreenAnalytics>();
        tracker_ = tracker.get();
        Tamsort::Tracking::TrackingManager::trackers.push_back(std::move(tracker));
    }

    Platform::SdkSettings Settings() override {
        Platform::SdkSettings s = GameFlowFixture::Settings();
        s.ads.initDelaySeconds = 0.05;
        s.ads.loadDelaySeconds = 0.05;
        s.ads.rewardedSeconds = kVideoSeconds;
        s.ads.interstitialSeconds = 0.1;
        return s;
    }

    Doll::UIMainManager& Ui() { return *Doll::UIMainManager::Instance(); }
    Doll::HomeCanvas& Home() { return *Ui().homeCanvas; }
    // The home screen comes in afresh, as after a level load.
    void ShowHome() {
        Home().UiElement()->Hide(/*instant=*/true);
        Home().SetInfo();
        SettlePanels();
    }
    static bool Shown(const Platform::ObjRef<Platform::GameObject>& g) { return g && g->activeSelf(); }
    Platform::AdNetwork& Ads() { return engine_->System<Platform::SdkHost>().ads(); }
    Tamsort::Ads::AdManager& AdManager() { return *Tamsort::Ads::AdManager::Instance(); }
    ScreenAnalytics& Tracked() { return *tracker_; }

    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Until the rewarded video is ready to show.
    void WaitForVideo() {
        ASSERT_TRUE(StepUntil([this] { return AdManager().IsRewardedVideoLoaded(); }, 600));
    }
    // A panel's in or out animation played to its end.
    void SettlePanels() { StepSeconds(0.6f); }

    // The gold the store holds on disk, as another reader of the file sees it.
    int SavedGold() {
        const auto rows = QuerySqlite(data_.path() / "prefs.sqlite3", "SELECT value FROM prefs WHERE key = 'gold'");
        return rows.empty() ? -1 : std::stoi(rows[0][0]);
    }

    // A press on a button as the pointer makes it: refused when the button or its panel takes no input.
    static bool Press(Platform::GameObject* buttonObject) {
        auto* button = buttonObject ? buttonObject->GetComponent<Platform::UiButton>() : nullptr;
        return button && button->Click();
    }
    static Platform::GameObject* Child(Platform::GameObject& root, std::string_view path) {
        Platform::Transform* t = root.transform().Find(path);
        return t ? t->gameObject() : nullptr;
    }

    ScreenAnalytics* tracker_ = nullptr;
};

}  // namespace DollTest
