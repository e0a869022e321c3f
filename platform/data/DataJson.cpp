/*
 * Turns data text into a JSON document while noting keys repeated within one object, and reads
 * whole files into strings. The parser feeds events to StrictDocument, which builds the tree in
 * place. Repeated keys are reported once parsing has succeeded; malformed text gives a single
 * problem and no document.
 */
#include "platform/data/DataJson.h"

#include <sys/stat.h>

#include <cstdio>

namespace careday {

namespace {

// nlohmann prefixes its messages with "[json.exception.parse_error.101] ".
std::string withoutExceptionId(const std::string& what) {
    if (!what.empty() && what.front() == '[') {
        const auto close = what.find("] ");
        if (close != std::string::npos) return what.substr(close + 2);
    }
    return what;
}

// Builds the document like the library's own reader, but sees each key as it
// is added to its object, so a repeated key costs one map insert.
class StrictDocument {
public:
    using json = nlohmann::json;
    StrictDocument(json& root, std::vector<std::string>& duplicates) : root_(root), duplicates_(duplicates) {}

    // The value handlers store through put() and return true, since false would make the parser
    // stop.
    bool null() { return put(nullptr), true; }
    bool boolean(bool v) { return put(v), true; }
    bool number_integer(json::number_integer_t v) { return put(v), true; }
    bool number_unsigned(json::number_unsigned_t v) { return put(v), true; }
    bool number_float(json::number_float_t v, const std::string&) { return put(v), true; }
    bool string(std::string& v) { return put(std::move(v)), true; }
    bool binary(json::binary_t& v) { return put(json::binary(std::move(v))), true; }
    bool start_object(std::size_t) {
        open_.push_back(put(json::object()));
        return true;
    }
    // Adds the member as null and points slot_ at it for the value that follows. On a repeated key
    // emplace finds the existing member, so the later value overwrites it: {"a": 1, "a": 2}
    // reports "a" and holds 2.
    bool key(std::string& k) {
        auto& members = open_.back()->get_ref<json::object_t&>();
        auto [it, fresh] = members.emplace(k, nullptr);
        if (!fresh) duplicates_.push_back("the key \"" + k + "\" is given twice in one object");
        slot_ = &it->second;
        return true;
    }
    bool end_object() {
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        open_.push_back(put(json::array()));
        return true;
    }
    bool end_array() {
        open_.pop_back();
        return true;
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e) {
        // Leaves sax_parse by exception, which is why parseDataJson catches and does not look at
        // the returned bool.
        throw e;
    }

private:
    // Only the innermost open container grows, so pointers to the outer ones stay valid.
    json* put(json v) {
        // With no container open, the value is the document itself, which may also be a plain
        // number or text.
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        json& top = *open_.back();
        if (top.is_array()) {
            auto& items = top.get_ref<json::array_t&>();
            items.push_back(std::move(v));
            return &items.back();
        }
        *slot_ = std::move(v);
        return slot_;
    }

    json& root_;
    std::vector<std::string>& duplicates_;
    // The containers being filled, outermost first; the last one receives the next value.
    std::vector<json*> open_;
    // Where the next value of the innermost object goes. It is stale once a nested object closes,
    // but the next member's key() sets it again before it is used.
    json* slot_ = nullptr;
};

}  // namespace

std::optional<nlohmann::json> parseDataJson(const std::string& text,
                                            const std::function<void(const std::string&)>& problem) {
    nlohmann::json doc;
    std::vector<std::string> duplicates;
    StrictDocument builder(doc, duplicates);
    try {
        nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                                  /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception& e) {
        problem("malformed JSON: " + withoutExceptionId(e.what()));
        return std::nullopt;
    }
    for (const auto& d : duplicates) problem(d);
    return doc;
}

std::optional<nlohmann::json> parseDataJson(const std::string& fileName, const std::string& text,
                                            std::vector<std::string>& errors) {
    return parseDataJson(text, [&](const std::string& message) { errors.push_back(fileName + ": " + message); });
}

// Fills out only on success; on failure it keeps its old contents.
bool readTextFile(const std::string& path, std::string& out) {
    struct stat st {};
    // Folders and devices are refused here, as their size says nothing about what a read would
    // give.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    // Cuts the buffer to what was read, in case the file shrank since the stat.
    text.resize(std::fread(text.data(), 1, text.size(), file));
    // A file that grew since the stat is read to its end.
    char more[4096];
    for (std::size_t n; (n = std::fread(more, 1, sizeof more, file)) > 0;) text.append(more, n);
    // A short read can mean the end or a failure; the stream must be asked before it is closed.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return false;
    out = std::move(text);
    return true;
}

}  // namespace careday
