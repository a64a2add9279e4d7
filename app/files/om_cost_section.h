#pragma once
// The O&M section of a facility. A block estimate is filed by its fractions
// and energy values only; reading one rebuilds the year-wise table (and,
// where the charges come from unit rates, the charges) from the technical
// details, schedule and capital cost already in the model. Year-wise heads
// are filed head by head; the reader rebuilds the year totals.

#include "model/case_model.h"
#include "files/section_text.h"
#include "platform/message_sink.h"

namespace ovix {

void WriteOMCostSection(SectionWriter& out, const CaseModel& m, Facility f);

// True when read completely; the facility's O&M flag is then set. The
// technical details, schedule and capital cost must be read first. The
// message sink carries the messages of the energy-cost calculation (a vehicle
// value of zero) and of a year-wise table the schedule would overrun; the
// latter is a read error.
bool ReadOMCostSection(SectionReader& in, CaseModel& m, Facility f, MessageSink& p);

// Block estimate of nothing, an empty year-wise table, and the built-in energy
// rates (US-dollar figures in the chosen currency). Stored flags untouched.
void SetDefaultOMCost(CaseModel& m, Facility f);

}  // namespace ovix
