#pragma once
// A case built from the facility library, and a case of the older layout
// read back: what the facility-library screen's "Proceed" reads.

#include <string>
#include <vector>

#include "model/app_state.h"
#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

// The stored flags of the NPP, the Z2IZ and the H2T cleared, as both ways
// of starting from the library do first (the H2S and the case-wide flags are
// left as they are).
void ResetStoredFlagsForLibraryCase(CaseModel& m);

// Reads the library files of the NPP, Z2IZ and H2T types named in `st`, in
// order: the general-cost file, the NPP's sections, the Z2IZ's technical
// details, schedule copy and cost sections, the H2T's likewise. A missing
// file is skipped; a section that cannot be read completely stays not stored.
void ReadLibraryTypesIntoCase(CaseModel& m, const AppState& st, MessageSink& sink);

// Reads a combined case as the older calculation road writes it: each
// facility's technical details, its own time schedule, then its cost
// sections (the NPP's general cost and fuel among them). A section that
// fails (blank lines only, or data after the last section, among the
// faults) stops the reading as in a case file: that section takes its
// defaults, it and every later section are not stored, and the user is told
// which section failed. Returns that section's name; empty when every
// section was read.
std::string ReadCombinedCaseBytes(const std::string& bytes, CaseModel& m, MessageSink& sink);

// The file names of "<program folder>/CaseFile" that are not facility-data
// files ("...FD.dbf"), sorted, at most 25.
std::vector<std::string> ListCaseFiles(const std::string& programFolder);
inline constexpr int kMaxCaseFiles = 25;

}  // namespace ovix
