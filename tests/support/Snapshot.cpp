/*
 * Compares a rendered canvas with a stored PNG, or stores it when the environment asks for that. A
 * comparison loads the stored picture, checks that the sizes agree, and only then counts differing
 * pixels and weighs their share against the tolerance. Each failed comparison saves the actual
 * picture under the temporary folder and names its path in the message.
 */
#include "tests/support/Snapshot.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace careday::test {

namespace {

// The largest gap of the four channels, not their sum: (10, 20, 30, 255) against (10, 50, 25, 255)
// gives 30.
int channelGap(CanvasColor a, CanvasColor b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

bool updating() {
    // Only the first character counts, so "1" and "10" turn updating on, while "true" or an unset
    // variable leave it off.
    const char* v = std::getenv("CAREDAY_UPDATE_SNAPSHOTS");
    return v && v[0] == '1';
}

std::string keepActual(const Canvas& actual, const std::string& relativePath) {
    const auto dir = std::filesystem::temp_directory_path() / "careday-snapshots";
    // An error here is not reported by itself; if the folder is missing, savePng fails and the
    // message says so.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Slashes become underscores, so "render/menu.png" is kept as "render_menu.png" and needs no
    // subfolder.
    std::string flat = relativePath;
    std::replace(flat.begin(), flat.end(), '/', '_');
    const std::string path = (dir / flat).string();
    return actual.savePng(path) ? path : std::string("(could not be written)");
}

}  // namespace

// Walks the size of the actual canvas and reads the same places in the expected one, so callers
// must make sure the sizes match first.
PixelDifference comparePixels(const Canvas& actual, const CanvasImage& expected, int channelTolerance) {
    PixelDifference d;
    d.total = static_cast<long>(actual.width()) * actual.height();
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            const int gap = channelGap(actual.pixel(x, y), expected.pixel(x, y));
            d.worst = std::max(d.worst, gap);
            // A gap equal to the tolerance still counts as the same, though worst records it.
            if (gap > channelTolerance) ++d.differing;
        }
    return d;
}

::testing::AssertionResult matchesSnapshot(const Canvas& actual, const std::string& relativePath,
                                           SnapshotTolerance tolerance) {
    const std::string stored = std::string(CAREDAY_SOURCE_DIR) + "/tests/" + relativePath;
    if (updating()) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(stored).parent_path(), ec);
        if (!actual.savePng(stored)) return ::testing::AssertionFailure() << "cannot write " << stored;
        return ::testing::AssertionSuccess() << "stored " << stored;
    }
    std::string why;
    const auto expected = CanvasImage::load(stored, &why);
    if (!expected)
        return ::testing::AssertionFailure() << "no stored picture (" << why << "); the actual one is "
                                             << keepActual(actual, relativePath)
                                             << "; run with CAREDAY_UPDATE_SNAPSHOTS=1 to store it";
    if (expected->width() != actual.width() || expected->height() != actual.height())
        return ::testing::AssertionFailure() << stored << " is " << expected->width() << "x" << expected->height()
                                             << ", the frame " << actual.width() << "x" << actual.height()
                                             << "; the actual one is " << keepActual(actual, relativePath);
    const PixelDifference d = comparePixels(actual, *expected, tolerance.channel);
    // With the default share of 0.005, a 100 by 50 canvas has 5000 pixels: 25 differing ones pass
    // and 26 fail.
    const double share = static_cast<double>(d.differing) / static_cast<double>(d.total);
    if (share > tolerance.pixelShare)
        return ::testing::AssertionFailure() << d.differing << " of " << d.total << " pixels differ from " << stored
                                             << " by more than " << tolerance.channel << " (worst " << d.worst
                                             << "); the actual one is " << keepActual(actual, relativePath);
    return ::testing::AssertionSuccess();
}

bool hasSeveralColours(const CanvasImage& image) {
    const auto& p = image.pixels();
    // An image without pixels gives false, as the test that reads the first pixel is then never
    // run.
    return std::any_of(p.begin(), p.end(), [&](std::uint32_t v) { return v != p.front(); });
}

}  // namespace careday::test
