#pragma once
#include "platform/render/Material.h"

namespace Doll::HazardArt {

// The doll's view cone on the ground: a soft amber while the head turns back, red while she can shoot.
struct ConeMaterials {
    Platform::MaterialPtr alert;
    Platform::MaterialPtr danger;
};
const ConeMaterials& DollConeMaterials();

}  // namespace Doll::HazardArt
