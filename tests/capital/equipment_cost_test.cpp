/*
 * Checks how storage and transport equipment is priced by scaling reference items to the sizes of
 * the case. Sizes, powers and flows go into the technical data of a CaseModel; a Calc routine
 * combines them with the reference values in storageEq or transportEq and leaves a cost and a
 * CalcDone flag there. The Sum routines then add the costs of the chosen method or type into the
 * facility's TotCapCost, and the two EquipmentCosts routines do both steps in one call. A refused
 * calculation sends one message to the prompter, keeps the earlier cost and leaves the flag
 * cleared, so tests put recognisable values in beforehand.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "capital/equipment_cost.h"
#include "common/scripted_prompter.h"

namespace ovix {
namespace {

using test::ScriptedPrompter;

// A model with the built-in reference equipment at exchange rate 1.
std::unique_ptr<CaseModel> defaultEquipment() {
    auto m = std::make_unique<CaseModel>();
    // One model serves the compressor, tank, liquefier, Dewar and hydride cases, so the references
    // of all three methods are loaded, whichever method a test then selects.
    for (int method : {kCompressedGas, kLiquefaction, kMetalHydrides})
        SetDefaultStorageParams(m->storageEq, method, 1.0);
    TransportEquipmentH2T& t = m->transportEq;
    t.RefCompressorSize = 4000;
    t.RefCompressorPrice = 1000;
    // Reference pressures are in MPa, while the pressures in the technical data are in Pa: an
    // InletPressure of 20e6 matches this 20 and makes the pressure factor 1.
    t.RefCompressorPress = 20;
    t.CompressorSizeExp = 0.8f;
    t.CompressorPressExp = 0.18f;
    // The price is per metre, the unit Distance is held in, so 200000 x 300 gives 60,000,000
    // without a conversion.
    t.PipelineSpCost = 300;
    return m;
}

// Reference-sized storage: 4000 kWe at 20 MPa (held as 20,000,000 Pa) makes
// both factors 1, so the compressor costs its reference price 1000 x 4000;
// 227 kg at the reference pressure costs the reference tank, 1323 x 227.
TEST(StorageEquipment, ReferenceSizesCostTheReferencePrice) {
    auto m = defaultEquipment();
    m->techH2S.StorageMethod = kCompressedGas;
    m->techH2S.CompPower = 4000;
    m->techH2S.CompPressure = 20000000;
    m->techH2S.StorageCapacity = 227;
    ScriptedPrompter p;
    // One call prices the compressor and the tank, because the method is compressed gas, and also
    // fills the facility's total: 4,000,000 + 300,321 = 4,300,321.
    CalcStorageEquipmentCosts(*m, p);
    EXPECT_FLOAT_EQ(m->storageEq.CompressorCost, 4000000.00f);
    EXPECT_FLOAT_EQ(m->storageEq.TankCost, 300321.00f);
    EXPECT_FLOAT_EQ(m->facilities[2].cap.TotCapCost, 4300321.00f);
    EXPECT_TRUE(m->storageEq.CalcDoneCompressor);
    EXPECT_TRUE(m->storageEq.CalcDoneTank);
    EXPECT_TRUE(p.messages.empty());
}

// Equipment scaled away from the reference. Expected values are hand
// calculations (double precision, then rounded to 2 decimals):
//  compressor 2000 kWe at 40 MPa: 4e6 x 0.5^0.8 x 2^0.18          = 2,602,683.71
//  tank 1000 kg at 40 MPa: 300321 x (20/40 x 1000/227)^0.75 x 2^0.44 =   736,625.94
//  liquefier, 1e6 kg/yr, boil-off 0.001 over 100 h: flow
//    1e6 x (2 - e^-0.1) / 8760 = 125.01856 kg/h; 44100 x 454 x (flow/454)^0.65 = 8,658,477.98
//  Dewar 1000 kg: 441 x 45 x (1000/45)^0.7                         =   173,941.15
//  hydride 100 h of 876,000 kg/yr = 10,000 kg at 2200               = 22,000,000
//  transport compressor 8000 kWe at 10 MPa: 4e6 x 2^0.8 x 0.5^0.18  = 6,147,500.73
//  pipeline 200 km at 300 per m (not rounded)                      = 60,000,000
TEST(EquipmentCost, ScalesTheReferenceEquipment) {
    // The routines share one signature, so a plain function pointer can hold each of them; the
    // lambdas capture nothing and convert to function pointers as well.
    struct C {
        const char* name;
        void (*calc)(CaseModel&, MessageSink&);
        float (*result)(const CaseModel&);
        // The hand results have more digits than the 4-byte costs can hold, so they are narrowed
        // before the comparison, which allows a few units in the last place.
        double expected;
    } cases[] = {
        {"compressor", CalcStorageCompressorCost, [](const CaseModel& m) { return m.storageEq.CompressorCost; },
         2602683.71},
        {"tank", CalcStorageTankCost, [](const CaseModel& m) { return m.storageEq.TankCost; }, 736625.94},
        {"liquefier", CalcLiquefierCost, [](const CaseModel& m) { return m.storageEq.LiquefierCost; },
         8658477.98},
        {"Dewar", CalcDewarCost, [](const CaseModel& m) { return m.storageEq.DewarCost; }, 173941.15},
        {"hydride", CalcHydrideStorageCost, [](const CaseModel& m) { return m.storageEq.HydrideStoreCost; },
         22000000},
        {"transport compressor", CalcTransportCompressorCost,
         [](const CaseModel& m) { return m.transportEq.CompressorCost; }, 6147500.73},
        {"pipeline", CalcPipelineCost, [](const CaseModel& m) { return m.transportEq.PipelineCost; }, 60000000},
    };
    // Every pass sets the inputs of all the routines, and each routine picks out what it needs.
    for (const auto& c : cases) {
        auto m = defaultEquipment();
        m->techH2S.CompPower = 2000;
        // This is twice the 20 MPa reference. The compressor only gets dearer by it (2^0.18),
        // while for the tank it works both ways: the size ratio is halved (20/40) before its
        // exponent, and the pressure factor 2^0.44 raises the price.
        m->techH2S.CompPressure = 40e6f;
        m->techH2S.StorageCapacity = 1000;
        m->techH2S.BoilOffRate = 0.001f;
        m->techH2S.StoragePeriod = 100;
        // The production plant's yearly output sets the hydrogen flow of the storage. For the
        // hydride store 876000 / 8760 is exactly 100 kg/h, hence 10,000 kg in 100 hours; the 1e6
        // of the other cases would give about 11,416 kg and miss the expected 22,000,000.
        m->techZ2IZ.RatedAnnualProd = c.calc == CalcHydrideStorageCost ? 876000.0f : 1e6f;
        m->techH2T.CompPower = 8000;
        // At half the reference pressure the factor is 0.5^0.18, about 0.88, which takes some of
        // the cost back that the doubled power adds.
        m->techH2T.InletPressure = 10e6f;
        m->techH2T.Distance = 200000;
        ScriptedPrompter p;
        c.calc(*m, p);
        EXPECT_FLOAT_EQ(c.result(*m), static_cast<float>(c.expected)) << c.name;
        EXPECT_TRUE(p.messages.empty()) << c.name;
    }
}

// A storage pressure of 0 gives a zero tank, without a message or a division;
// no hydrogen flow gives no liquefier and no hydride store.
TEST(EquipmentCost, ZeroSizesGiveZeroCosts) {
    auto m = defaultEquipment();
    m->techH2S.CompPressure = 0;
    // Capacity and storage period are not zero, so the zero tank comes from the pressure alone and
    // the zero hydride store from the missing flow alone.
    m->techH2S.StorageCapacity = 500;
    m->techH2S.StoragePeriod = 100;
    m->techZ2IZ.RatedAnnualProd = 0;
    // The costs start at 99, so a 0 afterwards shows that the routine stored it and did not simply
    // return early.
    m->storageEq.TankCost = m->storageEq.LiquefierCost = m->storageEq.HydrideStoreCost = 99;
    ScriptedPrompter p;
    CalcStorageTankCost(*m, p);
    CalcLiquefierCost(*m, p);
    CalcHydrideStorageCost(*m, p);
    EXPECT_EQ(m->storageEq.TankCost, 0.0f);
    EXPECT_EQ(m->storageEq.LiquefierCost, 0.0f);
    EXPECT_EQ(m->storageEq.HydrideStoreCost, 0.0f);
    // Zero is a valid result here and sets the flags, unlike a refusal, which leaves them cleared.
    EXPECT_TRUE(m->storageEq.CalcDoneTank && m->storageEq.CalcDoneLiquefier && m->storageEq.CalcDoneHydride);
    EXPECT_TRUE(p.messages.empty());
}

// A zero reference value is refused in the routine's own words; the cost
// keeps its value and the flag stays cleared. The first zero found is the
// one named.
TEST(EquipmentCost, ZeroReferenceIsRefused) {
    struct C {
        void (*calc)(CaseModel&, MessageSink&);
        std::function<void(CaseModel&)> zero;
        std::function<float(const CaseModel&)> cost;
        std::function<bool(const CaseModel&)> done;
        // Only the first and third lines of the message differ from case to case: the reference
        // value that is zero, and the equipment being priced.
        std::string line1, line3;
    } cases[] = {
        {CalcStorageCompressorCost,
         [](CaseModel& m) { m.storageEq.RefCompressorSize = 0; m.storageEq.RefCompressorPress = 0; },
         [](const CaseModel& m) { return m.storageEq.CompressorCost; },
         [](const CaseModel& m) { return m.storageEq.CalcDoneCompressor; }, "Capacity of reference compressor",
         "storage compressor should be non-zero."},
        {CalcStorageCompressorCost, [](CaseModel& m) { m.storageEq.RefCompressorPress = 0; },
         [](const CaseModel& m) { return m.storageEq.CompressorCost; },
         [](const CaseModel& m) { return m.storageEq.CalcDoneCompressor; }, "Pressure of reference compressor",
         "storage compressor should be non-zero."},
        {CalcStorageTankCost, [](CaseModel& m) { m.storageEq.RefTankSize = 0; },
         [](const CaseModel& m) { return m.storageEq.TankCost; },
         [](const CaseModel& m) { return m.storageEq.CalcDoneTank; }, "Capacity of reference tank",
         "storage tank should be non-zero."},
        {CalcStorageTankCost, [](CaseModel& m) { m.storageEq.RefTankPress = 0; },
         [](const CaseModel& m) { return m.storageEq.TankCost; },
         [](const CaseModel& m) { return m.storageEq.CalcDoneTank; }, "Pressure of reference tank",
         "storage tank should be non-zero."},
        {CalcLiquefierCost, [](CaseModel& m) { m.storageEq.RefLiquefierSize = 0; },
         [](const CaseModel& m) { return m.storageEq.LiquefierCost; },
         [](const CaseModel& m) { return m.storageEq.CalcDoneLiquefier; }, "Capacity of reference liquifier",
         "liquifier should be non-zero."},
        {CalcDewarCost, [](CaseModel& m) { m.storageEq.RefDewarSize = 0; },
         [](const CaseModel& m) { return m.storageEq.DewarCost; },
         [](const CaseModel& m) { return m.storageEq.CalcDoneDewar; }, "Capacity of reference Dewar",
         "Dewar should be non-zero."},
        {CalcTransportCompressorCost, [](CaseModel& m) { m.transportEq.RefCompressorSize = 0; },
         [](const CaseModel& m) { return m.transportEq.CompressorCost; },
         [](const CaseModel& m) { return m.transportEq.CalcDoneCompressor; }, "Capacity of reference compressor",
         "transport compressor should be non-zero."},
        {CalcTransportCompressorCost, [](CaseModel& m) { m.transportEq.RefCompressorPress = 0; },
         [](const CaseModel& m) { return m.transportEq.CompressorCost; },
         [](const CaseModel& m) { return m.transportEq.CalcDoneCompressor; }, "Pressure of reference compressor",
         "transport compressor should be non-zero."},
    };
    // The first case zeroes both the size and the pressure of the reference compressor and expects
    // the capacity to be named, which fixes the order of the checks; the second zeroes the
    // pressure alone to reach the later check.
    for (const auto& c : cases) {
        auto m = defaultEquipment();
        // The sizes given here equal the reference sizes and are valid, so the refusal can only
        // come from the reference value zeroed below.
        m->techH2S.CompPower = 4000;
        m->techH2S.CompPressure = 20e6f;
        m->techH2S.StorageCapacity = 227;
        m->techH2T.CompPower = 4000;
        m->techH2T.InletPressure = 20e6f;
        m->storageEq.CompressorCost = m->storageEq.TankCost = m->storageEq.LiquefierCost =
            m->storageEq.DewarCost = 7;
        m->transportEq.CompressorCost = 7;
        // The flags start as true, as after an earlier successful calculation; a routine that
        // returned on the zero without clearing its flag first would leave the old cost marked as
        // current.
        m->storageEq.CalcDoneCompressor = m->storageEq.CalcDoneTank = m->storageEq.CalcDoneLiquefier =
            m->storageEq.CalcDoneDewar = m->transportEq.CalcDoneCompressor = true;
        c.zero(*m);
        ScriptedPrompter p;
        c.calc(*m, p);
        ASSERT_EQ(p.messages.size(), 1u) << c.line1;
        EXPECT_EQ(p.messages[0].text,
                  c.line1 + "\rfor calculating capital cost of\r" + c.line3 + "\rEnter valid parameters");
        EXPECT_EQ(p.messages[0].title, "Invalid parameters");
        EXPECT_EQ(p.messages[0].icon, MsgIcon::Information);
        EXPECT_EQ(p.messages[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(c.cost(*m), 7.0f) << c.line1;
        EXPECT_FALSE(c.done(*m)) << c.line1;
    }
}

// Whole vehicles cover the hours of a year, rounded up. 181 kg a vehicle,
// 200 km each way at 40 km/h and 2 hours of loading: each trip takes
// 10 + 2 hours, so the yearly output gives trips x 12 hours.
TEST(VehicleFleetCost, WholeVehiclesRoundedUp) {
    // The hours needed are divided by the 8760 of a year and rounded up: 24000 / 8760 = 2.74 gives
    // 3 vehicles, 120000 / 8760 = 13.7 gives 14, and 600 / 8760 = 0.07 still needs a whole one.
    // The hours field serves only the failure text.
    struct C { float annualKg; double hours; int vehicles; } cases[] = {
        {18100, 1200, 1},       // 100 trips
        {362000, 24000, 3},     // 2000 trips
        {1810000, 120000, 14},  // 10000 trips
        {9050, 600, 1},         // 50 trips
    };
    for (const auto& c : cases) {
        auto m = std::make_unique<CaseModel>();
        m->techZ2IZ.RatedAnnualProd = c.annualKg;
        m->techH2T.VehicleCapacity = 181;
        // Distance is in metres but the speed in km/h, so the drive is 2 x 200000 / 1000 / 40 = 10
        // hours; a missed conversion would change the fleet a thousandfold.
        m->techH2T.Distance = 200000;
        m->techH2T.VehicleSpeed = 40;
        m->techH2T.LoadTime = 2;
        // The type decides both what is priced and what is summed; with vehicles the total below
        // is the fleet's cost alone, with no pipeline or compressor in it.
        m->techH2T.TransportType = kVehicle;
        m->transportEq.VehicleUnitCost = 150000;
        ScriptedPrompter p;
        CalcTransportEquipmentCosts(*m, p);
        EXPECT_FLOAT_EQ(m->transportEq.VehiclesCost, c.vehicles * 150000.0f) << c.hours << " hours";
        EXPECT_FLOAT_EQ(m->facilities[3].cap.TotCapCost, c.vehicles * 150000.0f) << c.hours << " hours";
        EXPECT_TRUE(m->transportEq.CalcDoneVehicles);
        EXPECT_TRUE(p.messages.empty());
    }
}

TEST(VehicleFleetCost, ZeroCapacityOrSpeedIsRefused) {
    // Both values are divisors, the capacity for the number of trips and the speed for the hours
    // of a trip. Each pair has just one zero, so each is shown to be refused on its own, with the
    // same message naming both.
    for (auto [capacity, speed] : {std::pair{0.0f, 40.0f}, std::pair{181.0f, 0.0f}}) {
        auto m = std::make_unique<CaseModel>();
        m->techZ2IZ.RatedAnnualProd = 18100;
        m->techH2T.VehicleCapacity = capacity;
        m->techH2T.VehicleSpeed = speed;
        m->transportEq.VehicleUnitCost = 150000;
        // An earlier cost of 5 and a set flag make both effects of the refusal visible: the cost
        // stays and the flag is cleared.
        m->transportEq.VehiclesCost = 5;
        m->transportEq.CalcDoneVehicles = true;
        ScriptedPrompter p;
        CalcVehicleFleetCost(*m, p);
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].text,
                  "You have either not entered capacity and/or speed of transport vehicle\r"
                  "or entered zero values\r"
                  "Capacity and speed of transport vehicle should be non-zero!");
        EXPECT_EQ(p.messages[0].title, "Invalid parameters entered");
        EXPECT_EQ(p.messages[0].icon, MsgIcon::Information);
        EXPECT_EQ(m->transportEq.VehiclesCost, 5.0f);
        EXPECT_FALSE(m->transportEq.CalcDoneVehicles);
    }
}

// Parameters under which a power has no real value (a negative base under
// a fractional exponent, zero under a negative exponent) or a cost too large
// to hold are refused with a message; nothing is stored and the flag stays
// cleared.
TEST(EquipmentCost, ParametersWithoutARealCostAreRefused) {
    // A power of -4000 against the reference 4000 gives -1 to the 0.8, which has no real value,
    // and 0 to the -0.5 is infinite. The pipeline's 1e30 x 1e30 = 1e60 is an ordinary double but
    // far above the 3.4e38 a 4-byte real can hold, so the limit has to be judged by the type that
    // stores the cost.
    struct C {
        const char* what;
        void (*calc)(CaseModel&, MessageSink&);
        std::function<void(CaseModel&)> set;
        std::function<float(const CaseModel&)> cost;
        const char* equipment;
    } cases[] = {
        {"negative compressor power", CalcStorageCompressorCost, [](CaseModel& m) { m.techH2S.CompPower = -4000; },
         [](const CaseModel& m) { return m.storageEq.CompressorCost; }, "storage compressor"},
        // Typed storage values: no sizing floor stands between the pressure
        // and the formula.
        {"negative storage pressure", CalcStorageTankCost,
         [](CaseModel& m) {
             m.techH2S.ParamOption = 1;
             m.techH2S.CompPressure = -20e6f;
         },
         [](const CaseModel& m) { return m.storageEq.TankCost; }, "storage tank"},
        {"negative Dewar capacity", CalcDewarCost, [](CaseModel& m) { m.techH2S.StorageCapacity = -45; },
         [](const CaseModel& m) { return m.storageEq.DewarCost; }, "Dewar"},
        {"negative hydrogen flow", CalcLiquefierCost, [](CaseModel& m) { m.techZ2IZ.RatedAnnualProd = -1e6f; },
         [](const CaseModel& m) { return m.storageEq.LiquefierCost; }, "liquifier"},
        {"zero power under a negative exponent", CalcTransportCompressorCost,
         [](CaseModel& m) { m.techH2T.CompPower = 0; m.transportEq.CompressorSizeExp = -0.5f; },
         [](const CaseModel& m) { return m.transportEq.CompressorCost; }, "transport compressor"},
        {"pipeline cost beyond a 4-byte real", CalcPipelineCost,
         [](CaseModel& m) { m.techH2T.Distance = 1e30f; m.transportEq.PipelineSpCost = 1e30f; },
         [](const CaseModel& m) { return m.transportEq.PipelineCost; }, "pipeline"},
    };
    for (const auto& c : cases) {
        auto m = defaultEquipment();
        m->techH2S.CompPower = 4000;
        m->techH2S.CompPressure = 20e6f;
        m->techH2S.StorageCapacity = 227;
        m->techZ2IZ.RatedAnnualProd = 1e6f;
        m->techH2T.CompPower = 4000;
        m->techH2T.InletPressure = 20e6f;
        m->techH2T.Distance = 1000;
        // The 7 stands for an earlier cost, which has to survive the refusal.
        m->storageEq.CompressorCost = m->storageEq.TankCost = m->storageEq.DewarCost =
            m->storageEq.LiquefierCost = 7;
        m->transportEq.CompressorCost = m->transportEq.PipelineCost = 7;
        // The bad value goes in last, over a complete set of valid inputs, so it is the only
        // reason for the refusal.
        c.set(*m);
        ScriptedPrompter p;
        c.calc(*m, p);
        ASSERT_EQ(p.messages.size(), 1u) << c.what;
        EXPECT_EQ(p.messages[0].title, "Invalid parameters") << c.what;
        EXPECT_EQ(p.messages[0].text,
                  std::string("The parameters entered\rfor calculating capital cost of\r") + c.equipment +
                      " give no valid cost.\rSizes, powers, pressures and flows should not be negative,\r"
                      "nor zero under a negative exponent.\rEnter valid parameters")
            << c.what;
        EXPECT_EQ(c.cost(*m), 7.0f) << c.what;
    }
    // The table above looks only at the message and the cost, so the flag is checked here in a run
    // of its own.
    auto m = defaultEquipment();
    m->techH2S.CompPower = -4000;
    m->techH2S.CompPressure = 20e6f;
    ScriptedPrompter p;
    CalcStorageCompressorCost(*m, p);
    EXPECT_FALSE(m->storageEq.CalcDoneCompressor);
}

// The sums add what the equipment holds for the current method or type,
// computed or not; another method or type leaves the total alone.
TEST(EquipmentCost, SumsTakeTheCurrentMethodOrType) {
    auto m = std::make_unique<CaseModel>();
    StorageEquipmentH2S& s = m->storageEq;
    // The amounts are chosen so that a total tells which parts went into it: 340 can only be the
    // liquefier's 40 plus the Dewar's 300. They are written straight into the model, with no Calc
    // routine run and no flag set.
    s.CompressorCost = 1;
    s.TankCost = 2;
    s.LiquefierCost = 40;
    s.DewarCost = 300;
    s.HydrideStoreCost = 5000;
    struct S { int method; float total; } storage[] = {
        {kCompressedGas, 3}, {kLiquefaction, 340}, {kMetalHydrides, 5000}, {3, 123}};
    for (const auto& c : storage) {
        m->techH2S.StorageMethod = c.method;
        // The total is put back to 123 on each pass; for method 3, which is none of the three,
        // that 123 has to remain.
        m->facilities[2].cap.TotCapCost = 123;
        SumStorageComponentCost(*m);
        EXPECT_EQ(m->facilities[2].cap.TotCapCost, c.total) << c.method;
    }
    TransportEquipmentH2T& t = m->transportEq;
    t.PipelineCost = 10;
    t.CompressorCost = 2;
    t.VehiclesCost = 700;
    // The compressor belongs to the pipeline, 10 + 2 = 12, and the vehicles stand alone at 700.
    // Type 2 is neither, so the total keeps its 123.
    struct T { int type; float total; } transport[] = {{kPipeline, 12}, {kVehicle, 700}, {2, 123}};
    for (const auto& c : transport) {
        m->techH2T.TransportType = c.type;
        m->facilities[3].cap.TotCapCost = 123;
        SumTransportComponentCost(*m);
        EXPECT_EQ(m->facilities[3].cap.TotCapCost, c.total) << c.type;
    }
}

// The built-in reference parameters of the current storage method, prices
// in US dollars times the exchange rate (here 2); another method sets nothing.
TEST(StorageEquipment, DefaultParametersOfTheCurrentMethod) {
    auto m = std::make_unique<CaseModel>();
    m->currency.ExchangeRate = 2;
    m->techH2S.StorageMethod = kCompressedGas;
    SetDefaultStorageCostParams(*m);
    // This is a reference to the model's own data, so the checks after each later call see what
    // that call has set.
    const StorageEquipmentH2S& e = m->storageEq;
    EXPECT_EQ(e.RefCompressorSize, 4000.0f);
    // Only prices follow the exchange rate: 1000 x 2 = 2000 here and 1323 x 2 = 2646 for the tank,
    // while sizes, pressures and exponents stay as they are.
    EXPECT_EQ(e.RefCompressorPrice, 2000.0f);
    EXPECT_EQ(e.RefCompressorPress, 20.0f);
    EXPECT_EQ(e.CompressorSizeExp, 0.8f);
    EXPECT_EQ(e.CompressorPressExp, 0.18f);
    EXPECT_EQ(e.RefTankSize, 227.0f);
    EXPECT_EQ(e.RefTankPrice, 2646.0f);
    EXPECT_EQ(e.RefTankPress, 20.0f);
    EXPECT_EQ(e.TankSizeExp, 0.75f);
    EXPECT_EQ(e.TankPressExp, 0.44f);
    EXPECT_EQ(e.RefLiquefierSize, 0.0f);  // not the current method
    EXPECT_EQ(e.HydrideSpCost, 0.0f);

    m->techH2S.StorageMethod = kLiquefaction;
    SetDefaultStorageCostParams(*m);
    EXPECT_EQ(e.RefLiquefierSize, 454.0f);
    // 44100 x 2; the Dewar's price below is 441 x 2 = 882.
    EXPECT_EQ(e.RefLiquefierPrice, 88200.0f);
    EXPECT_EQ(e.LiquefierSizeExp, 0.65f);
    EXPECT_EQ(e.RefDewarSize, 45.0f);
    EXPECT_EQ(e.RefDewarPrice, 882.0f);
    EXPECT_EQ(e.DewarSizeExp, 0.7f);

    m->techH2S.StorageMethod = kMetalHydrides;
    SetDefaultStorageCostParams(*m);
    EXPECT_EQ(e.HydrideSpCost, 4400.0f);

    // This has to be a copy, because a reference would follow the model and the comparisons below
    // would always hold.
    const StorageEquipmentH2S before = m->storageEq;
    m->techH2S.StorageMethod = 5;
    SetDefaultStorageCostParams(*m);
    EXPECT_EQ(m->storageEq.RefCompressorPrice, before.RefCompressorPrice);
    EXPECT_EQ(m->storageEq.HydrideSpCost, before.HydrideSpCost);
}

}  // namespace
}  // namespace ovix
