#include <gtest/gtest.h>

#include "model/profile/PlayerName.h"

namespace {

TEST(PlayerName, ATypedNameIsTrimmedCutAndFreeOfMarkUp) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"Player001", "Player001"},
        {"  Mina  ", "Mina"},
        {"Jun Ho", "Jun Ho"},
        {"", ""},
        {"     ", ""},
        {"\xC2\xA0\xE3\x80\x80", ""},  // no-break and ideographic spaces only
        {"<color=red>Boss</color>", "color=redBoss/co"},
        {"<i>Ann</i>", "iAnn/i"},
        {"<>", ""},
        {"Tab\tNew\nLine\x7F", "TabNewLine"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP"},
        {"Zoë", "Zoë"},
        // Sixteen characters of two bytes each are kept whole; the seventeenth goes.
        {"éééééééééééééééééé", "éééééééééééééééé"},
        // A space that ends up last after the cut goes too.
        {"ABCDEFGHIJKLMNO PQ", "ABCDEFGHIJKLMNO"},
    };
    for (const Case& c : cases) EXPECT_EQ(Doll::CleanPlayerName(c.typed), c.kept) << '"' << c.typed << '"';
}

}  // namespace
