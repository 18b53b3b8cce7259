/*
 * Compares printable()'s exact output for control bytes and for text just below, at and above the
 * limit.
 */
#include "engine/core/printable.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Printable, EscapesControlBytesAndCutsAtACharacter) {
    const std::string ellipsis = "\xE2\x80\xA6";
    struct Case {
        std::string in;
        // Counted in bytes: nine letters and a two-byte "é" fit in 11 but not in 10. The ellipsis
        // comes on top, so a cut text can be longer than the limit.
        size_t limit;
        std::string want;
    };
    const Case cases[] = {
        {"plain name/with path", 200, "plain name/with path"},
        {"esc\x1b[2J bell\a tab\t nl\n del\x7f", 200, "esc\\x1b[2J bell\\x07 tab\\x09 nl\\x0a del\\x7f"},
        {std::string("nul\0in", 6), 200, "nul\\x00in"},
        {std::string(10, 'a'), 10, std::string(10, 'a')},
        {std::string(11, 'a'), 10, std::string(10, 'a') + ellipsis},
        // "é" is two bytes across the limit: it goes whole, never half.
        {std::string(9, 'a') + "\xC3\xA9", 11, std::string(9, 'a') + "\xC3\xA9"},
        {std::string(9, 'a') + "\xC3\xA9", 10, std::string(9, 'a') + ellipsis},
    };
    for (const Case& c : cases) EXPECT_EQ(printable(c.in, c.limit), c.want) << c.in;
}

}  // namespace
}  // namespace eng
