#pragma once
// Front end of the NPP fuel cycle per kilogram of finished fuel: the feed
// factor and separative work of enrichment from the three assays, and the
// costs of purchase, conversion, enrichment and fabrication that the NPP
// engine takes.

#include <optional>
#include <string>
#include <vector>

#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

// True when 0 < tail < feed <= product < 1, the only assays for which the
// feed factor and the separative work are real numbers. A product equal to
// its feed is natural uranium, bought as it is: a feed factor of 1 and no
// separative work.
bool validAssays(float product, float feed, float tail);

// Kilograms of feed per kilogram of enriched product, (product - tail) /
// (feed - tail) of the decimals the assays stand for, as a 4-byte real
// (exactly 1 for a product equal to its feed); nothing when the assays are
// not valid or the factor is too large to hold.
std::optional<float> feedFactorOf(float product, float feed, float tail);

// Feed factor and separative work per kg (2 decimals) of fuel type `type`
// from its assays; none (0) for a product equal to its feed. Assays that
// are not valid are refused with a message and nothing is stored. True
// when both were stored.
bool CalcSWUFuelType(CaseModel& m, int type, MessageSink& p);

// The four per-kg costs of fuel type `type`, worked out from the decimals
// of the rates, fractions, losses and feed factor and rounded to 2 decimals
// as those decimals, copied into the cost column of its four process heads. A process loss of 100 % or more is refused with a
// message and nothing is stored. True when the costs were stored.
bool CalcFrontEndCostPerKg(CaseModel& m, int type, MessageSink& p);

// A cost per kg of a fuel type that no 4-byte field holds, as its rates,
// fractions, losses and feed factor give it: which cost ("purchase",
// "conversion", "enrichment") and the decimal it comes to.
struct CostBeyondHolding {
    std::string cost;
    double value = 0;
};

// The costs per kg of fuel type `type` that CalcFrontEndCostPerKg cannot
// store, in the order it works them out. None where every cost holds, and
// none where a loss of 100 % or more leaves the costs without a value (that
// routine says so).
std::vector<CostBeyondHolding> FrontEndCostsBeyondHolding(const FuelCostFEData& fe, int type);

// Why an entry of the fuel front end (a rate, an assay, separative work, a
// loss) is refused where it is typed: with the figures it leaves (`after`,
// its feed factor worked out again where the assays allow) a cost per kg
// of fuel type `type` that the figures before it (`before`) gave would be
// beyond what its field holds, so the cost kept would be one worked out
// from other rates than the case holds. The refusal names the entry as the
// screen labels it, each such cost with the figure it would come to and the
// cost kept, in `currency`, and ends with kPreviousValueKept. Nothing when
// the entry may stand, also where its costs could not be worked out before
// it either (CalcFrontEndCostPerKg says that one).
std::optional<std::string> FuelCostEntryRefusal(const FuelCostFEData& before, const FuelCostFEData& after, int type,
                                                const std::string& entry, const std::string& currency);

// After the fuel front end of a case or library entry has been read: each
// type's per-kg costs are taken from the cost column of its process heads,
// and its feed factor is recomputed from the assays read (0 when they are
// not valid), so that a run uses the fuel costs of the case just read and
// nothing of an earlier one. The separative work read stays as read.
void RefreshFuelCostsAfterRead(CaseModel& m);

}  // namespace ovix
