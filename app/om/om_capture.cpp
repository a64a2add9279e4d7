#include "om/om_capture.h"

#include "base/numtext.h"
#include "base/year_span.h"
#include "model/warnings.h"
#include "om/energy_cost.h"
#include "om/yearwise_om.h"

namespace ovix {

namespace {

// A field takes the figure (over `divisor`); one its 4 bytes cannot hold
// was refused when typed, and the field keeps what it had. The division is
// made in 8 bytes, so the exact per cent behind a fraction shown in per cent
// gives back the very fraction.
void takeFloat(float& field, double v, double divisor = 1.0) {
    if (asFiniteFloat(v)) field = static_cast<float>(v / divisor);
}
void takeFloat(float& field, const std::string& text, double divisor = 1.0) {
    takeFloat(field, leadingNumber(text), divisor);
}

bool isHydrogen(Facility f) { return f != Facility::NPP; }

struct Items {
    const char* om;
    const char* refurb;
};
Items blockItems(Facility f) {
    if (f == Facility::H2S) return {"specific O&M cost", "specific refurbishment cost"};
    return {"specifica O&M cost", "specifica refurbishment cost"};
}

}  // namespace

double ShownNumber::value() const {
    if (exact && text == shownText) return *exact;
    return leadingNumber(text);
}

int StoreOMSettings(CaseModel& m, Facility f, const OMSettingsTexts& x, MessageSink& p) {
    OMCostData& om = m[f].om;
    if (x.option)
        om.OMOption = *x.option;
    else
        WarnMissingOption(p, "providing O&M data");
    if (auto y = toInt32(roundHalfEven(leadingNumber(x.refYear)))) om.OMRefYr = *y;
    takeFloat(om.OMEscal, x.escalation, 100.0);
    if (isHydrogen(f)) {
        om.OMEnergyCalc = x.energyCalc ? 1 : 0;
        if (f == Facility::H2T) {
            if (m.techH2T.TransportType == kPipeline) om.OMEnergyCalcPipe = om.OMEnergyCalc;
            if (m.techH2T.TransportType == kVehicle) om.OMEnergyCalcVehicle = om.OMEnergyCalc;
        }
        om.OMEnergyInputMode = x.energyMode.value_or(0);
    }
    if (om.OMOption != 0) return om.OMOption;
    const Items items = blockItems(f);
    if (x.blockEst.empty()) WarnMissingData(p, items.om);
    takeFloat(om.OMSpCost, x.blockEst, 100.0);
    if (x.refurb.empty()) WarnMissingData(p, items.refurb);
    takeFloat(om.RefurbSpCost, x.refurb, 100.0);
    // An empty energy box is warned about for the plant and storage whether
    // or not the built-in feature is on; transport reads its box only while
    // the feature is off. A typed energy cost stands as typed for every
    // hydrogen facility; the built-in charges replace it only while the
    // built-in feature is on.
    const bool energyOff = om.OMEnergyCalc != 1;
    if (isHydrogen(f) && (f != Facility::H2T || energyOff) && x.energyCost.text.empty())
        WarnMissingData(p, "Operating cost for energy consumption");
    if (isHydrogen(f) && energyOff) takeFloat(om.OMEnergyCost, x.energyCost.value());
    return om.OMOption;
}

void StoreOMUtilityCostNPP(CaseModel& m, const UtilityTexts& cells, MessageSink& p) {
    static const std::array<std::array<const char*, 2>, 4> items{{
        {"specific O&M cost for electricity generating utility",
         "specific refurbishment cost for electricity generating utility"},
        {"specific O&M cost for desalination utility", "specific refurbishment cost for desalination utility"},
        {"specific O&M cost for district heating utility", "specific refurbishment cost for district heating utility"},
        {"specific O&M cost for industrial heating utility",
         "specific refurbishment cost for industrial heating utility"},
    }};
    OMCostData& om = m[Facility::NPP].om;
    for (std::size_t col = 0; col < 2; ++col)
        for (int u = 1; u <= 4; ++u) {
            const std::string& text = cells[static_cast<std::size_t>(u - 1)][col];
            float& field = (col == 0 ? om.OMSpCostUtil : om.RefurbSpCostUtil)[u];
            if (m.techNPP.Applications[u] != 1) {
                field = 0;
                continue;
            }
            if (text.empty()) WarnMissingData(p, items[static_cast<std::size_t>(u - 1)][col]);
            takeFloat(field, text, 100.0);
        }
}

bool CalcOMBlockEstimate(CaseModel& m, Facility f, const std::string& blockEst, const std::string& refurb,
                         const UtilityTexts& u, const ShownNumber& energyCost, MessageSink& p) {
    const double routine = leadingNumber(blockEst) / 100.0, refurbishment = leadingNumber(refurb) / 100.0;
    if (f == Facility::NPP) {
        std::array<std::array<double, 2>, 4> util{};
        for (int k = 1; k <= 4; ++k)
            for (std::size_t c = 0; c < 2; ++c)
                util[static_cast<std::size_t>(k - 1)][c] =
                    m.techNPP.Applications[k] == 1 ? leadingNumber(u[static_cast<std::size_t>(k - 1)][c]) / 100.0 : 0.0;
        return CalcYearwiseOMNPP(m, p, routine, refurbishment, util[0][0], util[1][0], util[2][0], util[3][0],
                                 util[0][1], util[1][1], util[2][1], util[3][1]);
    }
    return CalcYearwiseOMH2(m, f, p, routine, refurbishment, energyCost.value());
}

bool nppCoversElectricity(const CaseModel& m, int level) {
    const NppElectricity e = nppElectricity(m);
    Decimal need = e.plant;
    if (level >= 2) need += e.storage;
    if (level >= 3) need += e.transport;
    return !exceeds(need, e.supply);
}

EnergyGrid energyParamGrid(const CaseModel& m, Facility f) {
    const OMCostData& om = m[f].om;
    const std::string cur = m.currency.SelectedCurrency;
    EnergyGrid g;
    if (f == Facility::Z2IZ) {
        const bool co = m.techZ2IZ.Location == kCoLocated;
        const bool hide2 = co && nppCoversElectricity(m, 1);
        g = {5400, 1440,
             {{"Unit cost of thermal energy for H2 generation (" + cur + "/kWth-h)", co, co ? 0 : om.ThermalRate},
              {"Unit cost of electricity for H2 generation (" + cur + "/kWe-h)", hide2, hide2 ? 0 : om.ElecRate}}};
    } else if (f == Facility::H2S) {
        const bool co = m.techH2S.Location == kCoLocated;
        const int method = m.techH2S.StorageMethod;
        if (method == kMetalHydrides) {
            g = {5400, 1440,
                 {{"Unit cost for hydride heating(" + cur + "/kWth-h)", co, om.HydrideHeatRate},
                  {"Unit cost for hydride cooling(" + cur + "M Lit.)", false, om.HydrideCoolRate}}};
        } else {
            const bool hide2 = co && nppCoversElectricity(m, 2);
            const bool gas = method == kCompressedGas;
            g = {5400, 1440,
                 {{(gas ? "Unit cost of thermal energy for H2 storage (" : "Unit cost of thermal energy for H2 storage(") +
                       cur + "/kWth-h)",
                   co, co ? 0 : om.ThermalRate},
                  {(gas ? "Unit cost of electricity for H2 storage (" : "Unit cost of electricity for H2 storage(") + cur +
                       "/kWe-h)",
                   hide2, hide2 ? 0 : om.ElecRate},
                  {(gas ? "Unit cost of compressor cooling water (" : "Unit cost of  cooling for liquifaction(") + cur +
                       "/M Lit.)",
                   false, om.CoolingWaterRate}}};
        }
    } else if (f == Facility::H2T) {
        if (m.techH2T.TransportType == kVehicle)
            g = {4320, 1080,
                 {{"Annual wages per driver (" + cur + ")", false, om.DriverWage},
                  {"Cost of fuel (" + cur + "/Lit.)", false, om.VehicleFuelPrice}}};
        else
            g = {4320, 1080, {{"Unit cost of electricity for pump (" + cur + "/kWe-h)", false, om.PumpElecRate}}};
    }
    return g;
}

EnergyGrid energyCostGrid(const CaseModel& m, Facility f) {
    const OMCostData& om = m[f].om;
    const std::string cur = m.currency.SelectedCurrency;
    EnergyGrid g;
    if (f == Facility::Z2IZ) {
        const bool co = m.techZ2IZ.Location == kCoLocated;
        const bool hide2 = co && nppCoversElectricity(m, 1);
        g = {4920, 1920,
             {{"Th. energy charges for H2 generation (" + cur + ")", co, co ? 0 : om.ThermalCharge},
              {"Electricity charges for H2 generation (" + cur + ")", hide2, hide2 ? 0 : om.ElecCharge}}};
    } else if (f == Facility::H2S) {
        // The storage's charges follow its own energy source.
        const bool co = m.techH2S.Location == kCoLocated;
        const int method = m.techH2S.StorageMethod;
        if (method == kMetalHydrides) {
            g = {4920, 1920,
                 {{"Cost of hydride heating (" + cur + ")", co, om.HydrideHeatCharge},
                  {"Cost of hydride cooling (" + cur + ")", false, om.HydrideCoolCharge}}};
        } else {
            const bool hide2 = co && nppCoversElectricity(m, 2);
            const bool gas = method == kCompressedGas;
            g = {4920, 1920,
                 {{(gas ? "Th. energy charges for H2 storage (" : "Th. energy charges for H2storage (") + cur + ")", co,
                   co ? 0 : om.ThermalCharge},
                  {(gas ? "Electricity charges for H2 storage (" : "Electricity charges of H2 storage (") + cur + ")",
                   hide2, hide2 ? 0 : om.ElecCharge},
                  {(gas ? "Cooling water charges for H2 Storage (" : "Cooling water charges for H2 liquifier  (") + cur +
                       ")",
                   false, om.CoolingWaterCharge}}};
        }
    } else if (f == Facility::H2T) {
        if (m.techH2T.TransportType == kVehicle)
            g = {4440, 1320,
                 {{"Annual wages of driver (" + cur + ")", false, om.DriverWagesCost},
                  {"Cost of vehicle fuel  (" + cur + ")", false, om.VehicleFuelCost}}};
        else
            g = {4440, 1320, {{"Electricity charges for pump (" + cur + ")", false, om.PumpElecCharge}}};
    }
    return g;
}

void StoreEnergyRates(CaseModel& m, Facility f, const std::vector<std::string>& v, MessageSink& p) {
    OMCostData& om = m[f].om;
    auto cell = [&](std::size_t row) -> std::string { return row <= v.size() ? v[row - 1] : std::string(); };
    auto take = [&](std::size_t row, float& field, const char* item) {
        if (cell(row).empty()) WarnMissingData(p, item);
        takeFloat(field, cell(row));
    };
    // A rate not needed now (energy the NPP covers) keeps the price it holds:
    // its row is hidden and shows 0, and the price is needed again once the
    // facility moves away from the NPP or the NPP no longer covers it. A cell
    // the user sees and empties gives 0, needed or not.
    if (f == Facility::Z2IZ) {
        const bool co = m.techZ2IZ.Location == kCoLocated;
        if (!co) take(1, om.ThermalRate, "rate of thermal energy");
        if (!co || !nppCoversElectricity(m, 1)) take(2, om.ElecRate, "rate of electricity");
    } else if (f == Facility::H2S) {
        const bool co = m.techH2S.Location == kCoLocated;
        if (m.techH2S.StorageMethod == kMetalHydrides) {
            if (!co) take(1, om.HydrideHeatRate, "rate of thermal energy for hydride heating");
            take(2, om.HydrideCoolRate, "rate of thermal energy for hydride cooling");
        } else {
            if (!co) take(1, om.ThermalRate, "rate of thermal energy");
            if (!co || !nppCoversElectricity(m, 2)) take(2, om.ElecRate, "rate of electricity");
            take(3, om.CoolingWaterRate, "rate of cooling water");
        }
    } else if (f == Facility::H2T) {
        if (m.techH2T.TransportType == kVehicle) {
            take(1, om.DriverWage, "rate of vehicle driver");
            take(2, om.VehicleFuelPrice, "rate of vehicle fuel");
        } else if (m.techZ2IZ.Location == kCoLocated && nppCoversElectricity(m, 3)) {
            // The pump's row stays shown and showing the price held: what it
            // holds is taken, an emptied cell as 0, but a price not needed is
            // asked for by no warning.
            takeFloat(om.PumpElecRate, cell(1));
        } else {
            take(1, om.PumpElecRate, "rate of electricity");
        }
    }
}

void StoreEnergyCharges(CaseModel& m, Facility f, const std::vector<std::string>& v) {
    OMCostData& om = m[f].om;
    // A charge too large for its field is said so where it is worked out.
    auto num = [&](std::size_t row) {
        return row <= v.size() ? asFiniteFloat(leadingNumber(v[row - 1])).value_or(0.0f) : 0.0f;
    };
    if (f == Facility::Z2IZ) {
        om.ThermalCharge = num(1);
        om.ElecCharge = num(2);
        om.OMEnergyCost = om.ElecCharge + om.ThermalCharge;
    } else if (f == Facility::H2S) {
        if (m.techH2S.StorageMethod == kMetalHydrides) {
            om.HydrideHeatCharge = m.techH2S.Location == kCoLocated ? 0.0f : num(1);
            om.HydrideCoolCharge = num(2);
            om.OMEnergyCost = om.HydrideCoolCharge + om.HydrideHeatCharge;
        } else {
            om.ThermalCharge = num(1);
            om.ElecCharge = num(2);
            om.CoolingWaterCharge = num(3);
            om.OMEnergyCost = om.ElecCharge + om.ThermalCharge + om.CoolingWaterCharge;
        }
    } else if (f == Facility::H2T) {
        if (m.techH2T.TransportType == kVehicle) {
            om.DriverWagesCost = num(1);
            om.VehicleFuelCost = num(2);
        } else {
            om.PumpElecCharge = num(1);
        }
        // The transport's cost is its charges too: the year-wise heads, and
        // so the estimate, take them, and the main page shows the cost. A sum
        // no field holds keeps the cost, and the estimate says why.
        if (const std::optional<float> cost = TransportChargesCost(m)) om.OMEnergyCost = *cost;
    }
}

}  // namespace ovix
