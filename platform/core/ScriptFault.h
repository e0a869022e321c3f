#pragma once
#include <stdexcept>
#include <string>

namespace careday {

// A failing unchecked step of a script: an absent handle, an index out of range,
// a name that is not a number. It ends the hook, handler or sequence it happens
// in; the frame loop catches it and writes one debug line.
class ScriptFault : public std::runtime_error {
public:
    explicit ScriptFault(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace careday
