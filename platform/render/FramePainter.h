#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/render/Canvas.h"
#include "platform/render/DrawList.h"
#include "platform/render/SvgPictures.h"

namespace careday {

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

    // The rasters of the SVG pictures painted so far.
    const SvgPictures& svg() const { return svg_; }

private:
    friend struct ItemPainter;
    const CanvasImage* image(const std::string& relativePath);
    // Null when the file cannot be drawn (reported once).
    const SvgPictures::Raster* svgRaster(const std::string& relativePath, int width, int height);

    std::string dataDir_;
    std::function<void(const std::string&)> report_;
    std::map<std::string, std::optional<CanvasImage>> images_;
    SvgPictures svg_;
    std::set<std::string, std::less<>> svgReported_;
};

}  // namespace careday
