#include "support/trace_open.h"

#include <cerrno>
#include <climits>
#include <deque>
#include <optional>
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

// What the link `name` of the folder holds; nothing when it is no link.
std::optional<std::string> linkTarget(int dirFd, const std::string& name) {
    std::vector<char> buf(PATH_MAX);
    const ssize_t n = ::readlinkat(dirFd, name.c_str(), buf.data(), buf.size());
    if (n <= 0 || n >= static_cast<ssize_t>(buf.size())) return std::nullopt;
    return std::string(buf.data(), static_cast<std::size_t>(n));
}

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

}  // namespace

int openTraceFile(const std::string& name) {
    Fd base(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!base.valid()) return -1;
    const std::optional<std::string> real = realPathOf(base.get());
    // The folders walked into, the current folder first: ".." never climbs
    // above it, and no name is handed to the kernel with a link in it.
    std::vector<Fd> stack;
    stack.emplace_back(::fcntl(base.get(), F_DUPFD_CLOEXEC, 0));
    if (!stack.back().valid()) return -1;
    std::deque<std::string> queue = partsOf(name);
    int links = 0;
    while (!queue.empty()) {
        const std::string n = std::move(queue.front());
        queue.pop_front();
        if (n == ".") continue;
        if (n == "..") {
            if (stack.size() == 1) return -1;
            stack.pop_back();
            continue;
        }
        const int top = stack.back().get();
        struct stat st {};
        const bool exists = ::fstatat(top, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        if (!exists && errno != ENOENT) return -1;
        if (exists && S_ISLNK(st.st_mode)) {
            if (++links > kMaxLinks) return -1;
            std::optional<std::string> target = linkTarget(top, n);
            if (!target || target->empty()) return -1;
            if ((*target)[0] == '/') {
                if (!real || target->compare(0, real->size(), *real) != 0 ||
                    (target->size() > real->size() && (*target)[real->size()] != '/'))
                    return -1;
                stack.resize(1);
                *target = target->substr(real->size());
            }
            std::deque<std::string> parts = partsOf(*target);
            // A link to the folder itself or above it names no file.
            if (parts.empty()) return -1;
            queue.insert(queue.begin(), parts.begin(), parts.end());
            continue;
        }
        if (!queue.empty()) {
            Fd next(::openat(top, n.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!next.valid()) return -1;
            stack.push_back(std::move(next));
            continue;
        }
        // The file itself: nothing but a regular one is even opened, since
        // opening a device can act on it and a FIFO would hold the engine.
        if (exists && !S_ISREG(st.st_mode)) return -1;
        Fd fd(::openat(top, n.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
        if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
        return fd.release();
    }
    return -1;
}

}  // namespace ovix::engine
