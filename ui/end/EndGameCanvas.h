#pragma once
#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"

namespace Platform {
class Transform;
}

namespace Doll {

class Confetti;
class LosePanel;
class WinPanel;

// The end-of-run screen: the win panel with a burst of confetti, or the lose panel over a frozen world.
class EndGameCanvas : public BaseUI {
public:
    Platform::ObjRef<WinPanel> win_panel;
    Platform::ObjRef<LosePanel> lose_panel;
    Platform::ObjRef<Confetti> fx;

    static EndGameCanvas* Create(Platform::Transform& parent);

    // `rank` is not used.
    void SetInfo(bool iswin, int goldreward, int rank);
};

}  // namespace Doll
