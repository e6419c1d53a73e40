#pragma once
#include "core/events/GameEvents.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class Transform;
class UiLabel;
}  // namespace Platform

namespace Doll {

// The gold counter at the top of the screen: it counts up or down to each new balance.
class BarGold : public Platform::Component {
public:
    static constexpr float kCountSeconds = 1.2f;

    Platform::ObjRef<Platform::UiLabel> txGold;
    Platform::ObjRef<Platform::GameObject> coin;  // where flying coins land
    int gold = 0;                                 // the value shown

    static BarGold* Create(Platform::Transform& parent);

    // Adds to the player's gold; the counter follows through the balance's change event.
    void ChangedGold(int value);

    // In sync with the balance while enabled: listening, and showing it at once when enabled again.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGoldChanged(const Tamsort::Core::Runtime::GoldChangeEvent& e);
    void ShowNumber(long long value);
};

}  // namespace Doll
