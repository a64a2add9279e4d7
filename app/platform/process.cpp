#include "platform/process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <thread>

extern char** environ;

namespace ovix::process {

std::optional<int> start(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workingFolder) {
    std::vector<char*> argv;
    std::string argv0 = program;
    argv.push_back(argv0.data());
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return std::nullopt;
    if (!workingFolder.empty() && posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str()) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return std::nullopt;
    }
    // The program ignores SIGXFSZ so that a write beyond the file-size limit
    // fails instead of ending it; an ignored signal would stay ignored in the
    // programs it starts, which expect the default.
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return std::nullopt;
    }
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    pid_t pid = 0;
    int rc = posix_spawnattr_setsigdefault(&attributes, &defaults);
    if (rc == 0) rc = posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    if (rc == 0) rc = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return std::nullopt;
    return static_cast<int>(pid);
}

bool hasEnded(int pid) {
    int status = 0;
    const pid_t r = waitpid(static_cast<pid_t>(pid), &status, WNOHANG);
    if (r == 0) return false;
    return r == pid || (r < 0 && errno == ECHILD);
}

void waitUntilEnded(int pid, const std::function<void()>& between, int timeoutSeconds) {
    const auto startedAt = std::chrono::steady_clock::now();
    while (!hasEnded(pid)) {
        if (between) between();
        if (timeoutSeconds > 0 && std::chrono::steady_clock::now() - startedAt > std::chrono::seconds(timeoutSeconds))
            return;
        // A short pause between polls keeps the wait from taking a whole core.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace ovix::process
