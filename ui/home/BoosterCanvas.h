#pragma once
#include <vector>

#include "model/data/BoosterType.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Doll {

class BoosterCanvas;

// One booster button of the strip: taken for a rewarded video, then highlighted for the coming run.
class BoosterItem : public Platform::Component {
public:
    BoosterType _boosterType = BoosterType::None;
    Platform::ObjRef<Platform::GameObject> video;    // the badge saying a video must be watched
    Platform::ObjRef<Platform::GameObject> outline;  // the highlight of a taken booster
    bool isuse = false;                              // taken
    bool watch_video = true;                         // taking it needs a video
    Platform::ObjRef<BoosterCanvas> canvas;          // the strip it belongs to

    // Not taken, needs a video.
    void SetInfo();
    // Not taken yet: needs a video.
    void SetVideo();
    // The button: a video first (the booster is taken only when the video earns its reward), or at once when
    // no video is needed; a taken booster ignores it.
    void OnSelect();
    // Takes the booster for the coming run and refreshes the strip.
    void Use();
};

// The strip of the home screen offering three boosters picked at random for the coming run.
class BoosterCanvas : public Platform::Component {
public:
    std::vector<Platform::ObjRef<BoosterItem>> _boosterItems;  // one per offerable booster
    std::vector<int> tmp_number;                               // the picked item indices

    // The strip as a child of the home screen, with an item for every booster type.
    static BoosterCanvas* Create(Platform::Transform& parent);

    // Called at each home screen set-up: the chosen boosters of the last run are forgotten and three items,
    // picked at random, are shown reset (fewer when the strip has fewer); the others are hidden.
    void SetInfo();
    // Refreshes the video badges of the items not yet taken.
    void SetVideo();
    // Distinct item indices, drawn uniformly: three, or every item when there are fewer.
    std::vector<int> RandomLis();
};

}  // namespace Doll
