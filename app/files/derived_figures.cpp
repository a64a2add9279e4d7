#include "files/derived_figures.h"

#include <cmath>
#include <memory>

#include "base/entry_rules.h"
#include "capital/cap_cost_entry.h"
#include "capital/cash_flow.h"
#include "capital/equipment_cost.h"
#include "decom/yearwise_decom.h"
#include "files/case_file.h"
#include "om/energy_cost.h"
#include "om/yearwise_om.h"
#include "technical/energy_demand.h"
#include "technical/pipeline_calc.h"
#include "technical/storage_calc.h"

namespace ovix {

namespace {

// Keeps the first notice a routine gives; the caller decides whether it is
// said.
class FirstNotice : public MessageSink {
public:
    std::optional<DerivedFault> notice;

protected:
    void showNotice(const std::string& title, const std::string& text, MsgIcon icon) override {
        if (notice) return;
        notice.emplace();
        notice->title = title;
        notice->text = text;
        notice->icon = icon;
    }
};

DerivedFault tooLarge(Facility f, const std::string& what) {
    DerivedFault d;
    d.title = "Invalid parameters entered";
    d.text = "The " + what + " of " + std::string(tag(f)) +
             " cannot be worked out:\ra value worked out from the values entered is too large.";
    d.icon = MsgIcon::Information;
    return d;
}

// A routine's refusal, in its own words when it gave any.
DerivedFault refusal(FirstNotice& said, Facility f, const std::string& what) {
    return said.notice ? *said.notice : tooLarge(f, what);
}

bool builtInEquipment(const CapCostData& cap) { return cap.CapCostBuiltIn == 1 && cap.CapCostOption == 0; }

bool storageEquipmentDone(const CaseModel& m) {
    const StorageEquipmentH2S& eq = m.storageEq;
    switch (m.techH2S.StorageMethod) {
        case kCompressedGas: return eq.CalcDoneCompressor && eq.CalcDoneTank;
        case kLiquefaction: return eq.CalcDoneLiquefier && eq.CalcDoneDewar;
        case kMetalHydrides: return eq.CalcDoneHydride;
        default: return true;
    }
}

bool transportEquipmentDone(const CaseModel& m) {
    const TransportEquipmentH2T& eq = m.transportEq;
    switch (m.techH2T.TransportType) {
        case kPipeline: return eq.CalcDoneCompressor && eq.CalcDonePipeline;
        case kVehicle: return eq.CalcDoneVehicles;
        default: return true;
    }
}

// What the figures left as they were while the others followed: the
// first figure that awaits values, the first equipment formula that gave
// no cost, and a fleet of vehicles without their capacity or speed.
struct LeftAsTheyWere {
    std::optional<DerivedFault> waits, refused, fleetWaits;
};

// A built-in figure of the transport that cannot be worked out from what
// the case holds: the routine's own words and the inputs it waits on.
DerivedFault awaiting(FirstNotice& said, const std::string& figure, std::vector<double> inputs) {
    DerivedFault fault = refusal(said, Facility::H2T, figure);
    fault.awaitsValues = true;
    fault.facility = Facility::H2T;
    fault.figure = figure;
    fault.inputs = std::move(inputs);
    return fault;
}

// Vehicles without a capacity or a speed give no fleet to cost: the
// capital waits for them as the charges do.
bool fleetAwaitsValues(const CaseModel& m) {
    const TechDetH2T& t = m.techH2T;
    return t.TransportType == kVehicle && (t.VehicleCapacity == 0.0f || t.VehicleSpeed == 0.0f);
}

// The built-in equipment costs of storage or transport worked out again. A
// formula that gives no cost from what the case holds keeps the cost it
// held, which counts as not stored, as the capital-cost screen's store
// leaves it, so no estimate takes it; the formula's words are kept, the
// other figures still following.
std::optional<DerivedFault> equipment(CaseModel& m, Facility f, void (*work)(CaseModel&, MessageSink&),
                                      bool (*done)(const CaseModel&), bool& formulaRefused, LeftAsTheyWere& left) {
    if (!builtInEquipment(m[f].cap)) return std::nullopt;
    FirstNotice said;
    work(m, said);
    if (!done(m)) {
        formulaRefused = true;
        if (f == Facility::H2T && fleetAwaitsValues(m)) {
            const TechDetH2T& t = m.techH2T;
            left.fleetWaits = awaiting(said, "capital cost of the vehicles", {t.VehicleCapacity, t.VehicleSpeed});
        } else if (!left.refused) {
            left.refused = refusal(said, f, "capital cost");
            left.refused->formulaRefused = true;
        }
    }
    if (!std::isfinite(m[f].cap.TotCapCost)) return tooLarge(f, "capital cost");
    return std::nullopt;
}

std::optional<DerivedFault> storage(CaseModel& m, LeftAsTheyWere& left) {
    TechDetH2S& s = m.techH2S;
    if (s.ParamOption == 0 && !CalcStorageParams(m, s.StorageMethod))
        return tooLarge(Facility::H2S, "storage sizing");
    if (!CalcEnergyDemandH2S(m)) return tooLarge(Facility::H2S, "energy demand");
    return equipment(m, Facility::H2S, CalcStorageEquipmentCosts, storageEquipmentDone, m.storageEq.FormulaRefused,
                     left);
}

std::vector<double> pipelineInputs(const CaseModel& m) {
    const TechDetH2T& t = m.techH2T;
    return {t.PipeDiameter, m.techZ2IZ.RatedAnnualProd, t.GasTemp, t.Distance, t.FrictionFactor, t.DeliveryPressure};
}

std::vector<double> vehicleChargeInputs(const CaseModel& m) {
    const TechDetH2T& t = m.techH2T;
    const OMCostData& om = m[Facility::H2T].om;
    return {t.VehicleCapacity, t.VehicleSpeed,  t.VehicleMileage, t.LoadTime,          t.Distance,
            m.techZ2IZ.RatedAnnualProd, om.DriverWage, om.VehicleFuelPrice};
}

std::optional<DerivedFault> transport(CaseModel& m, LeftAsTheyWere& left) {
    TechDetH2T& t = m.techH2T;
    if (t.TransportType == kPipeline && t.ParamOption == 0) {
        FirstNotice said;
        // Without a diameter the pipeline keeps its values; the case cannot
        // be estimated until one is given.
        if (!CalcPipelineParamsOfCase(m, said)) {
            if (t.PipeDiameter != 0.0f) return refusal(said, Facility::H2T, "pipeline inlet pressure");
            left.waits = awaiting(said, "pipeline inlet pressure and compressor power", pipelineInputs(m));
        }
    }
    if (!CalcEnergyDemandH2T(m)) return tooLarge(Facility::H2T, "energy demand");
    return equipment(m, Facility::H2T, CalcTransportEquipmentCosts, transportEquipmentDone,
                     m.transportEq.FormulaRefused, left);
}

std::optional<DerivedFault> charges(CaseModel& m, Facility f, std::optional<DerivedFault>& waits) {
    OMCostData& om = m[f].om;
    if (om.OMEnergyCalc != 1) return std::nullopt;  // an energy-use cost typed as one sum stands
    if (om.OMEnergyInputMode != 0) {
        // Typed charges stand. The transport's cost is theirs, as the screen
        // that takes them sets it, for a case that holds another.
        if (f != Facility::H2T) return std::nullopt;
        const std::optional<float> cost = TransportChargesCost(m);
        if (!cost) return tooLarge(f, "energy-use cost");
        om.OMEnergyCost = *cost;
        return std::nullopt;
    }
    FirstNotice said;
    if (CalcEnergyCost(m, f, said)) return std::nullopt;
    if (!chargesAwaitVehicleValues(m, f)) return refusal(said, f, "energy-use charges");
    // Vehicles without their values keep their charges. Only a block
    // estimate sets them out into the year-wise O&M the estimate takes.
    if (om.OMOption == 0 && !waits) waits = awaiting(said, "energy-use charges", vehicleChargeInputs(m));
    return std::nullopt;
}

std::optional<DerivedFault> yearwise(CaseModel& m, Facility f) {
    FirstNotice said;
    if (m[f].om.OMOption == 0 && !CalcYearwiseOMFromModel(m, f, said)) return refusal(said, f, "year-wise O&M");
    if (m[f].decom.DecomOption == 0 && !CalcYearwiseDecomFromModel(m, f, said))
        return refusal(said, f, "year-wise decommissioning cost");
    return std::nullopt;
}

// A capital cost built up from a specific cost follows the rating it is
// specific to (the NPP's thermal power, the plant's annual production), one
// given at component level is the sum of its heads, and the NPP's utilities
// follow with their shares of it, as the case reader works them out: a
// rating stored on the technical details, or heads stored on the capital
// screen, are then estimated as the case read back is.
std::optional<DerivedFault> builtUpCapital(CaseModel& m, Facility f) {
    CapCostData& cap = m[f].cap;
    if (cap.CapCostBuiltIn == 1 && cap.CapCostOption == 1) {
        SumCapitalCostHeads(cap);
        if (!std::isfinite(cap.TotCapCost)) return tooLarge(f, "capital cost");
    }
    const bool perUnit = f == Facility::NPP || f == Facility::Z2IZ;
    if (perUnit && cap.CapCostBuiltIn == 1 && cap.CapCostOption == 0) {
        const float rating = f == Facility::NPP ? m.techNPP.ThermalPower : m.techZ2IZ.RatedAnnualProd;
        const double total = BuiltUpCapitalCost(cap.SpCapCost, rating);
        if (!fitsFourBytes(total)) return tooLarge(f, "capital cost");
        cap.TotCapCost = static_cast<float>(total);
    }
    if (f != Facility::NPP) return std::nullopt;
    for (Utility u : kAllUtilities) {
        const double part = UtilityCapitalCost(cap, u);
        if (!fitsFourBytes(part)) return tooLarge(f, "capital cost of its utilities");
        cap.CapCostUtil[u] = static_cast<float>(part);
    }
    return std::nullopt;
}

// The figures worked out on `work` in the order they feed each other. A
// refusal returns at once and leaves `work` part done: callers work on a
// copy.
std::optional<DerivedFault> followOn(CaseModel& work) {
    LeftAsTheyWere left;
    // The capital totals come first: the year-wise O&M of a block estimate
    // is a share of them.
    for (Facility f : kAllFacilities)
        if (work.takesPart(f))
            if (auto fault = builtUpCapital(work, f)) return fault;
    // The annual production is the plant's own figures' alone: it follows
    // them ticked or not, so a facility-data file written from the page
    // holds the production worked out from the figures the page shows.
    if (!CalcAnnualProdZ2IZ(work.techZ2IZ)) return tooLarge(Facility::Z2IZ, "annual hydrogen production");
    auto active = [&work](Facility f) { return f != Facility::NPP && work.takesPart(f); };
    if (active(Facility::Z2IZ) && !CalcEnergyDemandZ2IZ(work)) return tooLarge(Facility::Z2IZ, "energy demand");
    if (active(Facility::H2S))
        if (auto fault = storage(work, left)) return fault;
    if (active(Facility::H2T))
        if (auto fault = transport(work, left)) return fault;
    // The NPP's electricity serves the plant, then the storage, then the
    // transport: each facility's charges follow those before it.
    for (Facility f : {Facility::Z2IZ, Facility::H2S, Facility::H2T}) {
        if (!active(f)) continue;
        if (auto fault = charges(work, f, left.waits)) return fault;
        if (auto fault = yearwise(work, f)) return fault;
    }
    // An equipment formula that gave no cost weighs more than a figure that
    // waits for values: an entry that leads to it is refused. Vehicles
    // without their values are said in the words of their charges, which
    // name all they wait for, where those wait too.
    if (left.refused) return left.refused;
    return left.waits ? left.waits : left.fleetWaits;
}

}  // namespace

std::optional<DerivedFault> FollowDerivedFigures(CaseModel& m) {
    // Worked out on a copy, so a figure that cannot be worked out leaves the
    // case whole as it was. A case is too large for the stack.
    const auto work = std::make_unique<CaseModel>(m);
    std::optional<DerivedFault> fault = followOn(*work);
    if (fault && !fault->awaitsValues && !fault->formulaRefused) return fault;
    m = std::move(*work);
    return fault;
}

std::optional<DerivedFault> DerivedFaultOf(const CaseModel& m) { return followOn(*std::make_unique<CaseModel>(m)); }

void SayDerivedFault(MessageSink& p, const DerivedFault& fault) { p.message(fault.text, fault.icon, fault.title); }

void SayDerivedRefusal(MessageSink& p, const DerivedFault& fault) {
    if (!fault.awaitsValues) {
        SayDerivedFault(p, fault);
        return;
    }
    p.message("The " + fault.figure + " of " + std::string(tag(fault.facility)) + " cannot be worked out:\r" +
                  fault.text,
              fault.icon, fault.title);
}

EntryJudgement JudgeEntry(const std::optional<DerivedFault>& before, const std::optional<DerivedFault>& after) {
    if (!after) return {};
    if (after->awaitsValues) {
        const bool changed = !before || !before->awaitsValues || before->figure != after->figure ||
                             before->inputs != after->inputs;
        return {true, changed ? after : std::nullopt};
    }
    if (before && !before->awaitsValues) return {};
    return {false, after};
}

EntryJudgement JudgeEntryOf(const CaseModel& before, const CaseModel& after, const std::string& entry) {
    EntryJudgement j;
    if (const std::optional<DerivedFault> fault = DerivedFaultOf(after)) j = JudgeEntry(DerivedFaultOf(before), fault);
    if (!j.stands) return j;
    if (const auto refusal = EntryNotStorableText(before, after, entry)) return {false, NotStorableFault(*refusal)};
    return j;
}

DerivedFault NotStorableFault(const std::string& text) {
    DerivedFault fault;
    fault.title = kEntryRefusedTitle;
    fault.text = text;
    fault.icon = MsgIcon::Warning;
    return fault;
}

}  // namespace ovix
