#pragma once
#include "model/data/CourseKinds.h"
#include "platform/scene/Component.h"

namespace Doll {

// One stretch of a generated course, centred on its object's origin and running along z.
class Module : public Platform::Component {
public:
    Doll::ModuleType ModuleType = Doll::ModuleType::Easy;
    int index = 0;         // its position in its list of the module collection
    float length = 0.0f;   // along the course

    // Sets `length` to the local y scale of the first object tagged "Ground" below the module (depth first,
    // in child order): a ground slab lies with its local y along the course. Done when the template is built.
    void GetGroundLength();
};

}  // namespace Doll
