/*
 * Converts JSON values into typed fields, reporting a mismatch through the load context with the
 * place it occurred. Plain values are checked for type and range before the field is written, so a
 * refused one keeps its old value. Vectors and colours share one routine that works on a scratch
 * array. References are handed to the context with a setter that fills the field, and bound calls
 * are checked against the registry's description of the method they name.
 */
#include "platform/data/FieldCodec.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace careday {

// Words the type to follow "found " in a message. Whole numbers are tested before numbers in
// general, because is_number() is true for both.
std::string jsonTypeName(const nlohmann::json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "true/false";
    if (j.is_number_integer() || j.is_number_unsigned()) return "a whole number";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "text";
    if (j.is_array()) return "a list";
    return "an object";
}

void FieldCodec<bool>::load(bool& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
    if (!j.is_boolean()) return ctx.error(where, "expected true or false, found " + jsonTypeName(j));
    v = j.get<bool>();
}

// The stored type decides, so 2.0 is refused although its value is whole.
void FieldCodec<int>::load(int& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
    if (!j.is_number_integer() && !j.is_number_unsigned())
        return ctx.error(where, "expected a whole number, found " + jsonTypeName(j));
    // Unsigned values are compared as unsigned, since one above the signed 64-bit range would turn
    // negative if read as signed and could pass. 2147483647 is accepted and 2147483648 is not.
    if (j.is_number_unsigned() ? j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                               : (j.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                  j.get<std::int64_t>() > std::numeric_limits<int>::max()))
        return ctx.error(where, "whole number outside 32 bits");
    v = static_cast<int>(j.get<std::int64_t>());
}

void FieldCodec<float>::load(float& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
    if (!j.is_number()) return ctx.error(where, "expected a number, found " + jsonTypeName(j));
    // Checked as a double first, because converting one beyond the float range is undefined: 1e39
    // is reported, not converted. Whole numbers are accepted too.
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        return ctx.error(where, "number outside the range of a float");
    v = static_cast<float>(d);
}

void FieldCodec<std::string>::load(std::string& v, const nlohmann::json& j, LoadContext& ctx,
                                   const std::string& where) {
    if (!j.is_string()) return ctx.error(where, "expected text, found " + jsonTypeName(j));
    v = j.get<std::string>();
}

namespace {

bool fitsFloat(double d) { return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max(); }

// Reads up to maxCount floats from a list, or from an object with the names in keys, which must
// hold maxCount of them. Elements the data leaves out keep what the caller put in out. On failure
// out may be partly overwritten, so callers pass a scratch array and copy it only when this
// returns true.
bool loadFloats(const nlohmann::json& j, float* out, std::size_t minCount, std::size_t maxCount,
                const char* const* keys, LoadContext& ctx, const std::string& where, const char* what) {
    if (j.is_array()) {
        if (j.size() < minCount || j.size() > maxCount) {
            ctx.error(where, std::string("expected ") + what);
            return false;
        }
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number() || !fitsFloat(j[i].get<double>())) {
                ctx.error(where, std::string("expected ") + what + ", found " + jsonTypeName(j[i]) + " in it");
                return false;
            }
            out[i] = static_cast<float>(j[i].get<double>());
        }
        return true;
    }
    if (j.is_object()) {
        // The object form has no minimum: {"y": 5} over (1, 2, 3) gives (1, 5, 3), and an empty
        // object changes nothing.
        for (const auto& [k, val] : j.items()) {
            std::size_t i = 0;
            while (i < maxCount && k != keys[i]) ++i;
            // An unknown key and a known key with an unusable value end in the same message, which
            // names the key.
            if (i == maxCount || !val.is_number() || !fitsFloat(val.get<double>())) {
                ctx.error(where, std::string("expected ") + what + ", found key \"" + k + "\"");
                return false;
            }
            out[i] = static_cast<float>(val.get<double>());
        }
        return true;
    }
    ctx.error(where, std::string("expected ") + what + ", found " + jsonTypeName(j));
    return false;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void FieldCodec<Vec3>::load(Vec3& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
    static const char* const keys[] = {"x", "y", "z"};
    float f[3] = {v.x, v.y, v.z};
    // A list gives the whole vector, so [4, 5] means z = 0, whereas an object without "z" keeps
    // the present z.
    if (j.is_array()) f[2] = 0.0f;
    if (loadFloats(j, f, 2, 3, keys, ctx, where, "a vector [x, y] or [x, y, z]")) v = Vec3(f[0], f[1], f[2]);
}

void FieldCodec<Vec2>::load(Vec2& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
    static const char* const keys[] = {"x", "y"};
    float f[2] = {v.x, v.y};
    if (loadFloats(j, f, 2, 2, keys, ctx, where, "a vector [x, y]")) v = Vec2(f[0], f[1]);
}

void FieldCodec<Rgba>::load(Rgba& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha stays 1 when the text has only six digits.
            float c[4] = {1, 1, 1, 1};
            bool ok = true;
            // i steps over digit pairs, with s[i + 1] and s[i + 2] skipping the '#', and i / 2 is
            // the channel. "#FF8000" gives 255, 128 and 0, so about 1, 0.502 and 0.
            for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
                int hi = hexDigit(s[i + 1]), lo = i + 2 < s.size() ? hexDigit(s[i + 2]) : -1;
                if (hi < 0 || lo < 0) ok = false;
                else c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                v = Rgba{c[0], c[1], c[2], c[3]};
                return;
            }
        }
        return ctx.error(where, "expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a], found \"" + s + "\"");
    }
    static const char* const keys[] = {"r", "g", "b", "a"};
    float f[4] = {v.r, v.g, v.b, v.a};
    // As with a vector's z, a list of three means opaque, while an object without "a" keeps the
    // present alpha.
    if (j.is_array()) f[3] = 1.0f;
    if (loadFloats(j, f, 3, 4, keys, ctx, where, "a colour [r, g, b] or [r, g, b, a]")) v = Rgba{f[0], f[1], f[2], f[3]};
}

namespace {
// A lone "@" is refused, since no id follows it. The size test also has to come before the look at
// the first character.
bool isRefText(const nlohmann::json& j) {
    return j.is_string() && j.get_ref<const std::string&>().size() > 1 && j.get_ref<const std::string&>()[0] == '@';
}
}  // namespace

void FieldCodec<Ref<SceneObject>>::load(Ref<SceneObject>& v, const nlohmann::json& j, LoadContext& ctx,
                                        const std::string& where) {
    if (j.is_null()) {
        v = {};
        return;
    }
    if (!isRefText(j)) return ctx.error(where, "expected a reference \"@id\", found " + jsonTypeName(j));
    // The setter holds a reference to the field, so v must stay in place for as long as the
    // context may still call it.
    ctx.resolveObject(where, j.get<std::string>(), [&v](Ref<SceneObject> r) { v = std::move(r); });
}

// Takes a setter instead of a field because the reference may live inside something else, such as
// a bound call's argument. Null sets an empty reference at once, without asking the context.
void loadPartRef(const TypeInfo* kind, const nlohmann::json& j, LoadContext& ctx, const std::string& where,
                 std::function<void(Ref<Part>)> set) {
    if (j.is_null()) {
        set({});
        return;
    }
    if (!isRefText(j)) return ctx.error(where, "expected a reference \"@id\", found " + jsonTypeName(j));
    ctx.resolvePart(where, j.get<std::string>(), kind, std::move(set));
}

// Checks in order of dependence: the script kind leads to its type, the type to the method, and
// the method to the argument it takes. A failure can leave v partly filled, so callers must go by
// the reported error and not by the value.
void FieldCodec<BoundCall>::load(BoundCall& v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
    if (!j.is_object())
        return ctx.error(where, "expected a bound call {\"target\", \"script\", \"method\", \"arg\"}, found " +
                                    jsonTypeName(j));
    for (const auto& [k, _] : j.items())
        if (k != "target" && k != "script" && k != "method" && k != "arg")
            return ctx.error(where, "unknown key \"" + k + "\" in a bound call");
    auto text = [&](const char* key) -> std::string {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string()) {
            ctx.error(where, std::string("a bound call needs \"") + key + "\" as text");
            return {};
        }
        return it->get<std::string>();
    };
    // Both are read before either is tested, so a call lacking both keys gets both messages.
    v.kind = text("script");
    v.method = text("method");
    if (v.kind.empty() || v.method.empty()) return;
    const TypeInfo* info = Registry::instance().find(v.kind);
    if (!info) return ctx.error(where, "unknown script or part kind \"" + v.kind + "\"");
    const MethodInfo* m = info->method(v.method);
    if (!m) return ctx.error(where, "\"" + v.kind + "\" has no method \"" + v.method + "\"");

    auto targetIt = j.find("target");
    if (targetIt == j.end()) return ctx.error(where, "a bound call needs \"target\"");
    // The key is required but may be null, which gives an empty target. An error in it does not
    // stop the argument from being checked as well.
    FieldCodec<Ref<SceneObject>>::load(v.target, *targetIt, ctx, where + ".target");

    auto argIt = j.find("arg");
    // A null argument counts as none: it suits a method without one and is refused for the others.
    const bool hasArg = argIt != j.end() && !argIt->is_null();
    auto wrongArg = [&] {
        ctx.error(where, "\"" + v.kind + "." + v.method + "\" takes " + argKindName(m->arg) + ", the binding gives " +
                             (hasArg ? jsonTypeName(*argIt) : std::string("none")));
    };
    switch (m->arg) {
        case ArgKind::None:
            if (hasArg) return wrongArg();
            v.arg = std::monostate{};
            break;
        case ArgKind::Text:
            if (!hasArg || !argIt->is_string()) return wrongArg();
            v.arg = argIt->get<std::string>();
            break;
        case ArgKind::Number:
            if (!hasArg || !argIt->is_number()) return wrongArg();
            // Whole numbers pass too and are kept as double.
            v.arg = argIt->get<double>();
            break;
        case ArgKind::Bool:
            if (!hasArg || !argIt->is_boolean()) return wrongArg();
            v.arg = argIt->get<bool>();
            break;
        case ArgKind::Object:
            if (!hasArg || !isRefText(*argIt)) return wrongArg();
            // Puts the right alternative into the variant first, so v.arg is an empty object
            // reference until the setter replaces it.
            v.arg = Ref<SceneObject>();
            ctx.resolveObject(where + ".arg", argIt->get<std::string>(),
                              [&v](Ref<SceneObject> r) { v.arg = std::move(r); });
            break;
        case ArgKind::Part:
            if (!hasArg || !isRefText(*argIt)) return wrongArg();
            v.arg = Ref<Part>();
            // Passes the part type the method expects, or null when it names none. A null argument
            // was refused above, so this call goes on to resolvePart.
            loadPartRef(m->partKind ? m->partKind() : nullptr, *argIt, ctx, where + ".arg",
                        [&v](Ref<Part> r) { v.arg = std::move(r); });
            break;
    }
}

// References are passed through the context's map, both the target and an object or part argument;
// a plain assignment would keep pointing at the source's objects. The other argument types hold no
// reference and are copied as they are.
void FieldCodec<BoundCall>::copy(BoundCall& d, const BoundCall& s, const RemapContext& r) {
    d.target = r.map(s.target);
    d.kind = s.kind;
    d.method = s.method;
    if (auto* o = std::get_if<Ref<SceneObject>>(&s.arg)) d.arg = r.map(*o);
    else if (auto* p = std::get_if<Ref<Part>>(&s.arg)) d.arg = r.map(*p);
    else d.arg = s.arg;
}

}  // namespace careday
