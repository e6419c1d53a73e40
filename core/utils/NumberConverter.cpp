/*
 * Turns integers into short display text, working on decimal digits rather than arithmetic, so a
 * number too big for int64_t works too. Both public overloads meet in the text one, which splits
 * off the sign, strips leading zeros and compares the digit count with the limit for the length
 * type. Numbers within the limit get commas; longer ones are cut to their leading digits and a
 * unit.
 */
#include "core/utils/NumberConverter.h"

#include <algorithm>

namespace Tamsort::Core::Runtime {
namespace {

// A comma goes in wherever the count of digits still to come is a multiple of three: 1234567 gets
// one before the 2 and one before the 5.
std::string Grouped(std::string_view digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string Unit(int k) {
    switch (k) {
        case 1:
            return "K";
        case 2:
            return "M";
        case 3:
            return "B";
        case 4:
            return "T";
        default: {
            // k = 5 gives "AA", 30 gives "ZZ", and 31 starts again with three letters, "AAA".
            const char letter = static_cast<char>(NumberConverter::offset + (k - 5) % NumberConverter::baseCount);
            return std::string(static_cast<size_t>((k - 5) / NumberConverter::baseCount + 2), letter);
        }
    }
}

// The number divided by 10^(3k-2) is a whole number of hundredths of a unit: at most two decimals shown, trailing
// zeros dropped ("{0:#,###,##0.##}").
std::string WordForm(std::string_view digits) {
    const int length = static_cast<int>(digits.size());
    int k = length / 3;
    // An exact multiple of three digits belongs to the unit below: 123456 is 123.45 K, not 0.12 M.
    if (length > 5 && length % 3 == 0) --k;
    // Cuts without rounding: 1999999 has k = 2, keeps 199 and reads 1.99 M.
    const std::string_view hundredths = digits.substr(0, static_cast<size_t>(length - (3 * k - 2)));
    const std::string_view whole = hundredths.substr(0, hundredths.size() - 2);
    std::string fraction(hundredths.substr(hundredths.size() - 2));
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string text = whole.empty() ? "0" : Grouped(whole);
    if (!fraction.empty()) text += "." + fraction;
    return text + " " + Unit(k);
}

int LengthLimit(NumberLengthType type) {
    switch (type) {
        case NumberLengthType::Short:
            return 3;
        case NumberLengthType::Medium:
            return 6;
        case NumberLengthType::Long:
            return 9;
        case NumberLengthType::VeryLong:
            return 12;
    }
    return 3;
}

}  // namespace

std::string NumberConverter::ToStringN0(int64_t number, NumberLengthType lengthType) {
    return ToStringN0(std::to_string(number), lengthType);
}

std::string NumberConverter::ToStringN0(std::string_view decimal, NumberLengthType lengthType) {
    const bool negative = !decimal.empty() && decimal.front() == '-';
    std::string_view digits = negative ? decimal.substr(1) : decimal;
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::string(decimal);
    // When all digits are zeros the search finds nothing, and the minimum then leaves a single 0.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
    const std::string sign = negative && digits != "0" ? "-" : "";
    if (static_cast<int>(digits.size()) <= LengthLimit(lengthType)) return sign + Grouped(digits);
    return sign + WordForm(digits);
}

}  // namespace Tamsort::Core::Runtime
