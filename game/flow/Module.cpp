/*
 * Measures a module by searching its transform tree for a ground object and taking the length from
 * that object's scale.
 */
#include "game/flow/Module.h"

#include "model/data/SceneConstants.h"
#include "platform/scene/GameObject.h"
#include "platform/util/Log.h"

namespace Doll {
namespace {

Platform::Transform* FirstGround(const Platform::Transform& parent) {
    for (Platform::Transform* child : parent.children()) {
        if (child->gameObject()->CompareTag(Tags::Ground)) return child;
        // A child's whole subtree comes before its next sibling, so ground nested under the first
        // child wins over a second child that is itself ground.
        if (Platform::Transform* below = FirstGround(*child)) return below;
    }
    return nullptr;
}

}  // namespace

void Module::GetGroundLength() {
    if (Platform::Transform* ground = FirstGround(transform())) {
        length = ground->localScale().y;
        return;
    }
    Platform::Log::Error("Module \"" + gameObject()->name() + "\" has no object tagged Ground; its length stays " +
                         std::to_string(length));
}

}  // namespace Doll
