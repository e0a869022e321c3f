#pragma once
#include <string>
#include <string_view>

namespace careday {

// Text from outside (a command line, an input file) as a message may quote
// it: control bytes are written as \xNN, so a message cannot move the
// terminal's cursor, clear its screen or forge a line of its own.
std::string printable(std::string_view text);

}  // namespace careday
