#pragma once
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class MeshRenderer;
}

namespace Doll {

// The crown over the three leaders; its material says the place (0 first).
class CrownSwitcher : public Platform::Component {
public:
    std::vector<Platform::MaterialPtr> materials;
    Platform::ObjRef<Platform::MeshRenderer> meshRenderer;

    // The material at index modulo the number of materials (none: nothing changes).
    void Switch(int index);
};

}  // namespace Doll
