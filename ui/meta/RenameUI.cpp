/*
 * Builds the new player's name and flag screen and stores the answer in the profile. Create lays
 * out the card, then SetInfo fills it: LoadData makes one button per entry of the game manager's
 * flag list, and SetFlag picks the first. The position in that list is the shared key: it places
 * the button, selects the large picture and is what gets saved. Until Done accepts a name, the
 * choice lives only in flagIndex and the text field.
 */
#include "ui/meta/RenameUI.h"

#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/runners/Player.h"
#include "model/profile/PlayerName.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiTextInput.h"
#include "ui/UIMainManager.h"
#include "ui/framework/Pictures.h"
#include "ui/framework/ScreenKit.h"
#include "ui/meta/FlagButton.h"

namespace Doll {

namespace Kit = ScreenKit;
namespace Ui = Platform::UiFactory;

namespace {

constexpr const char* kDefaultName = "Player001";
constexpr int kColumns = 4;
constexpr glm::vec2 kCell{200.0f, 140.0f};

const std::vector<std::string>& Flags() { return GameManager::Instance()->spriteCollection.flags; }

// Cells fill left to right, then downwards, with x centred on the grid. With 4 columns of 200 the
// columns sit at -300, -100, 100 and 300, so index 5 is column 1, row 1, at (-100, -140).
FlagButton* MakeFlagButton(Platform::Transform& grid, RenameUI& screen, int index) {
    const int column = index % kColumns, row = index / kColumns;
    const glm::vec2 position{(column - (kColumns - 1) * 0.5f) * kCell.x, -row * kCell.y};
    Platform::UiImage* face = Ui::Image(grid, "Flag" + std::to_string(index), position, kCell - 16.0f,
                                        UiTheme::CardShade, 22);
    auto* button = face->gameObject()->AddComponent<Platform::UiButton>();
    button->raycastTarget = false;
    auto* flag = face->gameObject()->AddComponent<FlagButton>();
    flag->owner = &screen;
    flag->flagSprite = Ui::Picture(face->transform(), "Picture", {0, 0}, {150, 100}, nullptr);
    flag->flagSprite->raycastTarget = false;
    // The frame is 196 by 136 around a face of 184 by 124, so it stands out 6 units on each side.
    // Its fill is clear, which leaves only the gold outline to be seen.
    Platform::UiImage* frame = Ui::Image(face->transform(), "Cover", {0, 0}, kCell - 4.0f, Platform::Colors::Clear, 26);
    frame->outlineColor = UiTheme::Gold;
    frame->outlineWidth = 10.0f;
    frame->raycastTarget = false;
    flag->cover = frame->gameObject();
    button->onClick.AddListener([flag] { flag->OnClick(); });
    return flag;
}

}  // namespace

RenameUI* RenameUI::Create(Platform::Transform& parent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "RenameCanvas", /*dimmed=*/true);
    auto* screen = panel->gameObject()->AddComponent<RenameUI>();
    Platform::Transform& card = Kit::Card(panel->transform(), "Card", {0, 40}, {960, 1480})->transform();
    Kit::CardText(card, "Title", {0, 640}, {900, 110}, "WHO ARE YOU?", 84);
    screen->mainFlag = Kit::Picture(card, "MainFlag", {0, 440}, {300, 200}, "flag:h:#ffffff");
    Platform::UiTextInput* field = Ui::TextInput(card, "NameField", {0, 230}, {780, 130}, "Your name",
                                                 kMaxPlayerNameLength);
    field->color = UiTheme::CardShade;
    field->fontSize = 60.0f;
    screen->nameField = field;
    Kit::CardText(card, "FlagTitle", {0, 100}, {900, 70}, "PICK YOUR FLAG", 50)->color = UiTheme::InkSoft;
    screen->flagContent = Ui::Element(card, "FlagContent", {0, -10}, {kCell.x * kColumns, 10});
    Platform::UiButton* done = Kit::Button(card, "Done", {0, -620}, {560, 160}, UiTheme::Green, "DONE", 76, Icon::Check);
    done->onClick.AddListener([screen] { screen->Done(); });
    // Comes last because SetInfo works through the references set above: without flagContent no
    // buttons would be made, and without nameField the default name would be dropped.
    screen->SetInfo();
    return screen;
}

void RenameUI::SetInfo() {
    LoadData();
    SetFlag(0);
    if (Platform::UiTextInput* field = nameField.Get()) field->SetText(kDefaultName);
}

// Appends and never clears, so a second call would lay a second set of buttons over the first.
void RenameUI::LoadData() {
    Platform::GameObject* grid = flagContent.Get();
    if (!grid) return;
    const auto& flags = Flags();
    for (int i = 0; i < static_cast<int>(flags.size()); ++i) {
        FlagButton* button = MakeFlagButton(grid->transform(), *this, i);
        button->SetInfo(i, i == 0, flags[static_cast<size_t>(i)]);
        flagButtons.emplace_back(button);
    }
}

// An index outside the list changes nothing, so flagIndex keeps its last valid value; with an
// empty list it stays 0. The marks on the buttons are not touched here.
void RenameUI::SetFlag(int index) {
    const auto& flags = Flags();
    if (index < 0 || index >= static_cast<int>(flags.size())) return;
    flagIndex = index;
    if (Platform::UiImage* image = mainFlag.Get()) image->texture = PictureTexture(flags[static_cast<size_t>(index)]);
}

void RenameUI::ResetButton() {
    for (auto& ref : flagButtons)
        if (FlagButton* button = ref.Get()) button->SetUse(false);
}

void RenameUI::Done() {
    // A press that arrives once the screen is hidden must not save again.
    if (!IsVisible()) return;
    Platform::UiTextInput* field = nameField.Get();
    const std::string name = CleanPlayerName(field ? field->text() : std::string());
    // An empty name, or a missing field, leaves the screen open and the profile untouched.
    if (name.empty()) return;
    PlayerProfile& profile = *GameManager::Instance()->PlayerProfile;
    profile.playerFlag = flagIndex;
    profile.playerName = name;
    // SetName is given no argument, so the profile gets its new name first. There may be no game
    // or player yet, and then this step is skipped.
    if (GameController* game = GameController::Instance(); game && game->player) game->player->SetName();
    profile.isSetNewName = true;
    // The name, the flag and the done flag themselves are written, not only flushed.
    profile.SaveData();
    Hide();
    UIMainManager::Instance()->homeCanvas->SetInfo();
}

}  // namespace Doll
