#include "platform/render/SvgPictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>
#include <tuple>
#include <vector>

namespace careday {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The check draws each SVG this large on its shorter side (and at most
// kCheckLongest on its longer): enough to tell its aspect.
constexpr double kCheckSide = 64.0;
constexpr double kCheckLongest = 2048.0;
// Short of the box by more than this many pixels, or this part of its side,
// at the check's size, and the aspect is called wrong.
constexpr int kAspectSlackPixels = 2;
constexpr int kAspectSlackShare = 50;
// A truncated file still parses as far as it goes; a whole one closes its root.
constexpr std::string_view kSvgEnd = "</svg>";

std::optional<std::string> readFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return std::nullopt;
    }
    std::stringstream s;
    s << in.rdbuf();
    if (in.bad()) {
        error = "cannot read the file";
        return std::nullopt;
    }
    return s.str();
}

// The box fitted into kMaxSide on both sides, its aspect kept.
std::pair<int, int> cappedSize(int width, int height) {
    const int longer = std::max(width, height);
    if (longer <= SvgPictures::kMaxSide) return {width, height};
    const double shrink = static_cast<double>(SvgPictures::kMaxSide) / longer;
    return {std::max(1, static_cast<int>(std::lround(width * shrink))),
            std::max(1, static_cast<int>(std::lround(height * shrink)))};
}

// The root <svg> element of a drawing: where it lies in the text and the
// size it gives.
struct SvgRoot {
    std::size_t begin = 0, end = 0;  // of the start tag, "<svg" to ">"
    std::string attributes;          // what lies between them
    std::string viewBox;             // as written; empty when none
    double viewWidth = 0.0, viewHeight = 0.0;
    bool hasViewBox = false, hasSize = false;
    double width = 0.0, height = 0.0;
};

// The root element, or why it will not do: SDL_image reads a drawing that
// gives no size as nothing (and keeps a little memory each time it does).
std::optional<SvgRoot> findRoot(const std::string& text, std::string& why) {
    static const std::regex root(R"(<svg(\s[^>]*)?>)");
    static const std::regex viewBox(
        R"(\sviewBox\s*=\s*["']\s*([-+0-9.eE]+[\s,]+[-+0-9.eE]+[\s,]+([-+0-9.eE]+)[\s,]+([-+0-9.eE]+))\s*["'])");
    static const std::regex width(R"(\swidth\s*=\s*["']\s*([-+0-9.eE]+))");
    static const std::regex height(R"(\sheight\s*=\s*["']\s*([-+0-9.eE]+))");
    std::smatch tag;
    if (!std::regex_search(text, tag, root)) {
        why = "it is not an SVG drawing (no <svg> element)";
        return std::nullopt;
    }
    SvgRoot r;
    r.begin = static_cast<std::size_t>(tag.position(0));
    r.end = r.begin + static_cast<std::size_t>(tag.length(0));
    r.attributes = tag[1].str();
    auto number = [](const std::string& t) { return std::strtod(t.c_str(), nullptr); };
    std::smatch m, n;
    if (std::regex_search(r.attributes, m, viewBox)) {
        r.hasViewBox = true;
        r.viewBox = m[1].str();
        r.viewWidth = number(m[2].str());
        r.viewHeight = number(m[3].str());
        if (!(r.viewWidth > 0.0 && r.viewHeight > 0.0)) {
            why = "its viewBox has no area";
            return std::nullopt;
        }
    }
    if (std::regex_search(r.attributes, m, width) && std::regex_search(r.attributes, n, height)) {
        r.hasSize = true;
        r.width = number(m[1].str());
        r.height = number(n[1].str());
        if (!(r.width > 0.0 && r.height > 0.0)) {
            why = "its width or height is not above zero";
            return std::nullopt;
        }
    }
    if (!r.hasViewBox && !r.hasSize) {
        why = "its <svg> element gives no size (a viewBox, or a width and a height)";
        return std::nullopt;
    }
    return r;
}

// The drawing made to fill a box of width x height user units whatever its
// own aspect: its view mapped onto that box without keeping its shape.
std::string stretched(const std::string& text, const SvgRoot& root, int width, int height) {
    static const std::regex sizing(R"(\s(width|height|preserveAspectRatio)\s*=\s*("[^"]*"|'[^']*'))");
    std::ostringstream tag;
    tag << "<svg" << std::regex_replace(root.attributes, sizing, "");
    if (!root.hasViewBox) tag << " viewBox=\"0 0 " << root.width << " " << root.height << "\"";
    tag << " width=\"" << width << "\" height=\"" << height << "\" preserveAspectRatio=\"none\">";
    return text.substr(0, root.begin) + tag.str() + text.substr(root.end);
}

std::optional<CanvasImage> toImage(SDL_Surface* surface, std::string& why) {
    SurfacePtr drawn;
    if (surface->format->format != SDL_PIXELFORMAT_ABGR8888) {
        drawn.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0));
        if (!drawn) {
            why = SDL_GetError();
            return std::nullopt;
        }
        surface = drawn.get();
    }
    if (surface->w < 1 || surface->h < 1) {
        why = "it has no size";
        return std::nullopt;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        why = SDL_GetError();
        return std::nullopt;
    }
    // Straight alpha already (the rasteriser takes its alpha back out); only
    // the byte order differs from the canvas's 0xAARRGGBB.
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(bytes + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        std::uint32_t* out = argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->w);
        for (int x = 0; x < surface->w; ++x) {
            const std::uint32_t p = row[x];
            out[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return CanvasImage(surface->w, surface->h, std::move(argb));
}

}  // namespace

namespace {

// How the box is filled, as a disk key says it.
constexpr std::string_view kFillName = "fill";

// The text SDL_image is handed for a box of width x height, or none with
// the reason in why.
std::optional<std::string> svgSource(const std::string& text, int width, int height, SvgFit fit, std::string& why) {
    if (width < 1 || height < 1) {
        why = "no pixels to draw on";
        return std::nullopt;
    }
    if (text.empty()) {
        why = "the file is empty";
        return std::nullopt;
    }
    const std::optional<SvgRoot> root = findRoot(text, why);
    if (!root) return std::nullopt;
    return fit == SvgFit::fill ? stretched(text, *root, width, height) : text;
}

std::optional<CanvasImage> rasteriseSource(const std::string& source, int width, int height, std::string& why) {
    SDL_RWops* rw = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
    if (!rw) {
        why = SDL_GetError();
        return std::nullopt;
    }
    SurfacePtr drawn(IMG_LoadSizedSVG_RW(rw, width, height));
    SDL_RWclose(rw);
    if (!drawn) {
        why = std::string("SDL_image cannot read it: ") + IMG_GetError();
        return std::nullopt;
    }
    return toImage(drawn.get(), why);
}

}  // namespace

std::optional<CanvasImage> rasteriseSvg(const std::string& text, int width, int height, SvgFit fit,
                                        std::string* error) {
    std::string why;
    std::optional<CanvasImage> image;
    if (const std::optional<std::string> source = svgSource(text, width, height, fit, why))
        image = rasteriseSource(*source, width, height, why);
    if (!image && error) *error = why;
    return image;
}

std::size_t SvgPictures::KeyHash::operator()(const Key& k) const {
    const std::size_t h = std::hash<const void*>()(k.file);
    return h ^ (std::hash<std::uint64_t>()(static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.width)) << 32 |
                                           static_cast<std::uint32_t>(k.height)) +
                0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
}

SvgPictures::SvgPictures(std::string dataDir, std::size_t budgetBytes)
    : dataDir_(std::move(dataDir)), budget_(budgetBytes) {}

SvgPictures::File& SvgPictures::file(const std::string& relativePath) {
    auto it = files_.find(relativePath);
    if (it != files_.end()) return it->second;
    File f;
    f.text = readFile(dataDir_ + "/" + relativePath, f.error);
    return files_.emplace(relativePath, std::move(f)).first->second;
}

SvgPictures::Drawn SvgPictures::draw(const std::string& text, int width, int height) const {
    Drawn d;
    const std::optional<std::string> source = svgSource(text, width, height, SvgFit::fill, d.why);
    if (!source) return d;
    if (disk_ && (d = readKept(*disk_, *source, width, height)).raster) return d;
    if (std::optional<CanvasImage> image = rasteriseSource(*source, width, height, d.why))
        d.raster = std::make_shared<const Raster>(std::move(*image));
    return d;
}

SvgPictures::Drawn SvgPictures::readKept(const RasterDisk& disk, const std::string& source, int width, int height) {
    Drawn d;
    if (std::optional<RasterDisk::Kept> read = disk.read(disk.key(source, kFillName, width, height), width, height)) {
        d.raster = std::make_shared<const Raster>(std::move(*read));
        d.fromDisk = true;
    }
    return d;
}

void SvgPictures::readAhead(const std::vector<Wanted>& wanted, unsigned workers) {
    takeAhead();  // one nobody took
    auto ahead = std::make_shared<std::vector<Ahead>>();
    for (const Wanted& w : wanted) {
        const auto [cw, ch] = cappedSize(std::max(1, w.width), std::max(1, w.height));
        if (auto it = files_.find(w.relativePath);
            it != files_.end() && (!it->second.text || index_.contains(Key{&it->second, cw, ch})))
            continue;
        ahead->push_back({{w.relativePath, cw, ch}, false, {}, {}});
    }
    if (ahead->empty()) return;
    // The threads keep their own copies of what they read from.
    auto next = std::make_shared<std::atomic<std::size_t>>(0);
    auto work = [ahead, next, folder = dataDir_, disk = disk_] {
        for (std::size_t i; (i = next->fetch_add(1)) < ahead->size();) {
            Ahead& a = (*ahead)[i];
            try {
                const std::string path = folder + "/" + a.wanted.relativePath;
                std::error_code ec;
                if (!std::filesystem::is_regular_file(path, ec)) continue;  // a FIFO must not hang the read
                a.file.text = readFile(path, a.file.error);
                a.read = true;
                if (!a.file.text || !disk) continue;
                std::string why;
                if (const auto source = svgSource(*a.file.text, a.wanted.width, a.wanted.height, SvgFit::fill, why))
                    a.drawn = readKept(*disk, *source, a.wanted.width, a.wanted.height);
            } catch (...) {
                a = Ahead{a.wanted, false, {}, {}};  // read as ever
            }
        }
    };
    // One thread starts the others, so the frame pays for one.
    const unsigned threads = std::clamp<unsigned>(workers, 1u, static_cast<unsigned>(ahead->size()));
    try {
        aheadThread_ = std::jthread([work, threads] {
            std::vector<std::jthread> more;
            try {
                for (unsigned t = 1; t < threads; ++t) more.emplace_back(work);
            } catch (...) {
                // The ones there share the rest.
            }
            work();
        });
    } catch (const std::system_error&) {
        return;  // no thread: prepare() reads as ever
    }
    ahead_ = std::move(ahead);
}

namespace {
// A note is read back from the cache folder: no longer than this, no more
// wants than this, no side longer than this.
constexpr std::size_t kMaxNoteWants = 4096;
constexpr int kMaxNoteSide = 1 << 16;

bool plainlyInside(std::string_view relativePath) {
    if (relativePath.empty() || relativePath.find('\0') != std::string_view::npos) return false;
    const std::filesystem::path path(relativePath);
    return path.is_relative() && !path.has_root_path() &&
           std::none_of(path.begin(), path.end(), [](const std::filesystem::path& part) { return part == ".."; });
}
}  // namespace

std::string SvgPictures::noteOf(const std::vector<Wanted>& wanted) {
    std::string note;
    std::set<std::tuple<std::string_view, int, int>> seen;
    for (const Wanted& w : wanted)
        if (seen.emplace(w.relativePath, w.width, w.height).second && plainlyInside(w.relativePath) &&
            w.relativePath.find('\n') == std::string::npos)
            note += std::to_string(w.width) + " " + std::to_string(w.height) + " " + w.relativePath + "\n";
    return note;
}

std::vector<SvgPictures::Wanted> SvgPictures::wantedOfNote(std::string_view note) {
    std::vector<Wanted> wanted;
    while (!note.empty() && wanted.size() < kMaxNoteWants) {
        const std::size_t end = note.find('\n');
        if (end == std::string_view::npos) break;  // a line cut short
        const std::string_view line = note.substr(0, end);
        note.remove_prefix(end + 1);
        Wanted w;
        const char* p = line.data();
        const char* const last = line.data() + line.size();
        auto number = [&](int& into) {
            const auto [past, ec] = std::from_chars(p, last, into);
            if (ec != std::errc() || past == last || *past != ' ' || into < 1 || into > kMaxNoteSide) return false;
            p = past + 1;
            return true;
        };
        if (!number(w.width) || !number(w.height)) continue;
        w.relativePath.assign(p, last);
        if (plainlyInside(w.relativePath)) wanted.push_back(std::move(w));
    }
    return wanted;
}

std::vector<SvgPictures::Ahead> SvgPictures::takeAhead() {
    if (aheadThread_.joinable()) aheadThread_.join();
    if (!ahead_) return {};
    std::vector<Ahead> taken = std::move(*ahead_);
    ahead_.reset();
    return taken;
}

const SvgPictures::Raster* SvgPictures::raster(const std::string& relativePath, int width, int height,
                                              std::string* error) {
    File& f = file(relativePath);
    if (!f.text) {
        if (error) *error = relativePath + ": " + f.error;
        return nullptr;
    }
    const auto [w, h] = cappedSize(std::max(1, width), std::max(1, height));
    const Key key{&f, w, h};
    if (auto found = index_.find(key); found != index_.end()) {
        lru_.splice(lru_.begin(), lru_, found->second);
        return found->second->raster.get();
    }
    return keep(key, f, relativePath, draw(*f.text, w, h), error);
}

const SvgPictures::Raster* SvgPictures::keep(const Key& key, File& f, const std::string& relativePath, Drawn drawn,
                                             std::string* error) {
    ++(drawn.fromDisk ? diskReads_ : rasterisations_);
    if (!drawn.raster) {
        // Unreadable at one size is unreadable at all: not tried again.
        f.text.reset();
        f.error = drawn.why;
        if (error) *error = relativePath + ": " + drawn.why;
        return nullptr;
    }
    const std::size_t size = drawn.raster->image.pixels().size() * sizeof(std::uint32_t);
    evictDownTo(budget_ > size ? budget_ - size : 0);
    lru_.push_front(Entry{key, std::move(drawn.raster), drawn.fromDisk});
    index_.emplace(key, lru_.begin());
    bytes_ += size;
    return lru_.front().raster.get();
}

void SvgPictures::drewInFrame(Entry& e) {
    if (e.lastFrame == frame_) return;
    e.framesOnEnd = e.lastFrame + 1 == frame_ ? e.framesOnEnd + 1 : 1;
    e.lastFrame = frame_;
    if (e.onDisk || !disk_ || e.framesOnEnd < kFramesBeforeDisk || !e.key.file->text) return;
    e.onDisk = true;
    // The key is made on the writing thread, from the text that was drawn.
    RasterDisk* disk = disk_.get();
    disk_->write(
        [disk, text = *e.key.file->text, w = e.key.width, h = e.key.height]() -> std::optional<std::string> {
            std::string why;
            const std::optional<std::string> source = svgSource(text, w, h, SvgFit::fill, why);
            if (!source) return std::nullopt;
            return disk->key(*source, kFillName, w, h);
        },
        std::shared_ptr<const CanvasImage>(e.raster, &e.raster->image),
        std::shared_ptr<const ImageRuns>(e.raster, &e.raster->runs));
}

void SvgPictures::prepare(const std::vector<Wanted>& wanted, unsigned workers) {
    struct Job {
        const std::string* relativePath;
        File* file;
        Key key;
        Drawn drawn;                // with its runs, made on the worker too
        std::exception_ptr thrown;  // passed on where raster() would have thrown it
        bool done = false;          // read ahead
    };
    ++frame_;
    // Texts read ahead are what file() would have read; a raster read ahead
    // stands for its want only while its file reads the same.
    std::vector<Ahead> ahead = takeAhead();
    std::map<std::tuple<std::string_view, int, int>, Drawn*> readAheadFor;
    for (Ahead& a : ahead) {
        if (!a.read) continue;
        auto found = files_.find(a.wanted.relativePath);
        const bool same = found == files_.end() ? (files_.emplace(a.wanted.relativePath, std::move(a.file)), true)
                                                : found->second.text == a.file.text;
        if (same && a.drawn.raster)
            readAheadFor.emplace(std::tuple<std::string_view, int, int>{a.wanted.relativePath, a.wanted.width,
                                                                        a.wanted.height},
                                 &a.drawn);
    }
    std::vector<Job> jobs;
    std::size_t bytes = 0;
    bool full = false;
    for (const Wanted& w : wanted) {
        File& f = file(w.relativePath);
        if (!f.text) continue;
        const auto [cw, ch] = cappedSize(std::max(1, w.width), std::max(1, w.height));
        const Key key{&f, cw, ch};
        if (auto found = index_.find(key); found != index_.end()) {
            drewInFrame(*found->second);
            continue;
        }
        if (full || std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.key == key; })) continue;
        // No more than the cache would hold: the rest waits for raster().
        bytes += static_cast<std::size_t>(cw) * static_cast<std::size_t>(ch) * sizeof(std::uint32_t);
        if (bytes > budget_) {
            full = true;
            continue;
        }
        jobs.push_back({&w.relativePath, &f, key, {}, nullptr});
        if (auto found = readAheadFor.find({w.relativePath, cw, ch}); found != readAheadFor.end()) {
            jobs.back().drawn = std::move(*found->second);
            jobs.back().done = true;
            readAheadFor.erase(found);
            ++readsAhead_;
        }
    }
    if (jobs.empty()) return;
    // The largest first, so the threads finish together.
    std::vector<std::size_t> order(jobs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return static_cast<long long>(jobs[a].key.width) * jobs[a].key.height >
               static_cast<long long>(jobs[b].key.width) * jobs[b].key.height;
    });
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < order.size();) {
            Job& job = jobs[order[i]];
            if (job.done) continue;
            try {
                job.drawn = draw(*job.file->text, job.key.width, job.key.height);
            } catch (...) {
                job.thrown = std::current_exception();
            }
        }
    };
    const auto toDraw =
        static_cast<unsigned>(std::count_if(jobs.begin(), jobs.end(), [](const Job& j) { return !j.done; }));
    const unsigned threads = std::clamp<unsigned>(workers, 1u, std::max(1u, toDraw));
    {
        std::vector<std::jthread> pool;
        for (unsigned t = 1; t < threads; ++t) {
            try {
                pool.emplace_back(work);
            } catch (const std::system_error&) {
                break;  // no more threads to be had: the ones there share the rest
            }
        }
        work();
    }
    // Kept in the order asked, as raster() would have kept them one by one;
    // a file that failed at one size is not drawn at the sizes after it.
    for (Job& job : jobs) {
        if (!job.file->text) continue;
        if (job.thrown) std::rethrow_exception(job.thrown);
        if (keep(job.key, *job.file, *job.relativePath, std::move(job.drawn), nullptr)) drewInFrame(lru_.front());
    }
}

void SvgPictures::evictDownTo(std::size_t budget) {
    while (!lru_.empty() && bytes_ > budget) {
        const Entry& last = lru_.back();
        bytes_ -= last.raster->image.pixels().size() * sizeof(std::uint32_t);
        index_.erase(last.key);
        lru_.pop_back();
    }
}

PictureFileProblems checkPictureFile(const std::string& path, const PictureLook& look) {
    PictureFileProblems found;
    if (look.imageFormat == ImageFormat::raster) {
        if (!CanvasImage::load(path, &found.error)) {
            // load names the path; the check's line names it already.
            if (const auto cut = found.error.find(": "); cut != std::string::npos) found.error.erase(0, cut + 2);
        }
        return found;
    }
    std::string why;
    const std::optional<std::string> text = readFile(path, why);
    if (!text) {
        found.error = why;
        return found;
    }
    if (text->find(kSvgEnd) == std::string::npos) {
        found.error = "the file ends before its drawing does (no </svg>)";
        return found;
    }
    // Drawn into a box of the entry's aspect, kCheckSide on its shorter side.
    const double sx = look.size.x > 0.0f ? look.size.x : 1.0f, sy = look.size.y > 0.0f ? look.size.y : 1.0f;
    const double scale = std::min(kCheckSide / std::min(sx, sy), kCheckLongest / std::max(sx, sy));
    const int w = std::max(1, static_cast<int>(std::lround(sx * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(sy * scale)));
    const std::optional<CanvasImage> image = rasteriseSvg(*text, w, h, SvgFit::keepAspect, &why);
    if (!image) {
        found.error = why;
        return found;
    }
    const auto short_of = [](int drawn, int box) { return drawn + std::max(kAspectSlackPixels, box / kAspectSlackShare) < box; };
    if (short_of(image->width(), w) || short_of(image->height(), h)) {
        std::ostringstream s;
        s << "its own shape is " << image->width() << ":" << image->height() << " but its size is " << look.size.x
          << " x " << look.size.y << ", so it is drawn stretched";
        found.warning = s.str();
    }
    return found;
}

void checkCatalogArt(const Catalog& catalog, const std::string& dataDir, std::vector<std::string>& errors,
                     std::vector<std::string>& warnings) {
    checkPictureFiles(catalog, dataDir, checkPictureFile, errors, warnings);
}

}  // namespace careday
