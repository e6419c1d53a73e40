#pragma once
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjRef.h"

namespace Doll {

// Shows or hides an object the screens hold by reference, or a component's object; nothing once it is gone.
inline void SetShown(const Platform::ObjRef<Platform::GameObject>& object, bool shown) {
    if (Platform::GameObject* g = object.Get()) g->SetActive(shown);
}

template <class T>
void SetShown(const Platform::ObjRef<T>& component, bool shown) {
    if (T* c = component.Get()) c->gameObject()->SetActive(shown);
}

}  // namespace Doll
