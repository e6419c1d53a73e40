#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Platform {

class GameObject;

// The engine's prefabs and resource store: factories registered by path that build an object hierarchy.
class TemplateStore {
public:
    using Factory = std::function<GameObject*()>;

    void Register(std::string path, Factory factory);
    bool Contains(std::string_view path) const;
    // Builds the template, or logs an error and answers nullptr for an unknown path.
    GameObject* Build(std::string_view path) const;
    size_t size() const { return factories_.size(); }

private:
    std::unordered_map<std::string, Factory> factories_;
};

}  // namespace Platform
