#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// Bad input as a message may show it: control bytes (and DEL) written as \xNN, so nothing reaches
// the terminal as a command, and at most `limit` bytes of the input kept, cut at a character's
// start and marked with "…". Every message that echoes what a user or a file gave goes through it.
std::string printable(std::string_view text, std::size_t limit = 200);

}  // namespace eng
