#pragma once
// The capital-cost section of a facility (case file and library file), and
// the capital-cost defaults of a facility.

#include <optional>

#include "model/case_model.h"
#include "files/section_text.h"
#include "platform/message_sink.h"

namespace ovix {

// Defaults of a new facility: the case-wide finance copied in, no cost, no
// heads, the even spread over the case-wide construction period, and for the
// H2S and H2T the built-in reference equipment. Stored flags are not touched.
void SetDefaultCapCost(CaseModel& m, Facility f);

void WriteCapCostSection(SectionWriter& out, const CaseModel& m, Facility f);

// Reads the section the writer wrote. Needs the facility's technical details
// and schedule read before it. The H2S and H2T readers rebuild the total from
// the equipment formulas, which may warn through `p`. When the section was
// written for another storage method or transport type than the current one,
// its equipment lines are passed over and the equipment and the total keep
// their values. A cash flow written for another number of construction years
// than the facility's schedule holds is passed over too, the facility
// keeping its shares of the years; `passedOver`, when given (a library
// load), then receives both numbers of years, and the NPP takes the file's
// share of the electricity generating utility (the sum of its electricity
// years) with its cost, its own electricity years cleared so that the share
// is spread over them wherever it is used (ElectricityPercentsInUse). True
// when read completely (the stored flag is then set).
struct CashFlowPassedOver {
    long long fileYears = 0, scheduleYears = 0;
    std::optional<float> elecShare;  // the NPP's electricity share taken, per cent
};
bool ReadCapCostSection(SectionReader& in, CaseModel& m, Facility f, MessageSink& p,
                        std::optional<CashFlowPassedOver>* passedOver = nullptr);

}  // namespace ovix
