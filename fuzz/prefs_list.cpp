// A saved list of integers ("3,0,12") as the preferences store may hold it after any damage: reading never
// faults, and the list read writes back as text that reads as the same list, directly and through the store.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "model/profile/PrefsListExtension.h"
#include "platform/prefs/PlayerPrefs.h"

using Doll::PrefsListExtension;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto list = PrefsListExtension::FromText(text);
    FUZZ_CHECK(list.has_value() == !text.empty());
    if (!list) return 0;

    // An empty list is stored as the empty text, which reads as no list.
    const auto reread = PrefsListExtension::FromText(PrefsListExtension::ToText(*list));
    FUZZ_CHECK(list->empty() ? !reread : reread == list);

    PrefsListExtension::SetListInt("fuzz_list", *list);
    FUZZ_CHECK(PrefsListExtension::GetListInt("fuzz_list") == reread);
    return 0;
}
