// The same case gives the same estimate on every road: the figures worked
// out from other facilities' data (the energy-use charges an NPP covers, the
// storage sized from the hydrogen output) follow their inputs whatever was
// loaded first and whichever screens were opened, the main page shows what
// the estimate uses, and an entry whose figures cannot be worked out is
// refused whole. On the real widgets, the shipped library and the real
// engine libraries.

#include <filesystem>
#include <memory>
#include <vector>

#include "common/scripted_prompter.h"
#include "engines/in_temp_folder.h"
#include "files/case_file.h"
#include "main_page_fixture.h"
#include "model/schedule_rules.h"

namespace ovix::test {
namespace {

constexpr int kZ2izElecRow = 3, kZ2izEnergyRow = 6, kZ2izOtherOMRow = 7;
constexpr int kNppThermalRow = 1;

const std::vector<std::string> kRunCompleted{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                             "H2S seamless completed", "H2T seamless completed"};

// Every part of the hydrogen cost a run leaves, facility by facility.
std::vector<float> hydrogenParts(const RunResults& r) {
    std::vector<float> v;
    for (const H2CostParts* p : {&r.H2CostNPP, &r.H2CostZ2IZ, &r.H2CostH2S, &r.H2CostH2T})
        for (const std::optional<float>* part : {&p->Debt, &p->Equity, &p->Fuel, &p->Consum, &p->OM, &p->Refurb,
                                                 &p->Decom})
            v.push_back(valueOr0(*part));
    return v;
}

class SameResultTest : public MainPageTest {
protected:
    void SetUp() override {
        MainPageTest::SetUp();
        copyShippedLibrary();
    }

    // A new case of the four shipped entries, loaded in the order given.
    void newCaseLoading(std::initializer_list<Facility> order) {
        newCase();
        for (Facility f : kAllFacilities) tick(f);
        for (Facility f : order) loadShippedEntry(f);
        ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    }
    std::vector<float> estimated() {
        EXPECT_EQ(estimate(), kRunCompleted);
        return hydrogenParts(model().results);
    }
    // The hydrogen view of the results grid: each facility's total and all.
    std::vector<std::string> totals() {
        auto* g = find<CellGrid>("FGFacilityCost");
        std::vector<std::string> t;
        for (int r = 1; r <= 5; ++r) t.push_back(g->cellString(r, 7));
        return t;
    }
    // An "Edit" cell of the page, then the detail screen's way back to it
    // without a change.
    void throughDetailScreen(Facility f, int row) {
        clickCell(f, row, 2);
        QWidget* screen = mdi()->currentScreen();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen, static_cast<QWidget*>(page()));
        auto* next = screen->findChild<QPushButton*>(QStringLiteral("CmdGoNext"));
        ASSERT_NE(next, nullptr) << screen->objectName().toStdString();
        next->click();
        settle();
        ASSERT_NE(page(), nullptr);
    }
    std::string shown(Facility f, int row) { return cell(f, row); }

    InTempFolder engineTraces;
};

TEST_F(SameResultTest, TheNppLoadedLastGivesTheEstimateOfEveryOtherRoad) {
    newCaseLoading({Facility::Z2IZ, Facility::H2S, Facility::H2T, Facility::NPP});
    // PWR1000 makes (3000 - 150) x 0.33 = 940.5 MWe; HTSE's two units need
    // 2 x 250 = 500 MWe: the NPP covers the plant, which buys no electricity
    // and, next to the NPP, pays nothing for its heat.
    const OMCostData& om = model()[Facility::Z2IZ].om;
    EXPECT_EQ(om.ElecCharge, 0.0f);
    EXPECT_EQ(om.ThermalCharge, 0.0f);
    EXPECT_EQ(om.OMEnergyCost, 0.0f);
    EXPECT_EQ(shown(Facility::Z2IZ, kZ2izEnergyRow), "0.00E+0") << "the page shows what the estimate uses";
    const std::vector<float> first = estimated();
    const std::vector<std::string> firstTotals = totals();

    // Through the NPP's technical details and back, changing nothing.
    throughDetailScreen(Facility::NPP, kNppThermalRow);
    EXPECT_EQ(estimated(), first) << "after the technical details";
    // Through the plant's O&M screen and back.
    throughDetailScreen(Facility::Z2IZ, kZ2izOtherOMRow);
    EXPECT_EQ(estimated(), first) << "after the O&M screen";
    EXPECT_EQ(shown(Facility::Z2IZ, kZ2izEnergyRow), "0.00E+0");

    // Stored and read back, the case gives the same figures.
    const std::string file = program.file("Same.cas");
    prompter->clear();
    prompter->queuePath(file);
    find<QPushButton>("CmdStoreCase")->click();
    settle();
    ASSERT_TRUE(std::filesystem::exists(file));
    prompter->clear();
    find<QPushButton>("CmdGoPrevious")->click();
    settle();
    prompter->queuePath(file);
    click("cmdReadCase");
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(estimate(), kRunCompleted);
    EXPECT_EQ(totals(), firstTotals) << "stored and read back";

    // The NPP loaded first: the same case, the same estimate.
    prompter->queueAnswer(MsgAnswer::No);  // not stored again
    find<QPushButton>("CmdGoPrevious")->click();
    settle();
    newCaseLoading({Facility::NPP, Facility::Z2IZ, Facility::H2S, Facility::H2T});
    EXPECT_EQ(estimated(), first) << "the NPP loaded first";
}

TEST_F(SameResultTest, AnEntryWhoseChargesCannotBeWorkedOutIsRefusedWhole) {
    newCaseLoading({Facility::NPP, Facility::Z2IZ, Facility::H2S, Facility::H2T});
    const std::vector<float> before = estimated();
    const float kept = model().techZ2IZ.ProcessElec;
    const std::string keptText = shown(Facility::Z2IZ, kZ2izElecRow);
    const auto earlier = std::make_unique<CaseModel>(model());
    // 1E+37 and 3E+38 MWe a unit fit their field, but the yearly charge for
    // what the NPP does not cover fits none.
    for (const char* typed : {"1e37", "3e38"}) {
        SCOPED_TRACE(typed);
        prompter->clear();
        typeIntoCell(Facility::Z2IZ, kZ2izElecRow, typed);
        ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(prompter->messages[0].text,
                  "The energy-use charges of Z2IZ cannot be worked out:\r"
                  "a charge worked out from the values entered is too large.");
        EXPECT_EQ(model().techZ2IZ.ProcessElec, kept);
        EXPECT_EQ(model().techZ2IZ.ElecDemand, earlier->techZ2IZ.ElecDemand);
        EXPECT_EQ(model()[Facility::Z2IZ].om.ElecCharge, (*earlier)[Facility::Z2IZ].om.ElecCharge);
        EXPECT_EQ(model().stored[Facility::Z2IZ].TechDet, earlier->stored[Facility::Z2IZ].TechDet);
        EXPECT_EQ(shown(Facility::Z2IZ, kZ2izElecRow), keptText) << "the kept value is shown";
    }
    EXPECT_EQ(estimated(), before) << "the estimate of the value kept";
}

TEST_F(SameResultTest, TheUnitsOfThePlantMoveTheChargesTheNppDoesNotCover) {
    newCaseLoading({Facility::NPP, Facility::Z2IZ});
    ASSERT_EQ(model()[Facility::Z2IZ].om.ElecRate, 0.06f) << "HTSE buys electricity at 0.06 a kWh";
    // 4 units need 4 x 250 = 1000 MWe; the NPP gives 940.5: the plant buys
    // (1000 - 940.5) x 1000 x 8760 kWh = 521,220,000 kWh at 0.06 a year.
    typeIntoCell(Facility::Z2IZ, 4, "4");
    EXPECT_FLOAT_EQ(model()[Facility::Z2IZ].om.ElecCharge, 31273200.0f);
    EXPECT_EQ(shown(Facility::Z2IZ, kZ2izEnergyRow), "3.13E+7");
    typeIntoCell(Facility::Z2IZ, 4, "2");
    EXPECT_EQ(model()[Facility::Z2IZ].om.ElecCharge, 0.0f);
    EXPECT_EQ(shown(Facility::Z2IZ, kZ2izEnergyRow), "0.00E+0");
}

// Typing the electricity share the page already shows changes nothing:
// years of 10.1, 20.2, 7.3, 5 and 5 add up to the 47.6 of row 8, so they
// are kept (not spread again as 10, 10, 10, 10, 7.6) and the estimate is
// the one of the case as read.
TEST_F(SameResultTest, TypingTheElectricityShareShownKeepsItsYearsAndTheEstimate) {
    constexpr int kShareRow = 8;
    const std::vector<float> years{10.1f, 20.2f, 7.3f, 5, 5};
    {
        test::ScriptedPrompter quiet;
        CaseModel m;
        const std::string sample = std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_FourFacilities.cas";
        ASSERT_TRUE(ReadCaseFile(sample, m, quiet).ok);
        ASSERT_EQ(m[Facility::NPP].ts.ConstPeriod, 5);
        CapCostData& cap = m[Facility::NPP].cap;
        for (int y = 1; y <= 5; ++y) cap.CostPctByYearUtil[kElec][y] = years[static_cast<std::size_t>(y - 1)];
        cap.CapCostPctUtil[kElec] = 47.6f;
        ASSERT_TRUE(WriteCaseFile(program.file("Share.cas"), m, quiet));
    }
    prompter->queuePath(program.file("Share.cas"));
    click("cmdReadCase");
    ASSERT_NE(page(), nullptr);
    ASSERT_EQ(shown(Facility::NPP, kShareRow), "47.6");
    auto yearsInUse = [this] {
        const auto used = ElectricityPercentsInUse(model()[Facility::NPP].cap, 5);
        return std::vector<float>(&used[1], &used[1] + 5);
    };
    ASSERT_EQ(yearsInUse(), years);
    const std::vector<float> asRead = estimated();

    typeIntoCell(Facility::NPP, kShareRow, "47.6");
    EXPECT_EQ(yearsInUse(), years);
    EXPECT_EQ(estimated(), asRead);
}

}  // namespace
}  // namespace ovix::test
