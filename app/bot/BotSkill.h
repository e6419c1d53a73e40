#pragma once
#include <optional>
#include <string_view>

namespace Doll {

// How well the bot plays: the same player's senses and hands, sharper or duller. Both skills play through the
// stick and the screen only; what differs is how soon they react, what they notice and remember, and whether
// they dare to push.
struct BotSkill {
    float reactionMin = 0.15f;  // red light: seconds from the cone's change to the stick's
    float reactionMax = 0.25f;
    bool readsGlass = true;        // sees a pane's cracks and remembers the panes seen to carry a runner
    float hazardLook = 4.0f;       // how far ahead fences and blades are noticed
    float bladeClearance = 1.25f;  // how far from a running blade a pass under its rail is begun
    bool pushes = true;            // runs into runners close ahead to push them

    // A careful player who has learnt the game.
    static BotSkill Expert() { return {}; }
    // A first-timer: slow off the mark at red light, blind to cracks and without memory on the bridge, late to
    // see a fence or a blade coming and bold under a running one, and never pushing.
    static BotSkill Novice() {
        return {.reactionMin = 0.35f,
                .reactionMax = 0.6f,
                .readsGlass = false,
                .hazardLook = 2.0f,
                .bladeClearance = 0.7f,
                .pushes = false};
    }
    // "expert" or "novice"; none for another name.
    static std::optional<BotSkill> Named(std::string_view name) {
        if (name == "expert") return Expert();
        if (name == "novice") return Novice();
        return std::nullopt;
    }
};

}  // namespace Doll
