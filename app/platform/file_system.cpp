#include "platform/file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include <fcntl.h>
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

std::optional<std::string> readFileBytes(const std::string& path) {
    // A folder opens like a file here but fails on the first read, which the
    // stream library reports by throwing; only regular files are read.
    if (!fileExists(path)) return std::nullopt;
    try {
        std::ifstream in(stdfs::path(path), std::ios::binary);
        if (!in) return std::nullopt;
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return bytes;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

namespace {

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

}  // namespace

bool writeFilePlain(const std::string& path, const std::string& bytes, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (folderExists(path)) return fail("a folder of that name exists");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return fail(std::strerror(errno));
    const bool written = writeAll(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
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
    const stdfs::path target = stdfs::path(path);
    if (folderExists(path)) return fail("a folder of that name exists");
    stdfs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::string tmpName;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        tmpName = (folder / ("." + target.filename().string() + ".tmp" + std::to_string(temporarySuffix()))).string();
        fd = ::open(tmpName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) return fail(std::strerror(errno));
    }
    if (fd < 0) return fail("no temporary file could be created");
    if (!writeAll(fd, bytes)) {
        std::string why = std::strerror(errno);
        ::close(fd);
        ::unlink(tmpName.c_str());
        return fail(why);
    }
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
