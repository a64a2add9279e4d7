#include "om/year_heads.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/numtext.h"
#include "model/warnings.h"

namespace ovix {

namespace {

float asFloat(const std::string& text) {
    const double v = leadingNumber(text);
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return 0.0f;
    return static_cast<float>(v);
}

bool refuseYears(MessageSink& p, int years) {
    p.message("The year-wise table holds at most " + std::to_string(kMaxOMYears) + " operating years; " +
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

}  // namespace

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

const YearHeadItems& omHeadItems() {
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

std::string defaultHeadDescription(const YearHeadItems& items, int head, int calendarYear) {
    return items.defaultDescFront + signedText(head) + " for year" + signedText(calendarYear);
}

bool StoreHeadsForYear(YearHeadTables t, int year, int startOpYr, std::vector<HeadRowTexts>& rows,
                       const std::array<bool, 4>& served, const YearHeadItems& items, MessageSink& p) {
    const int heads = static_cast<int>(rows.size());
    if (year < 1 || year > kMaxOMYears) return refuseYears(p, year);
    if (heads > kMaxYearHeads) return refuseHeads(p, heads);
    (*t.heads)[year] = heads;
    const int calendarYear = startOpYr + year - 1;
    for (int h = 1; h <= heads; ++h) {
        HeadRowTexts& r = rows[static_cast<std::size_t>(h - 1)];
        if (r.desc.empty()) {
            WarnMissingData(p, items.desc);
            r.desc = defaultHeadDescription(items, h, calendarYear);
        }
        (*t.desc)(year, h) = r.desc;
    }
    for (int h = 1; h <= heads; ++h) {
        const HeadRowTexts& r = rows[static_cast<std::size_t>(h - 1)];
        if (r.cost.empty()) WarnMissingData(p, items.cost);
        (*t.cost)(year, h) = asFloat(r.cost);
    }
    if (!t.hasUtilities()) return true;
    for (int k = 1; k <= 4; ++k) {
        if (!served[static_cast<std::size_t>(k - 1)]) continue;
        for (int h = 1; h <= heads; ++h) {
            const std::string& text = rows[static_cast<std::size_t>(h - 1)].util[static_cast<std::size_t>(k - 1)];
            if (text.empty()) WarnMissingData(p, items.utilCost[static_cast<std::size_t>(k - 1)]);
            (*t.utilCost)[k](year, h) = asFloat(text);
        }
    }
    return true;
}

bool StoreYearTotals(YearHeadTables t, int startOpYr, const std::vector<std::array<std::string, 5>>& totals,
                     const std::array<bool, 4>& served, const YearHeadItems& items, MessageSink& p) {
    const int years = static_cast<int>(totals.size());
    if (years > kMaxOMYears) return refuseYears(p, years);
    for (int y = 1; y <= years; ++y) {
        const std::string& text = totals[static_cast<std::size_t>(y - 1)][0];
        if (text.empty()) WarnMissingData(p, items.yearTotal + signedText(startOpYr + y - 1));
        (*t.yearCost)[y] = asFloat(text);
    }
    if (!t.hasUtilities()) return true;
    for (int k = 1; k <= 4; ++k)
        for (int y = 1; y <= years; ++y) {
            const std::string& text = totals[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(k)];
            if (text.empty() && served[static_cast<std::size_t>(k - 1)])
                WarnMissingData(p, items.utilTotal[static_cast<std::size_t>(k - 1)] + signedText(startOpYr + y - 1));
            (*t.utilYearCost)[k][y] = asFloat(text);
        }
    return true;
}

bool CopyHeadsToAllYears(YearHeadTables t, int source, int years, const std::vector<HeadRowTexts>& rows,
                         MessageSink& p) {
    const int heads = static_cast<int>(rows.size());
    if (years > kMaxOMYears || source < 1 || source > kMaxOMYears) return refuseYears(p, std::max(years, source));
    if (heads > kMaxYearHeads) return refuseHeads(p, heads);
    (*t.heads)[source] = heads;
    for (int h = 1; h <= heads; ++h) {
        const HeadRowTexts& r = rows[static_cast<std::size_t>(h - 1)];
        (*t.desc)(source, h) = r.desc;
        (*t.cost)(source, h) = asFloat(r.cost);
        if (t.hasUtilities())
            for (int k = 1; k <= 4; ++k) (*t.utilCost)[k](source, h) = asFloat(r.util[static_cast<std::size_t>(k - 1)]);
    }
    for (int y = 1; y <= years; ++y) {
        (*t.heads)[y] = heads;
        for (int h = 1; h <= heads; ++h) {
            (*t.desc)(y, h) = (*t.desc)(source, h);
            (*t.cost)(y, h) = (*t.cost)(source, h);
            if (t.hasUtilities())
                for (int k = 1; k <= 4; ++k) (*t.utilCost)[k](y, h) = (*t.utilCost)[k](source, h);
        }
        float total = 0.0f;
        for (int h = 1; h <= heads; ++h) total = total + (*t.cost)(y, h);
        (*t.yearCost)[y] = total;
        if (t.hasUtilities())
            for (int k = 1; k <= 4; ++k) {
                float part = 0.0f;
                for (int h = 1; h <= heads; ++h) part = part + (*t.utilCost)[k](y, h);
                (*t.utilYearCost)[k][y] = part;
            }
    }
    return true;
}

std::array<double, 5> sumHeadRows(const std::vector<HeadRowTexts>& rows) {
    std::array<double, 5> sums{};
    auto add = [](double& sum, const std::string& text) {
        const double v = leadingNumber(text);
        if (std::isfinite(v)) sum += v;
    };
    for (const HeadRowTexts& r : rows) {
        add(sums[0], r.cost);
        for (std::size_t k = 0; k < 4; ++k) add(sums[k + 1], r.util[k]);
    }
    return sums;
}

std::optional<std::string> headInsertRefusal(int heads) {
    if (heads < kMaxYearHeads) return std::nullopt;
    return "A year holds at most " + std::to_string(kMaxYearHeads) + " heads.\rNo head is inserted.";
}

}  // namespace ovix
