#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "platform/render/Texture.h"

namespace Platform {

class GameObject;
class Transform;
class UiButton;
class UiImage;
class UiLabel;
class UiProgressBar;
class UiTextInput;
class UiToggle;

// Builds UI elements as objects in the active scene: a UiRect at `position` from its anchor point of the
// parent (canvas units), plus the widget. Screens are assembled from these in code.
namespace UiFactory {

constexpr glm::vec2 kCentre{0.5f, 0.5f};

GameObject* Canvas(std::string name, int sortingOrder = 0);
GameObject* Element(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size,
                    glm::vec2 anchor = kCentre);
UiImage* Image(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size, Color color,
               float cornerRadius = 0.0f, glm::vec2 anchor = kCentre);
UiImage* Picture(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size, TexturePtr texture,
                 glm::vec2 anchor = kCentre);
UiLabel* Label(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size, std::string text,
               float fontSize, Color color = Colors::White, glm::vec2 anchor = kCentre);
// A rounded, shadowed button with a centred caption (its label is the child "Label").
UiButton* Button(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size, Color color,
                 std::string caption, float fontSize, glm::vec2 anchor = kCentre);
UiToggle* Toggle(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size, bool isOn,
                 glm::vec2 anchor = kCentre);
UiTextInput* TextInput(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size,
                       std::string placeholder, int characterLimit, glm::vec2 anchor = kCentre);
UiProgressBar* ProgressBar(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size, float value,
                           glm::vec2 anchor = kCentre);

}  // namespace UiFactory
}  // namespace Platform
