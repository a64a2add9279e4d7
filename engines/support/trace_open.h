#pragma once
// How an engine writes a file of its own in the process's current folder (its
// trace, the reprocessing side file): never through a link that leads out of
// that folder, never blocking, and only a regular file or a new one. A link
// that stays in the folder is followed. The engines share nothing with the
// program, so they carry this small writer of their own.

#include <string>
#include <string_view>

namespace ovix::engine {

// Makes the file `name` of the current folder, empty, when nothing stands
// under that name; whatever stands there is left as it is. False when the
// name leads out of the folder or the file cannot be made.
bool createFileIfMissing(const std::string& name);

// Writes the bytes as the file `name` of the current folder: a new file,
// made exclusively under the name once a regular file there is removed, so
// no file that exists is written into and its other names keep their bytes.
// Only a regular file or a free name is written, and not a file whose
// permission bits keep this user from writing it; a name that appears again
// in between is left as it is. Where the process ignores SIGXFSZ, as the
// program does before it calls an engine, a write beyond the file-size
// limit fails as one to a full disk does. A name that changes between two
// looks is looked at again, as the program's writer does. Empty when the
// trace was written whole; otherwise why not, for the user, worded as the
// program words the same refusal of its own traces (a part written is
// removed).
std::string writeTraceFile(const std::string& name, std::string_view bytes);

}  // namespace ovix::engine
