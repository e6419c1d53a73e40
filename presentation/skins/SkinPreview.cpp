/*
 * Switches between two runner models and shows at most one pet, while Update turns a turntable. A
 * body change goes through SetPreviewSkin, which picks the model and dresses it again from the
 * remembered hat and body, so a try-on of one keeps the other. Picture hands out the camera's
 * target texture.
 */
#include "presentation/skins/SkinPreview.h"

#include <cmath>

#include "game/runners/CharacterSkin.h"
#include "model/data/RunnerKinds.h"
#include "platform/loop/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/GameObject.h"

namespace Doll {

void SkinPreview::Dress(HatType hat, BodyType body, PetType pet) {
    // Set first: SetPreviewSkin passes it on to the model.
    hat_ = hat;
    SetPreviewSkin(body);
    SetPetPreviewSkin(pet);
}

void SkinPreview::ChangeSkin(SkinType type, int skin) {
    switch (type) {
        case SkinType::Hat:
            hat_ = static_cast<HatType>(skin);
            if (CharacterSkin* shown = Shown()) shown->ChangeHat(hat_);
            break;
        case SkinType::Body: SetPreviewSkin(static_cast<BodyType>(skin)); break;
        case SkinType::Pet: SetPetPreviewSkin(static_cast<PetType>(skin)); break;
    }
}

void SkinPreview::SetPreviewSkin(BodyType body) {
    body_ = body;
    const bool poppy = body == BodyType::Poppy;
    for (size_t i = 0; i < skinPreviews.size(); ++i)
        if (CharacterSkin* model = skinPreviews[i].Get()) model->gameObject()->SetActive((i == 1) == poppy);
    // Shown reads body_, so this comes after the assignment. The model just switched on may still
    // wear an older hat, hence the full set.
    if (CharacterSkin* shown = Shown()) shown->SetInfo(TeamType::Player, hat_, body_);
}

void SkinPreview::SetPetPreviewSkin(PetType pet) {
    // A pet's enum value is its slot; a value with no slot hides them all.
    for (size_t i = 0; i < petPreviews.size(); ++i)
        if (Platform::GameObject* p = petPreviews[i].Get()) p->SetActive(static_cast<int>(i) == static_cast<int>(pet));
}

CharacterSkin* SkinPreview::Shown() const { return skinPreviews[body_ == BodyType::Poppy ? 1 : 0].Get(); }

Platform::TexturePtr SkinPreview::Picture() const {
    const Platform::Camera* c = camera.Get();
    return c && c->targetTexture ? c->targetTexture->texture() : nullptr;
}

void SkinPreview::Update() {
    // Unscaled: the shop turns it whatever the game's time scale.
    angle_ = std::fmod(angle_ + degreesPerSecond * Platform::Time::unscaledDeltaTime(), 360.0f);
    if (Platform::GameObject* t = turntable.Get()) t->transform().SetLocalEulerAngles({0, angle_, 0});
}

}  // namespace Doll
