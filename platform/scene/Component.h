#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/loop/Routine.h"
#include "platform/scene/Object.h"

namespace Platform {

class GameObject;
class Transform;
class Collider;
struct Collision;

// A behaviour attached to a GameObject. The engine calls the hooks below in its fixed order:
// Awake (once, when the object is first active), OnEnable, Start (once, before the first Update),
// FixedUpdate / Update / LateUpdate each frame while active and enabled, OnDisable, OnDestroy.
// A class may declare `static constexpr int kExecutionOrder = N;` to run before (negative) or after others.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return live_; }
    int executionOrder() const { return executionOrder_; }

    template <class T>
    T* GetComponent() const;

    // Runs the routine at once up to its first wait. Refused (logged) when the object is inactive.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    int executionOrder_ = 0;
    uint64_t sequence_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered and OnDisable not yet
    bool destroyRequested_ = false;
};

}  // namespace Platform

// Components and their objects are used together everywhere; GameObject.h also defines GetComponent above.
#include "platform/scene/GameObject.h"
