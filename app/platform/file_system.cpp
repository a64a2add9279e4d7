#include "platform/file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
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

bool createFolder(const std::string& path) {
    std::error_code ec;
    stdfs::create_directories(stdfs::path(path), ec);
    return folderExists(path);
}

bool isSymlink(const std::string& path) {
    std::error_code ec;
    return stdfs::is_symlink(stdfs::symlink_status(stdfs::path(path), ec));
}

bool removeFolder(const std::string& path) {
    std::error_code ec;
    stdfs::remove_all(stdfs::path(path), ec);
    return !stdfs::exists(stdfs::symlink_status(stdfs::path(path), ec));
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

namespace {

// The file a write to `path` lands in: the end of its chain of symbolic
// links, so that the link itself stays in place.
stdfs::path writeTarget(const stdfs::path& path) {
    std::error_code ec;
    if (!stdfs::is_symlink(stdfs::symlink_status(path, ec))) return path;
    const stdfs::path resolved = stdfs::weakly_canonical(stdfs::absolute(path, ec), ec);
    return ec ? path : resolved;
}

// Writes all bytes, going on after interrupted or partial writes.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The suffix of a temporary name. Seeded once: a seed from the system's
// entropy costs more than the rest of a small write.
unsigned temporarySuffix() {
    thread_local std::minstd_rand generator{std::random_device{}()};
    return static_cast<unsigned>(generator() % 1000000);
}

// Gives the new file the old one's owner and group where the process may
// (as root, or a group the user belongs to on a file of its own). Where it
// may not, the new file stays the running user's and is written all the
// same. True when both were kept.
bool keepOwnerAndGroup(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid) return true;
    return ::fchown(fd, old.st_uid, old.st_gid) == 0;
}

}  // namespace

bool writeFilePlain(const std::string& path, const std::string& bytes, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (folderExists(path)) return fail("a folder of that name exists");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return fail(std::strerror(errno));
    // Cut only what an older, longer text left beyond the new end: a cut to
    // the same length still costs the file system a metadata update.
    struct stat st {};
    const off_t length = static_cast<off_t>(bytes.size());
    const bool written = writeAll(fd, bytes) && ::fstat(fd, &st) == 0 &&
                         (st.st_size <= length || ::ftruncate(fd, length) == 0);
    const int writeErr = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) return fail(std::strerror(written ? errno : writeErr));
    return true;
}

bool writeFileAtomic(const std::string& path, const std::string& bytes, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    const stdfs::path target = writeTarget(stdfs::path(path));
    if (folderExists(target.string())) return fail("a folder of that name exists");
    stdfs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    // The replaced file's owner, group and permission bits go over to the
    // new one. Until they have, only the running user may read it: the old
    // file may have been readable by fewer people than a new file is.
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    std::string tmpName;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        tmpName = (folder / ("." + target.filename().string() + ".tmp" + std::to_string(temporarySuffix()))).string();
        fd = ::open(tmpName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0644);
        if (fd < 0 && errno != EEXIST) return fail(std::strerror(errno));
    }
    if (fd < 0) return fail("no temporary file could be created");
    auto abandon = [&](int err) {
        std::string why = std::strerror(err);
        ::close(fd);
        ::unlink(tmpName.c_str());
        return fail(why);
    };
    if (replacing) {
        keepOwnerAndGroup(fd, old);
        // After the owner: a change of owner clears the set-id bits.
        if (::fchmod(fd, old.st_mode & 07777) != 0) return abandon(errno);
    }
    if (!writeAll(fd, bytes)) return abandon(errno);
    const bool synced = ::fsync(fd) == 0;
    const int syncErr = errno;
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        std::string why = std::strerror(synced ? errno : syncErr);
        ::unlink(tmpName.c_str());
        return fail(why);
    }
    if (std::rename(tmpName.c_str(), target.c_str()) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(tmpName.c_str());
        return fail(why);
    }
    return true;
}

std::string join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace ovix::fs
