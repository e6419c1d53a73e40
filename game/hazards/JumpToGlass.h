#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Doll {

class GlassFloor;

// A trigger at a tile's edge: a runner walking into it from a neighbouring tile hops onto the tile, landing
// near `destination`. A runner already standing on the tile, or already in the air, is left alone. Without a
// tile (the last row's step off the bridge) it throws everyone who walks in.
class JumpToGlass : public Platform::Component {
public:
    Platform::ObjRef<Platform::GameObject> destination;
    Platform::ObjRef<GlassFloor> glassFloor;

    // Landing points scatter this far around the destination, so a crowd does not land in one spot.
    static constexpr float kScatter = 0.5f;

    void OnTriggerEnter(Platform::Collider& other) override;
};

}  // namespace Doll
