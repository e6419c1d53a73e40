#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class GameObject;
class World;

// A loaded scene: owns its objects. The world keeps one active scene and one that survives scene loads.
class Scene {
public:
    Scene(World& world, int buildIndex, std::string name) : world_(world), buildIndex_(buildIndex), name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    World& world() const { return world_; }

    GameObject* CreateObject(std::string name);
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t objectCount() const { return objects_.size(); }

private:
    friend class World;
    friend class GameObject;
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);

    World& world_;
    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace Platform
