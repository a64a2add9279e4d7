// One case, one result on the roads where a figure could be left behind: a
// built-in transport figure that waits for a value, a storage not ticked,
// a shortened operating period, an O&M screen stored with prices it does
// not need now, and an entry on a detail screen whose charges cannot be
// worked out. Each road is taken as a user takes it, on the real widgets
// and the real engine libraries; what the estimate gives must be what the
// same case gives after it is stored and read back, and the stored file
// must be a fixed point.

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "detail_screen_fixture.h"
#include "engines/in_temp_folder.h"
#include "files/case_file.h"
#include "model/case_model.h"

namespace ovix::test {
namespace {

constexpr int kNppElecRatingRow = 3;
constexpr int kZ2izOutputRow = 1, kZ2izElecRow = 3, kZ2izEnergyRow = 6, kZ2izOtherOMRow = 7;
constexpr int kH2tDistanceRow = 1, kH2tOtherOMRow = 4;
constexpr int kProcessElecRow = 6;  // of the plant's technical details
constexpr int kVehicleSpeedRow = 3;
constexpr double kMWYear = 8760000.0;  // kWh of 1 MW over a year

const std::vector<std::string> kRunCompleted{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                             "H2S seamless completed", "H2T seamless completed"};
const char* const kVehicleMessage =
    "You have either not entered vehicle capacity and/or\rvehicle speed and/or vehicle mileage\r"
    "or entered zero values\rCapacity, speed and mileage of\rtransport vehicle should be non-zero!";
const char* const kDiameterMessage = "You have to enter pipe diameter.\rPlease enter all parameters";

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class OneResultTest : public DetailScreenTest {
protected:
    // "Estimate hydrogen cost", expected to complete: every part of the
    // hydrogen cost of each facility, and the table's totals.
    struct Estimate {
        std::vector<float> parts;
        std::vector<std::string> totals;
        bool operator==(const Estimate&) const = default;
    };
    Estimate estimated(const std::vector<std::string>& completed = kRunCompleted) {
        EXPECT_EQ(estimate(), completed);
        Estimate e;
        const RunResults& r = model().results;
        for (const H2CostParts* p : {&r.H2CostNPP, &r.H2CostZ2IZ, &r.H2CostH2S, &r.H2CostH2T})
            for (const std::optional<float>* part :
                 {&p->Debt, &p->Equity, &p->Fuel, &p->Consum, &p->OM, &p->Refurb, &p->Decom})
                e.parts.push_back(valueOr0(*part));
        auto* g = find<CellGrid>("FGFacilityCost");
        for (int row = 1; row <= 5; ++row) e.totals.push_back(g->cellString(row, 7));
        return e;
    }

    // Back to the start-up screen and the case read from its file.
    void readBack(const std::string& file) {
        find<QPushButton>("CmdGoPrevious")->click();
        settle();
        prompter->clear();
        prompter->queuePath(file);
        click("cmdReadCase");
        ASSERT_NE(page(), nullptr);
    }

    // The estimate of the case as the page holds it equals that of the case
    // stored and read back, and the file stored again is the same file.
    void expectOneResult(const Estimate& onThePage, const std::vector<std::string>& completed = kRunCompleted) {
        const std::string first = storeCase("First.cas");
        readBack(first);
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(estimated(completed), onThePage) << "stored and read back";
        const std::string second = storeCase("Second.cas");
        EXPECT_EQ(bytesOf(second), bytesOf(first)) << "the stored file is a fixed point";
    }

    CellEditor& editor() const {
        auto* e = screen()->findChild<CellEditor*>();
        EXPECT_NE(e, nullptr);
        return *e;
    }
    bool runTraceWritten() const { return std::filesystem::exists(program.file("out_NPP.txt")); }

    InTempFolder engineTraces;
};

// Vehicles with built-in charges and a typed capital cost, 100 km.
void toVehicles(CaseModel& m) {
    TechDetH2T& t = m.techH2T;
    t.TransportType = kVehicle;
    t.VehicleCapacity = 181;
    t.VehicleSpeed = 40;
    t.VehicleMileage = 4;
    t.LoadTime = 2;
    t.Distance = 100000;
    CapCostData& cap = m[Facility::H2T].cap;
    cap.CapCostBuiltIn = cap.CapCostBuiltInVehicle = 0;
    cap.TotCapCost = 5e7f;
    OMCostData& om = m[Facility::H2T].om;
    om.OMEnergyCalc = om.OMEnergyCalcVehicle = 1;
    om.OMEnergyInputMode = 0;
    om.DriverWage = 30000;
    om.VehicleFuelPrice = 1;
}

// A vehicle value of 0 with built-in charges: the entry that starts their
// calculation says why once, the estimate refuses before any engine runs,
// and no charge of another distance is estimated. Given the speed again on
// the technical-details screen, the case is estimated with charges of its
// own.
TEST_F(OneResultTest, VehicleChargesWaitingForTheSpeedAreNeverEstimated) {
    readChangedSample(toVehicles);
    ASSERT_EQ(model().techH2T.TransportType, kVehicle);
    ASSERT_EQ(model()[Facility::H2T].cap.TotCapCost, 5e7f) << "the typed capital cost survives the read";
    const OMCostData& om = model()[Facility::H2T].om;
    ASSERT_EQ(om.OMEnergyCalc, 1);
    const float charges100km = om.VehicleFuelCost;
    ASSERT_GT(charges100km, 0.0f);

    // The speed taken away on the technical-details screen, reached from the
    // distance's "Edit" cell: the screen takes 0 and says what it leaves.
    auto giveSpeed = [this](const char* speed) {
        clickCell(Facility::H2T, kH2tDistanceRow, 2);
        clickGrid("FGVTDet", kVehicleSpeedRow, 1);
        prompter->clear();
        commitIn(editor(), speed);
        const std::vector<std::string> said = prompter->texts();
        press("CmdStore_TDH2T");
        press("CmdGoNext");
        EXPECT_NE(page(), nullptr);
        return said;
    };
    EXPECT_EQ(giveSpeed("0"), std::vector<std::string>{kVehicleMessage});
    ASSERT_EQ(model().techH2T.VehicleSpeed, 0.0f);

    prompter->clear();
    typeIntoCell(Facility::H2T, kH2tDistanceRow, "1000");
    ASSERT_EQ(prompter->texts(), std::vector<std::string>{kVehicleMessage}) << "said once, by the entry";
    EXPECT_EQ(prompter->messages[0].title, "Invalid parameters entered");
    EXPECT_EQ(model().techH2T.Distance, 1000000.0f) << "the distance is taken";
    EXPECT_EQ(om.VehicleFuelCost, charges100km) << "the charges wait; none are worked out";

    // An entry elsewhere does not say it again.
    prompter->clear();
    typeIntoCell(Facility::NPP, kNppElecRatingRow, "940.5");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());

    EXPECT_EQ(estimate(), std::vector<std::string>{std::string("The energy-use charges of H2T cannot be worked out:\r") +
                                                   kVehicleMessage})
        << "refused, naming the facility; no engine ran";
    EXPECT_FALSE(runTraceWritten());
    EXPECT_FALSE(find<QWidget>("FrameResults")->isVisible());

    EXPECT_TRUE(giveSpeed("40").empty());
    // 1000 km there and back, 181 kg a trip: fuel at 1 a litre for
    // 0.001 x 1,000,000 x 2 x trips km at 4 km a litre.
    const double trips = static_cast<float>(model().techZ2IZ.RatedAnnualProd / 181.0);
    EXPECT_FLOAT_EQ(om.VehicleFuelCost, static_cast<float>(std::nearbyint(2000.0 * trips / 4.0)));
    const Estimate onThePage = estimated();
    expectOneResult(onThePage);
}

// Vehicles chosen in place of the sample's pipeline, on the main page or on
// the technical-details screen, start without the pipeline's built-in
// capital and energy options: the same options on either road, and, with
// the same costs typed on the page, the same estimate.
TEST_F(OneResultTest, VehiclesChosenOnEitherScreenSetTheSameOptions) {
    auto pipelineWithVehicleValues = [](CaseModel& m) {
        TechDetH2T& t = m.techH2T;
        ASSERT_EQ(t.TransportType, kPipeline);
        t.VehicleCapacity = 181;
        t.VehicleSpeed = 40;
        t.VehicleMileage = 4;
        t.LoadTime = 2;
        m[Facility::H2T].cap.CapCostBuiltInVehicle = 0;
        m[Facility::H2T].om.OMEnergyCalcVehicle = 0;
    };
    struct Road {
        const char* what;
        std::function<void()> chooseVehicles;
    } roads[] = {
        {"the main page", [this] { find<QRadioButton>("OptH2TTy_1")->click(); settle(); }},
        {"the technical details",
         [this] {
             clickCell(Facility::H2T, kH2tDistanceRow, 2);
             on<QRadioButton>("OptH2TTy_1")->click();
             settle();
             press("CmdStore_TDH2T");
             press("CmdGoNext");
             ASSERT_NE(page(), nullptr);
         }},
    };
    std::vector<Estimate> estimates;
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        readChangedSample(pipelineWithVehicleValues);
        const CapCostData& cap = model()[Facility::H2T].cap;
        const OMCostData& om = model()[Facility::H2T].om;
        ASSERT_EQ(cap.CapCostBuiltIn, 1);
        ASSERT_EQ(om.OMEnergyCalc, 1);
        road.chooseVehicles();
        EXPECT_EQ(model().techH2T.TransportType, kVehicle);
        EXPECT_EQ(cap.CapCostBuiltIn, 0);
        EXPECT_EQ(cap.TotCapCost, 0.0f);
        EXPECT_EQ(om.OMEnergyCalc, 0);
        EXPECT_EQ(om.OMEnergyCost, 0.0f);
        typeIntoCell(Facility::H2T, 2, "5E+07");  // the capital cost
        typeIntoCell(Facility::H2T, 3, "1E+06");  // the energy-use cost
        estimates.push_back(estimated());
        if (estimates.size() == 1) {
            prompter->queueAnswer(MsgAnswer::No);
            find<QPushButton>("CmdGoPrevious")->click();
            settle();
        }
    }
    ASSERT_EQ(estimates.size(), 2u);
    EXPECT_EQ(estimates[1], estimates[0]);
}

// A built-in pipeline without a diameter keeps its inlet pressure and power,
// and the estimate refuses the case with the pipeline's own message.
TEST_F(OneResultTest, APipelineWithoutItsDiameterIsNeverEstimated) {
    readChangedSample([](CaseModel& m) { m.techH2T.PipeDiameter = 0; });
    ASSERT_EQ(model().techH2T.ParamOption, 0) << "the sample's pipeline values are built in";
    const float inlet = model().techH2T.InletPressure;
    prompter->clear();
    typeIntoCell(Facility::H2T, kH2tDistanceRow, "200");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{kDiameterMessage}) << "said once, by the entry";
    EXPECT_EQ(model().techH2T.InletPressure, inlet);
    // A new hydrogen output, which the pipeline is worked out from: the
    // page follows it on the transport and the entry says why the pipeline
    // waits, once.
    prompter->clear();
    typeIntoCell(Facility::Z2IZ, kZ2izOutputRow, "1.9E+07");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{kDiameterMessage}) << "said once, by the entry";
    EXPECT_EQ(model().techZ2IZ.RatedAnnualProd, 1.9e7f);
    EXPECT_EQ(estimate(),
              std::vector<std::string>{std::string("The pipeline inlet pressure and compressor power of H2T cannot be "
                                                   "worked out:\r") +
                                       kDiameterMessage});
    EXPECT_FALSE(runTraceWritten());
}

// A storage that is not ticked draws no NPP electricity ahead of the
// transport, whether its demand is still on the page or the case was read
// back without it.
TEST_F(OneResultTest, AStorageNotTickedLeavesTheTransportWhatTheNppGives) {
    readSample();
    // 510 MWe cover the plant's 2 x 250 and leave 10 for the pipeline,
    // whose compressor draws less; the storage's own demand would leave it
    // nothing.
    typeIntoCell(Facility::NPP, kNppElecRatingRow, "510");
    ASSERT_LT(model().techH2T.ElecDemand, 10.0f);
    ASSERT_GT(model().techH2S.ElecDemand + model().techH2T.ElecDemand, 10.0f);
    tick(Facility::H2S, false);
    const std::vector<std::string> completed{kRunCompleted[0], kRunCompleted[1], kRunCompleted[3]};
    const Estimate onThePage = estimated(completed);
    EXPECT_EQ(model()[Facility::H2T].om.PumpElecCharge, 0.0f);
    EXPECT_EQ(model()[Facility::H2T].om.OMEnergyCost, 0.0f);
    expectOneResult(onThePage, completed);
}

// An operating period shortened on the main page is estimated as the
// stored case read back is: the estimate takes the fuel years within the
// period, and the reader keeps them there.
TEST_F(OneResultTest, AShortenedOperatingPeriodIsEstimatedAsItsCaseReadBack) {
    readSample();
    const FuelCostFEData& fe = model().fuelFE;
    ASSERT_GE(fe.NFuelTypes, 1);
    ASSERT_EQ(fe.FuelEndYr[1], 40);
    typeInto("TxtTPOp", "22");
    // The repayment period, which the case file does not keep (the store
    // says so), is given as a read gives it: only the fuel years are at
    // stake here.
    for (Facility f : kAllFacilities) model()[f].fin.BorrowRepayYrs = 22;
    const Estimate onThePage = estimated();
    EXPECT_EQ(fe.FuelEndYr[1], 40) << "the case keeps the years it was given";
    readBack(storeCase("First.cas"));
    EXPECT_EQ(model().fuelFE.FuelEndYr[1], 22) << "the reader keeps them within the period";
    EXPECT_EQ(estimated(), onThePage) << "stored and read back";
}

// A period typed into a box of the page, and the period that puts it right.
struct Typo {
    const char* box;
    const char* typed;
    const char* right;
    std::int32_t repayment = 0;  // as a read of the case gives it: the operating period
};

// What the estimate of the four-facility sample says, before the
// facilities computed, when it takes a depreciation period other than the
// box's (`held`, above the operating period `oper`): the reader's rule for
// that operating period, in words (`rule`).
std::vector<std::string> saidWithDepreciationTaken(const std::string& held, const std::string& oper,
                                                   const std::string& rule) {
    auto years = [](const std::string& n) { return n + (n == "1" ? " year" : " years"); };
    std::vector<std::string> said{"NPP, Z2IZ, H2S and H2T: \"Depreciation period (yrs)\" holds " + years(held) +
                                  ", more than the operating period of " + years(oper) +
                                  ".\rAs a read of the stored case does, the estimate takes the period from the "
                                  "operating period: " + rule + ". The box keeps " + held + "."};
    said.insert(said.end(), kRunCompleted.begin(), kRunCompleted.end());
    return said;
}
// The same for an operating period typed below the sample's depreciation
// period of 20 years, which then takes the operating period.
std::vector<std::string> saidWithOperatingPeriod(const char* years) {
    return saidWithDepreciationTaken(
        "20", years,
        "an operating period of 20 years or less gives the operating period itself, " + std::string(years) +
            (std::string(years) == "1" ? " year" : " years"));
}

// A period typed in passing and put right cuts nothing of the case: the
// estimate between takes the fuel years and construction shares within the
// short period, and the period typed back gives the untouched estimate and
// the untouched case.
TEST_F(OneResultTest, APeriodTypoPutRightGivesTheUntouchedEstimate) {
    readSample();
    const Estimate untouched = estimated();
    const std::string caseBefore = WriteCaseBytes(model());
    for (const Typo& t : {Typo{"TxtTPOp", "4", "40"}, Typo{"TxtTPOp", "1", "40"}, Typo{"TxtTPConst", "2", "5"},
                          Typo{"TxtTPConst", "1", "5"}, Typo{"TxtTPConst", "3", "5"}}) {
        SCOPED_TRACE(std::string(t.box) + " " + t.typed);
        typeInto(t.box, t.typed);
        const Estimate shortened =
            estimated(std::string(t.box) == "TxtTPOp" ? saidWithOperatingPeriod(t.typed) : kRunCompleted);
        EXPECT_NE(shortened, untouched);
        typeInto(t.box, t.right);
        EXPECT_EQ(estimated(), untouched);
        EXPECT_EQ(WriteCaseBytes(model()), caseBefore);
    }
}

// The NPP-only sample spends 25 % of its capital on electricity, 2, 5, 8, 6
// and 4 % over its five construction years.
const std::string kNppOnlySample = std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_NPPOnly.cas";
constexpr int kNppElecShareRow = 8;
const std::vector<std::string> kNppCompleted{
    "Nuclear Power Plant seamless completed",
    "Details of Hydrogen generation plant are not provided.\r\rOnly energy Cost fom Nuclear power plant will be "
    "calculated.\r\rTo calculate cost of hydrogen generation,Please enter at least Hydrogen generation plant details."};

// The sample's text with its five construction-year lines (the whole plant's
// per cents, then the four utilities') given other electricity per cents.
std::string nppOnlyWithElectricityYears(const std::array<const char*, 5>& elec) {
    std::string bytes = bytesOf(kNppOnlySample);
    const std::array<const char*, 5> plant{"10", "20", "30", "25", "15"};
    const std::array<const char*, 5> given{"2", "5", "8", "6", "4"};
    auto line = [](const char* whole, const char* electricity) {
        auto zone = [](const std::string& item) { return item + std::string(14 - item.size(), ' '); };
        return zone(std::string(" ") + whole + " ") + zone(std::string(" ") + electricity + " ") + zone(" 0 ") +
               zone(" 0 ") + " 0 \r\n";
    };
    for (std::size_t y = 0; y < 5; ++y) {
        const std::size_t at = bytes.find(line(plant[y], given[y]));
        EXPECT_NE(at, std::string::npos) << "year " << y + 1;
        if (at != std::string::npos) bytes.replace(at, line(plant[y], given[y]).size(), line(plant[y], elec[y]));
    }
    return bytes;
}

// The electricity share the page shows is the share estimated, stored and
// read back: at a construction period of 3 or 2 years the sample's years
// (2, 5, 8 or 2, 5) no longer carry its 25 %, so the 25 % is spread again
// over the years (8, 8, 9 or 12, 13) wherever it is used. The heat costs
// are those the program gave when the page spread the share into the case
// (0.0123131 and 0.0122103 USD/kWh); the run trace shows the per cents the
// engine was given.
TEST_F(OneResultTest, TheElectricityShareShownIsTheShareEstimatedStoredAndReadBack) {
    readSample("Sample_NPPOnly.cas");
    struct Short {
        const char* years;
        double heat;
        const char* trace;  // the whole plant's per cents, then the electricity's
    } cases[] = {
        // 10 + 20 + 30 is not 100: the even spread 33, 33, 34.
        {"3", 0.0123131, "*************\r\n 33 \r\n 33 \r\n 34 \r\n*************\r\n 8 \r\n 8 \r\n 9 \r\n*************"},
        {"2", 0.0122103, "*************\r\n 50 \r\n 50 \r\n*************\r\n 12 \r\n 13 \r\n*************"},
    };
    for (const Short& c : cases) {
        SCOPED_TRACE(c.years);
        typeInto("TxtTPConst", c.years);
        EXPECT_EQ(estimate(), kNppCompleted);
        const RunResults live = model().results;
        EXPECT_NEAR(live.ThermCost.Total, c.heat, 1e-5 * c.heat);
        EXPECT_EQ(cell(Facility::NPP, kNppElecShareRow), "25");
        EXPECT_NE(bytesOf(program.file("out_NPP.txt")).find(c.trace), std::string::npos)
            << bytesOf(program.file("out_NPP.txt"));

        readBack(storeCase("Short.cas"));
        EXPECT_EQ(cell(Facility::NPP, kNppElecShareRow), "25");
        EXPECT_EQ(estimate(), kNppCompleted);
        EXPECT_TRUE(model().results == live) << "stored and read back";

        prompter->queueAnswer(MsgAnswer::No);  // the estimate's entries are not stored
        readBack(kNppOnlySample);
    }
}

// Years holding a 0 are estimated as the share spread again (25 over five
// years: 5 each), whether or not a period changed: 0.0124861 USD/kWh of heat,
// as the program gave when the page spread them into the case.
TEST_F(OneResultTest, ElectricityYearsHoldingANoughtAreEstimatedAsTheShareSpread) {
    const std::string withNoughts = program.file("Noughts.cas");
    const std::string spread = program.file("Spread.cas");
    std::ofstream(withNoughts, std::ios::binary) << nppOnlyWithElectricityYears({"10", "15", "0", "0", "0"});
    std::ofstream(spread, std::ios::binary) << nppOnlyWithElectricityYears({"5", "5", "5", "5", "5"});

    readSample("Sample_NPPOnly.cas");
    readBack(withNoughts);
    EXPECT_EQ(cell(Facility::NPP, kNppElecShareRow), "25");
    EXPECT_EQ(estimate(), kNppCompleted);
    const RunResults noughts = model().results;
    EXPECT_NEAR(noughts.ThermCost.Total, 0.0124861, 1e-5 * 0.0124861);

    prompter->queueAnswer(MsgAnswer::No);
    readBack(spread);
    EXPECT_EQ(estimate(), kNppCompleted);
    EXPECT_TRUE(model().results == noughts);
}

// The capital screen's cash flow shows the per cents the estimate takes and
// is a working copy: at a construction period of 3 it shows the even spread
// 33, 33, 34 (the sample's 10, 20, 30 do not add up to 100) and the
// electricity years 8, 8, 9, but a look at it, left without a store, by
// Proceed or by hiding the grid, changes nothing of the case and asks
// nothing. With 5 put back the estimate is the untouched sample's, and a
// store writes the sample's 10/20/30/25/15.
TEST_F(OneResultTest, ALookAtTheCashFlowChangesNothing) {
    readSample("Sample_NPPOnly.cas");
    ASSERT_EQ(estimate(), kNppCompleted);
    const RunResults untouched = model().results;
    const CapCostData& cap = model()[Facility::NPP].cap;
    const auto years = cap.CostPctByYear;
    const auto elecYears = cap.CostPctByYearUtil[kElec];
    ASSERT_EQ(years[1], 10);
    ASSERT_EQ(years[5], 15);

    typeInto("TxtTPConst", "3");
    for (const char* leave : {"CmdGoNext", "cmdBCCF"}) {
        SCOPED_TRACE(leave);
        clickCell(Facility::NPP, kNppElecShareRow, 2);  // "Edit": the cash flow
        ASSERT_EQ(currentForm(), "frmCapCost");
        CellGrid* g = grid("FGBCCF");
        ASSERT_EQ(g->rows(), 5);
        for (int y = 1; y <= 3; ++y) {
            EXPECT_EQ(g->cellString(y, 1), (std::array<const char*, 3>{"33", "33", "34"}[y - 1])) << y;
            EXPECT_EQ(g->cellString(y, 2), (std::array<const char*, 3>{"8", "8", "9"}[y - 1])) << y;
        }
        prompter->clear();
        press(leave);
        if (std::string(leave) == "cmdBCCF") {
            EXPECT_FALSE(shown("FrameBCCF"));
            press("CmdGoNext");
        }
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(cap.CostPctByYear, years) << "the case keeps its per cents";
        EXPECT_EQ(cap.CostPctByYearUtil[kElec], elecYears);
    }
    // The menu's road opens the screen as it stands: left, it asks nothing.
    menu("mnuCCNPP");
    ASSERT_EQ(currentForm(), "frmCapCost");
    prompter->clear();
    press("CmdGoNext");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());

    typeInto("TxtTPConst", "5");
    EXPECT_EQ(estimate(), kNppCompleted);
    EXPECT_TRUE(model().results == untouched);
    auto stored = std::make_unique<CaseModel>();
    ScriptedPrompter quiet;
    ASSERT_TRUE(ReadCaseFile(storeCase("Looked.cas"), *stored, quiet).ok);
    EXPECT_EQ(stored->facilities[0].cap.CostPctByYear, years);
}

// A share with a fraction is the share estimated, stored and read back: 25.5
// over the five construction years is 5, 5, 5, 5 and the rest, 5.5 (not
// 5, 5, 5, 5, 6, which would be 26), and the capital screen's cash flow at a
// construction period of 3 shows 8, 8 and 9.5 beside it.
TEST_F(OneResultTest, AShareWithAFractionIsTheShareEstimatedStoredAndReadBack) {
    readSample("Sample_NPPOnly.cas");
    typeIntoCell(Facility::NPP, kNppElecShareRow, "25.5");
    EXPECT_EQ(estimate(), kNppCompleted);
    const RunResults live = model().results;
    EXPECT_NE(bytesOf(program.file("out_NPP.txt")).find("\r\n 5 \r\n 5 \r\n 5 \r\n 5 \r\n 5.5 \r\n"),
              std::string::npos)
        << bytesOf(program.file("out_NPP.txt"));

    readBack(storeCase("Fraction.cas"));
    EXPECT_EQ(cell(Facility::NPP, kNppElecShareRow), "25.5");
    EXPECT_EQ(estimate(), kNppCompleted);
    EXPECT_TRUE(model().results == live) << "stored and read back";

    typeInto("TxtTPConst", "3");
    clickCell(Facility::NPP, kNppElecShareRow, 2);
    ASSERT_EQ(currentForm(), "frmCapCost");
    CellGrid* g = grid("FGBCCF");
    ASSERT_EQ(g->rows(), 5);
    EXPECT_EQ(g->cellString(1, 2), "8");
    EXPECT_EQ(g->cellString(2, 2), "8");
    EXPECT_EQ(g->cellString(3, 2), "9.5");
    EXPECT_EQ(g->cellString(4, 2), "25.5");
}

// A share spread again keeps the decimals it shows in its last year: a new
// case with the shipped NPP at 5 construction years and a share of 25.3
// typed shows 5, 5, 5, 5 and 5.3 on the capital screen's cash flow, adding
// up to 25.3, and files 5.3; 47.6 over 4 years files 12, 12, 12 and 11.6.
// The 4-byte rests were 5.299999 and 11.599998.
TEST_F(OneResultTest, AShareSpreadAgainShowsAndFilesItsDecimalRest) {
    newCase();
    tick(Facility::NPP);
    loadShippedEntry(Facility::NPP);
    enterInto("TxtTPConst", "5");
    typeIntoCell(Facility::NPP, kNppElecShareRow, "25.3");
    clickCell(Facility::NPP, kNppElecShareRow, 2);  // "Edit": the cash flow
    ASSERT_EQ(currentForm(), "frmCapCost");
    CellGrid* g = grid("FGBCCF");
    ASSERT_EQ(g->rows(), 7);
    for (int y = 1; y <= 5; ++y) EXPECT_EQ(g->cellString(y, 2), y < 5 ? "5" : "5.3") << "year " << y;
    EXPECT_EQ(g->cellString(6, 2), "25.3");
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);

    struct Filed {
        const char* years;
        const char* share;
        std::vector<float> each;
        const char* lastText;
    } cases[] = {{"5", "25.3", {5, 5, 5, 5, 5.3f}, " 5.3 "}, {"4", "47.6", {12, 12, 12, 11.6f}, " 11.6 "}};
    for (const Filed& c : cases) {
        SCOPED_TRACE(std::string(c.share) + " over " + c.years);
        enterInto("TxtTPConst", c.years);
        typeIntoCell(Facility::NPP, kNppElecShareRow, c.share);
        const std::string file = storeCase("Spread.cas");
        auto stored = std::make_unique<CaseModel>();
        ScriptedPrompter quiet;
        ASSERT_TRUE(ReadCaseFile(file, *stored, quiet).ok);
        const CapCostData& cap = stored->facilities[0].cap;
        for (std::size_t y = 0; y < c.each.size(); ++y)
            EXPECT_EQ(cap.CostPctByYearUtil[kElec][static_cast<int>(y) + 1], c.each[y]) << "year " << y + 1;
        EXPECT_EQ(cap.CapCostPctUtil[kElec], std::stof(c.share));
        EXPECT_NE(bytesOf(file).find(c.lastText), std::string::npos);
    }
}

// A share with a fraction spread again over a shortened construction
// period reads back bit for bit: 33.3 over three years leaves the last year
// the decimal rest 11.3, 66.6 over 7 leaves 6.6 (60 + 6.6), 40.7 over 4
// leaves 10.7, 50.1 over 3 leaves 16.1 and 12.3 over 4 leaves 3.3. Live and
// read back, the estimate is the same to the last bit and the page shows
// the same share.
TEST_F(OneResultTest, AFractionalShareSpreadAgainReadsBackBitForBit) {
    readSample("Sample_NPPOnly.cas");
    struct Spread {
        const char* share;
        const char* years;
    } cases[] = {{"33.3", "3"}, {"66.6", "7"}, {"40.7", "4"}, {"50.1", "3"}, {"12.3", "4"}};
    for (const Spread& c : cases) {
        SCOPED_TRACE(std::string(c.share) + " over " + c.years);
        typeIntoCell(Facility::NPP, kNppElecShareRow, c.share);
        typeInto("TxtTPConst", c.years);
        ASSERT_EQ(estimate(), kNppCompleted);
        const RunResults live = model().results;

        readBack(storeCase("Spread.cas"));
        EXPECT_EQ(cell(Facility::NPP, kNppElecShareRow), c.share);
        EXPECT_EQ(estimate(), kNppCompleted);
        EXPECT_TRUE(model().results == live) << "stored and read back";

        prompter->queueAnswer(MsgAnswer::No);  // the estimate's entries are not stored
        readBack(kNppOnlySample);
    }
}

// A share typed into the cash flow and left open, without Enter, is taken
// by "Hide Base cost Cash flow" as Store and Proceed take an open entry:
// 40 % in the first construction year is stored. A No when the screen is
// left after a Hide leaves the case as the screen found it (the 40 stored
// before), though the Hide wrote the grid's 50 into it.
TEST_F(OneResultTest, ACashFlowShareTypedWithoutEnterIsTakenByHide) {
    readSample("Sample_NPPOnly.cas");
    const CapCostData& cap = model()[Facility::NPP].cap;
    ASSERT_EQ(cap.CostPctByYear[1], 10);
    auto typeFirstYear = [&](const char* share, bool enter) {
        clickGrid("FGBCCF", 1, 1);
        CellEditor& e = editor();
        ASSERT_TRUE(e.isOpen());
        e.textBox()->selectAll();
        typeText(e.textBox(), share);
        if (enter) QTest::keyClick(e.textBox(), Qt::Key_Return);
        settle();
    };

    clickCell(Facility::NPP, kNppElecShareRow, 2);  // "Edit": the cash flow
    ASSERT_EQ(currentForm(), "frmCapCost");
    ASSERT_TRUE(shown("FrameBCCF"));
    typeFirstYear("40", false);
    press("cmdBCCF");
    EXPECT_FALSE(shown("FrameBCCF"));
    press("CmdStore_CapCost");
    EXPECT_EQ(cap.CostPctByYear[1], 40);
    double sum = 0;
    for (int y = 1; y <= 5; ++y) sum += cap.CostPctByYear[y];
    EXPECT_NEAR(sum, 100, 1e-4) << "the later years take the rest";
    const auto stored = cap.CostPctByYear;

    press("cmdBCCF");  // shown again, from the case
    ASSERT_TRUE(shown("FrameBCCF"));
    EXPECT_EQ(grid("FGBCCF")->cellString(1, 1), "40");
    typeFirstYear("50", true);
    press("cmdBCCF");
    EXPECT_EQ(cap.CostPctByYear[1], 50) << "a Hide writes the grid into the case";
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::No);
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(prompter->texts(), (std::vector<std::string>{
                                     "Capital cost details for NPP are not stored\r\r"
                                     "If you have changed any data then please store the data.\r\r"
                                     "If you don't store data, it may result in an error\r\r"
                                     "Do you want to store the data?"}));
    EXPECT_EQ(cap.CostPctByYear, stored) << "No leaves the case as the screen found it";
}

// A rating stored on the technical details follows into the capital cost
// built up from its specific cost. The four-facility sample's NPP costs
// 1.5E+06 USD/MWth over 3000 MWth, 4.5E+09; stored at 2000 MWth its total
// is 3.0E+09, as the case read back holds it, and the main page and the
// capital screen show that total. The estimate is the read-back one: its
// electricity debt part is 0.013868114 USD/kWh at the efficiency of 50.84 %
// the case read back once held (the old total gave 0.0208021682). The
// efficiency is now held exact, 940.5 / (2000 - 150) = 50.837838 %, and a
// cost per kWh of electricity goes as one over it: 0.013868114 x 0.5084 /
// 0.50837838 = 0.0138687.
TEST_F(OneResultTest, ARatingStoredOnTheTechnicalDetailsFollowsIntoTheCapitalCost) {
    readSample();
    ASSERT_FLOAT_EQ(model()[Facility::NPP].cap.TotCapCost, 4.5e9f);
    clickCell(Facility::NPP, 1, 2);  // "Edit" of the thermal rating
    ASSERT_EQ(currentForm(), "frmTechDetOVIX");
    clickGrid("FGTDNPP", 1, 1);
    commitIn(editor(), "2000");
    press("CmdStore_TDNPP");
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    EXPECT_FLOAT_EQ(model()[Facility::NPP].cap.TotCapCost, 3.0e9f);
    EXPECT_EQ(cell(Facility::NPP, 7), "3.00E+9");
    const Estimate live = estimated();
    const double debt = 0.013868114 * 0.5084 / (940.5 / 1850);
    EXPECT_NEAR(model().results.ElecCost.Debt, debt, 1e-5 * debt);

    clickCell(Facility::NPP, 7, 2);  // "Edit" of the capital cost
    ASSERT_EQ(currentForm(), "frmCapCost");
    EXPECT_EQ(on<QLineEdit>("TxtTotalCC")->text().toStdString(), "3000");
    prompter->clear();
    press("CmdGoNext");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    ASSERT_NE(page(), nullptr);
    expectOneResult(live);
}

// An electricity rating typed on the page or on the technical details is
// the rating estimated, stored and read back. The sample's NPP leaves 3000 -
// 150 = 2850 MWth for electricity: 500 MWe is an efficiency of 17.5438596 %,
// shown 17.54 and held exact behind it. Held at 17.54 %, the case read back
// gave 0.1754 x 2850 = 499.89 MWe, said that the plant's 500 MWe exceeds it
// and charged the plant for electricity it had not been charged for.
TEST_F(OneResultTest, ATypedElectricityRatingIsTheRatingStoredAndReadBack) {
    const float held = static_cast<float>(500.0 / 2850);
    for (const bool onThePage : {true, false}) {
        SCOPED_TRACE(onThePage ? "main page" : "technical details");
        readSample();
        if (onThePage) {
            typeIntoCell(Facility::NPP, kNppElecRatingRow, QStringLiteral("500"));
        } else {
            clickCell(Facility::NPP, kNppElecRatingRow, 2);  // "Edit" of the rating
            ASSERT_EQ(currentForm(), "frmTechDetOVIX");
            clickGrid("FGTDNPP", kNppElecRatingRow, 1);
            commitIn(editor(), QStringLiteral("500"));
            EXPECT_EQ(grid("FGTDNPP")->cellString(2, 1), "17.54");
            press("CmdStore_TDNPP");
            press("CmdGoNext");
            ASSERT_NE(page(), nullptr);
        }
        EXPECT_EQ(model().techNPP.ThermalEff, held);
        const Estimate live = estimated();
        expectOneResult(live);
        EXPECT_EQ(model().techNPP.MaxElecGen, 500.0f);
        EXPECT_EQ(model().techNPP.ThermalEff, held);
        EXPECT_EQ(cell(Facility::NPP, kNppElecRatingRow), "500");
        goBack();
    }
}

// With year-wise O&M and decommissioning costs in every facility, a period
// changed on the page estimates as its case stored and read back, and put
// right gives the untouched estimate and case. An operating period of 4
// falls below the case's depreciation period of 20: the reader takes it
// within the period (4), and so does the estimate, the case keeping 20.
TEST_F(OneResultTest, APeriodChangeEstimatesAsItsCaseReadBack) {
    readChangedSample([](CaseModel& m) {
        for (Facility f : kAllFacilities) {
            m[f].om.OMOption = 1;
            m[f].decom.DecomOption = 1;
        }
    });
    const std::string changed = program.file("Changed.cas");
    const Estimate untouched = estimated();
    const std::string caseBefore = WriteCaseBytes(model());
    for (const Typo& t : {Typo{"TxtTPOp", "4", "40", 4}, Typo{"TxtTPOp", "15", "40", 15},
                          Typo{"TxtTPConst", "3", "5", 40}}) {
        SCOPED_TRACE(std::string(t.box) + " " + t.typed);
        typeInto(t.box, t.typed);
        // The repayment period, which the case file does not keep (the
        // store says so), as a read gives it.
        for (Facility f : kAllFacilities) model()[f].fin.BorrowRepayYrs = t.repayment;
        const std::vector<std::string> said =
            std::string(t.box) == "TxtTPOp" ? saidWithOperatingPeriod(t.typed) : kRunCompleted;
        const Estimate shortened = estimated(said);
        EXPECT_EQ(model().gen.DepPeriod, 20);
        readBack(storeCase("Short.cas"));
        EXPECT_EQ(estimated(), shortened) << "stored and read back, the period within the operating period";

        prompter->queueAnswer(MsgAnswer::No);  // the estimate's entries are not stored
        readBack(changed);
        typeInto(t.box, t.typed);
        estimated(said);
        typeInto(t.box, t.right);
        EXPECT_EQ(estimated(), untouched);
        EXPECT_EQ(WriteCaseBytes(model()), caseBefore);
    }
}

// A depreciation period above the operating period of 40 years is estimated
// as a read of the case takes it, 20 years, and the estimate says so; the
// box keeps what was typed, and the case estimates as with 20 typed.
TEST_F(OneResultTest, ADepreciationPeriodTakenOtherwiseIsSaid) {
    readSample();
    typeInto("TxtDepPeriod", "20");
    const Estimate twenty = estimated();
    for (const char* typed : {"41", "250"}) {
        SCOPED_TRACE(typed);
        typeInto("TxtDepPeriod", typed);
        EXPECT_EQ(estimated(saidWithDepreciationTaken(typed, "40", "an operating period of 21 to 40 years gives 20 years")), twenty);
        EXPECT_EQ(find<QLineEdit>("TxtDepPeriod")->text().toStdString(), typed);
        EXPECT_EQ(model().gen.DepPeriod, std::stoi(typed));
    }
}

// Storing an O&M screen keeps the prices the NPP makes unneeded now; a plant
// moved away from the NPP afterwards pays for its heat and electricity at
// them, as the untouched case does.
TEST_F(OneResultTest, AnOMStoreKeepsThePricesNotNeededNow) {
    readSample();
    const OMCostData& gen = model()[Facility::Z2IZ].om;
    const OMCostData& trn = model()[Facility::H2T].om;
    ASSERT_EQ(gen.ThermalRate, 0.02f);
    ASSERT_EQ(gen.ElecRate, 0.06f);
    ASSERT_EQ(trn.PumpElecRate, 0.06f);
    ASSERT_EQ(gen.OMEnergyCost, 0.0f) << "next to the NPP, which covers the plant";

    for (auto [f, row] : {std::pair{Facility::Z2IZ, kZ2izOtherOMRow}, {Facility::H2T, kH2tOtherOMRow}}) {
        clickCell(f, row, 2);
        press("CmdStore_OMCost");
        press("CmdGoNext");
        ASSERT_NE(page(), nullptr);
    }
    EXPECT_EQ(gen.ThermalRate, 0.02f);
    EXPECT_EQ(gen.ElecRate, 0.06f);
    EXPECT_EQ(trn.PumpElecRate, 0.06f);
    EXPECT_EQ(gen.OMEnergyCost, 0.0f) << "a need the NPP covers costs nothing";

    find<QRadioButton>("OptZ2IZLoc_1")->click();  // away from the NPP
    settle();
    const TechDetZ2IZ& t = model().techZ2IZ;
    const double heat = static_cast<double>(t.HeatDemand) * t.Units * kMWYear * 0.02f;
    const double elec = static_cast<double>(t.ElecDemand) * t.Units * kMWYear * 0.06f;
    EXPECT_FLOAT_EQ(gen.OMEnergyCost, static_cast<float>(heat + elec));
    const Estimate stored = estimated();

    // The untouched case, moved away: the same charges and estimate.
    prompter->queueAnswer(MsgAnswer::No);
    readBack(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_FourFacilities.cas");
    find<QRadioButton>("OptZ2IZLoc_1")->click();
    settle();
    EXPECT_FLOAT_EQ(gen.OMEnergyCost, static_cast<float>(heat + elec));
    EXPECT_EQ(estimated(), stored);
}

// The pump's price cell stays shown while the NPP covers the pump, showing
// the price held. Emptied there and stored, it gives 0 as any emptied cell
// does: the NPP falling short later buys the pump's electricity at 0, not
// at the price the user took away.
TEST_F(OneResultTest, AnEmptiedPumpPriceIsZeroThoughNotNeededNow) {
    readSample();
    const OMCostData& trn = model()[Facility::H2T].om;
    ASSERT_EQ(trn.PumpElecRate, 0.06f);
    clickCell(Facility::H2T, kH2tOtherOMRow, 2);
    CellGrid* rates = grid("FGOMH2TParam");
    if (!rates->isVisible()) press("cmdOMH2SParam");
    ASSERT_TRUE(rates->isVisible());
    EXPECT_EQ(rates->cellString(1, 1), "0.06") << "the price held, not needed now";
    clickGrid("FGOMH2TParam", 1, 1);
    commitIn(editor(), "");
    prompter->clear();
    press("CmdStore_OMCost");
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(trn.PumpElecRate, 0.0f);
    EXPECT_EQ(trn.PumpElecCharge, 0.0f);

    typeIntoCell(Facility::NPP, kNppElecRatingRow, "510");
    ASSERT_GT(model().techH2S.ElecDemand + model().techH2T.ElecDemand, 10.0f) << "the NPP falls short";
    EXPECT_EQ(trn.PumpElecRate, 0.0f);
    EXPECT_EQ(trn.PumpElecCharge, 0.0f);
}

// On the technical-details screen an entry whose charges no field holds is
// refused whole where it is typed, as on the main page, not stored for the
// estimate to refuse.
TEST_F(OneResultTest, AnEntryOnTheTechnicalDetailsWhoseChargesCannotBeWorkedOutIsRefused) {
    readSample();
    const float kept = model().techZ2IZ.ProcessElec;
    const std::string keptOnPage = cell(Facility::Z2IZ, kZ2izElecRow);
    clickCell(Facility::Z2IZ, kZ2izElecRow, 2);
    CellGrid* g = grid("FGH2GDet");
    const std::string keptText = g->cellString(kProcessElecRow, 1);
    prompter->clear();
    clickGrid("FGH2GDet", kProcessElecRow, 1);
    commitIn(editor(), "1e37");
    ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(prompter->messages[0].text,
              "The energy-use charges of Z2IZ cannot be worked out:\r"
              "a charge worked out from the values entered is too large.");
    EXPECT_EQ(g->cellString(kProcessElecRow, 1), keptText) << "the kept value is shown";

    press("CmdStore_TDH2GP");
    EXPECT_EQ(model().techZ2IZ.ProcessElec, kept);
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(cell(Facility::Z2IZ, kZ2izElecRow), keptOnPage);
    EXPECT_EQ(cell(Facility::Z2IZ, kZ2izEnergyRow), "0.00E+0");
    estimated();
}

// The O&M or decommissioning switched to year by year and stored without
// its years ever shown: the years are those the block estimate set out,
// which the estimate takes, and the store files them, so the case read back
// gives the same result (it gave an O&M or decommissioning part of 0).
TEST_F(OneResultTest, AYearWiseOptionStoredUnseenFilesTheYearsTheEstimateTakes) {
    struct Road {
        const char *screen, *option, *store;
    };
    const Road roads[] = {{"mnuOMCNPP", "OptOMC_1", "CmdStore_OMCost"},
                          {"mnuDCNPP", "OptDecomC_1", "CmdStore_DCCost"},
                          {"mnuOMCH2GP", "OptOMC_1", "CmdStore_OMCost"}};
    for (const Road& r : roads) {
        SCOPED_TRACE(r.screen);
        readSample();
        const Estimate block = estimated();
        menu(r.screen);
        auto* option = on<QRadioButton>(r.option);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        settle();
        prompter->clear();
        press(r.store);
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        menu("mnuMainPage");
        ASSERT_NE(page(), nullptr);
        const Estimate live = estimated();
        EXPECT_EQ(live, block);
        expectOneResult(live);
        goBack();
    }
}

}  // namespace
}  // namespace ovix::test

namespace ovix::test {
namespace {

// The liquefier and the hydride store share one field for their cooling
// water per kg, which the sample leaves at 0: each method is sized with its
// own default (626 and 209 L per kg of H2) whatever was chosen before it,
// on the page, in the estimate and in the case stored and read back. (The
// transport goes by vehicle, which takes liquid hydrogen.)
TEST_F(OneResultTest, EachStorageMethodKeepsItsOwnCoolingWaterWhateverTheOrderOfTheClicks) {
    struct Order {
        int method;
        std::vector<int> clicks;
    };
    const Order orders[] = {
        {kLiquefaction, {kLiquefaction}},
        {kLiquefaction, {kMetalHydrides, kLiquefaction}},
        {kLiquefaction, {kLiquefaction, kMetalHydrides, kLiquefaction}},
        {kMetalHydrides, {kMetalHydrides}},
        {kMetalHydrides, {kLiquefaction, kMetalHydrides}},
        {kMetalHydrides, {kMetalHydrides, kLiquefaction, kMetalHydrides}},
    };
    Estimate alone;
    for (const Order& o : orders) {
        const std::string name = "method " + std::to_string(o.method) + " after " + std::to_string(o.clicks.size());
        if (page()) goBack();
        readChangedSample(toVehicles);
        ASSERT_EQ(model().techH2S.CoolWaterPerKg, 0.0f);
        for (int method : o.clicks) {
            auto* b = find<QRadioButton>(arrayName(QStringLiteral("OptH2StoreMethod"), method));
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
            settle();
        }
        ASSERT_EQ(model().techH2S.StorageMethod, o.method) << name;
        EXPECT_EQ(model().techH2S.CoolWaterPerKg, 0.0f) << name << ": a default is not the user's figure";
        // By hand: the plant's hourly hydrogen (its rated annual generation
        // of a unit over 8760 h) times the method's litres per kg, and for
        // the liquefier the liquefaction factor of its 1 % a day boil-off.
        const TechDetH2S& s = model().techH2S;
        const double hourly = static_cast<double>(model().techZ2IZ.RatedAnnualProd) / 8760;
        const double factor =
            o.method == kLiquefaction ? 2 - std::exp(-s.BoilOffRate / 24.0 * s.StoragePeriod) : 1.0;
        const double perKg = o.method == kLiquefaction ? 626 : 209;
        EXPECT_NEAR(s.CoolWaterFlow, hourly * factor * perKg, 0.006 + 1e-6 * s.CoolWaterFlow) << name;
        const Estimate e = estimated();
        if (o.clicks.size() == 1)
            alone = e;
        else
            EXPECT_EQ(e, alone) << name;
        expectOneResult(e);
        EXPECT_EQ(model().techH2S.CoolWaterPerKg, 0.0f) << name << ": read back";
    }
}

}  // namespace
}  // namespace ovix::test
