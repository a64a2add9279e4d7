#pragma once
// Work a test cannot do in its own process: under a file-size limit that
// would end it, as another user, or bounded by an alarm. The work runs in a
// forked child and tells how it went by its exit code (0 for as expected).

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/types.h>

namespace ovix::test {

// How a child ended.
struct ChildEnd {
    bool exited = false;  // by _exit, with `code`; else by `signal`
    int code = 0;
    int signal = 0;
    bool succeeded() const { return exited && code == 0; }
};
std::ostream& operator<<(std::ostream& out, const ChildEnd& end);

// Runs `work` in a forked child, which ends with the code it returns.
ChildEnd inChild(const std::function<int()>& work);

// In a child: writes beyond `bytes` now meet the file-size limit, with
// SIGXFSZ at its default (which ends a process) and no core file.
void limitFileSize(rlim_t bytes);

// In a child run as root: becomes "nobody" (65534), user and group, with no
// other group. False when it could not.
inline constexpr uid_t kNobody = 65534;
bool becomeNobody();

// Makes `files` ones that the user who runs asUserWhoMayNotWrite may not
// write, in folders that user may write. As root: each of `folders`, and
// everything in it, becomes nobody's, then each file another user's and
// group's, 0640. Otherwise each file, the user's own, becomes read-only.
void makeNotWritable(const std::vector<std::string>& files, const std::vector<std::string>& folders);

// Runs `work` as that user: as root, as "nobody" in a child process (code
// 100 when it could not become nobody); otherwise in this process.
ChildEnd asUserWhoMayNotWrite(const std::function<int()>& work);

// What a write must leave of a file it may not replace.
struct FileState {
    ino_t inode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    std::string bytes;
    bool operator==(const FileState&) const = default;
};
std::ostream& operator<<(std::ostream& out, const FileState& state);
FileState stateOf(const std::string& path);

}  // namespace ovix::test
