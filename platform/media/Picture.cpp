/*
 * Turns "pictures" entries of the catalog into immutable looks and hands them out as light Picture
 * values. PictureLibrary::find is the central path: it answers from its cache, or else fetches the
 * entry, has it parsed and checked by parsePictureLook, and stores the result. get and the scene
 * data codec both go through it and differ in how they report failure, the one by a fault and the
 * other by a load error. Pictures found under one name share a single look.
 */
#include "platform/media/Picture.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "platform/core/ScriptFault.h"
#include "platform/data/Catalog.h"
#include "platform/data/CatalogEntries.h"
#include "platform/data/FieldCodec.h"

namespace careday {

namespace {

struct ShapeName {
    std::string_view name;
    PictureShape shape;
};
constexpr std::array<ShapeName, 4> kShapeNames{{
    {"rectangle", PictureShape::Rectangle},
    {"roundedRectangle", PictureShape::RoundedRectangle},
    {"ellipse", PictureShape::Ellipse},
    {"polygon", PictureShape::Polygon},
}};

constexpr std::size_t kMinPolygonPoints = 3;

// The art kit's drawings live in this folder of the data folder.
constexpr std::string_view kArtFolder = "art/";
constexpr std::string_view kSvgExtension = ".svg";

// Only text is lowered, so end must be given in lower case: "art/Pony.SVG" matches ".svg". The
// cast is needed because tolower is undefined for negative char values.
bool endsWithNoCase(std::string_view text, std::string_view end) {
    if (text.size() < end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - end.size() + i])) != end[i]) return false;
    return true;
}

// Empty when an SVG's path names a file inside art/, else why not.
std::string svgPathProblem(const std::string& path) {
    if (path.rfind(kArtFolder, 0) != 0) return "an SVG picture is a file under art/ of the data folder";
    // Compares whole path components, so "art/../x.svg" is refused while a name with dots inside
    // it, such as "art/a..b.svg", is accepted.
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return "an SVG picture's path cannot leave art/ (\"..\")";
    return {};
}
constexpr float kMaxCornerFraction = 0.5f;

}  // namespace

// Returns a reference, so the empty case needs a string that outlives the call. Comparison goes by
// this name, which makes two empty pictures equal.
const std::string& Picture::name() const {
    static const std::string none;
    return look_ ? look_->name : none;
}

const PictureLook& Picture::look() const {
    if (!look_) throw ScriptFault("no picture set");
    return *look_;
}

Vec2 Picture::size() const { return look_ ? look_->size : Vec2(0.0f); }

// Fills a local look and moves it to out only when all checks pass, so out is unchanged on
// failure. Most checks first ask ctx.ok(), so they judge only values that were read properly and
// the first problem is the one reported.
bool parsePictureLook(const std::string& name, const DataValue& data, PictureLook& out, std::string& error) {
    const nlohmann::json& entry = data;
    EntryParseContext ctx(nullptr);
    PictureLook look;
    look.name = name;
    if (!entry.is_object()) {
        error = "expected an object {\"shape\" or \"image\", \"colour\", \"size\", ...}, found " + jsonTypeName(entry);
        return false;
    }
    if (!onlyKeys(entry, {"shape", "image", "colour", "size", "label", "points", "corner"}, ctx, "")) {
        error = ctx.firstError();
        return false;
    }
    const bool hasShape = entry.contains("shape"), hasImage = entry.contains("image");
    if (hasShape && hasImage) {
        error = "give either \"shape\" or \"image\", not both";
        return false;
    }
    // An entry with neither "shape" nor "image" is valid and keeps the default rectangle.
    if (hasShape) {
        std::string shapeName;
        readKey(entry, "shape", shapeName, ctx);
        bool known = false;
        for (const auto& row : kShapeNames)
            if (row.name == shapeName) {
                look.shape = row.shape;
                known = true;
            }
        if (ctx.ok() && !known) ctx.error("shape", "unknown shape \"" + shapeName +
                                                       "\" (rectangle, roundedRectangle, ellipse or polygon)");
    }
    if (hasImage) {
        look.shape = PictureShape::Image;
        readKey(entry, "image", look.imagePath, ctx);
        if (ctx.ok() && look.imagePath.empty()) ctx.error("image", "the image path is empty");
        if (ctx.ok() && endsWithNoCase(look.imagePath, kSvgExtension)) {
            // Other extensions keep the raster format and their paths are not checked here; only
            // SVG files are bound to the art folder.
            look.imageFormat = ImageFormat::svg;
            if (const std::string why = svgPathProblem(look.imagePath); !why.empty()) ctx.error("image", why);
        }
    }
    readKey(entry, "colour", look.colour, ctx);
    readKey(entry, "size", look.size, ctx);
    readKey(entry, "label", look.label, ctx);
    readKey(entry, "points", look.points, ctx);
    readKey(entry, "corner", look.cornerFraction, ctx);
    // Zero is allowed on either axis.
    if (ctx.ok() && (look.size.x < 0.0f || look.size.y < 0.0f)) ctx.error("size", "a size cannot be negative");
    if (ctx.ok() && look.shape == PictureShape::Polygon && look.points.size() < kMinPolygonPoints)
        ctx.error("points", "a polygon needs at least three points");
    // Tests for the key and not for its contents, so even an empty "points" list is refused on
    // other shapes and on images.
    if (ctx.ok() && look.shape != PictureShape::Polygon && entry.contains("points"))
        ctx.error("points", "only a polygon has points");
    // At 0.5 the radius is half the shorter side: a box of 2 by 1 gets a radius of 0.5 and fully
    // round ends. More than that would make the corners overlap. The range is checked for every
    // shape, also those without rounded corners.
    if (ctx.ok() && (look.cornerFraction < 0.0f || look.cornerFraction > kMaxCornerFraction))
        ctx.error("corner", "the corner is a part of the shorter side, 0 to 0.5");
    if (!ctx.ok()) {
        error = ctx.firstError();
        return false;
    }
    out = std::move(look);
    return true;
}

// Only successes are cached here, so a name that failed is looked up again on the next call and
// its reason is reported anew. The error pointer may be null when the caller needs no reason.
Picture PictureLibrary::find(const std::string& name, std::string* error) {
    if (auto it = cache_.find(name); it != cache_.end()) return Picture(it->second);
    const nlohmann::json* entry = catalogEntry(*game_, "pictures", "picture", name, error);
    if (!entry) return {};
    std::string why;
    auto look = game_->system<Catalog>().parsed<PictureLook>(
        "pictures", name, *entry, [&](const nlohmann::json& e) -> std::shared_ptr<const PictureLook> {
            auto made = std::make_shared<PictureLook>();
            if (!parsePictureLook(name, e, *made, why)) return nullptr;
            return made;
        });
    if (!look) {
        // The parser's message names just the field, so the picture's name is put in front to show
        // which entry is at fault.
        if (error) *error = "picture \"" + name + "\": " + why;
        return {};
    }
    cache_[name] = look;
    return Picture(std::move(look));
}

Picture PictureLibrary::get(const std::string& name) {
    std::string why;
    Picture p = find(name, &why);
    if (!p) throw ScriptFault(why);
    return p;
}

// Null and an empty string both clear the field without an error, while an unknown name is an
// error and leaves v as it was.
void FieldCodec<Picture>::load(Picture& v, const DataValue& data, LoadContext& ctx, const std::string& where) {
    const nlohmann::json& j = data;
    if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
        v = {};
        return;
    }
    if (!j.is_string()) return ctx.error(where, "expected the name of a picture, found " + jsonTypeName(j));
    std::string why;
    Picture found = ctx.game().system<PictureLibrary>().find(j.get_ref<const std::string&>(), &why);
    if (!found) return ctx.error(where, why);
    v = std::move(found);
}

}  // namespace careday
