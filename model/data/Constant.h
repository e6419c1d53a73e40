#pragma once
#include "model/data/PreferenceKeys.h"
#include "services/tracking/TrackingConstants.h"

namespace Doll {

// The game's constant tables: animator parameters, preferences keys, analytics names.
struct Constant {
    // Animator parameter ids, hashed once from their names.
    struct AnimatorParameter {
        static const int Run;
        static const int Dance;
        static const int Falling;
        static const int Die;
        static const int Push;
        static const int Idle;
        static const int Jump;
        static const int Fall;
        static const int Drag;
        static const int DieLaser;
        static const int Idle_Tug;
        static const int Shot;
        static const int StandingUp;
    };
    using PreferenceKeys = Doll::PreferenceKeys;
    using TrackingEvent = Tamsort::Tracking::TrackingEvent;
    using TrackingParameter = Tamsort::Tracking::TrackingParameter;
};

}  // namespace Doll
