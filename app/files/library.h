#pragma once
// The facility library under "<program folder>/DataBase": one folder per
// facility kind ("NPP", "Z2IZ", "H2S", "H2T"), in it one folder per named
// entry, and in that one file per section named after the entry
// ("<name>/<name>_CCH2GP.dbf"). Beside the kind folders stand the general-cost
// library files of the NPP ("<NPP>-<Z2IZ>-<H2T>_GCNPP.dbf").
//
// Every entry name is checked before it becomes part of a path: one plain
// path component (no "/" or "\", not "." or "..", no control character, no
// comma, at most 64 characters) whose path stays inside its kind folder and
// whose files' names fit the file system. A refused name is said so and
// nothing is read, written or created. Every file and folder of the library
// is written, created or removed beneath its folder (platform/beneath.h).

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/app_state.h"
#include "model/case_model.h"
#include "files/library_sections.h"
#include "files/data_file.h"
#include "platform/beneath.h"
#include "platform/message_sink.h"

namespace ovix {

inline constexpr int kMaxLibraryEntries = 25;

// ---- names and paths ----

// Why a name cannot be a library entry's name, or nothing when it can.
std::optional<std::string> libraryNameProblem(const std::string& name);

// Shows why the name is refused ("Invalid name") and returns false; true,
// with no message, for a name that may be used.
bool CheckLibraryName(const std::string& name, MessageSink& p);

// Why the entry `name` of a kind cannot be used although the name itself
// passed the check (the second line of the refusal): its folder, once links
// are resolved, lies outside its kind folder as that stands in the program
// folder's real path (a kind folder or an entry that is a link leading out
// of the library), the file of its longest name is a link leading out of
// the library, or its files' names would be longer than the file system
// takes. Nothing when it can.
std::optional<std::string> libraryEntryProblem(const std::string& programFolder, Facility kind,
                                               const std::string& name);
// CheckLibraryName, then libraryEntryProblem: shows why the entry is
// refused ("Invalid name") and returns false; true, with no message, for an
// entry that may be used.
bool CheckLibraryEntry(const std::string& programFolder, Facility kind, const std::string& name, MessageSink& p);
// True when libraryEntryProblem finds nothing.
bool libraryEntryInside(const std::string& programFolder, Facility kind, const std::string& name);

// Why a library file may not be written (a message naming the file): once
// links are resolved it lies outside its folder (file.fixed: "DataBase",
// "DataBase/NPP") as that stands in the program folder's real path, its
// name is longer than the file system takes, or it exists and its
// permissions do not let this user write it. Nothing when it may. Every
// writer into the library checks its file with this before it asks or
// writes; the write itself refuses the same way.
std::optional<std::string> libraryFileProblem(const fs::Place& file);
// The same message for a write the file system refused as Outside, TooLong
// or NotWritable.
std::string libraryFileRefusal(const fs::Place& file, const fs::Outcome& refused);

// The path of a library file, for messages and existence checks.
std::string libraryFilePath(const fs::Place& file);

// "<program folder>/DataBase/<kind>".
std::string libraryKindFolder(const std::string& programFolder, Facility kind);
// "<kind folder>/<name>"; the name must have passed the check.
std::string libraryEntryFolder(const std::string& programFolder, Facility kind, const std::string& name);
// "<entry folder>/<name><suffix>"; empty when the kind has no such section.
std::string librarySectionPath(const std::string& programFolder, Facility kind, const std::string& name,
                               LibrarySection s);

// The general-cost library file named from the NPP's, the Z2IZ's and the
// H2T's current library names: "<NPP>-<Z2IZ>-<H2T>_GCNPP.dbf" in DataBase
// (an empty name leaves its place empty). Nothing when a non-empty one of
// the three names could not be used.
std::optional<std::string> costGenLibraryPath(const AppState& st);

// ---- listing ----

// A folder of a kind folder that cannot be an entry, and why.
struct FolderNotListed {
    std::string name;
    std::string why;
};

struct LibraryList {
    std::vector<std::string> names;       // at most 25, in the order of the folder listing (by name)
    std::vector<std::string> beyond;      // entries past the 25 the list holds, in that order
    std::vector<FolderNotListed> refused;  // folders whose names no entry may have, or leading out
    // What stands in a kind folder and is no folder: a file, a link that
    // leads to nothing or round in a loop, a FIFO.
    std::vector<FolderNotListed> notFolders;
    // Why the kind folder lists nothing though something stands in its
    // place (it, or the DataBase folder, is a file or a dangling link);
    // empty when it is a folder or nothing is there.
    std::string kindFolderProblem;
};

// Lists the entries of one kind; a missing kind folder lists none. The
// program's own temporary files and records are passed over.
LibraryList ListLibraryKind(const std::string& programFolder, Facility kind);

// Lists the entries of each kind, indexed by Facility. A missing kind folder
// (and the DataBase folder with it) is created; its list is empty.
std::array<LibraryList, 4> ListLibraryFolders(const std::string& programFolder);

// What a kind's list leaves out, for the user: the entries past the 25 it
// shows, the folders that cannot be entries and whatever else stands in the
// kind folder, each named, with why; or why the kind folder itself lists
// nothing. Empty when it shows every name.
std::string LibraryListNotice(const std::string& programFolder, Facility kind, const LibraryList& list);

// ---- loading ----

struct LibraryLoadResult {
    bool nameAccepted = false;
    std::vector<LibrarySection> read;     // read completely: their groups are stored
    // present but read only up to a fault, or no regular file: not stored, marked not read
    std::vector<LibrarySection> failed;
    std::vector<LibrarySection> missing;  // no such file: the group keeps its values, not stored
    FileReadResult costGen = FileReadResult::Missing;  // the NPP's general-cost library file
};

// Loads the entry `name` of a kind into the model; the caller has given the
// facility its defaults first. Marks every group of the facility not stored,
// makes `name` the kind's library name, then reads the entry's files: the
// technical details first, then the case-wide schedule is copied into the
// facility's (a Z2IZ also into the storage's), then the cost sections in
// file order. The NPP reads the general-cost library file before all of
// them. A group is stored only when its file was read completely; one whose
// file is missing or was not read completely is set back to its defaults
// and marked not read (section_marks.h), with the entry, the file and why,
// so no estimate is made from it until the user gives it; a file read
// completely clears its group's mark. The general-cost file alone may be
// missing: the case's rates then stay as they were (as they do when it is
// damaged, which marks it). The files not read are named in one message,
// each with its data and why. A capital-cost file of another number of
// construction years leaves the case's years at the defaults' even spread,
// but for the NPP's electricity share, which is taken; both are said. A
// refused name changes nothing. An entry whose last update could not put
// all its files in place (a rename refused midway) is first finished where
// it now can be; while new files still wait beside their old ones, every
// group of the entry is not read, said with the files that wait.
LibraryLoadResult LoadLibrary(CaseModel& m, AppState& st, Facility kind, const std::string& name, MessageSink& p);

// The entry `name` of a kind read again into a copy of the case, after the
// facility's defaults, saying nothing: which of its files read now, and
// the case itself unchanged (new files an update left waiting are put in
// place where they now can be, as by any load).
std::unique_ptr<CaseModel> TrialLoadLibrary(const CaseModel& m, const AppState& st, Facility kind,
                                            const std::string& name);

// The estimate's refusal of data a library file did not give
// (RefuseDataNotRead), each file's reason as the file stands now: the
// entries whose files left marks are read again into a copy of the case,
// and each mark says why its file does not read now, or that it reads now
// and the entry must be read again to take it. The case's marks keep
// standing either way: only a load of the entry takes the data.
bool RefuseDataNotReadNow(CaseModel& m, const AppState& st, MessageSink& p);

// ---- writing ----

enum class LibraryWriteResult {
    Written,
    Declined,  // the file existed and the user answered No: it is untouched
    Refused,   // the name (or section) cannot be used: said so, nothing written
    Failed,    // the write failed: said so, the previous file is untouched
};

// Asks "Database already exist." / the file's path / "Do you want to
// overwrite?" through `ask` when the file exists; true when it may be
// written. Every writer below that asks takes the question from its caller.
bool AskOverwrite(const std::string& path, const YesNoQuestion& ask);

// Writes the bytes through a temporary file renamed over the old one,
// beneath the file's folder; a failure is said (a file leading out of its
// folder, with too long a name or that this user may not write as
// libraryFileProblem says it) and leaves the previous file intact.
bool WriteDataFile(const fs::Place& file, const std::string& bytes, MessageSink& p);

// One section file of the kind's current entry (named by st.libName(kind)),
// asking first when it exists. The entry folder must exist (see
// CreateLibraryEntryFolder); the caller captures its screen first. A file
// whose new version from an unfinished update still waits to be put in
// place is refused (put in place later, that would go over this write).
LibraryWriteResult UpdateLibrarySection(const CaseModel& m, const AppState& st, Facility kind, LibrarySection s,
                                        MessageSink& p, const YesNoQuestion& ask);

inline LibraryWriteResult UpdateTechDetDatabase(const CaseModel& m, const AppState& st, Facility f, MessageSink& p,
                                                const YesNoQuestion& ask) {
    return UpdateLibrarySection(m, st, f, LibrarySection::TechDet, p, ask);
}
inline LibraryWriteResult UpdateCapCostDatabase(const CaseModel& m, const AppState& st, Facility f, MessageSink& p,
                                                const YesNoQuestion& ask) {
    return UpdateLibrarySection(m, st, f, LibrarySection::CapCost, p, ask);
}
inline LibraryWriteResult UpdateConsumCostDatabase(const CaseModel& m, const AppState& st, Facility f,
                                                   MessageSink& p, const YesNoQuestion& ask) {
    return UpdateLibrarySection(m, st, f, LibrarySection::ConsumCost, p, ask);
}
inline LibraryWriteResult UpdateOMCostDatabase(const CaseModel& m, const AppState& st, Facility f, MessageSink& p,
                                                const YesNoQuestion& ask) {
    return UpdateLibrarySection(m, st, f, LibrarySection::OMCost, p, ask);
}
inline LibraryWriteResult UpdateDecomCostDatabase(const CaseModel& m, const AppState& st, Facility f, MessageSink& p,
                                                const YesNoQuestion& ask) {
    return UpdateLibrarySection(m, st, f, LibrarySection::DecomCost, p, ask);
}
inline LibraryWriteResult UpdateFuelCostFEDatabase(const CaseModel& m, const AppState& st, MessageSink& p,
                                                const YesNoQuestion& ask) {
    return UpdateLibrarySection(m, st, Facility::NPP, LibrarySection::FuelCostFE, p, ask);
}
inline LibraryWriteResult UpdateFuelCostBEDatabase(const CaseModel& m, const AppState& st, MessageSink& p,
                                                const YesNoQuestion& ask) {
    return UpdateLibrarySection(m, st, Facility::NPP, LibrarySection::FuelCostBE, p, ask);
}
inline LibraryWriteResult UpdateBPCostDatabaseZ2IZ(const CaseModel& m, const AppState& st, MessageSink& p,
                                                   const YesNoQuestion& ask) {
    return UpdateLibrarySection(m, st, Facility::Z2IZ, LibrarySection::BPCost, p, ask);
}

// Creates the entry folder of `name` when it does not exist yet. False, said
// so, when the name is refused, the kind already lists 25 entries (one more
// could not be shown), or the folder cannot be created.
bool CreateLibraryEntryFolder(const std::string& programFolder, Facility kind, const std::string& name,
                              MessageSink& p);

// Creates the kind folder (and DataBase) when missing, each a real folder
// of the one before it; true when it exists afterwards.
bool CreateLibraryKindFolder(const std::string& programFolder, Facility kind);

// Deletes the entry folder of `name` with all its files, beneath its kind
// folder; an entry that is a link is not removed. Why not, or nothing when
// it is gone.
std::optional<std::string> RemoveLibraryEntryFolder(const std::string& programFolder, Facility kind,
                                                    const std::string& name);

// What the main page does when it closes: for each kind in the order Z2IZ,
// H2S, H2T, NPP whose library name is not empty, its entry folder is created
// when missing.
void CreateCurrentLibraryFolders(const AppState& st, MessageSink& p);

// A kind's "Update ... Database" button after the main page was captured:
// creates the entry folder when missing, checks every section file of the
// kind, asks in file order before each existing one is replaced, then
// writes them together: none is put in place unless all were written
// whole. A file refused or not written stops it with one message naming
// the file and why, the entry's files as they were. A rename refused after
// others were made leaves the rest of the new files waiting to be put in
// place (at the next start, load or write of the entry), said so; while
// any waits, the entry is not written again. True when nothing was
// refused or failed (declined files count as fine).
bool UpdateDatabase(const CaseModel& m, const AppState& st, Facility kind, MessageSink& p,
                    const YesNoQuestion& ask);

// The general-cost screen's library writer: the case-wide general-cost
// section into costGenLibraryPath(st), asking before it replaces a file.
LibraryWriteResult UpdateCostGenDatabase(const CaseModel& m, const AppState& st, MessageSink& p,
                                         const YesNoQuestion& ask);

// The time-schedule screen's update buttons: the time-schedule file of the
// facility's current library entry ("<name>_TSNPP.dbf", "<name>_TSH2GP.dbf",
// "<name>_TSH2T.dbf") and its facility-data file ("<name>_FD.dbf"). Checks
// the name and both files (refused ones are said so and nothing is
// touched), asks before replacing an existing time-schedule file (No:
// neither file is written, nothing is captured), runs `capture` (false
// stops here: nothing is written), then writes both files, each through a
// temporary file. A failed write is said so. The library folder is not
// created here; without it the writes fail.
LibraryWriteResult UpdateTimeSchDatabase(const CaseModel& m, const AppState& st, Facility f, MessageSink& p,
                                         const YesNoQuestion& ask, const std::function<bool()>& capture);

// ---- resets ----

// The four "Use library utility" boxes unticked.
void ResetLibraryUtilityFlags(AppState& st);
// The four library names empty.
void ClearLibraryNames(AppState& st);

}  // namespace ovix
