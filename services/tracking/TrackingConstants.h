#pragma once
#include <string_view>

namespace Tamsort::Tracking {

// Event names as the analytics dashboards know them. Three strings differ from their member's name and are
// sent exactly so: "insterstitial_watched", "skin_unlock", "use_booster".
struct TrackingEvent {
    static constexpr std::string_view play_level = "play_level";
    static constexpr std::string_view finish_level = "finish_level";
    static constexpr std::string_view interstitial_watched = "insterstitial_watched";
    static constexpr std::string_view reward_watched = "reward_watched";
    static constexpr std::string_view interstitial_complete = "interstitial_complete";
    static constexpr std::string_view reward_complete = "reward_complete";
    static constexpr std::string_view skin_show = "skin_show";
    static constexpr std::string_view skin_use = "skin_unlock";
    static constexpr std::string_view revive = "revive";
    static constexpr std::string_view push_npc = "push_npc";
    static constexpr std::string_view kill_npc = "kill_npc";
    static constexpr std::string_view die = "die";
    static constexpr std::string_view open_dailychallenge = "open_dailychallenge";
    static constexpr std::string_view booster_use = "use_booster";
    static constexpr std::string_view LUCKY_SPIN_CLICK = "LUCKY_SPIN_CLICK";
    static constexpr std::string_view REWARD_LUCKY_SPIN = "REWARD_LUCKY_SPIN";
    static constexpr std::string_view LUCKY_SPIN_HOME_CLICK = "LUCKY_SPIN_HOME_CLICK";
};

// Parameter names and the values of some of them; each string is its member's name (an underscore for a blank).
struct TrackingParameter {
    static constexpr std::string_view level = "level";
    static constexpr std::string_view ad_place = "ad_place";
    static constexpr std::string_view body = "body";
    static constexpr std::string_view hat = "hat";
    static constexpr std::string_view skin_shop = "skin_shop";
    static constexpr std::string_view skin_win = "skin_win";
    static constexpr std::string_view end_x3 = "end_x3";
    static constexpr std::string_view end_x2Star = "end_x2Star";
    static constexpr std::string_view booster = "booster";
    static constexpr std::string_view revive = "revive";
    static constexpr std::string_view rank = "rank";
    static constexpr std::string_view die_type = "die_type";
    static constexpr std::string_view SPIN_TYPE = "SPIN_TYPE";
    static constexpr std::string_view VIDEO = "VIDEO";
    static constexpr std::string_view FREE = "FREE";
    static constexpr std::string_view Result = "Result";
    // The lucky spin's click: "Type" is "Free Spin" or "Video Spin".
    static constexpr std::string_view Type = "Type";
    static constexpr std::string_view Free_Spin = "Free Spin";
    static constexpr std::string_view Video_Spin = "Video Spin";
};

// Names that only the back-ends send, for the level operations and the screen call.
struct TrackerNames {
    static constexpr std::string_view fail_level = "fail_level";
    static constexpr std::string_view play_time = "play_time";
    static constexpr std::string_view screenview = "screenview";
};

}  // namespace Tamsort::Tracking
