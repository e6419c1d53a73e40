#pragma once
#include <string_view>

namespace Tamsort::Core::Runtime {

// Declared by a singleton class as `static constexpr SingletonAttribute kSingletonAttribute{...};`:
// the template path it is created from when no instance exists, and whether it outlives scene loads.
class SingletonAttribute {
public:
    constexpr explicit SingletonAttribute(std::string_view _name, bool _isDontDestroy = false)
        : name_(_name), isDontDestroy_(_isDontDestroy) {}

    constexpr std::string_view Name() const { return name_; }
    constexpr bool IsDontDestroy() const { return isDontDestroy_; }

private:
    std::string_view name_;
    bool isDontDestroy_;
};

// Offered alongside SingletonAttribute for classes built from a template; nothing reads it.
class PrefabAttribute {
public:
    constexpr explicit PrefabAttribute(std::string_view name, bool persistent = false)
        : name_(name), persistent_(persistent) {}

    constexpr std::string_view Name() const { return name_; }
    constexpr bool Persistent() const { return persistent_; }

private:
    std::string_view name_;
    bool persistent_;
};

}  // namespace Tamsort::Core::Runtime
