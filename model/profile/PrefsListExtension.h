#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Doll {

// Lists of integers in the preferences store, as text "3,0,12" (no spaces, no trailing comma).
class PrefsListExtension {
public:
    // An empty list is stored as the empty string.
    static void SetListInt(const std::string& key, const std::vector<int>& intList);
    // nullopt when the key is missing or empty; pieces that are not 32-bit integers are skipped and logged.
    static std::optional<std::vector<int>> GetListInt(const std::string& key);

    static std::string ToText(const std::vector<int>& intList);
    static std::optional<std::vector<int>> FromText(std::string_view text);
};

}  // namespace Doll
