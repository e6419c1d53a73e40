#pragma once

namespace Doll {

// index modulo length into 0 .. length-1, negative indices included; 0 for an empty list.
inline int WrapIndex(int index, int length) {
    if (length <= 0) return 0;
    const int r = index % length;
    return r < 0 ? r + length : r;
}

}  // namespace Doll
