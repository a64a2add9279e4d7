#include "support/trace_open.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ovix::engine {

namespace {

constexpr int kMaxLinks = 40;

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(Fd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    Fd& operator=(Fd&& o) noexcept {
        if (this != &o) {
            if (fd_ >= 0) ::close(fd_);
            fd_ = std::exchange(o.fd_, -1);
        }
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

std::deque<std::string> partsOf(const std::string& path) {
    std::deque<std::string> parts;
    std::string cur;
    for (char c : path) {
        if (c != '/') {
            cur += c;
        } else if (!cur.empty()) {
            parts.push_back(std::move(cur));
            cur.clear();
        }
    }
    if (!cur.empty()) parts.push_back(std::move(cur));
    return parts;
}

// What the link `name` of the folder holds; nothing, with errno set, when it
// is no link (any more: EINVAL, or ENOENT when the name is gone) or holds
// more than a path.
std::optional<std::string> linkTarget(int dirFd, const std::string& name) {
    std::vector<char> buf(PATH_MAX);
    const ssize_t n = ::readlinkat(dirFd, name.c_str(), buf.data(), buf.size());
    if (n < 0) return std::nullopt;
    if (n >= static_cast<ssize_t>(buf.size())) {
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    return std::string(buf.data(), static_cast<std::size_t>(n));
}

// Whether a name looked at a moment ago has changed since: a link that is
// no link any more, or gone, or a folder that has become a link. It is then
// looked at again, as the program's own writer does, so that a race ends in
// the same worded refusals as a name that stands still.
bool changedSinceItsLook(int err) { return err == EINVAL || err == ENOENT || err == ELOOP || err == ENOTDIR; }

// The real path of the folder ("" for "/"), for absolute links leading
// back into it; nothing when it cannot be told.
std::optional<std::string> realPathOf(int fd) {
    char buf[PATH_MAX];
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(proc.c_str(), buf, sizeof buf);
    if (n <= 0 || n >= static_cast<ssize_t>(sizeof buf) || buf[0] != '/') return std::nullopt;
    std::string real(buf, static_cast<std::size_t>(n));
    return real == "/" ? std::string() : real;
}

// The file a name of the current folder leads to: the folder that holds it
// and its last name there, reached one name at a time and never through a
// link that leads out of the current folder.
struct Spot {
    Fd dir;
    std::string name;
    bool exists = false;
    struct stat st {};
};

// A spot, or why there is none, worded as the program words the same
// refusal of its own run traces.
struct Found {
    std::optional<Spot> spot;
    std::string why;
};

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// The last name of a path, as a message names the file.
std::string lastNameOf(const std::string& name) {
    const std::deque<std::string> parts = partsOf(name);
    return parts.empty() ? name : parts.back();
}

Found failed(int err) { return {std::nullopt, std::strerror(err)}; }

Found findTraceFile(const std::string& name) {
    Fd base(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!base.valid()) return failed(errno);
    const std::optional<std::string> real = realPathOf(base.get());
    const auto outside = [&]() -> Found {
        return {std::nullopt, quoted(lastNameOf(name)) + " lies outside its folder " +
                                  (real ? (real->empty() ? std::string("/") : *real) : std::string(".")) + "."};
    };
    // The folders walked into, the current folder first: ".." never climbs
    // above it, and no name is handed to the kernel with a link in it.
    std::vector<Fd> stack;
    stack.emplace_back(::fcntl(base.get(), F_DUPFD_CLOEXEC, 0));
    if (!stack.back().valid()) return failed(errno);
    std::deque<std::string> queue = partsOf(name);
    int links = 0;
    while (!queue.empty()) {
        std::string n = std::move(queue.front());
        queue.pop_front();
        if (n == ".") continue;
        if (n == "..") {
            if (stack.size() == 1) return outside();
            stack.pop_back();
            continue;
        }
        const int top = stack.back().get();
        struct stat st {};
        const bool exists = ::fstatat(top, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        if (!exists && errno != ENOENT) return failed(errno);
        if (exists && S_ISLNK(st.st_mode)) {
            if (++links > kMaxLinks) return failed(ELOOP);
            std::optional<std::string> target = linkTarget(top, n);
            if (!target && changedSinceItsLook(errno)) {
                queue.push_front(std::move(n));
                continue;
            }
            if (!target) return failed(errno);
            if (target->empty()) return outside();
            if ((*target)[0] == '/') {
                if (!real || target->compare(0, real->size(), *real) != 0 ||
                    (target->size() > real->size() && (*target)[real->size()] != '/'))
                    return outside();
                stack.resize(1);
                *target = target->substr(real->size());
            }
            std::deque<std::string> parts = partsOf(*target);
            // A link to the folder itself or above it names no file.
            if (parts.empty()) return outside();
            queue.insert(queue.begin(), parts.begin(), parts.end());
            continue;
        }
        if (!queue.empty()) {
            Fd next(::openat(top, n.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!next.valid()) {
                const int err = errno;
                // A folder that became a link (or went) since its look.
                if (exists && S_ISDIR(st.st_mode) && changedSinceItsLook(err) && ++links <= kMaxLinks) {
                    queue.push_front(std::move(n));
                    continue;
                }
                return failed(err);
            }
            stack.push_back(std::move(next));
            continue;
        }
        return {Spot{std::move(stack.back()), std::move(n), exists, st}, {}};
    }
    return {std::nullopt, quoted(name) + " is not a regular file."};
}

// How many of the bytes were written before a write failed.
std::size_t writeUpTo(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        if (n == 0) {
            errno = EIO;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

// Puts a new file with the bytes under the spot's name: the old regular
// file's name is removed and the new file created exclusively under it, so
// no file that exists is opened for writing and every other name of the old
// file (a hard link, planted or raced in meanwhile) keeps its bytes. No
// rename: one over an existing file makes ext4 write the new file out at
// once, at many times the cost of a trace, which need not survive a crash.
// A name made again in between is left as it is and nothing is written.
// The new file takes the old one's permission bits, and its owner and group
// where the process may set them. Empty when written, else why not.
std::string freshAt(const Spot& s, const std::string& shown, std::string_view bytes) {
    // Whatever took the name since it was looked at is only unlinked (a
    // folder not even that, and refused as the look would have refused it),
    // never opened.
    if (s.exists && ::unlinkat(s.dir.get(), s.name.c_str(), 0) != 0 && errno != ENOENT)
        return errno == EISDIR ? quoted(shown) + " is not a regular file." : std::strerror(errno);
    // Until the old file's owner and bits have gone over, only the running
    // user may read the new one.
    Fd fd(::openat(s.dir.get(), s.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                   s.exists ? 0600 : 0666));
    if (!fd.valid()) {
        if (errno != EEXIST) return std::strerror(errno);
        return quoted(shown) + " appeared again while it was being written and was left as it is.";
    }
    struct stat made {};
    bool written = ::fstat(fd.get(), &made) == 0;
    if (written && s.exists) {
        if (made.st_uid != s.st.st_uid || made.st_gid != s.st.st_gid)
            (void)::fchown(fd.get(), s.st.st_uid, s.st.st_gid);
        // After the owner: a change of owner clears the set-id bits.
        written = ::fchmod(fd.get(), s.st.st_mode & 07777) == 0;
    }
    if (written && writeUpTo(fd.get(), bytes) != bytes.size()) written = false;
    int err = written ? 0 : errno;
    if (::close(fd.release()) != 0 && written) {
        written = false;
        err = errno;
    }
    if (written) return {};
    // A part of a trace is not left to pass for the whole; the name is
    // removed only while it is still the file made here.
    struct stat now {};
    if (::fstatat(s.dir.get(), s.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == made.st_dev &&
        now.st_ino == made.st_ino)
        ::unlinkat(s.dir.get(), s.name.c_str(), 0);
    return std::strerror(err != 0 ? err : EIO);
}

}  // namespace

bool createFileIfMissing(const std::string& name) {
    const Found found = findTraceFile(name);
    if (!found.spot) return false;
    const Spot& spot = *found.spot;
    if (spot.exists) return true;
    // Only a new file is made: a name that appeared since the look-up, a
    // hard link of a file elsewhere perhaps, is left as it is.
    Fd fd(::openat(spot.dir.get(), spot.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    return fd.valid() || errno == EEXIST;
}

std::string writeTraceFile(const std::string& name, std::string_view bytes) {
    const Found found = findTraceFile(name);
    if (!found.spot) return found.why;
    const Spot& spot = *found.spot;
    const std::string shown = lastNameOf(name);
    // Nothing but a regular file is replaced; a FIFO or device under the
    // name is never opened, so it can neither hold the engine nor be acted on.
    if (spot.exists && !S_ISREG(spot.st.st_mode)) return quoted(shown) + " is not a regular file.";
    // Nor is a file this user may not write, though the folder would let a
    // new file take its name: that file would be the user's, not its owner's.
    if (spot.exists && ::faccessat(spot.dir.get(), spot.name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0 &&
        errno == EACCES)
        return quoted(shown) + " may not be written: its permissions do not let this user change it.";
    return freshAt(spot, shown, bytes);
}

}  // namespace ovix::engine
