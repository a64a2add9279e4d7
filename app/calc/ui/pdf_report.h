#pragma once
// The PDF report of a case: the finance details, the periods and the grid of
// every ticked facility as the main page shows them, and, while results are
// shown, the hydrogen pie by facility and the part pie of every ticked
// facility with their labels, each label with its wedge's colour. The pies
// are drawn on a drawing surface of the report's own, cleared before each
// chart.

#include <string>

#include "calc/cost_breakup.h"
#include "calc/report_source.h"
#include "model/case_model.h"
#include "platform/pdf_layer.h"
#include "platform/prompter.h"

namespace ovix {

// Writes the report to `fileName`. Recalculates the hydrogen break-up into
// `s` (with the main page's pie picture), as the main page would; the main
// page's view and picked facility are not touched. A report that cannot be
// written says so and leaves no file; false then.
bool WritePdfReport(const std::string& fileName, const ReportSource& source, const CaseModel& m,
                    CostBreakupState& s, PdfLayer& pdf, Prompter& prompter);

// Says that the case has changed since the results shown were estimated,
// so no report is written until the hydrogen cost is estimated again.
void SayCaseChangedSinceEstimate(Prompter& prompter);

// The labels of the hydrogen chart, one per facility code.
std::string reportFacilityLabel(const CostBreakupState& s, const CaseModel& m, int code);

}  // namespace ovix
