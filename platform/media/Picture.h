#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/core/Types.h"

namespace careday {

struct DataValue;

// How a catalog picture is drawn: a placeholder shape or an image file.
enum class PictureShape { Rectangle, RoundedRectangle, Ellipse, Polygon, Image };

// What an image file holds: pixels (PNG and the other kinds SDL_image reads),
// or a drawing (SVG, under art/ of the data folder) that the renderer
// rasterises at the size it is drawn.
enum class ImageFormat { raster, svg };

// The parsed "pictures" entry of the catalog. The renderer and the UI draw
// from this; the media parts only read its size.
struct PictureLook {
    std::string name;                      // the catalog entry's name
    PictureShape shape = PictureShape::Rectangle;
    Rgba colour;                           // fill of a placeholder shape; multiplies an image
    Vec2 size{1.0f, 1.0f};                 // world units at scale 1
    std::string label;                     // optional text drawn on a placeholder
    // Polygon corners in the picture's box: -0.5..0.5 on each axis, y up.
    std::vector<Vec2> points;
    // roundedRectangle: the corner radius as a part of the box's shorter side.
    static constexpr float kDefaultCornerFraction = 0.2f;
    float cornerFraction = kDefaultCornerFraction;
    std::string imagePath;                 // Image: relative to the data folder
    ImageFormat imageFormat = ImageFormat::raster;  // Image: by the file's extension
};

// A named picture of the catalog, or none. A value: copied between views,
// compared by entry name, held in lists.
class Picture {
public:
    Picture() = default;
    explicit Picture(std::shared_ptr<const PictureLook> look) : look_(std::move(look)) {}

    bool empty() const { return !look_; }
    explicit operator bool() const { return !empty(); }
    // Empty for none.
    const std::string& name() const;
    // The shape to draw; faults for none.
    const PictureLook& look() const;
    // nullptr for none.
    const PictureLook* tryLook() const { return look_.get(); }
    // World units at scale 1; zero for none.
    Vec2 size() const;

    bool operator==(const Picture& o) const { return name() == o.name(); }

private:
    std::shared_ptr<const PictureLook> look_;
};

// Reads one "pictures" entry; on a problem returns false and says why.
bool parsePictureLook(const std::string& name, const DataValue& entry, PictureLook& out, std::string& error);

// The catalog's pictures, parsed once each.
class PictureLibrary : public GameSystem {
public:
    explicit PictureLibrary(Game& game) : game_(&game) {}
    // None when the catalog has no such picture or its entry is malformed (why in error).
    Picture find(const std::string& name, std::string* error = nullptr);
    // Faults when there is no such picture.
    Picture get(const std::string& name);

private:
    Game* game_;
    std::unordered_map<std::string, std::shared_ptr<const PictureLook>> cache_;
};

// Scene data names the entry: "picture": "PonyBody"; null or "" is none.
template <>
struct FieldCodec<Picture> {
    static void load(Picture& v, const DataValue& j, LoadContext& ctx, const std::string& where);
    static void copy(Picture& d, const Picture& s, const RemapContext&) { d = s; }
};

}  // namespace careday
