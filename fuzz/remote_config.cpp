// A remote configuration text as the service stand-in reads it, each value then read as every type the game
// asks for: nothing faults, and a text that is not an object of parameters gives no values at all.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "platform/sdk/remoteconfig/RemoteConfigSdk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto values = Platform::ReadRemoteValues(text, "remote_config.json");
    if (!values) return 0;
    for (const auto& [key, value] : *values) {
        const Platform::ConfigValue config(value, Platform::ValueSource::RemoteValue);
        FUZZ_CHECK(config.StringValue() == value);
        (void)config.LongValue();
        (void)config.BooleanValue();
    }
    return 0;
}
