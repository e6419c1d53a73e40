#pragma once
#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"
#include "ui/reward/RewardTypes.h"

namespace Platform {
class Transform;
class UiImage;
class UiLabel;
}  // namespace Platform

namespace Doll {

// The reward-received pop-up: shows a prize won from the lucky spin, the smashing hammer or the lucky roll;
// a gold prize is paid with the flying coins when the player claims it. Skin prizes are granted by the
// feature that opened the pop-up; claiming one only closes it.
class RecieveUI : public BaseUI {
public:
    RewardLuckySpinType typeRecieve = RewardLuckySpinType::None;
    RewardSmashingHammerType typeRecieveSmash = RewardSmashingHammerType::None;
    int idRecieve = 0;
    int numRecieve = 0;
    Platform::ObjRef<Platform::UiImage> imgRecieve;
    Platform::ObjRef<Platform::GameObject> btnClaim;
    Platform::ObjRef<Platform::UiLabel> txtNumRecieve;
    int typeLuckyRoll = 0;
    int idLuckyRoll = 0;
    int locate = 0;  // 0 lucky spin, 1 smashing hammer, 2 lucky roll

    static RecieveUI* Create(Platform::Transform& parent);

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
