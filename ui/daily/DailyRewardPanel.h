#pragma once
#include <array>

#include "platform/loop/Routine.h"
#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"

namespace Platform {
class GameObject;
class Transform;
class UiButton;
class UiImage;
class UiLabel;
}  // namespace Platform

namespace Doll {

class DailyRewardProfile;

// One day of the week on the panel: received, today's (unlocked) or locked, with what it pays.
struct DailyRewardItem {
    Platform::ObjRef<Platform::UiImage> tile, imgItem;
    Platform::ObjRef<Platform::UiLabel> txtDay, txtNumber;
    Platform::ObjRef<Platform::GameObject> receivedGo, lockGo, sunGo;
};

// The seven-day calendar: today's reward is claimed here once; the panel cannot be left before, unless the day
// is one nothing can claim.
class DailyRewardPanel : public BaseUI {
public:
    std::array<DailyRewardItem, 7> DailyRewardItems;
    Platform::ObjRef<Platform::UiButton> claimBtn, btnClose;
    Platform::ObjRef<Platform::UiLabel> txtNext;

    static DailyRewardPanel* Create(Platform::Transform& parent);

    // The home screen's offer when it appears: a frame later, the panel opens if a day is waiting.
    void ShowNextDay();
    // The home screen's button.
    void OnHomeButton();
    void OnClaimClick();
    void OnClose();
    // Lays the week out from the saved state.
    void SetInfo();
    void OnInAnimationStart() override;
    void Update() override;

    // Seconds between a claim and the panel closing, while the coins fly.
    static constexpr float kCloseAfterClaim = 1.2f;

private:
    Platform::Routine COShowNextDay();
    Platform::Routine COCloseAfterClaim();
    void Open();
    bool busy_ = false;
};

}  // namespace Doll
