#pragma once
// File-system service: the few operations the program needs, on paths given
// as UTF-8 texts. Listings are sorted by name.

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

// The whole content of a file as bytes, or nothing when it cannot be read.
std::optional<std::string> readFileBytes(const std::string& path);

// Writes the bytes to a temporary file in the target's folder and renames it
// over the target, so a failed write never destroys the previous file. On
// failure returns false, leaves no temporary file and puts a reason in *error.
bool writeFileAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// Writes plain output (a run trace): one write over the file's old content,
// then the file cut to the length written, and a close; no temporary file,
// no sync. Writing over rather than truncating on open spares the file
// system the cost of freeing and allocating the blocks of a file rewritten
// at about the same length on every run. On failure returns false with a
// reason in *error; the file may then hold part of the new bytes.
bool writeFilePlain(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// Joins a folder and a relative part with "/".
std::string join(const std::string& folder, const std::string& name);

}  // namespace ovix::fs
