#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/Color.h"

namespace Platform {
class Transform;
class UiButton;
}  // namespace Platform

// Pieces the daily panels and the star board share, so they read as one family.
namespace Doll {
class BaseUI;
}

namespace Doll::PanelParts {

// Hides the home screen and shows `panel` over it.
void OpenOverHome(BaseUI& panel);
// Hides `panel`, with an interstitial when the remote switch allows one, and brings the home screen back.
void CloseToHome(BaseUI& panel);

// The coloured ribbon with the panel's title across the top edge of a card `cardHalfHeight` tall above centre.
void Header(Platform::Transform& card, std::string title, const Platform::Color& color, float cardHalfHeight);
// The round red close button.
Platform::UiButton* CloseButton(Platform::Transform& card, glm::vec2 position);
// Green and taking touches, or grey and not.
void SetClaimable(Platform::UiButton* button, bool claimable);

}  // namespace Doll::PanelParts
