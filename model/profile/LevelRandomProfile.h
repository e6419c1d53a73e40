#pragma once
#include <vector>

namespace Doll {

// The stored generated course: the type and list index of each module, in course order.
class LevelRandomProfile {
public:
    std::vector<int> module;
    std::vector<int> index;

    // Reads every stored module (however long the course), in order.
    void Load();
    // Replaces the stored course and flushes the store; keys of a longer earlier course are removed.
    void Save(const std::vector<int>& _module, const std::vector<int>& _index);
    // Forgets the course; the next build generates a new one.
    void Clear();
    bool HasStoredCourse() const;
};

}  // namespace Doll
