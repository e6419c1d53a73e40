#pragma once
#include <vector>

#include "model/data/CourseKinds.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Doll {

class Bake;
class CakeController;

// A cookie: the pooled object of one shape, made of fragments. It is won when every Out fragment has broken.
class CookiePiece : public Platform::Component {
public:
    BakeType _bakeType = BakeType::Square;  // the pool it goes back to
    std::vector<Platform::ObjRef<Bake>> bakeouts;
    std::vector<Platform::ObjRef<Bake>> bakeint;
    float countbake = 0.0f;  // Out fragments still standing
    Platform::ObjRef<CakeController> controller;
    bool isdestroy = false;

    // Sorts the fragments among its children by their part, as the template is made.
    void GetPieceOut();
    // Into play for `owner`: every Out fragment to break again.
    void SetInfo(CakeController* owner);
    // An Out fragment broke; the last one wins.
    void BakeFall();
    // Back to the pool of its shape, once.
    void Destroy();
};

}  // namespace Doll
