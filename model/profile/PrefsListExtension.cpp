/*
 * Turns lists of integers into comma-separated text and back, for storage under one string key.
 * SetListInt and GetListInt add just the store access to ToText and FromText, so the format can be
 * used without the store. Reading works piece by piece, and a bad piece costs that piece alone.
 */
#include "model/profile/PrefsListExtension.h"

#include <charconv>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/util/Log.h"

namespace Doll {
namespace {

// A decimal 32-bit integer with an optional sign, nothing else.
std::optional<int> ParseInt(std::string_view piece) {
    std::string_view digits = piece;
    // std::from_chars accepts a leading minus but no plus, so the plus is removed here. Without
    // the second check, "+-5" would then pass as -5.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') return std::nullopt;
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end must be reached too, as from_chars stops quietly at the first other character: "7x"
    // would give 7.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string PrefsListExtension::ToText(const std::vector<int>& intList) {
    std::string text;
    for (size_t i = 0; i < intList.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(intList[i]);
    }
    return text;
}

std::optional<std::vector<int>> PrefsListExtension::FromText(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<int> out;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const std::string_view piece = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        // "3,x,12" gives 3 and 12. Text with no valid piece gives an empty list, not nullopt, so
        // callers do not take it for a missing key.
        if (auto value = ParseInt(piece))
            out.push_back(*value);
        else
            Platform::Log::Error("GetListInt error : parse to int failed : " + std::string(piece));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

void PrefsListExtension::SetListInt(const std::string& key, const std::vector<int>& intList) {
    Platform::PlayerPrefs::SetString(key, ToText(intList));
}

std::optional<std::vector<int>> PrefsListExtension::GetListInt(const std::string& key) {
    return FromText(Platform::PlayerPrefs::GetString(key, ""));
}

}  // namespace Doll
