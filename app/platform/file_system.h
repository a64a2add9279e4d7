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
// Creates the folder and any missing parents, following links on the way;
// true when it exists afterwards. The program's own folders are made
// beneath their folder instead (beneath.h).
bool createFolder(const std::string& path);
// True when the path itself is a symbolic link (whatever it points to).
bool isSymlink(const std::string& path);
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

// For a path the caller trusts whole (links anywhere in it included): the
// end of its chain of links is replaced as replaceBeneath (beneath.h) does it
// beneath that file's folder: through a temporary file renamed over the
// target, so a failed write never destroys the previous file; the link stays
// a link; the replaced file keeps its permission bits, and its owner and
// group where the process may give them; a hard link is not kept. On
// failure returns false, leaves no temporary file and puts a reason in
// *error. The program's own files go through beneath.h instead, which never
// follows a link out of their folder.
bool writeFileAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// Writes plain output beneath the path's folder as writePlainBeneath
// (beneath.h) does: opened without blocking, only a regular or new file,
// one write over the old content, cut to the length written, no sync. On
// failure returns false with a reason in *error; the file may then hold
// part of the new bytes.
bool writeFilePlain(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// Joins a folder and a relative part with "/".
std::string join(const std::string& folder, const std::string& name);

}  // namespace ovix::fs
