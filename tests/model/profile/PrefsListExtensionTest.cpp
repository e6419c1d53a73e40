/*
 * Checks how a list of ints is kept as comma-separated text under one preference key. SetListInt
 * writes the same text that ToText builds, and GetListInt parses it back, dropping and logging the
 * pieces that do not read as an int. Empty text and an absent key both give nullopt, so a saved
 * empty list comes back as nullopt and not as an empty list.
 */
#include <gtest/gtest.h>

#include "model/profile/PrefsListExtension.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/util/Log.h"

using Doll::PrefsListExtension;

namespace {

TEST(ProfileListText, WritesCommaSeparatedDecimalsAndEmptyForEmpty) {
    struct Case {
        std::vector<int> list;
        const char* text;
    };
    // The smallest int is written as a difference because the literal 2147483648 does not fit an
    // int.
    for (const Case& c : {Case{{3, 0, 12}, "3,0,12"}, Case{{-5}, "-5"}, Case{{}, ""},
                          Case{{2147483647, -2147483647 - 1}, "2147483647,-2147483648"}}) {
        EXPECT_EQ(PrefsListExtension::ToText(c.list), c.text);
        PrefsListExtension::SetListInt("list", c.list);
        EXPECT_EQ(Platform::PlayerPrefs::GetString("list"), c.text);
    }
}

TEST(ProfileListText, ReadSkipsAndLogsBadPiecesKeepingTheRest) {
    struct Case {
        const char* text;
        std::optional<std::vector<int>> expected;
        std::vector<std::string> badPieces;
    };
    // A dropped piece leaves no gap: 1,x,3 gives two entries, so later positions shift. Text with
    // only bad pieces gives an empty list, unlike empty text.
    const Case cases[] = {
        {"", std::nullopt, {}},
        {"3,0,12", std::vector<int>{3, 0, 12}, {}},
        {"1,x,3", std::vector<int>{1, 3}, {"x"}},
        {"1,,3", std::vector<int>{1, 3}, {""}},
        {"7,", std::vector<int>{7}, {""}},
        {"+4,-2", std::vector<int>{4, -2}, {}},
        {"2147483648,1", std::vector<int>{1}, {"2147483648"}},
        {" 1,2.5,+-3", std::vector<int>{}, {" 1", "2.5", "+-3"}},
    };
    for (const Case& c : cases) {
        Platform::LogCapture log;
        Platform::PlayerPrefs::SetString("list", c.text);
        EXPECT_EQ(PrefsListExtension::GetListInt("list"), c.expected) << c.text;
        // ASSERT, since the loop below indexes the messages by this count.
        ASSERT_EQ(log.Messages().size(), c.badPieces.size()) << c.text;
        for (size_t i = 0; i < c.badPieces.size(); ++i)
            EXPECT_EQ(log.Messages()[i].second, "GetListInt error : parse to int failed : " + c.badPieces[i]);
    }
    EXPECT_EQ(PrefsListExtension::GetListInt("never-written"), std::nullopt);
}

}  // namespace
