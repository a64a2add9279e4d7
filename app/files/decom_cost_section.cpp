/*
 * Writes, reads and resets the decommissioning cost of one facility, with an option code choosing
 * between cost fractions and heads listed year by year. The writer and the reader take the fields
 * in the same order, so a change to one needs the same change in the other. The yearly spread of a
 * block estimate is not filed; the reader works it out again from the fractions.
 */
#include "files/decom_cost_section.h"

#include <algorithm>

#include "decom/yearwise_decom.h"
#include "files/library_sections.h"
#include "files/year_heads_section.h"
#include "base/year_span.h"
#include "om/year_heads.h"

namespace ovix {

namespace {

// A negative count gives 0 and one above `last` gives `last`, so a loop from 1 to the result
// cannot index past `last`.
int clampCount(int n, int last) { return std::clamp(n, 0, last); }

}  // namespace

void WriteDecomCostSection(SectionWriter& out, const CaseModel& m, Facility f) {
    const DecomCostData& d = m[f].decom;
    const double rate = m.exchangeRate();
    out.integer(d.DecomOption);
    out.endLine();
    out.integer(d.DecomRefYr);
    out.single(d.DecomEscal);
    out.endLine();
    if (d.DecomOption == 0) {
        out.single(d.DecomSpCost);
        out.endLine();
        if (f == Facility::NPP) {
            for (Utility u : kAllUtilities) {
                out.single(d.DecomSpCostUtil[u]);
                out.endLine();
            }
        }
    } else if (d.DecomOption == 1) {
        writeYearHeads(out, decomYearHeads(d, f), rate);
    }
}

bool ReadDecomCostSection(SectionReader& in, CaseModel& m, Facility f, MessageSink& p) {
    return readSection([&] {
        DecomCostData& d = m[f].decom;
        const std::int32_t option = in.int32();
        // Checked before it is stored, because the option decides which figures are read next.
        requireCode(option, {0, 1}, "decommissioning option");
        d.DecomOption = option;
        d.DecomRefYr = in.int32();
        d.DecomEscal = in.single();
        if (d.DecomOption == 0) {
            d.DecomSpCost = in.single();
            if (f == Facility::NPP)
                for (Utility u : kAllUtilities) d.DecomSpCostUtil[u] = in.single();
            if (!CalcYearwiseDecomFromModel(m, f, p))
                failBlamingLarger(in, {d.DecomSpCost, d.DecomSpCostUtil[kElec], d.DecomSpCostUtil[kDesal],
                                       d.DecomSpCostUtil[kDistHeat], d.DecomSpCostUtil[kIndHeat]},
                                  m[f].cap.TotCapCost, f, LibrarySection::CapCost, "decommissioning spread refused");
        } else if (d.DecomOption == 1) {
            // The NPP keeps one year more than its decommissioning period.
            const TimeSchedule& ts = m[f].ts;
            const long long keep = yearSpan(ts.StartDecomYr, ts.SiteClosureYr) + (f == Facility::NPP ? 1 : 0);
            readYearHeads(in, decomYearHeads(d, f), keep, m.exchangeRate());
        }
        // Set last, so a read that fails earlier does not set it, though fields already read stay
        // changed.
        m.stored[f].DecomCost = true;
    });
}

void SetDefaultDecomCost(CaseModel& m, Facility f) {
    DecomCostData& d = m[f].decom;
    d.DecomOption = 0;
    d.DecomRefYr = 0;
    d.DecomEscal = 0;
    d.DecomSpCost = 0;
    if (f == Facility::NPP)
        for (Utility u : kAllUtilities) d.DecomSpCostUtil[u] = 0;
    const YearHeads t = decomYearHeads(d, f);
    // With a count of 3, years 1 to 3 are emptied and later ones are not touched.
    for (int y = 1; y <= clampCount(d.NDecomYears, kMaxOMYears); ++y) {
        SetYearHeadCount(decomHeadTables(d, f == Facility::NPP), y, 0);
        for (std::size_t c = 0; c < t.columns; ++c) (*t.total[c])[y] = 0.0f;
    }
    // Cleared only now, as the loop needs the old count.
    d.NDecomYears = 0;
}

}  // namespace ovix
