/*
 * Leaves the start-up scene by one of two routes: at once, when remote configuration is absent or
 * its fetch has ended, or later, when the fetch event arrives. Both routes end in LoadNextScene,
 * which has the configuration applied before it asks for the game scene. listening_ is true while
 * the event subscription is held, so OnDestroy removes it just when OnFetchCompleted has not.
 */
#include "game/flow/LoadScene.h"

#include "core/events/EventManager.h"
#include "game/flow/GameManager.h"
#include "model/data/SceneConstants.h"
#include "platform/scene/SceneManager.h"
#include "platform/util/Log.h"
#include "services/ads/AdManager.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "services/tracking/TrackingManager.h"

namespace Doll {

using Tamsort::Core::Runtime::EventManager;
using Tamsort::Core::Runtime::RemoteConfigFetched;

void LoadScene::Start() {
    Platform::Log::SetFilter(Platform::LogLevel::Error);
    if (auto* ads = Tamsort::Ads::AdManager::Instance()) ads->SetAdsConfig(true, true, true, true, true, true, 20, 20, 20);
    auto* remote = Tamsort::RemoteConfig::RemoteConfigManager::Instance();
    // A fetch that already ended, well or badly, has nothing more to say: waiting for its event would be for ever.
    if (!remote || remote->IsFetchedSuccess || remote->IsFetchFinished()) {
        LoadNextScene();
        return;
    }
    listening_ = true;
    EventManager::Instance().AddListener<RemoteConfigFetched, LoadScene>(this, &LoadScene::OnFetchCompleted);
}

void LoadScene::OnFetchCompleted(const RemoteConfigFetched&) {
    // Unsubscribing first makes this a one-shot: a later fetch event cannot load the scene a
    // second time.
    EventManager::Instance().RemoveListener<RemoteConfigFetched, LoadScene>(this, &LoadScene::OnFetchCompleted);
    listening_ = false;
    LoadNextScene();
}

void LoadScene::OnDestroy() {
    if (listening_)
        EventManager::Instance().RemoveListener<RemoteConfigFetched, LoadScene>(this, &LoadScene::OnFetchCompleted);
}

void LoadScene::LoadNextScene() {
    Tamsort::Tracking::TrackingManager::TrackUserProperty("is_developer", "false");
    if (auto* gm = GameManager::Instance()) gm->LoadDataByRemoteConfig();
    Platform::SceneManager::LoadScene(Scenes::Gameplay_1);
}

}  // namespace Doll
