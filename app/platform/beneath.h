#pragma once
// The one way the program creates, replaces, copies or removes a file: the
// path is resolved beneath an open descriptor of its folder, one step at a
// time, and the file is then opened, renamed or removed relative to the
// descriptors found, never looked up again by its whole path. A link on the
// way is followed only while it stays beneath the folder; one that leads out
// of it, whether or not its target exists, is refused. A folder swapped for
// a link between two steps therefore cannot lead a write out.

#include <cerrno>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ovix::fs {

// Where a file lies: `rest` beneath the folder `fixed` of `root`.
// - `root`: a folder taken as given, links in its path included (the
//   program's folder, or the folder of a path chosen in a file dialog).
// - `fixed`: a folder of the root ("DataBase/NPP", or empty) each part of
//   which must be a real folder, not a link: nothing reached through a link
//   there counts as beneath it. Everything is resolved beneath root/fixed.
// - `rest`: the relative path of the file ("A/A_CCNPP.dbf"); its links are
//   followed while they stay beneath root/fixed.
struct Place {
    std::string root;
    std::string fixed;
    std::string rest;
};

// The folder of `path` as the root and its last name as the rest: the file
// a file dialog named, beneath the folder it was chosen in.
Place placeOfPath(const std::string& path);

enum class Fault {
    None,
    Outside,      // a link (or "..") leads out of the folder
    TooLong,      // a name is longer than the file system takes (see nameLimit)
    NotAFile,     // a folder, FIFO, device or socket stands under the file's name
    Link,         // the last name is a link where none is allowed (copy, remove)
    NotWritable,  // the file's permission bits do not let this user write it
    Failed,       // the system refused: missing folder, no permission, disk full...
};

struct Outcome {
    Fault fault = Fault::None;
    std::string why;            // for the user; names the file where it helps
    std::size_t nameLimit = 0;  // with TooLong: the most bytes a name may have there
    bool ofSource = false;      // with a copy: the fault is its source's, not its target's
    int error = 0;              // with Failed: the system's error number, where it gave one
    bool ok() const { return fault == Fault::None; }
    // The file, or a folder on its way, is not there: nothing under the
    // name could be looked at, as against one that is there and refused.
    bool missing() const { return fault == Fault::Failed && (error == ENOENT || error == ENOTDIR); }
    // A refusal of the place itself, which checkBeneath finds before anything
    // is written (a link leading out, a name too long, a file this user may
    // not write), as against a failure the write meets on its way.
    bool refusesThePlace() const {
        return fault == Fault::Outside || fault == Fault::TooLong || fault == Fault::NotWritable;
    }
};

// Whether a file written at the place would land beneath its folder, without
// writing anything. A folder that does not exist yet on the way counts as
// beneath (whatever is created there is); a name on the way, existing or
// not, longer than the file system takes is TooLong; a regular file there
// that this user may not write is NotWritable.
Outcome checkBeneath(const Place& place);

// Every write below puts a new file under the target's name; no file that
// exists is opened for writing. Another name of the old file (a hard link,
// planted beforehand or raced in meanwhile, perhaps outside the folder)
// therefore keeps its bytes, and the new file takes the old one's permission
// bits, and its owner and group where the process may set them. Anything but
// a regular file under the name is refused and never opened, so a FIFO or
// device cannot hold the call or be acted on. A last name that is a link
// staying beneath the folder is written through to its target.
//
// A file whose permission bits do not let this user write it (as the kernel
// judges them for the effective user) is not replaced, though its folder
// would let a new file take its name: NotWritable, and nothing is written.
// A write beyond the process's file-size limit fails like a write to a full
// disk (see failWritesBeyondTheFileSizeLimit): the old file stays whole and
// no temporary file is left.

// Writes the bytes to a temporary file in the target's folder, synced, and
// renames it over the target, so a failure leaves the old file as it was
// and no temporary file. The temporary name is short and does not grow with
// the target's, so any file that exists can be replaced.
Outcome replaceBeneath(const Place& place, std::string_view bytes);

// Files written together (the section files of one library entry), all
// beneath one folder (one root and fixed part): each as replaceBeneath
// writes it, but none is put in place until every one is written whole
// under its temporary name. So a failure on the way (a full disk, the
// file-size limit, a refused place) leaves every old file as it was and no
// temporary file. Before the first rename a record of the renames is
// written, synced, into that folder and removed after the last, so a
// process killed (or a machine that loses power) between two renames
// leaves the next start what it needs to finish them
// (finishInterruptedReplaces): the set is then new as a whole. A rename
// refused after others were made leaves the same: the record and the new
// files not yet in place stay (`waiting`), and finishInterruptedReplaces
// puts them in place once it can; until then unfinishedReplaces names
// them. A rename that finds its new file already in place (another start
// finished the set from its record) counts as made. `failedAt` names the
// file that failed; `replaced` counts the files put in place: every one on
// success; after a failure none, or those before it when `waiting`.
struct FileBytes {
    Place place;
    std::string_view bytes;
};
struct SetOutcome {
    Outcome outcome;
    std::size_t failedAt = 0;
    std::size_t replaced = 0;
    bool waiting = false;
    bool ok() const { return outcome.ok(); }
};
SetOutcome replaceAllBeneath(const std::vector<FileBytes>& files);

// Writes plain output (a trace): the old file's name is removed and the new
// file created under it exclusively, without a sync. The old output is gone
// before the new one is whole, which output may afford; in exchange no
// rename over an existing file makes the file system write it out at once.
// A name that appears again in between is refused, never written through.
Outcome writePlainBeneath(const Place& place, std::string_view bytes);

// Copies a regular file to a new file under the target's name; neither last
// name may be a link. A target that is the source's own file (the same
// device and inode, however its name leads there) is left as it is, and the
// copy counts as done. A fault of the source (missing, no regular file,
// unreadable, a read that fails midway) is marked ofSource: the target
// keeps what it held.
Outcome copyBeneath(const Place& from, const Place& to);

// Removes a file; its last name may not be a link, and a file that is not
// there is no fault.
Outcome removeBeneath(const Place& place);

// Creates every missing folder of root/fixed/rest (rest names a folder here),
// each beneath the one before it; true also when they all exist.
Outcome makeFolderBeneath(const Place& place);

// Removes the folder named by rest with everything in it, never following a
// link inside it (a link is removed as the name it is). Its last name may
// not be a link.
Outcome removeFolderBeneath(const Place& place);

// Makes a write beyond the process's file-size limit (RLIMIT_FSIZE) fail
// with EFBIG, like a write to a full disk, instead of ending the process
// with SIGXFSZ: the signal is ignored unless a handler of its own was set.
// Every write above calls it first, so it holds on any road into them; the
// program calls it at its start, and the engine binding before every engine
// call, for the engines' own traces. The disposition is the process's; the
// programs it starts get the default back (process::start).
void failWritesBeyondTheFileSizeLimit();

// Whether a name is one of the temporary names a replace gives its new file
// (or the engines' traces once gave theirs): what a killed replace leaves.
bool isTemporaryName(std::string_view name);

// Whether a name is one of the records replaceAllBeneath writes: the
// temporary names' head and letters, ".renames" at the end.
bool isRenameRecordName(std::string_view name);

// Finishes the sets of files whose renames a killed process (or a refused
// rename) left undone, from their records in the folder a place names
// (root/fixed/rest) and its folders down to `depth` levels below it, never
// through a link: every temporary file a record names goes over its file,
// so the set stands new as a whole, and the record goes. Run before
// removeLeftoverTemporaries. How many sets were finished; a record that
// cannot be finished is left, with the new files it still names, for the
// next try.
int finishInterruptedReplaces(const Place& folder, int depth);

// The files whose new versions records in the folder a place names
// (root/fixed/rest; not its folders) still hold beside them, not yet put in
// place, each as its record names it beneath that folder ("A/A_TDNPP.dbf").
// After finishInterruptedReplaces: the files that could not be put in place.
std::vector<std::string> unfinishedReplaces(const Place& folder);

// Removes the temporary files killed replaces left in the folder a place
// names (root/fixed/rest) and its folders down to `depth` levels below it:
// only regular files and links under a temporary name, a link removed as the
// name it is; a folder that is a link is not entered. A temporary that a
// record there still names is a set's new file, and stays. How many were
// removed; a folder that is missing, a link or unreadable counts none.
int removeLeftoverTemporaries(const Place& folder, int depth);

// Tests only: called by replaceAllBeneath once its record is written, with
// 0, and after each rename with the count of files put in place so far (to
// end a process midway); empty: none.
void afterEachRenameOfASetForTests(std::function<void(std::size_t)> hook);

// Tests only: resolve without openat2, step by step, as on a kernel that
// lacks it. Both roads must give the same answers.
void resolveStepByStepForTests(bool on);

}  // namespace ovix::fs
