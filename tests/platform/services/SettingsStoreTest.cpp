#include <gtest/gtest.h>

#include <filesystem>

#include "platform/services/DebugLog.h"
#include "platform/services/SettingsStore.h"
#include "tests/support/TempDir.h"

using namespace careday;
using careday::test::readFile;
using careday::test::TempDir;
using careday::test::writeFile;

namespace {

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
    if (c.fileBefore) writeFile(path, c.fileBefore);
    DebugLog log;
    log.setEcho(false);
    SettingsStore store(path, &log);
    EXPECT_EQ(store.readInt(c.key), c.expected);
    EXPECT_EQ(!store.setAsidePath().empty(), c.setAside);
    if (c.setAside) {
        // The bad file is kept for a person to look at, with one clear message.
        EXPECT_EQ(readFile(store.setAsidePath()), c.fileBefore);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines().at(0).find("kept aside"), std::string::npos);
        // The store works on afresh.
        EXPECT_TRUE(store.writeInt("a", 3));
        EXPECT_EQ(SettingsStore(path, &log).readInt("a"), 3);
    } else {
        EXPECT_TRUE(log.lines().empty());
    }
}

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
                      StoreCase{"Empty", "", "GMakeup", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStore, ValuesSurviveARestart) {
    TempDir dir;
    const auto path = dir.file("sub/settings.json");
    {
        SettingsStore store(path);
        EXPECT_TRUE(store.writeInt("TotalCoins", 41));
        EXPECT_TRUE(store.writeInt("TotalCoins", 42));
        EXPECT_TRUE(store.writeInt("addd", 1));
    }
    SettingsStore again(path);
    EXPECT_EQ(again.readInt("TotalCoins"), 42);
    EXPECT_EQ(again.readInt("addd"), 1);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(SettingsStore, AnInterruptedWriteLeavesTheOldValue) {
    TempDir dir;
    const auto path = dir.file("settings.json");
    SettingsStore(path).writeInt("currentPony", 3);
    // A process that died while writing leaves only its temporary file behind.
    writeFile(path + ".tmp", R"({"currentPony": 9)");
    SettingsStore after(path);
    EXPECT_EQ(after.readInt("currentPony"), 3);
    EXPECT_TRUE(after.setAsidePath().empty());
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
    EXPECT_FALSE(store.writeInt("GMakeup", 2));
    EXPECT_EQ(store.readInt("GMakeup"), 2);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().at(0).find("cannot write"), std::string::npos);
}

TEST(SettingsStore, DefaultPathFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    EXPECT_EQ(SettingsStore::defaultPath(), "/somewhere/data/careday/settings.json");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/kid", 1);
    EXPECT_EQ(SettingsStore::defaultPath(), "/home/kid/.local/share/careday/settings.json");
    if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

}  // namespace
