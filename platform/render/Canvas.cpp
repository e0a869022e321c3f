#include "platform/render/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <numbers>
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

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

// Source-over with straight alpha: a translucent colour on a clear pixel keeps
// its own colour rather than darkening towards the clear pixel's black.
void blendOver(std::uint32_t& dst, CanvasColor s) {
    if (s.a == 255) {
        dst = pack(s);
        return;
    }
    if (s.a == 0) return;
    const CanvasColor d = unpack(dst);
    const float sa = s.a / 255.0f;
    const float da = d.a / 255.0f * (1.0f - sa);
    const float oa = sa + da;
    auto mix = [&](std::uint8_t sc, std::uint8_t dc) { return toByte((sc * sa + dc * da) / oa); };
    dst = pack({mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), toByte(oa * 255.0f)});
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

struct Edge {
    double x0, y0, x1, y1;
    int winding;
};

struct Crossing {
    double x;
    int winding;
};

}  // namespace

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

    Impl(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0) {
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

    void put(int x, int y, CanvasColor c, const PixelKeep& keep) {
        if (keep && !keep(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)) return;
        blendOver(pixels.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)), c);
    }

    // Scanline fill of the rings' union (nonzero rule), sampled at pixel centres.
    void fillRings(const std::vector<std::vector<glm::vec2>>& rings, CanvasColor color, const PixelKeep& keep) {
        if (color.a == 0) return;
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
        double top = edges.front().y0, bottom = edges.front().y1;
        for (const Edge& e : edges) {
            top = std::min(top, e.y0);
            bottom = std::max(bottom, e.y1);
        }
        // Rows whose centre y + 0.5 lies in [top, bottom); clamped before the casts.
        const int firstRow = static_cast<int>(std::clamp(std::ceil(top - 0.5), 0.0, static_cast<double>(height)));
        const int endRow = static_cast<int>(std::clamp(std::ceil(bottom - 0.5), 0.0, static_cast<double>(height)));
        std::vector<Crossing> crossings;
        for (int y = firstRow; y < endRow; ++y) {
            const double yc = y + 0.5;
            crossings.clear();
            for (const Edge& e : edges) {
                if (yc < e.y0 || yc >= e.y1) continue;
                crossings.push_back({e.x0 + (yc - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.winding});
            }
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            int winding = 0;
            double spanStart = 0.0;
            for (const Crossing& c : crossings) {
                const int before = winding;
                winding += c.winding;
                if (before == 0 && winding != 0) spanStart = c.x;
                if (before != 0 && winding == 0) fillSpan(y, spanStart, c.x, color, keep);
            }
        }
    }

    // Pixels whose centre x + 0.5 lies in [from, to).
    void fillSpan(int y, double from, double to, CanvasColor color, const PixelKeep& keep) {
        const double w = static_cast<double>(width);
        const int first = static_cast<int>(std::clamp(std::ceil(from - 0.5), 0.0, w));
        const int end = static_cast<int>(std::clamp(std::ceil(to - 0.5), 0.0, w));
        for (int x = first; x < end; ++x) put(x, y, color, keep);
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
    impl_->fillRings({shapePoints(style, corners)}, color, keep);
}

void Canvas::outlinePolygon(const std::vector<glm::vec2>& pointsInPixels, float thickness, CanvasColor color,
                            const PixelKeep& keep) {
    impl_->fillRings(strokeRings(pointsInPixels, thickness), color, keep);
}

void Canvas::outlineShape(const ShapeStyle& style, const ShapeCorners& corners, float thickness,
                          CanvasColor color, const PixelKeep& keep) {
    outlinePolygon(shapePoints(style, corners), thickness, color, keep);
}

bool Canvas::drawLabel(const std::string& text, glm::vec2 centre, float pixelHeight, CanvasColor color,
                       const PixelKeep& keep) {
    if (!finite(centre) || !(pixelHeight >= kMinLabelPixels)) return false;
    if (text.empty() || color.a == 0) return true;
    const int pointSize = static_cast<int>(std::lround(std::min(pixelHeight, kMaxLabelPixels)));
    TTF_Font* font = impl_->font(pointSize);
    if (!font) return false;

    // White glyphs: their alpha is the coverage, the colour is ours.
    SurfacePtr rendered(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!rendered) return false;
    if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
        rendered.reset(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!rendered) return false;
    }

    const int w = rendered->w, h = rendered->h;
    const double left = std::round(centre.x - 0.5 * w);
    const double top = std::round(centre.y - 0.5 * h);
    if (left >= impl_->width || top >= impl_->height || left + w <= 0 || top + h <= 0) return true;
    const int x0 = static_cast<int>(left), y0 = static_cast<int>(top);

    if (SDL_MUSTLOCK(rendered.get()) && SDL_LockSurface(rendered.get()) != 0) return false;
    const auto* bytes = static_cast<const std::uint8_t*>(rendered->pixels);
    for (int y = std::max(0, -y0); y < h && y0 + y < impl_->height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(bytes + static_cast<std::ptrdiff_t>(y) * rendered->pitch);
        for (int x = std::max(0, -x0); x < w && x0 + x < impl_->width; ++x) {
            const unsigned coverage = row[x] >> 24;
            if (coverage == 0) continue;
            CanvasColor c = color;
            c.a = static_cast<std::uint8_t>((color.a * coverage + 127) / 255);
            impl_->put(x0 + x, y0 + y, c, keep);
        }
    }
    if (SDL_MUSTLOCK(rendered.get())) SDL_UnlockSurface(rendered.get());
    return true;
}

void Canvas::setFontPaths(std::vector<std::string> paths) {
    impl_->fontPaths = std::move(paths);
    impl_->fontLooked = false;
    impl_->fontPath.clear();
    impl_->fonts.clear();
}

bool Canvas::savePng(const std::string& path) const {
    return !path.empty() && IMG_SavePNG(impl_->surface.get(), path.c_str()) == 0;
}

CanvasColor Canvas::pixel(int x, int y) const {
    if (x < 0 || x >= impl_->width || y < 0 || y >= impl_->height)
        throw ScriptFault("Canvas.pixel: (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the " +
                          std::to_string(impl_->width) + "x" + std::to_string(impl_->height) + " canvas");
    return unpack(impl_->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(impl_->width) +
                                static_cast<std::size_t>(x)]);
}

const std::uint32_t* Canvas::pixels() const { return impl_->pixels.data(); }

}  // namespace careday
