#pragma once
// The case file (*.cas): the facility flags, the case-wide finance and time
// plan, then the sections of each selected facility. Facilities absent from a
// case get their defaults when it is read.

#include <string>

#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

struct CaseFileReadResult {
    bool ok = false;                // every section was read completely
    bool opened = false;            // the file could be opened at all
    std::string failedSection;      // name of the section that failed, when !ok
};

// Reads the case at `path` into the model with the exchange rate in force. A
// section that fails to read stops the reader: that section and every later
// one stay not stored, and the user is told which section failed.
CaseFileReadResult ReadCaseFile(const std::string& path, CaseModel& m, MessageSink& p);

// Writes the case to `path` (temporary file renamed over the old one). A
// failed write is reported to the user and leaves the previous file intact.
bool WriteCaseFile(const std::string& path, const CaseModel& m, MessageSink& p);

// The two halves of the above without the file: the case's text as written,
// and the reading of a case's text (the message on a failed section
// included).
std::string WriteCaseBytes(const CaseModel& m);
CaseFileReadResult ReadCaseBytes(std::string bytes, CaseModel& m, MessageSink& p);

}  // namespace ovix
