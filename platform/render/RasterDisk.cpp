/*
 * Keeps drawn rasters and small notes as files in a cache folder, each named by a hash of its key.
 * Reads run on the caller's thread: read maps a file, checks it against the key and its sum, and
 * gives out an image over the mapping. Writes are queued for one thread, on which run takes each
 * job to store; store writes through writeWhole and prunes when over budget. mutex_ guards queue_,
 * busy_ and stopping_, while bytes_ is touched only on the writer's thread. flush waits for the
 * queue to empty, and the destructor writes what is left before it joins.
 */
#include "platform/render/RasterDisk.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace careday {

namespace {

// Bumped whenever what a file holds, or how our own code turns a drawing
// into pixels, changes: older files then miss.
constexpr std::uint32_t kFormatVersion = 3;
constexpr std::array<char, 8> kMagic = {'C', 'D', 'R', 'A', 'S', 'T', 'E', 'R'};
constexpr std::string_view kSuffix = ".raster";
constexpr std::string_view kTempSuffix = ".tmp";
// prune looks for the two suffixes above only, so notes are not pruned.
constexpr std::string_view kNoteSuffix = ".note";
constexpr std::size_t kHashDigits = 16;
// A temporary file this old belongs to a writer that died.
constexpr auto kStaleTemp = std::chrono::hours(1);
// Pruned this far under the budget, so the next write does not prune again.
constexpr std::size_t kPruneToPercent = 90;

// The file: this header, the key, zeros up to a multiple of kPixelAlign, the
// pixels (0xAARRGGBB words, row by row), where each row's runs start (height
// + 1 words), the runs (first, end with the top bit for opaque).
struct Header {
    std::array<char, 8> magic;
    std::uint32_t version;
    std::uint32_t width, height;
    // The number of runs; each takes two words in the file.
    std::uint32_t runs;
    std::uint64_t keyBytes;
    std::uint64_t sum;  // of pixels and runs
};
// 8 + 4 + 4 + 4 + 4 + 8 + 8 is 40, so the struct has no gaps and can be written and read as raw
// bytes. A change of its layout stops the build here.
static_assert(sizeof(Header) == 40);
// Shares a word with a run's end, which leaves 31 bits for the column.
constexpr std::uint32_t kOpaqueBit = 0x80000000u;
// The pixels start on a cache line of the mapped file.
constexpr std::size_t kPixelAlign = 64;

// Where the pixels start, rounded up: a key of 100 bytes ends at 140, so they start at 192. read
// and store both use this and must agree.
std::size_t pixelsAt(std::size_t keyBytes) {
    return (sizeof(Header) + keyBytes + kPixelAlign - 1) / kPixelAlign * kPixelAlign;
}

// s must lie from 1 to 63, as a shift by 64 is undefined; digest uses 31.
std::uint64_t rotl(std::uint64_t v, int s) { return (v << s) | (v >> (64 - s)); }

// Spreads every input bit over the result. Each step can be undone, so two different inputs never
// give the same output.
std::uint64_t finish(std::uint64_t h) {
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBull;
    return h ^ (h >> 31);
}

// A 64-bit hash over four lanes of words: fast enough to check every pixel
// of a frame's rasters. Each word goes into its lane by a bijection, so one
// changed word always changes the sum.
std::uint64_t digest(const void* data, std::size_t size) {
    // Must be odd: only then can the multiplication be undone modulo 2^64, which the bijection
    // needs.
    constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ull;
    std::uint64_t lane[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull,
                             0x082EFA98EC4E6C89ull};
    const auto* p = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 32 <= size; i += 32)
        for (int k = 0; k < 4; ++k) {
            std::uint64_t w;
            // Copied rather than cast, because a key's characters need not be aligned for 64-bit
            // words.
            std::memcpy(&w, p + i + 8 * k, sizeof w);
            lane[k] = rotl((lane[k] ^ w) * kOdd, 31);
        }
    // At most 31 bytes are left, so k stays below 4. For 45 bytes one block of 32 is done above;
    // lane 0 then takes 8 bytes and lane 1 the last 5, filled up with zeros.
    for (int k = 0; i < size; ++k) {
        std::uint64_t w = 0;
        const std::size_t n = std::min<std::size_t>(8, size - i);
        std::memcpy(&w, p + i, n);
        lane[k] = rotl((lane[k] ^ w) * kOdd, 31);
        i += n;
    }
    // The size goes in because of that zero filling: without it, data with and without a trailing
    // zero byte could hash alike.
    std::uint64_t h = finish(size);
    for (const std::uint64_t l : lane) h = finish(h ^ l);
    return h;
}

// The runs' digest is multiplied first, so that equal digests of pixels and runs do not cancel out
// in the xor.
std::uint64_t sumOf(std::span<const std::uint32_t> pixels, std::span<const std::uint32_t> runs) {
    return digest(pixels.data(), pixels.size() * sizeof(std::uint32_t)) ^
           (digest(runs.data(), runs.size() * sizeof(std::uint32_t)) * 0x9E3779B97F4A7C15ull);
}

// The runs as the file keeps them.
std::vector<std::uint32_t> runWords(const ImageRuns& runs) {
    std::vector<std::uint32_t> words;
    words.reserve(runs.rowStarts().size() + 2 * runs.runs().size());
    for (const std::size_t start : runs.rowStarts()) words.push_back(static_cast<std::uint32_t>(start));
    for (const ImageRuns::Run& r : runs.runs()) {
        words.push_back(static_cast<std::uint32_t>(r.first));
        // An opaque run from 2 to 5 is kept as the words 2 and 0x80000005.
        words.push_back(static_cast<std::uint32_t>(r.end) | (r.opaque ? kOpaqueBit : 0u));
    }
    return words;
}

// The reverse of runWords. words must hold at least height + 1 entries, which read ensures through
// the file's exact size. fromRuns may still refuse the runs, and read then treats the file as a
// miss.
std::optional<ImageRuns> runsOf(const std::vector<std::uint32_t>& words, int width, int height) {
    const auto rows = static_cast<std::size_t>(height) + 1;
    std::vector<std::size_t> starts(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(rows));
    std::vector<ImageRuns::Run> runs((words.size() - rows) / 2);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::uint32_t first = words[rows + 2 * i], end = words[rows + 2 * i + 1];
        runs[i] = {static_cast<int>(first & ~kOpaqueBit), static_cast<int>(end & ~kOpaqueBit), (end & kOpaqueBit) != 0};
    }
    return ImageRuns::fromRuns(width, std::move(runs), std::move(starts));
}

// Always 16 lowercase digits with leading zeros, the form isHashName looks for: 255 gives
// "00000000000000ff".
std::string hex(std::uint64_t v) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(kHashDigits, '0');
    for (std::size_t i = kHashDigits; i-- > 0; v >>= 4) out[i] = kDigits[v & 0xF];
    return out;
}

// Looks at the first 16 characters only, so rasters, notes and their temporary files all match.
// The probe file and files with other names do not, and are neither counted nor pruned.
bool isHashName(std::string_view name) {
    return name.size() >= kHashDigits &&
           std::all_of(name.begin(), name.begin() + kHashDigits,
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// write may take fewer bytes than asked, so this goes on from where it stopped, and tries again
// after a signal. A size of 0 succeeds without a call.
bool writeAll(int fd, const void* from, std::size_t size) {
    const auto* p = static_cast<const char*>(from);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// A file of the folder opened for reading, not blocking, so a FIFO at the
// name cannot hang the frame.
int openToRead(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY); }

// The opened file's size; none unless it is a regular file.
std::optional<std::size_t> regularSize(const Fd& file) {
    struct stat info {};
    // Asks the open descriptor, not the path, so the answer holds for the file being read even if
    // another is renamed over it meanwhile.
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return static_cast<std::size_t>(info.st_size);
}

std::size_t pixelBytes(int width, int height) {
    // Widened before multiplying, so large pictures do not overflow int.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(std::uint32_t);
}

// Shared by all RasterDisk objects of the process; together with the process id it keeps the names
// of temporary files apart.
std::atomic<std::uint64_t> tempNumber{0};

}  // namespace

// Only absolute paths count, so a relative XDG_CACHE_HOME falls through to HOME. With neither the
// result is empty, which RasterDisk::open refuses.
std::string defaultRasterFolder() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/')
        return (fs::path(xdg) / "careday" / "rasters").string();
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return (fs::path(home) / ".cache" / "careday" / "rasters").string();
    return {};
}

// Asks for the versions loaded at run time, not those of the headers. They are part of each
// raster's key, so rasters made with other versions miss.
std::string RasterDisk::linkedLibraries() {
    SDL_version sdl;
    SDL_GetVersion(&sdl);
    const SDL_version* image = IMG_Linked_Version();
    auto text = [](const SDL_version& v) {
        return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
    };
    return "SDL " + text(sdl) + ", SDL_image " + text(*image);
}

std::unique_ptr<RasterDisk> RasterDisk::open(const std::string& folder, std::string& why, std::size_t budgetBytes) {
    if (folder.empty()) {
        why = "no folder given";
        return nullptr;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    // create_directories reports no error for a folder that already exists, so this checks the
    // result as well.
    if (ec || !fs::is_directory(folder, ec)) {
        why = "cannot make the folder " + folder + (ec ? ": " + ec.message() : "");
        return nullptr;
    }
    // Written to once, so a folder that takes no files is no cache.
    const std::string probe = folder + "/probe." + std::to_string(::getpid()) + kTempSuffix.data();
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        why = "cannot write in the folder " + folder + ": " + std::strerror(errno);
        return nullptr;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return std::make_unique<RasterDisk>(folder, budgetBytes, linkedLibraries());
}

RasterDisk::RasterDisk(std::string folder, std::size_t budgetBytes, std::string libraries)
    : folder_(std::move(folder)), budget_(budgetBytes), libraries_(std::move(libraries)) {}

RasterDisk::~RasterDisk() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, or the writer could check its condition, miss the change and sleep
        // through the wake-up. run ends only once the queue is empty, so the join waits for
        // pending writes.
        stopping_ = true;
    }
    wake_.notify_all();
    if (writer_.joinable()) writer_.join();
}

// Spells out everything that tells one raster from another; a change in any part leads to another
// file. source comes last because it may hold line breaks of its own.
std::string RasterDisk::key(std::string_view source, std::string_view fit, int width, int height) const {
    std::string k = "careday raster " + std::to_string(kFormatVersion) + "\n" + libraries_ + "\nfit " +
                    std::string(fit) + "\n" + std::to_string(width) + "x" + std::to_string(height) + "\n";
    k += source;
    return k;
}

// Two keys with one hash would share a path. read compares the full key kept in the file, so the
// other key misses instead of getting the wrong picture.
std::string RasterDisk::pathOf(const std::string& key) const {
    return folder_ + "/" + hex(digest(key.data(), key.size())) + kSuffix.data();
}

std::optional<RasterDisk::Kept> RasterDisk::read(const std::string& key, int width, int height) const {
    if (width < 1 || height < 1) return std::nullopt;
    const Fd file{openToRead(pathOf(key))};
    const std::size_t pixels = pixelBytes(width, height), front = pixelsAt(key.size());
    const std::optional<std::size_t> fileSize = regularSize(file);
    // front covers the header and the key, so past this check both can be read from the mapping
    // without running off its end.
    if (!fileSize || *fileSize < front + pixels) return std::nullopt;
    const std::size_t size = *fileSize;
    // Mapped, not read: the pixels stay the page cache's own, where reading
    // them into fresh memory costs several times more. Files are only ever
    // replaced whole (renamed over), never written in place.
    void* base = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.fd, 0);
    if (base == MAP_FAILED) return std::nullopt;
    // Unmaps when the last holder lets go, which includes every early return below. The image is
    // handed this pointer along with its pixels, and the mapping outlives the closed descriptor.
    const std::shared_ptr<const void> mapping(base, [size](const void* p) { ::munmap(const_cast<void*>(p), size); });
    const auto* bytes = static_cast<const char*>(base);
    Header h;
    std::memcpy(&h, bytes, sizeof h);
    // h.runs is unchecked at this point; the size comparison below has to pass before memory is
    // taken for that many words.
    const std::size_t runWordCount = static_cast<std::size_t>(height) + 1 + 2 * std::size_t{h.runs};
    // The size must match to the byte. A 10x4 picture with a 100-byte key and 3 runs has 192 + 160
    // + (5 + 6) * 4 = 396 bytes. The key's length is compared before its text.
    if (h.magic != kMagic || h.version != kFormatVersion || h.width != static_cast<std::uint32_t>(width) ||
        h.height != static_cast<std::uint32_t>(height) || h.keyBytes != key.size() ||
        size != front + pixels + runWordCount * sizeof(std::uint32_t) ||
        std::string_view(bytes + sizeof(Header), key.size()) != key ||
        std::any_of(bytes + sizeof(Header) + key.size(), bytes + front, [](char c) { return c != 0; }))
        return std::nullopt;
    const std::span<const std::uint32_t> argb(reinterpret_cast<const std::uint32_t*>(bytes + front),
                                              pixels / sizeof(std::uint32_t));
    std::vector<std::uint32_t> runWords(runWordCount);
    std::memcpy(runWords.data(), bytes + front + pixels, runWordCount * sizeof(std::uint32_t));
    if (sumOf(argb, runWords) != h.sum) return std::nullopt;
    std::optional<ImageRuns> runs = runsOf(runWords, width, height);
    if (!runs) return std::nullopt;
    // prune goes by the modification time, so that is what a read renews. A failure is ignored, as
    // it only makes the file look older.
    static_cast<void>(::futimens(file.fd, nullptr));  // used now: the last to be pruned
    return Kept{CanvasImage(width, height, argb, mapping), std::move(*runs)};
}

// key is a function that store calls later on the writer's thread, so whatever it refers to must
// stay valid until the job is done.
void RasterDisk::write(std::function<std::optional<std::string>()> key, std::shared_ptr<const CanvasImage> image,
                       std::shared_ptr<const ImageRuns> runs) {
    // The file holds height + 1 row starts, so the runs must have as many rows as the image. A
    // picture larger than the whole budget is not kept at all.
    if (!image || !runs || runs->rows() != image->height() || pixelBytes(image->width(), image->height()) > budget_)
        return;
    queue({std::move(key), std::move(image), std::move(runs), std::nullopt});
}

void RasterDisk::writeNote(std::string_view name, std::string text) {
    // readNote refuses anything longer, so it is not written either.
    if (text.size() > kMaxNoteBytes) return;
    queue({{}, nullptr, nullptr, std::pair{std::string(name), std::move(text)}});
}

std::string RasterDisk::notePath(std::string_view name) const {
    const std::string key = "careday note\n" + std::string(name);
    return folder_ + "/" + hex(digest(key.data(), key.size())) + kNoteSuffix.data();
}

std::optional<std::string> RasterDisk::readNote(std::string_view name) const {
    const Fd file{openToRead(notePath(name))};
    const std::optional<std::size_t> size = regularSize(file);
    // Checked before the text is allocated, so a huge file under this name costs no memory.
    if (!size || *size > kMaxNoteBytes) return std::nullopt;
    std::string text(*size, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(file.fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    return text;
}

void RasterDisk::queue(Job job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        queue_.push_back(std::move(job));
        // The thread starts with the first job, so a cache that is only read has none. The lock is
        // held, so two callers cannot both start it; the new thread waits in run until it is
        // released.
        if (!writer_.joinable()) {
            try {
                writer_ = std::thread([this] { run(); });
            } catch (const std::system_error&) {
                // A job left in the queue would keep flush waiting for ever.
                queue_.clear();  // no thread to write with: no cache
                return;
            }
        }
    }
    wake_.notify_one();
}

void RasterDisk::flush() {
    std::unique_lock lock(mutex_);
    // busy_ covers the job already taken off the queue but not yet written.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void RasterDisk::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Reached only when stopping_ is set, since the wait ends for a job or for that.
        if (queue_.empty()) break;  // stopping, with everything written
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Unlocked while the disk is at work, so callers can queue more without waiting for it.
        lock.unlock();
        try {
            store(job);
        } catch (...) {
            // A raster that cannot be written is drawn again next run.
        }
        // Frees the picture and the key function outside the lock, and before busy_ is cleared, so
        // neither is still held when flush returns.
        job = {};
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
    idle_.notify_all();
}

// Writes a temporary file beside path and renames it over, so a reader sees the old file or the
// new one, never half of one. The temporary name starts with path, hash included, so prune can
// find what a dead writer left.
bool RasterDisk::writeWhole(const std::string& path, const std::function<bool(int fd)>& write) {
    const std::string temp = path + "." + std::to_string(::getpid()) + "-" + std::to_string(++tempNumber) +
                             kTempSuffix.data();
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    bool ok = write(fd);
    // Closed even when the write failed, hence close comes first in the condition. Its result
    // counts, because some write errors only show up at close.
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

// A job holds either a note or a raster. Notes return early, so writing one neither adds to bytes_
// nor starts a prune.
void RasterDisk::store(const Job& job) {
    if (job.note) {
        const std::string& text = job.note->second;
        writeWhole(notePath(job.note->first), [&](int fd) { return writeAll(fd, text.data(), text.size()); });
        return;
    }
    const std::optional<std::string> key = job.key();
    // The key function may decide against the raster by giving none.
    if (!key) return;
    const CanvasImage& image = *job.image;
    const std::vector<std::uint32_t> runs = runWords(*job.runs);
    Header h{kMagic,
             kFormatVersion,
             static_cast<std::uint32_t>(image.width()),
             static_cast<std::uint32_t>(image.height()),
             static_cast<std::uint32_t>(job.runs->runs().size()),
             key->size(),
             sumOf(image.pixels(), runs)};
    const std::size_t pixels = pixelBytes(image.width(), image.height()), runBytes = runs.size() * sizeof(std::uint32_t);
    const std::string path = pathOf(*key);
    // Zeros up to where pixelsAt puts the pixels; read checks that they are zero.
    const std::string padding(pixelsAt(key->size()) - sizeof h - key->size(), '\0');
    if (!writeWhole(path, [&](int fd) {
            return writeAll(fd, &h, sizeof h) && writeAll(fd, key->data(), key->size()) &&
                   writeAll(fd, padding.data(), padding.size()) && writeAll(fd, image.pixels().data(), pixels) &&
                   writeAll(fd, runs.data(), runBytes);
        }))
        return;
    // The first store lists the folder, where the new file already lies, so its size is not added
    // again. Later ones only add, which spares a listing per write until prune counts afresh.
    if (!bytes_) bytes_ = bytesOnDisk();
    else *bytes_ += pixelsAt(key->size()) + pixels + runBytes;
    if (*bytes_ > budget_) prune(path);
}

std::size_t RasterDisk::bytesOnDisk() const {
    std::size_t total = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!isHashName(name)) continue;
        // An error of its own, so a file that vanishes between listing and sizing is left out
        // without ending the loop.
        std::error_code sizeError;
        const auto size = it->is_regular_file(sizeError) ? it->file_size(sizeError) : 0;
        if (!sizeError) total += static_cast<std::size_t>(size);
    }
    return total;
}

// Removes the rasters unused for longest until the total is at the target. keep, the file just
// written, counts towards the total but is not a candidate.
void RasterDisk::prune(const std::string& keep) {
    struct Found {
        fs::file_time_type used;
        std::string path;
        std::size_t size;
        // The path breaks ties between equal times, so the order is definite.
        bool operator<(const Found& o) const { return used != o.used ? used < o.used : path < o.path; }
    };
    std::vector<Found> files;
    std::size_t total = 0;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const bool raster = name.ends_with(kSuffix), temp = name.ends_with(kTempSuffix);
        if (!isHashName(name) || !(raster || temp)) continue;
        std::error_code e;
        if (!it->is_regular_file(e)) continue;
        const auto size = static_cast<std::size_t>(it->file_size(e));
        const auto used = it->last_write_time(e);
        if (e) continue;
        if (temp) {
            // Another game may be writing it right now; only a dead writer's goes.
            if (now - used > kStaleTemp) fs::remove(it->path(), e);
            else total += size;
            continue;
        }
        total += size;
        if (it->path().string() != keep) files.push_back({used, it->path().string(), size});
    }
    std::sort(files.begin(), files.end());
    // Divided first, so a huge budget cannot overflow: 1050 gives 10 * 90 = 900.
    const std::size_t target = budget_ / 100 * kPruneToPercent;
    for (const Found& f : files) {
        if (total <= target) break;
        std::error_code e;
        // Only a file removed by this call lowers the total; one that cannot be removed still
        // counts.
        if (fs::remove(f.path, e)) total -= f.size;
    }
    bytes_ = total;
}

}  // namespace careday
