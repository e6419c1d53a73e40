#pragma once
#include <string>

namespace Doll {

// A per-index preferences key: the key, an underscore and the index in decimal.
inline std::string IndexedKey(const char* key, int index) { return std::string(key) + "_" + std::to_string(index); }

}  // namespace Doll
