#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tamsort::RemoteConfig {

enum class RemoteConfigType : std::int32_t { BOOL = 0, INT = 1, STRING = 2 };

// One remote parameter as the designer sets it up: its key, type and default in text form.
struct RemoteConfigEntry {
    std::string key;
    RemoteConfigType type = RemoteConfigType::STRING;
    std::string defaultValue;  // "true"/"false" for BOOL, decimal for INT
    std::string value;         // the current value in text form, for inspection
    std::string category;      // a grouping label; the game does not read it

    void SetValue(bool v);
    void SetValue(int v);
    void SetValue(std::string v);
    void SetValue(const char* v) { SetValue(std::string(v)); }  // text, not a bool
    bool IsValidDefaultValue() const;
};

// The default's reading for its type, after trimming and lower-casing, as the asset and the editor read it.
std::optional<bool> ParseBoolDefault(std::string_view text);
std::optional<std::int32_t> ParseIntDefault(std::string_view text);
std::string_view TrimText(std::string_view text);

}  // namespace Tamsort::RemoteConfig
