/*
 * Walks the frame's touches and passes a finger's start and end to the current UiSystem; moves are
 * dropped, and without a UI nothing is sent.
 */
#include "app/bot/TouchRelay.h"

#include "platform/input/Input.h"
#include "platform/loop/Engine.h"
#include "platform/ui/UiSystem.h"

namespace Doll {

void TouchRelay::Forward() {
    Platform::UiSystem* ui = Platform::Engine::FindCurrent<Platform::UiSystem>();
    if (!ui) return;
    for (const Platform::Touch& touch : Platform::Input::touches()) {
        switch (touch.phase) {
            case Platform::TouchPhase::Began: ui->PointerDown(touch.fingerId + 1, touch.position); break;
            // A cancelled touch is released too, or its pointer would stay down.
            case Platform::TouchPhase::Ended:
            case Platform::TouchPhase::Canceled: ui->PointerUp(touch.fingerId + 1, touch.position); break;
            default: break;
        }
    }
}

}  // namespace Doll
