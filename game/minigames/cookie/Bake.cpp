/*
 * Switches a cookie fragment between resting and broken. UpdateComponent records its parts,
 * material and pose, OnEnable puts them back, and OnFall hands the fragment to physics and reports
 * the break, to the cookie or to the controller depending on the fragment's kind.
 */
#include "game/minigames/cookie/Bake.h"

#include "core/events/EventManager.h"
#include "game/flow/ViewEvents.h"
#include "game/minigames/cookie/CakeController.h"
#include "game/minigames/cookie/CookiePiece.h"
#include "game/runners/RunnerContext.h"
#include "model/data/Config.h"
#include "model/data/SceneConstants.h"
#include "model/profile/PlayerProfile.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace Doll {

// Has to run before OnEnable can restore anything: until then the stored pose is all zeros and the
// part references are unset.
void Bake::UpdateComponent() {
    rig = GetComponent<Platform::Rigidbody>();
    _meshRenderer = GetComponent<Platform::MeshRenderer>();
    _collider = GetComponent<Platform::Collider>();
    // Kept so that OnEnable can bring back the unbroken look after OnFall has coloured the
    // fragment.
    if (Platform::MeshRenderer* renderer = _meshRenderer.Get()) whole = renderer->sharedMaterial();
    posstart = transform().localPosition();
    euler = transform().localEulerAngles();
}

void Bake::OnEnable() {
    isfall = false;
    if (Platform::Rigidbody* body = rig.Get()) {
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
        // A fragment reused after a fall must not keep the motion it fell with.
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
    transform().SetLocalPosition(posstart);
    transform().SetLocalEulerAngles(euler);
    if (Platform::MeshRenderer* renderer = _meshRenderer.Get(); renderer && whole) renderer->SetSharedMaterial(whole);
    if (Platform::Collider* collider = _collider.Get()) collider->SetEnabled(true);
    gameObject()->SetLayer(Layers::CookiePiece);
}

void Bake::OnFall() {
    if (isfall) return;
    // The first break closes the tutorial; saving it as done makes later breaks skip this block.
    if (PlayerProfile* profile = RunnerProfile();
        profile && !profile->TutorialProfile.GetTutorProccess(TutorType::Bake_Play, false)) {
        Tamsort::Core::Runtime::EventManager::Instance().Raise(TutorialDoneEvent(0.0f));
        profile->TutorialProfile.SaveDoneTutor(TutorType::Bake_Play);
    }
    // Set before the event and the calls below, so that a call coming back to this fragment
    // returns at the top.
    isfall = true;
    if (Platform::Rigidbody* body = rig.Get()) {
        body->SetUseGravity(true);
        body->SetIsKinematic(false);
    }
    gameObject()->SetLayer(Layers::Default);
    if (Platform::MeshRenderer* renderer = _meshRenderer.Get()) renderer->material()->color = RunnerConfig().color;
    Tamsort::Core::Runtime::EventManager::Instance().Raise(
        CookieCrackEvent(transform().position(), pieceType == CookiePieceType::In));
    if (pieceType == CookiePieceType::Out) {
        // Here `whole` is the cookie, hiding the material member of that name.
        if (CookiePiece* whole = cookie.Get()) whole->BakeFall();
        return;
    }
    // Only a shape fragment gets this far: it loses its collider, and its break ends the round
    // through the controller.
    if (Platform::Collider* collider = _collider.Get()) collider->SetEnabled(false);
    if (CakeController* owner = controller.Get()) owner->ShapeBroken();
}

}  // namespace Doll
