/*
 * Starts a rewarded video and drops the playing flag when either callback arrives. Both callbacks
 * share ownership of the flag, so clearing it works even after the request object is gone.
 */
#include "ui/framework/VideoRequest.h"

#include "services/ads/AdManager.h"

namespace Doll {

bool VideoRequest::Ask(std::function<void()> reward, std::function<void()> skipped) {
    auto* ads = Tamsort::Ads::AdManager::Instance();
    if (*playing_ || !ads) return false;
    *playing_ = true;
    ads->ShowRewardedVideo(
        [flag = playing_, reward = std::move(reward)] {
            *flag = false;
            // The flag is already down here, so the reward itself may ask for another video.
            if (reward) reward();
        },
        [flag = playing_, skipped = std::move(skipped)] {
            *flag = false;
            if (skipped) skipped();
        });
    return true;
}

}  // namespace Doll
