/*
 * Appends to a list of integers while holding its length to a given maximum.
 */
#include "core/utils/IListExtensions.h"

namespace Tamsort::Core::Runtime::IListExtensions {

void AddValueToList(std::vector<int>& itemList, int maximumListCount, bool isAddList, int value) {
    if (!isAddList || maximumListCount <= 0) return;
    const size_t keep = static_cast<size_t>(maximumListCount) - 1;
    // Leaves room for the new value: with maximum 3, adding 5 to 1,2,3,4 keeps 3,4 and ends as
    // 3,4,5.
    if (itemList.size() > keep) itemList.erase(itemList.begin(), itemList.end() - static_cast<std::ptrdiff_t>(keep));
    itemList.push_back(value);
}

}  // namespace Tamsort::Core::Runtime::IListExtensions
