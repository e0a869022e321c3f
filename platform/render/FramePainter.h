#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/DrawList.h"
#include "platform/render/SvgPictures.h"

namespace careday {

class SceneSwitcher;

// Whether a point lies in a quad of either winding (its edges count as in).
bool insideQuad(const ShapeCorners& q, glm::vec2 p);
// The pixels x in [first, end) of row y whose centres (x + 0.5, y + 0.5)
// insideQuad holds, as runs in order and apart (into out, cleared first).
void insideQuadRuns(const ShapeCorners& q, int y, int first, int end, std::vector<PixelRun>& out);

// Paints draw lists onto a canvas: the one renderer behind both snapshots and
// the window. Placeholder pictures are their catalog shapes in their colours,
// outlined a shade darker, with their labels on top, so a person can tell
// them apart; image-file pictures are read once each from the data folder;
// SVG pictures are rasterised at the size they are drawn and kept (svg()).
class FramePainter {
public:
    // The screen behind the world.
    static constexpr CanvasColor kBackground{0xE8, 0xF1, 0xF8, 0xFF};

    // Problems (an image file that cannot be read) go to report, once each.
    explicit FramePainter(std::string dataDir, std::function<void(const std::string&)> report = {});

    // Clears the canvas and paints the list; the canvas should have the list's size.
    void paint(Canvas& canvas, const DrawList& list);

    // With a raster disk, a scene's first frame is noted there, and the next
    // time the scene opens its art is read ahead while it is built. Called
    // before each frame is stepped: a scene about to open is read ahead.
    void beforeStep(const SceneSwitcher& scenes);
    // Called after each frame is painted: a scene's first frame is noted.
    void afterPaint(const SceneSwitcher& scenes);

    // The rasters of the SVG pictures painted so far.
    const SvgPictures& svg() const { return svg_; }
    // Where SVG rasters are kept across runs (none by default).
    void setRasterDisk(std::shared_ptr<RasterDisk> disk) { svg_.setDisk(std::move(disk)); }
    // How many threads rasterise the new SVG pictures of a frame: by
    // default as many as the machine runs at once, up to kMaxRasterWorkers.
    static constexpr unsigned kMaxRasterWorkers = 8;
    void setRasterWorkers(unsigned workers) { rasterWorkers_ = std::max(1u, workers); }

    // A placeholder shape's pixels, traced once and kept while it is drawn
    // in the same place frame after frame (the shapes of the last frame
    // painted and of this one are kept).
    struct TracedShape {
        ShapeRuns fill;
        std::optional<ShapeRuns> outline;
    };
    std::size_t tracedShapes() const { return shapes_.size(); }

    // Pixels that a later picture paints over whatever lies below them are
    // skipped; false paints them all the same (the same frame, for
    // comparing the two).
    void setSkipCovered(bool skip) { skipCovered_ = skip; }

private:
    friend struct ItemPainter;
    const CanvasImage* image(const std::string& relativePath);
    // Null when the file cannot be drawn (reported once).
    const SvgPictures::Raster* svgRaster(const std::string& relativePath, int width, int height);
    // The shape traced on this canvas, with its inner outline when asked.
    const TracedShape& traced(const Canvas& canvas, const ShapeStyle& style, const ShapeCorners& corners,
                              std::optional<float> outline);

    // Exactly the same drawing: every number compared bit for bit.
    struct ShapeKey {
        DrawShape shape;
        float cornerFraction;
        std::vector<glm::vec2> points;
        ShapeCorners corners;
        float outline;  // thickness; 0 for none
        int width, height;
        bool operator==(const ShapeKey& other) const;
    };
    struct ShapeKeyHash {
        std::size_t operator()(const ShapeKey& k) const;
    };
    using ShapeMap = std::unordered_map<ShapeKey, TracedShape, ShapeKeyHash>;

    std::string dataDir_;
    std::function<void(const std::string&)> report_;
    std::map<std::string, std::optional<CanvasImage>> images_;
    SvgPictures svg_;
    std::set<std::string, std::less<>> svgReported_;
    unsigned rasterWorkers_;
    bool skipCovered_ = true;
    std::vector<SvgPictures::Wanted> wanted_;  // the SVG pictures of the last paint
    std::string readAheadFor_;                  // the scene opening, read ahead
    std::string paintedScene_;                  // whose first frame is noted
    ShapeMap shapes_;      // traced in this paint
    ShapeMap lastShapes_;  // in the one before
};

}  // namespace careday
