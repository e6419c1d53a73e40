/*
 * Builds the ad widgets once on a canvas of their own, then repaints them by polling the network.
 * Create stores the network pointer and the widgets that change, and LateUpdate reads a fresh view
 * from the network on each call and switches or relabels them. No ad state is kept here, and
 * control flows back only through the close button, which calls AdNetwork::Close.
 */
#include "platform/sdk/ads/AdOverlay.h"

#include <cmath>
#include <string>

#include "platform/scene/World.h"
#include "platform/sdk/ads/AdNetwork.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"

namespace Platform {
namespace {

constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
constexpr float kBannerHeight = 150.0f;

}  // namespace

AdOverlay* AdOverlay::Create(AdNetwork& network) {
    GameObject* canvas = UiFactory::Canvas("AdOverlay", kSortingOrder);
    DontDestroyOnLoad(canvas);
    auto* overlay = canvas->AddComponent<AdOverlay>();
    overlay->network_ = &network;
    Transform& root = canvas->transform();

    // The banner first, so that a full-screen ad, a later sibling, covers it.
    UiImage* banner = UiFactory::Image(root, "Banner", {0, kBannerHeight / 2}, {1080, kBannerHeight}, Colors::White,
                                       0.0f, kBottom);
    UiFactory::Label(banner->transform(), "Label", {0, 0}, {1080, kBannerHeight}, "Advertisement", 48.0f,
                     Colors::Hex(0x606070));
    overlay->banner_ = banner->gameObject();


    UiImage* video = UiFactory::Image(root, "Video", {0, 0}, {1080, 1920}, Colors::Hex(0x101018));
    video->gameObject()->GetComponent<UiRect>()->fillScreen = true;
    Transform& screen = video->transform();
    overlay->video_ = video->gameObject();
    overlay->title_ = UiFactory::Label(screen, "Title", {0, -260}, {1000, 120}, "", 72.0f, Colors::White, kTop);
    overlay->countdown_ = UiFactory::Label(screen, "Countdown", {0, 0}, {600, 300}, "", 220.0f);
    overlay->reward_ =
        UiFactory::Label(screen, "Reward", {0, -260}, {1000, 120}, "Reward earned!", 80.0f, Colors::Hex(0xFFD23F), kTop);
    overlay->close_ = UiFactory::Button(screen, "Close", {-170, -130}, {260, 110}, Colors::Hex(0x3A3A48), "Close",
                                        52.0f, {1.0f, 1.0f});
    overlay->closeCaption_ = overlay->close_->transform().Find("Label")->gameObject()->GetComponent<UiLabel>();
    // The listener holds a plain pointer and the canvas survives scene loads, so the network must
    // outlive the overlay.
    AdNetwork* target = &network;
    overlay->close_->onClick.AddListener([target] { target->Close(); });

    // Run once by hand, after every pointer is set, so that the video and banner start out
    // matching the network instead of showing until the first frame's update.
    overlay->LateUpdate();
    return overlay;
}

void AdOverlay::LateUpdate() {
    const std::optional<AdOverlayView> ad = network_->Overlay();
    video_->SetActive(ad.has_value());
    banner_->SetActive(!network_->Banners().empty());
    if (!ad) return;
    const bool rewarded = ad->format == AdFormat::Rewarded;
    title_->SetText(rewarded ? "Rewarded video" : "Advertisement");
    // Rounded up, so 2.1 seconds left shows "3" and 0.4 shows "1"; at zero the text is empty
    // rather than "0".
    countdown_->SetText(ad->secondsLeft > 0.0 ? std::to_string(static_cast<int>(std::ceil(ad->secondsLeft))) : "");
    // The reward notice and the title occupy the same place, so exactly one of them is active.
    reward_->gameObject()->SetActive(ad->rewardEarned);
    title_->gameObject()->SetActive(!ad->rewardEarned);
    close_->gameObject()->SetActive(ad->canClose);
    closeCaption_->SetText(rewarded && !ad->rewardEarned ? "Skip" : "Close");
}

}  // namespace Platform
