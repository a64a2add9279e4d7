#pragma once
// Starting an outside program and learning when it has ended: the program is
// started from an argument vector with posix_spawn, never through a shell,
// in the working folder given.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ovix::process {

// The process id, or nothing when the program cannot be started.
std::optional<int> start(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workingFolder);

// True once the process has ended (it is then reaped).
bool hasEnded(int pid);

// Waits until the process has ended, calling `between` (which keeps the
// screens alive) between polls. With `timeoutSeconds` > 0 the wait gives up
// after that many seconds and leaves the process running.
void waitUntilEnded(int pid, const std::function<void()>& between, int timeoutSeconds = 0);

}  // namespace ovix::process
