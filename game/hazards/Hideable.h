#pragma once
#include "platform/scene/Component.h"

namespace Doll {

// Something shown only while a field of view sees it.
class IHideable {
public:
    virtual ~IHideable() = default;
    virtual void OnFOVEnter() = 0;
    virtual void OnFOVLeave() = 0;
};

// Shows its object's renderer only while a field of view sees it.
class Hideable : public Platform::Component, public IHideable {
public:
    void OnFOVEnter() override;
    void OnFOVLeave() override;
};

}  // namespace Doll
