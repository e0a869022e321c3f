#include "platform/render/FramePainter.h"

#include <algorithm>
#include <array>
#include <map>
#include <cmath>
#include <cstring>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/core/Game.h"
#include "platform/media/RevealMask.h"

namespace careday {

namespace {

// Outlines: thick enough to see, left off boxes too small to hold one.
constexpr float kOutlinePixels = 2.0f;
constexpr float kMinOutlinedSide = 8.0f;
constexpr float kOutlineShade = 0.55f;

// Placeholder labels: a part of the box's shorter side, narrowed so the text
// fits its width (DejaVu Sans glyphs are about 0.6 of the size wide).
constexpr float kLabelShareOfSide = 0.45f;
constexpr float kLabelFillOfWidth = 0.9f;
constexpr float kGlyphWidthPerPixel = 0.6f;
constexpr float kMinLabelPixels = 10.0f;
constexpr float kMaxLabelPixels = 48.0f;
constexpr float kMinLabelledSide = 6.0f;  // pixels; smaller shapes draw no label
// Dark text above this luminance (0..255), white below.
constexpr float kLightFill = 140.0f;
constexpr CanvasColor kDarkText{0x22, 0x22, 0x22, 0xFF};
constexpr CanvasColor kLightText{0xFF, 0xFF, 0xFF, 0xFF};

// An SVG box smaller than this on a side (pixels) draws nothing.
constexpr float kMinSvgPixels = 0.5f;
// A box whose sides lean less than this (pixels) is upright, and blitted.
constexpr float kUprightSlack = 1e-3f;
// Blit positions are clamped this far off the canvas before the casts.
constexpr float kFar = 1e6f;

// Pictures that paint at least this many pixels over whatever lies below
// them (an opaque wall) let the painter skip those pixels in what comes
// before; at most this many of the largest are looked at.
constexpr long kMinCoverPixels = 128 * 128;
constexpr std::size_t kMaxCovers = 8;

// An image file that could not be read shows as this, with the picture's name.
constexpr CanvasColor kMissingImage{0xFF, 0x00, 0xFF, 0xFF};

constexpr CanvasColor kBannerFill{0xFF, 0xFF, 0xFF, 0xFF};
constexpr CanvasColor kBannerEdge{0x88, 0x88, 0x88, 0xFF};
constexpr float kBannerTextShare = 0.45f;
constexpr float kMaxBannerTextPixels = 22.0f;
constexpr CanvasColor kCoverFill{0x30, 0x30, 0x38, 0xFF};
constexpr float kCoverTitleShare = 0.08f;
constexpr float kCoverDetailShare = 0.035f;
constexpr float kCoverDetailDrop = 0.08f;

struct ShapeRow {
    PictureShape picture;
    DrawShape canvas;
};
constexpr std::array<ShapeRow, 4> kShapeRows{{
    {PictureShape::Rectangle, DrawShape::rectangle},
    {PictureShape::RoundedRectangle, DrawShape::roundedRectangle},
    {PictureShape::Ellipse, DrawShape::ellipse},
    {PictureShape::Polygon, DrawShape::polygon},
}};

ShapeStyle styleOf(const PictureLook* look) {
    if (!look) return ShapeStyle(DrawShape::rectangle);
    if (look->shape == PictureShape::Polygon) return ShapeStyle::polygonOf(look->points);
    for (const ShapeRow& row : kShapeRows)
        if (row.picture == look->shape) return ShapeStyle(row.canvas, look->cornerFraction);
    return ShapeStyle(DrawShape::rectangle);
}

CanvasColor shaded(CanvasColor c) {
    auto dim = [](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v * kOutlineShade)); };
    return {dim(c.r), dim(c.g), dim(c.b), c.a};
}

CanvasColor textOn(CanvasColor fill) {
    const float luminance = 0.2126f * fill.r + 0.7152f * fill.g + 0.0722f * fill.b;
    CanvasColor text = luminance > kLightFill ? kDarkText : kLightText;
    text.a = fill.a;
    return text;
}

std::size_t characters(const std::string& utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

glm::vec2 centreOf(const ShapeCorners& c) { return 0.25f * (c[0] + c[1] + c[2] + c[3]); }

// The size wanted, made smaller when the text would not fit the width: by
// the font's own measure, or a glyph's usual width when there is no font.
float fitted(Canvas& canvas, const std::string& text, float wanted, float width) {
    float wide = 0.0f;
    if (const auto size = canvas.labelSize(text, wanted)) wide = size->x;
    else wide = wanted * kGlyphWidthPerPixel * static_cast<float>(std::max<std::size_t>(1, characters(text)));
    const float room = kLabelFillOfWidth * width;
    return wide > room ? wanted * room / wide : wanted;
}

float labelPixels(Canvas& canvas, const std::string& text, const ShapeCorners& box) {
    const float wide = glm::length(box[1] - box[0]);
    const float tall = glm::length(box[3] - box[0]);
    const float wanted = std::clamp(kLabelShareOfSide * std::min(wide, tall), kMinLabelPixels, kMaxLabelPixels);
    return std::max(kMinLabelPixels, fitted(canvas, text, wanted, wide));
}

}  // namespace

namespace {
// Which side of the edge from a to b the point lies on.
float edgeCross(glm::vec2 a, glm::vec2 b, glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

}  // namespace

// Either winding: a mirrored box runs the other way round.
bool insideQuad(const ShapeCorners& q, glm::vec2 p) {
    int positive = 0, negative = 0;
    for (std::size_t i = 0; i < q.size(); ++i) {
        const float cross = edgeCross(q[i], q[(i + 1) % q.size()], p);
        if (cross > 0.0f) ++positive;
        if (cross < 0.0f) ++negative;
    }
    return positive == 0 || negative == 0;
}

namespace {
PixelRun meet(PixelRun a, PixelRun b) {
    const int first = std::max(a.first, b.first);
    return {first, std::max(first, std::min(a.second, b.second))};
}

}  // namespace

// Along a row each edge's cross runs one way (every float step is monotonic
// in x), so its sign changes once: both windings' runs are found by halving.
void insideQuadRuns(const ShapeCorners& q, int y, int first, int end, std::vector<PixelRun>& out) {
    out.clear();
    if (first >= end) return;
    const float py = static_cast<float>(y) + 0.5f;
    const auto centre = [py](int x) { return glm::vec2(static_cast<float>(x) + 0.5f, py); };
    bool oneWay = true;
    for (std::size_t i = 0; i < q.size() && oneWay; ++i)
        for (const int x : {first, end - 1})
            if (!std::isfinite(edgeCross(q[i], q[(i + 1) % q.size()], centre(x)))) oneWay = false;
    if (!oneWay) {
        for (int x = first; x < end; ++x)
            if (insideQuad(q, centre(x))) {
                if (!out.empty() && out.back().second == x) ++out.back().second;
                else out.emplace_back(x, x + 1);
            }
        return;
    }
    PixelRun noneAbove{first, end}, noneBelow{first, end};
    for (std::size_t i = 0; i < q.size(); ++i) {
        const glm::vec2 a = q[i], b = q[(i + 1) % q.size()];
        noneAbove = meet(noneAbove, monotoneRun(noneAbove.first, noneAbove.second,
                                                [&](int x) { return !(edgeCross(a, b, centre(x)) > 0.0f); }));
        noneBelow = meet(noneBelow, monotoneRun(noneBelow.first, noneBelow.second,
                                                [&](int x) { return !(edgeCross(a, b, centre(x)) < 0.0f); }));
    }
    if (noneAbove.first > noneBelow.first) std::swap(noneAbove, noneBelow);
    for (const PixelRun& r : {noneAbove, noneBelow}) {
        if (r.first >= r.second) continue;
        if (!out.empty() && r.first <= out.back().second) out.back().second = std::max(out.back().second, r.second);
        else out.push_back(r);
    }
}


// The pixels whose centres an upright rectangle holds, edges included (as
// insideQuad tests them); none when the quad is turned, even a little.
std::optional<PixelRect> uprightRect(const ShapeCorners& q) {
    const bool alongX = q[0].y == q[1].y && q[1].x == q[2].x && q[2].y == q[3].y && q[3].x == q[0].x;
    const bool alongY = q[0].x == q[1].x && q[1].y == q[2].y && q[2].x == q[3].x && q[3].y == q[0].y;
    if (!alongX && !alongY) return std::nullopt;
    for (const glm::vec2& c : q)
        if (!std::isfinite(c.x) || !std::isfinite(c.y)) return std::nullopt;
    const double lx = std::min({q[0].x, q[1].x, q[2].x, q[3].x}), hx = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
    const double ly = std::min({q[0].y, q[1].y, q[2].y, q[3].y}), hy = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
    // A flat view is a line to insideQuad, which holds points along it anywhere.
    if (!(lx < hx) || !(ly < hy)) return std::nullopt;
    static constexpr double kFar = 1 << 24;  // beyond any canvas, within exact float pixel centres
    auto first = [](double lo) { return static_cast<int>(std::clamp(std::ceil(lo - 0.5), -kFar, kFar)); };
    auto end = [](double hi) { return static_cast<int>(std::clamp(std::floor(hi - 0.5) + 1.0, -kFar, kFar)); };
    return PixelRect{first(lx), first(ly), end(hx), end(hy)};
}

// Sets the canvas's clip rectangle for one item and takes it off after.
class ClipScope {
public:
    ClipScope(Canvas& canvas, const std::optional<PixelRect>& rect) : canvas_(canvas), set_(rect.has_value()) {
        if (set_) canvas_.setClipRect(rect);
    }
    ~ClipScope() {
        if (set_) canvas_.setClipRect(std::nullopt);
    }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    Canvas& canvas_;
    bool set_;
};

namespace {

// The pixel size an SVG picture's box is rasterised at; none while the box
// is flattened or shrunk below a pixel (a pop-in starting) and shows nothing.
std::optional<std::pair<int, int>> svgSize(const PictureItem& item) {
    const float wide = glm::length(item.corners[1] - item.corners[0]);
    const float tall = glm::length(item.corners[3] - item.corners[0]);
    if (!(wide >= kMinSvgPixels && tall >= kMinSvgPixels) || !std::isfinite(wide) || !std::isfinite(tall))
        return std::nullopt;
    const auto side = [](float v) {
        return static_cast<int>(std::lround(std::min(v, static_cast<float>(Canvas::kMaxSide))));
    };
    return std::pair{side(wide), side(tall)};
}

bool isSvg(const PictureItem& item) {
    return item.look && item.look->shape == PictureShape::Image && item.look->imageFormat == ImageFormat::svg;
}

}  // namespace

struct ItemPainter {
    FramePainter& painter;
    Canvas& canvas;
    const DrawList& list;
    // Per clip of the list: its chain of views as one rectangle, when every
    // view of the chain is upright; then no pixel needs asking.
    std::vector<std::optional<PixelRect>> rects;
    // The world x of each column's pixel centres and the world y of each
    // row's, through the list's view, for the masks.
    std::vector<float> worldX, worldY;
    // Scratch runs for the keep rules (one item is drawn at a time).
    mutable std::vector<PixelRun> more, both;
    // What the masks cover of whole rows, each row asked once per paint
    // for every set of masks: a masked item's fill, outline and label, and
    // the items masked by the same masks, cut the same rows.
    struct MaskRows {
        int order = 0;  // one of the draw orders the masks affect
        std::vector<std::vector<PixelRun>> rows;
        std::vector<bool> known;
    };
    mutable std::map<std::vector<std::size_t>, MaskRows> rowsByMasks;
    mutable std::map<int, MaskRows*> rowsByOrder;

    // The rows of the masks that affect a draw order (looked up once per item).
    MaskRows& maskRows(int order) const {
        MaskRows*& found = rowsByOrder[order];
        if (!found) {
            found = &rowsByMasks[list.masks->affecting(order)];
            if (found->known.empty()) {
                found->order = order;
                found->rows.resize(worldY.size());
                found->known.assign(worldY.size(), false);
            }
        }
        return *found;
    }

    const std::vector<PixelRun>& coveredRow(MaskRows& rows, int y) const {
        const auto at = static_cast<std::size_t>(y);
        if (!rows.known.at(at)) {
            list.masks->shownRuns(MaskMode::insideMasks, rows.order, worldX, worldY.at(at), 0,
                                  static_cast<int>(worldX.size()), rows.rows[at]);
            rows.known[at] = true;
        }
        return rows.rows[at];
    }

    void worldLines() {
        worldX.resize(static_cast<std::size_t>(canvas.width()));
        worldY.resize(static_cast<std::size_t>(canvas.height()));
        for (std::size_t x = 0; x < worldX.size(); ++x)
            worldX[x] = list.worldAt({static_cast<float>(x) + 0.5f, 0.5f}).x;
        for (std::size_t y = 0; y < worldY.size(); ++y)
            worldY[y] = list.worldAt({0.5f, static_cast<float>(y) + 0.5f}).y;
    }

    void chainRects() {
        rects.assign(list.clips.size(), std::nullopt);
        for (std::size_t i = 0; i < list.clips.size(); ++i) {
            std::optional<PixelRect> r;
            bool upright = true;
            for (int c = static_cast<int>(i); c >= 0 && upright; c = list.clips.at(static_cast<std::size_t>(c)).outer) {
                const std::optional<PixelRect> own = uprightRect(list.clips.at(static_cast<std::size_t>(c)).corners);
                if (!own) {
                    upright = false;
                    break;
                }
                if (!r) {
                    r = own;
                    continue;
                }
                r = r->meet(*own);
            }
            if (upright && r) rects[i] = r;
        }
    }

    std::optional<PixelRect> clipRect(int clip) const {
        if (clip < 0 || static_cast<std::size_t>(clip) >= rects.size()) return std::nullopt;
        return rects[static_cast<std::size_t>(clip)];
    }

    // The pixels of a run that the scroll views of a turned chain and the
    // masks leave, run by run.
    void keptRuns(int clip, bool clipped, MaskMode mode, MaskRows* masked, int y, int first, int end,
                  std::vector<PixelRun>& kept) const {
        kept.assign(1, {first, end});
        if (clipped)
            for (int c = clip; c >= 0 && !kept.empty(); c = list.clips.at(static_cast<std::size_t>(c)).outer) {
                insideQuadRuns(list.clips.at(static_cast<std::size_t>(c)).corners, y, first, end, more);
                intersectRuns(kept, more, both);
                kept.swap(both);
            }
        if (mode != MaskMode::none && !kept.empty()) {
            if (mode == MaskMode::insideMasks) intersectRuns(kept, coveredRow(*masked, y), both);
            else subtractRuns(kept, coveredRow(*masked, y), both);
            kept.swap(both);
        }
    }

    // The scroll views an item lies in and the masks it meets; empty when
    // none, or when the views are one upright rectangle (set on the canvas
    // instead) and it meets no mask.
    PixelKeep keep(int clip, MaskMode mode, int order) const {
        const bool clipped = clip >= 0 && !clipRect(clip);
        if (mode != MaskMode::none && !list.masks) mode = MaskMode::none;
        if (!clipped && mode == MaskMode::none) return {};
        MaskRows* const masked = mode == MaskMode::none ? nullptr : &maskRows(order);
        return PixelKeep::ofRuns([this, clip, clipped, mode, masked](int y, int first, int end, std::vector<PixelRun>& kept) {
            keptRuns(clip, clipped, mode, masked, y, first, end, kept);
        });
    }
    PixelKeep clipKeep(int clip) const { return keep(clip, MaskMode::none, 0); }
    PixelKeep keepFor(const PictureItem& item) const { return keep(item.clip, item.maskMode, item.drawOrder); }

    // Where an SVG picture's raster is blitted: upright (mirrored or not)
    // and drawn at its own size, copied pixel for pixel, the top-left texel
    // on the pixel whose centre is the box's first. None: stretched instead.
    struct Blit {
        int left, top;
        bool mirrorX;
    };
    static std::optional<Blit> blitOf(const PictureItem& item, const SvgPictures::Raster& raster) {
        const ShapeCorners& placed = item.corners;
        const glm::vec2 xAxis = placed[1] - placed[0], yAxis = placed[3] - placed[0];
        const bool upright = std::fabs(xAxis.y) < kUprightSlack && std::fabs(yAxis.x) < kUprightSlack && yAxis.y < 0.0f;
        const float drawnWide = std::fabs(placed[1].x - placed[0].x), drawnTall = placed[0].y - placed[3].y;
        if (!upright || !(std::fabs(drawnWide - static_cast<float>(raster.image.width())) <= 1.0f) ||
            !(std::fabs(drawnTall - static_cast<float>(raster.image.height())) <= 1.0f))
            return std::nullopt;
        const float leftEdge = std::min(placed[0].x, placed[1].x);
        return Blit{static_cast<int>(std::ceil(std::clamp(leftEdge - 0.5f, -kFar, kFar))),
                    static_cast<int>(std::ceil(std::clamp(placed[3].y - 0.5f, -kFar, kFar))), xAxis.x < 0.0f};
    }

    // An SVG picture rasterised at its box's pixel size and drawn over the
    // box. False when the file cannot be drawn.
    bool drawSvg(const PictureItem& item, const PixelKeep& keep) const {
        const std::optional<std::pair<int, int>> size = svgSize(item);
        if (!size) return true;
        const SvgPictures::Raster* raster = painter.svgRaster(item.look->imagePath, size->first, size->second);
        if (!raster) return false;
        if (const std::optional<Blit> blit = blitOf(item, *raster))
            canvas.blitImage(raster->image, raster->runs, blit->left, blit->top, blit->mirrorX, item.colour, keep);
        else canvas.drawImage(raster->image, item.corners, item.colour, keep);
        return true;
    }

    // The pixels an item paints over whatever lies below them, when it
    // paints a large rectangle so: an SVG picture blitted, opaque, whole.
    std::optional<PixelRect> cover(const DrawItem& drawn) {
        if (std::holds_alternative<AdCoverItem>(drawn)) return PixelRect{0, 0, canvas.width(), canvas.height()};
        const auto* item = std::get_if<PictureItem>(&drawn);
        if (!item || !isSvg(*item) || item->colour.a != 255 || keepFor(*item)) return std::nullopt;
        const std::optional<std::pair<int, int>> size = svgSize(*item);
        if (!size || static_cast<long>(size->first) * size->second < kMinCoverPixels) return std::nullopt;
        const SvgPictures::Raster* raster = painter.svgRaster(item->look->imagePath, size->first, size->second);
        if (!raster || !raster->runs.opaqueRect()) return std::nullopt;
        const std::optional<Blit> blit = blitOf(*item, *raster);
        if (!blit) return std::nullopt;
        const PixelRect& opaque = *raster->runs.opaqueRect();
        const int iw = raster->image.width();
        PixelRect r{blit->mirrorX ? blit->left + iw - opaque.right : blit->left + opaque.left, blit->top + opaque.top,
                    blit->mirrorX ? blit->left + iw - opaque.left : blit->left + opaque.right, blit->top + opaque.bottom};
        if (const std::optional<PixelRect> clip = clipRect(item->clip)) r = r.meet(*clip);
        r = r.meet({0, 0, canvas.width(), canvas.height()});
        if (static_cast<long>(r.right - r.left) * (r.bottom - r.top) < kMinCoverPixels) return std::nullopt;
        return r;
    }

    void operator()(const PictureItem& item) const {
        const ClipScope scope(canvas, clipRect(item.clip));
        const PixelKeep keep = keepFor(item);
        const PictureLook* look = item.look;
        if (look && look->shape == PictureShape::Image) {
            if (look->imageFormat == ImageFormat::svg) {
                if (drawSvg(item, keep)) return;
            } else if (const CanvasImage* image = painter.image(look->imagePath)) {
                canvas.drawImage(*image, item.corners, item.colour, keep);
                return;
            }
            CanvasColor missing = kMissingImage;
            missing.a = item.colour.a;
            canvas.fillShape(DrawShape::rectangle, item.corners, missing, keep);
            canvas.drawLabel(look->name, centreOf(item.corners), labelPixels(canvas, look->name, item.corners),
                             textOn(missing), keep);
            return;
        }
        const ShapeStyle style = styleOf(look);
        const bool outlined = look && std::min(glm::length(item.corners[1] - item.corners[0]),
                                               glm::length(item.corners[3] - item.corners[0])) >= kMinOutlinedSide;
        const FramePainter::TracedShape& shape =
            painter.traced(canvas, style, item.corners, outlined ? std::optional(kOutlinePixels) : std::nullopt);
        canvas.fillRuns(shape.fill, item.colour, keep);
        if (shape.outline) canvas.fillRuns(*shape.outline, shaded(item.colour), keep);
        // A shape shrunk to a speck (a button before its pop-in) shows no text.
        if (look && !look->label.empty() &&
            std::min(glm::length(item.corners[1] - item.corners[0]), glm::length(item.corners[3] - item.corners[0])) >=
                kMinLabelledSide)
            canvas.drawLabel(look->label, centreOf(item.corners), labelPixels(canvas, look->label, item.corners),
                             textOn(item.colour), keep);
    }

    void operator()(const MeshItem& item) const {
        for (const auto& t : item.triangles) canvas.fillPolygon({t[0], t[1], t[2]}, item.colour);
    }

    void operator()(const ParticleItem& item) const {
        canvas.fillEllipse(item.centre, {item.radius, item.radius}, 0.0f, item.colour);
    }

    void operator()(const LabelItem& item) const {
        const ClipScope scope(canvas, clipRect(item.clip));
        canvas.drawLabel(item.text, item.centre, item.pixelHeight, item.colour, clipKeep(item.clip));
    }

    void operator()(const BarItem& item) const {
        const ClipScope scope(canvas, clipRect(item.clip));
        const PixelKeep keep = clipKeep(item.clip);
        // Traced once while the bar stands still, as fillShape would trace it.
        const ShapeStyle rectangle(DrawShape::rectangle);
        if (item.backColour.a != 0)
            canvas.fillRuns(painter.traced(canvas, rectangle, item.back, std::nullopt).fill, item.backColour, keep);
        if (item.hasFront && item.frontColour.a != 0)
            canvas.fillRuns(painter.traced(canvas, rectangle, item.front, std::nullopt).fill, item.frontColour, keep);
    }

    void operator()(const AdBannerItem& item) const {
        canvas.fillRect(item.centre, item.size, 0.0f, kBannerFill);
        canvas.outlineShape(DrawShape::rectangle, rotatedBoxCorners(item.centre, item.size, 0.0f), kOutlinePixels,
                            kBannerEdge);
        const float wanted = std::min(kBannerTextShare * item.size.y, kMaxBannerTextPixels);
        canvas.drawLabel(item.text, item.centre, std::max(kMinLabelPixels, fitted(canvas, item.text, wanted, item.size.x)),
                         kDarkText);
    }

    void operator()(const AdCoverItem& item) const {
        canvas.clear(kCoverFill);
        const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
        canvas.drawLabel(item.title, {0.5f * w, 0.5f * h},
                         std::max(kMinLabelPixels, fitted(canvas, item.title, kCoverTitleShare * h, w)), kLightText);
        canvas.drawLabel(item.detail, {0.5f * w, (0.5f + kCoverDetailDrop) * h},
                         std::max(kMinLabelPixels, fitted(canvas, item.detail, kCoverDetailShare * h, w)), kLightText);
    }
};

FramePainter::FramePainter(std::string dataDir, std::function<void(const std::string&)> report)
    : dataDir_(std::move(dataDir)),
      report_(std::move(report)),
      svg_(dataDir_),
      rasterWorkers_(std::clamp(std::thread::hardware_concurrency(), 1u, kMaxRasterWorkers)) {}

const SvgPictures::Raster* FramePainter::svgRaster(const std::string& relativePath, int width, int height) {
    std::string why;
    const SvgPictures::Raster* raster = svg_.raster(relativePath, width, height, &why);
    if (!raster && report_ && svgReported_.insert(relativePath).second)
        report_("render: cannot draw the SVG picture " + why);
    return raster;
}

const CanvasImage* FramePainter::image(const std::string& relativePath) {
    auto it = images_.find(relativePath);
    if (it == images_.end()) {
        std::string why;
        auto loaded = CanvasImage::load(dataDir_ + "/" + relativePath, &why);
        if (!loaded && report_) report_("render: cannot read the image " + why);
        it = images_.emplace(relativePath, std::move(loaded)).first;
    }
    return it->second ? &*it->second : nullptr;
}

bool FramePainter::ShapeKey::operator==(const ShapeKey& o) const {
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    if (shape != o.shape || !same(cornerFraction, o.cornerFraction) || !same(outline, o.outline) ||
        width != o.width || height != o.height || points.size() != o.points.size())
        return false;
    for (std::size_t i = 0; i < corners.size(); ++i)
        if (!same(corners[i].x, o.corners[i].x) || !same(corners[i].y, o.corners[i].y)) return false;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!same(points[i].x, o.points[i].x) || !same(points[i].y, o.points[i].y)) return false;
    return true;
}

std::size_t FramePainter::ShapeKeyHash::operator()(const ShapeKey& k) const {
    std::size_t h = static_cast<std::size_t>(k.shape) * 0x9E3779B97F4A7C15ull;
    const auto mix = [&h](float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        h = (h ^ bits) * 0x100000001B3ull;
    };
    for (const glm::vec2& c : k.corners) {
        mix(c.x);
        mix(c.y);
    }
    mix(k.cornerFraction);
    mix(k.outline);
    for (const glm::vec2& p : k.points) {
        mix(p.x);
        mix(p.y);
    }
    return h ^ static_cast<std::size_t>(k.width) << 20 ^ static_cast<std::size_t>(k.height);
}

const FramePainter::TracedShape& FramePainter::traced(const Canvas& canvas, const ShapeStyle& style,
                                                      const ShapeCorners& corners, std::optional<float> outline) {
    ShapeKey key{style.shape, style.cornerFraction, style.points, corners, outline.value_or(0.0f), canvas.width(),
                 canvas.height()};
    if (auto found = shapes_.find(key); found != shapes_.end()) return found->second;
    if (auto last = lastShapes_.extract(key)) return shapes_.insert(std::move(last)).position->second;
    TracedShape shape{canvas.shapeRuns(style, corners), std::nullopt};
    if (outline) shape.outline = canvas.innerOutlineRuns(style, corners, *outline);
    return shapes_.emplace(std::move(key), std::move(shape)).first->second;
}

void FramePainter::beforeStep(const SceneSwitcher& scenes) {
    const std::string& opening = scenes.pending();
    if (!svg_.disk() || opening.empty() || opening == readAheadFor_) return;
    readAheadFor_ = opening;
    if (const std::optional<std::string> note = svg_.disk()->readNote(opening))
        svg_.readAhead(SvgPictures::wantedOfNote(*note), rasterWorkers_);
}

void FramePainter::afterPaint(const SceneSwitcher& scenes) {
    readAheadFor_.clear();  // opened: a reload reads ahead again
    if (!svg_.disk() || scenes.activeName() == paintedScene_) return;
    paintedScene_ = scenes.activeName();
    if (scenes.built()) svg_.disk()->writeNote(paintedScene_, SvgPictures::noteOf(wanted_));
}

void FramePainter::paint(Canvas& canvas, const DrawList& list) {
    // What the last paint did not draw again is let go.
    lastShapes_ = std::move(shapes_);
    shapes_.clear();
    // New art is rasterised side by side before the frame is painted.
    wanted_.clear();
    for (const DrawItem& item : list.items)
        if (const auto* picture = std::get_if<PictureItem>(&item); picture && isSvg(*picture))
            if (const auto size = svgSize(*picture))
                wanted_.push_back({picture->look->imagePath, size->first, size->second});
    if (!wanted_.empty()) svg_.prepare(wanted_, rasterWorkers_);
    ItemPainter p{*this, canvas, list, {}, {}, {}, {}, {}, {}, {}};
    p.chainRects();
    if (list.masks) p.worldLines();
    // What a later item paints over whatever is below is not painted before it.
    struct Cover {
        std::size_t item;
        PixelRect rect;
    };
    std::vector<Cover> covers;
    if (skipCovered_)
        for (std::size_t i = 0; i < list.items.size(); ++i)
            if (const std::optional<PixelRect> rect = p.cover(list.items[i])) covers.push_back({i, *rect});
    const auto area = [](const Cover& c) { return static_cast<long>(c.rect.right - c.rect.left) * (c.rect.bottom - c.rect.top); };
    if (covers.size() > kMaxCovers) {
        std::stable_sort(covers.begin(), covers.end(), [&](const Cover& a, const Cover& b) { return area(a) > area(b); });
        covers.resize(kMaxCovers);
        std::sort(covers.begin(), covers.end(), [](const Cover& a, const Cover& b) { return a.item < b.item; });
    }
    std::vector<PixelRect> hidden;
    for (const Cover& c : covers) hidden.push_back(c.rect);
    struct Unhide {
        Canvas& canvas;
        ~Unhide() { canvas.setHiddenRects({}); }
    } unhide{canvas};
    if (covers.empty()) {
        canvas.clear(kBackground);
    } else {
        canvas.setClipRect(std::nullopt);
        canvas.setHiddenRects(hidden);
        const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
        canvas.fillRect({0.5f * w, 0.5f * h}, {w, h}, 0.0f, kBackground);
    }
    std::size_t next = 0;  // the first cover drawn after this item
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        if (next < covers.size() && covers[next].item <= i) {
            while (next < covers.size() && covers[next].item <= i) ++next;
            canvas.setHiddenRects(std::span<const PixelRect>(hidden).subspan(next));
        }
        std::visit(p, list.items[i]);
    }
}

}  // namespace careday
