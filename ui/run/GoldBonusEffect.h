#pragma once
#include <deque>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Transform;
class UiLabel;
}  // namespace Platform

namespace Doll {

// The "+N" that jumps up beside a coin for each combo bonus; bonuses that come together jump one after
// another, a second each.
class GoldBonusEffect : public Platform::Component {
public:
    static constexpr float kJumpSeconds = 1.0f;

    Platform::ObjRef<Platform::UiLabel> text;
    Platform::ObjRef<Platform::GameObject> iconCoin;
    std::string sb;
    std::deque<int> queueGoldBonus;
    Platform::TweenRef sequence;

    static GoldBonusEffect* Create(Platform::Transform& parent);

    void SetInfo(int gold) { queueGoldBonus.push_back(gold); }
    void Update() override;
};

}  // namespace Doll
