#pragma once
#include <string_view>

namespace careday {

// Buttons and parts whose object name is a number ("0", "07", "-1") pick an
// array entry or a child by it.
struct IndexNamedButton {
    // ASCII digits with an optional leading '-', leading zeros allowed, within
    // 32 bits. Anything else throws ScriptFault.
    static int parse(std::string_view name);
};

}  // namespace careday
