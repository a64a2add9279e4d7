#pragma once
// File-system service: the few operations the program needs, on paths given
// as UTF-8 texts. Listings are sorted by name.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ovix::fs {

bool fileExists(const std::string& path);
bool folderExists(const std::string& path);
// True when the path itself is a symbolic link (whatever it points to).
bool isSymlink(const std::string& path);
std::vector<std::string> listSubFolders(const std::string& path);  // names, sorted
std::vector<std::string> listFiles(const std::string& path);       // names, sorted
// Every name in a folder, whatever stands under it, sorted.
std::vector<std::string> listNames(const std::string& path);

// What stands under a path, links followed, as a message names it: "a
// folder", "a file", "a FIFO", "a device", "a socket", "a link that leads
// to nothing", "a link that leads round in a loop", "something that cannot
// be looked at"; empty when nothing stands there.
std::string whatStandsAt(const std::string& path);

// No data file of the program comes near this size; a larger file is not
// one of them and is refused before anything of it is read.
inline constexpr std::uintmax_t kMaxDataFileBytes = 16u * 1024u * 1024u;

// Why a file could not be read.
enum class ReadFault { None, Missing, NotAFile, TooLarge, Unreadable };

// The whole content of a file as bytes, read in blocks, or nothing when
// nothing is under the name (a dangling link included), it is not a regular
// file, is larger than kMaxDataFileBytes or cannot be read (the reason in
// *fault). Never waits: a FIFO, device or folder that stands under the name,
// or is swapped in while it is opened, is NotAFile, and what it is goes into
// *standing as a message names it ("a FIFO", "a folder", "a device", "a
// socket").
std::optional<std::string> readFileBytes(const std::string& path, ReadFault* fault = nullptr,
                                         std::string* standing = nullptr);

// Which file a path named when it was looked at, so that a later path can
// be told to name the same file.
struct FileIdentity {
    std::string resolved;  // every link, "." and ".." resolved; empty when no file was there
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
};

// The identity of the file at `path`, links followed; empty when there is none.
FileIdentity identityOf(const std::string& path);

// Whether a file is at `path` and is the one `known` was taken of: the same
// resolved path, however it is spelt or whatever links lead there (a file
// replaced since by one of its name included), or the same device and inode
// (another name of the file, or the file moved since).
bool namesFile(const std::string& path, const FileIdentity& known);

// Joins a folder and a relative part with "/".
std::string join(const std::string& folder, const std::string& name);

}  // namespace ovix::fs
