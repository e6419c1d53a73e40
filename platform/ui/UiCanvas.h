#pragma once
#include "platform/scene/Component.h"
#include "platform/util/LiveList.h"

namespace Platform {

// The root of a tree of UI elements drawn over the 3D view. Canvases are drawn in sortingOrder (higher on
// top), each tree in hierarchy order: a later sibling is drawn over an earlier one.
class UiCanvas : public Component, public LiveList<UiCanvas> {
public:
    int sortingOrder = 0;
};

}  // namespace Platform
