#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace Platform {

// One stored preference. The alternatives' order is the order of the table's kinds: int, float, string.
using PrefsValue = std::variant<std::int32_t, float, std::string>;

// Every preference by key; std::less<> lets string_view keys look up without building a string.
using PrefsValues = std::map<std::string, PrefsValue, std::less<>>;

// What changed since the last Save. Each listed key is written with its current value, or deleted when it has
// none any more; a DeleteAll empties the table first. Keeping keys rather than a log of operations makes a
// retry after a failed Save write the same result however many changes piled up in between.
struct PrefsChanges {
    bool deleteAll = false;
    std::set<std::string, std::less<>> keys;

    bool Empty() const { return !deleteAll && keys.empty(); }
    void Clear() {
        deleteAll = false;
        keys.clear();
    }
};

}  // namespace Platform
