#include "platform/file_system.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ovix::fs {

namespace stdfs = std::filesystem;

bool fileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && stdfs::is_regular_file(stdfs::path(path), ec);
}

bool folderExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && stdfs::is_directory(stdfs::path(path), ec);
}

bool isSymlink(const std::string& path) {
    std::error_code ec;
    return stdfs::is_symlink(stdfs::symlink_status(stdfs::path(path), ec));
}

namespace {
// The names in a folder whose entry `keep` takes, sorted.
template <class Keep>
std::vector<std::string> list(const std::string& path, Keep keep) {
    std::vector<std::string> out;
    std::error_code ec;
    for (stdfs::directory_iterator it(stdfs::path(path), ec), end; !ec && it != end; it.increment(ec))
        if (keep(*it)) out.push_back(it->path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

std::vector<std::string> listSubFolders(const std::string& path) {
    return list(path, [](const stdfs::directory_entry& e) {
        std::error_code ec;
        return e.is_directory(ec);
    });
}
std::vector<std::string> listFiles(const std::string& path) {
    return list(path, [](const stdfs::directory_entry& e) {
        std::error_code ec;
        return !e.is_directory(ec) && e.is_regular_file(ec);
    });
}

std::vector<std::string> listNames(const std::string& path) {
    return list(path, [](const stdfs::directory_entry&) { return true; });
}

namespace {
// What stands under a name that is no regular file, as a message names it.
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no regular file";
}
}  // namespace

std::string whatStandsAt(const std::string& path) {
    struct stat st {};
    if (!path.empty() && ::stat(path.c_str(), &st) == 0) return S_ISREG(st.st_mode) ? "a file" : kindOf(st.st_mode);
    const int err = errno;
    if (err == ELOOP) return "a link that leads round in a loop";
    struct stat link {};
    if (!path.empty() && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
        return err == ENOENT || err == ENOTDIR ? "a link that leads to nothing" : "something that cannot be looked at";
    if (path.empty() || err == ENOENT || err == ENOTDIR) return {};
    return "something that cannot be looked at";
}

std::optional<std::string> readFileBytes(const std::string& path, ReadFault* fault, std::string* standing) {
    auto fail = [&](ReadFault why) -> std::optional<std::string> {
        if (fault) *fault = why;
        return std::nullopt;
    };
    auto notAFile = [&](mode_t mode) {
        if (standing) *standing = kindOf(mode);
        return fail(ReadFault::NotAFile);
    };
    if (fault) *fault = ReadFault::None;
    if (standing) standing->clear();
    // What stands under the name when it is looked at is not opened unless
    // it is a regular file: opening a device may act on it.
    struct stat look {};
    if (path.empty() || ::stat(path.c_str(), &look) != 0)
        return fail(path.empty() || errno == ENOENT || errno == ENOTDIR ? ReadFault::Missing : ReadFault::Unreadable);
    if (!S_ISREG(look.st_mode)) return notAFile(look.st_mode);
    // Whatever stands there by the time it is opened (a FIFO, device or
    // folder swapped in meanwhile) is opened without waiting for a writer
    // and judged on the descriptor, before a byte is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fail(errno == ENOENT ? ReadFault::Missing : ReadFault::Unreadable);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(ReadFault::Unreadable);
    if (!S_ISREG(st.st_mode)) return notAFile(st.st_mode);
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxDataFileBytes) return fail(ReadFault::TooLarge);
    // A regular file reads as it would have blocking; the flag was for the open.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return fail(ReadFault::Unreadable);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(ReadFault::Unreadable);
        if (n == 0) break;
        bytes.append(block, static_cast<std::size_t>(n));
        // The file may have grown since its size was asked.
        if (bytes.size() > kMaxDataFileBytes) return fail(ReadFault::TooLarge);
    }
    return bytes;
}

FileIdentity identityOf(const std::string& path) {
    FileIdentity id;
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return id;
    std::error_code ec;
    const stdfs::path resolved = stdfs::canonical(stdfs::path(path), ec);
    if (ec) return id;
    id.resolved = resolved.string();
    id.device = static_cast<std::uint64_t>(st.st_dev);
    id.inode = static_cast<std::uint64_t>(st.st_ino);
    return id;
}

bool namesFile(const std::string& path, const FileIdentity& known) {
    if (known.resolved.empty()) return false;
    const FileIdentity now = identityOf(path);
    if (now.resolved.empty()) return false;
    return now.resolved == known.resolved || (now.device == known.device && now.inode == known.inode);
}

std::string join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace ovix::fs
