/*
 * Moves cost heads between the text grids of a screen and the per-year tables of either cost kind,
 * reached through the pointers in YearHeadTables. Capture takes two calls: StoreHeadsForYear fills
 * one year's heads and leaves its totals alone, while StoreYearTotals fills the totals from the
 * grid of years. HoldYearAsShown does both for one year without messages, and CopyHeadsToAllYears
 * spreads one grid over many years. Limits are checked before the first write, since
 * SetYearHeadCount and the table indexing rely on them.
 */
#include "om/year_heads.h"

#include <algorithm>
#include <cmath>

#include "base/decimal_figures.h"
#include "base/numtext.h"
#include "base/year_span.h"
#include "model/case_model.h"
#include "model/counted_lists.h"
#include "model/warnings.h"

namespace ovix {

namespace {

// A cell's leading number into a 4-byte field (see StoreFloatOrWarn).
void storeFloat(float& field, const std::string& text, MessageSink& p, const std::string& what) {
    // The field is handed over by reference because a figure that doesn't fit must leave its old
    // value standing.
    StoreFloatOrWarn(field, leadingNumber(text), p, what);
}

// A year's total into its 4-byte field at the nearest figure (heldTotal).
void storeTotal(float& field, const std::string& text, MessageSink& p, const std::string& what) {
    const double v = leadingNumber(text);
    // An empty result means no 4-byte figure can hold the total; StoreFloatOrWarn then gets the
    // same number, so the warning comes from one place.
    if (const std::optional<float> held = heldTotal(v))
        field = *held;
    else
        StoreFloatOrWarn(field, v, p, what);
}

// This and the next two helpers always return false, so a caller can report and leave in one
// return statement.
bool refuseYears(MessageSink& p, int years) {
    p.message("The year-wise table holds at most " + std::to_string(kMaxOMYears) + " years; " +
                  std::to_string(years) + " are listed.\rNothing is stored.",
              MsgIcon::Warning, "Invalid parameters");
    return false;
}

bool refuseHeads(MessageSink& p, int heads) {
    p.message("A year holds at most " + std::to_string(kMaxYearHeads) + " heads; " + std::to_string(heads) +
                  " are listed.\rNothing is stored.",
              MsgIcon::Warning, "Invalid parameters");
    return false;
}

bool refuseCopy(MessageSink& p, const std::string& why) {
    p.message("The heads cannot be copied to all years:\r" + why, MsgIcon::Warning, "Invalid parameters");
    return false;
}

// Row 0 is the header, so a grid of 4 rows has 3 heads; a grid with no rows at all gives 0 rather
// than -1.
int headCount(const TextGrid& heads) { return std::max(heads.rows() - 1, 0); }

// Year 1 is the start year itself: start 2030 and year 2 give 2031. The sum is made in 8 bytes so
// that a start year near the int limit doesn't overflow midway.
int calendarYear(int startYr, int year) { return static_cast<int>(static_cast<long long>(startYr) + year - 1); }

}  // namespace

// The result points into `om` and owns nothing, so it must not outlive it. Without `npp` the
// utility pointers stay null, which is what hasUtilities() tests.
YearHeadTables omHeadTables(OMCostData& om, bool npp) {
    YearHeadTables t;
    t.heads = &om.NOMHeads;
    t.desc = &om.OMHeadDesc;
    t.cost = &om.OMHeadCost;
    t.yearCost = &om.OMYearCost;
    if (npp) {
        t.utilCost = &om.OMHeadCostUtil;
        t.utilYearCost = &om.OMYearCostUtil;
    }
    return t;
}

YearHeadTables decomHeadTables(DecomCostData& d, bool npp) {
    YearHeadTables t;
    t.heads = &d.NDecomHeads;
    t.desc = &d.DecomHeadDesc;
    t.cost = &d.DecomHeadCost;
    t.yearCost = &d.DecomYearCost;
    if (npp) {
        t.utilCost = &d.DecomHeadCostUtil;
        t.utilYearCost = &d.DecomYearCostUtil;
    }
    return t;
}

std::array<bool, 4> ServedUtilities(const CaseModel& m) {
    std::array<bool, 4> served{};
    // Applications counts from 1 and the result from 0; any value other than exactly 1 means not
    // served.
    for (int u = 1; u <= 4; ++u) served[static_cast<std::size_t>(u - 1)] = m.techNPP.Applications[u] == 1;
    return served;
}

bool HoldsYearHeads(const Table<std::int32_t, kMaxOMYears>& heads, long long years) {
    // The limit is applied before the index is narrowed to int, so a huge `years` can't run past
    // the table. Zero or a negative count looks at no year and gives false.
    for (long long y = 1; y <= std::min<long long>(years, kMaxOMYears); ++y)
        if (heads[static_cast<int>(y)] > 0) return true;
    return false;
}

// `t` is a copy, but its pointers lead to the case's own tables, so the writes land there. Slots
// 1..count keep their contents; neither `year` nor `count` is checked here.
void SetYearHeadCount(YearHeadTables t, int year, int count) {
    (*t.heads)[year] = count;
    EmptySlotsAbove(t.desc->row(year), count);
    EmptySlotsAbove(t.cost->row(year), count);
    if (!t.hasUtilities()) return;
    for (int u = 1; u <= 4; ++u) EmptySlotsAbove((*t.utilCost)[u].row(year), count);
}

const YearHeadItems& omHeadItems() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The values are matched to the members by position: swapping two strings would still compile
    // and put the wrong words in the warnings. The utility texts follow the column order, utility
    // u at index u - 1.
    static const YearHeadItems items{
        "description of O&M head",
        "cost of O&M head",
        {"cost of O&M head for electricity genrating utility", "cost of O&M head for desalination utility",
         "cost of O&M head for district heating utility", "cost of O&M head for industrial heating utility"},
        "minor heads of O&M cost for year ",
        {"minor heads of O&M cost of electricity utility for year ",
         "minor heads of O&M cost of desalination utility for year ",
         "minor heads of O&M cost of district heating utility for year ",
         "minor heads of O&M cost of industrial heating utility for year "},
        "Subhead ",
    };
    return items;
}

const YearHeadItems& decomHeadItems() {
    static const YearHeadItems items{
        "description of decommissioning head",
        "cost of decommissioning head",
        {"cost of decommissioning head for electricity generating utility",
         "cost of decommissioning head for desalination utility",
         "cost of decommissioning head for district heating utility",
         "cost of decommissioning head for industrial heating utility"},
        "minor heads of decommissiong cost for year ",
        {"minor heads of decommissiong cost of electricity utility for year ",
         "minor heads of decommissiong cost of desalination utility for year ",
         "minor heads of decommissiong cost of district heating utility for year ",
         "minor heads of decommissiong cost of industrial heating utility for year "},
        "Subhead ",
    };
    return items;
}

std::string defaultHeadDescription(const YearHeadItems& items, int head, int calendarYear) {
    // signedText brings its own leading blank for a positive number, which is why "for year" ends
    // without one.
    return items.defaultDescFront + signedText(head) + " for year" + signedText(calendarYear);
}

bool StoreHeadsForYear(YearHeadTables t, int year, int startYr, TextGrid& heads, const std::array<bool, 4>& served,
                       const YearHeadItems& items, MessageSink& p) {
    const int k = headCount(heads);
    if (year < 1 || year > kMaxOMYears) return refuseYears(p, year);
    if (k > kMaxYearHeads) return refuseHeads(p, k);
    // Only slots above k are emptied, so a cost refused further down as too large still finds its
    // earlier figure in place.
    SetYearHeadCount(t, year, k);
    const int calYear = calendarYear(startYr, year);
    for (int h = 1; h <= k; ++h) {
        if (heads.at(h, 0).empty()) {
            WarnMissingData(p, items.desc);
            // Set in the caller's grid first, and the table is then filled from that grid, so both
            // carry the same text.
            heads.set(h, 0, defaultHeadDescription(items, h, calYear));
        }
        (*t.desc)(year, h) = heads.at(h, 0);
    }
    for (int h = 1; h <= k; ++h) {
        if (heads.at(h, kCostCol).empty()) WarnMissingData(p, items.cost);
        storeFloat((*t.cost)(year, h), heads.at(h, kCostCol), p, items.cost);
    }
    if (!t.hasUtilities()) return true;
    for (int u = 1; u <= 4; ++u) {
        // An unserved utility keeps its old figures for heads 1..k, although those above k were
        // already emptied with the head count.
        if (!served[static_cast<std::size_t>(u - 1)]) continue;
        const std::string& item = items.utilCost[static_cast<std::size_t>(u - 1)];
        for (int h = 1; h <= k; ++h) {
            if (heads.at(h, utilCol(u)).empty()) WarnMissingData(p, item);
            storeFloat((*t.utilCost)[u](year, h), heads.at(h, utilCol(u)), p, item);
        }
    }
    return true;
}

bool StoreYearTotals(YearHeadTables t, int startYr, const TextGrid& years, const std::array<bool, 4>& served,
                     const YearHeadItems& items, MessageSink& p) {
    // Only the years listed are written; with 3 year rows the totals from year 4 on stay as they
    // were.
    const int n = headCount(years);
    if (n > kMaxOMYears) return refuseYears(p, n);
    for (int y = 1; y <= n; ++y) {
        if (years.at(y, kCostCol).empty()) WarnMissingData(p, items.yearTotal + signedText(calendarYear(startYr, y)));
        storeTotal((*t.yearCost)[y], years.at(y, kCostCol), p, items.yearTotal);
    }
    if (!t.hasUtilities()) return true;
    for (int u = 1; u <= 4; ++u) {
        const std::string& item = items.utilTotal[static_cast<std::size_t>(u - 1)];
        for (int y = 1; y <= n; ++y) {
            // Being served decides only about the warning. The total is stored for all four
            // utilities, unlike the head costs in StoreHeadsForYear.
            if (served[static_cast<std::size_t>(u - 1)] && years.at(y, utilCol(u)).empty())
                WarnMissingData(p, item + signedText(calendarYear(startYr, y)));
            storeTotal((*t.utilYearCost)[u][y], years.at(y, utilCol(u)), p, item);
        }
    }
    return true;
}

// `heads` is taken by value, so default descriptions are filled into a private copy and the
// caller's grid stays unchanged. If the year or the head count is refused, the totals aren't
// touched either.
void HoldYearAsShown(YearHeadTables t, int year, int startYr, TextGrid heads, const std::array<bool, 4>& served,
                     const YearHeadItems& items) {
    QuietSink quiet;
    if (!StoreHeadsForYear(t, year, startYr, heads, served, items, quiet)) return;
    // The year grid shows each sum in its ordinary text, which its capture
    // reads back.
    const std::vector<double> sums = headColumnTotals(heads);
    for (int c = kCostCol; c < static_cast<int>(sums.size()); ++c) {
        // Column 1 goes to the facility's total and columns 2 to 5 to utilities 1 to 4, so column
        // 3 is utility 2. Further columns, or utility columns without utility tables, have no
        // target and are passed over.
        float* total = c == kCostCol ? &(*t.yearCost)[year]
                       : t.hasUtilities() && c <= utilCol(4) ? &(*t.utilYearCost)[c - 1][year]
                                                               : nullptr;
        // The sum goes through its text and back, so any rounding in that text ends up in the
        // stored total as well.
        const std::optional<float> held = heldTotal(leadingNumber(ordinaryText(sums[static_cast<std::size_t>(c)])));
        if (total && held) *total = *held;
    }
}

// The figures come from `heads`, not from the tables; `sourceYear` is only checked for range.
// Blank cells raise no warning and blank descriptions stay blank, unlike in StoreHeadsForYear. A
// `years` of 0 or less passes the checks, writes nothing and returns true.
bool CopyHeadsToAllYears(YearHeadTables t, int sourceYear, int years, const TextGrid& heads, MessageSink& p) {
    const int k = headCount(heads);
    const bool util = t.hasUtilities();
    if (k > kMaxYearHeads) return refuseCopy(p, "a year holds at most" + signedText(kMaxYearHeads) + " heads.");
    if (years > kMaxOMYears || sourceYear < 1 || sourceYear > kMaxOMYears)
        return refuseCopy(p, "the years lie outside the" + signedText(kMaxOMYears) + " years the tables hold.");

    // Everything is worked out first, so a refusal writes nothing.
    struct Head {
        std::string desc;
        float cost = 0;
        // Five slots let utility u sit at index u; slot 0 is unused.
        std::array<float, 5> util{};
    };
    std::vector<Head> src(static_cast<std::size_t>(k));
    // The year's totals add up the decimals the heads stand for, held once:
    // the total a year's own grid gives, not a 4-byte running sum.
    Decimal total;
    // Summed by utility number for all four utilities, served or not.
    std::array<Decimal, 5> utilTotal{};
    for (int j = 1; j <= k; ++j) {
        Head& h = src[static_cast<std::size_t>(j - 1)];
        h.desc = heads.at(j, 0);
        const auto c = asFiniteFloat(leadingNumber(heads.at(j, kCostCol)));
        if (!c) return refuseCopy(p, "the cost of head" + signedText(j) + " is too large.");
        h.cost = *c;
        // Adds the figure as rounded to 4 bytes, so the total matches what the tables will hold.
        // Ten heads of 0.1 added as 4-byte reals would drift to about 1.0000001.
        total += Decimal::of(h.cost);
        for (int u = 1; util && u <= 4; ++u) {
            const auto v = asFiniteFloat(leadingNumber(heads.at(j, utilCol(u))));
            if (!v) return refuseCopy(p, "a utility's cost of head" + signedText(j) + " is too large.");
            h.util[static_cast<std::size_t>(u)] = *v;
            utilTotal[static_cast<std::size_t>(u)] += Decimal::of(*v);
        }
    }
    const std::optional<float> yearTotal = heldTotal(total.value());
    std::array<float, 5> utilYearTotal{};
    bool finite = yearTotal.has_value();
    // Heads that each fit can still add up to more than a 4-byte real holds, so the totals need
    // their own check before anything is written.
    for (std::size_t u = 0; u < utilTotal.size(); ++u) {
        const std::optional<float> held = heldTotal(utilTotal[u].value());
        finite = finite && held.has_value();
        utilYearTotal[u] = held.value_or(0.0f);
    }
    if (!finite) return refuseCopy(p, "the total of a year would be too large.");

    for (int y = 1; y <= years; ++y) {
        // A year that had 5 heads and now gets 3 loses slots 4 and 5 here; the loop below
        // overwrites the first 3.
        SetYearHeadCount(t, y, k);
        for (int j = 1; j <= k; ++j) {
            const Head& h = src[static_cast<std::size_t>(j - 1)];
            (*t.desc)(y, j) = h.desc;
            (*t.cost)(y, j) = h.cost;
            for (int u = 1; util && u <= 4; ++u) (*t.utilCost)[u](y, j) = h.util[static_cast<std::size_t>(u)];
        }
        (*t.yearCost)[y] = *yearTotal;
        for (int u = 1; util && u <= 4; ++u) (*t.utilYearCost)[u][y] = utilYearTotal[static_cast<std::size_t>(u)];
    }
    return true;
}

std::vector<double> headColumnTotals(const TextGrid& heads) {
    // At least one slot is made even for a grid without columns, so slot 0 always exists.
    std::vector<double> totals(static_cast<std::size_t>(heads.cols() > 0 ? heads.cols() : 1), 0.0);
    for (int c = kCostCol; c < heads.cols(); ++c)
        for (int r = 1; r < heads.rows(); ++r) {
            const double v = leadingNumber(heads.at(r, c));
            // One infinite or NaN figure would otherwise spoil the whole column's sum.
            if (std::isfinite(v)) totals[static_cast<std::size_t>(c)] += v;
        }
    return totals;
}

std::optional<std::string> headInsertRefusal(int heads, const std::string& yearWords) {
    // Room for one more is needed, so a year already holding exactly kMaxYearHeads is refused; an
    // empty result means the insert may go ahead.
    if (heads < kMaxYearHeads) return std::nullopt;
    return yearWords + " holds at most" + signedText(kMaxYearHeads) + " heads.\r\rNo head is inserted.";
}

}  // namespace ovix
