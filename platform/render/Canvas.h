#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Types.h"

// The raster back end: a software canvas of straight-alpha RGBA pixels used for
// PNG snapshots and, uploaded as a texture, for the window. SDL stays behind the
// pimpl so nothing that includes this header needs SDL.
//
// Coordinates are pixels, x to the right and y down, (0, 0) the top-left corner
// of the top-left pixel. A pixel is covered when its centre (x + 0.5, y + 0.5) is
// inside the shape; there is no anti-aliasing. Rotations are in degrees and turn
// counter-clockwise as seen on screen, like the world's z rotation.

namespace careday {

enum class DrawShape { rectangle, roundedRectangle, ellipse, polygon };

struct CanvasColor {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const CanvasColor&) const = default;

    // Channels 0..1; each is clamped to 0..1 first (NaN counts as 0), so a tint
    // kept out of range draws as its nearest colour.
    static CanvasColor fromFloats(float r, float g, float b, float a = 1.0f);
    static CanvasColor fromRgba(const Rgba& c) { return fromFloats(c.r, c.g, c.b, c.a); }
};

// Pixels [first, second) of one row.
using PixelRun = std::pair<int, int>;

// Runs of a row kept in order and apart: the pixels of both lists, and the
// pixels of a that are not b's, into out.
void intersectRuns(std::span<const PixelRun> a, std::span<const PixelRun> b, std::vector<PixelRun>& out);
void subtractRuns(std::span<const PixelRun> a, std::span<const PixelRun> b, std::vector<PixelRun>& out);

// The caller's mask rule: a pixel it does not keep is left as it is. Either
// asked per pixel centre, or, where the rule can tell whole runs at once,
// per run of a row (then the canvas asks once for each run it draws). An
// empty rule keeps every pixel.
class PixelKeep {
public:
    using PerPixel = std::function<bool(float px, float py)>;
    // Writes the pixels of row y in [first, end) that are kept, as runs in
    // order and apart, into kept (cleared first).
    using PerRun = std::function<void(int y, int first, int end, std::vector<PixelRun>& kept)>;

    PixelKeep() = default;
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, PixelKeep> && std::is_invocable_r_v<bool, const F&, float, float>)
    PixelKeep(F rule) : perPixel_(std::move(rule)) {}
    static PixelKeep ofRuns(PerRun rule);

    explicit operator bool() const { return static_cast<bool>(perPixel_) || static_cast<bool>(perRun_); }
    // The kept runs of pixels [first, end) of row y; all of them for an empty rule.
    void runs(int y, int first, int end, std::vector<PixelRun>& kept) const;
    // Whether the pixel whose centre is (px, py) is kept.
    bool operator()(float px, float py) const;

private:
    PerPixel perPixel_;
    PerRun perRun_;
};

// Pixels x in [left, right), y in [top, bottom).
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool empty() const { return left >= right || top >= bottom; }
    // The pixels in both; an empty rectangle at the far corner of their
    // lefts and tops when they do not meet.
    PixelRect meet(const PixelRect& o) const {
        const int l = std::max(left, o.left), t = std::max(top, o.top);
        return {l, t, std::max(std::min(right, o.right), l), std::max(std::min(bottom, o.bottom), t)};
    }
};

// Where a shape lands: the pixels of its box's corners, in the order of the
// local box (-0.5,-0.5), (0.5,-0.5), (0.5,0.5), (-0.5,0.5), local y pointing up.
// The box may be rotated, scaled unevenly or mirrored: any affine image of a
// rectangle (corners[2] is taken as given only for rectangles).
using ShapeCorners = std::array<glm::vec2, 4>;

// The corners of a box of the given pixel size turned about its centre.
ShapeCorners rotatedBoxCorners(glm::vec2 centre, glm::vec2 size, float rotationDegrees);

// A placeholder shape inside its box.
struct ShapeStyle {
    static constexpr float kDefaultCornerFraction = 0.2f;

    ShapeStyle() = default;
    // Implicit, so fillShape(DrawShape::ellipse, corners, color) reads as it draws.
    ShapeStyle(DrawShape shape, float cornerFraction = kDefaultCornerFraction)
        : shape(shape), cornerFraction(cornerFraction) {}
    static ShapeStyle polygonOf(std::vector<glm::vec2> points) {
        ShapeStyle style(DrawShape::polygon);
        style.points = std::move(points);
        return style;
    }

    DrawShape shape = DrawShape::rectangle;
    // roundedRectangle: the corner radius as a part of the box's shorter side.
    float cornerFraction = kDefaultCornerFraction;
    // polygon: points in the local box units above; fewer than three draw nothing.
    std::vector<glm::vec2> points;
};

// A picture read from an image file (PNG, or any kind SDL_image reads), kept
// as straight-alpha RGBA like the canvas: the image-file pictures of the
// catalog, and snapshots read back by tests.
class CanvasImage {
public:
    // None, with the reason in error, when the file cannot be read.
    static std::optional<CanvasImage> load(const std::string& path, std::string* error = nullptr);
    // argb holds width * height words, row by row from the top, each 0xAARRGGBB.
    // Throws std::invalid_argument when the sizes do not match.
    CanvasImage(int width, int height, std::vector<std::uint32_t> argb);
    // The same over words another owner keeps (a file mapped into memory);
    // the image keeps the owner while it lives. The words must not change.
    CanvasImage(int width, int height, std::span<const std::uint32_t> argb, std::shared_ptr<const void> owner);

    int width() const { return width_; }
    int height() const { return height_; }
    // Throws ScriptFault outside the image.
    CanvasColor pixel(int x, int y) const;
    std::span<const std::uint32_t> pixels() const { return {pixels_.get(), count_}; }

private:
    int width_;
    int height_;
    // Shared between copies: an image never changes its pixels.
    std::shared_ptr<const std::uint32_t> pixels_;
    std::size_t count_;
};

// An image's rows as runs of texels that are not clear, each wholly opaque
// or partly clear, so a blit copies the opaque runs whole and skips the
// clear texels between runs. Made once for an image that is blitted often.
class ImageRuns {
public:
    struct Run {
        int first = 0, end = 0;  // texel columns [first, end)
        bool opaque = false;
    };
    explicit ImageRuns(const CanvasImage& image);
    // Runs an ImageRuns of an image this wide had (kept on disk): none
    // unless each row's runs are in order, apart and inside the width, and
    // rowStarts runs from 0 to the last run.
    static std::optional<ImageRuns> fromRuns(int width, std::vector<Run> runs, std::vector<std::size_t> rowStarts);
    int rows() const { return static_cast<int>(rowStarts_.size()) - 1; }
    // Throws std::out_of_range outside the image.
    std::span<const Run> row(int y) const;
    // Texels, in image columns and rows, that are all opaque: a large
    // rectangle of them as a quick look finds it (not always the largest);
    // none when no texel is opaque.
    const std::optional<PixelRect>& opaqueRect() const { return opaqueRect_; }
    const std::vector<Run>& runs() const { return runs_; }
    const std::vector<std::size_t>& rowStarts() const { return rowStarts_; }

private:
    ImageRuns() = default;
    // Whether row y's texels [first, end) are all opaque.
    bool opaqueAcross(int y, int first, int end) const;
    void findOpaqueRect();

    std::vector<Run> runs_;
    std::vector<std::size_t> rowStarts_;  // rows() + 1 offsets into runs_
    std::optional<PixelRect> opaqueRect_;
};

// The pixels a shape covers on a canvas of one size, worked out once so the
// shape can be filled again and again without tracing its edges: runs of
// rows, before any clip or keep rule (those are applied when filled).
class ShapeRuns {
public:
    struct Run {
        int y = 0, first = 0, end = 0;
    };
    ShapeRuns() = default;
    ShapeRuns(int canvasWidth, int canvasHeight) : width_(canvasWidth), height_(canvasHeight) {}
    int canvasWidth() const { return width_; }
    int canvasHeight() const { return height_; }
    const std::vector<Run>& runs() const { return runs_; }
    void add(int y, int first, int end) { runs_.push_back({y, first, end}); }
    std::size_t bytes() const { return runs_.capacity() * sizeof(Run); }

private:
    int width_ = 0, height_ = 0;
    std::vector<Run> runs_;
};

class Canvas {
public:
    // Throws std::invalid_argument for a side outside 1..kMaxSide.
    static constexpr int kMaxSide = 16384;

    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&&) noexcept;
    Canvas& operator=(Canvas&&) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const;
    int height() const;

    // Sets every pixel to color as it is, without blending.
    void clear(CanvasColor color);

    // Every drawing below leaves the pixels outside rect as they are, the
    // same as a keep rule that says so, but tested once per run of pixels;
    // none: the whole canvas. clear() ignores it.
    void setClipRect(std::optional<PixelRect> rect);
    // Every drawing below also leaves the pixels inside these rectangles as
    // they are: for pixels a later drawing paints over whatever lies below.
    // None by default; clear() ignores them too.
    void setHiddenRects(std::span<const PixelRect> rects);

    // Every fill and outline blends source-over and skips non-finite points.
    // Polygons use the nonzero rule, so either winding fills.
    void fillPolygon(const std::vector<glm::vec2>& pointsInPixels, CanvasColor color,
                     const PixelKeep& keep = {});
    void fillRect(glm::vec2 centre, glm::vec2 size, float rotationDegrees, CanvasColor color,
                  const PixelKeep& keep = {});
    void fillEllipse(glm::vec2 centre, glm::vec2 radii, float rotationDegrees, CanvasColor color,
                     const PixelKeep& keep = {});
    void fillRoundedRect(glm::vec2 centre, glm::vec2 size, float radius, float rotationDegrees,
                         CanvasColor color, const PixelKeep& keep = {});
    void fillShape(const ShapeStyle& style, const ShapeCorners& corners, CanvasColor color,
                   const PixelKeep& keep = {});

    // A closed line of the given thickness centred on the polygon's edges; each
    // pixel is blended once, corners included.
    void outlinePolygon(const std::vector<glm::vec2>& pointsInPixels, float thickness,
                        CanvasColor color, const PixelKeep& keep = {});
    void outlineShape(const ShapeStyle& style, const ShapeCorners& corners, float thickness,
                      CanvasColor color, const PixelKeep& keep = {});
    // The shape's own pixels that lie within thickness of its edge (in rows
    // and columns, so a slanted edge's line is a little thicker): it never
    // reaches past what fillShape covers, so a mask or a clip that cuts the
    // fill cuts the line with it.
    void innerOutlineShape(const ShapeStyle& style, const ShapeCorners& corners, float thickness,
                           CanvasColor color, const PixelKeep& keep = {});

    // What fillShape and innerOutlineShape cover, as runs to fill later
    // (on this canvas, or one of its size).
    ShapeRuns shapeRuns(const ShapeStyle& style, const ShapeCorners& corners) const;
    ShapeRuns innerOutlineRuns(const ShapeStyle& style, const ShapeCorners& corners, float thickness) const;
    // Blends color over the runs' pixels, as fillShape or innerOutlineShape
    // would. Throws std::invalid_argument for runs of a canvas of another size.
    void fillRuns(const ShapeRuns& runs, CanvasColor color, const PixelKeep& keep = {});

    // The image stretched over the box (its top row along corners[3] to
    // corners[2], as local y points up), each texel times tint channel by
    // channel, nearest texel, blended. A flattened box draws nothing.
    void drawImage(const CanvasImage& image, const ShapeCorners& corners, CanvasColor tint,
                   const PixelKeep& keep = {});

    // The image at its own size, its top-left texel on pixel (left, top),
    // mirrored left to right when asked, each texel times tint channel by
    // channel, blended. runs must be the image's own.
    void blitImage(const CanvasImage& image, const ImageRuns& runs, int left, int top, bool mirrorX, CanvasColor tint,
                   const PixelKeep& keep = {});

    // One line of text centred on centre, DejaVu Sans at pixelHeight (the font
    // size in pixels), blended. False when it could not be drawn: no font found
    // (reported once per run) or the font library failed. Empty text draws nothing.
    bool drawLabel(const std::string& text, glm::vec2 centre, float pixelHeight, CanvasColor color,
                   const PixelKeep& keep = {});
    // The pixels drawLabel's text would cover (width, height); none when it
    // could not be drawn.
    std::optional<glm::vec2> labelSize(const std::string& text, float pixelHeight);
    // Where drawLabel looks for its font, first found wins; the usual install
    // places of DejaVu Sans by default.
    void setFontPaths(std::vector<std::string> paths);

    // False when the file cannot be written.
    bool savePng(const std::string& path) const;

    // Throws ScriptFault outside the canvas.
    CanvasColor pixel(int x, int y) const;
    // width() * height() words, row by row with no padding, each 0xAARRGGBB
    // (SDL_PIXELFORMAT_ARGB8888), alpha not premultiplied.
    const std::uint32_t* pixels() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace careday
