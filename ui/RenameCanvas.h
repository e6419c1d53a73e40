#pragma once
#include "platform/scene/Component.h"

namespace Doll {

// Name and flag choice before the first run.
class RenameCanvas : public Platform::Component {
public:
    void Show() { isShown = true; }
    bool isShown = false;
};

}  // namespace Doll
