#pragma once
#include <functional>
#include <optional>

namespace Platform {
class GameObject;
}

namespace Doll {

// What the bot wants of the screens in front of the race.
struct ScreenWish {
    bool play = false;    // a run is to start from the home screen
    bool revive = false;  // a lost run may still be revived (once per run)
    bool x3 = true;       // a win's gold is to be tripled through the video while that is offered
};

// The button a player presses on the screen in front, with the button's own action for the fallback.
struct ScreenPress {
    enum class What { Play, X3, Claim, Revive, Retry, Continue, Close, Roll, Spin, Hit };
    What what;
    Platform::GameObject* button;
    std::function<void()> direct;

    // x3 and revive play a video before anything happens.
    bool playsVideo() const { return what == What::X3 || what == What::Revive; }
};

// Looks at the screens from the top down (name entry, the panels that open over the home screen, the
// top-ten screen, the end screen, the bonus stage, the home screen) and answers the button to press; none while
// nothing asks for a press (a screen still on its way in, a video playing, the race running). The lucky spin is
// taken whenever its free spin waits, a video spin never; the bonus stage's free hit is taken, then continue. What
// is claimable is claimed: the day's reward and complete challenges (opened from the home screen while its dot
// shows).
std::optional<ScreenPress> ChooseScreenPress(const ScreenWish& wish);
// A screen is playing something out that asks for no press, and must not be hurried (the lucky wheel turning,
// the hammer swinging).
bool ScreensBusy();

}  // namespace Doll
