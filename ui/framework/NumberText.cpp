#include "ui/framework/NumberText.h"

namespace Doll {

std::string Thousands(long long value) {
    const bool negative = value < 0;
    // Counted in unsigned so that the most negative value has a magnitude too.
    unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(value)
                                            : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return negative ? "-" + digits : digits;
}

}  // namespace Doll
