#pragma once
#include <array>
#include <deque>
#include <string>
#include <utility>

#include "model/data/CauseOfDead.h"
#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"

namespace Platform {
class Transform;
class UiLabel;
}  // namespace Platform

namespace Doll {

class GoldBonusEffect;

// The in-run kill notice: "You Killed " and the runner's name beside an icon of how it died. Notices are
// shown one at a time, oldest first, each for timeShowIcon seconds of game time.
class PopUpCanvas : public BaseUI {
public:
    static constexpr const char* baseString = "You Killed ";

    // A saw, a fence's laser, the doll's eye, a fall, a skull.
    std::array<Platform::ObjRef<Platform::GameObject>, 5> icons;
    Platform::ObjRef<Platform::GameObject> popupBG;
    float timeShowIcon = 1.6f;
    Platform::ObjRef<Doll::GoldBonusEffect> GoldBonusEffect;
    Platform::ObjRef<Platform::UiLabel> text;
    int currentIcon = -1;                                // the index in icons of the notice on screen
    std::deque<std::pair<int, std::string>> popupQueue;  // icon index and message
    float timer = 0.0f;

    // The notice on `parent`, its gold bonus label on `bonusParent` (which stays up after the notice goes).
    static PopUpCanvas* Create(Platform::Transform& parent, Platform::Transform& bonusParent);

    // Queues one notice. Called when the player pushed the dying NPC to its death.
    void SetInfo(CauseOfDead cause, const std::string& charName);
    void Update() override;
    void TurnOffIcon();
};

}  // namespace Doll
