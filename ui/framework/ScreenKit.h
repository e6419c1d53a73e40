#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "ui/framework/Icons.h"
#include "ui/framework/UiTheme.h"

namespace Platform {
class GameObject;
class Transform;
class UiButton;
class UiImage;
class UiLabel;
class UiPanel;
}  // namespace Platform

// The building blocks every screen is assembled from, in one look: chunky rounded buttons with drawn icons,
// white cards, bold rimmed text. Positions are canvas units from the anchor point of the parent.
namespace Doll::ScreenKit {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
constexpr glm::vec2 kLeft{0.0f, 0.5f};
constexpr glm::vec2 kRight{1.0f, 0.5f};
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTopRight{1.0f, 1.0f};

// The row of pills along the top of the screen (runners left, level, gold), clear of a phone's status bar.
constexpr float kTopRowY = -120.0f;
constexpr float kTopRowHeight = 96.0f;

// A canvas of its own, drawn over those of lower order, under `parent`.
Platform::GameObject* Canvas(Platform::Transform& parent, std::string name, int sortingOrder);
// A screen covering the canvas that pops in (fading, growing slightly past its size) and fades out; a dimmed
// one darkens the game behind it while it is up.
Platform::UiPanel* Panel(Platform::Transform& parent, std::string name, bool dimmed);
Platform::UiImage* Card(Platform::Transform& parent, std::string name, glm::vec2 position, glm::vec2 size,
                        glm::vec2 anchor = kCentre, const Platform::Color& color = UiTheme::Card);
// A button with its caption, and an icon before the caption when given.
Platform::UiButton* Button(Platform::Transform& parent, std::string name, glm::vec2 position, glm::vec2 size,
                           const Platform::Color& color, std::string caption, float fontSize,
                           std::optional<Icon> icon = std::nullopt, glm::vec2 anchor = kCentre);
// A round button: the icon on a coloured disc, the caption under it.
Platform::UiButton* RoundButton(Platform::Transform& parent, std::string name, glm::vec2 position, float diameter,
                                const Platform::Color& color, Icon icon, std::string caption, glm::vec2 anchor);
// The red "!" dot at the top-right of a round button.
Platform::GameObject* Dot(Platform::Transform& button, float buttonDiameter);
Platform::UiImage* IconImage(Platform::Transform& parent, std::string name, glm::vec2 position, glm::vec2 size,
                             Icon icon, glm::vec2 anchor = kCentre);
// A picture named by a sprite id of the data assets.
Platform::UiImage* Picture(Platform::Transform& parent, std::string name, glm::vec2 position, glm::vec2 size,
                           std::string_view pictureId, glm::vec2 anchor = kCentre);
// Bold text with a dark rim, readable over the 3D view.
Platform::UiLabel* Text(Platform::Transform& parent, std::string name, glm::vec2 position, glm::vec2 size,
                        std::string text, float fontSize, const Platform::Color& color = Platform::Colors::White,
                        glm::vec2 anchor = kCentre);
// Dark text without a rim, for light cards.
Platform::UiLabel* CardText(Platform::Transform& parent, std::string name, glm::vec2 position, glm::vec2 size,
                            std::string text, float fontSize, glm::vec2 anchor = kCentre);
// The caption label and the icon of a button made here (nullptr when it has none).
Platform::UiLabel* Caption(const Platform::UiButton& button);
Platform::UiImage* ButtonIcon(const Platform::UiButton& button);

}  // namespace Doll::ScreenKit
