#include "files/library.h"

#include "base/numtext.h"
#include "files/cap_cost_section.h"
#include "files/chronology_section.h"
#include "files/cost_gen_section.h"
#include "files/derived_figures.h"
#include "platform/beneath.h"
#include "platform/file_system.h"
#include "platform/safe_name.h"

namespace ovix {

namespace {

constexpr const char* kWarningTitle = "Warning message";
constexpr const char* kInvalidNameTitle = "Invalid name";
constexpr const char* kNotPermittedTitle = "Write not permitted";
constexpr const char* kCostGenLibrarySuffix = "_GCNPP.dbf";
constexpr const char* kDataBase = "DataBase";

std::string fileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The entry folder of a name that passed the check, stays inside its kind
// folder (a link could lead elsewhere) and leaves room for its files' names;
// otherwise said so, and nothing.
std::optional<std::string> checkedEntryFolder(const std::string& programFolder, Facility kind,
                                              const std::string& name, MessageSink& p) {
    if (!CheckLibraryEntry(programFolder, kind, name, p)) return std::nullopt;
    return libraryEntryFolder(programFolder, kind, name);
}

// A refused library file is titled by its fault: a name too long for the
// file system, or one that leads out of its folder, is an invalid name; a
// file this user may not write is no fault of its name.
const char* refusalTitle(const fs::Outcome& refused) {
    return refused.fault == fs::Fault::NotWritable ? kNotPermittedTitle : kInvalidNameTitle;
}

// The one containment rule of every library writer: the file, once links
// are resolved, lies inside its folder ("DataBase" or a kind folder) of the
// program folder's real path; a link leading elsewhere is refused.
bool checkedLibraryFile(const fs::Place& file, MessageSink& p) {
    const fs::Outcome o = fs::checkBeneath(file);
    if (!o.refusesThePlace()) return true;
    p.message(libraryFileRefusal(file, o), MsgIcon::Warning, refusalTitle(o));
    return false;
}

// "DataBase/<kind>": where every file of the kind's entries must stay, as
// their folders must (an entry may be a link to another entry of its kind).
std::string kindFolderInLibrary(Facility kind) { return std::string(kDataBase) + "/" + std::string(tag(kind)); }

// A file of the kind's entry `name`: "<name>/<name><suffix>" in the kind folder.
fs::Place entryFile(const std::string& programFolder, Facility kind, const std::string& name,
                    const std::string& suffix) {
    return {programFolder, kindFolderInLibrary(kind), name + "/" + name + suffix};
}

// The longest suffix of the files an entry of the kind holds.
std::string longestSuffix(Facility kind) {
    std::string longest = kFacilityDataSuffix;
    const auto take = [&](const std::string& s) {
        if (s.size() > longest.size()) longest = s;
    };
    take(timeSchLibrarySuffix(kind));
    for (LibrarySection s : facilitySections(kind)) take(librarySuffix(kind, s));
    return longest;
}

// "<NPP>-<Z2IZ>-<H2T>_GCNPP.dbf", or nothing when a non-empty name of the
// three could not be used.
std::optional<std::string> costGenLibraryFileName(const AppState& st) {
    std::string fileName;
    for (Facility f : {Facility::NPP, Facility::Z2IZ, Facility::H2T}) {
        const std::string& name = st.libName(f);
        if (!name.empty() && libraryNameProblem(name)) return std::nullopt;
        if (f != Facility::NPP) fileName += "-";
        fileName += name;
    }
    return fileName + kCostGenLibrarySuffix;
}

LibraryWriteResult writeAsking(const fs::Place& file, const std::string& bytes, MessageSink& p,
                               const YesNoQuestion& ask) {
    if (!AskOverwrite(libraryFilePath(file), ask)) return LibraryWriteResult::Declined;
    return WriteDataFile(file, bytes, p) ? LibraryWriteResult::Written : LibraryWriteResult::Failed;
}

std::string fileProblemText(const std::string& fileName, const std::string& folder, const fs::Outcome& o) {
    const std::string first = "The library file \"" + fileName + "\" cannot be written.\r";
    if (o.fault == fs::Fault::TooLong)
        return first + "Its name is too long: a file name may have at most " + std::to_string(o.nameLimit) +
               " bytes.";
    if (o.fault == fs::Fault::NotWritable) return first + "Its permissions do not let this user change it.";
    return first + "It lies outside the program's folder " + folder + ".";
}

// What a load says of a capital-cost file of another number of construction
// years: the whole plant's cash flow is not taken, the NPP's electricity
// share is.
std::string cashFlowNotice(const std::string& name, Facility kind, const CashFlowPassedOver& c) {
    const std::string years = ordinaryText(c.fileYears) + " construction years; the case has " +
                              ordinaryText(c.scheduleYears) + ".\r\r";
    const std::string head = "The capital cost of library entry \"" + name + "\" (" + std::string(tag(kind)) +
                             ") holds a cash flow of " + years;
    if (!c.elecShare)
        return head + "Its cash flow is not taken: the case keeps its own shares of the construction years.";
    return head +
           "Its whole-plant cash flow is not taken: the case keeps its own shares of the construction years.\r"
           "Its share of the electricity generating utility, " + figureText(*c.elecShare) +
           " %, is taken and spread over the case's " + ordinaryText(c.scheduleYears) + " construction years.";
}

}  // namespace

// ---- names and paths ----

std::optional<std::string> libraryNameProblem(const std::string& name) { return nameProblem(name, "A library name"); }

bool CheckLibraryName(const std::string& name, MessageSink& p) {
    const auto problem = libraryNameProblem(name);
    if (!problem) return true;
    // A name with control characters or invalid bytes is not repeated: it
    // could break the box.
    const NameFault fault = checkNameComponent(name);
    const bool showName = fault != NameFault::ControlCharacter && fault != NameFault::InvalidText && !name.empty();
    const std::string first =
        showName ? "The library name \"" + name + "\" cannot be used." : std::string("This library name cannot be used.");
    p.message(first + "\r" + *problem, MsgIcon::Warning, kInvalidNameTitle);
    return false;
}

std::optional<std::string> libraryEntryProblem(const std::string& programFolder, Facility kind,
                                               const std::string& name) {
    const std::string library = std::string(tag(kind)) + " library";
    // The folder first, so that a file of a folder lying inside that leads
    // out is named as the link it is.
    const fs::Outcome folder = fs::checkBeneath({programFolder, kindFolderInLibrary(kind), name});
    if (folder.fault == fs::Fault::Outside) return "Its folder lies outside the " + library + ".";
    // The entry's longest file name stands for all of them where length is
    // concerned: where it fits, so do the others and the folder.
    const std::string fileName = name + longestSuffix(kind);
    const fs::Outcome o = fs::checkBeneath(entryFile(programFolder, kind, name, longestSuffix(kind)));
    if (o.fault == fs::Fault::Outside)
        return "Its file \"" + fileName + "\" is a link leading out of the " + library + ".";
    if (o.fault == fs::Fault::TooLong || folder.fault == fs::Fault::TooLong)
        return "It is too long: the names of its files would have more than " +
               std::to_string(o.fault == fs::Fault::TooLong ? o.nameLimit : folder.nameLimit) + " bytes.";
    return std::nullopt;
}

bool CheckLibraryEntry(const std::string& programFolder, Facility kind, const std::string& name, MessageSink& p) {
    if (!CheckLibraryName(name, p)) return false;
    const auto problem = libraryEntryProblem(programFolder, kind, name);
    if (!problem) return true;
    p.message("The library name \"" + name + "\" cannot be used.\r" + *problem, MsgIcon::Warning, kInvalidNameTitle);
    return false;
}

bool libraryEntryInside(const std::string& programFolder, Facility kind, const std::string& name) {
    return !libraryEntryProblem(programFolder, kind, name);
}

std::optional<std::string> libraryFileProblem(const fs::Place& file) {
    const fs::Outcome o = fs::checkBeneath(file);
    if (!o.refusesThePlace()) return std::nullopt;
    return fileProblemText(fileNameOf(file.rest), file.fixed, o);
}

std::string libraryFileRefusal(const fs::Place& file, const fs::Outcome& refused) {
    return fileProblemText(fileNameOf(file.rest), file.fixed, refused);
}

std::string libraryFilePath(const fs::Place& file) {
    return fs::join(fs::join(file.root, file.fixed), file.rest);
}

std::string libraryKindFolder(const std::string& programFolder, Facility kind) {
    return fs::join(dataBaseFolder(programFolder), std::string(tag(kind)));
}

std::string libraryEntryFolder(const std::string& programFolder, Facility kind, const std::string& name) {
    return fs::join(libraryKindFolder(programFolder, kind), name);
}

std::string librarySectionPath(const std::string& programFolder, Facility kind, const std::string& name,
                               LibrarySection s) {
    const std::string suffix = librarySuffix(kind, s);
    if (suffix.empty()) return {};
    return fs::join(libraryEntryFolder(programFolder, kind, name), name + suffix);
}

std::optional<std::string> costGenLibraryPath(const AppState& st) {
    const auto fileName = costGenLibraryFileName(st);
    if (!fileName) return std::nullopt;
    return fs::join(dataBaseFolder(st.programFolder), *fileName);
}

// ---- listing ----

std::array<LibraryList, 4> ListLibraryFolders(const std::string& programFolder) {
    std::array<LibraryList, 4> lists;
    for (Facility kind : kAllFacilities) {
        LibraryList& list = lists[static_cast<std::size_t>(kind)];
        const std::string folder = libraryKindFolder(programFolder, kind);
        if (!CheckFolderExists(folder)) {
            CreateLibraryKindFolder(programFolder, kind);
            continue;
        }
        for (const std::string& name : fs::listSubFolders(folder)) {
            // An entry that no name check would let through, or a link
            // leading out of the library, can be neither loaded nor written;
            // listing it would only lead to a refusal.
            if (static_cast<int>(list.names.size()) < kMaxLibraryEntries && !libraryNameProblem(name) &&
                libraryEntryInside(programFolder, kind, name))
                list.names.push_back(name);
            else
                ++list.notListed;
        }
    }
    return lists;
}

// ---- loading ----

LibraryLoadResult LoadLibrary(CaseModel& m, AppState& st, Facility kind, const std::string& name, MessageSink& p) {
    LibraryLoadResult result;
    if (!checkedEntryFolder(st.programFolder, kind, name, p)) return result;
    result.nameAccepted = true;

    m.stored.reset(kind);
    st.libName(kind) = name;
    if (kind == Facility::NPP) st.NewLibNPP = false;
    if (kind == Facility::Z2IZ) st.NewLibZ2IZ = false;
    if (kind == Facility::H2T) st.NewLibH2T = false;

    // A file that could not be read leaves its group marked not read, as a
    // case read that stopped there does: the page's capture sets the group's
    // flag again, the mark stays until the user gives the group or a later
    // load reads its file completely, and no estimate is made from it.
    std::vector<std::string> unreadable;
    if (kind == Facility::NPP) {
        if (const auto path = costGenLibraryPath(st)) {
            std::string standing;
            // A damaged file replaces none of the case's rates with the
            // few read before its fault.
            const GeneralFinance before = m.gen;
            result.costGen = ReadOptionalSectionFile(
                *path, [&](SectionReader& in) { return ReadCostGenSection(in, m); }, &standing);
            if (result.costGen == FileReadResult::Read) m.notRead.clear(Facility::NPP, CaseSection::CostGen);
            if (result.costGen == FileReadResult::Failed) {
                m.gen = before;
                m.stored.CostGen = false;
                m.notRead.markLibraryFile(Facility::NPP, CaseSection::CostGen);
                unreadable.push_back(fileNotRead(fileNameOf(*path), standing));
            }
        }
    }

    // A cash flow of another number of construction years is not taken
    // (the case keeps its shares, but for the NPP's electricity share):
    // said, so no share is dropped or taken unannounced.
    std::optional<CashFlowPassedOver> cashFlowPassedOver;
    auto readFile = [&](LibrarySection s) {
        const std::string path = librarySectionPath(st.programFolder, kind, name, s);
        std::string standing;
        const FileReadResult r = ReadOptionalSectionFile(
            path,
            [&](SectionReader& in) {
                if (s == LibrarySection::CapCost) return ReadCapCostSection(in, m, kind, p, &cashFlowPassedOver);
                return ReadFacilitySection(in, m, kind, s, p);
            },
            &standing);
        switch (r) {
            case FileReadResult::Read:
                result.read.push_back(s);
                m.notRead.clear(kind, caseSectionOf(s));
                if (s == LibrarySection::CapCost && cashFlowPassedOver)
                    p.message(cashFlowNotice(name, kind, *cashFlowPassedOver), MsgIcon::Information,
                              "Information message");
                break;
            case FileReadResult::Missing: result.missing.push_back(s); break;
            case FileReadResult::Failed:
                // The reader may have finished its section before finding
                // data after it: the group is not stored all the same, and
                // keeps nothing the damaged file held, only the defaults the
                // load started from.
                SetDefaultFacilitySection(m, kind, s);
                storedFlag(m.stored, kind, s) = false;
                m.notRead.markLibraryFile(kind, caseSectionOf(s));
                result.failed.push_back(s);
                unreadable.push_back(fileNotRead(fileNameOf(path), standing));
                break;
        }
    };

    // Later readers consult the storage method and transport type of the
    // technical details, and check their years against the facility's
    // schedule, so the details come first and the schedule copy next.
    readFile(LibrarySection::TechDet);
    CopyChronologyTo(m, kind);
    if (kind == Facility::Z2IZ) CopyChronologyTo(m, Facility::H2S);
    for (LibrarySection s : facilitySections(kind))
        if (s != LibrarySection::TechDet) readFile(s);
    // The entry's figures were worked out against the other facilities as
    // they stand; theirs may follow what it brings (an NPP loaded last
    // covers the electricity the hydrogen facilities were charged for).
    FollowDerivedFigures(m);

    if (!unreadable.empty()) {
        std::string text = "These library files could not be read completely:\r";
        for (const std::string& file : unreadable) text += file + "\r";
        text += "\rTheir data are not marked stored.";
        p.message(text, MsgIcon::Warning, kWarningTitle);
    }
    return result;
}

// ---- writing ----

bool AskOverwrite(const std::string& path, const YesNoQuestion& ask) {
    if (!CheckFileExists(path)) return true;
    return ask("Database already exist.\r\nDo you want to overwrite?");
}

bool WriteDataFile(const fs::Place& file, const std::string& bytes, MessageSink& p) {
    const fs::Outcome o = fs::replaceBeneath(file, bytes);
    if (o.ok()) return true;
    if (o.refusesThePlace()) {
        p.message(libraryFileRefusal(file, o), MsgIcon::Warning, refusalTitle(o));
        return false;
    }
    p.message("The file could not be written:\r" + libraryFilePath(file) + "\r" + o.why +
                  "\r\rAn earlier file of that name is unchanged.",
              MsgIcon::Critical, kWarningTitle);
    return false;
}

LibraryWriteResult UpdateLibrarySection(const CaseModel& m, const AppState& st, Facility kind, LibrarySection s,
                                        MessageSink& p, const YesNoQuestion& ask) {
    if (!hasSection(kind, s)) return LibraryWriteResult::Refused;
    const std::string& name = st.libName(kind);
    if (!checkedEntryFolder(st.programFolder, kind, name, p)) return LibraryWriteResult::Refused;
    const fs::Place file = entryFile(st.programFolder, kind, name, librarySuffix(kind, s));
    if (!checkedLibraryFile(file, p)) return LibraryWriteResult::Refused;
    SectionWriter out;
    WriteFacilitySection(out, m, kind, s);
    return writeAsking(file, out.bytes(), p, ask);
}

bool CreateLibraryEntryFolder(const std::string& programFolder, Facility kind, const std::string& name,
                              MessageSink& p) {
    const auto folder = checkedEntryFolder(programFolder, kind, name, p);
    if (!folder) return false;
    const fs::Outcome o = fs::makeFolderBeneath({programFolder, kindFolderInLibrary(kind), name});
    if (o.ok()) return true;
    p.message("The library folder could not be created:\r" + *folder, MsgIcon::Critical,
              kWarningTitle);
    return false;
}

bool CreateLibraryKindFolder(const std::string& programFolder, Facility kind) {
    return fs::makeFolderBeneath({programFolder, kindFolderInLibrary(kind), ""}).ok();
}

std::optional<std::string> RemoveLibraryEntryFolder(const std::string& programFolder, Facility kind,
                                                    const std::string& name) {
    const fs::Outcome o = fs::removeFolderBeneath({programFolder, kindFolderInLibrary(kind), name});
    if (o.ok()) return std::nullopt;
    return o.why;
}

void CreateCurrentLibraryFolders(const AppState& st, MessageSink& p) {
    for (Facility kind : {Facility::Z2IZ, Facility::H2S, Facility::H2T, Facility::NPP})
        if (!st.libName(kind).empty()) CreateLibraryEntryFolder(st.programFolder, kind, st.libName(kind), p);
}

bool UpdateDatabase(const CaseModel& m, const AppState& st, Facility kind, MessageSink& p,
                    const YesNoQuestion& ask) {
    if (!CreateLibraryEntryFolder(st.programFolder, kind, st.libName(kind), p)) return false;
    bool ok = true;
    for (LibrarySection s : facilitySections(kind)) {
        const LibraryWriteResult r = UpdateLibrarySection(m, st, kind, s, p, ask);
        if (r == LibraryWriteResult::Refused || r == LibraryWriteResult::Failed) ok = false;
    }
    return ok;
}

LibraryWriteResult UpdateCostGenDatabase(const CaseModel& m, const AppState& st, MessageSink& p,
                                         const YesNoQuestion& ask) {
    for (Facility f : {Facility::NPP, Facility::Z2IZ, Facility::H2T})
        if (!st.libName(f).empty() && !CheckLibraryName(st.libName(f), p)) return LibraryWriteResult::Refused;
    const auto fileName = costGenLibraryFileName(st);
    if (!fileName) return LibraryWriteResult::Refused;
    const fs::Place file{st.programFolder, kDataBase, *fileName};
    if (!checkedLibraryFile(file, p)) return LibraryWriteResult::Refused;
    SectionWriter out;
    WriteCostGenSection(out, m);
    return writeAsking(file, out.bytes(), p, ask);
}

LibraryWriteResult UpdateTimeSchDatabase(const CaseModel& m, const AppState& st, Facility f, MessageSink& p,
                                         const YesNoQuestion& ask, const std::function<bool()>& capture) {
    const std::string suffix = timeSchLibrarySuffix(f);
    if (suffix.empty()) return LibraryWriteResult::Refused;
    const std::string& name = st.libName(f);
    if (!checkedEntryFolder(st.programFolder, f, name, p)) return LibraryWriteResult::Refused;
    const fs::Place tsFile = entryFile(st.programFolder, f, name, suffix);
    const fs::Place fdFile = entryFile(st.programFolder, f, name, kFacilityDataSuffix);
    for (const fs::Place& file : {tsFile, fdFile})
        if (!checkedLibraryFile(file, p)) return LibraryWriteResult::Refused;
    if (!AskOverwrite(libraryFilePath(tsFile), ask)) return LibraryWriteResult::Declined;
    if (!capture()) return LibraryWriteResult::Refused;

    SectionWriter ts;
    WriteTimeSchSection(ts, m, f);
    if (!WriteDataFile(tsFile, ts.bytes(), p)) return LibraryWriteResult::Failed;
    SectionWriter fd;
    WriteFacilityDataSection(fd, m, f);
    if (!WriteDataFile(fdFile, fd.bytes(), p)) return LibraryWriteResult::Failed;
    return LibraryWriteResult::Written;
}

// ---- resets ----

void ResetLibraryUtilityFlags(AppState& st) { st.UseLib.fill(0); }

void ClearLibraryNames(AppState& st) {
    for (std::string& name : st.LibName) name.clear();
}

}  // namespace ovix
