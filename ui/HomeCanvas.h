#pragma once
#include "platform/scene/Component.h"

namespace Doll {

// The home screen: start button and feature buttons.
class HomeCanvas : public Platform::Component {
public:
    void SetInfor() { isShown = true; }
    void Hide() { isShown = false; }
    bool isShown = false;
};

}  // namespace Doll
