#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Tamsort::Core::Runtime {

enum class NumberLengthType { Short = 1, Medium = 2, Long = 3, VeryLong = 4 };

// Numbers for display: digits grouped by commas up to a length, a short word form beyond it.
class NumberConverter {
public:
    static constexpr int baseCount = 26;
    static constexpr int offset = 65;  // 'A'

    // Up to 3, 6, 9 or 12 digits (by lengthType): "1,234,567". Longer: "1.23 M", "123.45 K"; from the fifth
    // unit on "AA", "BB", … "ZZ", "AAA", …. The sign is kept apart from the digits.
    static std::string ToStringN0(int64_t number, NumberLengthType lengthType);
    // The same for an integer of any size given as decimal text (an optional '-' then digits); other text is
    // answered unchanged.
    static std::string ToStringN0(std::string_view decimal, NumberLengthType lengthType);
};

}  // namespace Tamsort::Core::Runtime
