/*
 * Pairs up shuffled word lists, rescales numbers and strips a suffix from text.
 */
#include "core/utils/GameHelper.h"

#include <algorithm>

namespace Tamsort::Core::Runtime::GameHelper {

// Both of the caller's lists stay shuffled afterwards; the longer one's surplus goes unused.
std::vector<std::string> MixTwoListString(std::vector<std::string>& prefix, std::vector<std::string>& suffixes) {
    MixStringList(prefix);
    MixStringList(suffixes);
    const size_t count = std::min(prefix.size(), suffixes.size());
    std::vector<std::string> mixed;
    mixed.reserve(count);
    for (size_t i = 0; i < count; ++i) mixed.push_back(prefix[i] + " " + suffixes[i]);
    return mixed;
}

float Remap(float _value, float _from1, float _to1, float _from2, float _to2) {
    // _from1 and _to1 must differ, as their difference is the divisor; 5 from 0..10 onto 0..100
    // gives 50.
    return (_value - _from1) * (_to2 - _from2) / (_to1 - _from1) + _from2;
}

std::string TrimEnd(const std::string& source, std::string_view value) {
    if (value.empty() || !source.ends_with(value)) return source;
    // Removes one occurrence only: "a.b.b" without ".b" is "a.b".
    return source.substr(0, source.size() - value.size());
}

}  // namespace Tamsort::Core::Runtime::GameHelper
