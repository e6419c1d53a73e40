#pragma once
#include <string_view>

namespace Tamsort::Core::Runtime::StringExtension {

// True for empty text or text of white space only.
bool IsNullOrWhitespace(std::string_view str);

}  // namespace Tamsort::Core::Runtime::StringExtension
