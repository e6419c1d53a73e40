/*
 * Dresses a runner model by switching hat and body objects on or off and colouring the body
 * renderers. SetInfo sets the whole outfit by team; ChangeHat and ChangeBody replace one part
 * later without asking for the team. SkinPlayer feeds SetInfo from the player's profile each time
 * it is enabled.
 */
#include "game/runners/CharacterSkin.h"

#include "game/runners/RunnerContext.h"
#include "game/runners/RunnerTuning.h"
#include "model/data/SpriteCollection.h"
#include "model/profile/PlayerProfile.h"
#include "platform/render/MeshRenderer.h"
#include "platform/util/Log.h"

namespace Doll {
namespace {

// Shows entry i of the list exactly for i = chosen (a kind of None, 99, shows none).
void ShowOnly(const std::vector<Platform::ObjRef<Platform::GameObject>>& objects, int chosen) {
    for (size_t i = 0; i < objects.size(); ++i)
        if (Platform::GameObject* o = objects[i].Get()) o->SetActive(static_cast<int>(i) == chosen);
}

}  // namespace

void CharacterSkin::SetInfo(TeamType team, HatType h, BodyType b) {
    // No team leaves the model as it was, hat and colours included.
    if (team == TeamType::None) return;
    ShowHat(h);
    ShowBodyExtra(b);
    if (team == TeamType::Enemy) {
        if (hair) hair->SetEnabled(false);
        PaintBody(RunnerSprites().matAI);
        // Leaves before ChangeBody, which would paint the body's own suit over the NPC one.
        return;
    }
    if (hair) hair->SetEnabled(h == HatType::None);
    ChangeBody(b);
}

void CharacterSkin::ChangeHat(HatType h) {
    if (hair) hair->SetEnabled(h == HatType::None);
    ShowHat(h);
}

void CharacterSkin::ChangeBody(BodyType b) {
    const std::vector<std::string>& materials = RunnerSprites().matbody;
    // A negative kind would turn into a huge index here and so take the fallback below too.
    const auto index = static_cast<size_t>(b);
    // A body kind the collection has no material for keeps the first one rather than reading past the list.
    if (index >= materials.size()) {
        // None also lands in this branch but is a legitimate choice, so it gets the first material
        // without a warning.
        if (b != BodyType::None)
            Platform::Log::Warning("No body material for body kind " + std::to_string(static_cast<int>(b)));
        if (!materials.empty()) PaintBody(materials.front());
    } else {
        PaintBody(materials[index]);
    }
    ShowBodyExtra(b);
}

void CharacterSkin::ShowHat(HatType h) {
    ShowOnly(hat, static_cast<int>(h));
    ShowOnly(hatextend, static_cast<int>(h));
}

void CharacterSkin::ShowBodyExtra(BodyType b) { ShowOnly(bodyextend, static_cast<int>(b)); }

void CharacterSkin::PaintBody(const std::string& materialId) {
    // One lookup serves both lists; the colour is set on each renderer.
    const Platform::Color suit = RunnerTuning::Shared().SuitColor(materialId);
    for (const auto* list : {&bodyup, &bodydown})
        for (const auto& r : *list)
            if (r) r->instanceColor = suit;
}

void SkinPlayer::OnEnable() {
    const PlayerProfile* profile = RunnerProfile();
    // Without a profile the model still gets an outfit: hatless, and so with hair, in the
    // tracksuit.
    SetInfo(TeamType::Player, profile ? profile->hatUse : HatType::None,
             profile ? profile->bodyUse : BodyType::Tracksuit);
}

}  // namespace Doll
