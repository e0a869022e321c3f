#include "platform/data/DataJson.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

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
        throw e;
    }

private:
    // Only the innermost open container grows, so pointers to the outer ones stay valid.
    json* put(json v) {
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
    std::vector<json*> open_;
    json* slot_ = nullptr;
};

// Reads the documents data files are made of (plain JSON, comments, UTF-8
// text) straight into the tree, several times faster than the library's
// reader. It gives up on anything else (escaped \u characters, numbers beyond
// 64 bits or a double, deep nesting, any fault) and leaves that to the
// library, so faults read exactly as the library words them.
class QuickReader {
public:
    using json = nlohmann::json;
    QuickReader(const std::string& text, std::vector<std::string>& duplicates)
        : p_(text.data()), end_(text.data() + text.size()), duplicates_(duplicates) {}

    bool read(json& out) {
        if (p_ != end_ && static_cast<unsigned char>(*p_) == 0xEF) return false;  // a byte order mark
        if (!skipSpace() || !value(out, 0) || !skipSpace()) return false;
        return p_ == end_;
    }

private:
    static constexpr int kMaxDepth = 200;

    bool skipSpace() {
        while (p_ != end_) {
            const char c = *p_;
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++p_;
            } else if (c == '/') {
                if (end_ - p_ < 2) return false;
                if (p_[1] == '/') {
                    p_ += 2;
                    while (p_ != end_ && *p_ != '\n' && *p_ != '\r') ++p_;
                } else if (p_[1] == '*') {
                    p_ += 2;
                    for (;;) {
                        if (end_ - p_ < 2) return false;
                        if (p_[0] == '*' && p_[1] == '/') break;
                        ++p_;
                    }
                    p_ += 2;
                } else {
                    return false;
                }
            } else {
                return true;
            }
        }
        return true;
    }

    template <class T>
    bool word(const char* text, std::size_t n, T v, json& out) {
        if (static_cast<std::size_t>(end_ - p_) < n || std::memcmp(p_, text, n) != 0) return false;
        p_ += n;
        out = v;
        return true;
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }
    // A UTF-8 continuation byte within lo..hi.
    bool follow(std::size_t at, unsigned lo, unsigned hi) const {
        if (static_cast<std::size_t>(end_ - p_) <= at) return false;
        const unsigned c = static_cast<unsigned char>(p_[at]);
        return c >= lo && c <= hi;
    }
    // The length of the well-formed UTF-8 sequence at p_, 0 for none.
    std::size_t sequence() const {
        const unsigned c = static_cast<unsigned char>(*p_);
        if (c >= 0xC2 && c <= 0xDF) return follow(1, 0x80, 0xBF) ? 2 : 0;
        if (c == 0xE0) return follow(1, 0xA0, 0xBF) && follow(2, 0x80, 0xBF) ? 3 : 0;
        if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
            return follow(1, 0x80, 0xBF) && follow(2, 0x80, 0xBF) ? 3 : 0;
        if (c == 0xED) return follow(1, 0x80, 0x9F) && follow(2, 0x80, 0xBF) ? 3 : 0;
        if (c == 0xF0) return follow(1, 0x90, 0xBF) && follow(2, 0x80, 0xBF) && follow(3, 0x80, 0xBF) ? 4 : 0;
        if (c >= 0xF1 && c <= 0xF3)
            return follow(1, 0x80, 0xBF) && follow(2, 0x80, 0xBF) && follow(3, 0x80, 0xBF) ? 4 : 0;
        if (c == 0xF4) return follow(1, 0x80, 0x8F) && follow(2, 0x80, 0xBF) && follow(3, 0x80, 0xBF) ? 4 : 0;
        return 0;
    }

    // After the opening quote; ends after the closing one.
    bool string(std::string& out) {
        for (;;) {
            const char* run = p_;
            while (p_ != end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20 &&
                   static_cast<unsigned char>(*p_) < 0x80)
                ++p_;
            out.append(run, p_);
            if (p_ == end_) return false;
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                if (end_ - p_ < 2) return false;
                char plain = 0;
                switch (p_[1]) {
                    case '"': plain = '"'; break;
                    case '\\': plain = '\\'; break;
                    case '/': plain = '/'; break;
                    case 'b': plain = '\b'; break;
                    case 'f': plain = '\f'; break;
                    case 'n': plain = '\n'; break;
                    case 'r': plain = '\r'; break;
                    case 't': plain = '\t'; break;
                    default: return false;
                }
                out.push_back(plain);
                p_ += 2;
                continue;
            }
            const std::size_t n = sequence();
            if (n == 0) return false;
            out.append(p_, n);
            p_ += n;
        }
    }

    bool number(json& out) {
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_) return false;
        if (*p_ == '0') {
            ++p_;
        } else if (digit(*p_)) {
            while (p_ != end_ && digit(*p_)) ++p_;
        } else {
            return false;
        }
        const char* digitsEnd = p_;
        bool whole = true;
        if (p_ != end_ && *p_ == '.') {
            ++p_;
            if (p_ == end_ || !digit(*p_)) return false;
            while (p_ != end_ && digit(*p_)) ++p_;
            whole = false;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !digit(*p_)) return false;
            while (p_ != end_ && digit(*p_)) ++p_;
            whole = false;
        }
        if (!whole) {
            double d = 0.0;
            const auto [at, ec] = std::from_chars(start, p_, d);
            if (ec != std::errc() || at != p_) return false;
            out = d;
            return true;
        }
        std::uint64_t magnitude = 0;
        for (const char* d = negative ? start + 1 : start; d != digitsEnd; ++d) {
            const auto v = static_cast<std::uint64_t>(*d - '0');
            if (magnitude > (std::numeric_limits<std::uint64_t>::max() - v) / 10) return false;
            magnitude = magnitude * 10 + v;
        }
        if (!negative) {
            out = static_cast<json::number_unsigned_t>(magnitude);
            return true;
        }
        constexpr auto kMinMagnitude = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
        if (magnitude > kMinMagnitude) return false;
        out = magnitude == kMinMagnitude ? std::numeric_limits<std::int64_t>::min()
                                         : -static_cast<std::int64_t>(magnitude);
        return true;
    }

    bool value(json& out, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{': return object(out, depth + 1);
            case '[': return array(out, depth + 1);
            case '"': {
                ++p_;
                std::string s;
                if (!string(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't': return word("true", 4, true, out);
            case 'f': return word("false", 5, false, out);
            case 'n': return word("null", 4, nullptr, out);
            default: return number(out);
        }
    }

    bool object(json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;
        out = json::object();
        auto& members = out.get_ref<json::object_t&>();
        if (!skipSpace() || p_ == end_) return false;
        if (*p_ == '}') {
            ++p_;
            return true;
        }
        for (;;) {
            if (*p_ != '"') return false;
            ++p_;
            key_.clear();
            if (!string(key_)) return false;
            auto [it, fresh] = members.emplace(key_, nullptr);
            if (!fresh) duplicates_.push_back("the key \"" + key_ + "\" is given twice in one object");
            if (!skipSpace() || p_ == end_ || *p_ != ':') return false;
            ++p_;
            if (!skipSpace() || !value(it->second, depth) || !skipSpace() || p_ == end_) return false;
            if (*p_ == '}') {
                ++p_;
                return true;
            }
            if (*p_ != ',') return false;
            ++p_;
            if (!skipSpace() || p_ == end_) return false;
        }
    }

    bool array(json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;
        out = json::array();
        auto& items = out.get_ref<json::array_t&>();
        if (!skipSpace() || p_ == end_) return false;
        if (*p_ == ']') {
            ++p_;
            return true;
        }
        for (;;) {
            items.emplace_back();
            if (!value(items.back(), depth) || !skipSpace() || p_ == end_) return false;
            if (*p_ == ']') {
                ++p_;
                return true;
            }
            if (*p_ != ',') return false;
            ++p_;
            if (!skipSpace()) return false;
        }
    }

    const char* p_;
    const char* end_;
    std::vector<std::string>& duplicates_;
    std::string key_;
};

}  // namespace

std::optional<nlohmann::json> parseDataJson(const std::string& text,
                                            const std::function<void(const std::string&)>& problem) {
    nlohmann::json doc;
    std::vector<std::string> duplicates;
    if (QuickReader(text, duplicates).read(doc)) {
        for (const auto& d : duplicates) problem(d);
        return doc;
    }
    doc = nullptr;
    duplicates.clear();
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

bool readTextFile(const std::string& path, std::string& out) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file));
    // A file that grew since the stat is read to its end.
    char more[4096];
    for (std::size_t n; (n = std::fread(more, 1, sizeof more, file)) > 0;) text.append(more, n);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return false;
    out = std::move(text);
    return true;
}

}  // namespace careday
