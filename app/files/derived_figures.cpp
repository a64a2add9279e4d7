#include "files/derived_figures.h"

#include <cmath>
#include <memory>

#include "capital/equipment_cost.h"
#include "base/year_span.h"
#include "decom/yearwise_decom.h"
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
        if (!notice) notice = DerivedFault{title, text, icon};
    }
};

DerivedFault tooLarge(Facility f, const std::string& what) {
    return {"Invalid parameters entered",
            "The " + what + " of " + std::string(tag(f)) +
                " cannot be worked out:\ra value worked out from the values entered is too large.",
            MsgIcon::Information};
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

std::optional<DerivedFault> storage(CaseModel& m) {
    TechDetH2S& s = m.techH2S;
    if (s.ParamOption == 0 && !CalcStorageParams(m, s.StorageMethod))
        return tooLarge(Facility::H2S, "storage sizing");
    if (!CalcEnergyDemandH2S(m)) return tooLarge(Facility::H2S, "energy demand");
    if (builtInEquipment(m[Facility::H2S].cap)) {
        // A formula its reference values refuse is said on the capital-cost
        // screen; the capital cost then counts as not stored, as that
        // screen's store leaves it, so no estimate takes the cost it kept.
        FirstNotice quiet;
        CalcStorageEquipmentCosts(m, quiet);
        if (!storageEquipmentDone(m)) m.storageEq.FormulaRefused = true;
        if (!std::isfinite(m[Facility::H2S].cap.TotCapCost)) return tooLarge(Facility::H2S, "capital cost");
    }
    return std::nullopt;
}

std::optional<DerivedFault> transport(CaseModel& m) {
    TechDetH2T& t = m.techH2T;
    if (t.TransportType == kPipeline && t.ParamOption == 0) {
        FirstNotice said;
        // Without a diameter the pipeline keeps its values, as the screens
        // where the diameter is typed say.
        if (!CalcPipelineParamsOfCase(m, said) && t.PipeDiameter != 0.0f)
            return refusal(said, Facility::H2T, "pipeline inlet pressure");
    }
    if (!CalcEnergyDemandH2T(m)) return tooLarge(Facility::H2T, "energy demand");
    if (builtInEquipment(m[Facility::H2T].cap)) {
        FirstNotice quiet;
        CalcTransportEquipmentCosts(m, quiet);
        if (!transportEquipmentDone(m)) m.transportEq.FormulaRefused = true;
        if (!std::isfinite(m[Facility::H2T].cap.TotCapCost)) return tooLarge(Facility::H2T, "capital cost");
    }
    return std::nullopt;
}

// The transport's charges typed on the O&M screen leave its energy-use
// cost as it was, while the year-wise heads, and so the estimate, take the
// charges: the cost the main page shows is their sum, as a worked-out one is.
std::optional<DerivedFault> typedTransportCharges(CaseModel& m) {
    OMCostData& om = m[Facility::H2T].om;
    const double sum = m.techH2T.TransportType == kVehicle
                           ? static_cast<double>(om.DriverWagesCost) + om.VehicleFuelCost
                           : static_cast<double>(om.PumpElecCharge);
    const std::optional<float> held = asFiniteFloat(sum);
    if (!held) return tooLarge(Facility::H2T, "energy-use cost");
    om.OMEnergyCost = *held;
    return std::nullopt;
}

std::optional<DerivedFault> charges(CaseModel& m, Facility f) {
    const OMCostData& om = m[f].om;
    if (om.OMEnergyCalc != 1) return std::nullopt;  // an energy-use cost typed as one sum stands
    if (om.OMEnergyInputMode != 0)
        return f == Facility::H2T ? typedTransportCharges(m) : std::nullopt;  // typed charges stand
    // Vehicles without a capacity, speed or mileage keep their charges; the
    // O&M screen says why.
    if (f == Facility::H2T && m.techH2T.TransportType == kVehicle && !vehicleValuesGiven(m.techH2T))
        return std::nullopt;
    FirstNotice said;
    if (!CalcEnergyCost(m, f, said)) return refusal(said, f, "energy-use charges");
    return std::nullopt;
}

std::optional<DerivedFault> yearwise(CaseModel& m, Facility f) {
    FirstNotice said;
    if (m[f].om.OMOption == 0 && !CalcYearwiseOMFromModel(m, f, said)) return refusal(said, f, "year-wise O&M");
    if (m[f].decom.DecomOption == 0 && !CalcYearwiseDecomFromModel(m, f, said))
        return refusal(said, f, "year-wise decommissioning cost");
    return std::nullopt;
}

}  // namespace

std::optional<DerivedFault> FollowDerivedFigures(CaseModel& m) {
    // Worked out on a copy, so a figure that cannot be worked out leaves the
    // case whole as it was. A case is too large for the stack.
    const auto copy = std::make_unique<CaseModel>(m);
    CaseModel& work = *copy;
    const bool z2iz = work.selected(Facility::Z2IZ);
    const bool h2s = z2iz && work.selected(Facility::H2S);
    const bool h2t = z2iz && work.selected(Facility::H2T);
    if (z2iz && !CalcEnergyDemandZ2IZ(work)) return tooLarge(Facility::Z2IZ, "energy demand");
    if (h2s)
        if (auto fault = storage(work)) return fault;
    if (h2t)
        if (auto fault = transport(work)) return fault;
    // The NPP's electricity serves the plant, then the storage, then the
    // transport: each facility's charges follow those before it.
    for (Facility f : {Facility::Z2IZ, Facility::H2S, Facility::H2T}) {
        if (!work.selected(f) || (f != Facility::Z2IZ && !z2iz)) continue;
        if (auto fault = charges(work, f)) return fault;
        if (auto fault = yearwise(work, f)) return fault;
    }
    m = std::move(work);
    return std::nullopt;
}

void SayDerivedFault(MessageSink& p, const DerivedFault& fault) { p.message(fault.text, fault.icon, fault.title); }

}  // namespace ovix
