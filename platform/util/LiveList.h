#pragma once
#include <algorithm>
#include <vector>

namespace Platform {

// Every live instance of T, in creation order. A class that derives from LiveList<T> is listed from its
// construction to its destruction, so systems can walk their components without searching the scene.
// Callers skip instances that are not active and enabled.
template <class T>
class LiveList {
public:
    static const std::vector<T*>& All() { return Instances(); }

protected:
    LiveList() { Instances().push_back(static_cast<T*>(this)); }
    ~LiveList() {
        auto& all = Instances();
        all.erase(std::find(all.begin(), all.end(), static_cast<T*>(this)));
    }
    LiveList(const LiveList&) = delete;
    LiveList& operator=(const LiveList&) = delete;

private:
    static std::vector<T*>& Instances() {
        static std::vector<T*> instances;
        return instances;
    }
};

}  // namespace Platform
