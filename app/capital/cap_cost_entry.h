#pragma once
// What the capital-cost screen turns its cells and boxes into: the display
// unit of the total, the spread and checks of the per-year shares and their
// capture, the major and sub heads with their deletion, and the facility's
// finance options. Plain routines over the case model; the screen reads its
// cells into the small records below and calls them.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/entry_rules.h"
#include "base/numtext.h"
#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

// A cell as a capture sees it: whether its text is empty, and the number it
// holds (the exact value behind a rounded text, else its leading number).
struct CellEntry {
    bool empty = true;
    double value = 0;
};

// A typed entry checked as every numeric entry is, and also refused when a
// 4-byte field of the case cannot hold it.
EntryCheck checkFieldEntry(std::string_view text, EntryKind kind, const std::string& what = {});

// Why an entry the rule takes is refused all the same: the capital cost of
// `f` it gives, `total`, cannot be held in 4 bytes. Said in the words of a
// capital cost worked out on any other road. Nothing when it can be held.
std::optional<std::string> CapitalCostBeyondFourBytes(Facility f, double total);

// Whether a text may go into a data file: fitsADataFile (base/numtext.h).
extern const char* const kNotForADataFileText;

// ---- display unit of the total ----

// The units offered for a total: 1 (currency units), 2 (and millions, above
// 1e9) or 3 (and billions, above 1e12); the comparisons are strict.
int CostUnitCount(double total);
// 1, 1e6 or 1e9 for list positions 0, 1, 2.
double CostUnitFactor(int position);
// The total shown in a unit: divided by the factor, to 2 decimals (half to even).
double TotalInUnit(double total, int position);

// ---- cash flow of the base cost ----

// After an entry in year row `r` (1-based) of `pct` (years 1..n as indexes
// 0..n-1): the rest of 100 spread over the later years (whole per cents, the
// last year taking what completes 100; years typed to 2 decimals leave it 2
// decimals). Each year is the figure its capture stores, so the years shown
// are the years estimated and add up to the total shown. An entry is taken
// only when those figures add up to exactly 100: a year whose 4-byte field
// cannot hold it as typed, or a rest it cannot hold (12.345678 of three
// years leaves 43.654322, of 8 significant digits), is refused with the
// reason, and `pct` is left as it was.
struct CashFlowSpread {
    std::optional<double> total;  // the column's total, when the entry is taken
    std::string refusal;          // why it is not, otherwise
};
CashFlowSpread SpreadBCCashFlow(std::vector<double>& pct, int r);

// The years (1-based) whose utility shares add up to more than the year's
// share, each share taken as the figure its capture stores, so utilities
// that add up to exactly their year pass. `rows` holds per year the share
// (index 0) and the utilities (1..4).
std::vector<int> YearsOverTheirShare(const std::vector<std::array<double, 5>>& rows);
extern const char* const kUtilitiesOverShareText;

// Copies the per-year shares (rows 1..n of the grid as `rows`, columns 1..5
// as indexes 0..4) into the facility's per cents; the NPP also gets its
// utilities' shares and capital costs. Empty cells are warned about with
// the year's calendar year (construction starting in `firstYear`) and taken
// as 0. Fractions and stored flags are not touched.
void StoreBaseCostCashFlow(CaseModel& m, Facility f, const std::vector<std::array<CellEntry, 5>>& rows,
                           int firstYear, MessageSink& p);

// ---- major and sub heads ----

struct HeadRow {
    std::string desc;
    CellEntry cost;
};

// The major-head grid (rows 1..) into the facility's heads and total, each
// cost a 4-byte real added up in 4-byte arithmetic. At most 20 rows are read.
void StoreCapitalCostMainHeads(CapCostData& cap, const std::vector<HeadRow>& rows, MessageSink& p);
// The sub-head grid of major head `major` (1..20) into its sub heads.
void StoreCapitalCostSubHeads(CapCostData& cap, int major, const std::vector<HeadRow>& rows, MessageSink& p);
// Removes major head `r` with its sub heads, moves the later heads up and
// recomputes every head's cost and the total from the sub heads. False, and
// nothing changed, when `r` names no head.
bool DeleteMajorHead(CapCostData& cap, int r);

// A capital given at component level is the sum of its heads wherever it is
// used (the screen, the estimate, the case and library files, which hold
// the heads and no total): each major head costs the sum of its sub heads,
// 0 without any, and the total is the sum of the major heads, each a 4-byte
// real added up in 4-byte arithmetic in the order the heads stand, as the
// case file's reader adds them up. CapitalCostOfHeads gives that total
// (infinite where the sums pass what 4 bytes hold); SumCapitalCostHeads
// sets the major heads' costs and the total to those sums.
float CapitalCostOfHeads(const CapCostData& cap);
void SumCapitalCostHeads(CapCostData& cap);
// The cost of major head `i` (1..20) that sum gives it: its sub heads added
// up in 4 bytes; 0 for a slot outside the table.
float MajorHeadCostOfSubHeads(const CapCostData& cap, int i);

// ---- finance options ----

// The facility's finance boxes in capture order: equity, debt, return on
// equity, borrowing interest, repayment years, tax rate, depreciation period.
inline constexpr int kFinanceBoxes = 7;
struct BoxEntry {
    std::string text;
    std::optional<double> exact;  // what the box was filled with, while its text is unchanged
};

// The other share of equity and debt: 100 - v as text, or empty for v >= 100.
std::string ComplementShare(std::string_view text);

// Reads the boxes into the facility's FinanceData (per cents to fractions,
// years to whole numbers), each empty box warned about and taken as 0, and
// copies them with the real-rates choice into the case-wide finance. A box
// whose text cannot be taken is refused with a message and its field keeps
// its value. Returns, per box, whether it was refused.
std::array<bool, kFinanceBoxes> StoreFinanceOptions(CaseModel& m, Facility f,
                                                   const std::array<BoxEntry, kFinanceBoxes>& boxes,
                                                   bool realRates, MessageSink& p);
// The text a finance box shows for the facility's value, and the exact value
// behind it (per cents for rates and shares, years for periods).
std::array<std::pair<std::string, double>, kFinanceBoxes> FinanceBoxTexts(const FinanceData& fin);

// ---- repayment of the market borrowings ----

// The longest repayment period the engines take, as for their other periods.
inline constexpr std::int32_t kMaxRepayYears = 200;
// The name a refusal gives the capital-cost screen's repayment period box.
inline constexpr const char* kRepayPeriodWhat = "Return period of market borrowings (yrs)";

// Whether some of a facility's capital is borrowed: the engines borrow what
// its equity share, as its field holds it, leaves of the capital.
bool CapitalBorrowed(float equityShare);

// The per cent of the capital borrowed beside `equityShare`, as text (70
// beside an equity share of 0.3).
std::string BorrowedPercentText(float equityShare);

// Why `years` cannot be a facility's repayment period beside `equityShare`:
// beyond the periods the engines take, or below 1 year while some of the
// capital is borrowed (nothing of the borrowings would be repaid, and the
// debt part of the cost would come out negative). Worded for the box named
// `what`; nothing when the period can be taken. A period of 0 without
// borrowings is taken: no repayment is needed.
std::optional<std::string> RepaymentPeriodRefusal(double years, float equityShare, const std::string& what);

}  // namespace ovix
