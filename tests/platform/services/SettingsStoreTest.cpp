/*
 * Runs SettingsStore against real files in a temporary folder and checks what it reads, what it
 * moves aside and what it logs. Two tables cover file contents and odd things found at the
 * settings path; the single tests cover links, size, restarts, interrupted writes, failed writes
 * and the default path. A common pattern is to prepare the path, open a store, read, and then open
 * a second store on the same path to prove that a value reached the disk. Each store test has its
 * own TempDir, so no settings file carries over.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <ostream>

#include "platform/services/DebugLog.h"
#include "platform/services/SettingsStore.h"
#include "tests/support/TempDir.h"

using namespace careday;
using careday::test::readFile;
using careday::test::TempDir;
using careday::test::writeFile;

namespace {

// An expected value of 0 is ambiguous, as both a missing key and a rejected file read as 0;
// setAside tells the two apart.
struct StoreCase {
    const char* name;
    const char* fileBefore;  // nullptr: no file
    const char* key;
    int expected;
    bool setAside;
};

void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

class SettingsStoreCases : public ::testing::TestWithParam<StoreCase> {};

TEST_P(SettingsStoreCases, ReadsWhatTheFileHolds) {
    const auto& c = GetParam();
    TempDir dir;
    const auto path = dir.file("settings.json");
    // A null fileBefore leaves the path empty, which is a normal first start. An empty string
    // creates a file of zero bytes, which counts as a bad file.
    if (c.fileBefore) writeFile(path, c.fileBefore);
    DebugLog log;
    log.setEcho(false);
    SettingsStore store(path, &log);
    EXPECT_EQ(store.readInt(c.key), c.expected);
    // The path is empty unless a file was moved, so this also checks that good files and missing
    // files are left alone.
    EXPECT_EQ(!store.setAsidePath().empty(), c.setAside);
    if (c.setAside) {
        // The bad file is kept for a person to look at, with one clear message.
        EXPECT_EQ(readFile(store.setAsidePath()), c.fileBefore);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines().at(0).find("kept aside"), std::string::npos);
        // The store works on afresh.
        EXPECT_TRUE(store.writeInt("a", 3));
        // A second store has to load from the path, so a 3 here shows that the write reached the
        // disk and not just the first store's memory.
        EXPECT_EQ(SettingsStore(path, &log).readInt("a"), 3);
    } else {
        EXPECT_TRUE(log.lines().empty());
    }
}

// One bad value rejects the whole file. The numeric rows sit at the edges of a 32-bit int:
// 4294967296 is 2^32 and would turn into 0 if cut to 32 bits, so for that row setAside is what
// proves it was refused. 18446744073709551615 would turn into -1 the same way. The largest and
// smallest int are accepted.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsStoreCases,
    ::testing::Values(StoreCase{"NoFile", nullptr, "GMakeup", 0, false},
                      StoreCase{"NeverWritten", R"({"addd": 1})", "GMakeup", 0, false},
                      StoreCase{"Written", R"({"GMakeup": 1})", "GMakeup", 1, false},
                      StoreCase{"Negative", R"({"currentPony": -4})", "currentPony", -4, false},
                      StoreCase{"Truncated", R"({"GMakeup": 1)", "GMakeup", 0, true},
                      StoreCase{"NotAnObject", "[1, 2]", "GMakeup", 0, true},
                      StoreCase{"TextValue", R"({"GMakeup": "1"})", "GMakeup", 0, true},
                      StoreCase{"FloatValue", R"({"GMakeup": 1.5})", "GMakeup", 0, true},
                      StoreCase{"Beyond32Bits", R"({"TotalCoins": 4294967296})", "TotalCoins", 0, true},
                      StoreCase{"WrappedUnsigned", R"({"TotalCoins": 18446744073709551615})", "TotalCoins", 0, true},
                      StoreCase{"LargestInt", R"({"TotalCoins": 2147483647})", "TotalCoins", 2147483647, false},
                      StoreCase{"SmallestInt", R"({"TotalCoins": -2147483648})", "TotalCoins", -2147483648, false},
                      StoreCase{"Empty", "", "GMakeup", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Things at the settings path that are not a small regular file: each is set
// aside with one line, the game starts on empty settings, and nothing at the
// other end of a link is touched.
struct OddFileCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; whatever they need
    // comes in through path and dir.
    void (*make)(const std::string& path, const TempDir& dir);
    // A fragment the log line must contain, so that the message names the right cause.
    const char* why;
};

void PrintTo(const OddFileCase& c, std::ostream* os) { *os << c.name; }

class SettingsStoreOddFiles : public ::testing::TestWithParam<OddFileCase> {};

TEST_P(SettingsStoreOddFiles, AreSetAsideAndTheGameStarts) {
    const auto& c = GetParam();
    TempDir dir;
    const auto path = dir.file("settings.json");
    c.make(path, dir);
    // symlink_status looks at the link itself, not its target. Taking the kind before the store
    // opens lets the test show below that the very same thing was moved, for example a link still
    // being a link.
    const auto kind = std::filesystem::symlink_status(path).type();
    DebugLog log;
    log.setEcho(false);
    // The type has to be examined before reading: a plain open of a fifo for reading waits for a
    // writer, and /dev/zero has no end. A store that skipped that step would hang here rather than
    // fail a check.
    SettingsStore store(path, &log);
    EXPECT_EQ(store.readInt("GMakeup"), 0);
    // Fatal, because the next check needs a path to inspect.
    ASSERT_FALSE(store.setAsidePath().empty());
    EXPECT_EQ(std::filesystem::symlink_status(store.setAsidePath()).type(), kind);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().at(0).find("kept aside"), std::string::npos) << log.lines().at(0);
    EXPECT_NE(log.lines().at(0).find(c.why), std::string::npos) << log.lines().at(0);
    EXPECT_TRUE(store.writeInt("GMakeup", 1));
    // The write must create a new regular file at the path. Had the link remained in place, the
    // value could have gone through it to the target.
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), std::filesystem::file_type::regular);
    EXPECT_EQ(SettingsStore(path, &log).readInt("GMakeup"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SettingsStoreOddFiles,
    ::testing::Values(
        OddFileCase{"Fifo", [](const std::string& p, const TempDir&) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
                    "not a regular file"},
        OddFileCase{"LinkToDevZero",
                    [](const std::string& p, const TempDir&) { std::filesystem::create_symlink("/dev/zero", p); },
                    "not a regular file"},
        OddFileCase{"DanglingLink",
                    [](const std::string& p, const TempDir& d) { std::filesystem::create_symlink(d.file("gone"), p); },
                    "a link to nothing"},
        OddFileCase{"Folder", [](const std::string& p, const TempDir&) { std::filesystem::create_directory(p); },
                    "not a regular file"},
        // Valid settings, but far more than a few numbers take.
        OddFileCase{"Oversized",
                    [](const std::string& p, const TempDir&) {
                        // Two MiB of spaces inside the object keep it valid JSON, so size is the
                        // sole ground for refusing it.
                        writeFile(p, "{\"GMakeup\": 1" + std::string(std::size_t{2} << 20, ' ') + "}");
                    },
                    "larger than"}),
    [](const auto& info) { return std::string(info.param.name); });

// A link is no reason for refusal by itself; what counts is what it leads to. This one ends at a
// small regular file and is read without a log line, unlike the links to /dev/zero and to nothing
// in the table above.
TEST(SettingsStore, ALinkToASettingsFileIsRead) {
    TempDir dir;
    writeFile(dir.file("real.json"), R"({"currentPony": 2})");
    std::filesystem::create_symlink(dir.file("real.json"), dir.file("settings.json"));
    DebugLog log;
    log.setEcho(false);
    SettingsStore store(dir.file("settings.json"), &log);
    EXPECT_EQ(store.readInt("currentPony"), 2);
    EXPECT_TRUE(log.lines().empty());
}

TEST(SettingsStore, AFileJustUnderTheLimitIsRead) {
    TempDir dir;
    const std::string head = "{\"GMakeup\": 1";
    // The padding leaves room for the head and the closing brace: 13 + 1048562 + 1 makes 1048576
    // bytes, exactly 1 MiB, and a file of that size is still accepted.
    writeFile(dir.file("settings.json"), head + std::string((std::size_t{1} << 20) - head.size() - 1, ' ') + "}");
    // The log argument is optional; the store also works without one.
    SettingsStore store(dir.file("settings.json"));
    EXPECT_EQ(store.readInt("GMakeup"), 1);
    EXPECT_TRUE(store.setAsidePath().empty());
}

TEST(SettingsStore, ValuesSurviveARestart) {
    TempDir dir;
    // The test does not make the sub folder itself, so the first write depends on the folder being
    // created for it.
    const auto path = dir.file("sub/settings.json");
    {
        // The inner scope destroys this store before the next one opens, so the values can only
        // come from the file. The second write of TotalCoins must replace the first, and writing
        // addd must not lose TotalCoins.
        SettingsStore store(path);
        EXPECT_TRUE(store.writeInt("TotalCoins", 41));
        EXPECT_TRUE(store.writeInt("TotalCoins", 42));
        EXPECT_TRUE(store.writeInt("addd", 1));
    }
    SettingsStore again(path);
    EXPECT_EQ(again.readInt("TotalCoins"), 42);
    EXPECT_EQ(again.readInt("addd"), 1);
    // A finished write leaves no temporary file next to the settings.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(SettingsStore, AnInterruptedWriteLeavesTheOldValue) {
    TempDir dir;
    const auto path = dir.file("settings.json");
    SettingsStore(path).writeInt("currentPony", 3);
    // A process that died while writing leaves only its temporary file behind.
    writeFile(path + ".tmp", R"({"currentPony": 9)");
    // The leftover holds 9 and lacks its closing brace. Reading 3 shows it is not taken as
    // settings, and the empty aside path shows it is not treated as a bad settings file either.
    SettingsStore after(path);
    EXPECT_EQ(after.readInt("currentPony"), 3);
    EXPECT_TRUE(after.setAsidePath().empty());
    // A stale temporary file must not block the next write.
    EXPECT_TRUE(after.writeInt("currentPony", 4));
    EXPECT_EQ(SettingsStore(path).readInt("currentPony"), 4);
}

TEST(SettingsStore, AnUnwritableFolderIsReportedOnceAndTheValueKeptInMemory) {
    TempDir dir;
    // A file where the folder should be: no one, root included, can write there.
    writeFile(dir.file("blocked"), "x");
    DebugLog log;
    log.setEcho(false);
    SettingsStore store(dir.file("blocked/settings.json"), &log);
    EXPECT_FALSE(store.writeInt("GMakeup", 1));
    // The second failure adds no log line, yet its value replaces the first in memory. A false
    // result therefore means "not saved", not "not set".
    EXPECT_FALSE(store.writeInt("GMakeup", 2));
    EXPECT_EQ(store.readInt("GMakeup"), 2);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().at(0).find("cannot write"), std::string::npos);
}

TEST(SettingsStore, DefaultPathFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied at once, because a later setenv may invalidate the pointer that getenv returned;
    // after that, old serves only as a null test.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    EXPECT_EQ(SettingsStore::defaultPath(), "/somewhere/data/careday/settings.json");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/kid", 1);
    // Without XDG_DATA_HOME the path falls back to .local/share under HOME.
    EXPECT_EQ(SettingsStore::defaultPath(), "/home/kid/.local/share/careday/settings.json");
    if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

}  // namespace
