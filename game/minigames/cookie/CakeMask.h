#pragma once
#include "model/data/CourseKinds.h"
#include "platform/scene/Component.h"

namespace Doll {

// The sign of a cookie shape on a gate, pooled per shape.
class CakeMask : public Platform::Component {
public:
    BakeType _bakeType = BakeType::Square;

    // Back to the pool of its shape.
    void Destroy();
};

}  // namespace Doll
