/*
 * Turns an object's name into a 32-bit integer by accumulating digits in 64 bits, and throws
 * ScriptFault for other text.
 */
#include "platform/services/IndexNamedButton.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "platform/core/ScriptFault.h"

namespace careday {

int IndexNamedButton::parse(std::string_view name) {
    std::string_view digits = name;
    bool negative = false;
    if (!digits.empty() && digits.front() == '-') {
        negative = true;
        digits.remove_prefix(1);
    }
    // Catches both "" and a lone "-".
    if (digits.empty()) throw ScriptFault("name is not a number: \"" + std::string(name) + "\"");
    std::int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') throw ScriptFault("name is not a number: \"" + std::string(name) + "\"");
        value = value * 10 + (c - '0');
        // Stops before 64 bits can overflow. 2147483648 itself passes, because "-2147483648" is
        // valid; the range test below refuses it when positive.
        if (value > std::int64_t{2147483648}) break;
    }
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        throw ScriptFault("name is a number outside 32 bits: \"" + std::string(name) + "\"");
    return static_cast<int>(value);
}

}  // namespace careday
