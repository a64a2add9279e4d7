#include "files/tech_details_section.h"

#include <optional>
#include <type_traits>

#include "base/numtext.h"
#include "technical/energy_demand.h"
#include "technical/storage_calc.h"

namespace ovix {

namespace {

// The NPP's utility flags stand on one line, joined by five blanks each
// instead of print zones.
void writeUtilityFlags(SectionWriter& out, const TechDetNPP& t) {
    for (Utility u : kAllUtilities) {
        out.raw(signedText(static_cast<long long>(t.Applications[u])) + " ");
        if (u != kIndHeat) out.raw("     ");
    }
    out.endLine();
}

void writeNPP(SectionWriter& out, const TechDetNPP& t) {
    out.line(t.ReactorType);
    out.line(t.ReactorClass);
    out.integer(t.Units);
    out.endLine();
    // The thermal rating and the heat for hydrogen give the heat left that
    // the rating's efficiency is worked out of and judged by: written so
    // they read back as the very figures held (642.80505 MWth held from a
    // typed 642.8050348 would read back as 642.8051 at 7 digits, and a
    // rating that took all the heat left would take a hair more).
    out.singleExact(t.ThermalPower);
    // Held exact behind its 2-decimal text: written so it reads back the
    // same, and with it the rating it was worked out from.
    if (const std::optional<double> carrying = EfficiencyCarryingRating(t))
        out.real8Whole(*carrying);
    else
        out.singleExact(t.ThermalEff);
    out.single(t.CapacityFactor);
    out.single(t.AvailFactor);
    out.singleExact(t.HeatForH2);
    out.endLine();
    out.single(t.ElecToGrid);
    out.single(t.DesalWater);
    out.single(t.DistrictHeat);
    out.single(t.IndustrialHeat);
    out.endLine();
    writeUtilityFlags(out, t);
}

// A number of units is never negative; there is no table it must fit.
std::int32_t readUnits(SectionReader& in) {
    const std::int32_t units = in.int32();
    if (units < 0) throw SectionReadError("a negative number of units");
    return units;
}

// Returns the efficiency as its text gives it in 8 bytes, which the rating
// is worked out from.
double readNPP(SectionReader& in, TechDetNPP& t) {
    t.ReactorType = in.text();
    t.ReactorClass = in.text();
    t.Units = readUnits(in);
    t.ThermalPower = in.single();
    double efficiency = 0;
    t.ThermalEff = in.single(efficiency);
    t.CapacityFactor = in.single();
    t.AvailFactor = in.single();
    t.HeatForH2 = in.single();
    t.ElecToGrid = in.single();
    t.DesalWater = in.single();
    t.DistrictHeat = in.single();
    t.IndustrialHeat = in.single();
    for (Utility u : kAllUtilities) {
        const std::int32_t flag = in.int32();
        requireCode(flag, {0, 1}, "utility flag");
        t.Applications[u] = flag;
    }
    return efficiency;
}

void writeZ2IZ(SectionWriter& out, const TechDetZ2IZ& t) {
    out.integer(t.Units);
    out.endLine();
    out.integer(t.Location);
    out.endLine();
    out.single(t.ProcessHeat);
    out.single(t.ProcessElec);
    out.single(t.CapacityFactor);
    out.single(t.ProcessEff);
    out.single(t.AvailFactor);
    out.endLine();
    out.integer(t.Reserved);
    out.endLine();
    out.single(t.RatedAnnualProd);
    out.endLine();
}

void readZ2IZ(SectionReader& in, CaseModel& m) {
    TechDetZ2IZ& t = m.techZ2IZ;
    t.Units = readUnits(in);
    const std::int32_t location = in.int32();
    requireCode(location, {kCoLocated, kAwayFromNPP}, "location");
    t.Location = location;
    m.techH2S.Location = t.Location;  // the storage draws its energy where the Z2IZ stands
    t.ProcessHeat = in.single();
    t.ProcessElec = in.single();
    t.CapacityFactor = in.single();
    t.ProcessEff = in.single();
    t.AvailFactor = in.single();
    t.Reserved = in.int32();
    t.RatedAnnualProd = in.single();
}

// The H2S and H2T sections are a list of one-item lines whose fields depend
// on the method (type) and option; writer and reader walk the same list.
template <class Visit>
void visitH2SValues(TechDetH2S& t, Visit&& visit) {
    const bool builtIn = t.ParamOption == 0;
    if (t.ParamOption != 0 && t.ParamOption != 1) return;
    switch (t.StorageMethod) {
        case kCompressedGas:
            if (builtIn) { visit(t.StoragePeriod); visit(t.CompPressure); }
            else { visit(t.StorageCapacity); visit(t.CompPower); visit(t.CoolWaterFlow); }
            break;
        case kLiquefaction:
            if (builtIn) { visit(t.StoragePeriod); visit(t.LiqEnergy); visit(t.CoolWaterPerKg); visit(t.BoilOffRate); }
            else { visit(t.StorageCapacity); visit(t.LiqPower); visit(t.CoolWaterFlow); }
            break;
        case kMetalHydrides:
            if (builtIn) { visit(t.StoragePeriod); visit(t.CoolWaterPerKg); visit(t.HydrideHeat); }
            else { visit(t.StorageCapacity); visit(t.CoolWaterFlow); visit(t.HydrideHeatPower); }
            break;
        default:
            break;
    }
}

// `visit` is called with an int32& for the option and a float& for the rest.
template <class Visit>
void visitH2TValues(TechDetH2T& t, Visit&& visit) {
    switch (t.TransportType) {
        case kPipeline:
            visit(t.ParamOption);
            for (float* v : {&t.Distance, &t.PipeDiameter, &t.FrictionFactor, &t.GasTemp, &t.DeliveryPressure,
                             &t.InletPressure, &t.CompPower})
                visit(*v);
            break;
        case kVehicle:
            for (float* v : {&t.Distance, &t.VehicleCapacity, &t.VehicleSpeed, &t.VehicleMileage, &t.LoadTime})
                visit(*v);
            break;
        default:
            break;
    }
}

// A value derived from the section that no 4-byte real can hold makes the
// section unreadable rather than storing a non-number; `figure` names it.
void requireDerived(SectionReader& in, bool ok, const char* figure) {
    if (ok) return;
    in.nameFault(figure);
    throw SectionReadError("derived value out of range");
}

}  // namespace

void WriteTechDetSection(SectionWriter& out, const CaseModel& m, Facility f) {
    switch (f) {
        case Facility::NPP: writeNPP(out, m.techNPP); break;
        case Facility::Z2IZ: writeZ2IZ(out, m.techZ2IZ); break;
        case Facility::H2S: {
            TechDetH2S t = m.techH2S;
            out.integer(t.StorageMethod);
            out.endLine();
            out.integer(t.ParamOption);
            out.endLine();
            visitH2SValues(t, [&](float& v) { out.single(v); out.endLine(); });
            break;
        }
        case Facility::H2T: {
            TechDetH2T t = m.techH2T;
            out.integer(t.TransportType);
            out.endLine();
            visitH2TValues(t, [&](auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) out.single(v);
                else out.integer(v);
                out.endLine();
            });
            break;
        }
    }
}

bool ReadTechDetSection(SectionReader& in, CaseModel& m, Facility f) {
    return readSection([&] {
        switch (f) {
            case Facility::NPP: {
                TechDetNPP& t = m.techNPP;
                const double efficiency = readNPP(in, t);
                requireDerived(in, CalcMaxElecGenNPP(t, efficiency),
                               "the electricity rating worked out again from the thermal efficiency filed");
                break;
            }
            case Facility::Z2IZ:
                readZ2IZ(in, m);
                requireDerived(in, CalcAnnualProdZ2IZ(m.techZ2IZ),
                               "the annual hydrogen production worked out from them");
                requireDerived(in, CalcEnergyDemandZ2IZ(m), "the energy the plant draws, worked out from them");
                break;
            case Facility::H2S: {
                TechDetH2S& t = m.techH2S;
                const std::int32_t method = in.int32();
                requireCode(method, {kCompressedGas, kLiquefaction, kMetalHydrides}, "storage method");
                const std::int32_t option = in.int32();
                requireCode(option, {0, 1}, "storage parameter option");
                t.StorageMethod = method;
                t.ParamOption = option;
                visitH2SValues(t, [&](float& v) { v = in.single(); });
                if (t.ParamOption == 0)
                    requireDerived(in, CalcStorageParams(m, t.StorageMethod),
                                   "the storage sizing worked out from them");
                requireDerived(in, CalcEnergyDemandH2S(m), "the energy the storage draws, worked out from them");
                break;
            }
            case Facility::H2T: {
                TechDetH2T& t = m.techH2T;
                const std::int32_t type = in.int32();
                requireCode(type, {kPipeline, kVehicle}, "transport type");
                t.TransportType = type;
                visitH2TValues(t, [&](auto& v) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
                        v = in.single();
                    } else {
                        const std::int32_t option = in.int32();
                        requireCode(option, {0, 1}, "pipeline parameter option");
                        v = option;
                    }
                });
                requireDerived(in, CalcEnergyDemandH2T(m), "the energy the transport draws, worked out from them");
                break;
            }
        }
        m.stored[f].TechDet = true;
    });
}

void SetDefaultTechDet(CaseModel& m, Facility f) {
    switch (f) {
        case Facility::NPP: {
            TechDetNPP& t = m.techNPP;
            t.ReactorType = "General";
            t.ReactorClass = "General";
            t.Units = 1;
            t.CapacityFactor = 0.9f;
            t.AvailFactor = 1;
            t.ThermalPower = t.HeatForH2 = t.MaxElecGen = 0;
            t.ElecToGrid = t.DesalWater = t.DistrictHeat = t.IndustrialHeat = 0;
            for (Utility u : kAllUtilities) t.Applications[u] = 0;
            break;  // the thermal efficiency keeps its value
        }
        case Facility::Z2IZ: {
            TechDetZ2IZ& t = m.techZ2IZ;
            t.Units = 1;
            t.Location = kCoLocated;
            m.techH2S.Location = t.Location;
            t.CapacityFactor = 90;
            t.AvailFactor = 100;
            t.ProcessHeat = t.ProcessElec = t.AddElec = t.RatedAnnualProd = 0;
            t.Reserved = 0;
            break;
        }
        case Facility::H2S: {
            TechDetH2S& t = m.techH2S;
            t.StorageMethod = kCompressedGas;
            t.ParamOption = 0;
            t.StoragePeriod = 168;
            t.CompPressure = 2e7f;
            t.LiqEnergy = 10;
            t.BoilOffRate = 0.001f;
            t.HydrideHeat = 23260;
            t.CoolWaterLiqDef = 626;
            t.CoolWaterHydDef = 209;
            t.CoolWaterPerKg = t.CoolWaterFlow = t.LiqPower = t.HydrideHeatPower = 0;
            break;
        }
        case Facility::H2T: {
            TechDetH2T& t = m.techH2T;
            t.TransportType = kPipeline;
            t.ParamOption = 0;
            t.Distance = 200000;
            t.PipeDiameter = 0.25f;
            t.FrictionFactor = 0.01f;
            t.GasTemp = 293;
            t.DeliveryPressure = t.InletPressure = 5000000;
            t.CompPower = 0;
            t.VehicleCapacity = 181;
            t.VehicleSpeed = 40;
            t.VehicleMileage = 4;
            t.LoadTime = 2;
            break;
        }
    }
}

}  // namespace ovix
