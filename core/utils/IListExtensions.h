#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/util/Random.h"

namespace Tamsort::Core::Runtime::IListExtensions {

// Fisher–Yates with the engine's random generator; a list of fewer than two draws nothing.
template <class List>
void Shuffle(List& ts) {
    const int count = static_cast<int>(ts.size());
    for (int i = 0; i < count - 1; ++i) {
        const int j = Platform::Random::Range(i, count);
        using std::swap;
        swap(ts[static_cast<size_t>(i)], ts[static_cast<size_t>(j)]);
    }
}

// Any container: true for null or no elements.
template <class Container>
bool IsNullOrEmpty(const Container* list) {
    return !list || list->empty();
}

// Draws random elements until one passes the condition (no condition: the first passes), at least once and at
// most randomCountMax times; the last drawn, passing or not, or the default for an empty list.
template <class T>
T GetRandomItemInList(const std::vector<T>& itemList, int randomCountMax,
                      const std::function<bool(const T&)>& selectCondition) {
    if (itemList.empty()) return T{};
    const int count = static_cast<int>(itemList.size());
    const T* drawn = nullptr;
    bool passed = false;
    for (int attempt = 0; !passed && (attempt == 0 || attempt < randomCountMax); ++attempt) {
        drawn = &itemList[static_cast<size_t>(Platform::Random::Range(0, count))];
        passed = !selectCondition || selectCondition(*drawn);
    }
    return *drawn;
}

// Appends, in order, the elements of addedList that itemList does not hold yet; a repeat goes in once.
template <class T>
void AddRangeNoDuplicate(std::vector<T>& itemList, const std::vector<T>& addedList) {
    for (const T& item : addedList)
        if (std::find(itemList.begin(), itemList.end(), item) == itemList.end()) itemList.push_back(item);
}

// The older name of the same helper.
template <class T>
void AddRangeNoDuplicate2(std::vector<T>& itemList, const std::vector<T>& addedList) {
    AddRangeNoDuplicate(itemList, addedList);
}

// A bounded history: appends value when isAddList, first dropping the oldest entries so that at most
// maximumListCount remain.
void AddValueToList(std::vector<int>& itemList, int maximumListCount, bool isAddList, int value);

}  // namespace Tamsort::Core::Runtime::IListExtensions
