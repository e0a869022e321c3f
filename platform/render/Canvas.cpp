#include "platform/render/Canvas.h"
#include "platform/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <numbers>
#include <span>
#include <stdexcept>
#include <system_error>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/ScriptFault.h"

namespace careday {

namespace {

// Curves are cut into chords about this long, so their edges stay within a
// fraction of a pixel of the true curve.
constexpr float kPixelsPerSegment = 2.0f;
constexpr int kMinEllipseSegments = 16;
constexpr int kMinQuarterSegments = 2;
constexpr int kMaxCurveSegments = 1024;

// Labels beyond this size would only make huge glyph surfaces.
constexpr float kMinLabelPixels = 1.0f;
constexpr float kMaxLabelPixels = 512.0f;
// Rendered labels kept per canvas, and measured ones.
constexpr std::size_t kLabelCacheBytes = std::size_t{8} << 20;
constexpr std::size_t kLabelSizesKept = 4096;
// Rows of an image looked at for a rectangle of opaque texels.
constexpr int kOpaqueProbes = 16;

// The usual install places of DejaVu Sans, so no fontconfig is needed.
const std::vector<std::string> kUsualFontPaths = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",   // Debian, Ubuntu
    "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf", // Fedora
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",            // openSUSE, older Fedora
    "/usr/share/fonts/TTF/DejaVuSans.ttf",               // Arch
    "/usr/local/share/fonts/dejavu/DejaVuSans.ttf",      // FreeBSD
    "/usr/local/share/fonts/DejaVuSans.ttf",
    "/Library/Fonts/DejaVuSans.ttf",                     // macOS
};

std::uint8_t channelFromFloat(float v) {
    // NaN fails both comparisons of std::clamp and would reach the cast.
    if (!(v > 0.0f)) return 0;
    if (!(v < 1.0f)) return 255;
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}

std::uint32_t pack(CanvasColor c) {
    return std::uint32_t{c.a} << 24 | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

CanvasColor unpack(std::uint32_t p) {
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
}

// std::lround of the clamped value, inline: for 0..255 adding a half in
// double is exact, so truncating rounds halves up exactly as lround does.
inline std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(std::clamp(v, 0.0f, 255.0f)) + 0.5));
}

// Source-over with straight alpha: a translucent colour on a clear pixel keeps
// its own colour rather than darkening towards the clear pixel's black.
[[gnu::always_inline]] inline void blendOver(std::uint32_t& dst, CanvasColor s) {
    if (s.a == 255) {
        dst = pack(s);
        return;
    }
    if (s.a == 0) return;
    const CanvasColor d = unpack(dst);
    if (d.a == 255) {
        // Over an opaque pixel the float rule below comes to the exact
        // round((s * a + d * (255 - a)) / 255): that fraction is never within
        // 1/510 of a half, far beyond the float error (checked for every
        // colour and alpha), so integers give the same pixels.
        const unsigned a = s.a, rest = 255u - a;
        auto mix = [&](unsigned sc, unsigned dc) { return (sc * a + dc * rest + 127u) / 255u; };
        dst = 0xFF000000u | mix(s.r, d.r) << 16 | mix(s.g, d.g) << 8 | mix(s.b, d.b);
        return;
    }
    const float sa = s.a / 255.0f;
    const float da = d.a / 255.0f * (1.0f - sa);
    const float oa = sa + da;
    auto mix = [&](std::uint8_t sc, std::uint8_t dc) { return toByte((sc * sa + dc * da) / oa); };
    dst = pack({mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), toByte(oa * 255.0f)});
}

// x / 255 for x up to 255 * 255 + 127 (checked for every such x), in
// shifts the compiler can run on many pixels at once.
constexpr std::uint32_t over255(std::uint32_t x) { return (x + 1u + (x >> 8)) >> 8; }

// Texels over a run of opaque pixels: blendOver's integer rule for an
// opaque pixel, written without branches so it runs on several pixels at
// once (alpha 255 gives the texel, 0 the pixel, as blendOver does). The
// texel for dst[i] is src[kStep * i] (-1: mirrored, 0: one colour); when
// tinted each texel channel is times the tint's first, as the blits do.
template <int kStep, bool kTinted>
void overOpaqueRow(std::uint32_t* __restrict dst, const std::uint32_t* __restrict src, int n, CanvasColor tint) {
    const std::uint32_t tr = tint.r, tg = tint.g, tb = tint.b, ta = tint.a;
    for (int i = 0; i < n; ++i) {
        const std::uint32_t s = src[kStep * i];
        std::uint32_t sr = s >> 16 & 0xFFu, sg = s >> 8 & 0xFFu, sb = s & 0xFFu, sa = s >> 24;
        if constexpr (kTinted) {
            sr = over255(sr * tr + 127u);
            sg = over255(sg * tg + 127u);
            sb = over255(sb * tb + 127u);
            sa = over255(sa * ta + 127u);
        }
        const std::uint32_t d = dst[i], rest = 255u - sa;
        const std::uint32_t r = over255(sr * sa + (d >> 16 & 0xFFu) * rest + 127u);
        const std::uint32_t g = over255(sg * sa + (d >> 8 & 0xFFu) * rest + 127u);
        const std::uint32_t b = over255(sb * sa + (d & 0xFFu) * rest + 127u);
        dst[i] = 0xFF000000u | r << 16 | g << 8 | b;
    }
}

// Runs shorter than this are blended one pixel at a time (the same pixels).
constexpr int kShortRun = 8;

bool allOpaque(const std::uint32_t* pixels, int n) {
    std::uint32_t all = 0xFF000000u;
    for (int i = 0; i < n; ++i) all &= pixels[i];
    return all >> 24 == 0xFFu;
}

// Blends n texels over dst[0, n), each texel times tint unless plain; the
// texel for dst[i] is src[i], or src[-i] when mirrored.
void blendTexels(std::uint32_t* dst, const std::uint32_t* src, int n, bool mirror, CanvasColor tint, bool plain) {
    if (n >= kShortRun && allOpaque(dst, n)) {
        if (mirror) plain ? overOpaqueRow<-1, false>(dst, src, n, tint) : overOpaqueRow<-1, true>(dst, src, n, tint);
        else plain ? overOpaqueRow<1, false>(dst, src, n, tint) : overOpaqueRow<1, true>(dst, src, n, tint);
        return;
    }
    auto times = [](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>((unsigned{a} * unsigned{b} + 127u) / 255u);
    };
    for (int i = 0; i < n; ++i) {
        const CanvasColor t = unpack(mirror ? src[-i] : src[i]);
        blendOver(dst[i], plain ? t
                                : CanvasColor{times(t.r, tint.r), times(t.g, tint.g), times(t.b, tint.b),
                                              times(t.a, tint.a)});
    }
}

// Opaque texels times a tint of alpha 255: opaque, whatever lies below.
template <int kStep>
void tintedOpaqueRow(std::uint32_t* __restrict dst, const std::uint32_t* __restrict src, int n, CanvasColor tint) {
    const std::uint32_t tr = tint.r, tg = tint.g, tb = tint.b;
    for (int i = 0; i < n; ++i) {
        const std::uint32_t s = src[kStep * i];
        dst[i] = 0xFF000000u | over255((s >> 16 & 0xFFu) * tr + 127u) << 16 | over255((s >> 8 & 0xFFu) * tg + 127u) << 8 |
                 over255((s & 0xFFu) * tb + 127u);
    }
}

// One colour blended over dst[0, n).
void blendColour(std::uint32_t* dst, int n, CanvasColor color) {
    if (n >= kShortRun && allOpaque(dst, n)) {
        const std::uint32_t source = pack(color);
        overOpaqueRow<0, false>(dst, &source, n, color);
        return;
    }
    for (int i = 0; i < n; ++i) blendOver(dst[i], color);
}

bool finite(glm::vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

int curveSegments(float radius, float turnRadians, int atLeast) {
    const float wanted = std::ceil(radius * turnRadians / kPixelsPerSegment);
    // radius is finite here; the clamp keeps a huge one away from the cast.
    return static_cast<int>(std::clamp(wanted, static_cast<float>(atLeast),
                                       static_cast<float>(kMaxCurveSegments)));
}

// The affine frame of a shape's box: local (u, v) in -0.5..0.5 lands at
// origin + (u + 0.5) * xAxis + (v + 0.5) * yAxis.
struct BoxFrame {
    glm::vec2 origin, xAxis, yAxis;
    explicit BoxFrame(const ShapeCorners& c) : origin(c[0]), xAxis(c[1] - c[0]), yAxis(c[3] - c[0]) {}
    glm::vec2 at(glm::vec2 local) const {
        return origin + (local.x + 0.5f) * xAxis + (local.y + 0.5f) * yAxis;
    }
};

std::vector<glm::vec2> ellipsePoints(const ShapeCorners& corners) {
    const BoxFrame box(corners);
    const glm::vec2 centre = box.at({0.0f, 0.0f});
    const float radius = 0.5f * std::max(glm::length(box.xAxis), glm::length(box.yAxis));
    const float turn = 2.0f * std::numbers::pi_v<float>;
    const int n = curveSegments(radius, turn, kMinEllipseSegments);
    std::vector<glm::vec2> points;
    points.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float t = turn * static_cast<float>(i) / static_cast<float>(n);
        points.push_back(centre + 0.5f * std::cos(t) * box.xAxis + 0.5f * std::sin(t) * box.yAxis);
    }
    return points;
}

// radius in pixels, measured along the box's sides so corners stay round in a
// box that is rotated or scaled unevenly.
std::vector<glm::vec2> roundedPoints(const ShapeCorners& corners, float radius) {
    const BoxFrame box(corners);
    const float w = glm::length(box.xAxis);
    const float h = glm::length(box.yAxis);
    if (!(radius > 0.0f) || !(w > 0.0f) || !(h > 0.0f)) return {corners.begin(), corners.end()};
    const float r = std::min(radius, 0.5f * std::min(w, h));
    const glm::vec2 ux = box.xAxis / w;
    const glm::vec2 uy = box.yAxis / h;
    const float quarter = 0.5f * std::numbers::pi_v<float>;
    const int n = curveSegments(r, quarter, kMinQuarterSegments);
    // Arc centres in the box's own pixel frame, counter-clockwise from bottom right.
    const std::array<glm::vec2, 4> arcCentres = {
        glm::vec2{w - r, r}, glm::vec2{w - r, h - r}, glm::vec2{r, h - r}, glm::vec2{r, r}};
    std::vector<glm::vec2> points;
    points.reserve(static_cast<std::size_t>(4 * (n + 1)));
    for (std::size_t q = 0; q < arcCentres.size(); ++q) {
        const float start = (static_cast<float>(q) - 1.0f) * quarter;
        for (int i = 0; i <= n; ++i) {
            const float t = start + quarter * static_cast<float>(i) / static_cast<float>(n);
            const glm::vec2 local = arcCentres[q] + r * glm::vec2{std::cos(t), std::sin(t)};
            points.push_back(box.origin + local.x * ux + local.y * uy);
        }
    }
    return points;
}

std::vector<glm::vec2> shapePoints(const ShapeStyle& style, const ShapeCorners& corners) {
    if (!std::all_of(corners.begin(), corners.end(), finite)) return {};
    switch (style.shape) {
        case DrawShape::rectangle:
            return {corners.begin(), corners.end()};
        case DrawShape::roundedRectangle: {
            const BoxFrame box(corners);
            const float shorter = std::min(glm::length(box.xAxis), glm::length(box.yAxis));
            return roundedPoints(corners, style.cornerFraction * shorter);
        }
        case DrawShape::ellipse:
            return ellipsePoints(corners);
        case DrawShape::polygon: {
            if (style.points.size() < 3) return {};
            const BoxFrame box(corners);
            std::vector<glm::vec2> points;
            points.reserve(style.points.size());
            for (glm::vec2 p : style.points) points.push_back(box.at(p));
            return points;
        }
    }
    return {};
}

// One quad per edge, stretched by half the thickness at both ends to close the
// corners. Each is built the same way round its own edge, so all wind alike and
// the nonzero rule fills their union once.
std::vector<std::vector<glm::vec2>> strokeRings(const std::vector<glm::vec2>& points, float thickness) {
    std::vector<std::vector<glm::vec2>> rings;
    if (points.size() < 2 || !(thickness > 0.0f) || !std::isfinite(thickness)) return rings;
    if (!std::all_of(points.begin(), points.end(), finite)) return rings;
    const float half = 0.5f * thickness;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 a = points[i], b = points[(i + 1) % points.size()];
        const float length = glm::length(b - a);
        if (!(length > 0.0f)) continue;
        const glm::vec2 along = (b - a) / length * half;
        const glm::vec2 across{-along.y, along.x};
        rings.push_back({a - along + across, b + along + across, b + along - across, a - along - across});
    }
    return rings;
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct FontClose {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontClose>;

// SDL_ttf is process-wide; every canvas that draws labels holds it once.
class TtfLibrary {
public:
    static bool acquire() {
        std::lock_guard lock(mutex_);
        if (users_ == 0 && TTF_Init() != 0) return false;
        ++users_;
        return true;
    }
    static void release() {
        std::lock_guard lock(mutex_);
        if (--users_ == 0) TTF_Quit();
    }

private:
    static inline std::mutex mutex_;
    static inline int users_ = 0;
};

void reportOnce(std::atomic<bool>& reported, const std::string& message) {
    if (!reported.exchange(true)) std::fprintf(stderr, "%s\n", message.c_str());
}
std::atomic<bool> noFontReported{false};
std::atomic<bool> ttfFailureReported{false};

// Boxes whose sides span less than this many square pixels are flat.
constexpr double kFlatBox = 1e-6;

// Pixels [first, end) of one row.
using PixelRuns = std::vector<PixelRun>;

// Runs of consecutive rows, kept flat: row i's runs are runs[start[i]] up to
// runs[start[i + 1]], in order and apart.
struct RowRuns {
    std::vector<PixelRun> runs;
    std::vector<std::size_t> start{0};

    std::size_t rows() const { return start.size() - 1; }
    std::span<const PixelRun> row(std::size_t i) const {
        return {runs.data() + start.at(i), start.at(i + 1) - start.at(i)};
    }
    void endRow() { start.push_back(runs.size()); }
};

struct Edge {
    double x0, y0, x1, y1;
    int winding;
};

struct Crossing {
    double x;
    int winding;
};

}  // namespace

void intersectRuns(std::span<const PixelRun> a, std::span<const PixelRun> b, std::vector<PixelRun>& out) {
    out.clear();
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const int lo = std::max(a[i].first, b[j].first), hi = std::min(a[i].second, b[j].second);
        if (lo < hi) out.emplace_back(lo, hi);
        if (a[i].second < b[j].second) ++i;
        else ++j;
    }
}

void subtractRuns(std::span<const PixelRun> a, std::span<const PixelRun> b, std::vector<PixelRun>& out) {
    out.clear();
    std::size_t j = 0;
    for (PixelRun run : a) {
        while (j < b.size() && b[j].second <= run.first) ++j;
        for (std::size_t k = j; k < b.size() && b[k].first < run.second; ++k) {
            if (b[k].first > run.first) out.emplace_back(run.first, b[k].first);
            run.first = std::max(run.first, b[k].second);
        }
        if (run.first < run.second) out.push_back(run);
    }
}

PixelKeep PixelKeep::ofRuns(PerRun rule) {
    PixelKeep keep;
    keep.perRun_ = std::move(rule);
    return keep;
}

void PixelKeep::runs(int y, int first, int end, std::vector<PixelRun>& kept) const {
    kept.clear();
    if (first >= end) return;
    if (perRun_) {
        perRun_(y, first, end, kept);
        return;
    }
    if (!perPixel_) {
        kept.emplace_back(first, end);
        return;
    }
    const float py = static_cast<float>(y) + 0.5f;
    for (int x = first; x < end;) {
        while (x < end && !perPixel_(static_cast<float>(x) + 0.5f, py)) ++x;
        const int start = x;
        while (x < end && perPixel_(static_cast<float>(x) + 0.5f, py)) ++x;
        if (start < x) kept.emplace_back(start, x);
    }
}

bool PixelKeep::operator()(float px, float py) const {
    if (perPixel_) return perPixel_(px, py);
    if (!perRun_) return true;
    const int x = static_cast<int>(std::floor(px)), y = static_cast<int>(std::floor(py));
    std::vector<PixelRun> kept;
    perRun_(y, x, x + 1, kept);
    return !kept.empty();
}

CanvasColor CanvasColor::fromFloats(float r, float g, float b, float a) {
    return {channelFromFloat(r), channelFromFloat(g), channelFromFloat(b), channelFromFloat(a)};
}

ShapeCorners rotatedBoxCorners(glm::vec2 centre, glm::vec2 size, float rotationDegrees) {
    const float turn = glm::radians(rotationDegrees);
    const float c = std::cos(turn), s = std::sin(turn);
    // Turned with local y up, then flipped into the canvas's y-down pixels.
    auto place = [&](float lx, float ly) {
        return centre + glm::vec2{lx * c - ly * s, -(lx * s + ly * c)};
    };
    const glm::vec2 h = 0.5f * size;
    return {place(-h.x, -h.y), place(h.x, -h.y), place(h.x, h.y), place(-h.x, h.y)};
}

struct Canvas::Impl {
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
    SurfacePtr surface;

    std::vector<std::string> fontPaths = kUsualFontPaths;
    bool fontLooked = false;
    std::string fontPath;  // empty when none was found
    bool ttfHeld = false;
    std::map<int, FontPtr> fonts;  // by point size
    // Labels as SDL_ttf rendered them, white with the coverage as alpha, by
    // point size and text: a label drawn again is blitted, not rendered.
    struct RenderedLabel {
        CanvasImage glyphs;
        ImageRuns runs;
    };
    std::map<std::pair<int, std::string>, RenderedLabel, std::less<>> labels;
    std::size_t labelBytes = 0;
    std::map<std::pair<int, std::string>, glm::vec2, std::less<>> labelSizes;

    // The clip rectangle, within the canvas; the whole canvas when none is set.
    int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
    // The runs a keep rule left of the run being drawn.
    std::vector<PixelRun> kept;
    // Pixels no drawing touches, within the canvas, by their left sides.
    std::vector<PixelRect> hidden;
    // A stretched image's run being drawn: where its pixels lie in the
    // box, and the texels there.
    std::vector<double> boxU, boxV;
    std::vector<std::uint32_t> sampled;

    Impl(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0) {
        clipRight = w;
        clipBottom = h;
        surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4,
                                                         SDL_PIXELFORMAT_ARGB8888));
        if (!surface) throw std::runtime_error(std::string("Canvas: no surface: ") + SDL_GetError());
    }
    ~Impl() {
        fonts.clear();
        if (ttfHeld) TtfLibrary::release();
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Row y's pixels [first, end), less those outside the clip rectangle and
    // those keep leaves: draw(row, from, to) for each run left, row the
    // row's first pixel.
    template <class Draw>
    void forKept(int y, int first, int end, const PixelKeep& keep, Draw&& draw) {
        first = std::max(first, clipLeft);
        end = std::min(end, clipRight);
        if (first >= end || y < clipTop || y >= clipBottom) return;
        // Checked once for the whole row.
        std::uint32_t* row = &pixels.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(width));
        const auto keptOf = [&](int from, int to) {
            if (!keep) {
                draw(row, from, to);
                return;
            }
            keep.runs(y, from, to, kept);
            for (const auto& [keptFrom, keptTo] : kept) {
                if (keptFrom < from || keptTo > to || keptFrom >= keptTo)
                    throw std::logic_error("Canvas: a keep rule gave pixels outside the run it was asked");
                draw(row, keptFrom, keptTo);
            }
        };
        if (hidden.empty()) keptOf(first, end);
        else forVisible(y, first, end, keptOf);
    }

    // visible(from, to) for each run of row y's pixels [first, end) that no
    // hidden rectangle holds.
    template <class F>
    void forVisible(int y, int first, int end, F&& visible) const {
        int x = first;
        for (const PixelRect& r : hidden) {
            if (r.left >= end) break;
            if (y < r.top || y >= r.bottom || r.right <= x) continue;
            if (r.left > x) visible(x, r.left);
            x = r.right;
            if (x >= end) return;
        }
        visible(x, end);
    }

    // Calls span(y, from, to) for every run of the rings' union (nonzero rule)
    // in each row, sampled at pixel centres: centres x + 0.5 in [from, to).
    // Rows out to margin beyond the canvas's top and bottom are included.
    template <class F>
    void forEachSpan(const std::vector<std::vector<glm::vec2>>& rings, F&& span, int margin = 0) const {
        std::vector<Edge> edges;
        for (const auto& ring : rings) {
            if (ring.size() < 3) continue;
            if (!std::all_of(ring.begin(), ring.end(), finite)) return;
            for (std::size_t i = 0; i < ring.size(); ++i) {
                const glm::vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
                if (a.y == b.y) continue;
                if (a.y < b.y) edges.push_back({a.x, a.y, b.x, b.y, 1});
                else edges.push_back({b.x, b.y, a.x, a.y, -1});
            }
        }
        if (edges.empty()) return;
        std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
        double bottom = edges.front().y1;
        for (const Edge& e : edges) bottom = std::max(bottom, e.y1);
        // Rows whose centre y + 0.5 lies in [top, bottom); clamped before the casts.
        const double lowest = -margin, highest = static_cast<double>(height + margin);
        const int firstRow = static_cast<int>(std::clamp(std::ceil(edges.front().y0 - 0.5), lowest, highest));
        const int endRow = static_cast<int>(std::clamp(std::ceil(bottom - 0.5), lowest, highest));
        // Only the edges a row crosses are looked at: taken in as the rows
        // reach them, let go once passed.
        std::vector<const Edge*> active;
        std::size_t next = 0;
        std::vector<Crossing> crossings;
        for (int y = firstRow; y < endRow; ++y) {
            const double yc = y + 0.5;
            while (next < edges.size() && edges[next].y0 <= yc) active.push_back(&edges[next++]);
            std::erase_if(active, [yc](const Edge* e) { return e->y1 <= yc; });
            crossings.clear();
            for (const Edge* e : active)
                crossings.push_back({e->x0 + (yc - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0), e->winding});
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            int winding = 0;
            double spanStart = 0.0;
            for (const Crossing& c : crossings) {
                const int before = winding;
                winding += c.winding;
                if (before == 0 && winding != 0) spanStart = c.x;
                if (before != 0 && winding == 0) span(y, spanStart, c.x);
            }
        }
    }

    void fillRings(const std::vector<std::vector<glm::vec2>>& rings, CanvasColor color, const PixelKeep& keep) {
        if (color.a == 0) return;
        forEachSpan(rings, [&](int y, double from, double to) { fillSpan(y, from, to, color, keep); });
    }

    // Pixels whose centre x + 0.5 lies in [from, to).
    void fillSpan(int y, double from, double to, CanvasColor color, const PixelKeep& keep) {
        const PixelRun run = pixelRun(from, to);
        fillRun(y, run, color, keep);
    }

    // The pixels whose centre x + 0.5 lies in [from, to), within the canvas
    // and margin pixels beyond its sides.
    PixelRun pixelRun(double from, double to, int margin = 0) const {
        const double lowest = -margin, highest = static_cast<double>(width + margin);
        return {static_cast<int>(std::clamp(std::ceil(from - 0.5), lowest, highest)),
                static_cast<int>(std::clamp(std::ceil(to - 0.5), lowest, highest))};
    }

    // Pixels of the run outside the canvas are left out.
    void fillRun(int y, PixelRun run, CanvasColor color, const PixelKeep& keep) {
        forKept(y, run.first, run.second, keep, [&](std::uint32_t* row, int from, int to) {
            if (color.a == 255) {
                std::fill(row + from, row + to, pack(color));
                return;
            }
            blendColour(row + from, to - from, color);
        });
    }

    // The text rendered at the point size; null when it could not be.
    const RenderedLabel* renderedLabel(int pointSize, const std::string& text) {
        const auto key = std::pair(pointSize, text);
        if (auto found = labels.find(key); found != labels.end()) return &found->second;
        TTF_Font* f = font(pointSize);
        if (!f) return nullptr;
        // White glyphs: their alpha is the coverage, the colour is the tint's.
        SurfacePtr rendered(TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}));
        if (!rendered) return nullptr;
        if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
            rendered.reset(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
            if (!rendered) return nullptr;
        }
        const int w = rendered->w, h = rendered->h;
        if (w < 1 || h < 1) return nullptr;
        if (SDL_MUSTLOCK(rendered.get()) && SDL_LockSurface(rendered.get()) != 0) return nullptr;
        std::vector<std::uint32_t> texels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        const auto* bytes = static_cast<const std::uint8_t*>(rendered->pixels);
        for (int y = 0; y < h; ++y) {
            const auto* from = reinterpret_cast<const std::uint32_t*>(bytes + static_cast<std::ptrdiff_t>(y) * rendered->pitch);
            for (int x = 0; x < w; ++x)
                texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                    (from[x] & 0xFF000000u) | 0x00FFFFFFu;
        }
        if (SDL_MUSTLOCK(rendered.get())) SDL_UnlockSurface(rendered.get());
        const std::size_t bytesWanted = texels.size() * sizeof(std::uint32_t);
        // Labels that change every frame (a counter) would pile up: start again.
        if (labelBytes + bytesWanted > kLabelCacheBytes) {
            labels.clear();
            labelBytes = 0;
        }
        CanvasImage glyphs(w, h, std::move(texels));
        ImageRuns runs(glyphs);
        labelBytes += bytesWanted;
        return &labels.emplace(key, RenderedLabel{std::move(glyphs), std::move(runs)}).first->second;
    }

    // Null when labels cannot be drawn; says why once per run.
    TTF_Font* font(int pointSize) {
        if (!fontLooked) {
            fontLooked = true;
            for (const std::string& path : fontPaths) {
                std::error_code ignored;
                if (std::filesystem::is_regular_file(path, ignored)) {
                    fontPath = path;
                    break;
                }
            }
            if (fontPath.empty()) reportOnce(noFontReported, "Canvas: no DejaVu Sans font found; labels are skipped");
        }
        if (fontPath.empty()) return nullptr;
        if (!ttfHeld) {
            if (!TtfLibrary::acquire()) {
                reportOnce(ttfFailureReported, std::string("Canvas: SDL_ttf did not start: ") + TTF_GetError());
                return nullptr;
            }
            ttfHeld = true;
        }
        auto found = fonts.find(pointSize);
        if (found != fonts.end()) return found->second.get();
        FontPtr opened(TTF_OpenFont(fontPath.c_str(), pointSize));
        if (!opened) return nullptr;
        return fonts.emplace(pointSize, std::move(opened)).first->second.get();
    }
};

Canvas::Canvas(int width, int height) {
    if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide)
        throw std::invalid_argument("Canvas: size " + std::to_string(width) + "x" + std::to_string(height) +
                                    " is outside 1.." + std::to_string(kMaxSide));
    impl_ = std::make_unique<Impl>(width, height);
}

Canvas::~Canvas() = default;
Canvas::Canvas(Canvas&&) noexcept = default;
Canvas& Canvas::operator=(Canvas&&) noexcept = default;

int Canvas::width() const { return impl_->width; }
int Canvas::height() const { return impl_->height; }

void Canvas::setClipRect(std::optional<PixelRect> rect) {
    Impl& i = *impl_;
    if (!rect) {
        i.clipLeft = i.clipTop = 0;
        i.clipRight = i.width;
        i.clipBottom = i.height;
        return;
    }
    i.clipLeft = std::clamp(rect->left, 0, i.width);
    i.clipRight = std::clamp(rect->right, i.clipLeft, i.width);
    i.clipTop = std::clamp(rect->top, 0, i.height);
    i.clipBottom = std::clamp(rect->bottom, i.clipTop, i.height);
}

void Canvas::setHiddenRects(std::span<const PixelRect> rects) {
    Impl& i = *impl_;
    i.hidden.clear();
    for (const PixelRect& r : rects) {
        const PixelRect within = r.meet({0, 0, i.width, i.height});
        if (!within.empty()) i.hidden.push_back(within);
    }
    std::sort(i.hidden.begin(), i.hidden.end(), [](const PixelRect& a, const PixelRect& b) { return a.left < b.left; });
}

void Canvas::clear(CanvasColor color) { std::fill(impl_->pixels.begin(), impl_->pixels.end(), pack(color)); }

void Canvas::fillPolygon(const std::vector<glm::vec2>& pointsInPixels, CanvasColor color, const PixelKeep& keep) {
    impl_->fillRings({pointsInPixels}, color, keep);
}

void Canvas::fillRect(glm::vec2 centre, glm::vec2 size, float rotationDegrees, CanvasColor color,
                      const PixelKeep& keep) {
    fillShape(DrawShape::rectangle, rotatedBoxCorners(centre, size, rotationDegrees), color, keep);
}

void Canvas::fillEllipse(glm::vec2 centre, glm::vec2 radii, float rotationDegrees, CanvasColor color,
                         const PixelKeep& keep) {
    fillShape(DrawShape::ellipse, rotatedBoxCorners(centre, 2.0f * radii, rotationDegrees), color, keep);
}

void Canvas::fillRoundedRect(glm::vec2 centre, glm::vec2 size, float radius, float rotationDegrees,
                             CanvasColor color, const PixelKeep& keep) {
    const ShapeCorners corners = rotatedBoxCorners(centre, size, rotationDegrees);
    if (!std::all_of(corners.begin(), corners.end(), finite)) return;
    impl_->fillRings({roundedPoints(corners, radius)}, color, keep);
}

void Canvas::fillShape(const ShapeStyle& style, const ShapeCorners& corners, CanvasColor color,
                       const PixelKeep& keep) {
    if (color.a == 0) return;
    fillRuns(shapeRuns(style, corners), color, keep);
}

ShapeRuns Canvas::shapeRuns(const ShapeStyle& style, const ShapeCorners& corners) const {
    ShapeRuns runs(impl_->width, impl_->height);
    impl_->forEachSpan({shapePoints(style, corners)}, [&](int y, double from, double to) {
        const PixelRun run = impl_->pixelRun(from, to);
        if (run.first < run.second) runs.add(y, run.first, run.second);
    });
    return runs;
}

void Canvas::fillRuns(const ShapeRuns& runs, CanvasColor color, const PixelKeep& keep) {
    if (runs.canvasWidth() != impl_->width || runs.canvasHeight() != impl_->height)
        throw std::invalid_argument("Canvas.fillRuns: the runs are of a " + std::to_string(runs.canvasWidth()) + "x" +
                                    std::to_string(runs.canvasHeight()) + " canvas");
    if (color.a == 0) return;
    if (keep || !impl_->hidden.empty()) {
        for (const ShapeRuns::Run& run : runs.runs()) impl_->fillRun(run.y, {run.first, run.end}, color, keep);
        return;
    }
    // The common case in one loop: most runs are a few pixels long.
    Impl& i = *impl_;
    const std::uint32_t packed = pack(color);
    const std::size_t width = static_cast<std::size_t>(i.width);
    std::uint32_t* const pixels = i.pixels.data();
    for (const ShapeRuns::Run& run : runs.runs()) {
        const int first = std::max(run.first, i.clipLeft), end = std::min(run.end, i.clipRight);
        if (first >= end || run.y < i.clipTop || run.y >= i.clipBottom) continue;
        // Within the canvas: the clip rectangle lies inside it.
        std::uint32_t* row = pixels + static_cast<std::size_t>(run.y) * width;
        if (color.a == 255) std::fill(row + first, row + end, packed);
        else blendColour(row + first, end - first, color);
    }
}

void Canvas::outlinePolygon(const std::vector<glm::vec2>& pointsInPixels, float thickness, CanvasColor color,
                            const PixelKeep& keep) {
    impl_->fillRings(strokeRings(pointsInPixels, thickness), color, keep);
}

void Canvas::outlineShape(const ShapeStyle& style, const ShapeCorners& corners, float thickness,
                          CanvasColor color, const PixelKeep& keep) {
    outlinePolygon(shapePoints(style, corners), thickness, color, keep);
}

void Canvas::innerOutlineShape(const ShapeStyle& style, const ShapeCorners& corners, float thickness,
                               CanvasColor color, const PixelKeep& keep) {
    if (color.a == 0) return;
    fillRuns(innerOutlineRuns(style, corners, thickness), color, keep);
}

ShapeRuns Canvas::innerOutlineRuns(const ShapeStyle& style, const ShapeCorners& corners, float thickness) const {
    ShapeRuns lineRuns(impl_->width, impl_->height);
    const std::vector<glm::vec2> points = shapePoints(style, corners);
    if (points.size() < 3 || !(thickness > 0.0f)) return lineRuns;
    // The shape's pixels, row by row, less those whose whole square of
    // neighbours out to the thickness lies in the shape. The rows are taken
    // that far beyond the canvas too, so a shape running off it has no line
    // along the canvas's edge.
    const int reach = std::max(1, static_cast<int>(std::lround(std::min(thickness, static_cast<float>(kMaxSide)))));
    const int margin = reach + 1;
    std::optional<int> firstRow;
    int lastRow = 0;
    RowRuns rows;
    impl_->forEachSpan(
        {points},
        [&](int y, double from, double to) {
            if (!firstRow) firstRow = lastRow = y;
            for (; lastRow < y; ++lastRow) rows.endRow();
            const PixelRun run = impl_->pixelRun(from, to, margin);
            if (run.first < run.second) rows.runs.push_back(run);
        },
        margin);
    if (!firstRow) return lineRuns;
    rows.endRow();
    // Each row's runs less the reach at both ends: where a square's middle row fits.
    RowRuns narrowed;
    for (std::size_t i = 0; i < rows.rows(); ++i) {
        for (const auto& [first, end] : rows.row(i))
            if (first + reach < end - reach) narrowed.runs.emplace_back(first + reach, end - reach);
        narrowed.endRow();
    }
    const auto count = static_cast<std::ptrdiff_t>(rows.rows());
    PixelRuns deep, scratch, line;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const int y = *firstRow + static_cast<int>(i);
        if (y < 0 || y >= impl_->height) continue;
        deep.assign(narrowed.row(static_cast<std::size_t>(i)).begin(), narrowed.row(static_cast<std::size_t>(i)).end());
        if (i < reach || i + reach >= count) deep.clear();
        for (std::ptrdiff_t k = 1; k <= reach && !deep.empty(); ++k)
            for (const std::ptrdiff_t other : {i - k, i + k}) {
                intersectRuns(deep, narrowed.row(static_cast<std::size_t>(other)), scratch);
                deep.swap(scratch);
            }
        subtractRuns(rows.row(static_cast<std::size_t>(i)), deep, line);
        for (const PixelRun& run : line) lineRuns.add(y, run.first, run.second);
    }
    return lineRuns;
}

bool Canvas::drawLabel(const std::string& text, glm::vec2 centre, float pixelHeight, CanvasColor color,
                       const PixelKeep& keep) {
    if (!finite(centre) || !(pixelHeight >= kMinLabelPixels)) return false;
    if (text.empty() || color.a == 0) return true;
    const int pointSize = static_cast<int>(std::lround(std::min(pixelHeight, kMaxLabelPixels)));
    const Impl::RenderedLabel* label = impl_->renderedLabel(pointSize, text);
    if (!label) return false;
    const int w = label->glyphs.width(), h = label->glyphs.height();
    const double left = std::round(centre.x - 0.5 * w);
    const double top = std::round(centre.y - 0.5 * h);
    if (left >= impl_->width || top >= impl_->height || left + w <= 0 || top + h <= 0) return true;
    const int x0 = static_cast<int>(left), y0 = static_cast<int>(top);
    const bool plain = color == CanvasColor{255, 255, 255, 255};
    const auto& texels = label->glyphs.pixels();
    for (int y = std::max(0, impl_->clipTop - y0); y < h && y0 + y < impl_->clipBottom; ++y) {
        const std::uint32_t* glyphs = texels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        const std::span<const ImageRuns::Run> runs = label->runs.row(y);
        if (runs.empty()) continue;
        // The row's glyphs at once: each texel (white, its coverage as
        // alpha) times the colour; the clear ones between change nothing.
        impl_->forKept(y0 + y, x0 + runs.front().first, x0 + runs.back().end, keep,
                       [&](std::uint32_t* row, int from, int to) {
                           blendTexels(row + from, glyphs + (from - x0), to - from, false, color, plain);
                       });
    }
    return true;
}

std::optional<glm::vec2> Canvas::labelSize(const std::string& text, float pixelHeight) {
    if (!(pixelHeight >= kMinLabelPixels)) return std::nullopt;
    const int pointSize = static_cast<int>(std::lround(std::min(pixelHeight, kMaxLabelPixels)));
    const auto key = std::pair(pointSize, text);
    if (auto found = impl_->labelSizes.find(key); found != impl_->labelSizes.end()) return found->second;
    TTF_Font* font = impl_->font(pointSize);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return std::nullopt;
    if (impl_->labelSizes.size() >= kLabelSizesKept) impl_->labelSizes.clear();
    return impl_->labelSizes.emplace(key, glm::vec2(static_cast<float>(w), static_cast<float>(h))).first->second;
}

void Canvas::setFontPaths(std::vector<std::string> paths) {
    impl_->fontPaths = std::move(paths);
    impl_->fontLooked = false;
    impl_->fontPath.clear();
    impl_->fonts.clear();
    impl_->labels.clear();
    impl_->labelBytes = 0;
    impl_->labelSizes.clear();
}

void Canvas::drawImage(const CanvasImage& image, const ShapeCorners& corners, CanvasColor tint,
                       const PixelKeep& keep) {
    if (tint.a == 0 || !std::all_of(corners.begin(), corners.end(), finite)) return;
    const BoxFrame box(corners);
    const double ax = box.xAxis.x, ay = box.xAxis.y, bx = box.yAxis.x, by = box.yAxis.y;
    const double det = ax * by - ay * bx;
    if (!(std::fabs(det) > kFlatBox)) return;

    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const glm::vec2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    const double cl = impl_->clipLeft, cr = impl_->clipRight, ct = impl_->clipTop, cb = impl_->clipBottom;
    const int x0 = static_cast<int>(std::clamp(std::floor(static_cast<double>(left)), cl, cr));
    const int x1 = static_cast<int>(std::clamp(std::ceil(static_cast<double>(right)), cl, cr));
    const int y0 = static_cast<int>(std::clamp(std::floor(static_cast<double>(top)), ct, cb));
    const int y1 = static_cast<int>(std::clamp(std::ceil(static_cast<double>(bottom)), ct, cb));
    const int iw = image.width(), ih = image.height();
    const auto& texels = image.pixels();
    const bool plainTint = tint == CanvasColor{255, 255, 255, 255};
    for (int y = y0; y < y1; ++y) {
        const double dy = y + 0.5 - box.origin.y;
        // The row's pixels whose centres can lie in the box, found from the
        // two box coordinates (each linear in x), a pixel wider each side;
        // each pixel is still tested exactly below.
        double from = x0, to = x1;
        auto within = [&](double slope, double at0, double lo, double hi) {
            if (std::fabs(slope) < 1e-12) {
                if (!(at0 >= lo - 1e-9 && at0 <= hi + 1e-9)) to = from;
                return;
            }
            double a = (lo - at0) / slope, b = (hi - at0) / slope;
            if (a > b) std::swap(a, b);
            from = std::max(from, std::floor(a) - 1.0);
            to = std::min(to, std::ceil(b) + 1.0);
        };
        // u and v at pixel x: u = (x + 0.5 - ox) * by / det - dy * bx / det, and so on.
        within(by / det, ((0.5 - box.origin.x) * by - dy * bx) / det, 0.0, 1.0);
        within(-ay / det, (ax * dy - ay * (0.5 - box.origin.x)) / det, 0.0, 1.0);
        if (!(from < to)) continue;
        const int xs = static_cast<int>(std::max(from, static_cast<double>(x0)));
        const int xe = static_cast<int>(std::min(to, static_cast<double>(x1)));
        impl_->forKept(y, xs, xe, keep, [&](std::uint32_t* row, int runFrom, int runTo) {
            const auto n = static_cast<std::size_t>(runTo - runFrom);
            if (impl_->boxU.size() < n) {
                impl_->boxU.resize(n);
                impl_->boxV.resize(n);
                impl_->sampled.resize(n);
            }
            // The pixel centres in the box's own units (u along xAxis, v
            // along yAxis): the same arithmetic for every pixel, so the
            // divisions run several at once.
            double* const us = impl_->boxU.data();
            double* const vs = impl_->boxV.data();
            // Copies, which the stores cannot change.
            const double ox = box.origin.x, rowY = dy, uxy = ax, uyy = ay, vx = bx, vy = by, area = det;
            for (std::size_t i = 0; i < n; ++i) {
                const double dx = (runFrom + static_cast<int>(i)) + 0.5 - ox;
                us[i] = (dx * vy - rowY * vx) / area;
                vs[i] = (uxy * rowY - uyy * dx) / area;
            }
            // A pixel outside the box gets a clear texel, which leaves it as it is.
            std::uint32_t* const sampled = impl_->sampled.data();
            for (std::size_t i = 0; i < n; ++i) {
                const double u = us[i], v = vs[i];
                if (!(u >= 0.0 && u < 1.0 && v > 0.0 && v <= 1.0)) {
                    sampled[i] = 0;
                    continue;
                }
                const int col = std::min(iw - 1, static_cast<int>(u * iw));
                const int texRow = std::min(ih - 1, static_cast<int>((1.0 - v) * ih));
                sampled[i] = texels[static_cast<std::size_t>(texRow) * static_cast<std::size_t>(iw) +
                                    static_cast<std::size_t>(col)];
            }
            blendTexels(row + runFrom, sampled, static_cast<int>(n), false, tint, plainTint);
        });
    }
}

void Canvas::blitImage(const CanvasImage& image, const ImageRuns& runs, int left, int top, bool mirrorX,
                       CanvasColor tint, const PixelKeep& keep) {
    if (tint.a == 0) return;
    const int iw = image.width(), ih = image.height();
    if (runs.rows() != ih) throw std::invalid_argument("Canvas.blitImage: the runs are not the image's");
    const bool plainTint = tint == CanvasColor{255, 255, 255, 255};
    const auto& texels = image.pixels();
    // Pixel x of the row shows texel column x - left, or its mirror.
    const auto column = [&](int x) { return mirrorX ? left + iw - 1 - x : x - left; };
    for (int ty = std::max(0, impl_->clipTop - top); ty < ih && top + ty < impl_->clipBottom; ++ty) {
        const int y = top + ty;
        const std::uint32_t* texRow = texels.data() + static_cast<std::size_t>(ty) * static_cast<std::size_t>(iw);
        const std::span<const ImageRuns::Run> rowRuns = runs.row(ty);
        if (rowRuns.empty()) continue;
        // The pixels [from, to) of a run of texels.
        const auto pixelsOf = [&](const ImageRuns::Run& run) {
            return mirrorX ? PixelRun{left + iw - run.end, left + iw - run.first} : PixelRun{left + run.first, left + run.end};
        };
        const PixelRun first = pixelsOf(rowRuns.front()), last = pixelsOf(rowRuns.back());
        // Asked once for the row's runs; each run is drawn where it meets what is kept.
        impl_->forKept(y, std::min(first.first, last.first), std::max(first.second, last.second), keep,
                       [&](std::uint32_t* row, int from, int to) {
            for (const ImageRuns::Run& run : rowRuns) {
                const PixelRun at = pixelsOf(run);
                const int keptFrom = std::max(at.first, from), keptTo = std::min(at.second, to);
                if (keptFrom >= keptTo) continue;
                if (run.opaque && plainTint) {
                    if (mirrorX) std::reverse_copy(texRow + column(keptTo - 1), texRow + column(keptFrom) + 1, row + keptFrom);
                    else std::copy(texRow + column(keptFrom), texRow + column(keptTo - 1) + 1, row + keptFrom);
                } else if (run.opaque && tint.a == 255) {
                    if (mirrorX) tintedOpaqueRow<-1>(row + keptFrom, texRow + column(keptFrom), keptTo - keptFrom, tint);
                    else tintedOpaqueRow<1>(row + keptFrom, texRow + column(keptFrom), keptTo - keptFrom, tint);
                } else {
                    blendTexels(row + keptFrom, texRow + column(keptFrom), keptTo - keptFrom, mirrorX, tint, plainTint);
                }
            }
        });
    }
}

bool Canvas::savePng(const std::string& path) const {
    std::string error;
    return writePngFast(impl_->surface.get(), path, error);
}

CanvasColor Canvas::pixel(int x, int y) const {
    if (x < 0 || x >= impl_->width || y < 0 || y >= impl_->height)
        throw ScriptFault("Canvas.pixel: (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the " +
                          std::to_string(impl_->width) + "x" + std::to_string(impl_->height) + " canvas");
    return unpack(impl_->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(impl_->width) +
                                static_cast<std::size_t>(x)]);
}

const std::uint32_t* Canvas::pixels() const { return impl_->pixels.data(); }

// ---- CanvasImage ------------------------------------------------------------

ImageRuns::ImageRuns(const CanvasImage& image) {
    const int w = image.width();
    const auto& texels = image.pixels();
    rowStarts_.reserve(static_cast<std::size_t>(image.height()) + 1);
    for (int y = 0; y < image.height(); ++y) {
        rowStarts_.push_back(runs_.size());
        const std::uint32_t* row = texels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        int x = 0;
        while (x < w) {
            const unsigned a = row[x] >> 24;
            if (a == 0) {
                ++x;
                continue;
            }
            const bool opaque = a == 255;
            const int first = x;
            while (x < w && (row[x] >> 24) != 0 && ((row[x] >> 24) == 255) == opaque) ++x;
            runs_.push_back({first, x, opaque});
        }
    }
    rowStarts_.push_back(runs_.size());
    findOpaqueRect();
}

void ImageRuns::findOpaqueRect() {
    // Rows spread over the image: each one's widest opaque run, grown up
    // and down over the rows that are opaque all along it.
    const int h = rows();
    const int step = std::max(1, h / kOpaqueProbes);
    long best = 0;
    for (int probe = step / 2; probe < h; probe += step) {
        const Run* widest = nullptr;
        for (const Run& run : row(probe))
            if (run.opaque && (!widest || run.end - run.first > widest->end - widest->first)) widest = &run;
        if (!widest) continue;
        int top = probe, bottom = probe + 1;
        while (top > 0 && opaqueAcross(top - 1, widest->first, widest->end)) --top;
        while (bottom < h && opaqueAcross(bottom, widest->first, widest->end)) ++bottom;
        const long area = static_cast<long>(widest->end - widest->first) * (bottom - top);
        if (area > best) {
            best = area;
            opaqueRect_ = PixelRect{widest->first, top, widest->end, bottom};
        }
    }
}

bool ImageRuns::opaqueAcross(int y, int first, int end) const {
    const std::span<const Run> runs = row(y);
    // The last run starting at or before first: opaque texels next to each other share one run.
    const auto after = std::upper_bound(runs.begin(), runs.end(), first,
                                        [](int x, const Run& run) { return x < run.first; });
    return after != runs.begin() && std::prev(after)->opaque && std::prev(after)->end >= end;
}

std::optional<ImageRuns> ImageRuns::fromRuns(int width, std::vector<Run> runs, std::vector<std::size_t> rowStarts) {
    if (rowStarts.empty() || rowStarts.front() != 0 || rowStarts.back() != runs.size()) return std::nullopt;
    for (std::size_t y = 0; y + 1 < rowStarts.size(); ++y) {
        if (rowStarts[y] > rowStarts[y + 1]) return std::nullopt;
        int before = 0;
        for (std::size_t i = rowStarts[y]; i < rowStarts[y + 1]; ++i) {
            if (runs[i].first < before || runs[i].end <= runs[i].first || runs[i].end > width) return std::nullopt;
            before = runs[i].end;
        }
    }
    ImageRuns kept;
    kept.runs_ = std::move(runs);
    kept.rowStarts_ = std::move(rowStarts);
    kept.findOpaqueRect();
    return kept;
}

std::span<const ImageRuns::Run> ImageRuns::row(int y) const {
    if (y < 0 || y >= rows()) throw std::out_of_range("ImageRuns.row: " + std::to_string(y));
    const std::size_t from = rowStarts_[static_cast<std::size_t>(y)], to = rowStarts_[static_cast<std::size_t>(y) + 1];
    return std::span<const Run>(runs_).subspan(from, to - from);
}

namespace {
void checkImageSize(int width, int height, std::size_t pixels) {
    if (width < 1 || height < 1 || pixels != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument("CanvasImage: " + std::to_string(pixels) + " pixels for " +
                                    std::to_string(width) + "x" + std::to_string(height));
}
}  // namespace

CanvasImage::CanvasImage(int width, int height, std::vector<std::uint32_t> argb)
    : width_(width), height_(height), count_(argb.size()) {
    checkImageSize(width, height, count_);
    auto owned = std::make_shared<const std::vector<std::uint32_t>>(std::move(argb));
    pixels_ = std::shared_ptr<const std::uint32_t>(owned, owned->data());
}

CanvasImage::CanvasImage(int width, int height, std::span<const std::uint32_t> argb, std::shared_ptr<const void> owner)
    : width_(width), height_(height), pixels_(std::move(owner), argb.data()), count_(argb.size()) {
    checkImageSize(width, height, count_);
}

std::optional<CanvasImage> CanvasImage::load(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<CanvasImage> {
        if (error) *error = path + ": " + why;
        return std::nullopt;
    };
    SurfacePtr read(IMG_Load(path.c_str()));
    if (!read) return fail(IMG_GetError());
    SurfacePtr argb(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return fail(SDL_GetError());
    if (argb->w < 1 || argb->h < 1 || argb->w > Canvas::kMaxSide || argb->h > Canvas::kMaxSide)
        return fail("the image is " + std::to_string(argb->w) + "x" + std::to_string(argb->h) + " pixels");
    if (SDL_MUSTLOCK(argb.get()) && SDL_LockSurface(argb.get()) != 0) return fail(SDL_GetError());
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
    const auto* bytes = static_cast<const std::uint8_t*>(argb->pixels);
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w),
                    bytes + static_cast<std::ptrdiff_t>(y) * argb->pitch, static_cast<std::size_t>(argb->w) * 4u);
    if (SDL_MUSTLOCK(argb.get())) SDL_UnlockSurface(argb.get());
    return CanvasImage(argb->w, argb->h, std::move(pixels));
}

CanvasColor CanvasImage::pixel(int x, int y) const {
    if (x < 0 || x >= width_ || y < 0 || y >= height_)
        throw ScriptFault("CanvasImage.pixel: (" + std::to_string(x) + ", " + std::to_string(y) +
                          ") is outside the " + std::to_string(width_) + "x" + std::to_string(height_) + " image");
    return unpack(pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)]);
}

}  // namespace careday
