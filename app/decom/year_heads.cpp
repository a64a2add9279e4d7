/*
 * Edits a text grid of cost heads and carries its figures into year-wise tables held elsewhere.
 * decomHeads binds a facility's decommissioning tables by reference, and copyHeadsToAllYears
 * writes through such a binding, so its results land directly in the bound tables. Cell text
 * becomes a number through leadingNumber in both places that need one: headColumnTotals adds
 * doubles, while the copy narrows each cost with cellFloat and adds floats, so the two totals can
 * differ in their last digits.
 */
#include "decom/year_heads.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "base/numtext.h"

namespace ovix {

// The result refers into `m` and holds no figures of its own, so it must not outlive the case
// model.
YearHeadsRef decomHeads(CaseModel& m, Facility f) {
    DecomCostData& d = m[f].decom;
    YearHeadsRef t{d.NDecomHeads, d.DecomHeadDesc, d.DecomHeadCost, d.DecomYearCost};
    // For the other facilities both pointers stay null, and copyHeadsToAllYears then skips the
    // utility columns.
    if (f == Facility::NPP) {
        t.utilCost = &d.DecomHeadCostUtil;
        t.utilYearCost = &d.DecomYearCostUtil;
    }
    return t;
}

bool deleteHeadRow(TextGrid& heads, int row) {
    if (row < 1 || row >= heads.rows()) return false;
    heads.removeRow(row);
    return true;
}

std::vector<double> headColumnTotals(const TextGrid& heads) {
    std::vector<double> totals(static_cast<std::size_t>(heads.cols() > 0 ? heads.cols() : 1), 0.0);
    for (int c = kCostCol; c < heads.cols(); ++c)
        for (int r = 1; r < heads.rows(); ++r) totals[static_cast<std::size_t>(c)] += leadingNumber(heads.at(r, c));
    return totals;
}

namespace {

bool refuseCopy(MessageSink& p, const std::string& why) {
    p.message("The heads cannot be copied to all years:\r" + why, MsgIcon::Warning, "Invalid parameters");
    return false;
}

// The range is tested before the cast because converting a double beyond float's range is
// undefined: 1E+39 gives nothing, 3E+38 passes.
std::optional<float> cellFloat(const TextGrid& g, int r, int c) {
    const double v = leadingNumber(g.at(r, c));
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(v);
}

}  // namespace

bool copyHeadsToAllYears(const YearHeadsRef& t, int sourceYear, const TextGrid& heads, int years, MessageSink& p) {
    // A grid without even a header row counts as no heads, not -1; each year written then gets
    // count 0 and total 0.
    const int k = heads.rows() - 1 < 0 ? 0 : heads.rows() - 1;
    const bool util = t.utilCost && t.utilYearCost;
    if (k > kMaxYearHeads)
        return refuseCopy(p, "a year holds at most" + signedText(kMaxYearHeads) + " heads.");
    if (years > kMaxOMYears || sourceYear < 1 || sourceYear > kMaxOMYears)
        return refuseCopy(p, "the years lie outside the" + signedText(kMaxOMYears) + " years the tables hold.");

    // Everything is worked out first, so a refusal writes nothing.
    struct Head {
        std::string desc;
        float cost = 0;
        std::array<float, 5> util{};
    };
    std::vector<Head> src(static_cast<std::size_t>(k));
    float total = 0;
    std::array<float, 5> utilTotal{};
    for (int j = 1; j <= k; ++j) {
        Head& h = src[static_cast<std::size_t>(j - 1)];
        h.desc = heads.at(j, 0);
        auto c = cellFloat(heads, j, kCostCol);
        if (!c) return refuseCopy(p, "the cost of head" + signedText(j) + " is too large.");
        h.cost = *c;
        // Costs that each fit can still add up to infinity, as two of 3E+38 do, hence the check
        // after the loop.
        total += h.cost;
        for (int u = 1; util && u <= 4; ++u) {
            auto v = cellFloat(heads, j, utilCol(u));
            if (!v) return refuseCopy(p, "a utility's cost of head" + signedText(j) + " is too large.");
            h.util[static_cast<std::size_t>(u)] = *v;
            utilTotal[static_cast<std::size_t>(u)] += *v;
        }
    }
    bool finite = std::isfinite(total);
    for (float v : utilTotal) finite = finite && std::isfinite(v);
    if (!finite) return refuseCopy(p, "the total of a year would be too large.");

    // With `years` below 1 nothing is written and the result is still true.
    for (int y = 1; y <= years; ++y) {
        t.nHeads[y] = k;
        for (int j = 1; j <= k; ++j) {
            const Head& h = src[static_cast<std::size_t>(j - 1)];
            t.desc(y, j) = h.desc;
            t.cost(y, j) = h.cost;
            for (int u = 1; util && u <= 4; ++u) (*t.utilCost)[u](y, j) = h.util[static_cast<std::size_t>(u)];
        }
        t.yearCost[y] = total;
        for (int u = 1; util && u <= 4; ++u) (*t.utilYearCost)[u][y] = utilTotal[static_cast<std::size_t>(u)];
    }
    return true;
}

}  // namespace ovix
