#include "model/profile/PlayerName.h"

#include <algorithm>

namespace Doll {
namespace {

// Bytes of the UTF-8 sequence that starts with `lead` (1 for a stray continuation byte, kept as it is).
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

bool IsSpace(std::string_view ch) { return ch == " " || ch == "\t" || ch == "\xC2\xA0" || ch == "\xE3\x80\x80"; }

}  // namespace

std::string CleanPlayerName(std::string_view typed) {
    std::string kept;
    int characters = 0;
    size_t keptEnd = 0;  // end of the last character that is not a space
    for (size_t i = 0; i < typed.size() && characters < kMaxPlayerNameLength;) {
        const size_t n = std::min(SequenceLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
        const std::string_view ch = typed.substr(i, n);
        i += n;
        const unsigned char c = static_cast<unsigned char>(ch[0]);
        if (ch == "<" || ch == ">" || c < 0x20 || c == 0x7F) continue;
        const bool space = IsSpace(ch);
        if (space && kept.empty()) continue;
        kept += ch;
        ++characters;
        if (!space) keptEnd = kept.size();
    }
    kept.resize(keptEnd);
    return kept;
}

}  // namespace Doll
