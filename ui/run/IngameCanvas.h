#pragma once
#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"

namespace Platform {
class Transform;
class UiLabel;
}  // namespace Platform

namespace Doll {

class RankingCanvas;

// The in-run header: the level number and the live ranking.
class IngameCanvas : public BaseUI {
public:
    Platform::ObjRef<Doll::RankingCanvas> RankingCanvas;
    Platform::ObjRef<Platform::UiLabel> txlevel;

    static IngameCanvas* Create(Platform::Transform& parent);

    // At the start of a run: the level shown, the roster's ranking routed to the rows, the header shown.
    void SetInfo();
    void OnHide() { Hide(); }
};

}  // namespace Doll
