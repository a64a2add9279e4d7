#include "platform/beneath.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ovix::fs {

namespace {

std::atomic<bool> stepByStep{false};

// As many links as the kernel follows in one look-up.
constexpr int kMaxLinks = 40;
// Folders below the one removed; the library's entries hold none.
constexpr int kMaxRemoveDepth = 32;

class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    Fd& operator=(Fd&& o) noexcept {
        if (this != &o) {
            reset();
            fd_ = std::exchange(o.fd_, -1);
        }
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    // Gives the descriptor up without closing it.
    int release() { return std::exchange(fd_, -1); }
    // Closes now and tells whether the close succeeded (a late write error).
    bool close() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_ = -1;
};

Fd duplicate(const Fd& fd) { return Fd(::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0)); }

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

Outcome faultOf(Fault f, std::string why) {
    Outcome o;
    o.fault = f;
    o.why = std::move(why);
    return o;
}

Outcome failed(int err) {
    Outcome o = faultOf(Fault::Failed, std::strerror(err));
    o.error = err;
    return o;
}

Outcome notAFile(const std::string& name) { return faultOf(Fault::NotAFile, quoted(name) + " is not a regular file."); }

Outcome notWritable(const std::string& name) {
    return faultOf(Fault::NotWritable, quoted(name) + " may not be written: its permissions do not let this user "
                                                      "change it.");
}

std::size_t nameLimitOf(int dirFd) {
    const long n = ::fpathconf(dirFd, _PC_NAME_MAX);
    return n > 0 ? static_cast<std::size_t>(n) : static_cast<std::size_t>(NAME_MAX);
}

Outcome tooLong(const std::string& name, std::size_t limit) {
    Outcome o = faultOf(Fault::TooLong, "The name " + quoted(name) + " is too long: a file name may have at most " +
                                            std::to_string(limit) + " bytes.");
    o.nameLimit = limit;
    return o;
}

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

std::string lastPartOf(const Place& p) {
    for (const std::string* s : {&p.rest, &p.fixed, &p.root}) {
        const std::deque<std::string> parts = partsOf(*s);
        if (!parts.empty()) return parts.back();
    }
    return p.root;
}

// The folder everything of a place is resolved beneath.
struct Base {
    Fd fd;
    // Its real path ("" for "/"), for absolute links that lead back into
    // it; nothing when it cannot be told, and every absolute link then
    // counts as leading out.
    std::optional<std::string> real;
    std::string shown;  // how a message names it
    std::string file;   // how a message names the file
};

Outcome outside(const Base& b) {
    return faultOf(Fault::Outside, quoted(b.file) + " lies outside its folder " + b.shown + ".");
}

std::optional<std::string> realPathOf(int fd) {
    char buf[PATH_MAX];
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(proc.c_str(), buf, sizeof buf);
    if (n <= 0 || n >= static_cast<ssize_t>(sizeof buf) || buf[0] != '/') return std::nullopt;
    std::string real(buf, static_cast<std::size_t>(n));
    if (real == "/") return std::string();
    return real;
}

// What a link holds. Nothing when the name is no longer a link (it was
// replaced since it was met): the caller looks again.
enum class LinkRead { Read, NotALink, Gone };

LinkRead readLink(int dirFd, const std::string& name, std::string& target) {
    struct stat st {};
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return LinkRead::Gone;
    if (!S_ISLNK(st.st_mode)) return LinkRead::NotALink;
    std::vector<char> buf(PATH_MAX);
    const ssize_t n = ::readlinkat(dirFd, name.c_str(), buf.data(), buf.size());
    if (n <= 0 || n >= static_cast<ssize_t>(buf.size())) return LinkRead::Gone;
    target.assign(buf.data(), static_cast<std::size_t>(n));
    return LinkRead::Read;
}

// A link's target as a path relative to the base: a relative target is taken
// from the link's own folder `from` (relative to the base), an absolute one
// must lie in the base's real path. Nothing when it leads out.
std::optional<std::string> linkBeneath(const Base& b, const std::string& from, const std::string& target) {
    if (target.empty()) return std::nullopt;
    if (target[0] != '/') return from.empty() ? target : from + "/" + target;
    if (!b.real) return std::nullopt;
    const std::string& real = *b.real;
    if (target.compare(0, real.size(), real) != 0) return std::nullopt;
    if (target.size() > real.size() && target[real.size()] != '/') return std::nullopt;
    return target.substr(real.size());
}

enum class Missing {
    Fail,    // a missing folder is a failure
    Create,  // created
    Stop,    // the walk ends there (a probe: what follows would be made beneath)
};

struct Walk {
    Fd dir;                        // the folder reached
    bool stopped = false;          // with Missing::Stop: a folder on the way is missing
    std::deque<std::string> left;  // then the names not reached
};

// Walks the folders `rel` from `start` one name at a time, never letting
// the kernel follow a link. A link met on the way is followed by hand when
// `links` is given and it stays beneath that base (".." never climbs above
// the base); without `links` every link counts as leading out.
Outcome walkFolders(const Fd& start, const std::string& rel, Missing missing, const Base* links, const Base& shown,
                    Walk& w) {
    // The kernel's own beneath-resolution, where it has it: one call for the
    // plain case. Any refusal (a link it will not follow, an absolute link
    // that leads back in, a kernel without it) is decided by the walk below.
    if (links && missing != Missing::Create && !stepByStep.load(std::memory_order_relaxed)) {
        open_how how{};
        how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
        const std::string path = partsOf(rel).empty() ? std::string(".") : rel;
        const long fd = ::syscall(SYS_openat2, start.get(), path.c_str(), &how, sizeof how);
        if (fd >= 0) {
            w.dir = Fd(static_cast<int>(fd));
            return {};
        }
    }

    std::vector<Fd> stack;
    stack.push_back(duplicate(start));
    if (!stack.back().valid()) return failed(errno);
    std::deque<std::string> queue = partsOf(rel);
    int followed = 0;
    int retries = 0;
    while (!queue.empty()) {
        std::string name = std::move(queue.front());
        queue.pop_front();
        if (name == ".") continue;
        if (name == "..") {
            if (stack.size() == 1) return outside(shown);
            stack.pop_back();
            continue;
        }
        const int top = stack.back().get();
        const std::size_t limit = nameLimitOf(top);
        if (name.size() > limit) return tooLong(name, limit);
        Fd next(::openat(top, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.valid()) {
            stack.push_back(std::move(next));
            continue;
        }
        const int err = errno;
        if (err == ENOENT) {
            if (missing == Missing::Stop) {
                queue.push_front(std::move(name));
                w.stopped = true;
                w.left = std::move(queue);
                w.dir = std::move(stack.back());
                return {};
            }
            if (missing == Missing::Create && ++retries <= kMaxLinks) {
                if (::mkdirat(top, name.c_str(), 0777) != 0 && errno != EEXIST) return failed(errno);
                queue.push_front(std::move(name));
                continue;
            }
            return failed(err);
        }
        if (err == ENOTDIR || err == ELOOP) {
            std::string target;
            const LinkRead r = readLink(top, name, target);
            if (r == LinkRead::NotALink) return failed(ENOTDIR);
            if (++followed > kMaxLinks) return failed(ELOOP);
            if (r == LinkRead::Gone) {
                queue.push_front(std::move(name));
                continue;
            }
            if (!links) return outside(shown);
            // Relative to the folder the link stands in: the names still to
            // go follow the target's.
            if (target.empty()) return outside(shown);
            if (target[0] == '/') {
                const auto inside = linkBeneath(*links, "", target);
                if (!inside) return outside(shown);
                stack.resize(1);
                target = *inside;
            }
            std::deque<std::string> parts = partsOf(target);
            queue.insert(queue.begin(), parts.begin(), parts.end());
            continue;
        }
        if (err == ENAMETOOLONG) return tooLong(name, limit);
        return failed(err);
    }
    w.dir = std::move(stack.back());
    return {};
}

// Opens the root as given and walks its fixed part, no link allowed there.
// With Missing::Stop a missing fixed folder ends in w.stopped, as in
// walkFolders.
Outcome openBase(const Place& p, Missing missing, Base& b, Walk& w) {
    b.file = lastPartOf(p);
    b.shown = p.fixed.empty() ? p.root : p.fixed;
    const std::string root = p.root.empty() ? std::string(".") : p.root;
    Fd rootFd(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!rootFd.valid()) return failed(errno);
    const Outcome o = walkFolders(rootFd, p.fixed, missing, nullptr, b, w);
    if (!o.ok() || w.stopped) return o;
    b.fd = std::move(w.dir);
    b.real = realPathOf(b.fd.get());
    return {};
}

// The names not reached in a probe must fit the folder they would be made in.
Outcome namesFit(const Walk& w, const std::deque<std::string>& more) {
    const std::size_t limit = nameLimitOf(w.dir.get());
    for (const auto* names : {&w.left, &more})
        for (const std::string& n : *names)
            if (n.size() > limit) return tooLong(n, limit);
    return {};
}

enum class LastLink { Follow, Refuse };

// The file a place names: the folder that holds it and its name there.
struct Spot {
    Fd dir;
    std::string name;  // empty when the place names a folder itself
    bool exists = false;
    struct stat st {};
    bool beyondMissing = false;  // a probe met a missing folder before it
};

// Splits a relative path into its folder part and last name; a path whose
// last name is "." or ".." (or that is empty) names a folder.
std::pair<std::string, std::string> splitLast(const std::string& rel) {
    std::deque<std::string> parts = partsOf(rel);
    if (parts.empty() || parts.back() == "." || parts.back() == "..") return {rel, std::string()};
    std::string name = std::move(parts.back());
    parts.pop_back();
    std::string folder;
    for (const std::string& p : parts) folder += (folder.empty() ? "" : "/") + p;
    return {folder, name};
}

Outcome locate(const Base& b, const std::string& rest, LastLink last, Missing missing, Spot& s) {
    std::string rel = rest;
    for (int hops = 0;; ++hops) {
        if (hops > kMaxLinks) return failed(ELOOP);
        auto [folder, name] = splitLast(rel);
        Walk w;
        const Outcome o = walkFolders(b.fd, folder, missing, &b, b, w);
        if (!o.ok()) return o;
        if (w.stopped) {
            s.beyondMissing = true;
            return namesFit(w, name.empty() ? std::deque<std::string>{} : std::deque<std::string>{name});
        }
        s.dir = std::move(w.dir);
        s.name = name;
        if (name.empty()) {
            s.exists = ::fstat(s.dir.get(), &s.st) == 0;
            return {};
        }
        const std::size_t limit = nameLimitOf(s.dir.get());
        if (name.size() > limit) return tooLong(name, limit);
        if (::fstatat(s.dir.get(), name.c_str(), &s.st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) {
                s.exists = false;
                return {};
            }
            return errno == ENAMETOOLONG ? tooLong(name, limit) : failed(errno);
        }
        if (!S_ISLNK(s.st.st_mode)) {
            s.exists = true;
            return {};
        }
        if (last == LastLink::Refuse) return faultOf(Fault::Link, quoted(name) + " is a link.");
        std::string target;
        const LinkRead r = readLink(s.dir.get(), name, target);
        if (r == LinkRead::NotALink || r == LinkRead::Gone) continue;  // replaced meanwhile: look again
        const auto inside = linkBeneath(b, folder, target);
        if (!inside) return outside(b);
        rel = *inside;
    }
}

// Opens the base of a place and finds its file; a missing folder on the
// way fails (it is no probe).
Outcome find(const Place& p, LastLink last, Base& b, Spot& s) {
    Walk w;
    const Outcome o = openBase(p, Missing::Fail, b, w);
    if (!o.ok()) return o;
    return locate(b, p.rest, last, Missing::Fail, s);
}

// A file found may be replaced only when this user may write it. Its folder
// alone would let a new file take the name, and that file would be the
// user's, so the owner's group would lose what the old one let it read; a
// careful save leaves such a file alone. The kernel judges the bits (and
// any access list) for the effective user, as an open for writing would,
// and lets root write any. Only a refusal on the bits counts: any other
// answer leaves it to the write to find what stands in its way.
Outcome mayReplace(const Spot& s, const std::string& shown) {
    if (!s.exists || s.name.empty()) return {};
    if (::faccessat(s.dir.get(), s.name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0 || errno != EACCES)
        return {};
    return notWritable(shown);
}

bool writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

constexpr std::string_view kTemporaryHead = ".ovix";
constexpr std::string_view kTemporaryTail = ".tmp";
constexpr std::size_t kTemporaryLetters = 6;
// The engines once put their traces in place through temporaries of their
// own: the head and tail above around a decimal number of up to ten digits.
constexpr std::size_t kOldTraceDigits = 10;

// A short temporary name of its own, whatever the target's name: any file
// that exists can then be replaced. Seeded once: a seed from the system's
// entropy costs more than the rest of a small write.
std::string temporaryName() {
    thread_local std::minstd_rand generator{std::random_device{}()};
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name(kTemporaryHead);
    for (std::size_t k = 0; k < kTemporaryLetters; ++k) name += kChars[generator() % 36];
    return name.append(kTemporaryTail);
}

// Gives the new file the old one's owner and group where the process may
// (as root, or a group the user belongs to on a file of its own). Where it
// may not, the new file stays the running user's and is written all the
// same.
void keepOwnerAndGroup(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid) return;
    (void)::fchown(fd, old.st_uid, old.st_gid);
}

// The names in a folder, "." and ".." left out; false with errno set when
// it cannot be listed.
bool namesIn(int dirFd, std::vector<std::string>& names) {
    Fd listing(::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listing.valid()) return false;
    DIR* d = ::fdopendir(listing.get());
    if (!d) return false;
    listing.release();  // the listing owns the descriptor now
    while (const dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n != "." && n != "..") names.push_back(n);
    }
    ::closedir(d);
    return true;
}

Outcome emptyFolder(int dirFd, int depth) {
    if (depth > kMaxRemoveDepth) return failed(ELOOP);
    std::vector<std::string> names;
    if (!namesIn(dirFd, names)) return failed(errno);
    for (const std::string& n : names) {
        struct stat st {};
        if (::fstatat(dirFd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) continue;
            return failed(errno);
        }
        if (S_ISDIR(st.st_mode)) {
            Fd sub(::openat(dirFd, n.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!sub.valid()) return failed(errno);
            const Outcome o = emptyFolder(sub.get(), depth + 1);
            if (!o.ok()) return o;
            if (::unlinkat(dirFd, n.c_str(), AT_REMOVEDIR) != 0) return failed(errno);
        } else if (::unlinkat(dirFd, n.c_str(), 0) != 0 && errno != ENOENT) {
            return failed(errno);
        }
    }
    return {};
}

enum class Sync { Yes, No };

// Fills a new file; false with errno set when a write failed.
using Fill = std::function<bool(int fd)>;

// Until the old file's owner and bits have gone over, only the running user
// may read a new file: the old one may have been readable by fewer people
// than a new file is.
mode_t creationMode(const struct stat* old) { return old ? 0600 : 0644; }

// Gives a new file the old one's owner, group and permission bits (with
// `old`, its status) and fills it; false with errno set when that failed.
bool fillNewFile(int fd, const struct stat* old, const Fill& fill, Sync sync) {
    if (old) {
        keepOwnerAndGroup(fd, *old);
        // After the owner: a change of owner clears the set-id bits.
        if (::fchmod(fd, old->st_mode & 07777) != 0) return false;
    }
    if (!fill(fd)) return false;
    return sync == Sync::No || ::fsync(fd) == 0;
}

// Writes a temporary file beside the spot's name and renames it over that
// name, so the file under it is a new one and whatever else shared the old
// file (another hard link, planted or raced in meanwhile) keeps its bytes:
// no file that exists is ever opened for writing, and until the rename the
// old file stands whole.
// The first half of replaceAt: the new file written whole under a temporary
// name beside the spot's name, *tmp that name. A failure leaves no
// temporary file.
Outcome stageAt(const Spot& s, const struct stat* old, const Fill& fill, Sync sync, std::string& tmp) {
    Fd fd;
    for (int attempt = 0; attempt < 16 && !fd.valid(); ++attempt) {
        tmp = temporaryName();
        fd = Fd(::openat(s.dir.get(), tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         creationMode(old)));
        if (!fd.valid() && errno != EEXIST) return failed(errno);
    }
    if (!fd.valid()) return faultOf(Fault::Failed, "No temporary file could be created.");
    if (!fillNewFile(fd.get(), old, fill, sync) || !fd.close()) {
        const int err = errno;
        fd.reset();
        ::unlinkat(s.dir.get(), tmp.c_str(), 0);
        return failed(err);
    }
    return {};
}

Outcome replaceAt(const Spot& s, const struct stat* old, const Fill& fill, Sync sync) {
    std::string tmp;
    if (Outcome o = stageAt(s, old, fill, sync, tmp); !o.ok()) return o;
    if (::renameat(s.dir.get(), tmp.c_str(), s.dir.get(), s.name.c_str()) != 0) {
        const int err = errno;
        ::unlinkat(s.dir.get(), tmp.c_str(), 0);
        return failed(err);
    }
    return {};
}

// Puts a new file under the spot's name without a rename: the old regular
// file's name is removed and the new file created exclusively under it, so
// no file that exists is opened for writing and every other name of the old
// file (a hard link, planted or raced in meanwhile) keeps its bytes. A rename
// over an existing file makes ext4 write the new one out at once, at many
// times the cost of a small trace; output that nobody reads back need not
// survive a crash whole. A name made again in between by someone else is
// left as it is and the write refused: it is never opened.
Outcome freshAt(const Spot& s, const std::string& shown, const Fill& fill) {
    const struct stat* old = s.exists ? &s.st : nullptr;
    // The name was a regular file when it was looked at; should something
    // else have taken it since, the removal fails on a folder (refused as
    // the look would have refused it), and whatever it removed was only a
    // name: nothing under it is opened either way.
    if (old && ::unlinkat(s.dir.get(), s.name.c_str(), 0) != 0 && errno != ENOENT)
        return errno == EISDIR ? notAFile(shown) : failed(errno);
    Fd fd(::openat(s.dir.get(), s.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                   creationMode(old)));
    if (!fd.valid()) {
        if (errno != EEXIST) return failed(errno);
        return faultOf(Fault::Failed,
                       quoted(shown) + " appeared again while it was being written and was left as it is.");
    }
    struct stat made {};
    if (::fstat(fd.get(), &made) == 0 && fillNewFile(fd.get(), old, fill, Sync::No) && fd.close()) return {};
    // A part of the output is not left to pass for the whole; the name is
    // removed only while it is still the file made here.
    const int err = errno;
    fd.reset();
    struct stat now {};
    if (::fstatat(s.dir.get(), s.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == made.st_dev &&
        now.st_ino == made.st_ino)
        ::unlinkat(s.dir.get(), s.name.c_str(), 0);
    return failed(err);
}

enum class Put { Replace, Fresh };

// The spot of the file the place names, links staying beneath followed,
// when a new file may be put there: nothing stands under the name, or a
// regular file this user may replace. Nothing under the name is opened, so
// a FIFO or device there cannot hold the write or be acted on.
Outcome findReplaceable(const Place& p, Base& b, Spot& s) {
    if (Outcome o = find(p, LastLink::Follow, b, s); !o.ok()) return o;
    if (s.name.empty() || (s.exists && !S_ISREG(s.st.st_mode))) return notAFile(b.file);
    return mayReplace(s, b.file);
}

// The file the place names gets a new file with the bytes.
Outcome putNewFile(const Place& p, std::string_view bytes, Put put, Sync sync) {
    Base b;
    Spot s;
    if (Outcome o = findReplaceable(p, b, s); !o.ok()) return o;
    failWritesBeyondTheFileSizeLimit();
    const Fill fill = [&](int fd) { return writeAll(fd, bytes); };
    if (put == Put::Fresh) return freshAt(s, b.file, fill);
    return replaceAt(s, s.exists ? &s.st : nullptr, fill, sync);
}

// ---- the record of a set's renames ----

constexpr std::string_view kRecordTail = ".renames";
constexpr std::string_view kRecordHead = "OVIX renames\n";
constexpr std::size_t kMaxRecordBytes = 64 * 1024;

std::function<void(std::size_t)> afterRenameHook;

// Makes the names in each folder last across a power loss (each folder once).
bool syncFolders(const std::vector<const Fd*>& folders) {
    std::vector<std::pair<dev_t, ino_t>> done;
    for (const Fd* f : folders) {
        struct stat st {};
        if (::fstat(f->get(), &st) != 0) return false;
        const std::pair<dev_t, ino_t> id{st.st_dev, st.st_ino};
        if (std::find(done.begin(), done.end(), id) != done.end()) continue;
        done.push_back(id);
        Fd listing(::openat(f->get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!listing.valid() || ::fsync(listing.get()) != 0) return false;
    }
    return true;
}

// Puts the record in the base folder under a name of its own (*name), whole
// and on the disk; a failure leaves no record and no temporary file.
Outcome writeRecord(const Base& b, const std::string& lines, std::string& name) {
    Spot s;
    s.dir = duplicate(b.fd);
    if (!s.dir.valid()) return failed(errno);
    std::string tmp;
    if (Outcome o = stageAt(s, nullptr, [&](int fd) { return writeAll(fd, lines); }, Sync::Yes, tmp); !o.ok())
        return o;
    name = temporaryName();
    name.replace(name.size() - kTemporaryTail.size(), kTemporaryTail.size(), kRecordTail);
    if (::renameat(s.dir.get(), tmp.c_str(), s.dir.get(), name.c_str()) != 0 ||
        !syncFolders({&s.dir})) {
        const int err = errno;
        ::unlinkat(s.dir.get(), tmp.c_str(), 0);
        ::unlinkat(s.dir.get(), name.c_str(), 0);
        name.clear();
        return failed(err);
    }
    return {};
}

// One rename a record names: the temporary file, beside the file it goes
// over, and that file's place beneath the record's folder.
struct RecordedRename {
    std::string tmp;
    std::string rest;
};

// The renames of the program's own record, written whole before its first
// rename; nothing for anything else under a record's name.
std::optional<std::vector<RecordedRename>> readRecord(int dirFd, const std::string& recordName) {
    Fd in(::openat(dirFd, recordName.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!in.valid() || ::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::size_t>(st.st_size) > kMaxRecordBytes)
        return std::nullopt;
    std::string lines(static_cast<std::size_t>(st.st_size), '\0');
    if (::read(in.get(), lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) return std::nullopt;
    if (!lines.starts_with(kRecordHead) || !lines.ends_with("\n")) return std::nullopt;
    std::vector<RecordedRename> renames;
    std::size_t at = kRecordHead.size();
    while (at < lines.size()) {
        const std::size_t end = lines.find('\n', at);
        const std::string line = lines.substr(at, end - at);
        at = end + 1;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) return std::nullopt;
        RecordedRename r{line.substr(0, tab), line.substr(tab + 1)};
        if (!isTemporaryName(r.tmp)) return std::nullopt;
        renames.push_back(std::move(r));
    }
    return renames;
}

// Finishes the renames one record names, its lines resolved beneath `b`
// (the folder it lies in): a temporary file still there goes over its
// file; one gone was put in place already. True when every file is in
// place, and the record is then removed.
bool finishRecord(const Base& b, int dirFd, const std::string& recordName) {
    const auto renames = readRecord(dirFd, recordName);
    if (!renames) return false;
    bool whole = true;
    std::vector<Fd> folders;
    for (const RecordedRename& r : *renames) {
        Spot s;
        if (!locate(b, r.rest, LastLink::Follow, Missing::Fail, s).ok() || s.name.empty()) {
            whole = false;
            continue;
        }
        struct stat t {};
        if (::fstatat(s.dir.get(), r.tmp.c_str(), &t, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) whole = false;
            continue;
        }
        if (!S_ISREG(t.st_mode) || ::renameat(s.dir.get(), r.tmp.c_str(), s.dir.get(), s.name.c_str()) != 0) {
            whole = false;
            continue;
        }
        folders.push_back(std::move(s.dir));
    }
    std::vector<const Fd*> synced;
    for (const Fd& f : folders) synced.push_back(&f);
    if (!whole || !syncFolders(synced)) return false;
    return ::unlinkat(dirFd, recordName.c_str(), 0) == 0;
}

int finishRecordsIn(const Place& base, int depthLeft) {
    Base b;
    Walk w;
    if (!openBase(base, Missing::Fail, b, w).ok()) return 0;
    std::vector<std::string> names;
    if (!namesIn(b.fd.get(), names)) return 0;
    int finished = 0;
    for (const std::string& n : names) {
        struct stat st {};
        if (::fstatat(b.fd.get(), n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            // Not through a link: a folder is walked as a real folder of the
            // one before it, or not at all.
            if (depthLeft > 0) finished += finishRecordsIn({base.root, base.fixed + "/" + n, ""}, depthLeft - 1);
        } else if (S_ISREG(st.st_mode) && isRenameRecordName(n) && finishRecord(b, b.fd.get(), n)) {
            ++finished;
        }
    }
    return finished;
}

// The program's own records among the names of a folder.
std::vector<std::string> recordsAmong(int dirFd, const std::vector<std::string>& names) {
    std::vector<std::string> records;
    for (const std::string& n : names) {
        struct stat st {};
        if (isRenameRecordName(n) && ::fstatat(dirFd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode))
            records.push_back(n);
    }
    return records;
}

// The program's own records in a folder, by name.
std::vector<std::string> recordsIn(int dirFd) {
    std::vector<std::string> names;
    if (!namesIn(dirFd, names)) return {};
    return recordsAmong(dirFd, names);
}

// Removes the temporaries killed replaces left in a folder and its folders
// down to `depthLeft` levels, never through a link. A record names the new
// files of a set still waiting to be put in place, in its own folder or
// below it: `kept` gathers them on the way down, before the names of the
// folder they lie in are judged, and they stay.
int removeTemporariesIn(int dirFd, int depthLeft, std::set<std::string>& kept) {
    std::vector<std::string> names;
    if (!namesIn(dirFd, names)) return 0;
    for (const std::string& record : recordsAmong(dirFd, names))
        if (const auto renames = readRecord(dirFd, record))
            for (const RecordedRename& r : *renames) kept.insert(r.tmp);
    int removed = 0;
    for (const std::string& n : names) {
        struct stat st {};
        if (::fstatat(dirFd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            if (depthLeft <= 0) continue;
            // Not through a link: one swapped in since the look is refused here.
            Fd sub(::openat(dirFd, n.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (sub.valid()) removed += removeTemporariesIn(sub.get(), depthLeft - 1, kept);
        } else if ((S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) && isTemporaryName(n) && !kept.contains(n) &&
                   ::unlinkat(dirFd, n.c_str(), 0) == 0) {
            ++removed;
        }
    }
    return removed;
}


// The folder a place names (root/fixed/rest), link-free, as the base of
// the records in it.
Place recordFolder(const Place& p) {
    std::string fixed = p.fixed;
    for (const std::string& part : partsOf(p.rest)) fixed += (fixed.empty() ? "" : "/") + part;
    return {p.root, fixed, ""};
}

}  // namespace

void resolveStepByStepForTests(bool on) { stepByStep.store(on); }

// Looked at on every write, not once: whatever set the disposition back
// since (a library, a test) cannot let a later write end the process.
void failWritesBeyondTheFileSizeLimit() {
    struct sigaction now {};
    if (::sigaction(SIGXFSZ, nullptr, &now) != 0) return;
    if ((now.sa_flags & SA_SIGINFO) != 0 || now.sa_handler != SIG_DFL) return;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    (void)::sigaction(SIGXFSZ, &ignore, nullptr);
}

bool isTemporaryName(std::string_view name) {
    if (!name.starts_with(kTemporaryHead) || !name.ends_with(kTemporaryTail)) return false;
    if (name.size() <= kTemporaryHead.size() + kTemporaryTail.size()) return false;
    const std::string_view middle =
        name.substr(kTemporaryHead.size(), name.size() - kTemporaryHead.size() - kTemporaryTail.size());
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto letterOrDigit = [&](char c) { return digit(c) || (c >= 'a' && c <= 'z'); };
    if (middle.size() == kTemporaryLetters && std::all_of(middle.begin(), middle.end(), letterOrDigit)) return true;
    return middle.size() <= kOldTraceDigits && std::all_of(middle.begin(), middle.end(), digit);
}

bool isRenameRecordName(std::string_view name) {
    if (!name.starts_with(kTemporaryHead) || !name.ends_with(kRecordTail)) return false;
    if (name.size() != kTemporaryHead.size() + kTemporaryLetters + kRecordTail.size()) return false;
    const std::string_view middle = name.substr(kTemporaryHead.size(), kTemporaryLetters);
    return std::all_of(middle.begin(), middle.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

int finishInterruptedReplaces(const Place& p, int depth) {
    // Beneath the folder, link-free, as removeLeftoverTemporaries walks it.
    return finishRecordsIn(recordFolder(p), depth);
}

std::vector<std::string> unfinishedReplaces(const Place& p) {
    std::vector<std::string> waiting;
    Base b;
    Walk w;
    if (!openBase(recordFolder(p), Missing::Fail, b, w).ok()) return waiting;
    for (const std::string& record : recordsIn(b.fd.get())) {
        const auto renames = readRecord(b.fd.get(), record);
        if (!renames) continue;
        for (const RecordedRename& r : *renames) {
            Spot s;
            struct stat t {};
            if (locate(b, r.rest, LastLink::Follow, Missing::Fail, s).ok() && !s.name.empty() &&
                ::fstatat(s.dir.get(), r.tmp.c_str(), &t, AT_SYMLINK_NOFOLLOW) == 0)
                waiting.push_back(r.rest);
        }
    }
    return waiting;
}

void afterEachRenameOfASetForTests(std::function<void(std::size_t)> hook) { afterRenameHook = std::move(hook); }

int removeLeftoverTemporaries(const Place& p, int depth) {
    Base b;
    Walk base;
    if (!openBase(p, Missing::Fail, b, base).ok()) return 0;
    // No link on the way either: what lies behind one is not the program's.
    Walk w;
    if (!walkFolders(b.fd, p.rest, Missing::Fail, nullptr, b, w).ok()) return 0;
    // A record left unfinished still needs the new files it names.
    std::set<std::string> kept;
    return removeTemporariesIn(w.dir.get(), depth, kept);
}

Place placeOfPath(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return {".", "", path};
    if (slash == 0) return {"/", "", path.substr(1)};
    return {path.substr(0, slash), "", path.substr(slash + 1)};
}

Outcome checkBeneath(const Place& p) {
    Base b;
    Walk w;
    Outcome o = openBase(p, Missing::Stop, b, w);
    if (!o.ok()) return o;
    if (w.stopped) return namesFit(w, partsOf(p.rest));
    Spot s;
    o = locate(b, p.rest, LastLink::Follow, Missing::Stop, s);
    if (!o.ok() || s.beyondMissing || (s.exists && !S_ISREG(s.st.st_mode))) return o;
    return mayReplace(s, b.file);
}

Outcome replaceBeneath(const Place& p, std::string_view bytes) { return putNewFile(p, bytes, Put::Replace, Sync::Yes); }

SetOutcome replaceAllBeneath(const std::vector<FileBytes>& files) {
    struct Staged {
        Spot spot;
        std::string tmp;
        struct stat made {};  // the new file, to know it again under the file's name
    };
    std::vector<Staged> staged;
    staged.reserve(files.size());
    const auto dropFrom = [&staged](std::size_t first) {
        for (std::size_t k = first; k < staged.size(); ++k)
            ::unlinkat(staged[k].spot.dir.get(), staged[k].tmp.c_str(), 0);
    };
    failWritesBeyondTheFileSizeLimit();
    Base first;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto fail = [&](Outcome o) {
            dropFrom(0);
            return SetOutcome{std::move(o), i, 0};
        };
        // The record names every file by its place beneath the first one's
        // folder, one a line.
        const Place& place = files[i].place;
        if (i > 0 && (place.root != files[0].place.root || place.fixed != files[0].place.fixed))
            return fail(faultOf(Fault::Failed, "The files of one set must lie beneath one folder."));
        if (place.rest.find_first_of("\t\r\n") != std::string::npos)
            return fail(faultOf(Fault::Failed, quoted(lastPartOf(place)) + " cannot be named in a record."));
        Base b;
        Spot s;
        if (Outcome o = findReplaceable(place, b, s); !o.ok()) return fail(o);
        const std::string_view bytes = files[i].bytes;
        std::string tmp;
        if (Outcome o = stageAt(s, s.exists ? &s.st : nullptr, [&](int fd) { return writeAll(fd, bytes); },
                                Sync::Yes, tmp);
            !o.ok())
            return fail(o);
        struct stat made {};
        if (::fstatat(s.dir.get(), tmp.c_str(), &made, AT_SYMLINK_NOFOLLOW) != 0) {
            const int err = errno;
            ::unlinkat(s.dir.get(), tmp.c_str(), 0);
            return fail(failed(err));
        }
        staged.push_back({std::move(s), std::move(tmp), made});
        if (i == 0) first = std::move(b);
    }
    // Every file stands whole under its temporary name. Before any old one
    // goes, a record of the renames is put beside them, so that a process
    // killed between two renames (or a machine that loses power) leaves
    // what the next start needs to finish them: the set is then in place
    // whole, never half new and half old. One file needs none.
    std::vector<const Fd*> folders;
    for (const Staged& st : staged) folders.push_back(&st.spot.dir);
    std::string record;
    if (staged.size() > 1) {
        std::string lines(kRecordHead);
        for (std::size_t i = 0; i < staged.size(); ++i) lines += staged[i].tmp + "\t" + files[i].place.rest + "\n";
        // Their names must outlast a power loss before the record can speak
        // for them.
        if (!syncFolders(folders)) {
            const int err = errno;
            dropFrom(0);
            return {failed(err), 0, 0};
        }
        if (Outcome o = writeRecord(first, lines, record); !o.ok()) {
            dropFrom(0);
            return {o, 0, 0};
        }
    }
    if (afterRenameHook) afterRenameHook(0);
    for (std::size_t i = 0; i < staged.size(); ++i) {
        const Spot& s = staged[i].spot;
        if (::renameat(s.dir.get(), staged[i].tmp.c_str(), s.dir.get(), s.name.c_str()) != 0) {
            const int err = errno;
            // Another start of the program may have finished the set from
            // its record meanwhile: the new file then stands under its
            // name, and the set is in place as it should be.
            struct stat now {};
            if (err == ENOENT && ::fstatat(s.dir.get(), s.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
                now.st_dev == staged[i].made.st_dev && now.st_ino == staged[i].made.st_ino) {
                if (afterRenameHook) afterRenameHook(i + 1);
                continue;
            }
            // Before the first rename the old set stands whole: nothing is
            // left. After it the old files before this one are gone, so the
            // record and the new files not yet in place stay, for the next
            // start (or finishInterruptedReplaces) to put the set in place.
            if (i == 0 || record.empty()) {
                dropFrom(i);
                if (!record.empty()) ::unlinkat(first.fd.get(), record.c_str(), 0);
                return {failed(err), i, i};
            }
            return {failed(err), i, i, true};
        }
        if (afterRenameHook) afterRenameHook(i + 1);
    }
    if (!record.empty()) {
        // The renames are on the disk before the record that would redo them goes.
        (void)syncFolders(folders);
        ::unlinkat(first.fd.get(), record.c_str(), 0);
    }
    return {{}, 0, staged.size()};
}

// Plain output is not the user's data: a crash may lose it, so no sync and
// no rename.
Outcome writePlainBeneath(const Place& p, std::string_view bytes) { return putNewFile(p, bytes, Put::Fresh, Sync::No); }

Outcome copyBeneath(const Place& from, const Place& to) {
    Base fb, tb;
    Spot fs, ts;
    const auto ofSource = [](Outcome o) {
        o.ofSource = true;
        return o;
    };
    Outcome o = find(from, LastLink::Refuse, fb, fs);
    if (!o.ok()) return ofSource(o);
    if (!fs.exists) return ofSource(failed(ENOENT));
    if (fs.name.empty() || !S_ISREG(fs.st.st_mode)) return ofSource(notAFile(fb.file));
    Fd in(::openat(fs.dir.get(), fs.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!in.valid()) return ofSource(failed(errno));
    struct stat source {};
    if (::fstat(in.get(), &source) != 0 || !S_ISREG(source.st_mode)) return ofSource(notAFile(fb.file));

    o = find(to, LastLink::Refuse, tb, ts);
    if (!o.ok()) return o;
    if (ts.name.empty() || (ts.exists && !S_ISREG(ts.st.st_mode))) return notAFile(tb.file);
    // A target that is the source itself, however its name led there (the
    // same path twice, a folder link, another hard link), holds the bytes
    // already and keeps its other names.
    if (ts.exists && ts.st.st_dev == source.st_dev && ts.st.st_ino == source.st_ino) return {};
    if (o = mayReplace(ts, tb.file); !o.ok()) return o;
    failWritesBeyondTheFileSizeLimit();
    int readError = 0;
    const auto copy = [&](int out) {
        char block[65536];
        for (;;) {
            const ssize_t n = ::read(in.get(), block, sizeof block);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                readError = errno;
                return false;
            }
            if (n == 0) return true;
            if (!writeAll(out, std::string_view(block, static_cast<std::size_t>(n)))) return false;
        }
    };
    // As the batch's own Copy: no sync.
    o = replaceAt(ts, ts.exists ? &ts.st : nullptr, copy, Sync::No);
    // The new file was dropped; the fault is the source's.
    if (readError != 0) return ofSource(failed(readError));
    return o;
}

Outcome removeBeneath(const Place& p) {
    Base b;
    Spot s;
    const Outcome found = find(p, LastLink::Refuse, b, s);
    if (!found.ok()) return found;
    if (!s.exists) return {};
    if (s.name.empty() || S_ISDIR(s.st.st_mode)) return notAFile(b.file);
    if (::unlinkat(s.dir.get(), s.name.c_str(), 0) != 0 && errno != ENOENT) return failed(errno);
    return {};
}

Outcome makeFolderBeneath(const Place& p) {
    Base b;
    Walk base;
    Outcome o = openBase(p, Missing::Create, b, base);
    if (!o.ok()) return o;
    Walk w;
    return walkFolders(b.fd, p.rest, Missing::Create, &b, b, w);
}

Outcome removeFolderBeneath(const Place& p) {
    Base b;
    Spot s;
    const Outcome found = find(p, LastLink::Refuse, b, s);
    if (!found.ok()) return found;
    if (!s.exists) return {};
    if (s.name.empty() || !S_ISDIR(s.st.st_mode)) return faultOf(Fault::NotAFile, quoted(b.file) + " is not a folder.");
    Fd dir(::openat(s.dir.get(), s.name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!dir.valid()) return failed(errno);
    const Outcome o = emptyFolder(dir.get(), 0);
    if (!o.ok()) return o;
    if (::unlinkat(s.dir.get(), s.name.c_str(), AT_REMOVEDIR) != 0) return failed(errno);
    return {};
}

}  // namespace ovix::fs
