#pragma once
// The NPP's fuel front-end and back-end sections (case file and library
// files), and their defaults.

#include "model/case_model.h"
#include "files/section_text.h"

namespace ovix {

// Defaults: one fuel type "Fuel-1" used over the case-wide operating period,
// natural or low-enriched uranium bought with no cost yet. Stored flags are
// not touched.
void SetDefaultFuelCostFE(CaseModel& m);
// Defaults: direct disposal with no charges.
void SetDefaultFuelCostBE(CaseModel& m);

// Whether sub head `sub` of process head `head` is money, filed in US
// dollars: all but the enrichment head's measures (the feed, tail and
// product assays and the separative work per kg), which are the same in
// every currency.
bool FuelSubHeadIsMoney(int head, int sub);

void WriteFuelCostFESection(SectionWriter& out, const CaseModel& m);
void WriteFuelCostBESection(SectionWriter& out, const CaseModel& m);

// Reads the front end. Needs the exchange rate and the NPP's operating
// period (years of use are kept within it). Derives the losses, rates and
// assays from the process heads, and after a complete read refreshes the
// per-kg costs and feed factors (RefreshFuelCostsAfterRead) before it sets
// the stored flag. True when read completely.
bool ReadFuelCostFESection(SectionReader& in, CaseModel& m);
bool ReadFuelCostBESection(SectionReader& in, CaseModel& m);

}  // namespace ovix
