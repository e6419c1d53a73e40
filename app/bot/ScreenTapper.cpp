/*
 * Finds named buttons and turns a lasting wish to press one into timed taps, with the button's own
 * callback as the last resort. Press is called frame by frame and keeps the target and the times
 * of its first and latest taps: a new target is tapped at once, an unchanged one again at
 * intervals, and the callback runs when patience ends. A skipped frame or another button starts
 * the sequence over.
 */
#include "app/bot/ScreenTapper.h"

#include "platform/input/ScriptedInput.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/sdk/SdkHost.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSystem.h"
#include "platform/util/Log.h"

namespace Doll {
namespace {

constexpr int kTapFinger = 1;  // the joystick's finger is left alone

// Searches depth first, a child's whole subtree before its next sibling, and leaves out the
// starting transform itself. The first match ends the search even if it is hidden, so Button
// relies on names being unique under a screen.
Platform::GameObject* FindNamed(const Platform::Transform& t, const std::string& name) {
    for (Platform::Transform* child : t.children()) {
        if (child->gameObject()->name() == name) return child->gameObject();
        if (Platform::GameObject* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Platform::GameObject* ScreenTapper::Button(const Platform::Transform& screen, const std::string& name) {
    Platform::GameObject* object = FindNamed(screen, name);
    if (!object || !object->activeInHierarchy()) return nullptr;
    const auto* button = object->GetComponent<Platform::UiButton>();
    return button && button->IsInteractable() ? object : nullptr;
}

void ScreenTapper::Tap(Platform::GameObject& button) {
    const Platform::UiSystem& ui = Platform::Engine::Current().System<Platform::UiSystem>();
    input_->Tap(ui.CanvasToScreen(ui.CanvasPointOf(button.transform())), 0.0f, 0.0f, kTapFinger);
    ++taps_;
}

bool ScreenTapper::AdCovers() {
    Platform::SdkHost* host = Platform::Engine::FindCurrent<Platform::SdkHost>();
    return host && host->ads().Overlay().has_value();
}

bool ScreenTapper::Press(Platform::GameObject* button, const std::function<void()>& direct, float now,
                         float patience) {
    if (!button) return false;
    const uint64_t frame = Platform::Time::frameCount();
    // After a call in frame 10, one in frame 10 or 11 continues the wish; one in frame 12 begins a
    // new press.
    const bool continued = askedFrame_ + 1 >= frame;
    askedFrame_ = frame;
    if (!continued) target_.Reset();
    if (AdCovers()) {
        // The ad's time is not the button's: it is tapped as soon as the ad goes, and waited for from then.
        target_ = button;
        firstTap_ = now;
        // Backdated by one interval so the retap test passes on the next call: at now = 20 this
        // stores 19.5, and a call at 20.02 already taps.
        lastTap_ = now - kRetap;
        return false;
    }
    const bool canTap = Platform::Engine::FindCurrent<Platform::UiSystem>() && input_;
    if (target_.Get() != button) {
        target_ = button;
        firstTap_ = lastTap_ = now;
        if (canTap) {
            Tap(*button);
            return false;
        }
        // Nothing to tap on (an engine without the UI system): the button's own action stands in.
        if (!warnedNoUi_) Platform::Log::Warning("Autoplay: no UI to tap on; pressing the screens' buttons directly");
        warnedNoUi_ = true;
        ++directPresses_;
        if (direct) direct();
        return true;
    }
    // Counted from the first tap, so retaps do not extend it: first tapped at 10 with a patience
    // of 4, the button is pressed directly at 14.
    if (now - firstTap_ >= patience) {
        if (canTap)
            Platform::Log::Warning("Autoplay: the button " + button->name() + " did not take a tap in " +
                                   std::to_string(static_cast<int>(patience)) + " s; pressing it directly");
        ++directPresses_;
        firstTap_ = lastTap_ = now;  // and patience again before another direct press
        if (direct) direct();
        return true;
    }
    if (canTap && now - lastTap_ >= kRetap) {
        lastTap_ = now;
        Tap(*button);
    }
    return false;
}

}  // namespace Doll
