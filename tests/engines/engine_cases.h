/*
 * Builds engine inputs in steps: a case starts from its defaults, gets its periods, has its yearly
 * arrays fitted by sizeYears(), then takes cost values, consumables and fuel types. Only after
 * that should args() be called, because it hands out raw pointers that a growing vector would
 * invalidate. The engines write through those pointers, so a case also holds the output of its
 * last call, and a test that reuses or compares it must allow for that. The ready-made cases
 * follow this order, and loadEngine() fetches the routines they are passed to.
 */
#pragma once
// Argument blocks of engine calls that own their arrays, for the engine tests
// and the engine benchmark: one case feeds both the exported routine (through
// args()) and the C++ core behind it (through inputs()).

#include <dlfcn.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine_abi.h"
#include "hydrogen/h2_core.h"
#include "nuclear/npp_core.h"

namespace ovix::test {

// Fills the result arrays beyond the elements an engine writes, so that the
// tests see those elements unchanged.
inline constexpr float kPad = -777.0f;

// The consumables of a case, as the engines receive them.
struct ConsumableArrays {
    // Passed to the engines separately from the arrays, so a test can raise it beyond their real
    // length to check the limits.
    int32_t nConsum = 0;
    std::vector<float> consumInitQty, consumAdvPeriod, consumRate, consumAnnualFeed;

    // Compares the count and every element exactly; the cases derived from this struct include it
    // in their own defaulted comparison.
    bool operator==(const ConsumableArrays&) const = default;

    // Appends to all four arrays and raises the count together, so index i means the same
    // consumable in each of them.
    void addConsumable(float initQty, float advance, float rate, float annualFeed) {
        ++nConsum;
        consumInitQty.push_back(initQty);
        consumAdvPeriod.push_back(advance);
        consumRate.push_back(rate);
        consumAnnualFeed.push_back(annualFeed);
    }

    // The order of the braces is the field order of the target: quantity, advance period, rate,
    // annual feed. The count is not part of it and travels on its own.
    finance::Consumables consumables() const { return {consumInitQty, consumAdvPeriod, consumRate, consumAnnualFeed}; }
};

// The defaults give N2 = 2 but leave the yearly arrays empty, so sizeYears() has to run before an
// engine reads this case.
struct NppCase : ConsumableArrays {
    float thermalOutput = 1.0f;
    float heatShareH2 = 0.5f;
    float thermalEff = 0.5f;
    float availFactor = 1.0f;
    // N1, N2, N3, N4, spent-fuel cooling, waste cooling, depreciation.
    std::vector<int32_t> periodYears{1, 2, 0, 0, 0, 0, 2};
    // Discount, interest, tax, equity share, return on equity.
    std::vector<float> financeRates{0.0f, 0.0f, 0.0f, 1.0f, 0.0f};
    int32_t loanRepayYears = 10;
    float totalCC = 0.0f;
    std::vector<float> costFrac{1.0f}, costFracElec{0.0f};
    int32_t idcMethod = 1;
    std::vector<float> om, refurb, omElec, refurbElec;  // N2
    std::vector<float> decom, decomElec;                // N2 + N3 + N4
    int32_t nFuelTypes = 0;
    std::vector<int32_t> fuelStartYr, fuelEndYr;
    std::vector<float> initialLoad, annualFeed, costPurch, costConv, costEnr, costFab;
    std::vector<float> leadPurch, leadConv, leadEnr, leadFab;
    int32_t backEndCode = 2;
    float spentFuelTrans = 0.0f, wasteDisposal = 0.0f, reprocess = 0.0f;
    float valueU = 0.0f, valuePu = 0.0f, valueTh = 0.0f;
    std::vector<float> material1, material2, material3, material4, material5, material6;
    // Twenty elements, of which the NPP engine writes the first 16; the last four must still hold
    // kPad after a call.
    std::vector<float> results = std::vector<float>(20, kPad);

    // Covers results and idcMethod too, both of which a call changes, so a test that looks for
    // changed inputs has to restore these two first.
    bool operator==(const NppCase&) const = default;

    int32_t N2() const { return periodYears[1]; }
    // Length of the decommissioning arrays, which start at the first operating year and leave out
    // construction: 40 + 2 + 5 = 47 in the full case. Index N2 is therefore the first cooling year
    // and N2 + N3 the first decommissioning year.
    int32_t seriesYears() const { return periodYears[1] + periodYears[2] + periodYears[3]; }

    // Sizes every yearly array to the periods, zero-filled where new.
    void sizeYears() {
        // resize() keeps the values already present and cuts the tail when a period shrinks. The
        // periods must not be negative here, as the cast would turn them into a huge size; tests
        // that want negative periods set them after sizing.
        for (auto* v : {&om, &refurb, &omElec, &refurbElec}) v->resize(static_cast<std::size_t>(N2()), 0.0f);
        for (auto* v : {&decom, &decomElec}) v->resize(static_cast<std::size_t>(seriesYears()), 0.0f);
    }

    // An aggregate, so callers can name just the fields they need; lead times and materials left
    // out are 0.
    struct Fuel {
        int32_t start, end;
        float load, feed, purch, conv, enr, fab;
        float leadPurch = 0, leadConv = 0, leadEnr = 0, leadFab = 0;
        float m[6] = {0, 0, 0, 0, 0, 0};
    };
    // Appends one element to each of the 18 fuel arrays, which keeps them parallel: index i is the
    // same fuel type everywhere, and nFuelTypes equals their length.
    void addFuel(const Fuel& f) {
        ++nFuelTypes;
        fuelStartYr.push_back(f.start);
        fuelEndYr.push_back(f.end);
        initialLoad.push_back(f.load);
        annualFeed.push_back(f.feed);
        costPurch.push_back(f.purch);
        costConv.push_back(f.conv);
        costEnr.push_back(f.enr);
        costFab.push_back(f.fab);
        leadPurch.push_back(f.leadPurch);
        leadConv.push_back(f.leadConv);
        leadEnr.push_back(f.leadEnr);
        leadFab.push_back(f.leadFab);
        // Maps m[0] to material1 and so on up to m[5] and material6.
        std::vector<float>* materials[] = {&material1, &material2, &material3, &material4, &material5, &material6};
        for (int k = 0; k < 6; ++k) materials[k]->push_back(f.m[k]);
    }

    // The pointers are matched by position alone, so two swapped entries of the same type would
    // still compile. They point into this object and stay valid only while it lives and its
    // vectors are not resized. The method is not const because the engine writes results and
    // idcMethod through them.
    engine::NppEngineArgs args() {
        return {&thermalOutput,      &heatShareH2,          &thermalEff,       &availFactor,
                periodYears.data(),  financeRates.data(),   &loanRepayYears,   &totalCC,
                costFrac.data(),     costFracElec.data(),   &idcMethod,        &nConsum,
                consumInitQty.data(), consumAdvPeriod.data(), consumRate.data(), consumAnnualFeed.data(),
                om.data(),           refurb.data(),         omElec.data(),     refurbElec.data(),
                decom.data(),        decomElec.data(),      &nFuelTypes,       fuelStartYr.data(),
                fuelEndYr.data(),    initialLoad.data(),    annualFeed.data(), costPurch.data(),
                costConv.data(),     costEnr.data(),        costFab.data(),    leadPurch.data(),
                leadConv.data(),     leadEnr.data(),        leadFab.data(),    &backEndCode,
                &spentFuelTrans,     &wasteDisposal,        &reprocess,        &valueU,
                &valuePu,            &valueTh,              material1.data(),  material2.data(),
                material3.data(),    material4.data(),      material5.data(),  material6.data(),
                results.data()};
    }

    // Unpacks the flat period and rate arrays into named fields. The return on equity, valueU,
    // material3 and idcMethod are not carried over; the engine tests check that changing them
    // leaves the results as they were.
    nuclear::NppInputs inputs() const {
        nuclear::NppInputs in;
        in.thermalOutput = thermalOutput;
        in.heatShareH2 = heatShareH2;
        in.thermalEff = thermalEff;
        in.availFactor = availFactor;
        in.constructionYears = periodYears[0];
        in.operatingYears = periodYears[1];
        in.coolingYears = periodYears[2];
        in.decomYears = periodYears[3];
        in.spentFuelCoolYears = periodYears[4];
        in.wasteCoolYears = periodYears[5];
        in.depreciationYears = periodYears[6];
        in.discountRate = financeRates[0];
        in.interestRate = financeRates[1];
        in.taxRate = financeRates[2];
        // Index 3 here, but index 2 in H2Case, where the tax rate comes last. Copying rate lines
        // between the two structs would mix them up.
        in.equityShare = financeRates[3];
        in.repayYears = loanRepayYears;
        in.capitalCost = totalCC;
        in.costFrac = costFrac;
        in.costFracElec = costFracElec;
        in.nConsum = nConsum;
        in.consum = consumables();
        in.om = om;
        in.refurb = refurb;
        in.omElec = omElec;
        in.refurbElec = refurbElec;
        in.decom = decom;
        in.decomElec = decomElec;
        in.nFuelTypes = nFuelTypes;
        in.fuel = {fuelStartYr, fuelEndYr, initialLoad, annualFeed, costPurch, costConv,
                   costEnr,     costFab,   leadPurch,   leadConv,   leadEnr,   leadFab};
        in.backEndCode = backEndCode;
        in.spentFuelTransCharge = spentFuelTrans;
        in.wasteDisposalCharge = wasteDisposal;
        in.reprocessCharge = reprocess;
        in.recoveredPuValue = valuePu;
        in.recoveredThValue = valueTh;
        in.material1 = material1;
        in.material2 = material2;
        in.material4 = material4;
        in.material5 = material5;
        in.material6 = material6;
        return in;
    }
};

// Unlike the NPP case, the defaults fit together without sizeYears(): N2 is 10 and the yearly
// arrays have 10 elements. With no discounting they give O&M of 10 / 100 = 0.1 and capital of 1000
// / (10 * 100) = 1.0 per unit of hydrogen.
struct H2Case : ConsumableArrays {
    // Elements 0 to 6 are heat costs and 7 to 13 electricity costs; inputs() does not read the
    // last six.
    std::vector<float> nppCostPerKwh = std::vector<float>(20, 0.0f);
    float locationCode = 2.0f;
    float h2Output = 100.0f;
    // N1, N2, N3, N4, depreciation.
    std::vector<int32_t> periodYears{1, 10, 0, 0, 10};
    // Discount, interest, equity share, return on equity, tax.
    std::vector<float> financeRates{0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
    int32_t loanRepayYears = 10;
    float capitalCost = 1000.0f;
    std::vector<float> costFrac{1.0f};
    int32_t idcMethod = 1;
    float heatFromNpp = 0.0f;
    float elecFromNpp = 0.0f;
    std::vector<float> om = std::vector<float>(10, 10.0f);
    std::vector<float> refurb = std::vector<float>(10, 0.0f);
    std::vector<float> decom = std::vector<float>(10, 0.0f);
    std::vector<float> results = std::vector<float>(20, kPad);

    bool operator==(const H2Case&) const = default;

    // Sizes the yearly arrays to the periods, zero-filled where new.
    void sizeYears() {
        // The O&M default of 10 survives in the first ten years: growing to 40 years gives ten
        // values of 10 followed by thirty zeros, unless the caller overwrites them.
        const auto N2 = static_cast<std::size_t>(periodYears[1]);
        om.resize(N2, 0.0f);
        refurb.resize(N2, 0.0f);
        decom.resize(static_cast<std::size_t>(periodYears[1] + periodYears[2] + periodYears[3]), 0.0f);
    }

    // The same rules of position and lifetime hold as for the NPP arguments; sizing must be
    // finished before the pointers are taken.
    engine::H2EngineArgs args() {
        return {nppCostPerKwh.data(), &locationCode,        &h2Output,          periodYears.data(),
                financeRates.data(),  &loanRepayYears,      &capitalCost,       costFrac.data(),
                &idcMethod,           &heatFromNpp,         &elecFromNpp,       &nConsum,
                consumInitQty.data(), consumAdvPeriod.data(), consumRate.data(), consumAnnualFeed.data(),
                om.data(),            refurb.data(),        decom.data(),       results.data()};
    }

    hydrogen::H2Inputs inputs() const {
        hydrogen::H2Inputs in;
        // Splits one array into two tables: m = 0 takes elements 0 and 7, m = 6 takes elements 6
        // and 13.
        for (int m = 0; m < 7; ++m) {
            in.nppHeatCost[m] = nppCostPerKwh[m];
            in.nppElecCost[m] = nppCostPerKwh[7 + m];
        }
        in.locationCode = locationCode;
        in.h2Output = h2Output;
        in.constructionYears = periodYears[0];
        in.operatingYears = periodYears[1];
        in.coolingYears = periodYears[2];
        in.decomYears = periodYears[3];
        in.depreciationYears = periodYears[4];
        in.discountRate = financeRates[0];
        in.interestRate = financeRates[1];
        in.equityShare = financeRates[2];
        // Index 3, the return on equity, is skipped.
        in.taxRate = financeRates[4];
        in.repayYears = loanRepayYears;
        in.capitalCost = capitalCost;
        in.costFrac = costFrac;
        in.heatFromNpp = heatFromNpp;
        in.elecFromNpp = elecFromNpp;
        in.nConsum = nConsum;
        in.consum = consumables();
        in.om = om;
        in.refurb = refurb;
        in.decom = decom;
        return in;
    }
};

// The consumables-only NPP case: P = 1, a = 1, eta = 0.5, h = 0.5, r = 0, N1 = 1
// with f(1) = 1 and g(1) = 0, N2 = 2, N3 = N4 = 0, D = 2, C = 0, e = 1, T = 0, no
// fuel, all yearly costs 0, one consumable of quantity and annual feed 1 at 100,
// no advance period.
inline NppCase consumablesOnlyNppCase() {
    NppCase c;
    c.sizeYears();
    // The cost the tests expect follows from this line: the initial quantity 1 plus a feed of 1 in
    // each of two years makes 3, at 100 gives 300.
    c.addConsumable(1, 0, 100, 1);
    return c;
}

// A full 40-year NPP case: every cost component present, 5 consumables, 3 fuel
// types, finance with debt and tax, a refurbishment year and a cooling period.
inline NppCase fullNppCase() {
    NppCase c;
    c.thermalOutput = 2700.0f;
    c.heatShareH2 = 0.3f;
    c.thermalEff = 0.33f;
    c.availFactor = 0.9f;
    c.periodYears = {3, 40, 2, 5, 5, 10, 20};
    c.financeRates = {0.05f, 0.07f, 0.3f, 0.4f, 0.12f};
    c.loanRepayYears = 15;
    c.totalCC = 4.0e9f;
    // One share per construction year. sizeYears() does not touch these arrays, so their length
    // has to be kept equal to N1 by hand.
    c.costFrac = {0.3f, 0.4f, 0.3f};
    c.costFracElec = {0.1f, 0.15f, 0.1f};
    // Must come after the periods and before the indexed writes below, since the yearly arrays are
    // still empty at this point.
    c.sizeYears();
    for (int32_t j = 0; j < 40; ++j) {
        c.om[j] = 1.0e8f + 1.0e6f * j;
        c.omElec[j] = 4.0e7f;
    }
    // Index 19 is operating year 20.
    c.refurb[19] = 2.0e8f;
    c.refurbElec[19] = 8.0e7f;
    c.decom[40] = 5.0e6f;  // a cost in the first cooling year
    // The five decommissioning years follow 40 operating and 2 cooling years, so they take indices
    // 42 to 46.
    for (int32_t j = 42; j < 47; ++j) {
        c.decom[j] = 1.0e8f;
        c.decomElec[j] = 3.0e7f;
    }
    // Every consumable differs from the others; k = 3 gives quantity 300, advance period 1.5, rate
    // 23 and annual feed 90.
    for (int k = 1; k <= 5; ++k) c.addConsumable(100.0f * k, 0.5f * k, 20.0f + k, 30.0f * k);
    c.addFuel({.start = 1, .end = 40, .load = 8.0e4f, .feed = 2.0e4f, .purch = 1500, .conv = 40, .enr = 900,
               .fab = 300, .leadPurch = 2, .leadConv = 1.5f, .leadEnr = 1, .leadFab = 0.5f,
               .m = {0.9f, 0.01f, 0.0f, 0.9f, 0.01f, 0.0f}});
    c.addFuel({.start = 5, .end = 30, .load = 1.0e4f, .feed = 3.0e3f, .purch = 2000, .conv = 50, .enr = 1200,
               .fab = 400, .leadPurch = 2, .leadConv = 1.5f, .leadEnr = 1, .leadFab = 0.5f,
               .m = {0.8f, 0.02f, 0.05f, 0.8f, 0.02f, 0.05f}});
    // Starts with no initial load and no lead times, and only its third and sixth materials are
    // non-zero.
    c.addFuel({.start = 20, .end = 40, .load = 0.0f, .feed = 1.0e3f, .purch = 500, .conv = 0, .enr = 0, .fab = 200,
               .m = {0.0f, 0.0f, 0.3f, 0.0f, 0.0f, 0.3f}});
    c.spentFuelTrans = 50;
    c.wasteDisposal = 400;
    c.reprocess = 1000;
    c.valueU = 30;
    c.valuePu = 5000;
    c.valueTh = 100;
    return c;
}

// A full 40-year hydrogen case co-located with the NPP: debt and tax, 5
// consumables, refurbishment, cooling and decommissioning.
inline H2Case fullH2Case() {
    H2Case c;
    // Heat costs run from 0.001 to 0.007 and electricity costs from 0.008 to 0.014; elements 14 to
    // 19 stay 0.
    for (int m = 0; m < 14; ++m) c.nppCostPerKwh[m] = 0.001f * (m + 1);
    c.locationCode = 1.0f;
    c.h2Output = 5.0e7f;
    c.periodYears = {2, 40, 2, 3, 15};
    c.financeRates = {0.06f, 0.08f, 0.35f, 0.12f, 0.25f};
    c.loanRepayYears = 12;
    c.capitalCost = 6.0e8f;
    c.costFrac = {0.45f, 0.55f};
    c.heatFromNpp = 1.2e9f;
    c.elecFromNpp = 3.0e8f;
    c.sizeYears();
    // Also replaces the default O&M values that sizeYears() kept in the first ten years.
    for (int32_t j = 0; j < 40; ++j) c.om[j] = 2.0e7f;
    c.refurb[14] = 5.0e7f;
    c.refurb[29] = 6.0e7f;
    for (int32_t j = 42; j < 45; ++j) c.decom[j] = 3.0e7f;
    for (int k = 1; k <= 5; ++k) c.addConsumable(50.0f * k, 0.25f * k, 10.0f + k, 20.0f * k);
    return c;
}

// Loads an engine library of the program folder by absolute path and looks up
// its routine; the library stays loaded, as it does in the program.
template <class Fn>
Fn loadEngine(const std::string& programDir, const char* library, const char* symbol) {
    const std::string path = programDir + "/" + library;
    // RTLD_NOW makes an unresolved symbol fail here and not in the middle of a call; RTLD_LOCAL
    // keeps the library's symbols out of the lookup of libraries loaded later. Loading the same
    // path again yields the same instance, so its state is shared by everyone who loads it.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) throw std::runtime_error("cannot load " + path + ": " + dlerror());
    void* routine = dlsym(handle, symbol);
    if (routine == nullptr) throw std::runtime_error(std::string("no routine ") + symbol + " in " + path);
    // Nothing checks that Fn matches the routine's real signature; the caller must name the right
    // type.
    return reinterpret_cast<Fn>(routine);
}

}  // namespace ovix::test
