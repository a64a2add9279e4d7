#pragma once
// The case's time plan on file and its copies into the facility schedules:
// the chronology section (case file and "TS_Default.dbf"), the copy into one
// facility's schedule after a library load, the depreciation rule, and the
// time-schedule and facility-data sections of the library.

#include <string>

#include "model/case_model.h"
#include "model/section_text.h"
#include "model/warnings.h"

namespace ovix {

// Event years from the start year and the periods:
// StartOpYr = StartConstYr + ConstPeriod; EndOpYr = StartOpYr + OperPeriod - 1;
// StartDecomYr = EndOpYr + 1 + CoolBeforeDecomPeriod;
// SiteClosureYr = StartDecomYr + DecomPeriod - 1.
// False (schedule unchanged) when a year would not fit a 4-byte integer.
bool DeriveEventYears(TimeSchedule& ts);

// The periods a case may hold: construction at most 10 years, operating +
// cooling + decommissioning at most 100, none negative.
bool PeriodsFitTheYearTables(std::int32_t constPeriod, std::int32_t operPeriod, std::int32_t coolPeriod,
                             std::int32_t decomPeriod);

// The depreciation period a case takes for an operating period: a period
// from 1 to the operating period stays; otherwise it follows from the
// operating period P: P up to 20, 20 for 21..40, 25 for 41..60, 30 for 61..80,
// 35 for 81..100 and 40 above.
std::int32_t DepreciationPeriodFor(std::int32_t depPeriod, std::int32_t operPeriod);

void WriteChronologySection(SectionWriter& out, const CaseModel& m);

// Reads the case-wide schedule, copies periods, years and refurbishments into
// the four facility schedules, applies the depreciation rule and sets
// stored.Chronology. Periods that overrun the year tables (or a negative
// period) and a refurbishment count above 100 are read errors found before
// the value is taken, so such a section leaves every schedule, the depreciation period
// and the flag as they were. True when read completely.
bool ReadChronologySection(SectionReader& in, CaseModel& m);

// Copies the case-wide event years and refurbishments (and for the NPP the
// two cooling periods of the fuel back end) into one facility's schedule.
// The periods themselves are not copied.
void CopyChronologyTo(CaseModel& m, Facility f);

// "<program folder>/DataBase/TS_Default.dbf", read for a new case.
std::string chronologyDefaultPath(const std::string& programFolder);
FileReadResult ReadChronologyDefaultFile(CaseModel& m, const std::string& programFolder);

// Library files written by the time-schedule screen for the NPP, Z2IZ and
// H2T entries: "<name>_TSNPP.dbf", "<name>_TSH2GP.dbf", "<name>_TSH2T.dbf",
// and "<name>_FD.dbf". The H2S has neither file (empty suffix).
std::string timeSchLibrarySuffix(Facility f);
inline constexpr const char* kFacilityDataSuffix = "_FD.dbf";

// A facility's event years, periods of refurbishment (NPP: and back-end
// cooling) and refurbishment years.
void WriteTimeSchSection(SectionWriter& out, const CaseModel& m, Facility f);

// The summary of a facility kept beside its library entry: technical
// details, schedule, currency, rates, finance and cost options. The total
// capital cost is written in the chosen currency, unconverted, with the
// currency's name on its own line. Writes nothing for the H2S.
void WriteFacilityDataSection(SectionWriter& out, const CaseModel& m, Facility f);

}  // namespace ovix
