/*
 * Holds parseDataJson to what nlohmann::json does with the same text. The library runs beside it
 * as the measure: a text it reads must give the same tree, and a text it refuses must give its own
 * message after "malformed JSON: ". Keys given twice are the exception, as they are reported while
 * the document is still returned. The problemsOf helper collects the messages in order, and
 * sameTree compares more strictly than the library's own equality.
 */
#include "platform/data/DataJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace careday {
namespace {

using nlohmann::json;

// Same value and, all the way down, the same kinds of number.
::testing::AssertionResult sameTree(const json& a, const json& b, const std::string& at = "") {
    // The library's == treats 1 and 1.0 as equal, and signed and unsigned integers too, so the
    // kinds are compared first. For example 7 is read as unsigned and -7 as signed.
    if (a.type() != b.type())
        return ::testing::AssertionFailure() << at << ": " << a.type_name() << " " << a.dump() << " vs "
                                             << b.type_name() << " " << b.dump();
    if (a.is_object()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
        // The library keeps object keys sorted, so equal objects line up whatever order their
        // texts had. The size check above keeps ib from running past its end.
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
            if (ia.key() != ib.key()) return ::testing::AssertionFailure() << at << ": key " << ia.key() << " vs " << ib.key();
            // The path grows on the way down, so a difference inside nested data is reported at a
            // place such as ".a[2]".
            if (auto r = sameTree(*ia, *ib, at + "." + ia.key()); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
        for (std::size_t i = 0; i < a.size(); ++i)
            if (auto r = sameTree(a[i], b[i], at + "[" + std::to_string(i) + "]"); !r) return r;
        return ::testing::AssertionSuccess();
    }
    // Bitwise for numbers: -0.0 and 0.0 differ.
    if (a.is_number_float() && std::signbit(a.get<double>()) != std::signbit(b.get<double>()))
        return ::testing::AssertionFailure() << at << ": sign of " << a.dump();
    if (a != b) return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
    return ::testing::AssertionSuccess();
}

// Returns the messages in the order they were reported. When doc is given it receives the parse
// result, which is empty if the text could not be read.
std::vector<std::string> problemsOf(const std::string& text, std::optional<json>* doc = nullptr) {
    std::vector<std::string> problems;
    auto parsed = parseDataJson(text, [&](const std::string& m) { problems.push_back(m); });
    if (doc) *doc = std::move(parsed);
    return problems;
}

// Every text here reads as the JSON library reads it (comments allowed).
TEST(DataJson, ReadsWhatTheLibraryReadsWithTheSameKindsOfNumber) {
    std::string deep;
    for (int i = 0; i < 300; ++i) deep += "[";
    for (int i = 0; i < 300; ++i) deep += "]";
    // The long integers sit at the edges of the number kinds: 18446744073709551615 still fits 64
    // unsigned bits and one more becomes a float, as does one below -9223372036854775808.
    const std::vector<std::string> texts = {
        R"({"objects": [{"name": "Tub", "position": [1, -2.5, 0], "shown": true, "id": null}], "templates": []})",
        "[0, -0, 1, -1, 7, -7, 18446744073709551615, -9223372036854775808, 9223372036854775808]",
        "[18446744073709551616]", "[-9223372036854775809]", "[100000000000000000000000]",
        "[1.5, -0.0, 0.0, 1e5, 1E-3, 2.5e+2, 0.1, 123456789.123456789, 1.7976931348623157e308, 1e-300]", "[4.9e-324]",
        R"(["", "plain", "\"\\\/\b\f\n\r\t", "a\tb\nc"])", R"(["\u00e9\u0041", "\ud83d\ude00", "caf\u00E9"])",
        "[\"\xC3\xA9t\xC3\xA9\", \"\xE2\x82\xAC\", \"\xF0\x9F\x90\xB4 pony\", \"\xEF\xBF\xBF\"]",
        "// a heading\n{ /* a note */ \"a\" : 1 , // after\r\n \"b\" :[ ] , \"c\":{}}\n/* the end */",
        "{\"a\": 1} // no newline after",
        " \t\r\n 5 \n", "true", "false", "null", "\"text\"", "[[[], {}], [{\"x\": [1, {\"y\": [2]}]}]]",
        "\xEF\xBB\xBF{\"bom\": 1}", deep,
    };
    for (const std::string& text : texts) {
        std::optional<json> doc;
        EXPECT_EQ(problemsOf(text, &doc), std::vector<std::string>{}) << text;
        ASSERT_TRUE(doc.has_value()) << text;
        // The last two arguments make the library throw on a fault and skip comments, which it
        // refuses by default.
        EXPECT_TRUE(sameTree(*doc, json::parse(text, nullptr, true, true))) << text;
    }
}

// A key given twice is reported each time, in the order found; the last value stands.
TEST(DataJson, KeysGivenTwiceAreReportedAndTheLastStands) {
    std::optional<json> doc;
    // The inner "c" is complete before the second "a" is reached, so it is reported first. Three
    // values for "a" give two messages, and {"d": true} is the one that stays.
    EXPECT_EQ(problemsOf(R"({"a": 1, "b": {"c": 1, "c": [2]}, "a": "x", "a": {"d": true}})", &doc),
              (std::vector<std::string>{"the key \"c\" is given twice in one object",
                                        "the key \"a\" is given twice in one object",
                                        "the key \"a\" is given twice in one object"}));
    ASSERT_TRUE(doc.has_value());
    EXPECT_TRUE(sameTree(*doc, json::parse(R"({"a": {"d": true}, "b": {"c": [2]}})")));
}

// Faults are worded as the library words them, and nothing is read.
TEST(DataJson, FaultsReadAsTheLibrarySaysThem) {
    // The last text is given its length, 7, because it holds a zero character that would otherwise
    // end it after the comma.
    const std::vector<std::string> faults = {
        "", "   ", "{", "[1, 2", "[1,]", "{\"a\": 1,}", "{\"a\" 1}", "{a: 1}", "01", "-", "1.", "1e", "-x",
        "{} x", "[1] [2]", "tru", "nul", "\"open", "\"bad \\x escape\"", "\"bad \\u12 escape\"",
        "\"\xC3\"", "\"\xED\xA0\x80\"", "\"\xF5\x80\x80\x80\"", "\"\x01\"", "\"tab\there\"", "/* open", "/x",
        "[1e400]", "\xEF\xBB{}", std::string("[1,\0 2]", 7),
    };
    for (const std::string& text : faults) {
        std::string expected;
        try {
            // The parse throws while this message is still being put together, so the failure is
            // recorded only if the library accepts the text.
            ADD_FAILURE() << "the library reads " << text << " as " << json::parse(text, nullptr, true, true);
        } catch (const json::exception& e) {
            const std::string what = e.what();
            // The library's text starts with a bracketed identifier. Cutting two characters past
            // the first "] " leaves the part that parseDataJson repeats.
            expected = "malformed JSON: " + what.substr(what.find("] ") + 2);
        }
        std::optional<json> doc;
        EXPECT_EQ(problemsOf(text, &doc), std::vector<std::string>{expected}) << text;
        EXPECT_FALSE(doc.has_value()) << text;
    }
}

}  // namespace
}  // namespace careday
