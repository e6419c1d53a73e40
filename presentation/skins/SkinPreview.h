#pragma once
#include <array>

#include "model/data/SkinKinds.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class Camera;
class Transform;
}  // namespace Platform

namespace Doll {

class CharacterSkin;

// The skin shop's 3D preview: the player's runner turning on its own spot on a stage far from the course,
// pictured by a camera of its own into a texture the shop shows.
class SkinPreview : public Platform::Component {
public:
    static constexpr int kPictureWidth = 512;
    static constexpr int kPictureHeight = 640;

    std::array<Platform::ObjRef<CharacterSkin>, 2> skinPreviews;  // the normal runner, the Poppy runner
    std::array<Platform::ObjRef<Platform::GameObject>, kPetKinds> petPreviews;
    Platform::ObjRef<Platform::GameObject> turntable;
    Platform::ObjRef<Platform::Camera> camera;
    float degreesPerSecond = 40.0f;

    // Dresses the runner: the model for the body (Poppy or normal), the hat, the body, the pet beside it.
    void Dress(HatType hat, BodyType body, PetType pet);
    // A try-on of one skin over what is shown; a pet shows that pet, None none.
    void ChangeSkin(SkinType type, int skin);
    // The picture the camera draws (empty without one).
    Platform::TexturePtr Picture() const;

    void Update() override;

private:
    void SetPreviewSkin(BodyType body);
    void SetPetPreviewSkin(PetType pet);
    CharacterSkin* Shown() const;

    HatType hat_ = HatType::None;
    BodyType body_ = BodyType::Tracksuit;
    float angle_ = 20.0f;  // starts turned a little to the side
};

}  // namespace Doll
