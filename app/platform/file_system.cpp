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
std::vector<std::string> list(const std::string& path, bool folders) {
    std::vector<std::string> out;
    std::error_code ec;
    for (stdfs::directory_iterator it(stdfs::path(path), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ec2;
        const bool isDir = it->is_directory(ec2);
        if (folders ? isDir : (!isDir && it->is_regular_file(ec2)))
            out.push_back(it->path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

std::vector<std::string> listSubFolders(const std::string& path) { return list(path, true); }
std::vector<std::string> listFiles(const std::string& path) { return list(path, false); }

std::optional<std::string> readFileBytes(const std::string& path, ReadFault* fault) {
    auto fail = [&](ReadFault why) -> std::optional<std::string> {
        if (fault) *fault = why;
        return std::nullopt;
    };
    if (fault) *fault = ReadFault::None;
    // A folder opens like a file but fails on the first read; only regular
    // files are read, and only up to the size no data file exceeds.
    if (!fileExists(path)) return fail(ReadFault::NotAFile);
    std::error_code ec;
    const std::uintmax_t size = stdfs::file_size(stdfs::path(path), ec);
    if (ec) return fail(ReadFault::Unreadable);
    if (size > kMaxDataFileBytes) return fail(ReadFault::TooLarge);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(ReadFault::Unreadable);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return fail(ReadFault::Unreadable);
        }
        if (n == 0) break;
        bytes.append(block, static_cast<std::size_t>(n));
        // The file may have grown since its size was asked.
        if (bytes.size() > kMaxDataFileBytes) {
            ::close(fd);
            return fail(ReadFault::TooLarge);
        }
    }
    ::close(fd);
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
