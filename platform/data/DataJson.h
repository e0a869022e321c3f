#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace careday {

// Reads one hand-written data file: comments are allowed, and a key given twice
// in one object is an error (the parser alone would keep the last silently).
// Every problem goes to errors as "<fileName>: ..."; nullopt only when the
// text is not JSON at all.
std::optional<nlohmann::json> parseDataJson(const std::string& fileName, const std::string& text,
                                            std::vector<std::string>& errors);
// The same, each problem's message (without the file) handed to problem.
std::optional<nlohmann::json> parseDataJson(const std::string& text,
                                            const std::function<void(const std::string&)>& problem);

// The whole file; false when it cannot be read.
bool readTextFile(const std::string& path, std::string& out);

}  // namespace careday
