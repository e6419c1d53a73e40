/*
 * Converts between configuration text and typed values. Two tables pair enumerators with their
 * names and are searched from start to end, while ConfigValue parses its stored text anew on each
 * call and never changes it. Text that does not parse gives nullopt, leaving the fallback to the
 * caller.
 */
#include "platform/sdk/remoteconfig/RemoteConfigTypes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace Platform {
namespace {

// Keep the size equal to the entries: a missing one would be filled with the zero enumerator,
// Available, and an empty name, which an empty text would then match.
constexpr std::array<std::pair<DependencyStatus, std::string_view>, 8> kStatusNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};

constexpr std::array<std::pair<FetchFault, std::string_view>, 5> kFaultNames{{
    {FetchFault::Error, "error"},
    {FetchFault::Throttled, "throttled"},
    {FetchFault::Pending, "pending"},
    {FetchFault::Canceled, "canceled"},
    {FetchFault::TimedOut, "timeout"},
}};

// Returns a view into the caller's characters, so the result must not outlive them.
std::string_view Trim(std::string_view text) {
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    for (const auto& [value, name] : kStatusNames)
        if (value == status) return name;
    // A value outside the table reads as the catch-all status.
    return "UnavailableOther";
}

std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name) {
    for (const auto& [value, known] : kStatusNames)
        if (known == name) return value;
    return std::nullopt;
}

std::optional<FetchFault> ParseFetchFault(std::string_view name) {
    for (const auto& [value, known] : kFaultNames)
        if (known == name) return value;
    return std::nullopt;
}

std::optional<std::int64_t> ConfigValue::LongValue() const {
    std::string_view text = Trim(text_);
    // from_chars takes no leading plus, so one is removed: "+7" reads as 7. The minus test keeps
    // "+-5" from passing as -5, and a lone "+" stays and fails.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12abc" and "3.5" give nothing, as does a number beyond
    // 64 bits, which from_chars reports as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// " Yes " is trimmed and lowered to "yes" and gives true. Text of white space alone trims to the
// empty word and so gives false, while "2" matches neither list.
std::optional<bool> ConfigValue::BooleanValue() const {
    const std::string word = Lower(Trim(text_));
    for (std::string_view yes : {"1", "true", "t", "yes", "y", "on"})
        if (word == yes) return true;
    for (std::string_view no : {"0", "false", "f", "no", "n", "off", ""})
        if (word == no) return false;
    return std::nullopt;
}

}  // namespace Platform
