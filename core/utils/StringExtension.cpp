/*
 * Checks whether text holds anything but white space.
 */
#include "core/utils/StringExtension.h"

#include <algorithm>
#include <cctype>

namespace Tamsort::Core::Runtime::StringExtension {

bool IsNullOrWhitespace(std::string_view str) {
    // The cast matters: std::isspace is undefined for negative char values.
    return std::all_of(str.begin(), str.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace Tamsort::Core::Runtime::StringExtension
