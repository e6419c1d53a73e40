/*
 * Turns a drawn booster kind into a one-time offer. Start picks the kind or hides the object, and
 * the first contact with the player closes the offer for good. After that either the pickup
 * shrinks away at once or a rewarded video decides, its two callbacks leading to Rewarded or
 * straight to Vanish.
 */
#include "game/hazards/PickableBooster.h"

#include "core/events/EventManager.h"
#include "game/flow/GameController.h"
#include "game/flow/Pool.h"
#include "game/flow/ViewEvents.h"
#include "game/hazards/Effect.h"
#include "game/hazards/HazardContext.h"
#include "game/runners/Player.h"
#include "game/runners/RunnerContext.h"
#include "meta/boosters/BoosterReward.h"
#include "model/data/BoosterData.h"
#include "model/data/Config.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "services/ads/AdManager.h"

namespace Doll {

void PickableBooster::SetBoosterType(BoosterType value) {
    _boosterType = value;
    if (Platform::SpriteRenderer* sprite = icon.Get(); sprite && pictureOf) sprite->sprite = pictureOf(value);
}

void PickableBooster::Start() {
    GameController* game = Game();
    // A draw is made only with pickups enabled and a game present; otherwise the kind stays None
    // and the pickup hides itself.
    const BoosterType drawn = RunnerConfig().isGenBoosterInGame && game ? game->GetRandBooster() : BoosterType::None;
    if (drawn == BoosterType::None) {
        gameObject()->SetActive(false);
        return;
    }
    SetBoosterType(drawn);
}

void PickableBooster::OnTriggerEnter(Platform::Collider& other) {
    if (taken_ || !other.gameObject()->CompareTag(Tags::Player)) return;
    Player* player = other.gameObject()->GetComponentInParent<Player>();
    if (!player) return;
    // One offer per pickup: the player's other colliders, or standing in it while the video plays, ask nothing
    // more.
    taken_ = true;
    // A true answer skips the video: the pickup vanishes, with no reward event raised and no
    // booster set on the player.
    if (BoosterData::Shared().CheckBooster(_boosterType)) {
        Vanish(player);
        return;
    }
    Tamsort::Ads::AdManager* ads = Tamsort::Ads::AdManager::Instance();
    if (!ads) {
        Vanish(player);
        return;
    }
    // The callbacks may run after the pickup or the player is gone, so they hold references
    // checked on use. The kind is copied, so the payment needs no pickup.
    const Platform::ObjRef<PickableBooster> self(this);
    const Platform::ObjRef<Player> who(player);
    const BoosterType type = _boosterType;
    ads->ShowRewardedVideo(
        [self, who, type] {
            // The video was watched: its gold is paid even if the course has gone meanwhile.
            OnBoosterRewarded(type);
            if (PickableBooster* pickup = self.Get()) pickup->Rewarded(who.Get());
        },
        [self, who] {
            if (PickableBooster* pickup = self.Get()) pickup->Vanish(who.Get());
        });
}

// The player may be null by now: the event still goes out and the pickup still vanishes, but no
// booster is set.
void PickableBooster::Rewarded(Player* player) {
    Tamsort::Core::Runtime::EventManager::Instance().Raise(BoosterRewardedEvent(_boosterType));
    if (player) player->SetBooster(_boosterType);
    Vanish(player);
}

void PickableBooster::Vanish(Player* player) {
    if (player) {
        if (Effect* fx = GamePool().InstantiateEffect(EffectType::Disappear, player->transform().position())) {
            fx->transform().SetLocalScale(glm::vec3(0.3f));
            fx->SetInfo(1.0f, 0);
        }
    }
    Platform::Transform& t = transform();
    // An earlier tween on this transform is stopped first, so that it does not compete with the
    // shrinking.
    Platform::Tween::Kill(t);
    Platform::Tween::Scale(t, glm::vec3(0.0f), 0.5f)
        .SetEase(Platform::Ease::InSine)
        .SetLink(gameObject())
        .OnComplete([self = Platform::ObjRef<PickableBooster>(this)] {
            // The object is switched off rather than destroyed, once the half second of shrinking
            // is over.
            if (PickableBooster* pickup = self.Get()) pickup->gameObject()->SetActive(false);
        });
}

}  // namespace Doll
