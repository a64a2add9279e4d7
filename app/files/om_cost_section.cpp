#include "files/om_cost_section.h"

#include <algorithm>
#include <vector>

#include "files/library_sections.h"
#include "files/year_heads_section.h"
#include "om/energy_cost.h"
#include "om/year_heads.h"
#include "base/year_span.h"
#include "om/yearwise_om.h"

namespace ovix {

namespace {

using MoneyField = float OMCostData::*;

// The money items of the energy line of a block estimate, for the facility,
// its storage method (H2S) or transport type (H2T) and its energy input mode
// (0 unit rates, 1 charges). Empty: no line is written for that combination.
std::vector<MoneyField> energyLine(Facility f, int methodOrType, int mode) {
    using O = OMCostData;
    const bool rates = mode == 0;
    if (mode != 0 && mode != 1) return {};
    switch (f) {
        case Facility::Z2IZ:
            if (rates) return {&O::ThermalRate, &O::ElecRate};
            return {&O::ThermalCharge, &O::ElecCharge};
        case Facility::H2S:
            if (methodOrType == kCompressedGas || methodOrType == kLiquefaction) {
                if (rates) return {&O::ThermalRate, &O::ElecRate, &O::CoolingWaterRate};
                return {&O::ThermalCharge, &O::ElecCharge, &O::CoolingWaterCharge};
            }
            if (methodOrType == kMetalHydrides) {
                if (rates) return {&O::HydrideHeatRate, &O::HydrideCoolRate};
                return {&O::HydrideHeatCharge, &O::HydrideCoolCharge};
            }
            return {};
        case Facility::H2T:
            if (methodOrType == kPipeline) {
                if (rates) return {&O::PumpElecRate};
                return {&O::PumpElecCharge};
            }
            if (methodOrType == kVehicle) {
                if (rates) return {&O::DriverWage, &O::VehicleFuelPrice};
                return {&O::DriverWagesCost, &O::VehicleFuelCost};
            }
            return {};
        case Facility::NPP: return {};
    }
    return {};
}

// The storage method of the H2S or the transport type of the H2T as it stands
// in the technical details.
int currentMethodOrType(const CaseModel& m, Facility f) {
    if (f == Facility::H2S) return m.techH2S.StorageMethod;
    if (f == Facility::H2T) return m.techH2T.TransportType;
    return 0;
}

int clampCount(int n, int last) { return std::clamp(n, 0, last); }

void writeEnergyLine(SectionWriter& out, const OMCostData& om, const std::vector<MoneyField>& line, double rate) {
    if (line.empty()) return;
    for (MoneyField field : line) out.money(om.*field, rate);
    out.endLine();
}

// What a built-in energy-use cost is worked out from (the energy-use charges), for
// a refusal of the write to name: the rates of its panel and the figures
// of the technical details that its charges multiply or divide.
SectionWriter::WorkedOut energyCostWorkedOut(const CaseModel& m, Facility f) {
    SectionWriter::WorkedOut w{"operating cost for energy consumption", {}, {}};
    const OMCostData& om = m[f].om;
    if (om.OMEnergyInputMode != 0) {
        w.from = {"the energy-use charges"};
        return w;
    }
    const auto add = [](std::vector<std::string>& to, std::initializer_list<const char*> names) {
        for (const char* n : names) to.emplace_back(n);
    };
    switch (f) {
        case Facility::Z2IZ:
            if (m.techZ2IZ.Location != kCoLocated)
                add(w.from, {"the maximum process thermal energy required", "the unit cost of thermal energy for H2 generation"});
            add(w.from, {"the maximum process electricity required", "the number of hydrogen generating units",
                         "the unit cost of electricity for H2 generation"});
            if (m.techZ2IZ.Location == kCoLocated) add(w.lowering, {"the electricity the NPP supplies"});
            break;
        case Facility::H2S:
            if (m.techH2S.StorageMethod == kMetalHydrides) {
                add(w.from, {"the storage's thermal energy demand", "the unit cost for hydride heating"});
                break;
            }
            if (m.techH2S.Location != kCoLocated)
                add(w.from, {"the storage's thermal energy demand", "the unit cost of thermal energy for H2 storage"});
            add(w.from, {"the storage's electricity demand", "the unit cost of electricity for H2 storage"});
            if (m.techH2S.Location == kCoLocated) add(w.lowering, {"the electricity the NPP supplies"});
            break;
        case Facility::H2T:
            if (m.techH2T.TransportType == kVehicle) {
                add(w.from, {"the rated annual hydrogen generation", "the transport distance",
                             "the loading time per vehicle trip", "the annual wages per driver", "the cost of fuel"});
                add(w.lowering, {"the capacity of vehicle", "the average speed of vehicle", "the mileage of vehicle"});
                break;
            }
            // The pump's charge is its compressor power's, worked out from
            // the pipeline's figures where they are built in.
            if (m.techH2T.ParamOption == 0) {
                add(w.from, {"the rated annual hydrogen generation", "the transport distance", "the friction factor",
                             "the temperature of H2", "the delivery pressure"});
                add(w.lowering, {"the equivalent diameter of pipe"});
            } else {
                add(w.from, {"the compressor power"});
            }
            add(w.from, {"the unit cost of electricity for pump"});
            if (m.techZ2IZ.Location == kCoLocated) add(w.lowering, {"the electricity the NPP supplies"});
            break;
        case Facility::NPP: break;
    }
    return w;
}

void writeBlockEstimate(SectionWriter& out, const CaseModel& m, Facility f) {
    const OMCostData& om = m[f].om;
    const double rate = m.exchangeRate();
    out.single(om.OMSpCost);
    out.single(om.RefurbSpCost);
    out.endLine();
    if (f == Facility::NPP) {
        for (Utility u : kAllUtilities) {
            out.single(om.OMSpCostUtil[u]);
            out.single(om.RefurbSpCostUtil[u]);
            out.endLine();
        }
        return;
    }
    // Built in, the cost is worked out from the energy-use charges.
    if (om.OMEnergyCalc == 1) out.money(om.OMEnergyCost, rate, energyCostWorkedOut(m, f));
    else out.money(om.OMEnergyCost, rate);
    out.endLine();
    // The H2S files its energy values only when they are split into charges;
    // the H2T whatever the energy switch.
    if (f == Facility::H2S && om.OMEnergyCalc != 1) return;
    const int methodOrType = currentMethodOrType(m, f);
    if (f != Facility::Z2IZ) {
        out.integer(methodOrType);
        out.endLine();
    }
    writeEnergyLine(out, om, energyLine(f, methodOrType, om.OMEnergyInputMode), rate);
}

// A rebuild the schedule or the values refuse leaves the table unusable for
// a run, so the section counts as not read.
void rebuildYearwise(SectionReader& in, CaseModel& m, Facility f, MessageSink& p) {
    if (CalcYearwiseOMFromModel(m, f, p)) return;
    const OMCostData& om = m[f].om;
    // The NPP's routine O&M also follows its capacity and availability
    // factors, which its technical details hold.
    const bool npp = f == Facility::NPP;
    const double capacity = npp ? m.techNPP.CapacityFactor : 0.0;
    const double availability = npp ? m.techNPP.AvailFactor : 0.0;
    failBlamingLarger(in,
                      {om.OMSpCost, om.RefurbSpCost, om.OMEnergyCost, om.OMSpCostUtil[kElec],
                       om.RefurbSpCostUtil[kElec], om.OMSpCostUtil[kDesal], om.RefurbSpCostUtil[kDesal],
                       om.OMSpCostUtil[kDistHeat], om.RefurbSpCostUtil[kDistHeat], om.OMSpCostUtil[kIndHeat],
                       om.RefurbSpCostUtil[kIndHeat]},
                      {{m[f].cap.TotCapCost, LibrarySection::CapCost},
                       {capacity, LibrarySection::TechDet},
                       {availability, LibrarySection::TechDet}},
                      f, "year-wise O&M table refused");
}

void readBlockEstimate(SectionReader& in, CaseModel& m, Facility f, MessageSink& p) {
    OMCostData& om = m[f].om;
    const double rate = m.exchangeRate();
    om.OMSpCost = in.single();
    om.RefurbSpCost = in.single();
    if (f == Facility::NPP) {
        for (Utility u : kAllUtilities) {
            om.OMSpCostUtil[u] = in.single();
            om.RefurbSpCostUtil[u] = in.single();
        }
        rebuildYearwise(in, m, f, p);
        return;
    }
    om.OMEnergyCost = in.money(rate);
    const bool charges = om.OMEnergyCalc == 1;
    const bool fromRates = om.OMEnergyInputMode == 0;

    if (f == Facility::Z2IZ) {
        for (MoneyField field : energyLine(f, 0, om.OMEnergyInputMode)) om.*field = in.money(rate);
        // A typed energy-use cost stays as filed: the charges replace it only
        // when the cost is made of them.
        if (fromRates && charges) CalcEnergyCostZ2IZ(m, p);
        rebuildYearwise(in, m, f, p);
        return;
    }
    if (f == Facility::H2S && !charges) {
        // The typed energy-use cost is the energy head of every year.
        rebuildYearwise(in, m, f, p);
        return;
    }
    const int stored = in.int32();
    if (f == Facility::H2S) requireCode(stored, {kCompressedGas, kLiquefaction, kMetalHydrides}, "storage method");
    else requireCode(stored, {kPipeline, kVehicle}, "transport type");
    if (stored != currentMethodOrType(m, f)) {
        // Filed for another storage method or transport type: take exactly the
        // line written for that one and drop it, so that the next section is
        // read from its own first line; the facility keeps its energy values.
        for (std::size_t i = 0; i < energyLine(f, stored, om.OMEnergyInputMode).size(); ++i) in.single();
        return;
    }
    for (MoneyField field : energyLine(f, stored, om.OMEnergyInputMode)) om.*field = in.money(rate);
    if (fromRates && charges) CalcEnergyCost(m, f, p);
    rebuildYearwise(in, m, f, p);
}

}  // namespace

void WriteOMCostSection(SectionWriter& out, const CaseModel& m, Facility f) {
    const OMCostData& om = m[f].om;
    out.integer(om.OMOption);
    if (f != Facility::NPP) {
        out.integer(om.OMEnergyCalc);
        out.integer(om.OMEnergyInputMode);
    }
    out.endLine();
    out.integer(om.OMRefYr);
    out.single(om.OMEscal);
    out.endLine();
    if (om.OMOption == 0) writeBlockEstimate(out, m, f);
    else if (om.OMOption == 1) writeYearHeads(out, omYearHeads(om, f), m.exchangeRate());
}

bool ReadOMCostSection(SectionReader& in, CaseModel& m, Facility f, MessageSink& p) {
    return readSection([&] {
        OMCostData& om = m[f].om;
        const std::int32_t option = in.int32();
        requireCode(option, {0, 1}, "O&M option");
        om.OMOption = option;
        if (f != Facility::NPP) {
            const std::int32_t energyCalc = in.int32();
            requireCode(energyCalc, {0, 1}, "energy-use switch");
            const std::int32_t inputMode = in.int32();
            requireCode(inputMode, {0, 1}, "energy input mode");
            om.OMEnergyCalc = energyCalc;
            om.OMEnergyInputMode = inputMode;
        }
        if (f == Facility::H2T) {
            if (m.techH2T.TransportType == kPipeline) om.OMEnergyCalcPipe = om.OMEnergyCalc;
            else if (m.techH2T.TransportType == kVehicle) om.OMEnergyCalcVehicle = om.OMEnergyCalc;
        }
        om.OMRefYr = in.int32();
        om.OMEscal = in.single();
        if (om.OMOption == 0) readBlockEstimate(in, m, f, p);
        else if (om.OMOption == 1) {
            // The NPP keeps one year more than its operation.
            const TimeSchedule& ts = m[f].ts;
            const long long keep = yearSpan(ts.StartOpYr, ts.EndOpYr) + (f == Facility::NPP ? 1 : 0);
            readYearHeads(in, omYearHeads(om, f), keep, m.exchangeRate());
        }
        m.stored[f].OMCost = true;
    });
}

void SetDefaultOMCost(CaseModel& m, Facility f) {
    OMCostData& om = m[f].om;
    const double rate = m.exchangeRate();
    // Built-in rates are US-dollar figures.
    auto usd = [rate](double dollars) { return static_cast<float>(dollars * rate); };

    om.OMOption = 0;
    om.OMRefYr = 0;
    om.OMEscal = 0;
    om.OMSpCost = 0;
    om.RefurbSpCost = 0;
    for (int y = 1; y <= clampCount(om.NOMYears, kMaxOMYears); ++y) {
        SetYearHeadCount(omHeadTables(om, f == Facility::NPP), y, 0);
        om.OMYearCost[y] = 0;
        if (f == Facility::NPP)
            for (Utility u : kAllUtilities) om.OMYearCostUtil[u][y] = 0;
    }
    om.NOMYears = 0;
    if (f != Facility::NPP) {
        om.OMEnergyCalc = 1;
        om.OMEnergyInputMode = 0;
        om.OMEnergyCost = 0;
    }

    switch (f) {
        case Facility::NPP:
            for (Utility u : kAllUtilities) {
                om.OMSpCostUtil[u] = 0;
                om.RefurbSpCostUtil[u] = 0;
            }
            break;
        case Facility::Z2IZ:
            om.ElecRate = usd(0.06);
            // A new plant starts without the heat rate and charges of an
            // earlier case, as storage and transport do.
            om.ThermalRate = 0;
            om.ThermalCharge = 0;
            om.ElecCharge = 0;
            break;
        case Facility::H2S:
            om.ThermalRate = 0;
            om.ElecRate = usd(0.06);
            om.CoolingWaterRate = usd(0.0002);
            om.HydrideHeatRate = usd(0.02);
            om.HydrideCoolRate = usd(0.0002);
            om.ThermalCharge = 0;
            om.ElecCharge = 0;
            om.CoolingWaterCharge = 0;
            om.HydrideHeatCharge = 0;
            om.HydrideCoolCharge = 0;
            break;
        case Facility::H2T:
            om.OMEnergyCalcPipe = 1;
            om.OMEnergyCalcVehicle = 0;
            om.PumpElecRate = usd(0.06);
            om.PumpElecCharge = 0;
            om.DriverWage = 0;
            om.DriverWagesCost = 0;
            om.VehicleFuelPrice = 0;
            om.VehicleFuelCost = 0;
            break;
    }
}

}  // namespace ovix
