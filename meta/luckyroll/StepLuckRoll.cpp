/*
 * Fills a step of the board, shows its content and pays it out when the runner lands. Init and
 * ReInit make the step visible and end in InitInfo, which picks typeItem and idItem from the
 * profile's targets, the board data and chance; ShowContent then switches the pictures to match.
 * CheckClaim empties the step and turns a coin into gold on the profile or hands a piece to
 * LuckyRoll::CollectItem.
 */
#include "meta/luckyroll/StepLuckRoll.h"

#include <vector>

#include "game/flow/Pool.h"
#include "game/hazards/HazardContext.h"
#include "meta/luckyroll/LuckyRoll.h"
#include "meta/luckyroll/LuckyRollController.h"
#include "meta/luckyroll/LuckyRollScreen.h"
#include "model/data/CourseKinds.h"
#include "model/data/LuckyRollData.h"
#include "model/profile/LuckyRollProfile.h"
#include "model/profile/PlayerProfile.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/util/Random.h"

namespace Doll {
namespace {

constexpr float kGrowSeconds = 0.4f;

struct Target {
    int type;
    int id;
};

}  // namespace

void StepLuckRoll::Init(LuckyRollController& board) {
    isOff = false;
    gameObject()->SetActive(true);
    // A passed step was shrunk to zero by the board, so its size has to be put back.
    transform().SetLocalScale(glm::vec3(1.0f));
    SetMatDefault(board);
    InitInfo(board);
}

void StepLuckRoll::InitInfo(LuckyRollController& board) {
    LuckyRoll* roll = board.Rules();
    if (!roll) return;
    const LuckyRollProfile& p = roll->profile();
    const std::vector<int>& skinSteps = roll->data().board.skinSteps;
    // The first skin step shows target 1 before target 2, the others target 2 before target 1.
    const Target first{p.typeItem1, p.idItem1}, second{p.typeItem2, p.idItem2};
    typeItem = kEmpty;
    bool skinStep = false;
    for (size_t i = 0; i < skinSteps.size(); ++i) {
        if (skinSteps[i] != idStep) continue;
        skinStep = true;
        // With skinSteps {2, 5}, step 2 is entry 0 and prefers target 1, while step 5 prefers
        // target 2. If the preferred target is kNoTarget the other stands in, and with neither the
        // step becomes a coin.
        const Target& preferred = i == 0 ? first : second;
        const Target& other = i == 0 ? second : first;
        const Target& shown = preferred.type != LuckyRollProfile::kNoTarget ? preferred : other;
        typeItem = shown.type != LuckyRollProfile::kNoTarget ? shown.type : kCoin;
        idItem = shown.id;
    }
    if (!skinStep && idStep != p.curId && Platform::Random::Range(0, 5) == 2) typeItem = kCoin;
    // curId is an index within a module, so steps in other modules share it; isPlayer singles out
    // the one under the runner.
    if (idStep == p.curId && isPlayer) typeItem = kEmpty;
    ShowContent(board);
}

void StepLuckRoll::ShowContent(const LuckyRollController& board) {
    if (Platform::GameObject* coinPicture = imgItemCoin.Get()) coinPicture->SetActive(typeItem == kCoin);
    Platform::SpriteRenderer* skin = imgItemSkin.Get();
    if (!skin) return;
    const bool piece = typeItem == 0 || typeItem == 1;
    skin->gameObject()->SetActive(piece);
    // Without a pictureOf the piece is still shown, with whatever sprite it had before.
    if (piece && board.pictureOf) skin->sprite = board.pictureOf(typeItem, idItem);
}

void StepLuckRoll::CheckClaim(LuckyRollController& board) {
    LuckyRoll* roll = board.Rules();
    if (!roll) return;
    // Set before the test for an empty step, so that the saved position follows the runner over
    // empty steps too.
    roll->profile().curId = idStep;
    if (typeItem == kEmpty) return;
    const glm::vec3 at = eff ? eff->transform().position() : transform().position();
    GamePool().InstantiateEffect(EffectType::DisappearRoll, at);
    LuckyRollScreen* screen = LuckyRollScreen::Current();
    const int type = typeItem, id = idItem;
    // Emptied first: a completed target draws the steps showing it again, this one among them.
    typeItem = kEmpty;
    if (type == kCoin) {
        const int gold = roll->data().gold;
        // Not saved here: the controller's IMove saves the profile once the whole move has ended.
        roll->profile().baseProfile.ChangedGold(gold);
        if (screen) screen->GetCoin(gold);
        if (Platform::GameObject* coinPicture = imgItemCoin.Get()) coinPicture->SetActive(false);
        board.PopCoin();
        return;
    }
    if (Platform::SpriteRenderer* skin = imgItemSkin.Get()) skin->gameObject()->SetActive(false);
    roll->CollectItem(type, id);
    if (screen) screen->SetInfoItem();
}

void StepLuckRoll::ReInit(LuckyRollController& board) {
    isOff = false;
    isPlayer = false;
    // Starts from nothing so that the tween below has something to grow; Init sets full size
    // directly instead.
    transform().SetLocalScale(glm::vec3(0.0f));
    gameObject()->SetActive(true);
    Platform::Tween::Scale(transform(), 1.0f, kGrowSeconds);
    SetMatDefault(board);
    InitInfo(board);
}

void StepLuckRoll::SetMatDefault(const LuckyRollController& board) {
    if (Platform::MeshRenderer* cube = meshCube.Get()) cube->SetSharedMaterial(board.matDefault);
}

void StepLuckRoll::SetMatWhite(const LuckyRollController& board) {
    if (Platform::MeshRenderer* cube = meshCube.Get()) cube->SetSharedMaterial(board.matWhite);
}

}  // namespace Doll
