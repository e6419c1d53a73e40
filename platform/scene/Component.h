#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/loop/Routine.h"
#include "platform/scene/Object.h"

namespace Platform {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Hooks a component's class may override, as bits: the world calls the frame hooks and the physics world the
// contact hooks only on components whose class overrides them (a crowd has thousands that override none).
enum ComponentHook : uint8_t {
    kTriggerEnterHook = 1 << 0,
    kTriggerStayHook = 1 << 1,
    kTriggerExitHook = 1 << 2,
    kCollisionEnterHook = 1 << 3,
    kCollisionExitHook = 1 << 4,
    kFixedUpdateHook = 1 << 5,
    kUpdateHook = 1 << 6,
    kLateUpdateHook = 1 << 7,
};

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
    // Whether the component's class overrides any of `hooks` (ComponentHook bits).
    bool Handles(uint8_t hooks) const { return (hooks_ & hooks) != 0; }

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
    uint8_t hooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered and OnDisable not yet
    bool destroyRequested_ = false;
};

// The hooks class T overrides. `&T::Hook` names Component's own member unless T or a base between overrides
// it; an override T does not make public cannot be named here and counts as one.
template <class T>
constexpr uint8_t HooksOf() {
    using Trigger = void (Component::*)(Collider&);
    using Contact = void (Component::*)(const Collision&);
    using Frame = void (Component::*)();
    uint8_t hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerEnter), Trigger>; })
        hooks |= kTriggerEnterHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerStay), Trigger>; })
        hooks |= kTriggerStayHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerExit), Trigger>; })
        hooks |= kTriggerExitHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionEnter), Contact>; })
        hooks |= kCollisionEnterHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionExit), Contact>; })
        hooks |= kCollisionExitHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Frame>; }) hooks |= kFixedUpdateHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Frame>; }) hooks |= kUpdateHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Frame>; }) hooks |= kLateUpdateHook;
    return hooks;
}

}  // namespace Platform

// Components and their objects are used together everywhere; GameObject.h also defines GetComponent above.
#include "platform/scene/GameObject.h"
