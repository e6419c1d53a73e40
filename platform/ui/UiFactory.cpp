/*
 * Assembles UI objects in layers: Element makes the object, its transform and its UiRect, and the
 * widget builders add one component to that and set its starting values. Button goes further,
 * stacking a button on an image and hanging a label below it. The widget builders return the
 * component rather than the object, so callers can go on adjusting it.
 */
#include "platform/ui/UiFactory.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiProgressBar.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTextInput.h"
#include "platform/ui/UiToggle.h"

namespace Platform::UiFactory {

GameObject* Canvas(std::string name, int sortingOrder) {
    GameObject* g = GameObject::Create(std::move(name));
    g->AddComponent<UiCanvas>()->sortingOrder = sortingOrder;
    g->AddComponent<UiRect>();
    return g;
}

// The UiRect is in place before a caller adds its widget. Position goes to the transform, with z
// at 0, while size and anchor go to the rectangle.
GameObject* Element(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size, glm::vec2 anchor) {
    GameObject* g = GameObject::Create(std::move(name));
    g->transform().SetParent(&parent, false);
    g->transform().SetLocalPosition({position, 0.0f});
    auto* rect = g->AddComponent<UiRect>();
    rect->size = size;
    rect->anchor = anchor;
    return g;
}

UiImage* Image(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size, Color color,
               float cornerRadius, glm::vec2 anchor) {
    auto* image = Element(parent, std::move(name), position, size, anchor)->AddComponent<UiImage>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    return image;
}

// The colour keeps its white default, which as a multiplying tint leaves the texture's own colours
// unchanged.
UiImage* Picture(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size, TexturePtr texture,
                 glm::vec2 anchor) {
    auto* image = Element(parent, std::move(name), position, size, anchor)->AddComponent<UiImage>();
    image->texture = std::move(texture);
    return image;
}

UiLabel* Label(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size, std::string text,
               float fontSize, Color color, glm::vec2 anchor) {
    auto* label = Element(parent, std::move(name), position, size, anchor)->AddComponent<UiLabel>();
    label->color = color;
    label->fontSize = fontSize;
    // Text is set after the colour because parsing stores the base colour in the runs; the other
    // order would make the first Draw parse again.
    label->SetText(std::move(text));
    return label;
}

// Proportions follow the height: a button 100 high gets corners of 30, a shadow 9 below and a
// caption raised by 2. The image and the button share one object, which carries the given name.
UiButton* Button(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size, Color color,
                 std::string caption, float fontSize, glm::vec2 anchor) {
    UiImage* face = Image(parent, std::move(name), position, size, color, size.y * 0.3f, anchor);
    face->shadowOffset = {0.0f, -size.y * 0.09f};
    auto* button = face->gameObject()->AddComponent<UiButton>();
    button->raycastTarget = false;  // the face takes the press
    // The label turns off its own raycastTarget in its constructor, so the caption does not take
    // presses from the face.
    UiLabel* label = Label(face->transform(), "Label", {0, size.y * 0.02f}, size, std::move(caption), fontSize);
    label->outlineColor = Colors::Hex(0x000000, 0.25f);
    return button;
}

UiToggle* Toggle(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size, bool isOn,
                 glm::vec2 anchor) {
    auto* toggle = Element(parent, std::move(name), position, size, anchor)->AddComponent<UiToggle>();
    // The starting state is set with notify off, since building a screen is not a user's change.
    toggle->SetIsOn(isOn, /*notify=*/false);
    return toggle;
}

UiTextInput* TextInput(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size,
                       std::string placeholder, int characterLimit, glm::vec2 anchor) {
    auto* field = Element(parent, std::move(name), position, size, anchor)->AddComponent<UiTextInput>();
    field->placeholder = std::move(placeholder);
    field->characterLimit = characterLimit;
    return field;
}

UiProgressBar* ProgressBar(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size, float value,
                           glm::vec2 anchor) {
    auto* bar = Element(parent, std::move(name), position, size, anchor)->AddComponent<UiProgressBar>();
    bar->SetValue(value);
    // Half the height is the radius of a semicircular end: a bar 40 high gets 20.
    bar->cornerRadius = size.y * 0.5f;
    return bar;
}

}  // namespace Platform::UiFactory
