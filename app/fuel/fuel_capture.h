#pragma once
// Turning the fuel cost screen's cell texts into the NPP's fuel front end and
// back end, with the warnings each capture gives, and the checks an edit of
// those cells passes before it is accepted. No widgets: the screen hands in
// the texts of its grids.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

inline constexpr int kFuelTypeCols = 18;      // columns of the fuel-type grid
inline constexpr int kFuelTypeCostCol = 16;   // the hidden "Cost of Fuel" column
inline constexpr int kFuelTypeActionCol = 17;
inline constexpr int kFuelProcessHeads = 4;   // purchase, conversion, enrichment, fabrication
inline constexpr int kMaxFuelTypeRows = 4;    // what "Add 1" grows the grid to

// Names of the four process heads, by head 1..4.
const std::string& fuelProcessHeadName(int head);

// Labels of the sub heads of process head 1..4 (empty for another head), in
// grid order, with the currency in their units.
std::vector<std::string> fuelSubHeadLabels(int head, const std::string& currency);

// The texts of one fuel-type row, by column (0..17).
using FuelTypeRowTexts = std::array<std::string, kFuelTypeCols>;

// The first steps of the front-end store: the two recovery boxes, the number
// of types and every type's row. An empty description takes the default name
// "Fuel Type_ <n>", which is also written back into `rows`.
void StoreFuelTypeRows(CaseModel& m, const std::string& recoveryRateText, const std::string& recoveryYearsText,
                       std::vector<FuelTypeRowTexts>& rows, MessageSink& p);

// Warns about each fuel type whose process heads were never set up.
void WarnFuelTypesWithoutHeads(const CaseModel& m, MessageSink& p);

// The texts of the head frame of one fuel type.
struct FuelHeadTexts {
    std::string escalation;   // per cent
    std::string refYear;
    std::array<bool, kFuelProcessHeads> ticked{};  // process 0..3
    // Rows 1.. of the head grid: cost, advance period, loss (per cent).
    std::vector<std::array<std::string, 3>> heads;
    std::vector<std::string> names;  // column 0 of rows 1..
};

// Capture of the head frame of fuel type `type` (1-based): ticks, costs per
// kg, advance periods and losses. Never refuses.
void StoreFuelProcessCosts(CaseModel& m, int type, const FuelHeadTexts& texts, MessageSink& p);

// Capture of the sub-head grid of process head `head` of fuel type `type`:
// `values` are column 1 of rows 1.. . Heads beyond the four process heads
// capture nothing.
void StoreFuelSubProcessRates(CaseModel& m, int head, int type, const std::vector<std::string>& values,
                              MessageSink& p);

// The total of value texts (an empty or non-numeric text adds 0).
double sumOfCellTexts(const std::vector<std::string>& texts);

// ---- checks of an edit before it is accepted ----

// The refusal text of a start year (column 2) below 1 or beyond the
// operating period, or an end year (column 3) beyond it; and, since a type
// used in no year of operation would be estimated without fuel, of an end
// year below 1 or before the start year, and of a start year after the end
// year. `otherYear` is the text of the type's other year cell. Nothing when
// the year may stand.
std::optional<std::string> fuelYearRefusal(int col, const std::string& text, int operPeriod,
                                           const std::string& otherYear = {});

// Why a typed value of a fuel-type cell (columns 2..15) is refused, or
// nothing; `what` names the entry.
std::optional<std::string> fuelTypeValueRefusal(int col, const std::string& text);

// Why a head-grid entry (column 2 advance period, 3 loss in per cent) is refused.
std::optional<std::string> fuelHeadValueRefusal(int col, const std::string& text);

// Why a sub-head value of head `head`, row `row` is refused. An assay must
// be more than 0 % as its 4-byte fraction holds it (0, an empty text and
// 1e-44 % alike give no feed factor) and less than 100 %. The other two are
// taken as the case's sub heads hold them: once all three are given they
// must satisfy 0 < tail < feed <= product < 100 % (a product equal to its
// feed is natural uranium); while another is still 0 (never given), the
// one typed keeps that order with those given.
std::optional<std::string> fuelSubHeadValueRefusal(const CaseModel& m, int type, int head, int row,
                                                   const std::string& text);

// Where a fuel type that goes through enrichment without assays is said.
enum class AssaysSaidAt { Store, Estimate };

// What is said of fuel type `type` when its process "Enrichment" is ticked
// but its assays give no feed factor (one of them 0, never given, or the
// three out of their order, as a case file may hold them): its costs per kg
// are not worked out from the assays, so the front end's Store or the
// estimate takes them as they stand, and says so, naming the type, the
// assays, the costs and where the assays are set. Nothing when the type
// does not go through enrichment or its assays are valid.
std::optional<std::string> EnrichmentWithoutFeedFactor(const CaseModel& m, int type, AssaysSaidAt at);

// Why a back-end charge or value is refused.
std::optional<std::string> backEndValueRefusal(const std::string& text);

// Text fit for a data file: no comma, double quote, line break or character
// outside Latin-1. The refusal names the fault.
std::optional<std::string> dataFileTextRefusal(const std::string& utf8);

// ---- back end ----
struct BackEndTexts {
    std::optional<int> option;               // the selected option, if any
    std::array<std::string, 3> expenditure;  // transport, reprocessing, waste disposal
    std::array<std::string, 3> revenue;      // U, Pu, Th
};

// Capture of the back end; ends with the back end marked stored.
void StoreFuelBackEndCost(CaseModel& m, const BackEndTexts& texts, MessageSink& p);

}  // namespace ovix
