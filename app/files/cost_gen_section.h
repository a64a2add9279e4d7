#pragma once
// The general-cost section: the currency name and the seven case-wide rates.
// It stands in the case file, in the NPP's general-cost library file and in
// the new-case default file "GC_Default.dbf". None of its fields is money.

#include <string>

#include "model/case_model.h"
#include "files/section_text.h"
#include "files/data_file.h"

namespace ovix {

void WriteCostGenSection(SectionWriter& out, const CaseModel& m);

// The currency name of the section is read and dropped: a case's money is
// converted with the rate chosen at start, whatever currency wrote it.
// Sets stored.CostGen as its last step; true when read completely.
bool ReadCostGenSection(SectionReader& in, CaseModel& m);

// "<program folder>/DataBase/GC_Default.dbf".
std::string costGenDefaultPath(const std::string& programFolder);

// Reads the general-cost default file of a new case when it exists; a
// missing file changes nothing. *standing as ReadOptionalSectionFile sets it.
FileReadResult ReadCostGenDefaultFile(CaseModel& m, const std::string& programFolder,
                                      std::string* standing = nullptr);

}  // namespace ovix
