#pragma once
// The decommissioning section of a facility. A block estimate is filed by
// its fraction (the NPP's five) and spread over the decommissioning years of
// the facility's schedule when read; year-wise heads are filed head by head
// (the NPP's with five money columns) and their year totals rebuilt.

#include "model/case_model.h"
#include "files/section_text.h"
#include "platform/message_sink.h"

namespace ovix {

void WriteDecomCostSection(SectionWriter& out, const CaseModel& m, Facility f);

// True when read completely; the facility's decommissioning flag is then set.
// The schedule and capital cost must be read first. Year-wise heads are kept
// for the facility's decommissioning years (the NPP one year more) and the
// rest read past. A spread the schedule would overrun is refused through the
// message sink and is a read error.
bool ReadDecomCostSection(SectionReader& in, CaseModel& m, Facility f, MessageSink& p);

// Option, years, escalation and fractions 0; every counted head emptied; no years.
void SetDefaultDecomCost(CaseModel& m, Facility f);

}  // namespace ovix
