/*
 * Builds the pieces the screens are assembled from: each function creates an object under the
 * given parent, styles it and returns the part a caller goes on to adjust. Both kinds of button
 * pass through Clicking, which adds the press sound before a caller adds listeners of its own.
 * Child names are the contract between the functions: the caption is the child called "Label" and
 * the icon the one called "Icon", and Caption and ButtonIcon find them by those names. Renaming
 * either breaks the lookups.
 */
#include "ui/framework/ScreenKit.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiRect.h"
#include "presentation/sound/SoundController.h"
#include "ui/framework/Pictures.h"

namespace Doll::ScreenKit {

namespace Ui = Platform::UiFactory;
using Platform::GameObject;
using Platform::Transform;

namespace {

// Every button of the screens clicks when pressed.
Platform::UiButton* Clicking(Platform::UiButton* button) {
    // The sound controller is looked up at each press, not when the button is built, so a screen
    // may be made before the controller exists. A press without one is silent.
    button->onClick.AddListener([] {
        if (SoundController* sound = SoundController::Instance()) sound->PlayOneShot(SoundType::button, 1.0f);
    });
    return button;
}

}  // namespace

GameObject* Canvas(Transform& parent, std::string name, int sortingOrder) {
    GameObject* canvas = Ui::Canvas(std::move(name), sortingOrder);
    canvas->transform().SetParent(&parent, false);
    return canvas;
}

Platform::UiPanel* Panel(Transform& parent, std::string name, bool dimmed) {
    GameObject* g = Ui::Element(parent, std::move(name), {0, 0}, {1080, 1920});
    // Keeps the panel the size of its parent, whatever that is, so 1080 by 1920 is only the size
    // it is created with.
    g->GetComponent<Platform::UiRect>()->fillParent = true;
    auto* panel = g->AddComponent<Platform::UiPanel>();
    // OutBack overshoots its target before settling, which gives the pop. A screen that wants
    // another entrance overwrites inAnimation after this call, as HomeCanvas does.
    panel->inAnimation = {Platform::UiAnimation::Fade | Platform::UiAnimation::Scale, 0.32f, Platform::Ease::OutBack,
                          {0.0f, 0.0f}, 0.82f};
    // Closing takes 0.18 against 0.32 for opening, so leaving a screen feels quicker than entering
    // it.
    panel->outAnimation = {Platform::UiAnimation::Fade | Platform::UiAnimation::Scale, 0.18f, Platform::Ease::InQuad,
                           {0.0f, 0.0f}, 0.9f};
    panel->useBackground = dimmed;
    return panel;
}

Platform::UiImage* Card(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size, glm::vec2 anchor,
                        const Platform::Color& color) {
    Platform::UiImage* card = Ui::Image(parent, std::move(name), position, size, color, 56.0f, anchor);
    // Y grows upwards, so the negative offset drops the shadow below the card.
    card->shadowOffset = {0.0f, -14.0f};
    card->shadowColor = {0.0f, 0.0f, 0.0f, 0.22f};
    return card;
}

Platform::UiButton* Button(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size,
                           const Platform::Color& color, std::string caption, float fontSize, std::optional<Icon> icon,
                           glm::vec2 anchor) {
    Platform::UiButton* button =
        Clicking(Ui::Button(parent, std::move(name), position, size, color, std::move(caption), fontSize, anchor));
    if (icon) {
        // Icon and caption are placed from the height, so wide and narrow buttons keep the same
        // proportions. For a 700 by 190 button the icon is 117.8 wide and centred at x = -350 +
        // 104.5 = -245.5, and the caption moves 60.8 to the right to make room.
        const float side = size.y * 0.62f;
        IconImage(button->transform(), "Icon", {-size.x * 0.5f + size.y * 0.55f, size.y * 0.02f}, {side, side}, *icon);
        // Needs the factory's button to carry its "Label" child, because the result is used
        // without a check.
        Caption(*button)->transform().SetLocalPosition({size.y * 0.32f, size.y * 0.02f, 0.0f});
    }
    return button;
}

Platform::UiButton* RoundButton(Transform& parent, std::string name, glm::vec2 position, float diameter,
                                const Platform::Color& color, Icon icon, std::string caption, glm::vec2 anchor) {
    Platform::UiImage* face = Ui::Image(parent, std::move(name), position, {diameter, diameter}, color, 0.0f, anchor);
    face->shape = Platform::UiShape::Circle;
    face->shadowOffset = {0.0f, -diameter * 0.07f};
    face->outlineColor = Platform::Colors::White;
    face->outlineWidth = diameter * 0.05f;
    // The button component sits on the same object as the disc image. Its own raycast target is
    // turned off below, while the image's is left as the factory set it.
    auto* button = Clicking(face->gameObject()->AddComponent<Platform::UiButton>());
    button->raycastTarget = false;
    IconImage(face->transform(), "Icon", {0, 0}, {diameter * 0.64f, diameter * 0.64f}, icon);
    // With a diameter of 150 the label is centred at y = -90, under the disc's lower edge at -75.
    // It is wider than the disc (240), which leaves room for long captions.
    Text(face->transform(), "Label", {0, -diameter * 0.6f}, {diameter * 1.6f, 50}, std::move(caption), 34.0f);
    return button;
}

GameObject* Dot(Transform& button, float buttonDiameter) {
    // For a button of 150 the dot is 51 across and centred at (54, 54), about 76 from the middle.
    // That is right at the rim of radius 75, so half of it hangs outside.
    const float d = buttonDiameter * 0.34f;
    Platform::UiImage* dot = Ui::Image(button, "Dot", {buttonDiameter * 0.36f, buttonDiameter * 0.36f}, {d, d},
                                       UiTheme::Red);
    dot->shape = Platform::UiShape::Circle;
    dot->outlineColor = Platform::Colors::White;
    dot->outlineWidth = d * 0.1f;
    // A tap on the dot has to count as a tap on the button beneath it.
    dot->raycastTarget = false;
    Ui::Label(dot->transform(), "Mark", {0, 0}, {d, d}, "!", d * 0.7f);
    return dot->gameObject();
}

Platform::UiImage* IconImage(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size, Icon icon,
                             glm::vec2 anchor) {
    Platform::UiImage* image = Ui::Picture(parent, std::move(name), position, size, IconTexture(icon), anchor);
    // Icons lie over buttons, so they must not catch the taps meant for them.
    image->raycastTarget = false;
    return image;
}

Platform::UiImage* Picture(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size,
                           std::string_view pictureId, glm::vec2 anchor) {
    Platform::UiImage* image = Ui::Picture(parent, std::move(name), position, size, PictureTexture(pictureId), anchor);
    image->raycastTarget = false;
    return image;
}

Platform::UiLabel* Text(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size, std::string text,
                        float fontSize, const Platform::Color& color, glm::vec2 anchor) {
    Platform::UiLabel* label = Ui::Label(parent, std::move(name), position, size, std::move(text), fontSize, color,
                                         anchor);
    // The rim is what sets this apart from CardText, which leaves the outline as the factory made
    // it.
    label->outlineColor = UiTheme::TextRim;
    return label;
}

Platform::UiLabel* CardText(Transform& parent, std::string name, glm::vec2 position, glm::vec2 size, std::string text,
                            float fontSize, glm::vec2 anchor) {
    return Ui::Label(parent, std::move(name), position, size, std::move(text), fontSize, UiTheme::Ink, anchor);
}

Platform::UiLabel* Caption(const Platform::UiButton& button) {
    Transform* label = button.transform().Find("Label");
    return label ? label->gameObject()->GetComponent<Platform::UiLabel>() : nullptr;
}

Platform::UiImage* ButtonIcon(const Platform::UiButton& button) {
    // Null for a button made without an icon, so callers must check before changing the picture.
    Transform* icon = button.transform().Find("Icon");
    return icon ? icon->gameObject()->GetComponent<Platform::UiImage>() : nullptr;
}

}  // namespace Doll::ScreenKit
