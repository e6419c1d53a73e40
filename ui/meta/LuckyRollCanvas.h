#pragma once
#include <array>
#include <string>

#include "meta/luckyroll/LuckyRollScreen.h"
#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"

namespace Platform {
class Transform;
class UiButton;
class UiImage;
class UiLabel;
}  // namespace Platform

namespace Doll {

class LuckyRoll;

// The lucky roll's panel over its board: the two target skins with their pieces, the three dice (a tap
// throws one), and once they are used the time until they come back and a video that brings them back now.
// It can always be closed but while a die is rolling, which always ends.
class LuckyRollCanvas : public BaseUI, public LuckyRollScreen {
public:
    Platform::ObjRef<Platform::GameObject> item1, item2;
    Platform::ObjRef<Platform::UiImage> imgItem1, imgItem2;
    Platform::ObjRef<Platform::UiLabel> txtItem1, txtItem2;
    Platform::ObjRef<Platform::UiLabel> txtTime;
    Platform::ObjRef<Platform::UiButton> btnVideo;
    Platform::ObjRef<Platform::GameObject> groupDice;
    std::array<Platform::ObjRef<Platform::UiButton>, 3> lstBtnDice;
    std::array<Platform::ObjRef<Platform::UiImage>, 3> lstImgDice;
    Platform::ObjRef<Platform::GameObject> coolDownGo;
    Platform::ObjRef<Platform::UiButton> btnClose;
    // The rules; the game manager's when not given.
    LuckyRoll* roll = nullptr;

    static LuckyRollCanvas* Create(Platform::Transform& parent);

    // From the home screen: the board comes up under the panel.
    void SetOpen();
    void BtnDiceClick(int id);
    void BtnVideoClick();
    void BtnCloseClick();
    // "hh:mm:ss".
    static std::string TimeFormat(int second);
    LuckyRoll* Rules() const;

    // LuckyRollScreen
    void SetInfoItem() override;
    void SetView() override;
    void GetCoin(int gold) override;
    void TargetCompleted(int type, int id) override;

    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;
    void Awake() override;
    void OnDestroy() override;

private:
    void SetGroupDice();
    void SetGroupDiceOff();
    void ShowTarget(int index, int type, int id, float x);

    int finishedToken_ = 0, updateToken_ = 0;
    bool askingVideo_ = false;
};

}  // namespace Doll
