/*
 * Turns the command line into one Options value and then carries out a single action: the usage
 * text, a data check, a raster warm-up or the game itself. The option table drives both parsing
 * and the usage text, so a row added there is picked up by both. main looks up each argument in
 * the table, cuts out as many values as the row names, and lets the row's apply store them.
 * Nothing runs until the whole line has been accepted, so a bad option after --help still ends in
 * an error. Play is the fall-through case and hands the collected run options to runGame.
 */
#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/DataCheck.h"
#include "platform/data/SceneLoader.h"
#include "platform/render/Frontend.h"
#include "platform/render/RasterDisk.h"
#include "platform/render/RasterWarmup.h"
#include "platform/render/SvgPictures.h"
#include "platform/services/Config.h"
#include "platform/services/PrintableText.h"

#if defined(__SANITIZE_ADDRESS__)
// SDL's video start opens a D-Bus connection (screensaver, input methods)
// that libdbus keeps to the end of the process on purpose.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace {

enum class Action { Play, Help, CheckData, WarmRasters };

struct Options {
    Action action = Action::Play;  // no option: the window on the first scene
    careday::RunOptions run;
    // Unset: the user's cache folder in the window, none headless.
    std::optional<std::string> rasterCache;
};

// One row per option; the usage text is made from the same rows. apply
// returns false with the reason in error for a value it cannot take.
struct OptionRow {
    // Matched whole and case-sensitively against the argument, so it includes the leading dashes.
    const char* name;
    // The number of names here is also the number of arguments main consumes, so it must agree
    // with the indexes apply reads.
    const char* valueNames;  // nullptr for a flag; one name per value, space-separated
    const char* help;
    // A plain function pointer, so the table's lambdas cannot capture; all they change must be
    // reached through Options. values holds exactly one entry per name in valueNames.
    bool (*apply)(Options&, const std::vector<std::string>& values, std::string& error);
};

// T is deduced from both out and least, so callers must pass a bound of the field's exact type,
// such as std::uint32_t{0}. out may already hold the parsed number when this returns false for
// being too small.
template <class T>
bool wholeNumber(const std::string& text, T& out, T least, std::string& error) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars stops at the first character it cannot use, so the ptr test is what refuses
    // "12a": it parses 12 and stops before the end. Empty text, a leading space or a plus sign
    // fail through ec, as does a number too large for T.
    if (ec != std::errc() || ptr != end || out < least) {
        error = "\"" + careday::printable(text) + "\" is not a whole number from " + std::to_string(least) + " up";
        return false;
    }
    return true;
}

// The same parse with an upper bound, chosen by the extra argument. For --frames, 10000001 fits
// the type but is refused by most, and the message names both ends of the range.
template <class T>
bool wholeNumber(const std::string& text, T& out, T least, T most, std::string& error) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    if (ec != std::errc() || ptr != end || out < least || out > most) {
        error = "\"" + careday::printable(text) + "\" is not a whole number from " + std::to_string(least) + " to " +
                std::to_string(most);
        return false;
    }
    return true;
}

// About 46 hours of play at 60 frames a second: a run that is meant to end.
constexpr std::uint64_t kMostFrames = 10'000'000;

// Splits at the first x: "1280x720" gives "1280" and "720". "1280x" fails on the empty height, and
// "1x2x3" fails because "2x3" is not a number to its end. The width may already be stored when the
// height fails, which is harmless only because main then exits.
bool screenSize(const std::string& text, careday::RunOptions& run, std::string& error) {
    const auto x = text.find('x');
    // Set before any test so that every failure below shares this message; it stays filled on
    // success, and main reads it only when apply returns false.
    error = "\"" + careday::printable(text) + "\" is not a size like 1280x720";
    if (x == std::string::npos) return false;
    // Takes wholeNumber's own message, which would speak of half the size instead of the text the
    // user typed.
    std::string ignored;
    return wholeNumber(text.substr(0, x), run.width, 1, ignored) && wholeNumber(text.substr(x + 1), run.height, 1, ignored);
}

// Rows appear in the usage text in this order. The three rows that set action overwrite each
// other, so the last one on the command line decides.
const OptionRow kOptions[] = {
    {"--help", nullptr, "print this help and exit",
     [](Options& o, const std::vector<std::string>&, std::string&) {
         o.action = Action::Help;
         return true;
     }},
    {"--check-data", nullptr, "check every scene of the data folder's index, print one line per scene, exit 1 on errors",
     [](Options& o, const std::vector<std::string>&, std::string&) {
         o.action = Action::CheckData;
         return true;
     }},
    {"--warm-raster-cache", nullptr,
     "draw every scene's first-frame art into the raster folder (see --raster-cache), one line per scene, and exit",
     [](Options& o, const std::vector<std::string>&, std::string&) {
         o.action = Action::WarmRasters;
         return true;
     }},
    {"--data", "DIR", "the data folder (default: data/ of the source tree)",
     [](Options& o, const std::vector<std::string>& v, std::string&) {
         // An empty value counts as not given: main then falls back to the default folder for
         // checking and warming.
         o.run.dataDir = v[0];
         return true;
     }},
    {"--scene", "NAME", "start on this scene instead of the first one",
     [](Options& o, const std::vector<std::string>& v, std::string& e) {
         // Empty would quietly mean the first scene.
         if (v[0].empty()) {
             e = "the scene name is empty";
             return false;
         }
         o.run.scene = v[0];
         return true;
     }},
    {"--seed", "N", "seed of the random numbers (default 1)",
     [](Options& o, const std::vector<std::string>& v, std::string& e) {
         // Zero is allowed. A negative number is refused by from_chars itself, since the type is
         // unsigned.
         return wholeNumber(v[0], o.run.seed, std::uint32_t{0}, e);
     }},
    {"--settings", "FILE", "where stored settings live (default: the user's data folder)",
     [](Options& o, const std::vector<std::string>& v, std::string&) {
         o.run.settingsPath = v[0];
         return true;
     }},
    {"--log", "FILE", "write every debug line to FILE",
     [](Options& o, const std::vector<std::string>& v, std::string&) {
         o.run.logFile = v[0];
         return true;
     }},
    {"--headless", nullptr, "run without a window, each frame 1/60 s (needs --frames)",
     [](Options& o, const std::vector<std::string>&, std::string&) {
         o.run.headless = true;
         return true;
     }},
    {"--frames", "N", "stop after N frames, at most 10000000 (in the window too)",
     [](Options& o, const std::vector<std::string>& v, std::string& e) {
         return wholeNumber(v[0], o.run.frames, std::uint64_t{1}, kMostFrames, e);
     }},
    {"--snapshot", "FILE.png", "write the last frame as a PNG (in the window: a screenshot of it)",
     [](Options& o, const std::vector<std::string>& v, std::string&) {
         o.run.snapshot = v[0];
         return true;
     }},
    {"--snapshot-every", "K DIR", "write every K-th frame as DIR/frame-NNNNN.png",
     [](Options& o, const std::vector<std::string>& v, std::string& e) {
         // "K DIR" puts the interval in v[0] and the folder in v[1].
         o.run.snapshotDir = v[1];
         return wholeNumber(v[0], o.run.snapshotEvery, std::uint64_t{1}, e);
     }},
    {"--input", "FILE", "replay the pointer and key events of FILE (format: README, \"Input files\")",
     [](Options& o, const std::vector<std::string>& v, std::string&) {
         o.run.inputFile = v[0];
         return true;
     }},
    {"--record", "FILE", "write every pointer and key event of the run to FILE, in the --input format",
     [](Options& o, const std::vector<std::string>& v, std::string&) {
         o.run.recordFile = v[0];
         return true;
     }},
    {"--raster-cache", "DIR",
     "keep drawn art in DIR across runs (default in the window: $XDG_CACHE_HOME/careday/rasters, else "
     "~/.cache/careday/rasters)",
     [](Options& o, const std::vector<std::string>& v, std::string& e) {
         // An empty string is how --no-raster-cache is stored, so an empty name here would
         // silently switch the cache off.
         if (v[0].empty()) {
             e = "the folder name is empty";
             return false;
         }
         o.rasterCache = v[0];
         return true;
     }},
    {"--no-raster-cache", nullptr, "keep no drawn art across runs",
     [](Options& o, const std::vector<std::string>&, std::string&) {
         // Set but empty, which differs from unset: value_or keeps the empty string and does not
         // fall back to the default folder. Of this option and --raster-cache, the later one wins.
         o.rasterCache = std::string();
         return true;
     }},
    {"--size", "WxH", "the game's screen in pixels (default 1280x720)",
     [](Options& o, const std::vector<std::string>& v, std::string& e) { return screenSize(v[0], o.run, e); }},
};

// Null gives no names and "K DIR" gives two; main relies on the size of the result to know how
// many arguments to take.
std::vector<std::string> splitNames(const char* names) {
    std::vector<std::string> out;
    if (!names) return out;
    std::string_view s(names);
    while (!s.empty()) {
        const auto space = s.find(' ');
        out.emplace_back(s.substr(0, space));
        // The last name has no space after it, and npos + 1 wraps to 0, so without this case the
        // same text would be split forever.
        s = space == std::string_view::npos ? std::string_view() : s.substr(space + 1);
    }
    return out;
}

void usage() {
    std::puts("careday: a children's care and dress-up game\n"
              "usage: careday [options]    (no option: play in a window, from the first scene)\n");
    for (const auto& row : kOptions) {
        std::string left = row.name;
        if (row.valueNames) left += std::string(" ") + row.valueNames;
        // The column fits the widest row, "--snapshot-every K DIR", at exactly 22 characters; a
        // longer one would not be cut but would push its help text out of line.
        std::printf("  %-22s %s\n", left.c_str(), row.help);
    }
}

// Compares whole names, so neither a shortened option nor "--data=DIR" is found. The pointer leads
// into the static table and stays valid for the whole run.
const OptionRow* findOption(std::string_view name) {
    for (const auto& row : kOptions)
        if (name == row.name) return &row;
    return nullptr;
}

// Kept apart from the 1 that warmRasters returns when the work itself fails.
constexpr int kUsageError = 2;

// Every scene's first frames painted into the raster folder, so the window
// never draws a scene's art at its opening: 1 when the folder cannot be kept
// or a scene cannot be built.
int warmRasters(const std::string& dataDir, const std::string& folder) {
    if (folder.empty()) {
        std::fprintf(stderr, "careday: --warm-raster-cache needs a raster folder, not --no-raster-cache\n");
        return kUsageError;
    }
    std::string why;
    const std::shared_ptr<careday::RasterDisk> disk = careday::RasterDisk::open(folder, why);
    if (!disk) {
        std::fprintf(stderr, "careday: no raster folder: %s\n", why.c_str());
        return 1;
    }
    // The callback changes this by reference, so a single unbuilt scene makes the result 1 and a
    // later success does not reset it.
    int status = 0;
    careday::warmRasterDisk(dataDir, disk, careday::SceneLoader(dataDir).sceneNames(),
                            [&](const careday::WarmedScene& w) {
                                const std::string name = careday::printable(w.name);
                                if (!w.built) {
                                    status = 1;
                                    std::printf("%s: not built (--check-data says why)\n", name.c_str());
                                } else {
                                    std::printf("%s: %zu %s drawn\n", name.c_str(), w.rasterised,
                                                w.rasterised == 1 ? "picture" : "pictures");
                                }
                                // Shows each scene's line as soon as it is done, even when stdout
                                // is a pipe and therefore fully buffered.
                                std::fflush(stdout);
                            });
    std::printf("kept in %s\n", careday::printable(folder).c_str());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const OptionRow* row = findOption(argv[i]);
        if (!row) {
            std::fprintf(stderr, "careday: unknown option %s (see --help)\n", careday::printable(argv[i]).c_str());
            return kUsageError;
        }
        const std::vector<std::string> names = splitNames(row->valueNames);
        // Checked before argv is sliced. "careday --snapshot-every 5" has argc 3, i 1 and two
        // names, so 3 >= 3 is refused. A flag has no names and cannot get here, so valueNames is
        // not null in the message.
        if (i + static_cast<int>(names.size()) >= argc) {
            std::fprintf(stderr, "careday: %s needs %s (see --help)\n", row->name, row->valueNames);
            return kUsageError;
        }
        // Values are taken whatever they look like: after --data, "--help" is a folder name.
        std::vector<std::string> values(argv + i + 1, argv + i + 1 + names.size());
        // Skips the values only; the loop's own ++i steps past the option name.
        i += static_cast<int>(names.size());
        std::string error;
        if (!row->apply(options, values, error)) {
            std::fprintf(stderr, "careday: %s: %s\n", row->name, error.c_str());
            return kUsageError;
        }
    }
    // Used by the check and the warm-up. The game gets options.run as parsed, so an empty dataDir
    // reaches runGame still empty.
    const std::string dataDir = options.run.dataDir.empty() ? careday::defaultDataDir() : options.run.dataDir;
    switch (options.action) {
        case Action::Help: usage(); return 0;
        case Action::CheckData: return careday::checkData(dataDir, std::cout, careday::checkCatalogArt);
        case Action::WarmRasters: {
            // --headless plays no part here: with no folder option the warm-up goes to the default
            // folder, where the window looks.
            const int status = warmRasters(dataDir, options.rasterCache.value_or(careday::defaultRasterFolder()));
            SDL_Quit();
            return status;
        }
        case Action::Play: break;
    }
    // An explicit choice wins in both modes, so --headless with --raster-cache DIR does keep art;
    // only an unset option depends on the mode.
    options.run.rasterCache =
        options.rasterCache.value_or(options.run.headless ? std::string() : careday::defaultRasterFolder());
    const int status = careday::runGame(options.run, std::cerr);
    SDL_Quit();
    return status;
}
