#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/data/DataCheck.h"
#include "platform/services/Config.h"

namespace {

enum class Action { Help, CheckData };

struct Options {
    Action action = Action::Help;  // what a run with no options does, for now
    std::string dataDir;  // empty: the source tree's data folder
};

// One row per option; the usage text is made from the same rows.
struct OptionRow {
    const char* name;
    const char* valueName;  // nullptr for a flag
    const char* help;
    void (*apply)(Options&, const std::string& value);
};

const OptionRow kOptions[] = {
    {"--help", nullptr, "print this help and exit", [](Options& o, const std::string&) { o.action = Action::Help; }},
    {"--check-data", nullptr, "check every scene of the data folder's index, print one line per scene, exit 1 on errors",
     [](Options& o, const std::string&) { o.action = Action::CheckData; }},
    {"--data", "DIR", "the data folder (default: data/ of the source tree)",
     [](Options& o, const std::string& v) { o.dataDir = v; }},
};

void usage() {
    std::puts("careday: a children's care and dress-up game\nusage: careday [options]\n");
    for (const auto& row : kOptions) {
        std::string left = row.name;
        if (row.valueName) left += std::string(" ") + row.valueName;
        std::printf("  %-16s %s\n", left.c_str(), row.help);
    }
}

const OptionRow* findOption(std::string_view name) {
    for (const auto& row : kOptions)
        if (name == row.name) return &row;
    return nullptr;
}

constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const OptionRow* row = findOption(argv[i]);
        if (!row) {
            std::fprintf(stderr, "careday: unknown option %s (see --help)\n", argv[i]);
            return kUsageError;
        }
        std::string value;
        if (row->valueName) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "careday: %s needs %s (see --help)\n", row->name, row->valueName);
                return kUsageError;
            }
            value = argv[++i];
        }
        row->apply(options, value);
    }
    switch (options.action) {
        case Action::Help: usage(); return 0;
        case Action::CheckData:
            return careday::checkData(options.dataDir.empty() ? careday::defaultDataDir() : options.dataDir,
                                      std::cout);
    }
    return 0;
}
