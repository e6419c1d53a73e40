#pragma once
#include <string>
#include <typeinfo>

namespace Tamsort::Core::Runtime {

// The full, readable name of a class as log messages print it (namespaces included).
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace Tamsort::Core::Runtime
