/*
 * Drives the widgets the way a player does: pointer and text events go into the UI system in
 * screen pixels, and the tests read back clicks, toggles, text and layout. The fixture builds a
 * canvas with one bottom-anchored button, and tests add further elements to that canvas. Points
 * are written in canvas units with the origin at the centre and converted by CanvasToScreen(). A
 * test that does not step a frame calls Layout() itself before asking about positions or hits. The
 * last test builds a whole frame of draw data and needs no window.
 */
#include <gtest/gtest.h>

#include <imgui.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTextInput.h"
#include "platform/ui/UiToggle.h"
#include "tests/support/EngineFixture.h"

using Platform::GameObject;
namespace Ui = Platform::UiFactory;

namespace {

// A 540x960 screen: canvas scale 0.5, canvas 1080x1920 centred, screen y up from the bottom.
class UiInteraction : public DollTest::EngineFixture {
protected:
    UiInteraction() : ui(engine().AddSystem<Platform::UiSystem>()) {
        ui.SetScreenSize(540, 960);
        canvas = Ui::Canvas("Canvas");
        button = Ui::Button(canvas->transform(), "Play", {0, 200}, {400, 160}, Platform::Colors::White, "PLAY", 60,
                            {0.5f, 0.0f});
        button->onClick.AddListener([this] { ++clicks; });
    }
    // Screen point of a canvas point.
    glm::vec2 At(glm::vec2 canvasPoint) const { return ui.CanvasToScreen(canvasPoint); }
    // The canvas is 1920 high with y = 0 in the middle, so its bottom edge is at -960 and the
    // button's offset of 200 puts the centre at -760.
    glm::vec2 ButtonCentre() const { return {0.0f, -960.0f + 200.0f}; }  // anchored to the bottom edge
    void Tap(glm::vec2 canvasPoint) {
        // Press and release both arrive before the single Step(), so a tap must work even when it
        // fits inside one frame.
        ui.PointerDown(0, At(canvasPoint));
        ui.PointerUp(0, At(canvasPoint));
        Step();
    }

    Platform::UiSystem& ui;
    GameObject* canvas;
    Platform::UiButton* button;
    int clicks = 0;
};

TEST_F(UiInteraction, CanvasCoordinatesFitTheReferenceScreenToTheWindow) {
    struct Case {
        int w, h;
        float scale;
        glm::vec2 canvas;
    };
    // The scale is the smaller of w/1080 and h/1920, and the canvas grows along the other axis.
    // For 1000x960 that is min(0.93, 0.5) = 0.5, giving 2000x1920; for 540x1200 it is min(0.5,
    // 0.625) = 0.5, giving 1080x2400.
    for (const Case c : {Case{540, 960, 0.5f, {1080, 1920}}, Case{1080, 1920, 1.0f, {1080, 1920}},
                         Case{1000, 960, 0.5f, {2000, 1920}}, Case{540, 1200, 0.5f, {1080, 2400}}}) {
        ui.SetScreenSize(c.w, c.h);
        EXPECT_FLOAT_EQ(ui.scale(), c.scale);
        EXPECT_EQ(ui.canvasSize(), c.canvas);
        EXPECT_EQ(ui.ScreenToCanvas({c.w / 2.0f, c.h / 2.0f}), glm::vec2(0.0f));
        EXPECT_EQ(ui.ScreenToCanvas(ui.CanvasToScreen({100, -300})), glm::vec2(100, -300));
    }
}

TEST_F(UiInteraction, LayoutPlacesElementsByAnchorOffsetAndScale) {
    GameObject* box = Ui::Element(canvas->transform(), "TopRight", {-100, -50}, {200, 100}, {1.0f, 1.0f});
    GameObject* child = Ui::Element(box->transform(), "Child", {50, 0}, {20, 20});
    box->transform().SetLocalScale({2, 2, 1});
    ui.Layout();
    const auto* rect = box->GetComponent<Platform::UiRect>();
    // Anchor {1, 1} is the canvas corner (540, 960), and the offset (-100, -50) moves the centre
    // to (440, 910).
    EXPECT_EQ(rect->canvasCenter(), glm::vec2(540 - 100, 960 - 50));
    // The parent's scale of 2 stretches the child's offset from 50 to 100, so the child's centre
    // is at x = 540.
    EXPECT_EQ(child->GetComponent<Platform::UiRect>()->canvasCenter(), glm::vec2(440 + 100, 910));
    EXPECT_TRUE(rect->Contains({440 + 199, 910}));  // the scaled box reaches 200 to each side
    // Half the height is 50, doubled by the scale to 100, so a point 101 above the centre is just
    // outside.
    EXPECT_FALSE(rect->Contains({440, 910 + 101}));
    box->transform().SetLocalEulerAngles({0, 0, 90});
    ui.Layout();
    // A quarter turn counter-clockwise carries the scaled offset (100, 0) to (0, 100). The
    // comparison has a tolerance because the rotation goes through floating-point trigonometry.
    EXPECT_NEAR(child->GetComponent<Platform::UiRect>()->canvasCenter().x, 440.0f, 1e-3f);
    EXPECT_NEAR(child->GetComponent<Platform::UiRect>()->canvasCenter().y, 910.0f + 100.0f, 1e-3f);
}

TEST_F(UiInteraction, PressAndReleaseOverAButtonClicksOnce) {
    Tap(ButtonCentre());
    EXPECT_EQ(clicks, 1);
    // Released elsewhere: no click.
    ui.PointerDown(0, At(ButtonCentre()));
    // The frame between press and release is what lets the test see the button in its pressed
    // state.
    Step();
    EXPECT_TRUE(button->pressed());
    ui.PointerUp(0, At({0, 600}));
    Step();
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(clicks, 1);
    // Pressed elsewhere, released on it: no click either.
    ui.PointerDown(0, At({0, 600}));
    ui.PointerUp(0, At(ButtonCentre()));
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInteraction, HidingThePanelBetweenPressAndReleaseCancelsTheClick) {
    auto* panel = canvas->AddComponent<Platform::UiPanel>();
    button->transform().SetParent(&canvas->transform());
    GameObject* holder = Ui::Element(canvas->transform(), "Holder", {0, 0}, {1080, 1920});
    auto* holderPanel = holder->AddComponent<Platform::UiPanel>();
    holderPanel->Show(true);
    button->transform().SetParent(&holder->transform(), false);
    (void)panel;
    ui.PointerDown(0, At(ButtonCentre()));
    Step();
    holderPanel->Hide();
    ui.PointerUp(0, At(ButtonCentre()));
    Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiInteraction, PointerOverUiIsTrueOnRaycastTargetsOfShownPanelsOnly) {
    ui.Layout();
    EXPECT_TRUE(ui.IsPointerOverUi(At(ButtonCentre())));
    EXPECT_FALSE(ui.IsPointerOverUi(At({0, 600})));
    // A label takes no presses, so the game under it gets them.
    Ui::Label(canvas->transform(), "Title", {0, 600}, {600, 100}, "TITLE", 80);
    ui.Layout();
    EXPECT_FALSE(ui.IsPointerOverUi(At({0, 600})));
    // A hidden panel's elements are not there at all.
    GameObject* popup = Ui::Element(canvas->transform(), "Popup", {0, 0}, {1080, 1920});
    popup->AddComponent<Platform::UiPanel>();
    Ui::Image(popup->transform(), "Sheet", {0, 0}, {800, 800}, Platform::Colors::White);
    ui.Layout();
    EXPECT_FALSE(ui.IsPointerOverUi(At({0, 0})));
    // The instant form skips the in animation, so the sheet already counts in the layout that
    // follows.
    popup->GetComponent<Platform::UiPanel>()->Show(true);
    ui.Layout();
    EXPECT_TRUE(ui.IsPointerOverUi(At({0, 0})));
}

TEST_F(UiInteraction, TogglesFlipOnPressAndNotifyOnlyOnChange) {
    auto* toggle = Ui::Toggle(canvas->transform(), "Sound", {0, 0}, {160, 80}, true);
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    Tap({0, 0});
    EXPECT_FALSE(toggle->isOn());
    // Setting the value it already has is no change and notifies nobody. The next call does change
    // the value, but silently, and a toggle that is not interactable refuses to flip, so only the
    // tap is heard.
    toggle->SetIsOn(false);
    toggle->SetIsOn(true, /*notify=*/false);
    toggle->interactable = false;
    EXPECT_FALSE(toggle->Toggle());
    EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST_F(UiInteraction, TextInputKeepsToItsCharacterLimitInCodePoints) {
    auto* field = Ui::TextInput(canvas->transform(), "Name", {0, -300}, {600, 120}, "Your name", 5);
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& text) { ended = text; });
    ui.TextEntered("ignored");  // not focused yet
    EXPECT_EQ(field->text(), "");
    Tap({0, -300});
    ASSERT_TRUE(field->focused());
    ui.TextEntered("Zo\xC3\xAB");  // "Zoë": 3 characters, 4 bytes
    // Three of the five characters are used, so only "An" still fits. The result is 5 characters
    // in 6 bytes, which a limit counted in bytes would have cut earlier.
    ui.TextEntered("Anne");
    // The literal is split after \xAB because a hex escape takes in every hex digit that follows,
    // and the A of "An" is one.
    EXPECT_EQ(field->text(), "Zo\xC3\xAB" "An");
    // Three presses remove n, A and then both bytes of the last character; removing a single byte
    // would leave broken UTF-8.
    ui.Backspace();
    ui.Backspace();
    ui.Backspace();
    EXPECT_EQ(field->text(), "Zo") << "a two-byte character goes in one backspace";
    ui.Submit();
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(ended, "Zo");
    // Text set from code is held to the same limit as typed text: 9 letters are cut to the first
    // 5.
    field->SetText("Alexandra");
    EXPECT_EQ(field->text(), "Alexa");
    // Pressing anywhere else ends an edit too.
    Tap({0, -300});
    Tap({0, 700});
    EXPECT_FALSE(field->focused());
}

TEST_F(UiInteraction, AFrameOfThePanelBuildsDrawDataWithoutAGpu) {
    Ui::Label(canvas->transform(), "Title", {0, 600}, {600, 100}, "<color=#FF0000>RED</color> LIGHT", 80);
    const ImDrawData* data = ui.BuildFrame(1.0f / 60.0f);
    ASSERT_NE(data, nullptr);
    EXPECT_GT(data->TotalVtxCount, 100) << "the button face and two labels' glyphs";
}

}  // namespace
