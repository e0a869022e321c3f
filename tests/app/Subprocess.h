#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

extern char** environ;

namespace careday::test {

// The careday program of this build: it sits beside the test programs.
inline std::string caredayProgram() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "careday").string();
}

struct Finished {
    int status = -1;  // the exit status, or -1 when it did not exit by itself
    std::string out, err;
};

// Runs a program to its end with the environment changed: a value sets a
// variable, nullopt takes it away. Its output goes through files.
inline Finished runProgram(const std::string& program, const std::vector<std::string>& args,
                           const std::map<std::string, std::optional<std::string>>& env = {}) {
    TempDir dir;
    const std::string outPath = dir.file("out"), errPath = dir.file("err");
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!env.count(entry.substr(0, entry.find('=')))) envText.push_back(entry);
    }
    for (const auto& [name, value] : env)
        if (value) envText.push_back(name + "=" + *value);
    std::vector<std::string> argText{program};
    argText.insert(argText.end(), args.begin(), args.end());
    auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> p;
        for (auto& t : texts) p.push_back(t.data());
        p.push_back(nullptr);
        return p;
    };
    auto argv = pointers(argText);
    auto envp = pointers(envText);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    Finished f;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int wstatus = 0;
        if (waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus)) f.status = WEXITSTATUS(wstatus);
    } else {
        f.err = "could not start " + program;
    }
    posix_spawn_file_actions_destroy(&actions);
    f.out += readFile(outPath);
    f.err += readFile(errPath);
    return f;
}

}  // namespace careday::test
