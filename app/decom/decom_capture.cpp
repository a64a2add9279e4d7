/*
 * Takes the decommissioning cost entries into the case, turning percentages into fractions and
 * warning through the message sink about entries that are absent or cannot be used. StoreDecomCost
 * leads: the stored option picks either a block cost, handed to CalcYearwiseDecom for the NPP and
 * H2T, or heads and totals by year, handed to the year-head routines. Utilities that the NPP does
 * not serve count as 0.
 */
#include "decom/decom_capture.h"

#include <algorithm>

#include "model/section_marks.h"
#include "base/numtext.h"
#include "decom/yearwise_decom.h"
#include "model/warnings.h"
#include "om/year_heads.h"

namespace ovix {

namespace {

// Slot 0 is empty so that the utility numbers 1 to 4 index the names directly.
constexpr std::array<const char*, 5> kUtilFraction{
    nullptr, "specific decommissioning cost of electricity generating utility",
    "specific decommissioning cost of desalination utility", "specific decommissioning cost of district heating utility",
    "specific decommissioning cost of industrial heating utility"};

bool served(const CaseModel& m, int utility) { return m.techNPP.Applications[utility] == 1; }

int calendarYear(const CaseModel& m, Facility f, int year) {
    // Year 1 is the start year itself: with a start of 2060, year 3 is 2062. The sum is taken in
    // 64 bits so that it cannot overflow on the way.
    return static_cast<int>(static_cast<long long>(m[f].ts.StartDecomYr) + year - 1);
}

}  // namespace

double NumberEntry::value() const { return exact ? *exact : leadingNumber(text); }

void StoreDecomUtilityCostNPP(CaseModel& m, const std::array<std::string, 5>& utilPercent, MessageSink& p) {
    DecomCostData& d = m[Facility::NPP].decom;
    for (int u = 1; u <= 4; ++u) {
        if (!served(m, u)) {
            // Clears a share left from a time when the utility was served.
            d.DecomSpCostUtil[u] = 0;
            continue;
        }
        const std::string& text = utilPercent[static_cast<std::size_t>(u)];
        if (text.empty()) WarnMissingData(p, kUtilFraction[static_cast<std::size_t>(u)]);
        StoreFloatOrWarn(d.DecomSpCostUtil[u], leadingNumber(text) / 100, p, kUtilFraction[static_cast<std::size_t>(u)]);
    }
}

bool BuildDecomBlockEstimate(CaseModel& m, Facility f, const NumberEntry& block,
                             const std::array<std::string, 5>& utilPercent, MessageSink& p) {
    // Works from the entries in double, not from the fractions stored in the case; 12.5 % becomes
    // 0.125.
    const double plant = block.value() / 100;
    if (f != Facility::NPP) return CalcYearwiseDecom(m, f, p, plant);
    Table<double, 4> util;
    for (int u = 1; u <= 4; ++u)
        util[u] = served(m, u) ? leadingNumber(utilPercent[static_cast<std::size_t>(u)]) / 100 : 0.0;
    return CalcYearwiseDecom(m, f, p, plant, util);
}

void StoreDecomHeadsForYear(CaseModel& m, Facility f, int year, TextGrid& heads, MessageSink& p) {
    StoreHeadsForYear(decomHeadTables(m[f].decom, f == Facility::NPP), year, m[f].ts.StartDecomYr, heads,
                      ServedUtilities(m), decomHeadItems(), p);
}

void StoreDecomYearwiseCost(CaseModel& m, Facility f, const TextGrid& years, MessageSink& p) {
    // The count follows the grid only when StoreYearTotals succeeds. The first row is the heading,
    // so 11 rows make 10 years, and a grid with no rows gives 0 instead of -1.
    if (StoreYearTotals(decomHeadTables(m[f].decom, f == Facility::NPP), m[f].ts.StartDecomYr, years,
                        ServedUtilities(m), decomHeadItems(), p))
        m[f].decom.NDecomYears = std::max(years.rows() - 1, 0);
}

void StoreDecomCost(CaseModel& m, Facility f, DecomEntries& e, MessageSink& p) {
    DecomCostData& d = m[f].decom;
    // An option that is absent or not 0 or 1 leaves the stored one, which then decides the branch
    // below.
    if (e.option && (*e.option == 0 || *e.option == 1))
        d.DecomOption = *e.option;
    else
        WarnMissingOption(p, "calculating decommissioning cost");

    if (const auto y = toInt32(leadingNumber(e.refYear)))
        d.DecomRefYr = *y;
    else
        p.message("The reference year \"" + e.refYear + "\" is not a year.\rThe previous value is kept.",
                  MsgIcon::Warning, "Invalid entry");
    StoreFloatOrWarn(d.DecomEscal, leadingNumber(e.escalation) / 100, p, "Escalation rate in Base Cost (%)");

    if (d.DecomOption == 0) {
        if (e.block.empty()) WarnMissingData(p, "specific decommissioning cost");
        StoreFloatOrWarn(d.DecomSpCost, e.block.value() / 100, p, "specific decommissioning cost");
        if (f == Facility::NPP) StoreDecomUtilityCostNPP(m, e.utilPercent, p);
        if (f == Facility::NPP || f == Facility::H2T) BuildDecomBlockEstimate(m, f, e.block, e.utilPercent, p);
    } else if (d.DecomOption == 1) {
        const int rows = e.years ? e.years->rows() : 0;
        if (rows <= 1) WarnMissingData(p, "annual decommissioning cost");
        // A year with no heads is named, and its count held at 0. The year
        // shown counts the heads its grid holds; a year with heads is never
        // cleared here.
        for (int y = 1; y < rows && y <= kMaxOMYears; ++y) {
            // The shown year's grid is stored only after this loop, so its rows, less the heading
            // row, stand in for the case's count, which may be out of date.
            const bool shown = e.headsShown && e.heads && y == e.yearShown;
            const int count = shown ? e.heads->rows() - 1 : d.NDecomHeads[y];
            if (count <= 0) {
                WarnMissingData(p, "minor heads for year " + signedText(calendarYear(m, f, y)));
                SetYearHeadCount(decomHeadTables(d, f == Facility::NPP), y, 0);
            }
        }
        if (e.headsShown && e.heads) StoreDecomHeadsForYear(m, f, e.yearShown, *e.heads, p);
        if (e.yearsShown && e.years) StoreDecomYearwiseCost(m, f, *e.years, p);
    }
    // Reached even when something above drew a warning or kept its previous value.
    StoreSection(m, f, CaseSection::DecomCost);
}

}  // namespace ovix
