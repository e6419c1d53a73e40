#pragma once
#include <concepts>
#include <memory>
#include <mutex>
#include <vector>

#include "core/pool/IPoolable.h"

namespace Tamsort::Core::Runtime {

// A stack of reusable plain objects, safe to share between threads.
template <class T>
requires std::derived_from<T, IPoolable> && std::default_initializable<T>
class MemoryPool {
public:
    explicit MemoryPool(int maxCount) {
        _items.reserve(maxCount > 0 ? static_cast<size_t>(maxCount) : 0);
        for (int i = 0; i < maxCount; ++i) _items.push_back(std::make_unique<T>());
    }

    // One from the stack, or a new one when it is empty.
    std::unique_ptr<T> Get() {
        std::lock_guard lock(_sync);
        if (_items.empty()) return std::make_unique<T>();
        std::unique_ptr<T> item = std::move(_items.back());
        _items.pop_back();
        return item;
    }

    // Resets the item and keeps it; the stack may grow past its first size.
    void Free(std::unique_ptr<T> item) {
        if (!item) return;
        item->Reset();
        std::lock_guard lock(_sync);
        _items.push_back(std::move(item));
    }

private:
    std::vector<std::unique_ptr<T>> _items;
    std::mutex _sync;
};

}  // namespace Tamsort::Core::Runtime
