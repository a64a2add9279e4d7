#include "files/library.h"

#include <algorithm>

#include "base/numtext.h"
#include "files/cap_cost_section.h"
#include "files/chronology_section.h"
#include "files/cost_gen_section.h"
#include "files/defaults.h"
#include "files/derived_figures.h"
#include "model/section_marks.h"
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

// A name with control characters or invalid bytes is not repeated in a
// message: it could break the box.
bool nameMayBeShown(const std::string& name) {
    const NameFault fault = checkNameComponent(name);
    return fault != NameFault::ControlCharacter && fault != NameFault::InvalidText;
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

// The entry's files whose new versions an update could not put in place
// (a rename refused after others were made), each by its file name, once
// another try to put them there has been made: empty when the entry stands
// whole, old or new.
std::vector<std::string> filesWaitingIn(const std::string& programFolder, Facility kind, const std::string& name) {
    const fs::Place kindFolder{programFolder, kindFolderInLibrary(kind), ""};
    (void)fs::finishInterruptedReplaces(kindFolder, 0);
    std::vector<std::string> waiting;
    const std::string prefix = name + "/";
    for (const std::string& rest : fs::unfinishedReplaces(kindFolder))
        if (rest.starts_with(prefix)) waiting.push_back(rest.substr(prefix.size()));
    return waiting;
}

// What happens to new versions that wait, said wherever they are named.
constexpr const char* kWaitingFilesGoInPlace =
    "OVIX puts the new versions in place when it next starts, or when the entry is next loaded or written, as "
    "soon as they can replace the old ones.";

// A write into an entry whose files wait to be put in place is refused:
// put in place later, those would go over what it wrote.
bool refusedForWaitingFiles(const std::string& programFolder, Facility kind, const std::string& name,
                            const std::vector<std::string>& waiting, MessageSink& p) {
    if (waiting.empty()) return false;
    std::string text = "The library entry \"" + name + "\" (" + std::string(tag(kind)) +
                       ") cannot be written now: its last update is not finished. The new versions of these of "
                       "its files wait beside them and could not be put in place:\r";
    for (const std::string& file : waiting)
        text += fs::join(libraryEntryFolder(programFolder, kind, name), file) + "\r";
    p.message(text + "\rNothing was written. " + kWaitingFilesGoInPlace, MsgIcon::Warning, kWarningTitle);
    return true;
}

// A money figure no reader could take back would stop every later load of
// the entry at its file: nothing is written with it, and nothing asked.
bool refusedForMoneyBeyondFile(const SectionWriter& out, const CaseModel& m, const fs::Place& file,
                               const std::string& where, MessageSink& p) {
    if (!out.moneyBeyondFile()) return false;
    const std::string path = libraryFilePath(file);
    p.message("The library file could not be written:\r" + path + "\r\r" +
                  moneyBeyondFileText(*out.moneyBeyondFile(), m.currency.SelectedCurrency, where) + "\r\r" +
                  keptByAFailedWrite(path),
              MsgIcon::Warning, kWarningTitle);
    return true;
}

LibraryWriteResult writeAsking(const fs::Place& file, const SectionWriter& out, const CaseModel& m,
                               const std::string& where, MessageSink& p, const YesNoQuestion& ask) {
    if (refusedForMoneyBeyondFile(out, m, file, where, p)) return LibraryWriteResult::Refused;
    if (!AskOverwrite(libraryFilePath(file), ask)) return LibraryWriteResult::Declined;
    return WriteDataFile(file, out.bytes(), p) ? LibraryWriteResult::Written : LibraryWriteResult::Failed;
}

// A place refused before anything is written: the message says so, as a
// write that fails on its way says what it left.
std::string fileProblemText(const std::string& fileName, const std::string& folder, const fs::Outcome& o) {
    const std::string first = "The library file \"" + fileName + "\" cannot be written.\r";
    const std::string nothing = "\r\rNothing was written.";
    if (o.fault == fs::Fault::TooLong)
        return first + "Its name is too long: a file name may have at most " + std::to_string(o.nameLimit) +
               " bytes." + nothing;
    if (o.fault == fs::Fault::NotWritable) return first + "Its permissions do not let this user change it." + nothing;
    return first + "It lies outside the program's folder " + folder + "." + nothing;
}

// What a load says of a capital-cost file of another number of construction
// years: the whole plant's cash flow is not taken, so the case's years keep
// the even spread the load's defaults gave them, named year by year; the
// NPP's electricity share is taken.
std::string cashFlowNotice(const std::string& name, Facility kind, const CashFlowPassedOver& c,
                           const CapCostData& cap) {
    const std::string years = ordinaryText(c.scheduleYears);
    const std::string head = "The capital cost of library entry \"" + name + "\" (" + std::string(tag(kind)) +
                             ") holds a cash flow of " + ordinaryText(c.fileYears) +
                             " construction years; the case has " + years + ".\r\r";
    std::vector<std::string> perYear;
    const long long last = std::min<long long>(c.scheduleYears, kMaxConstYears);
    for (long long y = 1; y <= last; ++y) perYear.push_back(ordinaryText(cap.CostPctByYear[static_cast<int>(y)]));
    const std::string shares = listedText(perYear);
    const std::string notTaken = shares.empty() ? std::string("is not taken.")
                                                : "is not taken: the case's " + years +
                                                      " construction years are spread evenly, as the defaults "
                                                      "spread them (" + shares + " %).";
    if (!c.elecShare) return head + "Its cash flow " + notTaken;
    return head + "Its whole-plant cash flow " + notTaken +
           "\rIts share of the electricity generating utility, " + figureText(*c.elecShare) +
           " %, is taken and spread over the case's " + years + " construction years.";
}

}  // namespace

// ---- names and paths ----

std::optional<std::string> libraryNameProblem(const std::string& name) { return nameProblem(name, "A library name"); }

bool CheckLibraryName(const std::string& name, MessageSink& p) {
    const auto problem = libraryNameProblem(name);
    if (!problem) return true;
    const bool showName = !name.empty() && nameMayBeShown(name);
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

LibraryList ListLibraryKind(const std::string& programFolder, Facility kind) {
    LibraryList list;
    const std::string folder = libraryKindFolder(programFolder, kind);
    if (!CheckFolderExists(folder)) {
        // Where something else stands in the folder's place, the list is
        // empty for a reason the user must be told.
        for (const std::string& path : {dataBaseFolder(programFolder), folder}) {
            const std::string what = fs::whatStandsAt(path);
            if (what == "a folder") continue;
            if (!what.empty()) list.kindFolderProblem = path + "\ris " + what + ", not a folder.";
            break;
        }
        return list;
    }
    for (const std::string& name : fs::listNames(folder)) {
        if (fs::isTemporaryName(name) || fs::isRenameRecordName(name)) continue;
        const std::string what = fs::whatStandsAt(fs::join(folder, name));
        if (what.empty()) continue;  // gone since the listing
        // An entry that no name check would let through, or a link
        // leading out of the library, can be neither loaded nor written;
        // listing it would only lead to a refusal.
        if (what != "a folder") {
            list.notFolders.push_back({name, "it is " + what + "."});
        } else if (auto why = libraryNameProblem(name)) {
            list.refused.push_back({name, *why});
        } else if (auto problem = libraryEntryProblem(programFolder, kind, name)) {
            list.refused.push_back({name, *problem});
        } else if (static_cast<int>(list.names.size()) < kMaxLibraryEntries) {
            list.names.push_back(name);
        } else {
            list.beyond.push_back(name);
        }
    }
    return list;
}

std::array<LibraryList, 4> ListLibraryFolders(const std::string& programFolder) {
    std::array<LibraryList, 4> lists;
    for (Facility kind : kAllFacilities) {
        if (!CheckFolderExists(libraryKindFolder(programFolder, kind))) CreateLibraryKindFolder(programFolder, kind);
        lists[static_cast<std::size_t>(kind)] = ListLibraryKind(programFolder, kind);
    }
    return lists;
}

std::string LibraryListNotice(const std::string& programFolder, Facility kind, const LibraryList& list) {
    const std::string t(tag(kind));
    if (!list.kindFolderProblem.empty())
        return "The list of " + t + " library entries is empty: its folder cannot be made, for\r" +
               list.kindFolderProblem + "\r\rMove or rename it; the folder is made when the list is filled again.";
    if (list.beyond.empty() && list.refused.empty() && list.notFolders.empty()) return {};
    std::string text = "The list of " + t + " library entries does not show every folder of\r" +
                       libraryKindFolder(programFolder, kind) + "\r";
    if (!list.beyond.empty()) {
        text += "\rIt shows " + std::to_string(kMaxLibraryEntries) +
                " entries, as many as it holds. These entries are not shown:\r";
        for (const std::string& name : list.beyond) text += name + "\r";
    }
    const auto named = [&text](const std::vector<FolderNotListed>& found, const char* heading, const char* unshown) {
        if (found.empty()) return;
        text += heading;
        for (const FolderNotListed& f : found) {
            const std::string shown = nameMayBeShown(f.name) ? "\"" + f.name + "\"" : std::string(unshown);
            text += shown + ": " + f.why + "\r";
        }
    };
    named(list.refused, "\rThese folders cannot be library entries:\r", "A folder whose name cannot be shown");
    named(list.notFolders, "\rThese names in it are no folders, so no entries:\r", "A name that cannot be shown");
    // What the user may do differs with what was met: an entry past the 25
    // needs room, a folder a fitting name, a file a folder of its own.
    text += "\r";
    if (!list.beyond.empty())
        text += "To read an entry that is not shown, move or rename other entry folders of the kind.\r";
    if (!list.refused.empty())
        text += "To read one of these folders as an entry, give it a name an entry may have, or, where it is a "
                "link leading out of the library, put the folder itself in its place.\r";
    if (!list.notFolders.empty())
        text += "A file or link that is no folder is left as it is. An entry is a folder holding its files: to read "
                "one, put its files into a folder of its own in the kind folder.\r";
    text.pop_back();
    return text;
}

// ---- loading ----

LibraryLoadResult LoadLibrary(CaseModel& m, AppState& st, Facility kind, const std::string& name, MessageSink& p) {
    LibraryLoadResult result;
    if (!checkedEntryFolder(st.programFolder, kind, name, p)) return result;
    result.nameAccepted = true;

    // An update whose renames could not all be made leaves the entry part
    // new and part old until its new files are put in place: not read as
    // one entry.
    const std::vector<std::string> waiting = filesWaitingIn(st.programFolder, kind, name);

    m.stored.reset(kind);
    st.libName(kind) = name;
    if (kind == Facility::NPP) st.NewLibNPP = false;
    if (kind == Facility::Z2IZ) st.NewLibZ2IZ = false;
    if (kind == Facility::H2T) st.NewLibH2T = false;

    // A file that could not be read, or is not there, leaves its group
    // marked not read, as a case read that stopped there does: the page's
    // capture sets the group's flag again, the mark stays until the user
    // gives the group or a later load reads its file completely, and no
    // estimate is made from it. So an entry is read whole or the groups it
    // could not give are said so: a folder a failed write left empty gives
    // none of them.
    std::vector<std::string> notReadLines;
    bool facilityDataNotRead = false;
    const auto notRead = [&](CaseSection s, const std::string& file, const std::string& why) {
        facilityDataNotRead = facilityDataNotRead || s != CaseSection::CostGen;
        LibraryFileNote note{name, file, why};
        notReadLines.push_back(NotReadFileLine(s, note));
        m.notRead.markLibraryFile(kind, s, std::move(note));
    };
    if (kind == Facility::NPP) {
        // A missing general-cost file leaves the case's rates as they were:
        // they are the case's as much as the entry's.
        if (const auto path = costGenLibraryPath(st)) {
            std::string why;
            // A damaged file replaces none of the case's rates with the
            // few read before its fault.
            const GeneralFinance before = m.gen;
            result.costGen = ReadOptionalSectionFile(
                *path, [&](SectionReader& in) { return ReadCostGenSection(in, m); }, nullptr, &why);
            if (result.costGen == FileReadResult::Read) m.notRead.clear(Facility::NPP, CaseSection::CostGen);
            if (result.costGen == FileReadResult::Failed) {
                m.gen = before;
                m.stored.CostGen = false;
                notRead(CaseSection::CostGen, fileNameOf(*path), why);
            }
        }
    }

    // A cash flow of another number of construction years is not taken
    // (the case keeps its shares, but for the NPP's electricity share):
    // said, so no share is dropped or taken unannounced.
    std::optional<CashFlowPassedOver> cashFlowPassedOver;
    const auto notTaken = [&](LibrarySection s, const std::string& path, FileReadResult r, const std::string& why) {
        (r == FileReadResult::Missing ? result.missing : result.failed).push_back(s);
        // The reader may have finished its section before finding data
        // after it: the group is not stored all the same, and keeps nothing
        // the damaged file held, only the defaults the load started from.
        SetDefaultFacilitySection(m, kind, s);
        storedFlag(m.stored, kind, s) = false;
        notRead(caseSectionOf(s), fileNameOf(path), why);
    };
    auto readFile = [&](LibrarySection s) {
        const std::string path = librarySectionPath(st.programFolder, kind, name, s);
        if (!waiting.empty()) {
            notTaken(s, path, FileReadResult::Failed,
                     "the entry's last update is not finished, so its files are part new and part old");
            return;
        }
        std::string why;
        const FileReadResult r = ReadOptionalSectionFile(
            path,
            [&](SectionReader& in) {
                if (s == LibrarySection::CapCost) return ReadCapCostSection(in, m, kind, p, &cashFlowPassedOver);
                return ReadFacilitySection(in, m, kind, s, p);
            },
            nullptr, &why);
        if (r == FileReadResult::Read) {
            result.read.push_back(s);
            m.notRead.clear(kind, caseSectionOf(s));
            if (s == LibrarySection::CapCost && cashFlowPassedOver)
                p.message(cashFlowNotice(name, kind, *cashFlowPassedOver, m[kind].cap), MsgIcon::Information,
                          "Information message");
            return;
        }
        notTaken(s, path, r, why);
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

    if (!notReadLines.empty()) {
        const std::string t(tag(kind));
        std::string text = "The library entry \"" + name + "\" (" + t +
                           ") could not be read whole. These of its data were not read:\r\r";
        for (const std::string& line : notReadLines) text += line + "\r";
        if (!waiting.empty()) {
            text += std::string(waiting.size() == 1 ? "\rThe new version of " : "\rThe new versions of ") +
                    listedText(waiting) + (waiting.size() == 1 ? " waits beside it" : " wait beside them") +
                    " to be put in place. " + kWaitingFilesGoInPlace + "\r";
        }
        // A damaged general-cost file leaves the case's rates as they were,
        // not the defaults: the message says what the page then shows.
        const bool financeNotRead = result.costGen == FileReadResult::Failed;
        const std::string kept = "case keeps the finance rates it had before the load, as the main page's boxes "
                                 "show them";
        text += "\r";
        if (facilityDataNotRead && financeNotRead)
            text += "The " + t + " holds the default values there, but the " + kept + "; no hydrogen cost is "
                    "estimated until these data are given.\r";
        else if (financeNotRead)
            text += "The " + kept + ", and no hydrogen cost is estimated until these data are given.\r";
        else
            text += "The " + t + " holds the default values there, and no hydrogen cost is estimated until these "
                    "data are given.\r";
        text += kHowToGiveDataNotRead;
        p.message(text, MsgIcon::Warning, kWarningTitle);
    }
    return result;
}

std::unique_ptr<CaseModel> TrialLoadLibrary(const CaseModel& m, const AppState& st, Facility kind,
                                            const std::string& name) {
    auto trial = std::make_unique<CaseModel>(m);
    AppState trialState = st;
    QuietSink quiet;
    SetDefaults(*trial, kind);
    LoadLibrary(*trial, trialState, kind, name, quiet);
    return trial;
}

bool RefuseDataNotReadNow(CaseModel& m, const AppState& st, MessageSink& p) {
    for (Facility kind : kAllFacilities) {
        if (!m.selected(kind)) continue;
        const std::vector<CaseSection> marked = LibraryEntrySectionsNotRead(m, kind);
        if (marked.empty()) continue;
        const std::string entry = m.notRead.libraryFile(kind, marked.front()).entry;
        if (entry.empty()) continue;
        const std::unique_ptr<CaseModel> now = TrialLoadLibrary(m, st, kind, entry);
        for (CaseSection s : marked) {
            LibraryFileNote note = now->notRead.ofLibraryFile(kind, s) ? now->notRead.libraryFile(kind, s)
                                                                        : m.notRead.libraryFile(kind, s);
            if (!now->notRead.ofLibraryFile(kind, s))
                note.why = "the file reads now, but the entry has not been read again since";
            m.notRead.markLibraryFile(kind, s, std::move(note));
        }
    }
    return RefuseDataNotRead(m, p);
}

// ---- writing ----

bool AskOverwrite(const std::string& path, const YesNoQuestion& ask) {
    if (!CheckFileExists(path)) return true;
    // Named, so that a No tells which file stays as it was.
    return ask("Database already exist.\r\n" + path + "\r\nDo you want to overwrite?");
}

bool WriteDataFile(const fs::Place& file, const std::string& bytes, MessageSink& p) {
    const fs::Outcome o = fs::replaceBeneath(file, bytes);
    if (o.ok()) return true;
    if (o.refusesThePlace()) {
        p.message(libraryFileRefusal(file, o), MsgIcon::Warning, refusalTitle(o));
        return false;
    }
    p.message("The file could not be written:\r" + libraryFilePath(file) + "\r" + o.why + "\r\r" +
                  keptByAFailedWrite(libraryFilePath(file)) + "\r\r" +
                  adviceAfterFailedWrite(o.error, {"the file", "update the library again"}),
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
    std::vector<std::string> waiting = filesWaitingIn(st.programFolder, kind, name);
    std::erase_if(waiting, [&](const std::string& f) { return f != name + librarySuffix(kind, s); });
    if (refusedForWaitingFiles(st.programFolder, kind, name, waiting, p)) return LibraryWriteResult::Refused;
    SectionWriter out;
    WriteFacilitySection(out, m, kind, s);
    return writeAsking(file, out, m, "the " + sectionName(kind, s), p, ask);
}

bool CreateLibraryEntryFolder(const std::string& programFolder, Facility kind, const std::string& name,
                              MessageSink& p) {
    const auto folder = checkedEntryFolder(programFolder, kind, name, p);
    if (!folder) return false;
    // The list shows 25 entries of a kind: one more would push an entry
    // out of it, or never be shown itself.
    if (!CheckFolderExists(*folder) &&
        static_cast<int>(ListLibraryKind(programFolder, kind).names.size()) >= kMaxLibraryEntries) {
        const std::string t(tag(kind));
        p.message("The library entry \"" + name + "\" (" + t + ") cannot be created: the " + t +
                      " library already holds the " + std::to_string(kMaxLibraryEntries) +
                      " entries its list can show.\r\rNothing was written. To make room, move or "
                      "remove an entry folder of\r" + libraryKindFolder(programFolder, kind),
                  MsgIcon::Warning, "Library full");
        return false;
    }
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
    const std::string& name = st.libName(kind);
    if (!CreateLibraryEntryFolder(st.programFolder, kind, name, p)) return false;
    // Every file is checked before anything is asked, and none is put in
    // place before all are written whole: a file that cannot be written
    // leaves the entry as it stood, said once, and a half-written entry
    // never reads as a whole one.
    std::vector<fs::Place> files;
    for (LibrarySection s : facilitySections(kind)) {
        files.push_back(entryFile(st.programFolder, kind, name, librarySuffix(kind, s)));
        if (!checkedLibraryFile(files.back(), p)) return false;
    }
    if (refusedForWaitingFiles(st.programFolder, kind, name, filesWaitingIn(st.programFolder, kind, name), p))
        return false;
    // Every file is formed before any question, so a refused one asks nothing.
    std::vector<SectionWriter> outs;
    std::size_t k = 0;
    for (LibrarySection s : facilitySections(kind)) {
        outs.emplace_back();
        WriteFacilitySection(outs.back(), m, kind, s);
        if (refusedForMoneyBeyondFile(outs.back(), m, files[k++], "the " + sectionName(kind, s), p)) return false;
    }
    std::vector<fs::Place> places;
    std::vector<std::string> bytes;
    for (std::size_t i = 0; i < outs.size(); ++i) {
        if (!AskOverwrite(libraryFilePath(files[i]), ask)) continue;
        places.push_back(files[i]);
        bytes.push_back(outs[i].bytes());
    }
    std::vector<fs::FileBytes> toWrite;
    for (std::size_t i = 0; i < places.size(); ++i) toWrite.push_back({places[i], bytes[i]});
    const fs::SetOutcome o = fs::replaceAllBeneath(toWrite);
    if (o.ok()) return true;
    const fs::Place& failed = places[o.failedAt];
    if (o.outcome.refusesThePlace()) {
        p.message(libraryFileRefusal(failed, o.outcome), MsgIcon::Warning, refusalTitle(o.outcome));
        return false;
    }
    const std::string head = "The library entry \"" + name + "\" (" + std::string(tag(kind)) + ") could not be " +
                             (o.waiting ? "written whole:\r" : "written:\r") + libraryFilePath(failed) + "\r" +
                             o.outcome.why + "\r\r";
    if (o.waiting) {
        const bool after = o.failedAt + 1 < places.size();
        p.message(head + "The files before it were replaced. " +
                      (after ? "The new versions of it and of the files after it were written and wait beside them"
                             : "Its new version was written and waits beside it") +
                      " to be put in place; until then the entry is not read. " + kWaitingFilesGoInPlace,
                  MsgIcon::Critical, kWarningTitle);
        return false;
    }
    bool anyThere = false;
    for (const fs::Place& file : places) anyThere = anyThere || CheckFileExists(libraryFilePath(file));
    p.message(head + (anyThere ? "None of the entry's files was changed." : "Nothing was written.") + "\r\r" +
                  adviceAfterFailedWrite(o.outcome.error, {"the file", "update the library again"}),
              MsgIcon::Critical, kWarningTitle);
    return false;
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
    return writeAsking(file, out, m, "the general cost", p, ask);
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
