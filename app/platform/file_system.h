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
// Creates the folder and any missing parents; true when it exists afterwards.
bool createFolder(const std::string& path);
// True when the path itself is a symbolic link (whatever it points to).
bool isSymlink(const std::string& path);
// Deletes a folder with everything in it; true when it is gone afterwards.
bool removeFolder(const std::string& path);
std::vector<std::string> listSubFolders(const std::string& path);  // names, sorted
std::vector<std::string> listFiles(const std::string& path);       // names, sorted

// No data file of the program comes near this size; a larger file is not
// one of them and is refused before anything of it is read.
inline constexpr std::uintmax_t kMaxDataFileBytes = 16u * 1024u * 1024u;

// Why a file could not be read.
enum class ReadFault { None, NotAFile, TooLarge, Unreadable };

// The whole content of a file as bytes, read in blocks, or nothing when it is
// not a regular file, is larger than kMaxDataFileBytes or cannot be read
// (the reason in *fault).
std::optional<std::string> readFileBytes(const std::string& path, ReadFault* fault = nullptr);

// Writes the bytes to a temporary file in the target's folder and renames it
// over the target, so a failed write never destroys the previous file. A
// target that is a symbolic link is written through to the file it leads to
// (the link stays a link); a replaced file keeps its permission bits, and
// its owner and group where the process may give them (as root, or when
// they are its own); where it may not, the file is replaced all the same. A
// hard link is not kept: the name gets a new file, the other names keep the
// old one. On failure returns false, leaves no temporary file and puts a
// reason in *error.
bool writeFileAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// Writes plain output (a run trace): one write over the file's old content,
// then, only when the old content was longer, the file cut to the length
// written, and a close; no temporary file, no sync. Writing over rather than
// truncating on open spares the file system the cost of freeing and
// allocating the blocks of a file rewritten at about the same length on
// every run. On failure returns false with a
// reason in *error; the file may then hold part of the new bytes.
bool writeFilePlain(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// Joins a folder and a relative part with "/".
std::string join(const std::string& folder, const std::string& name);

}  // namespace ovix::fs
