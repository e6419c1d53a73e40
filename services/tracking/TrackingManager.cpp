/*
 * Builds the active back-ends from trackerTypes and fans each static call out to them. The list
 * and the collecting flag are static, so callers need no instance; while the list is empty, before
 * Init or after OnDestroy, a tracking call reaches nobody. Events, user properties and level
 * operations pass the flag's check first, whereas screens and the switch itself go straight to the
 * list.
 */
#include "services/tracking/TrackingManager.h"

#include "platform/loop/Engine.h"
#include "platform/sdk/SdkHost.h"
#include "services/tracking/FacebookTracker.h"
#include "services/tracking/FirebaseTracker.h"
#include "services/tracking/GameAnalyticTracker.h"

namespace Tamsort::Tracking {

// The back-ends are given services of the engine's SdkHost, so the engine must be current and hold
// that system when this runs.
std::unique_ptr<ITracker> TrackingManager::Create(TrackerType type) {
    Platform::SdkHost& sdk = Platform::Engine::Current().System<Platform::SdkHost>();
    switch (type) {
        case TrackerType::Firebase: return std::make_unique<FirebaseTracker>(sdk.firebaseAnalytics());
        case TrackerType::Facebook: return std::make_unique<FacebookTracker>(sdk.facebook(), sdk.dispatcher());
        case TrackerType::GameAnalytic: return std::make_unique<GameAnalyticTracker>(sdk.gameAnalytics(), sdk.ads());
    }
    // Reached only by a value outside the three enumerators, such as 3 cast to TrackerType; Init
    // then skips that entry.
    return nullptr;
}

void TrackingManager::Init() {
    // The list is static and may still be filled from an earlier Init; without this, each event
    // would be sent twice.
    trackers.clear();
    trackers.reserve(trackerTypes.size());
    for (TrackerType type : trackerTypes) {
        std::unique_ptr<ITracker> tracker = Create(type);
        if (!tracker) continue;
        // Initialised before it joins the list, so no call through the manager can reach a
        // back-end that is not yet set up. A type entered twice in trackerTypes gives two
        // back-ends, and both get every call.
        tracker->Init();
        trackers.push_back(std::move(tracker));
    }
}

void TrackingManager::OnApplicationQuit() {
    // One flush of the host's shared analytics, not one per back-end. It has to come before
    // OnDestroy, since an emptied list skips it.
    if (!trackers.empty()) Platform::Engine::Current().System<Platform::SdkHost>().analytics().Flush();
}

void TrackingManager::OnDestroy() {
    // Another manager object that is not the current instance must not empty the list the current
    // one still uses.
    if (Instance() == this) trackers.clear();
}

void TrackingManager::SetEnableUserDataCollected(bool isEnabled) {
    CanCollectUserData = isEnabled;
    // Not gated by the flag, or switching off would never reach the back-ends.
    ForEachTracker([&](ITracker& t) { t.SetCollectDataEnabled(isEnabled); });
}

void TrackingManager::TrackScreen(std::string_view screen) {
    // Sent whatever the flag says; each back-end decides what to do with a screen.
    ForEachTracker([&](ITracker& t) { t.TrackScreen(screen); });
}

void TrackingManager::TrackEvent(std::string_view e) {
    // The lambda captures the view by reference, which holds because the loop finishes before this
    // returns; a deferred call would need copies.
    ForEachTrackerIfCollecting([&](ITracker& t) { t.TrackEvent(e); });
}

void TrackingManager::TrackEvent(std::string_view e, std::string_view p, std::string_view v) {
    ForEachTrackerIfCollecting([&](ITracker& t) { t.TrackEvent(e, p, v); });
}

void TrackingManager::TrackEvent(std::string_view e, std::string_view p, int v) {
    ForEachTrackerIfCollecting([&](ITracker& t) { t.TrackEvent(e, p, v); });
}

void TrackingManager::TrackEvent(std::string_view e, std::string_view p1, std::string_view v1, std::string_view p2,
                                 std::string_view v2) {
    ForEachTrackerIfCollecting([&](ITracker& t) { t.TrackEvent(e, p1, v1, p2, v2); });
}

void TrackingManager::TrackEvent(std::string_view e, std::string_view p1, std::string_view v1, std::string_view p2,
                                 int v2) {
    ForEachTrackerIfCollecting([&](ITracker& t) { t.TrackEvent(e, p1, v1, p2, v2); });
}

void TrackingManager::TrackEvent(std::string_view e, std::string_view p1, int v1, std::string_view p2, int v2) {
    ForEachTrackerIfCollecting([&](ITracker& t) { t.TrackEvent(e, p1, v1, p2, v2); });
}

void TrackingManager::TrackEvent(std::string_view e, std::string_view p1, std::string_view v1, std::string_view p2,
                                 std::string_view v2, std::string_view p3, std::string_view v3) {
    ForEachTrackerIfCollecting([&](ITracker& t) { t.TrackEvent(e, p1, v1, p2, v2, p3, v3); });
}

void TrackingManager::TrackEvent(std::string_view e, std::string_view p1, std::string_view v1, std::string_view p2,
                                 std::string_view v2, std::string_view p3, int v3) {
    ForEachTrackerIfCollecting([&](ITracker& t) { t.TrackEvent(e, p1, v1, p2, v2, p3, v3); });
}

void TrackingManager::TrackUserProperty(std::string_view name, std::string_view value) {
    ForEachTrackerIfCollecting([&](ITracker& t) { t.TrackUserProperty(name, value); });
}

void TrackingManager::TrackLevelStart(int level) {
    // Passed on as a level operation, not turned into an event here, so each back-end chooses its
    // own form; GameAnalyticTracker sends progression events.
    ForEachTrackerIfCollecting([&](ITracker& t) { t.TrackLevelStart(level); });
}

void TrackingManager::TrackLevelCompleted(int level, int playTime) {
    ForEachTrackerIfCollecting([&](ITracker& t) { t.TrackLevelCompleted(level, playTime); });
}

void TrackingManager::TrackLevelFail(int level, int playTime) {
    ForEachTrackerIfCollecting([&](ITracker& t) { t.TrackLevelFail(level, playTime); });
}

}  // namespace Tamsort::Tracking
