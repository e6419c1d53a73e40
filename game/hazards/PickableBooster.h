#pragma once
#include <functional>

#include "model/data/BoosterType.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class SpriteRenderer;
}

namespace Doll {

class Player;

// A booster floating on the course. When the level starts it draws its kind from the level's bag (hidden when
// the bag is empty or pickups are switched off); the player who runs into it is offered a rewarded video, and
// the booster is his for the run only when the video earns its reward. Either way the pickup then vanishes.
class PickableBooster : public Platform::Component {
public:
    BoosterType _boosterType = BoosterType::None;
    Platform::ObjRef<Platform::SpriteRenderer> icon;
    // The picture of a booster kind on the icon.
    std::function<Platform::TexturePtr(BoosterType)> pictureOf;

    BoosterType GetBoosterType() const { return _boosterType; }
    // Shows the kind's picture too.
    void SetBoosterType(BoosterType value);
    // Met by the player (taken or refused): it answers no other contact.
    bool isTaken() const { return taken_; }

    void Start() override;
    void OnTriggerEnter(Platform::Collider& other) override;

private:
    void Rewarded(Player* player);
    void Vanish(Player* player);

    bool taken_ = false;
};

}  // namespace Doll
