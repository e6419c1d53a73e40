#pragma once
#include <array>
#include <vector>

#include "platform/loop/Routine.h"
#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"

namespace Platform {
class Transform;
class UiImage;
class UiLabel;
}  // namespace Platform

namespace Doll {

// The kill combo: kills less than five seconds apart build a combo, shown by a badge that flashes for a
// combo of 2, 3, 4 and 5 or more, and each kill adds bonus gold to the run.
class ComboCanvas : public BaseUI {
public:
    static constexpr float kComboSeconds = 5.0f;
    static constexpr float kBadgeHold = 0.3f;

    // One badge: its picture and the labels on it, faded and scaled together.
    struct Badge {
        Platform::ObjRef<Platform::UiImage> image;
        std::vector<Platform::ObjRef<Platform::UiLabel>> labels;
    };
    std::array<Badge, 4> combos;  // for a combo of 2, 3, 4 and 5+
    float fadeTime = 0.2f;
    int numberCombo = 0;
    float timer = 0.0f;

    static ComboCanvas* Create(Platform::Transform& parent);

    // Counts one kill into the combo and flashes its badge.
    void SetInfo();
    // Adds this kill's bonus gold to the run, unless the run's bonus has reached the limit.
    void GetBonusGold();
    void Update() override;

    // The bonus one kill adds at a combo count.
    static int BonusFor(int numberCombo, int baseGoldBonus, int goldBonusCombo);

private:
    Platform::Routine ShowBadge(size_t index);
    void SetBadge(size_t index, float alpha, float scale);

    std::array<Platform::RoutineHandle, 4> badgeRoutines_;
};

}  // namespace Doll
