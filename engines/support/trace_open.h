#pragma once
// How an engine opens a file of its own in the process's current folder (its
// trace, the reprocessing side file): never through a link that leads out of
// that folder, never blocking, and only a regular file or a new one. A link
// that stays in the folder is followed. The engines share nothing with the
// program, so they carry this small open of their own.

#include <string>
#include <string_view>

namespace ovix::engine {

// A descriptor open for writing (not truncated) on the file `name` of the
// current folder, created when missing; -1 when it cannot be opened, leads
// out of the folder or is no regular file (a folder, FIFO, device, socket).
int openTraceFile(const std::string& name);

// Writes the bytes as the file `name` of the current folder, found and
// opened as openTraceFile does: over the old content, cut to the length
// written. A file with more than one link is not written into: a new file
// takes its name (written beside it and renamed over it), so its other
// names keep their bytes. False when nothing or only part was written.
bool writeTraceFile(const std::string& name, std::string_view bytes);

}  // namespace ovix::engine
