#pragma once
#include <glm/vec3.hpp>

#include "model/data/CourseKinds.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class Collider;
class MeshRenderer;
class Rigidbody;
}  // namespace Platform

namespace Doll {

class CakeController;
class CookiePiece;

// One fragment of a cookie, part of the stamped shape (In) or of the cookie around it (Out). It stands still
// on the fragment layer until it is broken; then it drops away under gravity and leaves the layer, so that a
// finger never hits it again. A pooled cookie coming back into play reassembles: each fragment goes back to
// where it was made.
class Bake : public Platform::Component {
public:
    CookiePieceType pieceType = CookiePieceType::Out;
    Platform::ObjRef<CakeController> controller;
    Platform::ObjRef<CookiePiece> cookie;  // the cookie it belongs to
    Platform::ObjRef<Platform::Rigidbody> rig;
    Platform::ObjRef<Platform::MeshRenderer> _meshRenderer;
    Platform::ObjRef<Platform::Collider> _collider;
    Platform::MaterialPtr whole;  // its material while unbroken
    bool isfall = false;
    glm::vec3 posstart{0.0f};
    glm::vec3 euler{0.0f};

    // The body, renderer and collider of its object, and the pose it reassembles to.
    void UpdateComponent();
    void SetInfo(CakeController* owner) { controller = owner; }
    // Breaks off: once only.
    void OnFall();

    void OnEnable() override;
};

}  // namespace Doll
