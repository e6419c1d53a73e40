/*
 * Converts parameter values between text and their types. The parsers trim first and answer
 * nothing for text they cannot read in full, and IsValidDefaultValue simply asks the parser that
 * belongs to the entry's type.
 */
#include "services/remoteconfig/RemoteConfigEntry.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Tamsort::RemoteConfig {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The character is taken as unsigned because std::tolower is undefined for negative values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

// The result points into the caller's text and must not outlive it. Text made only of blanks gives
// an empty view.
std::string_view TrimText(std::string_view text) {
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<bool> ParseBoolDefault(std::string_view text) {
    const std::string word = Lower(TrimText(text));
    if (word == "true") return true;
    if (word == "false") return false;
    return std::nullopt;
}

std::optional<std::int32_t> ParseIntDefault(std::string_view text) {
    std::string_view digits = TrimText(text);
    // std::from_chars accepts a minus but no plus, so one plus is dropped: "+5" reads as 5, while
    // "+-5" keeps its plus and fails.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up: "12a" stops at the letter and is refused, and 2147483648 is
    // refused as out of range.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// The capitalised words still read back through ParseBoolDefault, which lower-cases its input.
void RemoteConfigEntry::SetValue(bool v) { value = v ? "True" : "False"; }
void RemoteConfigEntry::SetValue(int v) { value = std::to_string(v); }
void RemoteConfigEntry::SetValue(std::string v) { value = std::move(v); }

bool RemoteConfigEntry::IsValidDefaultValue() const {
    switch (type) {
        case RemoteConfigType::BOOL: return ParseBoolDefault(defaultValue).has_value();
        case RemoteConfigType::INT: return ParseIntDefault(defaultValue).has_value();
        case RemoteConfigType::STRING: return true;
    }
    return false;
}

}  // namespace Tamsort::RemoteConfig
