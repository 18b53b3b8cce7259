/*
 * Cuts the text first and escapes it afterwards, so the limit counts input bytes and the result
 * can be longer.
 */
#include "engine/core/printable.h"

#include <cstdio>

namespace eng {

std::string printable(std::string_view text, std::size_t limit) {
    const bool cut = text.size() > limit;
    if (cut) {
        // With limit 4, "abc" plus a two-byte character backs up from 4 to 3 and drops that
        // character whole.
        size_t end = limit;
        // A UTF-8 character is kept whole: never stop on a continuation byte.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        text = text.substr(0, end);
    }
    std::string out;
    out.reserve(text.size() + 4);
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) {
            char buf[5];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (cut) out += "\xE2\x80\xA6";
    return out;
}

}  // namespace eng
