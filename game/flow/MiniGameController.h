#pragma once
#include "platform/scene/Component.h"

namespace Doll {

// Base of the mini-games: the four operations through which the game controller drives them.
class MiniGameController : public Platform::Component {
public:
    virtual void Play();
    virtual void Revive() {}
    virtual void Complete(bool iswin);
    virtual void DestroyAll() {}

    bool isCompleted() const { return completed_; }

private:
    bool completed_ = false;
};

}  // namespace Doll
