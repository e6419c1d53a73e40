#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/util/Json.h"
#include "platform/util/Log.h"
#include "platform/util/Random.h"

namespace Tamsort::Core::Runtime::GameHelper {

// A list as saved text: {"Items":[...]}. T is any type the engine's Json can write and read.
template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    const Platform::Json wrapper = {{"Items", array}};
    return wrapper.dump(prettyPrint ? 4 : -1);
}

namespace Detail {

// Whether a saved item reads as T with its value kept. Json turns any number into any arithmetic type, cutting
// a fraction or a too-large value on the way (undefined behaviour for a float beyond the range).
template <class T>
bool ReadsExactlyAs(const Platform::Json& item) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (item.is_number_unsigned()) return std::in_range<T>(item.get<std::uint64_t>());
        return item.is_number_integer() && std::in_range<T>(item.get<std::int64_t>());
    } else {
        return true;
    }
}

}  // namespace Detail

// The list saved by ToJson. Empty text, or text without an "Items" list, gives an empty list; text that does not
// parse or holds the wrong kind of items gives an empty list too, with a warning.
template <class T>
std::vector<T> FromJson(std::string_view json) {
    if (json.empty()) return {};
    const auto parsed = Platform::TryParseJson(json);
    if (!parsed) {
        Platform::Log::Warning("Saved list is not valid JSON; an empty list is used");
        return {};
    }
    if (!parsed->is_object() || !parsed->contains("Items") || !(*parsed)["Items"].is_array()) return {};
    const Platform::Json& items = (*parsed)["Items"];
    try {
        if (std::all_of(items.begin(), items.end(), Detail::ReadsExactlyAs<T>)) return items.template get<std::vector<T>>();
    } catch (const Platform::Json::exception&) {
    }
    Platform::Log::Warning("Saved list holds items of the wrong kind; an empty list is used");
    return {};
}

// For each index in order, swaps its element with one at a random index of the whole list.
template <class T>
std::vector<T>& MixElementList(std::vector<T>& param) {
    const int count = static_cast<int>(param.size());
    for (int i = 0; i < count; ++i) {
        using std::swap;
        swap(param[static_cast<size_t>(i)], param[static_cast<size_t>(Platform::Random::Range(0, count))]);
    }
    return param;
}

inline std::vector<std::string>& MixStringList(std::vector<std::string>& strList) { return MixElementList(strList); }

// Mixes both lists, then pairs them up index by index as "prefix suffix", as far as both lists reach.
std::vector<std::string> MixTwoListString(std::vector<std::string>& prefix, std::vector<std::string>& suffixes);

// Maps value from the range from1..to1 onto from2..to2 (unclamped).
float Remap(float _value, float _from1, float _to1, float _from2, float _to2);

// source without its trailing value, if it ends with it.
std::string TrimEnd(const std::string& source, std::string_view value);

}  // namespace Tamsort::Core::Runtime::GameHelper
