#pragma once
#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>


#include "platform/media/Picture.h"
#include "platform/media/PictureFiles.h"
#include "platform/render/Canvas.h"
#include "platform/render/RasterDisk.h"

namespace careday {

// The SVG pictures of the catalog, rasterised (SDL_image, anti-aliased) at the
// pixel size they are drawn and kept by file and size, so a picture drawn at
// the same size frame after frame is rasterised once. A new size rasterises
// again; the rasters least recently drawn go first once the cache holds more
// than its budget of bytes. Given a disk folder, a raster kept there by an
// earlier run is read instead of drawn, and one drawn at the same size
// kFramesBeforeDisk frames on end is written there.
//
// The catalog entry's size is the picture's box (the world's hit tests and
// masks use it) and the drawing fills it, stretched if its own aspect (its
// viewBox) is another: give the size in the SVG's aspect.
class SvgPictures {
public:
    static constexpr std::size_t kDefaultBudgetBytes = std::size_t{96} << 20;
    // A box larger than this on a side is rasterised at this size and stretched.
    // (Also the canvas's largest side.)
    static constexpr int kMaxSide = 4096;

    struct Raster {
        CanvasImage image;  // the box's size
        ImageRuns runs;     // the image's, for blits
        explicit Raster(CanvasImage drawn) : image(std::move(drawn)), runs(image) {}
        explicit Raster(RasterDisk::Kept kept) : image(std::move(kept.image)), runs(std::move(kept.runs)) {}
    };

    // A picture under a scale tween is drawn at a new size every frame: only
    // what stays at its size this many frames goes to disk.
    static constexpr unsigned kFramesBeforeDisk = 30;

    explicit SvgPictures(std::string dataDir, std::size_t budgetBytes = kDefaultBudgetBytes);

    // Where rasters are kept across runs; null for nowhere (the default).
    void setDisk(std::shared_ptr<RasterDisk> disk) { disk_ = std::move(disk); }
    RasterDisk* disk() const { return disk_.get(); }

    // The file (relative to the data folder) rasterised for a box of width x
    // height pixels; null when the file cannot be read or drawn, with the
    // reason in error (the same reason every time, the file is read once).
    // The raster stays valid until the next call.
    const Raster* raster(const std::string& relativePath, int width, int height, std::string* error = nullptr);

    // A file wanted at a size, as raster() takes them.
    struct Wanted {
        std::string relativePath;
        int width = 0, height = 0;
    };
    // Rasterises (or reads from disk) those of the wanted rasters that are
    // not kept yet, side by side on up to `workers` threads, and keeps them
    // as raster() would have, in the order asked (as many as the budget
    // holds): a frame asks for all its pictures first. Each drawing is
    // rasterised on its own, so the pixels are the same. One call is one
    // frame, for what goes to disk.
    void prepare(const std::vector<Wanted>& wanted, unsigned workers);

    // Starts reading, on up to `workers` threads of their own, the files and
    // the disk's rasters of what a frame will want and is not kept yet, so
    // they are read while the scene is still being built (nothing is
    // rasterised ahead). The next prepare() takes what it wants of them and
    // waits for them first; the rest is let go.
    void readAhead(const std::vector<Wanted>& wanted, unsigned workers);
    // How many of the disk reads were read ahead.
    std::size_t readsAhead() const { return readsAhead_; }

    // A frame's wants as a note for the disk (each once, in order), and the
    // wants of such a note: none for a line that is not one (a size off
    // the canvas, a path that is not plainly inside the data folder).
    static std::string noteOf(const std::vector<Wanted>& wanted);
    static std::vector<Wanted> wantedOfNote(std::string_view note);

    // How many rasterisations were made (failed ones too), cached or since
    // evicted; how many rasters were read from disk instead.
    std::size_t rasterisations() const { return rasterisations_; }
    std::size_t diskReads() const { return diskReads_; }
    std::size_t cachedRasters() const { return lru_.size(); }
    std::size_t cachedBytes() const { return bytes_; }

private:
    struct File {
        std::optional<std::string> text;  // none when unreadable
        std::string error;
    };
    struct Key {
        const File* file;
        int width, height;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        std::shared_ptr<const Raster> raster;  // shared with a write to disk
        bool onDisk = false;
        std::uint64_t lastFrame = 0;  // of prepare()
        unsigned framesOnEnd = 0;
    };
    // A drawing at a size: from disk when kept there, else rasterised.
    struct Drawn {
        std::shared_ptr<const Raster> raster;  // null when it cannot be drawn
        bool fromDisk = false;
        std::string why;
    };

    File& file(const std::string& relativePath);
    Drawn draw(const std::string& text, int width, int height) const;
    // The disk's raster of the text as it is rasterised, if it has it.
    static Drawn readKept(const RasterDisk& disk, const std::string& source, int width, int height);
    void evictDownTo(std::size_t budget);
    // Keeps a rasterisation's outcome for the key, as raster() does.
    const Raster* keep(const Key& key, File& f, const std::string& relativePath, Drawn drawn, std::string* error);
    // Counts a frame that drew the entry; written to disk once it is steady.
    void drewInFrame(Entry& entry);
    // A want read ahead: its file's text and, when the disk had it, its raster.
    struct Ahead {
        Wanted wanted;  // at its capped size
        bool read = false;  // false when the path was no plain file: read as ever
        File file;
        Drawn drawn;
    };
    // Waits for the reads ahead and gives them up.
    std::vector<Ahead> takeAhead();

    std::string dataDir_;
    std::size_t budget_;
    std::map<std::string, File, std::less<>> files_;  // node addresses stay put: keys point at them
    std::list<Entry> lru_;                             // most recently drawn first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    std::size_t bytes_ = 0;
    std::size_t rasterisations_ = 0;
    std::size_t diskReads_ = 0;
    std::uint64_t frame_ = 0;
    std::size_t readsAhead_ = 0;
    std::shared_ptr<RasterDisk> disk_;
    // Last, so the reads are joined before what they read goes.
    std::shared_ptr<std::vector<Ahead>> ahead_;
    std::jthread aheadThread_;
};

// How a drawing meets a box of another aspect: stretched to fill it, or at
// its own aspect as large as fits (the image then smaller than the box).
enum class SvgFit { fill, keepAspect };

// Rasterises SVG text for a box of width x height pixels; none with the
// reason in error when its root element gives no size or SDL_image cannot
// read it.
std::optional<CanvasImage> rasteriseSvg(const std::string& text, int width, int height, SvgFit fit = SvgFit::fill,
                                        std::string* error = nullptr);

// What `careday --check-data` finds wrong with a catalog picture's file (an
// image or an SVG that cannot be read, is cut short or gives no size:
// error), or would
// look wrong (an SVG whose own aspect is not its box's: warning): a
// PictureFileCheck.
PictureFileProblems checkPictureFile(const std::string& path, const PictureLook& look);
// Every image picture of the catalog looked into with checkPictureFile: the
// program's catalog check.
void checkCatalogArt(const Catalog& catalog, const std::string& dataDir, std::vector<std::string>& errors,
                     std::vector<std::string>& warnings);

}  // namespace careday
