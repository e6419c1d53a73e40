#pragma once
#include <string>
#include <string_view>

namespace Platform {

// A key, token or device id as it may appear in a log line: its first few characters and its length, never
// enough to use it. Short values show proportionally less, and one of fewer than four characters shows none.
std::string MaskSecret(std::string_view secret);

}  // namespace Platform
