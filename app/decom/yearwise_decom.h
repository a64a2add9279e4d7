#pragma once
// Spreads a decommissioning block estimate over the facility's
// decommissioning years: every year gets one head "Routine Decommissioning"
// whose cost is the fraction of the capital cost, rounded to 2 decimals, and
// the year's total equals it. The run reads only the year-wise table.
//
// The year count comes from the facility's schedule (site closure - start of
// decommissioning + 1), not from NDecomYears, which is never changed; nor are
// the option, the stored fractions or the stored flag. A schedule with more
// decommissioning years than the table holds, or a cost that would not be a
// finite 4-byte value, is refused before anything is written: the routine
// says why through the message sink and returns false.

#include "model/case_model.h"
#include "base/table.h"
#include "platform/message_sink.h"

namespace ovix {

inline constexpr const char* kHeadRoutineDecom = "Routine Decommissioning";

// `fraction` applies to TotCapCost; for the NPP `utilFractions` [kElec..kIndHeat]
// apply to the utilities' capitals (CapCostUtil), each in its own column.
bool CalcYearwiseDecom(CaseModel& m, Facility f, MessageSink& p, double fraction,
                       const Table<double, 4>& utilFractions = {});

bool CalcYearwiseDecomNPP(CaseModel& m, MessageSink& p, double plant, double elec, double desal, double distHeat,
                          double indHeat);
inline bool CalcYearwiseDecomZ2IZ(CaseModel& m, MessageSink& p, double fraction) {
    return CalcYearwiseDecom(m, Facility::Z2IZ, p, fraction);
}
inline bool CalcYearwiseDecomH2S(CaseModel& m, MessageSink& p, double fraction) {
    return CalcYearwiseDecom(m, Facility::H2S, p, fraction);
}
inline bool CalcYearwiseDecomH2T(CaseModel& m, MessageSink& p, double fraction) {
    return CalcYearwiseDecom(m, Facility::H2T, p, fraction);
}

// The facility's block estimate as it stands in the case model (DecomSpCost,
// and for the NPP its four utility fractions).
bool CalcYearwiseDecomFromModel(CaseModel& m, Facility f, MessageSink& p);

}  // namespace ovix
