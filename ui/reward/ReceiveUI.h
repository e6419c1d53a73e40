#pragma once
#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"
#include "model/data/RewardTypes.h"

namespace Platform {
class Transform;
class UiImage;
class UiLabel;
}  // namespace Platform

namespace Doll {

// The reward-received pop-up: shows a prize won from the lucky spin, the smashing hammer or the lucky roll;
// the spin's gold is paid with the flying coins when the player claims it. Skin prizes and the hammer's gold are
// granted by the feature that opened the pop-up; claiming one only closes it (the hammer's gold with its coins).
class ReceiveUI : public BaseUI {
public:
    RewardLuckySpinType typeReceive = RewardLuckySpinType::None;
    RewardSmashingHammerType typeReceiveSmash = RewardSmashingHammerType::None;
    int idReceive = 0;
    int numReceive = 0;
    Platform::ObjRef<Platform::UiImage> imgReceive;
    Platform::ObjRef<Platform::GameObject> btnClaim;
    Platform::ObjRef<Platform::UiLabel> txtNumReceive;
    int typeLuckyRoll = 0;
    int idLuckyRoll = 0;
    int locate = 0;  // 0 lucky spin, 1 smashing hammer, 2 lucky roll

    static ReceiveUI* Create(Platform::Transform& parent);

    void SetOpen(RewardLuckySpinType type, int id, int num, int location);
    void SetOpenSmashingHammer(RewardSmashingHammerType type, int id, int num, int location);
    void SetOpenLuckyRoll(int type, int id, int location);
    void BtnClaimOnClick();

private:
    void Open(int location);
    void ShowGold(int num);
    void ShowSkin(bool body, int id);

    bool claimed_ = false;
};

}  // namespace Doll
