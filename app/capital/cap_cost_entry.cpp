/*
 * Turns what was typed for a facility's capital cost into the 4-byte fields of the case, and words
 * the refusals. The share routines work on the caller's own rows: SpreadBCCashFlow fills the later
 * years and YearsOverTheirShare reports conflicts, while StoreBaseCostCashFlow writes to the case.
 * Shares are summed as decimals so that the figures shown add up, whereas head costs are summed in
 * plain 4-byte arithmetic. Storing sub heads leaves the head costs and total alone until
 * SumCapitalCostHeads is called. The total must be in place before the NPP's cash flow is stored,
 * because the utility costs are worked out from it.
 */
#include "capital/cap_cost_entry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/decimal_figures.h"
#include "base/entry_rules.h"
#include "base/numtext.h"
#include "capital/cash_flow.h"
#include "model/counted_lists.h"
#include "model/schedule_rules.h"
#include "model/warnings.h"

namespace ovix {

EntryCheck checkFieldEntry(std::string_view text, EntryKind kind, const std::string& what) {
    return checkNumericEntry(text, kind, what);
}

std::optional<std::string> CapitalCostBeyondFourBytes(Facility f, double total) {
    if (fitsFourBytes(total)) return std::nullopt;
    return "The capital cost of " + std::string(tag(f)) +
           " cannot be worked out:\ra value worked out from the values entered is too large.";
}

const char* const kNotForADataFileText =
    "A description may not contain a comma, a double quotation mark, a line break\r"
    "or a character outside Latin-1.\r\rThe previous text is kept.";

// ---- display unit ----

int CostUnitCount(double total) {
    // A total of exactly 1e9 still offers one unit; 5e9 offers two, which are positions 0 and 1 of
    // CostUnitFactor.
    int n = 1;
    if (total > 1e9) ++n;
    if (total > 1e12) ++n;
    return n;
}

// Positions count from 0, one below the number CostUnitCount returns. The default covers position
// 0 and also one outside the list, so TotalInUnit never divides by zero.
double CostUnitFactor(int position) {
    switch (position) {
        case 1: return 1e6;
        case 2: return 1e9;
        default: return 1.0;
    }
}

// With a total of 1234567890 and position 1, the quotient 1234.56789 is shown as 1234.57.
double TotalInUnit(double total, int position) { return roundHalfEven(total / CostUnitFactor(position), 2); }

// ---- cash flow ----

namespace {

// The 4-byte field of a share holds 7 significant digits of it.
constexpr int kShareDigits = 7;

// True when the 4-byte field of a share holds `d` as the decimal it is.
bool heldAsItIs(const Decimal& d) {
    // Goes to the 4-byte figure and back to a decimal, then compares with the start. A decimal
    // that has no 4-byte figure counts as not held.
    const std::optional<float> held = d.heldFigure();
    return held && agrees(Decimal::of(*held), d);
}

// Which decimals the grid takes for a share of the size of `share`: those
// that keep it within the digits held.
std::string decimalsTakenText(double share) {
    const double size = std::fabs(share);
    // The floor of log10 is one less than the digits before the point, so the digits left over are
    // the decimals. For 43.654322 it is 1, giving 7 - 1 - 1 = 5 decimals; for 5.5 it is 0, giving
    // 6. The share must not be zero, since log10 would then give no finite number to convert.
    const int decimals = kShareDigits - 1 - static_cast<int>(std::floor(std::log10(size)));
    return "Here the cash flow takes shares of at most " + std::to_string(std::max(decimals, 0)) + " decimals.";
}

std::string shareNotHeldText(double typed) {
    return ordinaryText(typed) + " is not taken: the cash flow holds a year's share to " +
           std::to_string(kShareDigits) + " significant digits, and the shares would not add up to 100.\r\r" +
           decimalsTakenText(typed) + "\r\r" + kPreviousValueKept;
}

// The hint on decimals is worked out from the rest, not from the share typed, because it is the
// rest that runs out of digits. Typing 12.345678 leaves 43.654322, so 5 decimals are advised;
// 12.34568 would leave 43.65432, which has 7 digits.
std::string restNotHeldText(double typed, const Decimal& rest, const Decimal& sumShown) {
    return ordinaryText(typed) + " is not taken: it leaves " + ordinaryText(rest.value()) +
           " for the last year, and the cash flow holds a year's share to " + std::to_string(kShareDigits) +
           " significant digits, so the shares would add up to " + ordinaryText(sumShown.value()) +
           ", not 100.\r\r" + decimalsTakenText(rest.value()) + "\r\r" + kPreviousValueKept;
}

}  // namespace

CashFlowSpread SpreadBCCashFlow(std::vector<double>& pct, int r) {
    const int n = static_cast<int>(pct.size());
    // A row outside the column is not a refusal: the total comes back as 0 with no reason, and the
    // column is untouched.
    if (r < 1 || r > n) return {0.0, {}};
    auto at = [](std::vector<double>& v, int year) -> double& { return v[static_cast<std::size_t>(year - 1)]; };
    // The work is done on a copy, so that a refusal found halfway leaves the caller's column as it
    // was.
    std::vector<double> spread = pct;
    // Each year as the figure its capture stores, so the years shown are the
    // years estimated and add up to what the total shows.
    Decimal s;
    // The years before the one just typed are checked again too, so the refusal may name an
    // earlier year's share.
    for (int i = 1; i <= r; ++i) {
        const Decimal year(at(spread, i));
        if (!heldAsItIs(year)) return {std::nullopt, shareNotHeldText(at(spread, i))};
        s += year;
    }
    // For an entry in the last year there is no later year to take the rest, so the sum is
    // returned as it stands and may differ from 100.
    if (r < n) {
        const Decimal hundred(100.0);
        // Of three years with 35 typed in the first, 65 / 2 = 32.5 rounds to the even 32; the
        // second year gets 32 and the last one 33.
        const double e = roundHalfEven((hundred - s).value() / (n - r), 0);
        for (int i = r + 1; i <= n - 1; ++i) {
            at(spread, i) = e;
            s += Decimal(e);
        }
        // The last year completes the hundred, whatever decimals the years
        // typed carry: 33.333 leaves 33.667, which the estimate takes as
        // shown, where a rest cut to cents would leave a total of 100.003
        // and the even spread in its place. A rest its field cannot hold
        // would leave a total off 100 all the same: the entry is refused.
        const Decimal rest = hundred - s;
        if (!heldAsItIs(rest)) {
            const std::optional<float> held = rest.heldFigure();
            // The sum quoted in the refusal uses the rest as its field would hold it, which shows
            // how far off 100 it would land. The unrounded rest stands in only when there is no
            // 4-byte figure at all.
            const Decimal shown = held ? s + Decimal::of(*held) : s + rest;
            return {std::nullopt, restNotHeldText(at(spread, r), rest, shown)};
        }
        // The figure is there for certain, since heldAsItIs has just passed. It is read back from
        // the 4-byte value so that the cell shows what will be stored.
        const Decimal last = Decimal::of(*rest.heldFigure());
        at(spread, n) = last.value();
        s += last;
    }
    // The only write to the caller's column, reached once each year has passed its check.
    pct = std::move(spread);
    return {s.value(), {}};
}

const char* const kUtilitiesOverShareText =
    "Please check all the entries.\n\n\rSum of all fractions of cost requirement \r"
    "for all the utilities should be less than \rthe fraction of the total capital cost \r"
    "required during that year.\n\nThis entry is not accepted.";

std::vector<int> YearsOverTheirShare(const std::vector<std::array<double, 5>>& rows) {
    std::vector<int> over;
    // Each share as the decimal its capture stores, so utilities that add up
    // to exactly their year (5.1 + 25.1 of 30.2) pass.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Decimal u;
        for (int c = 1; c <= 4; ++c) u += Decimal::held(rows[i][static_cast<std::size_t>(c)]);
        // The comparison is strict, and the index becomes a year number counted from 1. The years
        // come out in ascending order, and the list is empty when none is over.
        if (exceeds(u, Decimal::held(rows[i][0]))) over.push_back(static_cast<int>(i) + 1);
    }
    return over;
}

namespace {

const char* shareItem(Facility f) {
    switch (f) {
        case Facility::NPP: return "fraction of total cost of NPP required in ";
        case Facility::Z2IZ: return "fraction of total cost of Z2IZ required in ";
        case Facility::H2T: return "fraction of total cost of H2 transportation required in ";
        case Facility::H2S: return "fraction of total cost of H2 storage required in ";
    }
    return "";
}

// Indexed by Utility, like the columns of a row. Slot 0 has no text because column 0 is the
// facility's own share, which shareItem names.
const std::array<const char*, 5> kUtilityItems{
    nullptr, "fraction of total cost of electricity generating unit required in ",
    "fraction of total cost of desalination unit required in ",
    "fraction of total cost of district heating unit required in ",
    "fraction of total cost of ind. heating unit required in "};

// The item text ends in "in ", and the calendar year is added to it. An empty cell only brings a
// warning; its value is stored all the same.
float readShare(const CellEntry& c, const std::string& item, int year, MessageSink& p) {
    if (c.empty) WarnMissingData(p, item + " " + std::to_string(year) + " year");
    return static_cast<float>(c.value);
}

}  // namespace

void StoreBaseCostCashFlow(CaseModel& m, Facility f, const std::vector<std::array<CellEntry, 5>>& rows, int firstYear,
                           MessageSink& p) {
    CapCostData& cap = m[f].cap;
    // Rows beyond the construction years the tables hold are ignored, and years after the last row
    // keep the shares they had.
    const int n = std::min(static_cast<int>(rows.size()), kMaxConstYears);
    for (int i = 1; i <= n; ++i)
        cap.CostPctByYear[i] = readShare(rows[static_cast<std::size_t>(i - 1)][0], shareItem(f), firstYear + i - 1, p);
    // Only the NPP has utilities to share its cost among; for the other facilities the store ends
    // here.
    if (f != Facility::NPP) return;
    for (Utility u : kAllUtilities) {
        ShareOfYears share;
        for (int i = 1; i <= n; ++i) {
            float v = 0;
            // A utility that is not applied gets zeros whatever its cells hold, and its empty
            // cells bring no warning.
            if (m.techNPP.Applications[u] == 1)
                v = readShare(rows[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(u)],
                              kUtilityItems[static_cast<std::size_t>(u)], firstYear + i - 1, p);
            cap.CostPctByYearUtil[u][i] = v;
            share.add(v);
        }
        // The share has to be set before the next line, since UtilityCapitalCost reads it from the
        // same record along with TotCapCost. A total changed later leaves this cost out of date
        // until it is worked out again.
        cap.CapCostPctUtil[u] = share.share();
        cap.CapCostUtil[u] = static_cast<float>(UtilityCapitalCost(cap, u));
    }
}

// ---- heads ----

void StoreCapitalCostMainHeads(CapCostData& cap, const std::vector<HeadRow>& rows, MessageSink& p) {
    const int n = std::min(static_cast<int>(rows.size()), kMaxCapHeads);
    SetMajorHeadCount(cap, n);
    for (int k = 1; k <= n; ++k) {
        const std::string& d = rows[static_cast<std::size_t>(k - 1)].desc;
        if (d.empty()) WarnMissingData(p, "description of main head");
        // A head without a description is stored as three asterisks, so the field is not left
        // blank.
        cap.MainHeadDesc[k] = d.empty() ? "***" : d;
    }
    cap.TotCapCost = 0;
    for (int k = 1; k <= n; ++k) {
        cap.MainHeadCost[k] = static_cast<float>(rows[static_cast<std::size_t>(k - 1)].cost.value);
        // Adds the stored 4-byte cost rather than the cell's 8-byte value, so the total matches
        // the heads as they are held.
        cap.TotCapCost += cap.MainHeadCost[k];
    }
}

void StoreCapitalCostSubHeads(CapCostData& cap, int major, const std::vector<HeadRow>& rows, MessageSink& p) {
    // A head number outside the table is dropped without a message.
    if (major < 1 || major > kMaxCapHeads) return;
    const int n = std::min(static_cast<int>(rows.size()), kMaxCapHeads);
    SetSubHeadCount(cap, major, n);
    for (int s = 1; s <= n; ++s) {
        const std::string& d = rows[static_cast<std::size_t>(s - 1)].desc;
        if (d.empty()) WarnMissingData(p, "description of sub head");
        cap.SubHeadDesc(major, s) = d.empty() ? "***" : d;
    }
    for (int s = 1; s <= n; ++s) {
        const CellEntry& c = rows[static_cast<std::size_t>(s - 1)].cost;
        // Unlike the main-head store, this one also warns about an empty cost.
        if (c.empty) WarnMissingData(p, "cost of sub head");
        cap.SubHeadCost(major, s) = static_cast<float>(c.value);
    }
}

bool DeleteMajorHead(CapCostData& cap, int r) {
    const int n = cap.NMainHeads;
    // The upper limit on the count matters because the loop below reads slot n, which must lie
    // inside the tables.
    if (r < 1 || r > n || n > kMaxCapHeads) return false;
    // Each later head moves up whole, with its sub heads and nothing else.
    for (int i = r; i <= n - 1; ++i) {
        cap.MainHeadDesc[i] = cap.MainHeadDesc[i + 1];
        cap.NSubHeads[i] = cap.NSubHeads[i + 1];
        cap.SubHeadDesc.row(i) = cap.SubHeadDesc.row(i + 1);
        cap.SubHeadCost.row(i) = cap.SubHeadCost.row(i + 1);
    }
    // The count must drop before the sum is taken: slot n still holds a copy of the last head,
    // which would otherwise be added twice.
    SetMajorHeadCount(cap, n - 1);
    SumCapitalCostHeads(cap);
    return true;
}

float MajorHeadCostOfSubHeads(const CapCostData& cap, int i) {
    if (i < 1 || i > kMaxCapHeads) return 0;
    float sum = 0;
    // The count is clamped before use so that a stored value out of range cannot index past the
    // table.
    for (int j = 1; j <= std::clamp<int>(cap.NSubHeads[i], 0, kMaxCapHeads); ++j) sum += cap.SubHeadCost(i, j);
    return sum;
}

// Adds up head by head, as SumCapitalCostHeads does, without writing anything. Rounding in 4-byte
// sums depends on the grouping, so one flat sum over the sub heads could give a different total;
// keep the two routines in step.
float CapitalCostOfHeads(const CapCostData& cap) {
    float total = 0;
    for (int i = 1; i <= std::clamp<int>(cap.NMainHeads, 0, kMaxCapHeads); ++i)
        total += MajorHeadCostOfSubHeads(cap, i);
    return total;
}

void SumCapitalCostHeads(CapCostData& cap) {
    cap.TotCapCost = 0;
    for (int i = 1; i <= std::clamp<int>(cap.NMainHeads, 0, kMaxCapHeads); ++i) {
        // Overwrites a cost entered directly for a major head, so a head with no sub heads drops
        // to 0.
        cap.MainHeadCost[i] = MajorHeadCostOfSubHeads(cap, i);
        cap.TotCapCost += cap.MainHeadCost[i];
    }
}

// ---- finance options ----

std::string ComplementShare(std::string_view text) {
    const double v = leadingNumber(text);
    if (v >= 100) return {};
    // The partner is the decimal 100 less the share typed (9.9 beside 90.1,
    // 66.6666667 beside 33.3333333), not the digits of a binary neighbour.
    return differenceText(100.0, v);
}

namespace {

// Exactly one of the two member pointers is set in each row of the table. The code tests rate and,
// when it is null, uses years without a further test.
struct FinanceBox {
    const char* item;
    EntryKind kind;
    float FinanceData::*rate;             // per cent box
    std::int32_t FinanceData::*years;     // whole-year box
};

// The order is part of the contract: positions match the caller's boxes, and the equity share must
// come before the repayment years, whose check reads the equity share just stored.
const std::array<FinanceBox, kFinanceBoxes> kFinance{{
    {"equity share", EntryKind::SharePercent, &FinanceData::EquityShare, nullptr},
    {"debt share", EntryKind::SharePercent, &FinanceData::DebtShare, nullptr},
    {"return on equity", EntryKind::RatePercent, &FinanceData::ReturnOnEquity, nullptr},
    {"interest on borrowings", EntryKind::RatePercent, &FinanceData::BorrowInt, nullptr},
    {"borrowings repayment years", EntryKind::WholeNonNegative, nullptr, &FinanceData::BorrowRepayYrs},
    {"tax rate", EntryKind::TaxPercent, &FinanceData::TaxRate, nullptr},
    {"depreciation period", EntryKind::WholeNonNegative, nullptr, &FinanceData::DepPeriod},
}};

}  // namespace

std::array<std::pair<std::string, double>, kFinanceBoxes> FinanceBoxTexts(const FinanceData& fin) {
    std::array<std::pair<std::string, double>, kFinanceBoxes> out;
    for (std::size_t i = 0; i < kFinance.size(); ++i) {
        const FinanceBox& b = kFinance[i];
        if (b.rate) {
            const float fraction = fin.*b.rate;
            // The pair is the text to show and the unrounded value behind it. A fraction held as
            // 0.3 in 4 bytes gives about 30.0000012 here, and dividing that by 100 on the way back
            // restores the same field.
            out[i] = {percentText(fraction), static_cast<double>(fraction) * 100.0};
        } else {
            out[i] = {ordinaryText(static_cast<int>(fin.*b.years)), static_cast<double>(fin.*b.years)};
        }
    }
    return out;
}

// Judged on the 4-byte fraction: 99.999999 % typed becomes exactly 1 in the field, so nothing
// counts as borrowed.
bool CapitalBorrowed(float equityShare) { return equityShare < 1.0f; }

std::string BorrowedPercentText(float equityShare) {
    // The rest of the equity share as the boxes show it (70 beside 30), not
    // of its binary neighbour.
    return differenceText(100.0, leadingNumber(percentText(equityShare)));
}

std::optional<std::string> RepaymentPeriodRefusal(double years, float equityShare, const std::string& what) {
    const bool borrowed = CapitalBorrowed(equityShare);
    const std::string range = borrowed ? "1 to " + std::to_string(kMaxRepayYears) + " years"
                                       : "0 to " + std::to_string(kMaxRepayYears) + " years";
    // The upper limit applies with or without borrowings, so it is tested first. At an equity
    // share of 0.3, 201 and 0 years are both refused and 1 is taken; at an equity share of 1, 0 is
    // taken as well.
    if (years > kMaxRepayYears)
        return "\"" + what + "\" must be " + range + " (" + ordinaryText(years) + ").";
    if (!borrowed || years >= 1) return std::nullopt;
    return "\"" + what + "\" must be " + range + " while " + BorrowedPercentText(equityShare) +
           " % of the base cost is borrowed (equity share " + percentText(equityShare) + " %): over " +
           ordinaryText(years) + " years nothing of the borrowings would be repaid.";
}

std::array<bool, kFinanceBoxes> StoreFinanceOptions(CaseModel& m, Facility f,
                                                   const std::array<BoxEntry, kFinanceBoxes>& boxes,
                                                   bool realRates, MessageSink& p) {
    std::array<bool, kFinanceBoxes> refused{};
    FinanceData& fin = m[f].fin;
    for (std::size_t i = 0; i < kFinance.size(); ++i) {
        const FinanceBox& b = kFinance[i];
        const BoxEntry& e = boxes[i];
        if (e.text.empty()) WarnMissingData(p, b.item);
        double v = 0;
        // An unchanged box bypasses both the entry check and the repayment rule, so looking at the
        // screen and storing it does not alter or refuse a value already held.
        if (e.exact) {
            v = *e.exact;
        } else {
            const EntryCheck c = checkFieldEntry(e.text, b.kind, b.item);
            if (!c.accepted()) {
                p.message(c.problem, MsgIcon::Warning, kEntryRefusedTitle);
                refused[i] = true;
                // Skipping to the next box leaves this field as it was, while the other boxes are
                // still stored.
                continue;
            }
            v = *c.value;
        }
        // A period typed is judged beside the equity share this store takes
        // (taken before it); one held as it was filled is kept as it is.
        if (b.years == &FinanceData::BorrowRepayYrs && !e.exact) {
            // If the equity box was itself refused, the share still held from before is the one
            // used here.
            if (const auto why = RepaymentPeriodRefusal(v, fin.EquityShare, kRepayPeriodWhat)) {
                p.message(withPreviousValueKept(*why), MsgIcon::Warning, kEntryRefusedTitle);
                refused[i] = true;
                continue;
            }
        }
        // Per cents become fractions, 12.5 giving 0.125. Periods are rounded to a whole number and
        // must fit 32 bits, or the box is refused.
        if (b.rate) {
            fin.*b.rate = static_cast<float>(v / 100.0);
        } else if (const auto whole = toInt32(roundHalfEven(v, 0))) {
            fin.*b.years = *whole;
        } else {
            p.message("\"" + e.text + "\" is too large for \"" + b.item + "\".\r\rThe previous value is kept.",
                      MsgIcon::Warning, kEntryRefusedTitle);
            refused[i] = true;
        }
    }
    // The copy is made even when boxes were refused, using the values the facility kept. The
    // case-wide finance therefore follows whichever facility was stored last.
    GeneralFinance& g = m.gen;
    g.EquityShare = fin.EquityShare;
    g.DebtShare = fin.DebtShare;
    g.ReturnOnEquity = fin.ReturnOnEquity;
    g.BorrowInt = fin.BorrowInt;
    g.BorrowRepayYrs = fin.BorrowRepayYrs;
    g.TaxRate = fin.TaxRate;
    g.DepPeriod = fin.DepPeriod;
    g.UseRealRates = realRates ? 1 : 0;
    return refused;
}

}  // namespace ovix
