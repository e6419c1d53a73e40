/*
 * Passes a component's requests on to its object, and through the object's scene to the world.
 * Nearly everything here dereferences gameObject_, which is still null in a component's
 * constructor, so such calls have to wait until it is attached.
 */
#include "platform/scene/Component.h"

#include "platform/scene/World.h"
#include "platform/util/Log.h"

namespace Platform {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    World& world = gameObject_->scene()->world();
    // On an inactive object, or before Awake, only the flag changes and no callback is triggered
    // from here.
    if (!gameObject_->activeInHierarchy() || !awoken_) return;
    // Disabling a component leaves its coroutines running, whereas deactivating its object stops
    // them.
    if (value)
        world.Activate(this);
    else
        world.Deactivate(this, /*stopRoutines=*/false);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!gameObject_->activeInHierarchy() || destroyRequested_) {
        Log::Warning("Coroutine couldn't be started because the game object '" + gameObject_->name() +
                     "' is inactive!");
        return {};
    }
    return gameObject_->scene()->world().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { gameObject_->scene()->world().routines().Stop(handle); }

void Component::StopAllCoroutines() { gameObject_->scene()->world().routines().StopAll(this); }

}  // namespace Platform
