#pragma once
#include <string>

namespace Tamsort::Core::Runtime {

// A template of the store, named by its path and typed by the component callers take from its copies: what a
// data asset's template field holds.
template <class T>
struct ComponentTemplate {
    std::string path;
};

}  // namespace Tamsort::Core::Runtime
