#pragma once
// The consumables section of a facility and the by-products section of the
// hydrogen generation plant: a count, then six lines an item (description,
// unit, initial quantity, annual quantity, price as money, advance period).

#include "model/case_model.h"
#include "files/section_text.h"

namespace ovix {

void WriteConsumCostSection(SectionWriter& out, const CaseModel& m, Facility f);
// True when read completely (the facility's consumables flag is then set).
// A count outside 0..5 is a read error before any item is taken.
bool ReadConsumCostSection(SectionReader& in, CaseModel& m, Facility f);
// The count becomes 0; the item slots keep their contents, which lie outside it.
void SetDefaultConsumCost(CaseModel& m, Facility f);

void WriteBPCostSection(SectionWriter& out, const CaseModel& m);
bool ReadBPCostSection(SectionReader& in, CaseModel& m);
void SetDefaultBPCost(CaseModel& m);

}  // namespace ovix
