/*
 * Turns the texts typed on the fuel cost screens into the fuel figures of the case, and judges
 * single entries before they are taken. The refusal functions return a message, or nothing when an
 * entry may stand, and change no data. The store functions write to the CaseModel, warn through
 * the MessageSink about gaps and still go on; a figure its field cannot hold leaves the previous
 * one in place. They do not repeat the checks for negative figures or for 100 %, so the refusals
 * belong before them. Assays and losses are kept twice, as the per cent typed and as a fraction,
 * and both must change together.
 */
#include "fuel/fuel_capture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/section_marks.h"
#include "base/decimal_figures.h"
#include "base/entry_rules.h"
#include "base/numtext.h"
#include "base/year_span.h"
#include "fuel/front_end_cost.h"
#include "model/counted_lists.h"
#include "model/warnings.h"

namespace ovix {

namespace {

// The enrichment head: its sub heads 1 to 3 are the feed, tail and product
// assays in per cent.
constexpr int kEnrichmentHead = 3;

// The name each fuel-type column is asked for by when it is left empty.
const std::array<const char*, 16> kTypeItems{{
    nullptr,
    nullptr,  // the description's item carries the type number
    "year of starting usage of fuel",
    "year of ending usage of fuel",
    "intial weight of fuel load",
    "annual feed of fuel",
    "weight farction of nat. U or LEU in fresh fuel",
    "weight farction of U233 in fresh fuel",
    "weight farction of Dep. U in fresh fuel",
    "weight farction of Pu in fresh fuel",
    "weight farction of Th in fresh fuel",
    "weight farction of nat. U or LEU in spent fuel",
    "weight farction of U233 in spent fuel",
    "weight farction of Dep. U in spent fuel",
    "weight farction of Pu in spent fuel",
    "weight farction of Th in spent fuel",
}};

// Slot 0 is empty so that a head number from 1 to 4 indexes the names directly.
const std::array<std::string, 5> kHeadNames{{"", "Purchase of fuel material", "Conversion to suitable chemical form",
                                             "Uranium enrichment", "Fuel fabrication"}};

// Items of the sub-head warnings, by head and row.
const std::array<std::array<const char*, 6>, 5> kSubItems{{
    {},
    {nullptr, "purchace rate of nat. U or LEU", "purchace rate of U233", "purchace rate of DepU",
     "purchace rate of Pu", "purchace rate of Th"},
    {nullptr, "conversion rate of NatU or LEU", "conversion rate of U233", "conversion rate of DepU",
     "conversion rate of Pu", "conversion rate of Th"},
    {nullptr, "feed concentration", "tail concentration", "enrichment level", "SWU", "SWU rate"},
    {nullptr, "rate fuel fabrication"},
}};

// A field takes the text's figure (over `divisor`); one its 4 bytes cannot
// hold was refused when typed, and the field keeps what it had. The division
// is made in 8 bytes, so the exact per cent behind a fraction shown in per
// cent gives back the very fraction.
void takeFloat(float& field, const std::string& text, double divisor = 1.0) {
    // The range check is made on the figure before the division. With the divisors used here, 1
    // and 100, the quotient is no larger than the figure checked, so it fits as well: "4.5" over
    // 100 is stored as 0.045.
    const double v = leadingNumber(text);
    if (asFiniteFloat(v)) field = static_cast<float>(v / divisor);
}

// A whole number of the text (half to even), or nothing when it does not fit.
std::optional<std::int32_t> asWhole(const std::string& text) { return toInt32(roundHalfEven(leadingNumber(text))); }

// Turns the result of the entry check round: nothing means accepted, a text is the problem to
// show. Callers can therefore chain further checks after it with "if (auto r = ...) return r".
std::optional<std::string> refusalOf(const std::string& text, EntryKind kind, const std::string& what) {
    EntryCheck c = checkNumericEntry(text, kind, what);
    if (c.accepted()) return std::nullopt;
    return c.problem;
}

// Assays and losses are fractions typed in per cent, judged as they will be
// held: 99.999999 is held as 100 in 4 bytes, a loss of all the fuel.
std::optional<std::string> percentBelow100(const std::string& text, const std::string& what) {
    // The general check comes first, so a text that is no valid number gets that message and only
    // an accepted one is compared with 100.
    if (auto r = refusalOf(text, EntryKind::NonNegative, what)) return r;
    if (static_cast<float>(leadingNumber(text)) >= 100.0f) return what + " should be less than 100 %.";
    return std::nullopt;
}

// A start or end year after the last year of operation, in the fuel
// screen's words: the column and the period are named, since the grid
// shows two years a type.
std::string yearAfterOperation(const char* time, const char* column, int operPeriod) {
    return std::string(time) + " time of using fuel type is after\rend of reactor operation.\r\r\"" + column +
           "\" should not be more than\rthe operating period (" + ordinaryText(operPeriod) + " years).";
}

}  // namespace

// Returns a reference, so an unknown head needs a string that outlives the call; the static empty
// one serves for that.
const std::string& fuelProcessHeadName(int head) {
    static const std::string none;
    return head >= 1 && head <= kFuelProcessHeads ? kHeadNames[static_cast<std::size_t>(head)] : none;
}

// The labels stand in the order of the sub-head rows, row 1 at index 0. The assay messages below
// pick the enrichment labels by that position and pass an empty currency, which works because the
// three assay labels do not show one; moving a label here would make those messages name the wrong
// assay.
std::vector<std::string> fuelSubHeadLabels(int head, const std::string& cur) {
    const std::string perKg = " (" + cur + "/kg)";
    const std::array<const char*, 5> mats{{"NatOrLEU", "U233", "DepU", "Pu", "Th"}};
    std::vector<std::string> out;
    switch (head) {
        case 1:
            for (const char* mat : mats) out.push_back(std::string("Rate of ") + mat + " Purchase" + perKg);
            break;
        case 2:
            for (const char* mat : mats) out.push_back(std::string("Rate of Chemical conversion for ") + mat + perKg);
            break;
        case 3:
            out = {"Feed Assay- mass fraction (%)", "Tail Assay- mass fraction (%)", "Enrichment- mass fraction (%)",
                   "Seperative Works Units\n(SWU/kg of Enriched U)", "Rate of SWUs (" + cur + "/SWU)"};
            break;
        case 4: out = {"Rate of fabrication of fuel" + perKg}; break;
        default: break;
    }
    return out;
}

// Stores the whole fuel-type grid, one row per type. The rows are not const because an empty
// description is replaced by a default such as "Fuel Type_2" in the caller's texts too, so that
// grid and case agree.
void StoreFuelTypeRows(CaseModel& m, const std::string& rateText, const std::string& yearsText,
                       std::vector<FuelTypeRowTexts>& rows, MessageSink& p) {
    FuelCostFEData& fe = m.fuelFE;
    // The interest rate is typed in per cent and held as a fraction: "8" becomes 0.08.
    takeFloat(fe.FuelChgRecoInt, rateText, 100.0);
    if (auto y = asWhole(yearsText)) fe.FuelRecoYrs = *y;
    // The tables hold five types; a grid never shows more.
    const int types = std::min(static_cast<int>(rows.size()), kMaxFuelTypes);
    // The count is set before any row is stored, from the rows that fit the tables, so that the
    // loop below fills exactly the types counted.
    SetFuelTypeCount(fe, types);
    if (types == 0) WarnMissingData(p, "number of fuel types");
    const int operPeriod = m.schedule.OperPeriod;
    for (int t = 1; t <= types; ++t) {
        FuelTypeRowTexts& row = rows[static_cast<std::size_t>(t - 1)];
        const std::string number = signedText(t);
        // Columns 1 to 15 are the description, the two years, the initial load, the annual feed,
        // five fresh weights and five spent weights. An empty cell is warned about but does not
        // end the row.
        for (int c = 1; c <= 15; ++c) {
            const bool empty = row[static_cast<std::size_t>(c)].empty();
            if (empty)
                WarnMissingData(p, c == 1 ? "description fuel type " + number : kTypeItems[static_cast<std::size_t>(c)]);
            const std::string& text = row[static_cast<std::size_t>(c)];
            if (c == 1) {
                if (empty) row[1] = "Fuel Type_" + number;
                fe.FuelTypeName[t] = row[1];
            } else if (c == 2 || c == 3) {
                const double v = leadingNumber(text);
                // The year is compared as typed, before rounding: with an operating period of 40,
                // a typed 40.4 is turned down here although it would round to 40.
                if (v > operPeriod) {
                    // The column and the figures are named: the grid shows
                    // several types and two years a type.
                    const std::string named = "\"" + std::string(c == 2 ? "From Year" : "To Year") +
                                              "\" of fuel type " + std::to_string(t) + " (" + ordinaryText(v) +
                                              ") is after the operating period of " + ordinaryText(operPeriod) +
                                              " years.\r";
                    p.message(c == 2 ? "Start time of using fuel type is grater than\roperating period of the reactor.\r\r" +
                                           named + "Please change the start period."
                                     : "End time of using fuel type is greater than\roperating period of the reactor.\r\r" +
                                           named + "Please change the end period.");
                    // Only this year is skipped and keeps its earlier value in the case; the other
                    // columns of the row are still stored.
                    continue;
                }
                // A year no whole number can hold keeps the previous one.
                if (auto y = asWhole(text)) (c == 2 ? fe.FuelStartYr : fe.FuelEndYr)[t] = *y;
            } else if (c == 4) {
                takeFloat(fe.FuelInitialLoad[t], text);
            } else if (c == 5) {
                takeFloat(fe.FuelAnnualFeed[t], text);
            } else if (c <= 10) {
                // The material index runs from 1 in both tables, so column 7 goes to fresh slot 2
                // and column 12 to spent slot 2, the same material in each. Weights are typed in
                // per cent and held as fractions.
                takeFloat(fe.FreshComp[t][c - 5], text, 100.0);
            } else {
                takeFloat(fe.SpentComp[t][c - 10], text, 100.0);
            }
        }
        // The cost column lies outside the loop above, so an empty cost gives no warning here.
        takeFloat(fe.FuelCostPerKg[t], row[kFuelTypeCostCol]);
    }
}

void WarnFuelTypesWithoutHeads(const CaseModel& m, MessageSink& p) {
    const FuelCostFEData& fe = m.fuelFE;
    // The count is clamped because it is used as an index bound here, and the tables have no slot
    // past kMaxFuelTypes.
    for (int t = 1; t <= std::clamp(fe.NFuelTypes, 0, kMaxFuelTypes); ++t)
        if (fe.FuelNMainHeads[t] == 0) WarnMissingData(p, "details of cost for fuel type " + fe.FuelTypeName[t]);
}

// Stores the process heads of one fuel type: escalation and reference year, the ticks, then cost,
// advance period and loss column by column, and last the names of added heads. Warnings for empty
// cells are given only for ticked processes, but the cells of unticked ones are stored as well.
void StoreFuelProcessCosts(CaseModel& m, int type, const FuelHeadTexts& x, MessageSink& p) {
    if (type < 1 || type > kMaxFuelTypes) return;
    FuelCostFEData& fe = m.fuelFE;
    takeFloat(fe.FuelEscal[type], x.escalation, 100.0);
    if (auto y = asWhole(x.refYear)) fe.FuelRefYr[type] = *y;
    bool chosen = false;
    for (int k = 0; k < kFuelProcessHeads; ++k) {
        // The ticks are counted from 0 while the heads are counted from 1, so the tick of head h
        // is at h - 1. Uranium enrichment, head 3, has tick 2.
        fe.FuelProcessSelected(type, k) = x.ticked[static_cast<std::size_t>(k)] ? 1 : 0;
        chosen = chosen || x.ticked[static_cast<std::size_t>(k)];
    }
    if (!chosen) WarnMissingOption(p, "to select processes for " + fe.FuelTypeName[type]);
    const int heads = std::min(static_cast<int>(x.heads.size()), kMaxFuelHeads);
    // The head count is set before the cells are stored, and heads past kMaxFuelHeads are left
    // out, which keeps every index below within the head tables.
    SetFuelHeadCount(fe, type, heads);
    // A head past the four processes has no tick box; the first test stops the lookup from running
    // off the end of the ticks, and such a head never counts as ticked.
    auto tickedHead = [&](int h) { return h <= kFuelProcessHeads && x.ticked[static_cast<std::size_t>(h - 1)]; };
    auto cell = [&](int h, int c) -> const std::string& { return x.heads[static_cast<std::size_t>(h - 1)][static_cast<std::size_t>(c)]; };
    for (int h = 1; h <= heads; ++h) {
        if (tickedHead(h) && cell(h, 0).empty()) WarnMissingData(p, "cost of process");
        takeFloat(fe.FuelMHCost(type, h), cell(h, 0));
    }
    // CalcFrontEndCostPerKg copies the worked-out costs into the cost column; here the copy goes
    // the other way, since the column is what was typed. It runs after the column is stored, so a
    // cost that was not taken passes on the figure kept and the two stay equal.
    fe.CostPurchKg[type] = fe.FuelMHCost(type, 1);
    fe.CostConvKg[type] = fe.FuelMHCost(type, 2);
    fe.CostEnrKg[type] = fe.FuelMHCost(type, 3);
    fe.CostFabKg[type] = fe.FuelMHCost(type, 4);
    for (int h = 1; h <= heads; ++h) {
        if (tickedHead(h) && cell(h, 1).empty()) WarnMissingData(p, "advance period for process");
        takeFloat(fe.FuelMHAdvance(type, h), cell(h, 1));
    }
    // Purchase is given no loss: its slot is set to 0 and the loop starts at head 2, so a text in
    // the loss cell of head 1 is not read.
    fe.FuelMHLoss(type, 1) = 0;
    // The loop ends at the fourth head because only conversion, enrichment and fabrication have a
    // loss fraction to fill. Without that bound the last branch below would let an added head
    // overwrite the fabrication loss.
    for (int h = 2; h <= std::min(heads, kFuelProcessHeads); ++h) {
        if (tickedHead(h) && cell(h, 2).empty()) WarnMissingData(p, "process loss");
        // The per cent is the figure kept; the fraction follows from it as a
        // case read gives it, so a loss stored again without a change stays.
        const auto percent = asFiniteFloat(leadingNumber(cell(h, 2)));
        // Skipping here leaves the per cent and its fraction both as they were, so they still
        // belong together.
        if (!percent) continue;
        fe.FuelMHLoss(type, h) = *percent;
        (h == 2 ? fe.LossConv : h == 3 ? fe.LossEnr : fe.LossFab)[type] = fractionOfPercent(*percent);
    }
    // A head the user added keeps the name it was given.
    for (int h = kFuelProcessHeads + 1; h <= heads && h <= static_cast<int>(x.names.size()); ++h)
        fe.FuelMHName(type, h) = x.names[static_cast<std::size_t>(h - 1)];
}

// Stores the sub-head figures of one process of a fuel type. It works nothing out: the feed
// factor, the separative work and the costs per kg come from CalcSWUFuelType and
// CalcFrontEndCostPerKg, which are not called here.
void StoreFuelSubProcessRates(CaseModel& m, int head, int type, const std::vector<std::string>& values,
                              MessageSink& p) {
    if (type < 1 || type > kMaxFuelTypes || head < 1 || head > kFuelProcessHeads) return;
    FuelCostFEData& fe = m.fuelFE;
    fe.FuelNSubHeads(type, head) = std::min(static_cast<int>(values.size()), kMaxFuelHeads);
    if (head == 1 && values.empty()) WarnMissingData(p, "number of sub process");
    const bool ticked = fe.FuelProcessSelected(type, head - 1) == 1;
    // Fabrication has a single rate; the other three processes have five rows each.
    const int rows = head == 4 ? 1 : 5;
    for (int s = 1; s <= rows; ++s) {
        // A row for which no value was passed is handled like an empty cell, so a short list
        // cannot be read past its end.
        const std::string text = s <= static_cast<int>(values.size()) ? values[static_cast<std::size_t>(s - 1)] : "";
        if (ticked && text.empty()) WarnMissingData(p, kSubItems[static_cast<std::size_t>(head)][static_cast<std::size_t>(s)]);
        const auto fits = asFiniteFloat(leadingNumber(text));
        if (!fits) continue;
        // This is the figure as typed, so for an assay it is still the per cent.
        const float v = *fits;
        switch (head) {
            case 1: fe.PurchRate[type][s] = v; break;
            case 2: fe.ConvRate[type][s] = v; break;
            case 3:
                // An assay's per cent is the figure kept, its fraction as a
                // case read gives it.
                if (s <= 3) {
                    float& assay = s == 1 ? fe.FeedAssay[type] : s == 2 ? fe.TailAssay[type] : fe.EnrichAssay[type];
                    assay = fractionOfPercent(v);
                } else if (s == 4) {
                    fe.SWUperKg[type] = v;
                } else {
                    fe.SWURate[type] = v;
                }
                break;
            default: fe.FabRate[type] = v; break;
        }
        // The sub-head table keeps the typed figure beside the field set above. For an enrichment
        // level of "4.5", EnrichAssay holds the fraction 0.045 and this slot holds 4.5, which the
        // assay checks and messages below read back.
        fe.FuelSHValue[type](head, s) = v;
    }
}

double sumOfCellTexts(const std::vector<std::string>& texts) {
    double total = 0;
    for (const std::string& t : texts) {
        const double v = leadingNumber(t);
        // A cell that gives no finite number is left out, since a single infinity or NaN would
        // swallow the sum of all the others.
        if (std::isfinite(v)) total += v;
    }
    return total;
}

// Judges a start year (column 2) or an end year (column 3) against the operating period and then
// against the other year of the same type. The period comes first, so the comparison of the two
// years only sees a year within it.
std::optional<std::string> fuelYearRefusal(int col, const std::string& text, int operPeriod,
                                           const std::string& otherYear) {
    const double v = leadingNumber(text);
    // Written as a negated comparison so that a NaN, for which every comparison is false, is
    // refused as well.
    if (col == 2 && !(v >= 1))
        return std::string("Start time of using fuel type is before\rstart of reactor operation.\r\r"
                           "The start time should be '1' or more;\rbut less than operating period.");
    if (col == 2 && v > operPeriod) return yearAfterOperation("Start", "From Year", operPeriod);
    if (col == 3 && v > operPeriod) return yearAfterOperation("End", "To Year", operPeriod);
    if (col == 3 && !(v >= 1))
        return std::string("End time of using fuel type is before\rstart of reactor operation.\r\r"
                           "The end time should be '1' or more\rand not before the start time.");
    // The other year only counts where it is one the estimate takes as it
    // stands: a start year beyond the period counts as year 1.
    const double other = leadingNumber(otherYear);
    // With a period of 40 and an end year of 30, a start year of 35 is refused. If the end year is
    // still 0 it is no year to compare with, and 35 stands. Equal years pass, so a fuel may be
    // used for one year only.
    const bool otherIsAYear = other >= 1 && other <= operPeriod;
    if (col == 3 && otherIsAYear && v < other)
        return std::string("End time of using fuel type is before\rits start time.\r\r"
                           "The end time should not be before the start time.");
    if (col == 2 && otherIsAYear && v > other)
        return std::string("Start time of using fuel type is after\rits end time.\r\r"
                           "The start time should not be after the end time.");
    return std::nullopt;
}

std::optional<std::string> fuelTypeValueRefusal(int col, const std::string& text) {
    if (col >= 2 && col <= 3) {
        if (auto r = refusalOf(text, EntryKind::WholeNonNegative, col == 2 ? "From Year" : "To Year")) return r;
        // A year past 2147483647, such as 3000000000, has no 32-bit value. StoreFuelTypeRows would
        // keep the previous year without a word, so the user is told here.
        if (!asWhole(text)) return std::string("The year is too large.");
        return std::nullopt;
    }
    if (col == 4 || col == 5) return refusalOf(text, EntryKind::NonNegative, col == 4 ? "Initial inventory" : "Annual Feed");
    if (col >= 6 && col <= 15) {
        if (auto r = refusalOf(text, EntryKind::NonNegative, "Weight %")) return r;
        // Exactly 100 % is accepted, unlike for assays and losses, because a fuel may consist of
        // one material alone.
        if (leadingNumber(text) > 100.0) return std::string("A weight fraction should not be more than 100 %.");
    }
    return std::nullopt;
}

// The columns are counted one higher here than in the texts that StoreFuelProcessCosts takes: the
// advance period is column 2 here and cell 1 there, the loss column 3 and cell 2. A loss must stay
// below 100 % because the costs per kg are divided by what the loss leaves.
std::optional<std::string> fuelHeadValueRefusal(int col, const std::string& text) {
    if (col == 2) return refusalOf(text, EntryKind::NonNegative, "Advance Period");
    if (col == 3) return percentBelow100(text, "A process loss");
    return std::nullopt;
}

std::optional<std::string> fuelSubHeadValueRefusal(const CaseModel& m, int type, int head, int row,
                                                   const std::string& text) {
    // Rows 1 to 3 of the enrichment head are assays; its other rows and all rows of the other
    // heads only have to be non-negative figures.
    if (head != kEnrichmentHead || row < 1 || row > 3) return refusalOf(text, EntryKind::NonNegative, "Cost");
    if (auto r = percentBelow100(text, "An assay")) return r;
    if (type < 1 || type > kMaxFuelTypes) return std::nullopt;
    // An assay of 0 gives no feed factor, so the costs per kg would be
    // worked out without the feed the enrichment needs (and a case read
    // back sets its feed factor to 0): it is refused, also emptied or so
    // small that its fraction is held as 0.
    const double percent = leadingNumber(text);
    // Brought to 4 bytes before the comparison, as it will be stored, so that a tiny entry such as
    // 1e-50 is recognised as 0 by the next test.
    const float typed = fractionOfPercent(static_cast<float>(percent));
    if (typed == 0.0f) {
        const std::string label = fuelSubHeadLabels(kEnrichmentHead, {})[static_cast<std::size_t>(row - 1)];
        return "\"" + label + "\" of the NPP's fuel type " + std::to_string(type) + " should be more than 0 %: " +
               (percent == 0.0 ? std::string() : ordinaryText(percent) + " % is held as 0, and ") +
               "no feed factor can be worked out from an assay of 0.";
    }
    // The other two as the sub heads show them (the case's fractions follow
    // them once the entry is taken).
    const auto& sh = m.fuelFE.FuelSHValue[type];
    float feed = fractionOfPercent(sh(kEnrichmentHead, 1)), tail = fractionOfPercent(sh(kEnrichmentHead, 2)),
          product = fractionOfPercent(sh(kEnrichmentHead, 3));
    (row == 1 ? feed : row == 2 ? tail : product) = typed;
    // A new type's assays are typed one after another: while another is
    // still 0 (never given), the one typed is judged against those given.
    auto given = [](float a, float b) { return a != 0.0f && b != 0.0f; };
    const bool allGiven = feed != 0.0f && tail != 0.0f && product != 0.0f;
    // Take a new type with a feed of 0.711 and nothing else. A tail of 0.3 is below the feed and
    // stands. An enrichment of 0.5 then completes the three and is refused, being below the feed,
    // while 0.711 is accepted as fuel that is not enriched. The last pair matters while the feed
    // is still missing: tail 0.3 with enrichment 0.2 is refused.
    const bool inOrder = allGiven ? validAssays(product, feed, tail)
                                  : (!given(tail, feed) || tail < feed) && (!given(feed, product) || feed <= product) &&
                                        (!given(tail, product) || tail < product);
    if (inOrder) return std::nullopt;
    return std::string("Assays should be 0 < tail assay < feed assay <= enrichment < 100 %.\r"
                       "The assay is not taken.");
}

// Gives a text only when the enrichment process of the type is ticked and its stored assays are
// not valid; it changes nothing. The place where it is said selects the wording: on storing, or
// for an estimate that takes the costs the case holds.
std::optional<std::string> EnrichmentWithoutFeedFactor(const CaseModel& m, int type, AssaysSaidAt at) {
    if (type < 1 || type > kMaxFuelTypes) return std::nullopt;
    const FuelCostFEData& fe = m.fuelFE;
    if (fe.FuelProcessSelected(type, kEnrichmentHead - 1) != 1) return std::nullopt;
    // Feed, tail, product is the order of the sub-head rows, so index i also finds the matching
    // label below. validAssays takes product, feed, tail, hence the indices 2, 0, 1 in its call.
    const std::array<float, 3> assays{{fe.FeedAssay[type], fe.TailAssay[type], fe.EnrichAssay[type]}};
    if (validAssays(assays[2], assays[0], assays[1])) return std::nullopt;
    const std::vector<std::string> labels = fuelSubHeadLabels(kEnrichmentHead, {});
    std::vector<std::string> zero;
    for (std::size_t i = 0; i < assays.size(); ++i)
        if (assays[i] == 0.0f) zero.push_back("\"" + labels[i] + "\"");
    // The per cents are read from the sub-head table, so the message shows the figures as they
    // were typed and not the fractions.
    auto shown = [&](int row) { return ordinaryText(fe.FuelSHValue[type](kEnrichmentHead, row)) + " %"; };
    const std::string fault =
        zero.empty() ? "its assays (feed " + shown(1) + ", tail " + shown(2) + ", enrichment " + shown(3) +
                           ") are not 0 < tail assay < feed assay <= enrichment < 100 %"
                     : "its " + listedText(zero) + (zero.size() == 1 ? " is 0" : " are 0");
    const std::string number = std::to_string(type);
    const std::string costs = "purchase " + ordinaryText(fe.CostPurchKg[type]) + ", conversion " +
                              ordinaryText(fe.CostConvKg[type]) + " and enrichment " +
                              ordinaryText(fe.CostEnrKg[type]) + " " + m.currency.SelectedCurrency + " per kg";
    const std::string opened = "\"Show/Edit Details\" of fuel type " + number + ", then of \"Uranium enrichment\".";
    const std::string typeNamed = " type " + number + " (\"" + fe.FuelTypeName[type] + "\")";
    const std::string why = " goes through \"Enrichment\", but " + fault +
                            ": no feed factor can be worked out from its assays.\r\r";
    if (at == AssaysSaidAt::Store)
        return "Fuel" + typeNamed + why + "The front end is stored with the costs per kg of fuel type " +
               number + " as they stand (" + costs + "), not worked out from its assays.\r\r" +
               "The assays are typed on this screen: " + opened;
    return "NPP: fuel" + typeNamed + why + "The estimate takes the costs per kg of fuel type " + number +
           " as the case holds them (" + costs + "), not worked out from its assays.\r\r" +
           "The assays are set on the screen \"Fuel cost for Nuclear Power Plant\" (the menu \"Additional inputs\", "
           "\"Cost Components\", \"Operating Cost\", \"Nuclear Power Plant\", \"Fuel Cycle Cost\", \"Front End\"): " +
           opened;
}

std::optional<std::string> backEndValueRefusal(const std::string& text) {
    return refusalOf(text, EntryKind::NonNegative, "Cost");
}

// Searching the bytes of the UTF-8 text for these signs is sound, because the bytes of a longer
// character are all 0x80 or above and cannot be mistaken for a comma, a quote or a line break. The
// set check comes last: "é" passes it, the euro sign does not.
std::optional<std::string> dataFileTextRefusal(const std::string& utf8) {
    if (utf8.find(',') != std::string::npos)
        return std::string("A description may not hold a comma (',').");
    if (utf8.find('"') != std::string::npos)
        return std::string("A description may not hold a double quote.");
    if (utf8.find_first_of("\r\n") != std::string::npos)
        return std::string("A description may not hold a line break.");
    if (!isLatin1(utf8)) return std::string("A description may hold only characters of the Latin-1 set.");
    return std::nullopt;
}

void StoreFuelBackEndCost(CaseModel& m, const BackEndTexts& x, MessageSink& p) {
    FuelCostBEData& be = m.fuelBE;
    // Without a choice the option held before stays, and it is this one that decides below which
    // figures are asked for.
    if (x.option)
        be.BackEndOption = *x.option;
    else
        WarnMissingOption(p, "waste disposal");
    if (x.expenditure[0].empty()) WarnMissingData(p, "spent fuel tranportation cost");
    takeFloat(be.SpentFuelTransCharge, x.expenditure[0]);
    // Reprocessing is asked for only under option 1, but its text is stored under the other
    // options too.
    if (be.BackEndOption == 1 && x.expenditure[1].empty()) WarnMissingData(p, "spent fuel reprocessing cost");
    takeFloat(be.ReprocessCharge, x.expenditure[1]);
    if (x.expenditure[2].empty()) WarnMissingData(p, "waste disposal cost");
    takeFloat(be.WasteDisposalCharge, x.expenditure[2]);
    // Under any other option the revenue texts are not read, and the three recovered values keep
    // what they held.
    if (be.BackEndOption == 1) {
        const std::array<const char*, 3> items{{"cost or recovered U", "cost or recovered Pu", "cost or recovered Th"}};
        std::array<float*, 3> fields{{&be.RecoveredUValue, &be.RecoveredPuValue, &be.RecoveredThValue}};
        for (std::size_t i = 0; i < 3; ++i) {
            if (x.revenue[i].empty()) WarnMissingData(p, items[i]);
            takeFloat(*fields[i], x.revenue[i]);
        }
    }
    // Reached whatever warnings were given, and only after the fields are filled, so the call
    // finds the new back-end figures in the case.
    StoreSection(m, Facility::NPP, CaseSection::FuelCostBE);
}

}  // namespace ovix
