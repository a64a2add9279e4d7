#pragma once
// The "not read" marks of a case and the one way a user clears them.
//
// A case read that stops at a section leaves that section and every later
// one at their defaults, marked not read; a library entry's file that is
// missing or could not be read leaves its own section so. The main page's
// capture sets the stored flags of what the page shows and so cannot tell
// such defaults from the user's figures; the mark stays until the user
// gives the section: by storing it from its detail screen, or by accepting
// an entry in the main page's cell or box that holds it. A complete read
// and a new case start with no marks (a fresh model); a library file read
// completely clears its section's mark. While a ticked facility relies on
// a marked section, no estimate runs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

// The user gave the section: its mark goes. The case-wide time schedule is
// every facility's, so giving it gives each facility's own schedule too.
void SectionGiven(CaseModel& m, Facility f, CaseSection s);

// What a detail screen's store does with its group: the stored flag becomes
// `stored`, and a store that succeeded gives the section. The depreciation
// period, which has no flag, is only given.
void StoreSection(CaseModel& m, Facility f, CaseSection s, bool stored = true);

// The first section, in file order, that a ticked facility relies on and
// that carries a mark: the case's general cost, depreciation period and
// time schedule, then the facility's own sections (the Z2IZ's by-products
// last). Nothing for a facility that is not ticked or has none.
std::optional<CaseSection> FirstNotReadSection(const CaseModel& m, Facility f);

// The marked sections a ticked facility relies on that a refused estimate
// names, in file order: the first one (a case read marks every later
// section with it, so it stands for them) and every later one whose own
// library file could not be read. Empty for a facility that is not ticked
// or has none.
std::vector<CaseSection> NotReadSectionsToName(const CaseModel& m, Facility f);

// The sections the library entry of a kind left not read, in file order:
// the facility's own sections, and for the NPP the case's general cost,
// whose library file it reads, marked as a library file's.
std::vector<CaseSection> LibraryEntrySectionsNotRead(const CaseModel& m, Facility kind);

// A section of one facility; a case-wide section is asked for under any.
struct FacilitySection {
    Facility facility = Facility::NPP;
    CaseSection section = CaseSection::CostGen;
};

// The first section of the case, in the order a case file holds them, that
// carries a mark: the case's general cost, depreciation period and time
// schedule, then each facility's own sections, ticked or not (a read that
// left a facility unticked stopped before its sections, which a store would
// drop from the file; a library file's mark counts only while its facility
// is ticked), the Z2IZ's by-products last. Nothing when none is marked.
std::optional<FacilitySection> FirstNotReadSectionOfTheCase(const CaseModel& m);

// The section as the not-stored warnings name its group ("Capital cost",
// "By-products", "Time schedule").
std::string_view NotStoredGroupName(CaseSection s);

// ---- data a library file left not read ----

// The library files' marks the ticked facilities rely on, in the order of
// the facilities and, for each, of its sections in a case file: the case's
// general cost once, under the NPP whose entry reads its file. Empty when
// none.
std::vector<FacilitySection> LibraryFilesNotRead(const CaseModel& m);

// One line naming the data and the file a mark stands for:
// "O&M cost, from "PWR1000_OMNPP.dbf": the file is missing."
std::string NotReadFileLine(CaseSection s, const LibraryFileNote& note);

// How the user lifts such a mark, said wherever one is named.
inline constexpr const char* kHowToGiveDataNotRead =
    "Read the entry again once its files are sound, or enter the data on their screens and store them.";

// The estimate's refusal while LibraryFilesNotRead finds any (a warning
// titled "Data not read"): said, and true; false, saying nothing, when
// there is none.
bool RefuseDataNotRead(const CaseModel& m, MessageSink& p);

}  // namespace ovix
