// Built-in energy-use charges. The annual energy of 1 MW is 1000 x 8760 =
// 8,760,000 kWh; expected charges are hand calculations from that figure.

#include <memory>

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "model/case_model.h"
#include "om/energy_cost.h"

namespace ovix {
namespace {

// The rates multiplied with this figure are mostly 0.5 and 0.25, powers of two, so the expected
// charges come out exact even in a 4-byte real, and EXPECT_DOUBLE_EQ can compare them. For
// example, 10 MWe at 0.5 is 43,800,000 and needs no rounding. A rate or demand of 0.1 has no such
// exact form and needs a tolerance instead.
constexpr double kMWYear = 8760000.0;

// The reference points into the model, so a rate written through it is what the next calculation
// reads, and the charges are read back the same way. It holds only while that model lives.
OMCostData& om(CaseModel& m, Facility f) { return m[f].om; }

// Co-located, the plant buys its demand less the supply and never less than 0: 2 x 25 - 40 = 10
// MWe. Both sides are totals over their units, so two NPP units of 25 cover the 50 MWe just as one
// of 50 does. Away from the NPP the supply plays no part: the 500 MWe of the last row save
// nothing.
TEST(EnergyCostZ2IZ, ColocatedBuysOnlyWhatTheNPPCannotSupply) {
    // 2 plant units of 25 MWe each against NPP units of 40 MWe.
    struct C {
        const char* name;
        int location;
        float nppMWe;
        int nppUnits;
        double thermal, elec;
    } cases[] = {
        {"one NPP unit of 40 MWe: buys 10 MWe", kCoLocated, 40, 1, 0, 10 * kMWYear * 0.5},
        {"NPP of exactly 50 MWe: supply equals demand", kCoLocated, 50, 1, 0, 0},
        {"two NPP units of 25 MWe", kCoLocated, 25, 2, 0, 0},
        {"away: both units' heat (2 x 30 MWth) and electricity", kAwayFromNPP, 500, 1, 60 * kMWYear * 0.25,
         50 * kMWYear * 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new model, so a charge left by one row cannot pass for the result of the
        // next.
        auto m = std::make_unique<CaseModel>();
        test::ScriptedPrompter p;
        m->techZ2IZ.Units = 2;
        // Demands are per plant unit; the calculation multiplies them by Units.
        m->techZ2IZ.ElecDemand = 25;
        m->techZ2IZ.HeatDemand = 30;
        m->techZ2IZ.Location = c.location;
        m->techNPP.MaxElecGen = c.nppMWe;
        m->techNPP.Units = c.nppUnits;
        om(*m, Facility::Z2IZ).ElecRate = 0.5f;
        om(*m, Facility::Z2IZ).ThermalRate = 0.25f;  // no effect co-located
        // The charges mean something only after a calculation that succeeded, so a refusal ends
        // the test here.
        ASSERT_TRUE(CalcEnergyCostZ2IZ(*m, p));
        EXPECT_DOUBLE_EQ(om(*m, Facility::Z2IZ).ThermalCharge, c.thermal);
        EXPECT_DOUBLE_EQ(om(*m, Facility::Z2IZ).ElecCharge, c.elec);
        EXPECT_DOUBLE_EQ(om(*m, Facility::Z2IZ).OMEnergyCost, c.thermal + c.elec);
    }
}

// The plant is served first and the storage gets what is left. Supply 100 leaves 2 of the 5 MWe,
// so 3 are bought; 103 leaves exactly 5, so none are. At 90 the plant itself is 8 MWe short, but
// that shortage is the plant's to pay for: the storage never buys more than its own 5.
TEST(EnergyCostH2S, CompressedGasAndLiquefaction) {
    // A co-located storage of 5 MWe after a plant need of 98 MWe (2 x 49).
    // Cooling water 1000 per hour: 1000 x 8760 x 0.5 / 100 = 43,800 a year,
    // which is not part of the energy-use cost.
    struct C {
        const char* name;
        int method;
        int location;
        float supply;
        double thermal, elec;
    } cases[] = {
        {"supply 100: pays for 3 MWe", kCompressedGas, kCoLocated, 100, 0, 3 * kMWYear * 0.5},
        {"supply 90: pays for all 5 MWe", kCompressedGas, kCoLocated, 90, 0, 5 * kMWYear * 0.5},
        {"supply 103: pays nothing", kLiquefaction, kCoLocated, 103, 0, 0},
        {"supply 98: plant covered, storage buys all 5", kLiquefaction, kCoLocated, 98, 0, 5 * kMWYear * 0.5},
        {"away: heat 2 MWth and all 5 MWe whatever the supply", kCompressedGas, kAwayFromNPP, 1000,
         2 * kMWYear * 0.25, 5 * kMWYear * 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = std::make_unique<CaseModel>();
        test::ScriptedPrompter p;
        m->techZ2IZ.Units = 2;
        m->techZ2IZ.ElecDemand = 49;
        m->techNPP.MaxElecGen = c.supply;
        m->techNPP.Units = 1;
        m->techH2S.StorageMethod = c.method;
        m->techH2S.Location = c.location;
        m->techH2S.ElecDemand = 5;
        m->techH2S.HeatDemand = 2;
        m->techH2S.CoolWaterFlow = 1000;
        OMCostData& o = om(*m, Facility::H2S);
        o.ElecRate = 0.5f, o.ThermalRate = 0.25f, o.CoolingWaterRate = 0.5f;
        // Marks of the metal-hydride method, different from each other and from 0, so that both an
        // overwrite and a reset by this method would show.
        o.HydrideHeatCharge = 11, o.HydrideCoolCharge = 12;
        ASSERT_TRUE(CalcEnergyCostH2S(*m, p));
        EXPECT_DOUBLE_EQ(o.ThermalCharge, c.thermal);
        EXPECT_DOUBLE_EQ(o.ElecCharge, c.elec);
        EXPECT_DOUBLE_EQ(o.CoolingWaterCharge, 43800.0);
        // Cooling water has its own charge and stays out of this sum: with supply 100 the total is
        // 13,140,000, not 13,183,800.
        EXPECT_DOUBLE_EQ(o.OMEnergyCost, c.thermal + c.elec);
        EXPECT_EQ(o.HydrideHeatCharge, 11.0f);  // the other method's charges stay
        EXPECT_EQ(o.HydrideCoolCharge, 12.0f);
    }
}

// This method has its own pair of rates and charges. Only the heat enters the energy-use cost;
// were the cooling counted too, the total away from the NPP would be 4,423,800 instead of
// 4,380,000.
TEST(EnergyCostH2S, MetalHydrides) {
    // Heat 2 MWth at 0.25: 4,380,000 away, 0 co-located; cooling
    // 1000 x 8760 x 0.5 / 100 = 43,800 either way.
    for (int location : {kCoLocated, kAwayFromNPP}) {
        auto m = std::make_unique<CaseModel>();
        test::ScriptedPrompter p;
        m->techH2S.StorageMethod = kMetalHydrides;
        m->techH2S.Location = location;
        m->techH2S.HeatDemand = 2;
        m->techH2S.CoolWaterFlow = 1000;
        OMCostData& o = om(*m, Facility::H2S);
        o.HydrideHeatRate = 0.25f, o.HydrideCoolRate = 0.5f;
        // Values the other two methods would have left; a calculation for metal hydrides must
        // leave all three as they are.
        o.ThermalCharge = 1, o.ElecCharge = 2, o.CoolingWaterCharge = 3;
        ASSERT_TRUE(CalcEnergyCostH2S(*m, p));
        const double heat = location == kCoLocated ? 0.0 : 2 * kMWYear * 0.25;
        EXPECT_DOUBLE_EQ(o.HydrideHeatCharge, heat) << location;
        EXPECT_DOUBLE_EQ(o.OMEnergyCost, heat) << location;
        EXPECT_DOUBLE_EQ(o.HydrideCoolCharge, 43800.0) << location;
        EXPECT_EQ(o.ThermalCharge, 1.0f);
        EXPECT_EQ(o.ElecCharge, 2.0f);
        EXPECT_EQ(o.CoolingWaterCharge, 3.0f);
    }
}

TEST(EnergyCostH2S, StorageLocationDecidesNotThePlantLocation) {
    // The storage's own energy source counts: a storage supplied away from the
    // NPP pays for all its 5 MWe even though the plant is co-located.
    auto m = std::make_unique<CaseModel>();
    test::ScriptedPrompter p;
    m->techZ2IZ.Location = kCoLocated;
    // Enough to cover the storage many times over, so the full charge of 21,900,000 can come only
    // from the storage's own location.
    m->techNPP.MaxElecGen = 1000;
    m->techNPP.Units = 1;
    m->techH2S.Location = kAwayFromNPP;
    m->techH2S.ElecDemand = 5;
    om(*m, Facility::H2S).ElecRate = 0.5f;
    ASSERT_TRUE(CalcEnergyCostH2S(*m, p));
    EXPECT_DOUBLE_EQ(om(*m, Facility::H2S).ElecCharge, 5 * kMWYear * 0.5);
}

// The pipeline comes last, after the plant and the storage, and buys at most its own 3 MWe. Supply
// 86 leaves 1 after the 85 before it, so 2 are bought; 84 leaves nothing, so all 3 are.
TEST(EnergyCostH2T, Pipeline) {
    // Co-located: plant 2 x 40 = 80 MWe, storage 5 MWe, pipeline 3 MWe.
    struct C {
        const char* name;
        int location;
        float supply;
        double pump;
        // Rows that leave this out count the storage's demand.
        bool storageTicked = true;
    } cases[] = {
        {"supply covers all 88", kCoLocated, 88, 0},
        {"supply 86 covers the 85 before: buys 2", kCoLocated, 86, 2 * kMWYear * 0.5},
        {"supply 84 short of the 85 before: buys all 3", kCoLocated, 84, 3 * kMWYear * 0.5},
        {"away: the 500 kWe compressor, no factor 1000", kAwayFromNPP, 1000, 500 * 8760 * 0.5},
        // A storage not ticked draws nothing: 80 + 3 MWe, which 84 covers.
        {"storage not ticked: supply 84 covers the 83", kCoLocated, 84, 0, false},
        {"storage not ticked: supply 82 covers the 80 before: buys 1", kCoLocated, 82, 1 * kMWYear * 0.5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = std::make_unique<CaseModel>();
        test::ScriptedPrompter p;
        // The condition reads as (not the storage, or storage ticked) ? 1 : 0, so the plant and
        // the pipeline are ticked in each row and only the storage varies.
        for (Facility f : {Facility::Z2IZ, Facility::H2S, Facility::H2T})
            m->FacilitySelected[selectionIndex(f)] = f != Facility::H2S || c.storageTicked ? 1 : 0;
        // The pipeline goes by the plant's location, whereas the storage goes by its own.
        m->techZ2IZ.Location = c.location;
        m->techZ2IZ.Units = 2;
        m->techZ2IZ.ElecDemand = 40;
        // The demand stays entered even where the storage is not ticked, so only the tick can take
        // it out. Counted by mistake at supply 84, it would make the pipeline buy 3 MWe instead of
        // none.
        m->techH2S.ElecDemand = 5;
        m->techH2T.TransportType = kPipeline;
        m->techH2T.ElecDemand = 3;
        // In kWe, and used only away from the NPP; co-located, the pipeline's demand in MWe counts
        // instead.
        m->techH2T.CompPower = 500;
        m->techNPP.MaxElecGen = c.supply;
        m->techNPP.Units = 1;
        om(*m, Facility::H2T).PumpElecRate = 0.5f;
        ASSERT_TRUE(CalcEnergyCostH2T(*m, p));
        EXPECT_DOUBLE_EQ(om(*m, Facility::H2T).PumpElecCharge, c.pump);
        EXPECT_DOUBLE_EQ(om(*m, Facility::H2T).OMEnergyCost, c.pump);
    }
}

// A need equal to the NPP's supply by the figures shown is covered and
// costs nothing, though the 4-byte products differ in their last digits
// (3 x 100.1 is 300.300003 against a rating of 300.299988).
TEST(EnergyCost, ANeedEqualToTheSupplyByTheFiguresShownIsCovered) {
    // Comparing the 4-byte values as they stand would find the plant 0.000015 MWe short and charge
    // about 66 for it.
    struct C {
        const char* name;
        Facility f;
        float supply;
        float transport;  // MWe of the pipeline
        double charge;
    } cases[] = {
        {"the plant's 3 x 100.1 of 300.3", Facility::Z2IZ, 300.3f, 0, 0},
        {"the plant's 300.3 and the pipeline's 0.1 of 300.4", Facility::H2T, 300.4f, 0.1f, 0},
        // Beyond it by a tenth: 0.1 MWe bought at 0.5 a kWh.
        {"the plant's 3 x 100.1 of 300.2", Facility::Z2IZ, 300.2f, 0, 0.1 * kMWYear * 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = std::make_unique<CaseModel>();
        test::ScriptedPrompter p;
        for (Facility f : {Facility::Z2IZ, Facility::H2T}) m->FacilitySelected[selectionIndex(f)] = 1;
        m->techZ2IZ.Location = kCoLocated;
        m->techZ2IZ.Units = 3;
        m->techZ2IZ.ElecDemand = 100.1f;
        m->techH2T.TransportType = kPipeline;
        m->techH2T.ElecDemand = c.transport;
        m->techNPP.MaxElecGen = c.supply;
        m->techNPP.Units = 1;
        om(*m, Facility::Z2IZ).ElecRate = 0.5f;
        om(*m, Facility::H2T).PumpElecRate = 0.5f;
        if (c.f == Facility::Z2IZ) {
            ASSERT_TRUE(CalcEnergyCostZ2IZ(*m, p));
            // The tolerance is relative, so for an expected 0 it is 0 and the charge must be
            // exactly nothing. For 438,000 it is 0.438, far below the 130 or so that one 4-byte
            // step near 300 MWe is worth.
            EXPECT_NEAR(om(*m, Facility::Z2IZ).ElecCharge, c.charge, 1e-6 * c.charge);
        } else {
            ASSERT_TRUE(CalcEnergyCostH2T(*m, p));
            EXPECT_NEAR(om(*m, Facility::H2T).PumpElecCharge, c.charge, 1e-6 * c.charge);
        }
    }
}

// The fuel price and the wage are left to the caller. The distance is in metres and one way, while
// the speed is in km/h and the mileage in km a litre. The yearly load is set on the plant, whose
// rated production is what the vehicles carry.
void setVehicles(CaseModel& m, float annualKg, float distanceM) {
    m.techH2T.TransportType = kVehicle;
    m.techH2T.VehicleCapacity = 181;
    m.techH2T.VehicleSpeed = 40;
    m.techH2T.VehicleMileage = 4;
    m.techH2T.LoadTime = 2;
    m.techH2T.Distance = distanceM;
    m.techZ2IZ.RatedAnnualProd = annualKg;
}

TEST(EnergyCostH2T, VehicleFleetOfTheDefaults) {
    // Capacity 181 kg, 40 km/h, 4 km a litre, 2 h loading, 200,000 m, and
    // 1,810,000 kg a year: 10,000 trips; 2 x 200 km x 10,000 = 4,000,000 km;
    // 10 h driving + 2 h loading a trip = 120,000 h; 120,000 / 8760 = 13.7,
    // so 14 whole vehicles and 42 drivers; 4,000,000 / 4 = 1,000,000 litres.
    auto m = std::make_unique<CaseModel>();
    setVehicles(*m, 1810000, 200000);
    const auto fleet = vehicleFleetUse(*m);
    ASSERT_TRUE(fleet);
    EXPECT_DOUBLE_EQ(fleet->trips.value(), 10000.0);
    EXPECT_DOUBLE_EQ(fleet->km.value(), 4000000.0);
    EXPECT_DOUBLE_EQ(fleet->hours.value(), 120000.0);
    EXPECT_EQ(fleet->vehicles, 14);
    EXPECT_EQ(fleet->drivers, 42);
    EXPECT_DOUBLE_EQ(fleet->litres.value(), 1000000.0);
    // Without a mileage there are no litres to work out, so the whole result is empty rather than
    // partly filled.
    m->techH2T.VehicleMileage = 0;
    EXPECT_FALSE(vehicleFleetUse(*m));
}

// Vehicles are rounded up before the drivers are counted, three to each. For 1,200 hours that
// gives 1 vehicle and 3 drivers; tripling the unrounded 0.137 first would give only 1 driver.
TEST(EnergyCostH2T, VehicleFleet) {
    struct C {
        const char* name;
        float annualKg, distance, fuelPrice, wage;
        double fuel, wages;
    } cases[] = {
        // Defaults: 1,810,000 / 181 = 10,000 trips; 0.2 km x 2 x 10,000... 200 km
        // each way: 4,000,000 km, 1,000,000 litres; 10 h a trip + 2 h loading:
        // 120,000 h -> 13.7 vehicles, rounded up to 14, so 42 drivers.
        {"defaults", 1810000, 200000, 1.5f, 10000, 1500000, 420000},
        // 18,100 kg: 100 trips, 1,200 h -> 1 vehicle, 3 drivers; 40,000 km, 10,000 litres.
        {"fewer than 8760 hours still needs one vehicle", 18100, 200000, 2, 1000, 20000, 3000},
        // One trip of 10 km each way: 20 km, 5 litres at 0.5 = 2.5 -> 2;
        // 2.5 h -> 1 vehicle, 3 drivers at 0.5 = 1.5 -> 2 (halves to the even number).
        {"whole money units, halves to even", 181, 10000, 0.5f, 0.5f, 2, 2},
        // 5 litres at 0.7 are 3.5 -> 4, the half of the decimals (their 4-byte
        // neighbours make 3.4999999 -> 3).
        {"the half of the decimals", 181, 10000, 0.7f, 0.5f, 4, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = std::make_unique<CaseModel>();
        test::ScriptedPrompter p;
        setVehicles(*m, c.annualKg, c.distance);
        OMCostData& o = om(*m, Facility::H2T);
        o.VehicleFuelPrice = c.fuelPrice;
        o.DriverWage = c.wage;
        ASSERT_TRUE(CalcEnergyCostH2T(*m, p));
        EXPECT_DOUBLE_EQ(o.VehicleFuelCost, c.fuel);
        EXPECT_DOUBLE_EQ(o.DriverWagesCost, c.wages);
        // The total adds the charges already rounded: in the last row 4 + 2 = 6, where the
        // unrounded 3.5 + 1.5 would make 5.
        EXPECT_DOUBLE_EQ(o.OMEnergyCost, c.fuel + c.wages);
        EXPECT_TRUE(o.CalcDoneVehicleOM);
        EXPECT_TRUE(p.messages.empty());
    }
}

// Capacity, speed and mileage each divide in the fleet calculation. One of them at zero is enough
// to refuse, and this must be settled before any charge is written.
TEST(EnergyCostH2T, ZeroVehicleValueIsRefusedAndChangesNoCharge) {
    for (int zero = 0; zero < 3; ++zero) {
        auto m = std::make_unique<CaseModel>();
        test::ScriptedPrompter p;
        setVehicles(*m, 1810000, 200000);
        if (zero == 0) m->techH2T.VehicleCapacity = 0;
        if (zero == 1) m->techH2T.VehicleSpeed = 0;
        if (zero == 2) m->techH2T.VehicleMileage = 0;
        OMCostData& o = om(*m, Facility::H2T);
        o.VehicleFuelPrice = 1, o.DriverWage = 1;
        // Charges of an earlier calculation, 5 + 6 = 11, which the refusal must keep.
        o.VehicleFuelCost = 5, o.DriverWagesCost = 6, o.OMEnergyCost = 11;
        // Set beforehand so that the check below shows the refusal clearing it: the old charges
        // stay, but no longer count as worked out.
        o.CalcDoneVehicleOM = true;
        EXPECT_FALSE(CalcEnergyCostH2T(*m, p));
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].title, "Invalid parameters entered");
        EXPECT_EQ(p.messages[0].icon, MsgIcon::Information);
        EXPECT_EQ(p.messages[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(p.messages[0].text,
                  "You have either not entered vehicle capacity and/or\r"
                  "vehicle speed and/or vehicle mileage\r"
                  "or entered zero values\r"
                  "Capacity, speed and mileage of\r"
                  "transport vehicle should be non-zero!");
        EXPECT_EQ(o.VehicleFuelCost, 5.0f);
        EXPECT_EQ(o.DriverWagesCost, 6.0f);
        EXPECT_EQ(o.OMEnergyCost, 11.0f);
        EXPECT_FALSE(o.CalcDoneVehicleOM);
    }
}

// The demand of 1e35 itself fits a 4-byte real, whose limit is about 3.4e38, but times 8,760,000
// it is 8.76e41 and does not. This goes through the entry that takes the facility, and the message
// names that facility.
TEST(EnergyCost, ChargeBeyondAFourByteRealIsRefused) {
    auto m = std::make_unique<CaseModel>();
    test::ScriptedPrompter p;
    m->techZ2IZ.Location = kAwayFromNPP;
    m->techZ2IZ.Units = 1;
    m->techZ2IZ.ElecDemand = 1e35f;
    om(*m, Facility::Z2IZ).ElecRate = 1;
    om(*m, Facility::Z2IZ).ElecCharge = 3;
    EXPECT_FALSE(CalcEnergyCost(*m, Facility::Z2IZ, p));
    EXPECT_EQ(om(*m, Facility::Z2IZ).ElecCharge, 3.0f);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].text,
              "The energy-use charges of Z2IZ cannot be worked out:\r"
              "a charge worked out from the values entered is too large.");
}

TEST(SetEnergyCostOption, RecordsTheBoxForTheScreensFacility) {
    struct C {
        FacilityCode code;
        Facility changed;
    } cases[] = {{FacilityCode::Z2IZ, Facility::Z2IZ}, {FacilityCode::H2T, Facility::H2T},
                 {FacilityCode::H2S, Facility::H2S}};
    for (const auto& c : cases) {
        auto m = std::make_unique<CaseModel>();
        // All start at 1 and the call passes 0, so a write to a wrong facility would show as a
        // second 0.
        for (Facility f : kAllFacilities) (*m)[f].om.OMEnergyCalc = 1;
        SetEnergyCostOption(*m, c.code, 0);
        for (Facility f : kAllFacilities) EXPECT_EQ((*m)[f].om.OMEnergyCalc, f == c.changed ? 0 : 1) << tag(f);
    }
    auto m = std::make_unique<CaseModel>();
    // The NPP's code switches the option on for no facility, the NPP included, although 1 is
    // passed.
    SetEnergyCostOption(*m, FacilityCode::NPP, 1);
    for (Facility f : kAllFacilities) EXPECT_EQ((*m)[f].om.OMEnergyCalc, 0);
}

}  // namespace
}  // namespace ovix
