#pragma once
// The data shipped beside the program: the currency list, the two new-case
// default files, one library entry per facility kind and two sample cases.
// Every file is written by the program's own writers from the round figures
// set here (their basis is in data/README.md), so each is valid by
// construction; a test regenerates them and compares them with data/.

#include <memory>
#include <string>
#include <vector>

#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix::sample {

// Library entry names of the sample facilities.
inline constexpr const char* kNPPName = "PWR1000";
inline constexpr const char* kZ2IZName = "HTSE";
inline constexpr const char* kH2SName = "Gas20MPa";
inline constexpr const char* kH2TName = "Pipeline100km";

// Case files written into CaseFile/.
inline constexpr const char* kFourFacilitiesCase = "Sample_FourFacilities.cas";
inline constexpr const char* kNPPOnlyCase = "Sample_NPPOnly.cas";

// The sample case with all four facilities selected, in US dollars, as it
// stands after its case file has been read back: every derived value set.
// Nothing when a calculation refused a value (said through `p`). The one
// description of the sample plant: the shipped files, the tests and the
// benchmarks all take it from here.
std::unique_ptr<CaseModel> BuildSampleCase(MessageSink& p);

// The same case with its NPP alone selected.
std::unique_ptr<CaseModel> BuildSampleNPPOnlyCase(MessageSink& p);

// Writes every shipped file into `programFolder` (its DataBase/ and
// CaseFile/). Existing files are replaced (the overwrite question is
// answered Yes); any other message the writers or calculations show is a
// failure, returned in *error.
bool WriteSampleData(const std::string& programFolder, std::string* error);

// The files WriteSampleData writes, relative to the program folder, sorted.
std::vector<std::string> SampleDataFiles();

}  // namespace ovix::sample
