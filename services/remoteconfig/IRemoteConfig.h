#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tamsort::RemoteConfig {

// The remote configuration back-end. A typed read answers nothing when the service's value for the key does
// not read as that type (a word where a number belongs, a number beyond 32 bits), so the caller keeps its
// default instead of taking a made-up value.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual void Init() = 0;
    virtual std::optional<std::int32_t> GetIntValue(std::string_view key) = 0;
    virtual std::string GetStringValue(std::string_view key) = 0;
    virtual std::optional<bool> GetBoolValue(std::string_view key) = 0;
};

}  // namespace Tamsort::RemoteConfig
