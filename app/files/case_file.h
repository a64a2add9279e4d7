#pragma once
// The case file (*.cas): the facility flags, the case-wide finance and time
// plan, then the sections of each selected facility. Facilities absent from a
// case get their defaults when it is read.

#include <optional>
#include <string>

#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

struct CaseFileReadResult {
    bool ok = false;                // every section was read completely
    bool opened = false;            // the file could be opened at all
    bool usable = false;            // its facility flags and depreciation line were read:
                                    // the case can be worked on (when !ok, in part)
    std::string failedSection;      // name of the section that failed, when !ok
    std::string failedFigure;       // the figure its reader names as stopping it, if any
                                    // (SectionReader::nameFault)
};

// Reads the case at `path` into the model with the exchange rate in force.
// The model is first reset to a new case (ResetToNewCase), so nothing of the
// case it held survives. A section that fails to read (a field that is not a
// number, a count outside its table, a code outside its set, a section of
// blank lines among them) stops the reader: that section and every later one stay
// at their defaults, not stored, and the user is told which section failed.
// Data after the last section is a failure of the last section. A file that
// cannot be opened, or is larger than any case file, is said so once and
// leaves the model as it was.
CaseFileReadResult ReadCaseFile(const std::string& path, CaseModel& m, MessageSink& p);

// Says that a case could not be read completely, naming the section at
// which reading stopped (the older road's case reader says it alike).
void SayCaseReadStopped(MessageSink& p, const std::string& section);

// Writes the case to `path` (temporary file renamed over the old one),
// beneath the folder of `path`: a last name that is a link leading out of
// that folder is refused. A failed write is reported to the user and leaves
// the previous file intact.
bool WriteCaseFile(const std::string& path, const CaseModel& m, MessageSink& p);

// Why no file could hold the case as it stands, whatever its name: a money
// figure no reader could take back (moneyBeyondFileText, naming its
// section), or any other figure of the case's text that would stop its
// read, as filed or as its reader works a figure out again from it (the
// electricity rating from the thermal efficiency filed), naming the
// section and, where its reader names it, the figure. The case's text is
// read back to judge it, so no file is written that stops a read. Nothing
// when the case can be stored. The store asks it before it asks for a file
// name, and the write again before it writes.
std::optional<std::string> CaseNotStorableReason(const CaseModel& m);

// Why an entry is refused where it is typed: the case it leaves (`after`)
// is one no file could hold (CaseNotStorableReason), and the case before it
// could be stored, or could not for another reason (a case that could not
// be stored before for the same reason is not the entry's fault: the store
// says it). `entry` names what was typed as the screen labels it. Both
// cases are judged with the figures worked out from them followed, as a
// store would file them. The refusal's words end with kPreviousValueKept.
std::optional<std::string> EntryNotStorableText(const CaseModel& before, const CaseModel& after,
                                                const std::string& entry);

// The two halves of the above without the file: the case's text as written,
// and the reading of a case's text (the message on a failed section
// included).
std::string WriteCaseBytes(const CaseModel& m);
CaseFileReadResult ReadCaseBytes(std::string bytes, CaseModel& m, MessageSink& p);

}  // namespace ovix
