/*
 * Turns an engine call into a text record and writes it to the program folder. nppTrace and
 * hydrogenTrace each append to a TraceLines in a fixed order, drawing on the case, the call's
 * input arrays and the results held in the case, so those results must be stored before the text
 * is built. RunTraceText picks the builder by the type of the input, and WriteRunTrace names the
 * file after the input's facility. Values carry no names, only a heading here and there, so a
 * reader finds them by position and an added line shifts those after it.
 */
#include "calc/run_trace.h"

#include <algorithm>
#include <optional>

#include "capital/cash_flow.h"
#include "files/section_text.h"
#include "model/schedule_rules.h"
#include "base/year_span.h"
#include "platform/beneath.h"

namespace ovix {

namespace {

constexpr const char* kStars = "*************";

// The construction years of a schedule as the per-cent tables count them,
// for the per cents the engine was given, which the case may hold
// otherwise (a count beyond the tables is refused before any run).
int yearsOfTable(long long constYears) {
    // Clamped while still a long long, so the cast to int cannot lose digits. A count of -3, from
    // operation starting before construction, becomes 0.
    return static_cast<int>(std::clamp<long long>(constYears, 0, kMaxConstYears));
}

// Every line of a trace holds one item. Products of 4-byte case values are
// formed in 4-byte reals, as the engines' arguments are, and written as
// 8-byte reals.
class TraceLines {
public:
    void text(std::string_view t) { w_.line(t); }
    void r(float v) { w_.single(v); w_.endLine(); }
    void d(double v) { w_.real8(v); w_.endLine(); }
    void i(long long v) { w_.integer(v); w_.endLine(); }
    // A result field: its 4-byte value, or an empty line when it holds none.
    void v(const std::optional<float>& x) {
        // A missing value still takes up its line, so the values after it keep their positions.
        if (x) w_.single(*x);
        w_.endLine();
    }
    template <class T>
    void series(const T& table, long long n) {
        // Tables are read from index 1, and element 0 is not written. A count of 0 or less writes
        // no line; a count beyond the table would read past it, so the caller must keep n in
        // range.
        for (int k = 1; k <= n; ++k) r(table[k]);
    }
    const std::string& bytes() const { return w_.bytes(); }

private:
    SectionWriter w_;
};

// The consumables as the engine was given them, per unit as entered.
void consumables(TraceLines& out, const ConsumCostData& c) {
    out.series(c.ConsumInitQty, c.NConsum);
    out.series(c.ConsumAdvPeriod, c.NConsum);
    out.series(c.ConsumRate, c.NConsum);
    out.series(c.ConsumAnnualFeed, c.NConsum);
}

// The rates as entered (not converted to real rates) and the repayment period.
void financeAsEntered(TraceLines& out, const CaseModel& m, const FacilityRecords& r) {
    out.r(m.gen.DiscRate);
    out.r(r.fin.BorrowInt);
    out.r(r.fin.EquityShare);
    out.r(r.fin.ReturnOnEquity);
    out.i(r.fin.BorrowRepayYrs);
}

// The sixteen energy costs in the NPP engine's result order: electricity
// fuel .. consumables, heat fuel .. consumables, then the two totals.
void energyCosts(TraceLines& out, const EnergyCostParts& elec, const EnergyCostParts& heat) {
    for (const EnergyCostParts* p : {&elec, &heat}) {
        out.r(p->Fuel);
        out.r(p->OM);
        out.r(p->Decom);
        out.r(p->Equity);
        out.r(p->Debt);
        out.r(p->Refurb);
        out.r(p->Consum);
    }
    out.r(elec.Total);
    out.r(heat.Total);
}

std::string nppTrace(const CaseModel& m, const NppEngineInput& in) {
    TraceLines out;
    const TechDetNPP& t = m.techNPP;
    const FacilityRecords& r = m[Facility::NPP];
    const TimeSchedule& ts = r.ts;
    // The year operation starts is not a construction year: building from year 10 and operating
    // from year 16 gives 6.
    const long long constYears = static_cast<long long>(ts.StartOpYr) - ts.StartConstYr;
    const long long opYears = yearSpan(ts.StartOpYr, ts.EndOpYr);

    // This power covers all units: a factor of 0.9, a power of 600 and 2 units give about 1080.
    // The ratio on the next line divides by the power without the unit count.
    out.d(t.CapacityFactor * t.ThermalPower * static_cast<float>(t.Units));
    out.r(t.HeatForH2 / t.ThermalPower);
    out.r(t.ThermalEff);
    out.r(t.AvailFactor);
    out.i(constYears);
    out.i(opYears);
    // Counts the whole years between the two phases: operation ending in year 50 gives 0 if
    // decommissioning starts in 51, and 5 if it starts in 56.
    out.i(static_cast<long long>(ts.StartDecomYr) - ts.EndOpYr - 1);
    out.i(yearSpan(ts.StartDecomYr, ts.SiteClosureYr));
    out.i(ts.SpentFuelCoolPeriod);
    out.i(ts.WasteCoolPeriod);
    out.text(m.currency.SelectedCurrency);
    financeAsEntered(out, m, r);
    out.r(r.fin.TaxRate);
    out.i(DepreciationPeriodInUse(m, Facility::NPP));
    out.d(r.cap.TotCapCost * static_cast<float>(t.Units));
    out.text(kStars);
    // The per cents are chosen with the clamped count but listed for constYears entries. The two
    // counts agree only from 0 to kMaxConstYears, the range the schedule must already be in.
    out.series(ConstructionPercentsInUse(r.cap, yearsOfTable(constYears)), constYears);
    out.text(kStars);
    out.series(ElectricityPercentsInUse(r.cap, yearsOfTable(constYears)), constYears);
    out.text(kStars);
    // Written one higher than stored, so option 0 appears as 1.
    out.i(static_cast<long long>(r.cap.IDCOption) + 1);
    out.i(in.EngConsum.NConsum);
    consumables(out, in.EngConsum);

    // The decommissioning arrays start at the first year of operation, like the O&M arrays, but
    // run on to site closure, so they need a count of their own.
    const long long seriesYears = yearSpan(ts.StartOpYr, ts.SiteClosureYr);
    out.text("************* OM Cost");
    out.series(in.EngOMCost, opYears);
    out.text("************* Refur Cost");
    out.series(in.EngRefurbCost, opYears);
    out.text("************* OM_ele Cost");
    out.series(in.EngOMElecCost, opYears);
    out.text("************* Refur_ele Cost");
    out.series(in.EngRefurbElecCost, opYears);
    out.text("************* DC Cost");
    out.series(in.EngDecomCost, seriesYears);
    out.text("************* DC_ele Cost");
    out.series(in.EngDecomElecCost, seriesYears);

    const FuelCostFEData& fe = m.fuelFE;
    const int nf = fe.NFuelTypes;
    out.i(nf);
    // The years go through i to be written as integers; series would write them as 4-byte reals.
    for (int k = 1; k <= nf; ++k) out.i(in.EngFuelStartYr[k]);
    for (int k = 1; k <= nf; ++k) out.i(in.EngFuelEndYr[k]);
    // Loads and feeds are scaled to the whole plant, so 20 per unit with 4 units is written as 80.
    // The costs and lead times after them are written as held.
    for (int k = 1; k <= nf; ++k) out.d(fe.FuelInitialLoad[k] * static_cast<float>(t.Units));
    for (int k = 1; k <= nf; ++k) out.d(fe.FuelAnnualFeed[k] * static_cast<float>(t.Units));
    for (const auto* perType : {&fe.CostPurchKg, &fe.CostConvKg, &fe.CostEnrKg, &fe.CostFabKg,
                                &fe.FuelLeadTimePurch, &fe.FuelLeadTimeConv, &fe.FuelLeadTimeEnr,
                                &fe.FuelLeadTimeFab})
        out.series(*perType, nf);

    const FuelCostBEData& be = m.fuelBE;
    out.i(be.BackEndOption);
    for (float v : {be.SpentFuelTransCharge, be.WasteDisposalCharge, be.ReprocessCharge, be.RecoveredUValue,
                    be.RecoveredPuValue, be.RecoveredThValue})
        out.r(v);
    // Six blocks of nf lines each: with 2 fuel types, material 3 begins on the fifth line.
    for (int material = 1; material <= 6; ++material) out.series(be.BackEndMaterial[material], nf);

    out.text("************* Output");
    energyCosts(out, m.results.ElecCost, m.results.ThermCost);
    return out.bytes();
}

// Holds references into the RunResults it was made from, so it must not outlive them.
struct HydrogenResults {
    const H2CostParts& own;
    const EnergyCostParts& share;
};

HydrogenResults resultsOf(const RunResults& res, Facility f) {
    switch (f) {
        case Facility::H2S: return {res.H2CostH2S, res.NPPShareH2S};
        case Facility::H2T: return {res.H2CostH2T, res.NPPShareH2T};
        // NPP has no hydrogen results of its own here; it leaves the switch with Z2IZ and gets the
        // generation plant's.
        case Facility::NPP:
        case Facility::Z2IZ: break;
    }
    return {res.H2CostZ2IZ, res.NPPShareZ2IZ};
}

std::string hydrogenTrace(const CaseModel& m, const H2EngineInput& in) {
    const Facility f = in.facility;
    TraceLines out;
    const FacilityRecords& r = m[f];
    const TimeSchedule& ts = r.ts;
    const TechDetZ2IZ& gen = m.techZ2IZ;

    // The NPP's energy costs as the hydrogen engines received them: zero
    // unless the generation plant takes its energy from the NPP.
    out.text("***** NPP energy cost values");
    const Table<float, 20>& nec = m.results.NPPEnergyCosts;
    EnergyCostParts elec, heat;
    // The table keeps heat in slots 1 to 7 and electricity in 8 to 14, while the trace lists
    // electricity first. O&M, for example, comes from slot 9 for electricity and slot 2 for heat.
    // The totals follow in 15 and 16, electricity first.
    for (auto [p, first] : {std::pair{&elec, 8}, std::pair{&heat, 1}}) {
        p->Fuel = nec[first];
        p->OM = nec[first + 1];
        p->Decom = nec[first + 2];
        p->Equity = nec[first + 3];
        p->Debt = nec[first + 4];
        p->Refurb = nec[first + 5];
        p->Consum = nec[first + 6];
    }
    elec.Total = nec[15];
    heat.Total = nec[16];
    energyCosts(out, elec, heat);

    out.text("***** " + std::string(tag(f)) + " Data");
    // Location and rated production are the generation plant's in every hydrogen trace, storage
    // and transportation included.
    out.d(static_cast<double>(gen.Location) + 1);
    out.r(gen.RatedAnnualProd);
    out.i(ts.ConstPeriod);
    out.i(ts.OperPeriod);
    out.i(ts.CoolBeforeDecomPeriod);
    out.i(ts.DecomPeriod);
    financeAsEntered(out, m, r);
    // Only the generation plant's capital cost is multiplied by a unit count; the other two are
    // written as held.
    if (f == Facility::Z2IZ)
        out.d(r.cap.TotCapCost * static_cast<float>(gen.Units));
    else
        out.r(r.cap.TotCapCost);
    // The lengths of the yearly lists come from the schedule's calendar years, not from the
    // periods written above.
    const long long constYears = static_cast<long long>(ts.StartOpYr) - ts.StartConstYr;
    out.series(ConstructionPercentsInUse(r.cap, yearsOfTable(constYears)), constYears);
    out.i(static_cast<long long>(r.cap.IDCOption) + 1);
    out.text("********* energy from NPP");
    out.r(in.HeatFromNPP);
    out.r(in.ElecFromNPP);
    out.text("********* Consumables details");
    out.i(in.EngConsum.NConsum);
    consumables(out, in.EngConsum);

    const long long opYears = yearSpan(ts.StartOpYr, ts.EndOpYr);
    out.text("********* OM Cost");
    out.series(in.EngOMCost, opYears);
    if (f == Facility::Z2IZ) out.text("********* Refurbishment Cost");
    out.series(in.EngRefurbCost, opYears);
    out.text("********* DC Cost");
    out.series(in.EngDecomCost, yearSpan(ts.StartOpYr, ts.SiteClosureYr));

    out.text("************* Output");
    const HydrogenResults res = resultsOf(m.results, f);
    // The facility's own costs may be missing and then leave empty lines; the NPP shares below are
    // plain values and always fill theirs. Together they make 14 lines.
    for (const std::optional<float>* v : {&res.own.OM, &res.own.Decom, &res.own.Equity, &res.own.Debt,
                                          &res.own.Refurb, &res.own.Consum})
        out.v(*v);
    for (float v : {res.share.Fuel, res.share.OM, res.share.Decom, res.share.Equity, res.share.Debt,
                    res.share.Refurb, res.share.Consum, res.share.Total})
        out.r(v);
    return out.bytes();
}

}  // namespace

std::string runTraceFileName(Facility f) { return "out_" + std::string(tag(f)) + ".txt"; }

std::string RunTraceText(const CaseModel& m, const NppEngineInput& in) { return nppTrace(m, in); }
std::string RunTraceText(const CaseModel& m, const H2EngineInput& in) { return hydrogenTrace(m, in); }

// A trace is plain output, not the user's data: no sync.
template <class Input>
bool WriteRunTrace(const CaseModel& m, const Input& in, const std::string& programFolder, std::string& error,
                   int* errorNumber) {
    const fs::Outcome o =
        fs::writePlainBeneath({programFolder, "", runTraceFileName(facilityOf(in))}, RunTraceText(m, in));
    // The text in error is left as it was on success, so callers should go by the return value;
    // errorNumber is set either way.
    if (!o.ok()) error = o.why;
    if (errorNumber) *errorNumber = o.ok() ? 0 : o.error;
    return o.ok();
}
// The template's body is visible only in this source file, so each input type needs its line here.
// A new type also needs its own RunTraceText and facilityOf.
template bool WriteRunTrace(const CaseModel&, const NppEngineInput&, const std::string&, std::string&, int*);
template bool WriteRunTrace(const CaseModel&, const H2EngineInput&, const std::string&, std::string&, int*);

}  // namespace ovix
