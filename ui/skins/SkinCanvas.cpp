/*
 * Builds the skin shop and keeps its preview and items in step with the player's profile. Create
 * makes the tabs, the preview stage and all three grids once. SetInfo opens the shop through
 * ChangeTab, which shows one grid and calls LoadData; that reads the profile afresh and hands it
 * to the preview and the items of the shown tab. Items call back into LoadData and ChangeSkin, so
 * a change to the profile has to be made before LoadData is called.
 */
#include "ui/skins/SkinCanvas.h"

#include <cctype>
#include <string>

#include "game/flow/GameManager.h"
#include "game/runners/RunnerTemplates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "presentation/skins/SkinPreview.h"
#include "ui/UIMainManager.h"
#include "ui/framework/ScreenKit.h"
#include "ui/framework/Shown.h"
#include "ui/skins/SkinItem.h"

namespace Doll {

namespace Kit = ScreenKit;
namespace Ui = Platform::UiFactory;

namespace {

constexpr int kColumns = 5;
constexpr glm::vec2 kCell{208, 206};
constexpr float kGridTop = -250.0f;
constexpr glm::vec2 kPreview{512, 640};

// Neither pointer is tested, so the game manager and its profile must exist before the shop is
// used.
PlayerProfile& Profile() { return *GameManager::Instance()->PlayerProfile; }

// "ToiletPaper" as "TOILET PAPER".
std::string DisplayName(SkinType type, int index) {
    std::string out;
    for (char c : SkinName(type, index)) {
        if (std::isupper(static_cast<unsigned char>(c)) && !out.empty() && out.back() != ' ' &&
            !std::isupper(static_cast<unsigned char>(out.back())))
            out += ' ';
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

// One tab's items, in skin-index order, five to a row.
Platform::GameObject* Grid(SkinCanvas& shop, Platform::Transform& parent, const char* name,
                           const std::vector<SkinData>& skins, std::vector<Platform::ObjRef<SkinItem>>& into) {
    // One parent for the whole tab, so that ChangeTab can show or hide all its items at once.
    Platform::GameObject* group = Ui::Element(parent, name, {0, 0}, {1080, 1920});
    for (size_t i = 0; i < skins.size(); ++i) {
        const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        // The columns are centred on x = 0 and the rows run downwards. Item 7 is in column 2, row
        // 1, at (0, -456); item 0 is at (-416, -250).
        const glm::vec2 at{(static_cast<float>(column) - (kColumns - 1) * 0.5f) * kCell.x, kGridTop - row * kCell.y};
        into.emplace_back(SkinItem::Create(shop, group->transform(), at, skins[i]));
    }
    return group;
}

// The items' state as the profile holds it now.
void Refresh(const std::vector<Platform::ObjRef<SkinItem>>& items, int worn, const std::vector<int>& owned,
             const PlayerProfile& p) {
    // Items and `owned` are matched by position, which works because Grid adds the items in the
    // order of the collection. An item past the end of `owned` is given 0, which SetData takes as
    // not owned.
    for (size_t i = 0; i < items.size(); ++i)
        if (SkinItem* item = items[i].Get()) item->SetData(worn, i < owned.size() ? owned[i] : 0, p.level, p.gold);
}

}  // namespace

SkinCanvas* SkinCanvas::Create(Platform::Transform& parent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "SkinCanvas", /*dimmed=*/false);
    auto* shop = panel->gameObject()->AddComponent<SkinCanvas>();
    Platform::Transform& t = panel->transform();
    // The backdrop fills the canvas and takes touches, so they don't reach what lies behind the
    // shop.
    Ui::Image(t, "Backdrop", {0, 0}, {1080, 1920}, Platform::Colors::Hex(0xBFD9F2))->raycastTarget = true;
    Ui::Image(t, "Floor", {0, -520}, {1080, 880}, Platform::Colors::Hex(0x8FB8E8))->raycastTarget = false;

    Platform::UiButton* back =
        Kit::RoundButton(t, "Back", {110, -120}, 120, UiTheme::Pink, Icon::Close, "", Kit::kTopLeft);
    back->onClick.AddListener([shop] { shop->Back(); });
    Kit::Text(t, "Title", {0, 700}, {600, 110}, "SKINS", 96);

    // The preview: the picture the stage's camera draws, framed as a card.
    Platform::UiImage* frame = Kit::Card(t, "PreviewCard", {0, 280}, kPreview + glm::vec2(24, 24));
    frame->cornerRadius = 40.0f;
    Platform::UiImage* picture =
        Ui::Image(frame->transform(), "Preview", {0, 0}, kPreview, Platform::Colors::White, 30.0f);
    picture->raycastTarget = false;
    shop->previewImage = picture;
    shop->txname = Kit::Text(frame->transform(), "Name", {0, -kPreview.y * 0.5f + 50}, {480, 70}, "", 46);
    // The stage is not a child of the panel, so hiding the panel leaves it active; SetInfo and
    // Back switch it themselves. If it can't be made, the shop still works without a preview, as
    // each use of it is checked.
    if (Platform::GameObject* stage = Platform::Instantiate(RunnerTemplates::SkinPreview)) {
        shop->g_skin = stage;
        shop->_charactorSkin = stage->GetComponent<SkinPreview>();
        if (SkinPreview* preview = shop->_charactorSkin.Get()) picture->texture = preview->Picture();
        stage->SetActive(false);
    }

    // The tabs.
    struct Tab {
        // A pointer to the member that will hold the button, so that one loop can build all three
        // tabs and store each in its own field.
        Platform::ObjRef<Platform::UiButton> SkinCanvas::*button;
        SkinType type;
        const char* caption;
        Icon icon;
        float x;
    };
    for (const Tab& tab : {Tab{&SkinCanvas::tgbody, SkinType::Body, "BODY", Icon::Shirt, -340},
                           Tab{&SkinCanvas::tghat, SkinType::Hat, "HAT", Icon::Hat, 0},
                           Tab{&SkinCanvas::tgpet, SkinType::Pet, "PET", Icon::Paw, 340}}) {
        Platform::UiButton* b =
            Kit::Button(t, tab.caption, {tab.x, -75}, {310, 112}, UiTheme::Blue, tab.caption, 50, tab.icon);
        // Copied out because the listener outlives `tab`, which belongs to the loop's temporary
        // list.
        const SkinType type = tab.type;
        b->onClick.AddListener([shop, type] { shop->ChangeTab(type); });
        shop->*tab.button = b;
    }

    const SkinCollection& skins = GameManager::Instance()->skinCollection;
    // The three grids overlap and are all active at first; the ChangeTab call in SetInfo leaves
    // only one showing.
    shop->gr_body = Grid(*shop, t, "Bodies", skins.BodyDatas, shop->skinbodys);
    shop->gr_hat = Grid(*shop, t, "Hats", skins.HatDatas, shop->skinhats);
    shop->gr_pet = Grid(*shop, t, "Pets", skins.PetDatas, shop->skinpets);
    return shop;
}

void SkinCanvas::SetInfo() {
    if (UIMainManager* ui = UIMainManager::Instance()) ui->homeCanvas->Hide();
    SetShown(g_skin, true);
    ChangeTab(SkinType::Body);  // the shop always opens on the bodies
    const PlayerProfile& p = Profile();
    // The tracksuit is shown without a name; other worn bodies are named.
    if (Platform::UiLabel* name = txname.Get())
        name->SetText(p.bodyUse == BodyType::Tracksuit ? "" : DisplayName(SkinType::Body, static_cast<int>(p.bodyUse)));
    Show();
}

void SkinCanvas::ChangeTab(SkinType tab) {
    // Set before LoadData at the end, which picks the items to refresh by it.
    tab_ = tab;
    const std::pair<const Platform::ObjRef<Platform::UiButton>*, SkinType> tabs[] = {
        {&tgbody, SkinType::Body}, {&tghat, SkinType::Hat}, {&tgpet, SkinType::Pet}};
    for (const auto& [button, type] : tabs)
        if (Platform::UiButton* b = button->Get())
            if (auto* face = b->gameObject()->GetComponent<Platform::UiImage>())
                face->color = type == tab ? UiTheme::Pink : UiTheme::Blue;
    SetShown(gr_body, tab == SkinType::Body);
    SetShown(gr_hat, tab == SkinType::Hat);
    SetShown(gr_pet, tab == SkinType::Pet);
    LoadData();
}

void SkinCanvas::LoadData() {
    const PlayerProfile& p = Profile();
    // Dresses the preview in what the profile says is worn, so a skin being tried on is dropped.
    // Callers that want a skin to stay on view call ChangeSkin after LoadData, not before. The
    // name label isn't touched here.
    if (SkinPreview* preview = _charactorSkin.Get()) preview->Dress(p.hatUse, p.bodyUse, p.petUse);
    // Only the shown tab is refreshed; the others catch up when ChangeTab opens them, because it
    // ends here too.
    switch (tab_) {
        case SkinType::Body: Refresh(skinbodys, static_cast<int>(p.bodyUse), p.bodys, p); break;
        case SkinType::Hat: Refresh(skinhats, static_cast<int>(p.hatUse), p.hats, p); break;
        case SkinType::Pet: Refresh(skinpets, static_cast<int>(p.petUse), p.pets, p); break;
    }
}

// Changes only the preview and the name, never the profile, so skins the player doesn't own can be
// passed as well.
void SkinCanvas::ChangeSkin(SkinType skinType, int skin) {
    if (SkinPreview* preview = _charactorSkin.Get()) preview->ChangeSkin(skinType, skin);
    if (Platform::UiLabel* name = txname.Get()) name->SetText(DisplayName(skinType, skin));
}

void SkinCanvas::Back() {
    // Without this check, a call while the shop is closed would open the home screen over whatever
    // is showing.
    if (!IsVisible()) return;
    SetShown(g_skin, false);
    Hide();
    if (UIMainManager* ui = UIMainManager::Instance()) ui->homeCanvas->SetInfo();
}

}  // namespace Doll
