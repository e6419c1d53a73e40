// A saved JSON list ({"Items":[...]}) as the preferences store may hold it after any damage: reading never
// faults or throws, and the list read writes back as text that reads as the same list.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/GameHelper.h"
#include "fuzz/FuzzCheck.h"

namespace {

namespace GameHelper = Tamsort::Core::Runtime::GameHelper;

template <class T>
void RoundTrip(std::string_view text) {
    const std::vector<T> items = GameHelper::FromJson<T>(text);
    FUZZ_CHECK(GameHelper::FromJson<T>(GameHelper::ToJson(items)) == items);
    FUZZ_CHECK(GameHelper::FromJson<T>(GameHelper::ToJson(items, /*prettyPrint=*/true)) == items);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTrip<int>(text);
    RoundTrip<std::string>(text);
    RoundTrip<bool>(text);
    return 0;
}
