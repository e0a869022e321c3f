#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/render/Canvas.h"

namespace careday {

// A folder of rasters kept across runs, so a picture drawn in an earlier run
// is read back instead of drawn again. Each file holds one raster under the
// key of everything that decided its pixels (the drawing's text as it is
// rasterised, the size, the libraries' versions): named by a hash of the key,
// holding the key itself, so a file is used only for exactly its own key, the
// image's runs, so they need not be found again, and a checksum of both, so a
// file cut short or damaged is never used.
// Files are written whole under a temporary name and renamed, on a thread of
// their own; the least recently used go once the folder holds more than its
// budget of bytes. Reading is safe from several threads at once.
class RasterDisk {
public:
    static constexpr std::size_t kDefaultBudgetBytes = std::size_t{256} << 20;

    // The folder, made if need be; null with the reason in why when it
    // cannot be made or written to.
    static std::unique_ptr<RasterDisk> open(const std::string& folder, std::string& why,
                                            std::size_t budgetBytes = kDefaultBudgetBytes);
    // The library versions that go into every key (tests give others).
    static std::string linkedLibraries();

    RasterDisk(std::string folder, std::size_t budgetBytes, std::string libraries);
    // Writes what is queued still, then goes.
    ~RasterDisk();
    RasterDisk(const RasterDisk&) = delete;
    RasterDisk& operator=(const RasterDisk&) = delete;

    const std::string& folder() const { return folder_; }
    std::size_t budgetBytes() const { return budget_; }

    // The key of a raster: what it was made from (the text handed to the
    // rasteriser, and how it fits the box) at width x height.
    std::string key(std::string_view source, std::string_view fit, int width, int height) const;

    // A raster with its runs, as they were written.
    struct Kept {
        CanvasImage image;
        ImageRuns runs;
    };
    // The raster kept under this key at this size, or none: no file, or one
    // that is not wholly and exactly this raster's. A hit counts as a use.
    std::optional<Kept> read(const std::string& key, int width, int height) const;

    // Queues a raster and the image's runs to be written; key() is asked on
    // the writing thread.
    void write(std::function<std::optional<std::string>()> key, std::shared_ptr<const CanvasImage> image,
               std::shared_ptr<const ImageRuns> runs);
    // Waits until every queued raster is written (or given up).
    void flush();

    // A short text kept under a name beside the rasters (what a scene's
    // first frame drew, read ahead when it opens again), queued like a
    // raster; and the text kept, or none. A note is only a hint: its reader
    // checks every line.
    static constexpr std::size_t kMaxNoteBytes = std::size_t{256} << 10;
    void writeNote(std::string_view name, std::string text);
    std::optional<std::string> readNote(std::string_view name) const;

    // The file a key's raster is kept in.
    std::string pathOf(const std::string& key) const;
    // Bytes of this folder's raster files (and temporary ones), as found now.
    std::size_t bytesOnDisk() const;

private:
    struct Job {
        std::function<std::optional<std::string>()> key;
        std::shared_ptr<const CanvasImage> image;
        std::shared_ptr<const ImageRuns> runs;
        std::optional<std::pair<std::string, std::string>> note;  // name, text: a note, not a raster
    };
    void queue(Job job);
    void run();
    void store(const Job& job);
    // Writes the bytes under a temporary name and renames them to path.
    static bool writeWhole(const std::string& path, const std::function<bool(int fd)>& write);
    std::string notePath(std::string_view name) const;
    void prune(const std::string& keep);

    std::string folder_;
    std::size_t budget_;
    std::string libraries_;

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    bool busy_ = false, stopping_ = false;
    std::thread writer_;  // started with the first write

    // Writer thread only.
    std::optional<std::size_t> bytes_;  // of the folder, once looked at
};

// The XDG cache folder's rasters: $XDG_CACHE_HOME/careday/rasters, else
// $HOME/.cache/careday/rasters; empty when neither is set.
std::string defaultRasterFolder();

}  // namespace careday
