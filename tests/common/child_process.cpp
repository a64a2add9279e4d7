/*
 * Runs a test's work in a forked child and turns the wait status into a value the test can check
 * or print. As root, makeNotWritable changes the owners first and asUserWhoMayNotWrite then gives
 * up root in a child, so the test process keeps its own rights. Comparing stateOf before and after
 * a write shows whether the file was replaced or altered.
 */
#include "common/child_process.h"

#include <cerrno>
#include <csignal>
#include <filesystem>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/temp_dir.h"

namespace ovix::test {

namespace {
// Ids that no account of the machine needs to have.
constexpr uid_t kOtherOwner = 4321;
constexpr gid_t kOtherGroup = 8765;
}  // namespace

std::ostream& operator<<(std::ostream& out, const ChildEnd& end) {
    if (end.exited) return out << "exited with " << end.code;
    return out << "ended by signal " << end.signal;
}

ChildEnd inChild(const std::function<int()>& work) {
    const pid_t pid = ::fork();
    if (pid < 0) return {false, 0, 0};
    // _exit skips the exit handlers and stream buffers copied from the parent, so the test
    // program's teardown does not run a second time in the child.
    if (pid == 0) ::_exit(work());
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return {false, 0, 0};
    if (WIFEXITED(status)) return {true, WEXITSTATUS(status), 0};
    return {false, 0, WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

void limitFileSize(rlim_t bytes) {
    const rlimit none{0, 0}, limit{bytes, bytes};
    ::setrlimit(RLIMIT_CORE, &none);
    ::signal(SIGXFSZ, SIG_DFL);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

bool becomeNobody() {
    // The groups go first: once setuid has given up root, the process may no longer change them.
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

void makeNotWritable(const std::vector<std::string>& files, const std::vector<std::string>& folders) {
    namespace stdfs = std::filesystem;
    if (::geteuid() != 0) {
        for (const std::string& file : files) stdfs::permissions(file, stdfs::perms(0440));
        return;
    }
    for (const std::string& folder : folders) {
        (void)::lchown(folder.c_str(), kNobody, kNobody);
        for (const auto& e : stdfs::recursive_directory_iterator(folder))
            (void)::lchown(e.path().c_str(), kNobody, kNobody);
    }
    // After the folders, since the walk above would otherwise give these files to nobody as well.
    for (const std::string& file : files) {
        (void)::chown(file.c_str(), kOtherOwner, kOtherGroup);
        (void)::chmod(file.c_str(), 0640);
    }
}

ChildEnd asUserWhoMayNotWrite(const std::function<int()>& work) {
    if (::geteuid() != 0) return {true, work(), 0};
    return inChild([&] { return becomeNobody() ? work() : 100; });
}

std::ostream& operator<<(std::ostream& out, const FileState& s) {
    return out << "inode " << s.inode << ", owner " << s.owner << ":" << s.group << ", mode " << std::oct << s.mode
               << std::dec << ", bytes \"" << s.bytes << "\"";
}

FileState stateOf(const std::string& path) {
    FileState s;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return s;
    s.inode = st.st_ino;
    s.owner = st.st_uid;
    s.group = st.st_gid;
    // The mask drops the file type and keeps the permission, set-id and sticky bits: 0100640
    // becomes 0640.
    s.mode = st.st_mode & 07777;
    s.bytes = readBytes(path);
    return s;
}

}  // namespace ovix::test
