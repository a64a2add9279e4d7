#pragma once
// The case's time plan on file: the chronology section (case file and
// "TS_Default.dbf") and the time-schedule and facility-data sections of the
// library.

#include <string>

#include "model/case_model.h"
#include "model/schedule_rules.h"
#include "files/section_text.h"
#include "files/data_file.h"

namespace ovix {

void WriteChronologySection(SectionWriter& out, const CaseModel& m);

// Reads the case-wide schedule, copies periods, years and refurbishments into
// the four facility schedules, applies the depreciation rule and sets
// stored.Chronology. The every-year choice is held exactly when the years
// read are its years (HoldsEveryYear). Periods that overrun the year tables (or a negative
// period) and a refurbishment count above 100 are read errors found before
// the value is taken, so such a section leaves every schedule, the depreciation period
// and the flag as they were. True when read completely.
bool ReadChronologySection(SectionReader& in, CaseModel& m);

// "<program folder>/DataBase/TS_Default.dbf", read for a new case; *standing
// as ReadOptionalSectionFile sets it.
std::string chronologyDefaultPath(const std::string& programFolder);
FileReadResult ReadChronologyDefaultFile(CaseModel& m, const std::string& programFolder,
                                         std::string* standing = nullptr);

// Library files written by the time-schedule screen for the NPP, Z2IZ and
// H2T entries: "<name>_TSNPP.dbf", "<name>_TSH2GP.dbf", "<name>_TSH2T.dbf",
// and "<name>_FD.dbf". The H2S has neither file (empty suffix).
std::string timeSchLibrarySuffix(Facility f);
inline constexpr const char* kFacilityDataSuffix = "_FD.dbf";

// A facility's event years, periods of refurbishment (NPP: and back-end
// cooling) and refurbishment years.
void WriteTimeSchSection(SectionWriter& out, const CaseModel& m, Facility f);

// Reads what WriteTimeSchSection wrote into the facility's schedule, with
// the periods derived from the event years, and sets the facility's
// time-schedule flag. Years whose periods would overrun the year tables,
// or a refurbishment count above 100, are read errors found before the
// schedule changes. True when read completely.
bool ReadTimeSchSection(SectionReader& in, CaseModel& m, Facility f);

// The summary of a facility kept beside its library entry: technical
// details, schedule, currency, rates, finance and cost options. The total
// capital cost is written in the chosen currency, unconverted, with the
// currency's name on its own line. Writes nothing for the H2S.
void WriteFacilityDataSection(SectionWriter& out, const CaseModel& m, Facility f);

}  // namespace ovix
