/*
 * Checks the cache of drawn SVG rasters on disk, from single files up to whole scenes. Pictures
 * draw a raster in memory, and once a size has been wanted for enough frames in a row it is
 * written under a key made from the drawing's text, its size and the library names. Later pictures
 * on the same folder should read it instead of drawing, which the tests see in the counters for
 * disk reads and rasterisations. Writes are only sure to be on disk after flush, so tests flush
 * before they look at files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/data/SceneLoader.h"
#include "platform/input/Viewport.h"
#include "platform/render/FramePainter.h"
#include "platform/render/RasterDisk.h"
#include "platform/render/RasterWarmup.h"
#include "platform/render/SvgPictures.h"
#include "platform/services/Config.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using namespace careday::test;
namespace fs = std::filesystem;

namespace {

// The rounded corners leave part of the image transparent, so this drawing has rows that are not
// opaque from edge to edge, while the two halves below fill their whole view box.
const char* const kFace = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <rect x="6" y="6" width="88" height="88" rx="24" fill="#F7A8C8" stroke="#5A3050" stroke-width="6"/>
  <circle cx="34" cy="36" r="12" fill="#3A2040"/>
</svg>
)";
const char* const kHalves = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">
  <rect x="0" y="0" width="100" height="100" fill="#FF0000"/>
  <rect x="100" y="0" width="100" height="100" fill="#0000FF"/>
</svg>
)";
// The face is wanted at two sizes, one of them stretched very wide, and each size is a raster of
// its own: three wants make three files.
const std::vector<SvgPictures::Wanted> kFrame = {
    {"art/face.svg", 64, 64}, {"art/halves.svg", 40, 20}, {"art/face.svg", 5000, 20}};

// A data folder with two drawings, and a raster folder beside it.
struct Folders {
    // Both folders last as long as this struct, so a disk or pictures made from it must not be
    // used after it goes.
    TempDir data, cache;
    Folders() {
        fs::create_directories(data.file("art"));
        writeFile(data.file("art/face.svg"), kFace);
        writeFile(data.file("art/halves.svg"), kHalves);
    }
    // Makes a new RasterDisk on the same folder at each call. What a second one knows can come
    // only from the files, as in a later run of the game.
    std::shared_ptr<RasterDisk> disk(std::size_t budget = RasterDisk::kDefaultBudgetBytes,
                                     const std::string& libraries = RasterDisk::linkedLibraries()) const {
        return std::make_shared<RasterDisk>(cache.path(), budget, libraries);
    }
    std::size_t files() const {
        std::size_t n = 0;
        // Counts by extension, so notes and temporary files in the folder do not disturb the
        // number.
        for (const auto& e : fs::directory_iterator(cache.path())) n += e.path().extension() == ".raster";
        return n;
    }
};

// The frame painted `frames` times by pictures keeping their rasters on disk.
void paint(SvgPictures& svg, unsigned frames, const std::vector<SvgPictures::Wanted>& wanted = kFrame) {
    // Each prepare stands for one frame, and repeated frames are what make a size steady enough to
    // be kept.
    for (unsigned i = 0; i < frames; ++i) svg.prepare(wanted, 4);
    svg.disk()->flush();
}

TEST(RasterDisk, ARasterReadBackIsBitForBitTheOneDrawn) {
    Folders f;
    {
        SvgPictures first(f.data.path());
        first.setDisk(f.disk());
        // One frame short of the limit writes nothing, and the single frame after it writes all
        // three. The count belongs to the pictures and carries over from one paint call to the
        // next.
        paint(first, SvgPictures::kFramesBeforeDisk - 1);
        EXPECT_EQ(f.files(), 0u);  // not steady yet
        paint(first, 1);
    }
    EXPECT_EQ(f.files(), kFrame.size());
    // The second set of pictures gets no disk, so it has to draw every raster itself and serves as
    // the reference for the ones read back.
    SvgPictures again(f.data.path()), drawn(f.data.path());
    again.setDisk(f.disk());
    again.prepare(kFrame, 4);
    EXPECT_EQ(again.diskReads(), kFrame.size());
    EXPECT_EQ(again.rasterisations(), 0u);
    for (const auto& w : kFrame) {
        const SvgPictures::Raster* read = again.raster(w.relativePath, w.width, w.height);
        const SvgPictures::Raster* made = drawn.raster(w.relativePath, w.width, w.height);
        ASSERT_TRUE(read && made) << w.relativePath;
        EXPECT_EQ(read->image.width(), made->image.width());
        EXPECT_TRUE(std::ranges::equal(read->image.pixels(), made->image.pixels())) << w.relativePath << " at " << w.width;
        EXPECT_EQ(read->runs.rowStarts(), made->runs.rowStarts());
        // Turns the optional rectangle into a list so that gtest can compare and print it; an
        // absent rectangle becomes an empty list.
        const auto rect = [](const std::optional<PixelRect>& r) {
            return r ? std::vector<int>{r->left, r->top, r->right, r->bottom} : std::vector<int>{};
        };
        EXPECT_EQ(rect(read->runs.opaqueRect()), rect(made->runs.opaqueRect())) << w.relativePath;
        ASSERT_EQ(read->runs.runs().size(), made->runs.runs().size());
        for (std::size_t i = 0; i < read->runs.runs().size(); ++i) {
            const ImageRuns::Run &a = read->runs.runs()[i], &b = made->runs.runs()[i];
            EXPECT_TRUE(a.first == b.first && a.end == b.end && a.opaque == b.opaque) << w.relativePath << " run " << i;
        }
    }
}

// A picture under a scale tween is drawn at a new size each frame; one that
// comes back to a size after a frame away starts counting again.
TEST(RasterDisk, OnlyASizeDrawnFrameAfterFrameGoesToDisk) {
    Folders f;
    {
        SvgPictures svg(f.data.path());
        svg.setDisk(f.disk());
        // Width and height grow by one each frame, so no size is seen twice, however many frames
        // pass.
        for (int frame = 0; frame < 3 * static_cast<int>(SvgPictures::kFramesBeforeDisk); ++frame)
            svg.prepare({{"art/face.svg", 40 + frame, 40 + frame}}, 4);
        // The width swaps between 30 and 31. Each is drawn kFramesBeforeDisk times in total but
        // never twice running, so counting total uses instead of consecutive frames would wrongly
        // write files here.
        for (unsigned frame = 0; frame < 2 * SvgPictures::kFramesBeforeDisk; ++frame)
            svg.prepare({{"art/halves.svg", 30 + static_cast<int>(frame % 2), 30}}, 4);
        svg.disk()->flush();
    }
    EXPECT_EQ(f.files(), 0u);
}

// The same drawing made another way is another raster: other text, another
// size, another library (the size rewrite of the text is in the key too).
TEST(RasterDisk, AnotherTextSizeOrLibraryMisses) {
    Folders f;
    {
        SvgPictures svg(f.data.path());
        svg.setDisk(f.disk());
        paint(svg, SvgPictures::kFramesBeforeDisk, {{"art/halves.svg", 40, 20}});
    }
    struct Row {
        const char* what;
        std::function<void(Folders&)> change;
        SvgPictures::Wanted wanted;
        bool hit;
    };
    // The rows share one folder and run in order, so their changes add up. The one that rewrites
    // halves.svg comes last, as it would turn the earlier hits into misses. The copy is a hit
    // because the key is made from the text and not from the file's name.
    const Row rows[] = {
        {"as it was", [](Folders&) {}, {"art/halves.svg", 40, 20}, true},
        {"same text, other file", [](Folders& x) { writeFile(x.data.file("art/copy.svg"), kHalves); },
         {"art/copy.svg", 40, 20}, true},
        {"turned size", [](Folders&) {}, {"art/halves.svg", 20, 40}, false},
        {"one pixel wider", [](Folders&) {}, {"art/halves.svg", 41, 20}, false},
        {"one colour changed",
         [](Folders& x) {
             std::string t = kHalves;
             t.replace(t.find("#0000FF"), 7, "#0000FE");
             writeFile(x.data.file("art/halves.svg"), t);
         },
         {"art/halves.svg", 40, 20}, false},
    };
    for (const Row& row : rows) {
        row.change(f);
        // New pictures for each row start with nothing in memory, so a hit can only come from the
        // disk.
        SvgPictures svg(f.data.path());
        svg.setDisk(f.disk());
        ASSERT_NE(svg.raster(row.wanted.relativePath, row.wanted.width, row.wanted.height), nullptr) << row.what;
        EXPECT_EQ(svg.diskReads(), row.hit ? 1u : 0u) << row.what;
        EXPECT_EQ(svg.rasterisations(), row.hit ? 0u : 1u) << row.what;
    }
    // Puts the first text back, so that the library names are the only thing that differs in the
    // check below.
    writeFile(f.data.file("art/halves.svg"), kHalves);
    SvgPictures other(f.data.path());
    other.setDisk(f.disk(RasterDisk::kDefaultBudgetBytes, "SDL 2.0.0, SDL_image 2.0.0"));
    ASSERT_NE(other.raster("art/halves.svg", 40, 20), nullptr);
    EXPECT_EQ(other.diskReads(), 0u);
}

std::shared_ptr<const CanvasImage> stripes(int width, int height) {
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The product is cut to 32 bits and the top byte is then forced to FF, so the pixels vary in
    // colour but are all opaque.
    for (std::size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u);
    return std::make_shared<const CanvasImage>(width, height, std::move(argb));
}

void store(RasterDisk& disk, const std::string& key, const std::shared_ptr<const CanvasImage>& image) {
    // The key is handed over as a function, and the lambda holds its own copy, so it does not
    // depend on the caller's string while the write is pending. The runs are worked out from the
    // image itself, so the two always match.
    disk.write([key] { return std::optional<std::string>(key); }, image, std::make_shared<const ImageRuns>(*image));
    disk.flush();
}

// A file at a key's name that is not wholly that key's raster is never
// used; drawn again, the raster replaces it.
TEST(RasterDisk, ADamagedTruncatedWrongSizeOrForeignFileIsNotUsed) {
    Folders f;
    auto disk = f.disk();
    const std::string key = disk->key("<svg/>", "fill", 8, 4), other = disk->key("<SVG/>", "fill", 8, 4);
    const auto image = stripes(8, 4);
    store(*disk, other, stripes(8, 4));
    const std::string otherFile = test::readFile(disk->pathOf(other));
    // The file: a 40-byte header, the key, zeros up to the next 64 bytes, the pixels.
    const std::size_t pixelsAt = (40 + key.size() + 63) / 64 * 64;
    // If the key ended exactly on a multiple of 64 there would be no gap, and the row that sets a
    // byte between key and pixels would change the key instead.
    ASSERT_GT(pixelsAt, 40 + key.size());
    struct Row {
        const char* what;
        std::function<void(std::string&)> damage;
    };
    // Offsets below 40 fall in the header, 45 falls in the key, and the end of the file holds the
    // runs. Together the rows touch every part of the file as well as its length.
    const Row rows[] = {
        {"one pixel bit flipped", [&](std::string& b) { b[pixelsAt + 17] ^= 0x10; }},
        {"a byte between key and pixels set", [&](std::string& b) { b[pixelsAt - 1] = 1; }},
        {"one run bit flipped", [](std::string& b) { b[b.size() - 5] ^= 0x10; }},
        {"cut short by a byte", [](std::string& b) { b.pop_back(); }},
        {"cut after its header", [](std::string& b) { b.resize(40); }},
        {"empty", [](std::string& b) { b.clear(); }},
        {"a byte too long", [](std::string& b) { b.push_back('\0'); }},
        {"another width in the header", [](std::string& b) { b[12] = 4; }},
        {"another version", [](std::string& b) { b[8] = 9; }},
        {"not ours", [](std::string& b) { b.replace(0, 8, "PNGPNGPN"); }},
        {"its key changed", [](std::string& b) { b[45] ^= 0x01; }},
        {"another key's raster under its name", [&](std::string& b) { b = otherFile; }},
    };
    for (const Row& row : rows) {
        // Storing again replaces the file the previous row damaged. The read that follows must
        // succeed, so the later refusal can only be due to this row's damage.
        store(*disk, key, image);
        std::string bytes = test::readFile(disk->pathOf(key));
        ASSERT_TRUE(disk->read(key, 8, 4)) << row.what;
        row.damage(bytes);
        writeFile(disk->pathOf(key), bytes);
        EXPECT_FALSE(disk->read(key, 8, 4)) << row.what;
    }
    // A folder in its place, and the right file read at the wrong size.
    fs::remove(disk->pathOf(key));
    // A folder under the raster's name must count as a miss, not stop the game with an error.
    fs::create_directory(disk->pathOf(key));
    EXPECT_FALSE(disk->read(key, 8, 4));
    fs::remove(disk->pathOf(key));
    store(*disk, key, image);
    // 4 x 8 has as many pixels as 8 x 4, so the amount of data alone cannot tell them apart; the
    // width and height themselves must be compared.
    EXPECT_FALSE(disk->read(key, 4, 8));
    const std::optional<RasterDisk::Kept> read = disk->read(key, 8, 4);
    ASSERT_TRUE(read);
    EXPECT_TRUE(std::ranges::equal(read->image.pixels(), image->pixels()));

    // Through the pictures: a damaged raster is drawn, then written again.
    {
        SvgPictures svg(f.data.path());
        svg.setDisk(disk);
        // Exactly enough frames for the face to be written, so the loop below has a file from the
        // pictures to damage.
        paint(svg, SvgPictures::kFramesBeforeDisk, {{"art/face.svg", 30, 30}});
    }
    for (const auto& e : fs::directory_iterator(f.cache.path())) {
        std::string bytes = test::readFile(e.path().string());
        // Flips one bit in the middle of every file in the folder, including those left from the
        // checks above.
        bytes[bytes.size() / 2] ^= 0x01;
        writeFile(e.path().string(), bytes);
    }
    {
        SvgPictures svg(f.data.path());
        svg.setDisk(disk);
        // The damaged file is refused and the face is drawn once. The remaining frames use the
        // raster in memory and make it steady again, so it is written over the damaged file.
        paint(svg, SvgPictures::kFramesBeforeDisk, {{"art/face.svg", 30, 30}});
        EXPECT_EQ(svg.diskReads(), 0u);
        EXPECT_EQ(svg.rasterisations(), 1u);
    }
    SvgPictures svg(f.data.path()), drawn(f.data.path());
    svg.setDisk(disk);
    const SvgPictures::Raster* read30 = svg.raster("art/face.svg", 30, 30);
    ASSERT_NE(read30, nullptr);
    // Reading it now proves that the good raster did replace the damaged one.
    EXPECT_EQ(svg.diskReads(), 1u);
    EXPECT_TRUE(std::ranges::equal(read30->image.pixels(), drawn.raster("art/face.svg", 30, 30)->image.pixels()));
}

// Runs read back are taken only when they can be blitted safely.
TEST(RasterDisk, KeptRunsMustLieInOrderInsideTheImage) {
    using Run = ImageRuns::Run;
    struct Row {
        const char* what;
        std::vector<Run> runs;
        // Has one entry more than there are rows: row i owns the runs from starts[i] up to, but
        // not including, starts[i + 1].
        std::vector<std::size_t> starts;
        bool taken;
    };
    // The image is 8 wide and a run's end is exclusive, so {0, 8} just fits and {0, 9} does not.
    // With starts {0, 2, 3} the first row has two runs and the second has one, which may begin
    // further left again because order counts only within a row.
    const Row rows[] = {
        {"two rows", {{0, 3, true}, {5, 8, false}, {1, 2, true}}, {0, 2, 3}, true},
        {"a row without runs", {{0, 8, true}}, {0, 0, 1}, true},
        {"past the width", {{0, 9, true}}, {0, 1}, false},
        {"before the left edge", {{-1, 2, true}}, {0, 1}, false},
        {"empty run", {{2, 2, true}}, {0, 1}, false},
        {"overlapping", {{0, 4, true}, {3, 6, false}}, {0, 2}, false},
        {"rows backwards", {{0, 4, true}, {0, 4, true}}, {0, 2, 1, 2}, false},
        {"rows not from the first run", {{0, 4, true}}, {1, 1}, false},
        {"rows not to the last run", {{0, 4, true}, {0, 4, true}}, {0, 1}, false},
        {"no rows at all", {}, {}, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ImageRuns::fromRuns(8, row.runs, row.starts).has_value(), row.taken) << row.what;
}

// No folder to be had means no cache, said once; a folder that goes away
// while the game runs only means nothing is kept.
TEST(RasterDisk, AFolderThatCannotBeWrittenIsNoCache) {
    TempDir dir;
    writeFile(dir.file("file"), "a file, not a folder");
    // These fail because a file stands where a folder is needed or because no path is given. They
    // do not rest on permissions, which would not stop a test run by root.
    for (const std::string& folder : {dir.file("file"), dir.file("file/rasters"), std::string()}) {
        std::string why;
        EXPECT_EQ(RasterDisk::open(folder, why), nullptr) << folder;
        EXPECT_FALSE(why.empty()) << folder;
    }
    std::string why;
    // open makes the missing folders itself, both levels of them.
    auto disk = RasterDisk::open(dir.file("made/here"), why);
    ASSERT_NE(disk, nullptr) << why;
    EXPECT_TRUE(fs::is_directory(dir.file("made/here")));
    // The disk is still in use when its folder goes. The store below must pass quietly, and the
    // read is then an ordinary miss.
    fs::remove_all(dir.file("made"));
    const std::string key = disk->key("<svg/>", "fill", 8, 4);
    store(*disk, key, stripes(8, 4));
    EXPECT_FALSE(disk->read(key, 8, 4));
}

// Least recently used first (a read counts as a use), down under the
// budget; what is not the cache's own stays, and so does a temporary file
// another game may be writing, but not one a writer left long ago.
TEST(RasterDisk, PruningKeepsTheBudgetLeastRecentlyUsedFirst) {
    Folders f;
    const auto image = stripes(64, 64);
    // Header and pixels come to 40 + 16384 = 16424 bytes.
    const std::size_t fileBytes = 40 + 64 * 64 * 4;
    // The budget is 41260 bytes. Two files need 32848, which leaves 8412 for their keys and runs,
    // but three need at least 49272, so storing the third must push one out.
    auto disk = f.disk(fileBytes * 5 / 2 + 200);
    const std::string a = disk->key("a", "fill", 64, 64), b = disk->key("b", "fill", 64, 64),
                      c = disk->key("c", "fill", 64, 64);
    writeFile(f.cache.file("notes.txt"), "mine");
    const std::string stale = f.cache.file("0123456789abcdef.1-1.tmp"), fresh = f.cache.file("0123456789abcdef.1-2.tmp");
    writeFile(stale, "half");
    writeFile(fresh, "half");
    const auto now = fs::file_time_type::clock::now();
    // Only the age differs between the two temporary files: this one is two hours old, the other
    // was written just now.
    fs::last_write_time(stale, now - std::chrono::hours(2));
    store(*disk, a, image);
    store(*disk, b, image);
    // Sets the times by hand, because files written moments apart might carry times too close to
    // order. By these times a is the older and would be the first to go.
    fs::last_write_time(disk->pathOf(a), now - std::chrono::seconds(100));
    fs::last_write_time(disk->pathOf(b), now - std::chrono::seconds(50));
    // The read must mark a as just used. That leaves b as the oldest, so b is the one that c
    // pushes out.
    ASSERT_TRUE(disk->read(a, 64, 64));
    store(*disk, c, image);
    EXPECT_TRUE(fs::exists(disk->pathOf(a)));
    EXPECT_FALSE(fs::exists(disk->pathOf(b)));
    EXPECT_TRUE(fs::exists(disk->pathOf(c)));
    EXPECT_TRUE(fs::exists(f.cache.file("notes.txt")));
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_LE(disk->bytesOnDisk(), disk->budgetBytes());
    // A raster larger than the whole budget is not written at all.
    const std::string big = disk->key("big", "fill", 128, 128);
    store(*disk, big, stripes(128, 128));
    EXPECT_FALSE(fs::exists(disk->pathOf(big)));
    EXPECT_TRUE(fs::exists(disk->pathOf(c)));
}

// Restores an environment variable when it goes.
class EnvVar {
public:
    // A null value unsets the variable. The old value is copied into a string because setenv may
    // invalidate the pointer that getenv returned.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    // A variable that was not set before is removed again, not left as an empty one.
    ~EnvVar() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the string literals used
    // here do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(RasterDisk, TheUsersFolderIsTheXdgCacheElseHomeElseNone) {
    struct Row {
        const char *xdg, *home, *folder;
    };
    // A relative XDG path is passed over as if it were not set, and the .cache folder under HOME
    // is used in its place.
    const Row rows[] = {
        {"/x/cache", "/home/kid", "/x/cache/careday/rasters"},
        {nullptr, "/home/kid", "/home/kid/.cache/careday/rasters"},
        {"relative", "/home/kid", "/home/kid/.cache/careday/rasters"},
        {"", "", ""},
        {nullptr, nullptr, ""},
    };
    for (const Row& row : rows) {
        // Both variables are restored at the end of each pass, so no row sees what an earlier one
        // set.
        EnvVar xdg("XDG_CACHE_HOME", row.xdg), home("HOME", row.home);
        EXPECT_EQ(defaultRasterFolder(), row.folder) << (row.xdg ? row.xdg : "-") << " " << (row.home ? row.home : "-");
    }
}

// Read ahead: the wants that a frame takes are not read again; the rest is
// let go; a file that reads otherwise by then is drawn from what it reads.
TEST(RasterDisk, WhatIsReadAheadIsTakenOnlyByTheFrameThatWantsIt) {
    Folders f;
    auto disk = f.disk();
    {
        SvgPictures first(f.data.path());
        first.setDisk(disk);
        paint(first, SvgPictures::kFramesBeforeDisk);
        // Puts the face at 40 x 20 on disk as well. The part about the changed file needs it,
        // since there the halves' name leads to the face's text at that size.
        paint(first, SvgPictures::kFramesBeforeDisk, {{"art/face.svg", 40, 20}});
    }
    SvgPictures ahead(f.data.path()), drawn(f.data.path());
    ahead.setDisk(disk);
    std::vector<SvgPictures::Wanted> more = kFrame;
    more.push_back({"art/halves.svg", 80, 40});  // not on disk, and not wanted
    more.push_back({"art/none.svg", 10, 10});     // no such file
    ahead.readAhead(more, 3);
    ahead.prepare(kFrame, 4);
    // Only the three wants of the frame count. The two extra ones yield nothing, and the raster
    // count below shows that they leave nothing in memory.
    EXPECT_EQ(ahead.readsAhead(), kFrame.size());
    EXPECT_EQ(ahead.diskReads(), kFrame.size());
    EXPECT_EQ(ahead.rasterisations(), 0u);
    EXPECT_EQ(ahead.cachedRasters(), kFrame.size());
    for (const auto& w : kFrame)
        EXPECT_TRUE(std::ranges::equal(ahead.raster(w.relativePath, w.width, w.height)->image.pixels(),
                                       drawn.raster(w.relativePath, w.width, w.height)->image.pixels()))
            << w.relativePath << " at " << w.width;

    // The halves read while the face's drawing lies under their name: the
    // read ahead is not the file the pictures already read.
    SvgPictures changed(f.data.path());
    changed.setDisk(disk);
    // Drawing at another size makes these pictures read the halves' text now, before the file is
    // replaced. From here on the text they hold and the text on disk differ.
    ASSERT_TRUE(changed.raster("art/halves.svg", 10, 10));
    writeFile(f.data.file("art/halves.svg"), kFace);
    changed.readAhead({{"art/halves.svg", 40, 20}}, 1);
    changed.prepare({{"art/halves.svg", 40, 20}}, 1);
    // The read ahead finds the face's raster through the new text, but prepare turns it down
    // because it does not belong to the text already held. The result must still match the halves
    // that drawn made before the change.
    EXPECT_EQ(changed.readsAhead(), 0u);
    EXPECT_TRUE(std::ranges::equal(changed.raster("art/halves.svg", 40, 20)->image.pixels(),
                                   drawn.raster("art/halves.svg", 40, 20)->image.pixels()));
    // A read ahead nobody takes is waited for when the pictures go.
    SvgPictures leaving(f.data.path());
    leaving.setDisk(disk);
    // These pictures are destroyed before the disk and the folders, as locals go in reverse order,
    // so their unfinished reads must end while the folders still exist.
    leaving.readAhead(kFrame, 2);
}

TEST(RasterDisk, ANoteListsEachWantOnceAndReadsBackOnlyPlainWants) {
    // A repeated want is written once and a path leading out of the folder is dropped. The same
    // file at 20 x 10 is a want of its own, and the first order is kept.
    EXPECT_EQ(SvgPictures::noteOf({{"art/a.svg", 10, 20}, {"art/a.svg", 10, 20}, {"b.svg", 1, 1},
                                   {"../up.svg", 5, 5}, {"art/a.svg", 20, 10}}),
              "10 20 art/a.svg\n1 1 b.svg\n20 10 art/a.svg\n");
    struct Row {
        const char* line;
        bool kept;
    };
    // A side may run from 1 to 65536. Exactly one space parts the fields, everything after the
    // second is the path, so it may hold spaces, and a line without its newline is treated as
    // incomplete.
    const Row rows[] = {
        {"10 20 art/a.svg\n", true},      {"3 4 art/a b.svg\n", true},   {"65536 1 wide.svg\n", true},
        {"0 5 x.svg\n", false},           {"5 65537 x.svg\n", false},    {"-1 5 x.svg\n", false},
        {"five 5 x.svg\n", false},        {"5 5\n", false},              {"5 5 \n", false},
        {"5 5 /etc/passwd\n", false},     {"5 5 ../x.svg\n", false},     {"5 5 art/../../x.svg\n", false},
        {"5 5 x.svg", false},  // cut short
        {"5  5 x.svg\n", false},
    };
    for (const Row& row : rows) {
        const std::vector<SvgPictures::Wanted> wanted = SvgPictures::wantedOfNote(row.line);
        EXPECT_EQ(wanted.size(), row.kept ? 1u : 0u) << row.line;
    }
    // A bad line is skipped by itself: the good lines before and after it are both kept.
    const auto back = SvgPictures::wantedOfNote("10 20 art/a.svg\nno\n3 4 art/a b.svg\n");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].relativePath, "art/a b.svg");
    EXPECT_EQ(back[1].width, 3);
    EXPECT_EQ(back[1].height, 4);

    Folders f;
    auto disk = f.disk();
    // The two names differ only in case and must not share a note.
    disk->writeNote("Level1B", "1 2 a.svg\n");
    disk->writeNote("level1b", "3 4 b.svg\n");
    // One byte over the limit is enough for the note not to be kept.
    disk->writeNote("Huge", std::string(RasterDisk::kMaxNoteBytes + 1, 'x'));
    disk->flush();
    EXPECT_EQ(disk->readNote("Level1B"), "1 2 a.svg\n");
    EXPECT_EQ(disk->readNote("level1b"), "3 4 b.svg\n");
    EXPECT_FALSE(disk->readNote("Huge"));
    EXPECT_FALSE(disk->readNote("Never"));
}

// A scene's next opening reads its art ahead while it is built, and paints
// the frame its first opening painted.
TEST(RasterDisk, ASceneOpenedAgainHasItsArtReadAheadAndLooksTheSame) {
    TempDir cache;
    auto disk = std::make_shared<RasterDisk>(cache.path(), RasterDisk::kDefaultBudgetBytes,
                                             RasterDisk::linkedLibraries());
    Canvas first(Viewport::kDefaultWidth, Viewport::kDefaultHeight), again(first.width(), first.height());
    std::size_t pictures = 0;
    // Each pass has its own game and painter, and only the disk is shared. What the second opening
    // gains must therefore come from what the first one left there.
    for (Canvas* canvas : {&first, &again}) {
        TestWorld w;
        w.useProvider(std::make_shared<SceneLoader>(w.game().options().dataDir));
        FramePainter painter(w.game().options().dataDir);
        painter.setRasterDisk(disk);
        w.game().scenes().load("PlayGround");
        // Comes after the load has been asked for and before the step after which the scene is in
        // place, so that reading can go on while the scene is built.
        painter.beforeStep(w.game().scenes());
        w.step();
        ASSERT_EQ(w.sceneName(), "PlayGround");
        const DrawList list = buildDrawList(w.game());
        painter.paint(*canvas, list);
        painter.afterPaint(w.game().scenes());
        if (canvas == &first) {
            // The first opening finds an empty cache folder, so nothing can have been read ahead.
            EXPECT_EQ(painter.svg().readsAhead(), 0u);
            pictures = painter.svg().rasterisations();
            // Starts at 1 because the frame was already painted once above; together that makes
            // kFramesBeforeDisk paints, just enough for the rasters to be written.
            for (unsigned i = 1; i < SvgPictures::kFramesBeforeDisk; ++i) painter.paint(*canvas, list);
            disk->flush();
        } else {
            // Without this, a scene that draws no pictures at all would meet the two checks below
            // with zeros.
            EXPECT_GT(pictures, 0u);
            EXPECT_EQ(painter.svg().rasterisations(), 0u);
            // Each raster the first opening had to draw must now come from the read ahead, none
            // from a late read or a new drawing.
            EXPECT_EQ(painter.svg().readsAhead(), pictures);
        }
    }
    EXPECT_EQ(std::memcmp(first.pixels(), again.pixels(),
                          sizeof(std::uint32_t) * static_cast<std::size_t>(first.width() * first.height())),
              0);
}

}  // namespace

namespace {

// Opens the scene in a new game on a new painter reading the disk: what it drew.
std::size_t rasterisedOpening(const std::string& scene, const std::shared_ptr<RasterDisk>& disk) {
    TestWorld w;
    w.useProvider(std::make_shared<SceneLoader>(w.game().options().dataDir));
    FramePainter painter(w.game().options().dataDir);
    painter.setRasterDisk(disk);
    w.game().scenes().load(scene);
    painter.beforeStep(w.game().scenes());
    w.step();
    EXPECT_EQ(w.sceneName(), scene);
    Canvas canvas(Viewport::kDefaultWidth, Viewport::kDefaultHeight);
    painter.paint(canvas, buildDrawList(w.game()));
    // Guards the result: zero rasterisations would mean nothing if the scene had not asked for any
    // pictures.
    EXPECT_GT(painter.svg().diskReads(), 0u);
    return painter.svg().rasterisations();
}

// Warming the folder spares a later run's first openings every drawing, both
// of a scene opened first and of one switched to; warming again draws nothing.
TEST(RasterWarmup, ALaterRunOpensAWarmedSceneByReadingItsArt) {
    TempDir cache;
    const std::string dataDir = defaultDataDir();
    // Each call gives a new disk object on the same folder, so every use below stands for a
    // separate run that shares only the files.
    const auto disk = [&] {
        return std::make_shared<RasterDisk>(cache.path(), RasterDisk::kDefaultBudgetBytes,
                                            RasterDisk::linkedLibraries());
    };
    std::vector<std::string> finished;
    // A scene that cannot be built does not stop the warming. It still gets an entry and a call of
    // the callback, both in the order asked for, with built false and nothing rasterised.
    const std::vector<WarmedScene> warmed = warmRasterDisk(
        dataDir, disk(), {"MainMenu", "PlayGround", "NoSuchScene"},
        [&](const WarmedScene& w) { finished.push_back(w.name); });
    ASSERT_EQ(warmed.size(), 3u);
    EXPECT_EQ(finished, (std::vector<std::string>{"MainMenu", "PlayGround", "NoSuchScene"}));
    EXPECT_TRUE(warmed[0].built);
    EXPECT_TRUE(warmed[1].built);
    EXPECT_GT(warmed[0].rasterised, 0u);
    EXPECT_FALSE(warmed[2].built);
    EXPECT_EQ(warmed[2].rasterised, 0u);

    // Opens the scenes in the other order from the warming, so neither depends on having been
    // warmed first.
    EXPECT_EQ(rasterisedOpening("PlayGround", disk()), 0u);
    EXPECT_EQ(rasterisedOpening("MainMenu", disk()), 0u);
    // The loop keeps the returned list alive until it ends. Zero drawings for each scene show that
    // warming uses the rasters already there.
    for (const WarmedScene& again : warmRasterDisk(dataDir, disk(), {"MainMenu", "PlayGround"}))
        EXPECT_EQ(again.rasterised, 0u) << again.name;
}

}  // namespace
