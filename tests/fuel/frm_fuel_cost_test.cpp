// The fuel cost screen opened by its real roads on the sample case: views,
// edits refused and accepted, the recomputation after a commit, the stores
// and their flags, the closing questions and an estimate that moves with a
// price changed on the screen.

#include <cmath>
#include <memory>

#include <QScrollBar>

#include "base/numtext.h"
#include "common/scripted_prompter.h"
#include "common/temp_dir.h"
#include "engines/in_temp_folder.h"
#include "files/case_file.h"
#include "fuel_screen_fixture.h"
#include "platform/twips.h"

namespace ovix::test {
namespace {

const char* const kStartRefused = "Start time of using fuel type is before\rstart of reactor operation.\r\r"
                                  "The start time should be '1' or more;\rbut less than operating period.";
const char* const kEndRefused = "End time of using fuel type is after\rend of reactor operation.\r\r"
                                "\"To Year\" should not be more than\rthe operating period (40 years).";
const char* const kStartAfterPeriod = "Start time of using fuel type is after\rend of reactor operation.\r\r"
                                      "\"From Year\" should not be more than\rthe operating period (40 years).";

// The grid's height in twips as laid out (115 for the borders and the rows'
// heights), and the pixels it takes.
int heightTwOf(CellGrid* g) {
    const int twips = 115 + g->sumRowHeightsTw();
    EXPECT_EQ(g->height(), tw(twips));
    return twips;
}

TEST_F(FuelScreenTest, TheMenuOpensTheFrontEndOfTheSampleNPP) {
    readSample();
    openFrontEnd();
    EXPECT_EQ(fuel()->windowTitle().toStdString(), "Fuel cost for Nuclear Power Plant");
    EXPECT_EQ(state().CurFacilityTag, "NPP");
    EXPECT_EQ(state().HelpContextId, 132);
    EXPECT_FALSE(mdi()->menuEntry("mnuFEFC")->isVisible());
    EXPECT_TRUE(mdi()->menuEntry("mnuBEFC")->isVisible());
    CellGrid* ft = grid("FGFT");
    ASSERT_EQ(ft->rows(), 1);
    EXPECT_EQ(on<QLineEdit>("TxtNFT")->text(), "1");
    const std::vector<std::string> row{"1", "UO2 4.5%", "1", "40", "80000", "20000", "100", "0", "0", "0", "0",
                                       "99", "0", "0", "1", "0"};
    for (int c = 0; c < static_cast<int>(row.size()); ++c) EXPECT_EQ(ft->cellString(0, c), row[c]) << c;
    EXPECT_EQ(ft->cellString(0, 17), "Show/Edit Details");
    EXPECT_TRUE(shown("FrameFTDet"));
    EXPECT_FALSE(shown("FrameFMH"));
    EXPECT_FALSE(shown("FrameBEFC"));
    EXPECT_TRUE(shown("CmdStore_FuelCost_FE"));
    EXPECT_FALSE(shown("CmdUpDB_FuelCost_FE")) << "a read case updates no library";
    EXPECT_TRUE(shown("CmdGoNext_0"));

    // The process heads and the purchase sub heads of the type.
    openSubHeads(0, 1);
    EXPECT_TRUE(shown("FrameFMH"));
    EXPECT_TRUE(shown("FrameFSH"));
    EXPECT_EQ(grid("FGFMH")->cellString(1, 1), "1871.8");
    EXPECT_EQ(grid("FGFMH")->cellString(0, 1), "Cost in USD/kg(**)");
    EXPECT_EQ(grid("FGFSH")->cellString(1, 0), "Rate of NatOrLEU Purchase (USD/kg)");
    EXPECT_EQ(grid("FGFSH")->cellString(1, 1), "200");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());

    // Leaving with nothing changed asks nothing and gives the entry back.
    menu("mnuMainPage");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_TRUE(mdi()->menuEntry("mnuFEFC")->isVisible());
}

// From Year 50 and To Year 41 at the sample's operating period of 40 are
// refused where they are typed, with real keys in the fuel-type grid: the
// editor stays open with the text typed, the cell and the case keep the
// figures before, and the message names the column and the period. The
// last year of operation stands in either.
TEST_F(FuelScreenTest, YearsOutsideTheOperatingPeriodAreRefusedAtTheCommit) {
    readSample();
    openFrontEnd();
    ASSERT_EQ(model().schedule.OperPeriod, 40);
    ASSERT_TRUE(model().stored.FuelCostFE);
    const std::string before = WriteCaseBytes(model());
    CellEditor& e = fuel()->cellEditor();

    edit("FGFT", 0, 2, "0");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{kStartRefused});
    EXPECT_EQ(prompter->messages[0].title, "OVIX");
    EXPECT_TRUE(e.isOpen()) << "the editor stays open with the refused text";
    EXPECT_EQ(e.text(), "0");
    EXPECT_EQ(grid("FGFT")->cellString(0, 2), "1");
    EXPECT_TRUE(model().stored.FuelCostFE);

    prompter->clear();
    commit("50");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{kStartAfterPeriod});
    EXPECT_EQ(prompter->messages[0].title, "OVIX");
    EXPECT_TRUE(e.isOpen());
    EXPECT_EQ(e.text(), "50");
    EXPECT_EQ(grid("FGFT")->cellString(0, 2), "1");
    EXPECT_TRUE(model().stored.FuelCostFE);
    EXPECT_EQ(WriteCaseBytes(model()), before);
    e.cancel();

    prompter->clear();
    edit("FGFT", 0, 3, "41");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{kEndRefused});
    EXPECT_EQ(grid("FGFT")->cellString(0, 3), "40");
    EXPECT_TRUE(model().stored.FuelCostFE);
    EXPECT_EQ(WriteCaseBytes(model()), before);
    prompter->clear();
    commit("40");
    EXPECT_TRUE(prompter->messages.empty());
    EXPECT_FALSE(e.isOpen());
    edit("FGFT", 0, 2, "40");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(grid("FGFT")->cellString(0, 2), "40");
    press("CmdStore_FuelCost_FE");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model().fuelFE.FuelStartYr[1], 40);
    EXPECT_EQ(model().fuelFE.FuelEndYr[1], 40);
}

// The operating period shortened on the main page below the years a fuel
// type holds: the fuel screen's Store names the column, the type and both
// figures, and keeps the years the type holds (the estimate takes them
// within the period, as a case read back would).
TEST_F(FuelScreenTest, TheStoreNamesTheYearsBeyondAShortenedPeriod) {
    readSample();
    openFrontEnd();
    edit("FGFT", 0, 2, "35");
    press("CmdStore_FuelCost_FE");
    ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    press("CmdGoNext_0");
    ASSERT_NE(page(), nullptr);
    enterInto(QStringLiteral("TxtTPOp"), QStringLiteral("30"));
    openFrontEnd();
    ASSERT_EQ(model().schedule.OperPeriod, 30);
    prompter->clear();
    press("CmdStore_FuelCost_FE");
    EXPECT_EQ(prompter->texts(),
              (std::vector<std::string>{
                  "Start time of using fuel type is grater than\roperating period of the reactor.\r\r"
                  "\"From Year\" of fuel type 1 (35) is after the operating period of 30 years.\r"
                  "Please change the start period.",
                  "End time of using fuel type is greater than\roperating period of the reactor.\r\r"
                  "\"To Year\" of fuel type 1 (40) is after the operating period of 30 years.\r"
                  "Please change the end period."}));
    EXPECT_EQ(model().fuelFE.FuelStartYr[1], 35);
    EXPECT_EQ(model().fuelFE.FuelEndYr[1], 40);
    EXPECT_TRUE(model().stored.FuelCostFE);
}

// Years that would leave a fuel type no year of operation are refused at
// the commit in the screen's manner: the editor stays open with the text,
// nothing reaches the cell, the case or the stored flag.
TEST_F(FuelScreenTest, YearsThatLeaveATypeNoYearOfOperationAreRefusedAtTheCommit) {
    readSample();
    openFrontEnd();
    const std::string before = WriteCaseBytes(model());
    CellEditor& e = fuel()->cellEditor();
    struct C {
        int col;
        const char* typed;
        const char* said;
    } cases[] = {
        {3, "-40", "End time of using fuel type is before\rstart of reactor operation.\r\r"
                   "The end time should be '1' or more\rand not before the start time."},
        {3, "0", "End time of using fuel type is before\rstart of reactor operation.\r\r"
                 "The end time should be '1' or more\rand not before the start time."},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.typed);
        prompter->clear();
        if (e.isOpen()) e.cancel();
        edit("FGFT", 0, c.col, QString::fromLatin1(c.typed));
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{c.said});
        EXPECT_TRUE(e.isOpen());
        EXPECT_EQ(e.text().toStdString(), c.typed);
        EXPECT_EQ(grid("FGFT")->cellString(0, 3), "40");
        EXPECT_TRUE(model().stored.FuelCostFE);
        EXPECT_EQ(WriteCaseBytes(model()), before);
    }
    // 30 to 10: the end year first, then the start year after it.
    e.cancel();
    prompter->clear();
    edit("FGFT", 0, 2, "30");
    EXPECT_TRUE(prompter->messages.empty());
    edit("FGFT", 0, 3, "10");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{"End time of using fuel type is before\rits start time."
                                                          "\r\rThe end time should not be before the start time."});
    EXPECT_EQ(grid("FGFT")->cellString(0, 3), "40");
    e.cancel();
    edit("FGFT", 0, 2, "5");
    edit("FGFT", 0, 3, "10");
    prompter->clear();
    edit("FGFT", 0, 2, "30");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{"Start time of using fuel type is after\rits end time."
                                                          "\r\rThe start time should not be after the end time."});
    EXPECT_EQ(grid("FGFT")->cellString(0, 2), "5");
}

// A start year before the first operating year, whatever the text (a
// negative year, 0, nothing, no number at all), gets the fuel screen's own
// message at the commit; the editor stays open with the text typed, and
// nothing reaches the cell, the case or the stored flag.
TEST_F(FuelScreenTest, AStartYearBelowOneGetsTheFuelScreensOwnMessageAndTheEditorStaysOpen) {
    readSample();
    openFrontEnd();
    ASSERT_TRUE(model().stored.FuelCostFE);
    const std::string before = WriteCaseBytes(model());
    CellEditor& e = fuel()->cellEditor();
    for (const char* typed : {"-3", "0", "", "abc"}) {
        SCOPED_TRACE(std::string("\"") + typed + "\"");
        prompter->clear();
        if (e.isOpen()) e.cancel();
        edit("FGFT", 0, 2, QString::fromLatin1(typed));
        ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(prompter->messages[0].text, kStartRefused);
        EXPECT_EQ(prompter->messages[0].title, "OVIX");
        EXPECT_EQ(prompter->messages[0].icon, MsgIcon::None);
        EXPECT_TRUE(e.isOpen());
        EXPECT_EQ(e.grid(), grid("FGFT"));
        EXPECT_EQ(e.col(), 2);
        EXPECT_EQ(e.text().toStdString(), typed);
        EXPECT_EQ(grid("FGFT")->cellString(0, 2), "1");
        EXPECT_TRUE(model().stored.FuelCostFE);
        EXPECT_EQ(WriteCaseBytes(model()), before);
    }
}

TEST_F(FuelScreenTest, ADescriptionThatCannotGoIntoAFileIsRefusedAndTheOldOneShown) {
    readSample();
    openFrontEnd();
    edit("FGFT", 0, 1, "UO2, 4.5%");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].title, "Invalid entry");
    EXPECT_EQ(grid("FGFT")->cellString(0, 1), "UO2 4.5%");
    EXPECT_TRUE(model().stored.FuelCostFE);
}

// Feed assay 0.72 % with tails 0.25 % and product 4.5 %: F = 0.0425 / 0.0047
// = 9.042554; V(x) = (1 - 2x) ln((1 - x) / x) gives 6.7996 SWU, 6.8 at 2
// decimals; enrichment 6.8 x 120 / 0.99 = 824.24; purchase 200 x F / 0.99 /
// 0.995 = 1835.96.
TEST_F(FuelScreenTest, AValidFeedAssayShowsTheNewSeparativeWorkAndEnrichmentCost) {
    readSample();
    openFrontEnd();
    openSubHeads(0, 3);
    ASSERT_EQ(grid("FGFSH")->cellString(1, 0), "Feed Assay- mass fraction (%)");
    edit("FGFSH", 1, 1, "0.72");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(grid("FGFSH")->cellString(4, 1), "6.8");
    EXPECT_EQ(grid("FGFMH")->cellString(3, 1), "824.24");
    EXPECT_EQ(grid("FGFMH")->cellString(1, 1), "1835.96");
    EXPECT_FLOAT_EQ(model().fuelFE.CostEnrKg[1], 824.24f);
    EXPECT_FLOAT_EQ(model().fuelFE.FeedAssay[1], 0.0072f);
    EXPECT_FALSE(model().stored.FuelCostFE);

    // A feed assay below the tails assay is refused and never stored.
    edit("FGFSH", 1, 1, "0.2");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].title, "Invalid entry");
    EXPECT_EQ(grid("FGFSH")->cellString(1, 1), "0.72");
    EXPECT_FLOAT_EQ(model().fuelFE.FeedAssay[1], 0.0072f);
    EXPECT_FLOAT_EQ(model().fuelFE.SWUperKg[1], 6.8f);
}

// Natural uranium on the NPP sample: "Enrichment- mass fraction (%)" 0.711
// at its feed assay of 0.711 and tails of 0.25 is taken. A product equal to
// its feed is not enriched: the feed factor is (0.00711 - 0.0025) /
// (0.00711 - 0.0025) = 1 and there is no separative work. At the sample's
// rates (purchase 200 and conversion 15 a kg of natural uranium, fabrication
// loss 1 %, conversion loss 0.5 %, no enrichment loss, 120 a SWU), by hand:
// purchase 200 / (0.99 x 0.995) = 200 / 0.98505 = 203.0354, 203.04;
// conversion 15 / 0.98505 = 15.2277, 15.23; enrichment 0 x 120 / 0.99 = 0.
// A product of 0.70, below the feed, is still refused. Stored, estimated,
// written to a case file and read back, the estimate is the same.
TEST_F(FuelScreenTest, NaturalUraniumIsTakenAndEstimatedLiveAndReadBackAlike) {
    InTempFolder traces;
    const std::vector<std::string> completed{
        "Nuclear Power Plant seamless completed",
        "Details of Hydrogen generation plant are not provided.\r\rOnly energy Cost fom Nuclear power plant will be "
        "calculated.\r\rTo calculate cost of hydrogen generation,Please enter at least Hydrogen generation plant "
        "details."};
    readSample("Sample_NPPOnly.cas");
    openFrontEnd();
    openSubHeads(0, 3);
    ASSERT_EQ(grid("FGFSH")->cellString(1, 1), "0.711");
    ASSERT_EQ(grid("FGFSH")->cellString(2, 1), "0.25");
    ASSERT_EQ(grid("FGFSH")->cellString(3, 0), "Enrichment- mass fraction (%)");
    ASSERT_EQ(grid("FGFSH")->cellString(3, 1), "4.5");
    const auto held = std::make_unique<FuelCostFEData>(model().fuelFE);

    edit("FGFSH", 3, 1, "0.70");
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{"Assays should be 0 < tail assay < feed assay <= enrichment < 100 %.\r"
                                       "The assay is not taken.\r\rThe previous value is kept."});
    EXPECT_EQ(grid("FGFSH")->cellString(3, 1), "4.5");
    EXPECT_TRUE(model().fuelFE == *held);

    prompter->clear();
    edit("FGFSH", 3, 1, "0.711");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    const FuelCostFEData& fe = model().fuelFE;
    EXPECT_EQ(fe.EnrichAssay[1], fe.FeedAssay[1]);
    EXPECT_EQ(fe.FeedFactor[1], 1.0f);
    EXPECT_EQ(fe.SWUperKg[1], 0.0f);
    EXPECT_EQ(grid("FGFSH")->cellString(4, 1), "0");
    EXPECT_EQ(grid("FGFMH")->cellString(1, 1), "203.04");
    EXPECT_EQ(grid("FGFMH")->cellString(2, 1), "15.23");
    EXPECT_EQ(grid("FGFMH")->cellString(3, 1), "0");
    EXPECT_EQ(fe.CostPurchKg[1], 203.04f);
    EXPECT_EQ(fe.CostConvKg[1], 15.23f);
    EXPECT_EQ(fe.CostEnrKg[1], 0.0f);

    press("CmdStore_FuelCost_FE");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(fe.FuelSHValue[1](3, 3), fe.FuelSHValue[1](3, 1));
    EXPECT_EQ(fe.FuelSHValue[1](3, 4), 0.0f);
    press("CmdGoNext_0");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(estimate(), completed);
    const RunResults live = model().results;
    EXPECT_GT(live.ElecCost.Fuel, 0.0f);

    const std::string file = storeCase("Natural.cas");
    goBack();
    prompter->queuePath(file);
    click("cmdReadCase");
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model().fuelFE.FeedFactor[1], 1.0f);
    EXPECT_EQ(model().fuelFE.SWUperKg[1], 0.0f);
    EXPECT_EQ(model().fuelFE.CostPurchKg[1], 203.04f);
    EXPECT_EQ(model().fuelFE.CostConvKg[1], 15.23f);
    EXPECT_EQ(model().fuelFE.CostEnrKg[1], 0.0f);
    EXPECT_EQ(estimate(), completed);
    EXPECT_TRUE(model().results == live) << "stored and read back";
}

// The store captures every type's heads again, so the per-kg costs the run
// takes are the head costs the grid shows, for each type.
TEST_F(FuelScreenTest, AFrontEndStoreOverTwoTypesLeavesThePerKgCostsEqualToTheHeadCosts) {
    readSample();
    FuelCostFEData& fe = model().fuelFE;
    fe.NFuelTypes = 2;
    fe.FuelTypeName[2] = "MOX";
    fe.FuelStartYr[2] = 20;
    fe.FuelEndYr[2] = 40;
    for (int k = 0; k < 4; ++k) fe.FuelProcessSelected(2, k) = 1;
    fe.FuelNMainHeads[2] = 4;
    for (int h = 1; h <= 4; ++h) fe.FuelMHCost(2, h) = 100.0f * h + 0.25f;
    // Enriched from assays that give a feed factor, so the Store has
    // nothing to say of them.
    fe.FuelNSubHeads(2, 3) = 5;
    fe.FuelSHValue[2](3, 1) = 0.711f;
    fe.FuelSHValue[2](3, 2) = 0.25f;
    fe.FuelSHValue[2](3, 3) = 4.5f;
    for (int t = 1; t <= 2; ++t) fe.CostPurchKg[t] = fe.CostConvKg[t] = fe.CostEnrKg[t] = fe.CostFabKg[t] = -1;
    openFrontEnd();
    press("CmdStore_FuelCost_FE");
    EXPECT_TRUE(model().stored.FuelCostFE);
    EXPECT_FALSE(shown("FrameFMH"));
    for (int t = 1; t <= 2; ++t) {
        clickGrid("FGFT", t - 1, 17);
        CellGrid* heads = grid("FGFMH");
        const std::array<float, 4> perKg{fe.CostPurchKg[t], fe.CostConvKg[t], fe.CostEnrKg[t], fe.CostFabKg[t]};
        for (int h = 1; h <= 4; ++h) {
            EXPECT_EQ(perKg[static_cast<std::size_t>(h - 1)], fe.FuelMHCost(t, h)) << t << " " << h;
            EXPECT_EQ(heads->cellString(h, 1), ordinaryText(perKg[static_cast<std::size_t>(h - 1)])) << t << " " << h;
        }
    }
    EXPECT_FLOAT_EQ(fe.CostFabKg[2], 400.25f);
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
}

TEST_F(FuelScreenTest, FuelTypesGrowToFourAndACaseWithFiveCannotGrow) {
    readSample();
    openFrontEnd();
    for (int i = 0; i < 3; ++i) press("cmdAdd");
    EXPECT_EQ(grid("FGFT")->rows(), 4);
    EXPECT_EQ(on<QLineEdit>("TxtNFT")->text(), "4");
    EXPECT_EQ(grid("FGFT")->cellString(3, 0), "4");
    EXPECT_TRUE(prompter->messages.empty());
    model().stored.FuelCostFE = true;
    press("cmdAdd");
    EXPECT_EQ(grid("FGFT")->rows(), 4);
    EXPECT_EQ(prompter->messages.size(), 1u) << "the refusal says so";
    EXPECT_FALSE(model().stored.FuelCostFE);
    press("cmdRemove");
    EXPECT_EQ(grid("FGFT")->rows(), 3);

    prompter->queueAnswer(MsgAnswer::No);  // the front end not stored
    menu("mnuMainPage");
    model().fuelFE.NFuelTypes = 5;
    model().stored.FuelCostFE = true;
    prompter->clear();
    openFrontEnd();
    EXPECT_EQ(grid("FGFT")->rows(), 5);
    press("cmdAdd");
    EXPECT_EQ(grid("FGFT")->rows(), 5);
}

// A fuel type keeps its four process heads only: "Insert Major Head" says
// why and adds no row (none to vanish at the next fill), and none of the four
// is deleted.
TEST_F(FuelScreenTest, NoMajorHeadIsInsertedAndNoProcessHeadDeleted) {
    readSample();
    openFrontEnd();
    clickGrid("FGFT", 0, 17);
    const bool stored = model().stored.FuelCostFE;
    press("CmdAddMainHead");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text,
              "A fuel type has only the four process heads (purchase, conversion, enrichment and fabrication):\r"
              "the cost per kg of fuel is computed from them, and no other head is kept.\r\r"
              "No major head is inserted.");
    EXPECT_EQ(grid("FGFMH")->rows(), 5);
    EXPECT_FALSE(shown("TxtAddMainHead"));
    EXPECT_EQ(model().fuelFE.FuelNMainHeads[1], 4);
    EXPECT_EQ(model().stored.FuelCostFE, stored);

    prompter->clear();
    clickGrid("FGFMH", 2, 0);
    QTest::mouseClick(on("FrameFMH"), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(shown("CmdDelMainHead"));
    press("CmdDelMainHead");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_NE(prompter->messages[0].text.find("cannot be deleted"), std::string::npos);
    EXPECT_EQ(grid("FGFMH")->rows(), 5);
    EXPECT_EQ(model().fuelFE.FuelNMainHeads[1], 4);
}

// The sample's back end is direct disposal: the reprocessing row hidden.
TEST_F(FuelScreenTest, TheBackEndGridFollowsTheOptionAndAnyChangeOfItClearsTheFlag) {
    readSample();
    openBackEnd();
    EXPECT_EQ(state().HelpContextId, 133);
    EXPECT_FALSE(shown("FrameFTDet"));
    EXPECT_TRUE(shown("FrameBEFC"));
    EXPECT_TRUE(shown("CmdStore_FuelCost_BE"));
    EXPECT_TRUE(shown("CmdGoNext_1"));
    CellGrid* bee = grid("FGBEE");
    EXPECT_TRUE(on<QRadioButton>("OptBEFC_0")->isChecked());
    EXPECT_EQ(heightTwOf(bee), 1315);
    EXPECT_FALSE(shown("FrameBERev"));
    EXPECT_EQ(bee->cellString(1, 1), "50");
    EXPECT_EQ(bee->cellString(1, 2), "USD/kg");
    EXPECT_EQ(grid("FGBER")->cellString(1, 2), "Cur/kg");
    EXPECT_TRUE(model().stored.FuelCostBE);

    // By mouse.
    auto* repro = on<QRadioButton>("OptBEFC_1");
    QTest::mouseClick(repro, Qt::LeftButton, {}, QPoint(8, repro->height() / 2));
    settle();
    EXPECT_TRUE(repro->isChecked());
    EXPECT_EQ(heightTwOf(bee), 1675);
    EXPECT_TRUE(shown("FrameBERev"));
    EXPECT_FALSE(model().stored.FuelCostBE);

    // The store under reprocessing warns about the empty revenue cells in order.
    press("CmdStore_FuelCost_BE");
    EXPECT_EQ(prompter->texts().size(), 3u);
    EXPECT_NE(prompter->texts()[0].find("\"cost or recovered U\""), std::string::npos);
    EXPECT_TRUE(model().stored.FuelCostBE);
    EXPECT_EQ(model().fuelBE.BackEndOption, 1);

    // By keyboard.
    auto* direct = on<QRadioButton>("OptBEFC_0");
    direct->setFocus();
    QTest::keyClick(direct, Qt::Key_Space);
    settle();
    EXPECT_TRUE(direct->isChecked());
    EXPECT_EQ(heightTwOf(bee), 1315);
    EXPECT_FALSE(model().stored.FuelCostBE);

    // A commit in a back-end grid clears the back end's flag only.
    press("CmdStore_FuelCost_BE");
    edit("FGBEE", 3, 1, "650");
    EXPECT_FALSE(model().stored.FuelCostBE);
    EXPECT_TRUE(model().stored.FuelCostFE);
    edit("FGBEE", 3, 1, "-5");
    EXPECT_EQ(bee->cellString(3, 1), "650") << "a negative charge is refused";
    // At the rate of 1 the largest 4-byte figure is filed as
    // 3.40282346638529E+38 US dollars, which reads as more than a 4-byte
    // field holds: refused where it is typed, naming the charge.
    prompter->clear();
    edit("FGBEE", 3, 1, "3.4028234e38");
    EXPECT_EQ(bee->cellString(3, 1), "650") << "a charge no file gives back is refused";
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text.rfind("The figure entered for \"Waste Disposal Charges\", 3.4028235E+38", 0),
              0u)
        << prompter->messages[0].text;
}

TEST_F(FuelScreenTest, ClosingAsksForEachUnstoredSideFrontEndFirst) {
    readSample();
    openFrontEnd();
    edit("FGFT", 0, 4, "90000");
    on<QRadioButton>("OptFEBE_1")->click();
    edit("FGBEE", 1, 1, "55");
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::Yes);
    prompter->queueAnswer(MsgAnswer::No);
    menu("mnuMainPage");
    const auto texts = prompter->texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].rfind("Front end fuel cost details for NPP are not stored", 0), 0u);
    EXPECT_EQ(texts[1].rfind("Back end fuel cost details for NPP are not stored", 0), 0u);
    EXPECT_FLOAT_EQ(model().fuelFE.FuelInitialLoad[1], 90000.0f);
    EXPECT_TRUE(model().stored.FuelCostFE);
    EXPECT_FLOAT_EQ(model().fuelBE.SpentFuelTransCharge, 50.0f);
    EXPECT_FALSE(model().stored.FuelCostBE);
}

TEST_F(FuelScreenTest, HelpShowsTheViewsTopicThenTheCasesTopic) {
    readSample();
    openFrontEnd();
    press("cmdHlpFuelCostDet");
    press("cmdHlpFuelCostDet");
    EXPECT_EQ(help.shown, (std::vector<int>{132, 4}));
}

// The estimate's figures of the NPP and of its shares in the hydrogen
// facilities.
struct FuelFigures {
    float elec, heat, z2iz, h2s, h2t;
};
struct OtherFigures {
    std::array<float, 6> elec, heat, z2iz;
};

FuelFigures fuelFigures(const RunResults& r) {
    return {r.ElecCost.Fuel, r.ThermCost.Fuel, r.NPPShareZ2IZ.Fuel, r.NPPShareH2S.Fuel, r.NPPShareH2T.Fuel};
}
OtherFigures otherFigures(const RunResults& r) {
    auto six = [](const EnergyCostParts& p) {
        return std::array<float, 6>{p.Debt, p.Equity, p.OM, p.Refurb, p.Consum, p.Decom};
    };
    return {six(r.ElecCost), six(r.ThermCost), six(r.NPPShareZ2IZ)};
}

// The fuel part is linear in the purchase cost per kg: with the purchase
// rate of 200 doubled to 400 the part rises by exactly what the purchase
// adds over a run with a rate of 0 (its share), and the purchase cost per
// kg doubles: 400 x 9.219088 / 0.99 / 0.995 = 3743.60. Every other part
// stays as it was.
TEST_F(FuelScreenTest, DoublingTheUraniumPriceRaisesTheFuelPartsByThePurchaseShare) {
    InTempFolder traces;
    readSample();
    auto runWithRate = [&](const char* rate) {
        storePurchaseRate(rate);
        prompter->clear();
        find<QPushButton>("CmdQuickEst")->click();
        settle();
        EXPECT_EQ(prompter->texts().size(), 4u) << ::testing::PrintToString(prompter->texts());
        prompter->clear();
        return model().results;
    };
    const RunResults atZero = runWithRate("0");
    EXPECT_FLOAT_EQ(model().fuelFE.CostPurchKg[1], 0.0f);
    const RunResults at200 = runWithRate("200");
    EXPECT_FLOAT_EQ(model().fuelFE.CostPurchKg[1], 1871.8f);
    const RunResults at400 = runWithRate("400");
    EXPECT_FLOAT_EQ(model().fuelFE.CostPurchKg[1], 3743.6f);

    const FuelFigures f0 = fuelFigures(atZero), f1 = fuelFigures(at200), f2 = fuelFigures(at400);
    const std::array<std::array<float, 3>, 5> parts{{{f0.elec, f1.elec, f2.elec},
                                                      {f0.heat, f1.heat, f2.heat},
                                                      {f0.z2iz, f1.z2iz, f2.z2iz},
                                                      {f0.h2s, f1.h2s, f2.h2s},
                                                      {f0.h2t, f1.h2t, f2.h2t}}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto& p = parts[i];
        const float share = p[1] - p[0];
        EXPECT_NEAR(p[2] - p[1], share, 2e-5 * std::fabs(p[2]) + 1e-9) << "part " << i;
        if (i < 3) {
            EXPECT_GT(share, 0.0f) << "part " << i;
        }
    }
    // The shares in the hydrogen facilities move in proportion to the NPP's heat.
    EXPECT_NEAR(f2.z2iz / f1.z2iz, f2.heat / f1.heat, 1e-4);
    const OtherFigures o1 = otherFigures(at200), o2 = otherFigures(at400);
    EXPECT_EQ(o1.elec, o2.elec);
    EXPECT_EQ(o1.heat, o2.heat);
    EXPECT_EQ(o1.z2iz, o2.z2iz);
    for (auto part : {&H2CostParts::Debt, &H2CostParts::Equity, &H2CostParts::OM, &H2CostParts::Decom})
        EXPECT_EQ(at200.H2CostZ2IZ.*part, at400.H2CostZ2IZ.*part);
}

}  // namespace
}  // namespace ovix::test

namespace ovix::test {
namespace {

// The main page's fuel-cost cell leads to the purchase rates of the first
// fuel type, where an edit recomputes that type's purchase cost at once:
// 300 x 9.219088 / 0.99 / 0.995 = 2807.70.
TEST_F(FuelScreenTest, TheMainPagesFuelCostCellOpensThePurchaseRatesOfTheFirstType) {
    readSample();
    constexpr int kFuelCostRow = 9, kEditCol = 2;
    clickCell(Facility::NPP, kFuelCostRow, kEditCol);
    ASSERT_NE(fuel(), nullptr);
    EXPECT_TRUE(on<QRadioButton>("OptFEBE_0")->isChecked());
    EXPECT_TRUE(shown("FrameFMH"));
    EXPECT_TRUE(shown("FrameFSH"));
    EXPECT_EQ(fuel()->ftRow(), 0);
    EXPECT_EQ(fuel()->fmhRow(), 1);
    EXPECT_EQ(grid("FGFSH")->cellString(1, 1), "200");
    edit("FGFSH", 1, 1, "300");
    EXPECT_EQ(grid("FGFMH")->cellString(1, 1), "2807.7");
    EXPECT_FLOAT_EQ(model().fuelFE.CostPurchKg[1], 2807.7f);
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
}

}  // namespace
}  // namespace ovix::test

namespace ovix::test {
namespace {

// On an 800 x 600 display both bars appear; the horizontal one at its end
// shifts the frames by half the screen's width, and back.
TEST_F(FuelScreenTest, ASmallDisplayGetsScrollBarsThatShiftTheFrames) {
    start(ShellSetup{800, 600});
    clearRecords();
    copyShippedLibrary();
    readSample();
    openFrontEnd();
    auto* h = on<QScrollBar>("HScroll1");
    auto* v = on<QScrollBar>("VScroll1");
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(v->isVisible());
    QWidget* options = on("FrameOptions");
    QWidget* types = on("FrameFTDet");
    ASSERT_EQ(options->x(), tw(120));
    h->setValue(1);
    const int shiftTw = pixelsToTwips(fuel()->width()) / 2;
    EXPECT_EQ(options->x(), tw(120 - shiftTw));
    EXPECT_EQ(types->x(), tw(120 - shiftTw));
    h->setValue(0);
    EXPECT_EQ(options->x(), tw(120));
    EXPECT_EQ(types->x(), tw(120));
}

}  // namespace
}  // namespace ovix::test

namespace ovix::test {
namespace {

// In a new case the update buttons show; an existing library file is
// replaced only on Yes, and the capture before it has taken effect either way.
TEST_F(FuelScreenTest, TheLibraryUpdateAsksBeforeReplacingTheEntrysFile) {
    newCase();
    tick(Facility::NPP);
    loadShippedEntry(Facility::NPP);
    openFrontEnd();
    ASSERT_TRUE(shown("CmdUpDB_FuelCost_FE"));
    const std::string file = program.file("DataBase/NPP/PWR1000/PWR1000_FCFE.dbf");
    const auto before = std::filesystem::last_write_time(file);
    edit("FGFT", 0, 4, "90000");
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::No);
    press("CmdUpDB_FuelCost_FE");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text.rfind("Database already exist.", 0), 0u);
    EXPECT_EQ(std::filesystem::last_write_time(file), before);
    EXPECT_FLOAT_EQ(model().fuelFE.FuelInitialLoad[1], 90000.0f);
    EXPECT_TRUE(model().stored.FuelCostFE);

    on<QRadioButton>("OptFEBE_1")->click();
    EXPECT_TRUE(shown("CmdUpDB_FuelCost_BE"));
    EXPECT_FALSE(shown("CmdUpDB_FuelCost_FE"));
}

}  // namespace
}  // namespace ovix::test

namespace ovix::test {
namespace {

// A fabrication loss of 99.999999 % is held as 100 % in 4 bytes (the 4-byte
// value below 100 is 99.99999237): it is refused in the words 100 gets, the
// cell shows the loss kept and nothing of the case changes, its stored flag
// included.
TEST_F(FuelScreenTest, AFabricationLossHeldAs100IsRefusedAs100Is) {
    readSample();
    openFrontEnd();
    clickGrid("FGFT", 0, 17);
    const std::string keptText = grid("FGFMH")->cellString(4, 3);
    const std::string bytes = WriteCaseBytes(model());
    for (const char* typed : {"100", "99.999999"}) {
        SCOPED_TRACE(typed);
        prompter->clear();
        edit("FGFMH", 4, 3, typed);
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{"A process loss should be less than 100 %.\r\r"
                                                              "The previous value is kept."});
        fuel()->cellEditor().cancel();
        EXPECT_EQ(grid("FGFMH")->cellString(4, 3), keptText);
        EXPECT_EQ(WriteCaseBytes(model()), bytes);
        EXPECT_TRUE(model().stored.FuelCostFE);
    }
}

// Figures typed with more digits than the 7-digit texts the grids show them
// in: an initial load of 12345678 kg and a waste disposal charge of 12345678
// (shown 1.234568E+07, whose text alone reads 12345680), a fresh-fuel share
// of 12.3456789 % (shown 12.34568, which alone reads the fraction 0.1234568)
// and a conversion loss of 1.2345678 % (shown 1.234568). The first stores
// keep them as typed; the screen reopened by its menu entry and stored with
// nothing typed keeps every figure, so the case writes the same bytes.
TEST_F(FuelScreenTest, FiguresBeyondTheirSevenDigitTextsStayWhenStoredWithNothingTyped) {
    readSample();
    openFrontEnd();
    edit("FGFT", 0, 4, "12345678");
    edit("FGFT", 0, 6, "12.3456789");
    clickGrid("FGFT", 0, 17);
    edit("FGFMH", 2, 3, "1.2345678");
    press("CmdStore_FuelCost_FE");
    on<QRadioButton>("OptFEBE_1")->click();
    settle();
    edit("FGBEE", 3, 1, "12345678");
    press("CmdStore_FuelCost_BE");
    ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());

    const FuelCostFEData& fe = model().fuelFE;
    auto expectTyped = [&](const char* when) {
        EXPECT_EQ(fe.FuelInitialLoad[1], 12345678.0f) << when;
        EXPECT_EQ(fe.FreshComp[1][kNatOrLEU], 0.123456789f) << when;
        // The per cent as typed, its fraction as a case read gives it.
        EXPECT_EQ(fe.FuelMHLoss(1, 2), 1.2345678f) << when;
        EXPECT_EQ(fe.LossConv[1], 0.012345678f) << when;
        EXPECT_EQ(model().fuelBE.WasteDisposalCharge, 12345678.0f) << when;
    };
    expectTyped("typed and stored");
    const std::string stored = WriteCaseBytes(model());

    menu("mnuMainPage");
    openFrontEnd();
    EXPECT_EQ(grid("FGFT")->cellString(0, 4), "1.234568E+07");
    EXPECT_EQ(grid("FGFT")->cellString(0, 6), "12.34568");
    press("CmdStore_FuelCost_FE");
    on<QRadioButton>("OptFEBE_1")->click();
    settle();
    EXPECT_EQ(grid("FGBEE")->cellString(3, 1), "1.234568E+07");
    press("CmdStore_FuelCost_BE");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    expectTyped("stored again with nothing typed");
    EXPECT_EQ(WriteCaseBytes(model()), stored);
}

// A case file holds its 4-byte figures in their 7-digit texts. Read back,
// its fuel screen opened by the menu and stored with nothing typed, the case
// keeps every figure the file gave: the per cent shares and losses the
// screen shows go back into the very fractions read, not into their
// neighbours (which the file's 7-digit texts would not even show).
TEST_F(FuelScreenTest, ACaseReadAndStoredOnTheFuelScreenWithNothingTypedKeepsTheFiguresRead) {
    readSample();
    {
        // The file's 0.1234568 shows 12.34568 %, which divided by 100 in 4
        // bytes is the next 4-byte value up; 1.57 % divided by 100 and
        // multiplied back in 4 bytes is not the 4-byte 1.57 either.
        FuelCostFEData& typed = model().fuelFE;
        typed.FuelInitialLoad[1] = 12345678.0f;
        typed.FreshComp[1][kNatOrLEU] = 0.123456789f;
        typed.FuelEscal[1] = 0.123456789f;
        typed.FuelMHLoss(1, 2) = 1.57f;
    }
    TempDir out;
    const std::string path = out.file("typed.cas");
    ScriptedPrompter sink;
    ASSERT_TRUE(WriteCaseFile(path, model(), sink));

    start(ShellSetup{});
    clearRecords();
    prompter->queuePath(path);
    click("cmdReadCase");
    ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    const auto kept = std::make_unique<FuelCostFEData>(model().fuelFE);
    const FuelCostFEData& read = *kept;
    ASSERT_EQ(read.FreshComp[1][kNatOrLEU], 0.1234568f);
    ASSERT_EQ(read.FuelMHLoss(1, 2), 1.57f);
    const std::string bytes = WriteCaseBytes(model());
    openFrontEnd();
    clickGrid("FGFT", 0, 17);
    press("CmdStore_FuelCost_FE");
    on<QRadioButton>("OptFEBE_1")->click();
    settle();
    press("CmdStore_FuelCost_BE");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    const FuelCostFEData& fe = model().fuelFE;
    EXPECT_EQ(fe.FuelInitialLoad[1], read.FuelInitialLoad[1]);
    EXPECT_EQ(fe.FreshComp[1][kNatOrLEU], read.FreshComp[1][kNatOrLEU]);
    EXPECT_EQ(fe.FuelEscal[1], read.FuelEscal[1]);
    EXPECT_EQ(fe.FuelMHLoss(1, 2), read.FuelMHLoss(1, 2));
    EXPECT_EQ(fe.LossConv[1], read.LossConv[1]);
    EXPECT_EQ(WriteCaseBytes(model()), bytes);
}

// The fuel screen carries some figures of a case file in boxes it never
// shows (the first core's fuel charge recovery rate and years, each type's
// reference year and escalation), which no calculation uses and nobody can
// type. Read as -3 years, a rate of -200 % or 150 %, a reference year of
// -3: the front end's Store says nothing of them and keeps them as read,
// the case stored reads them back, and the estimate is the sample's.
TEST_F(FuelScreenTest, FiguresOfBoxesTheScreenNeverShowsAreStoredAsReadWithoutAWord) {
    InTempFolder traces;
    readSample();
    ASSERT_EQ(estimate(), kAllFourCompleted);
    const RunResults sample = model().results;
    goBack();

    const struct {
        const char* name;
        void (*set)(FuelCostFEData&);
        bool (*kept)(const FuelCostFEData&);
    } cases[] = {
        {"recovery years -3", [](FuelCostFEData& fe) { fe.FuelRecoYrs = -3; },
         [](const FuelCostFEData& fe) { return fe.FuelRecoYrs == -3; }},
        {"recovery rate -200 %", [](FuelCostFEData& fe) { fe.FuelChgRecoInt = -2; },
         [](const FuelCostFEData& fe) { return fe.FuelChgRecoInt == -2.0f; }},
        {"recovery rate 150 %", [](FuelCostFEData& fe) { fe.FuelChgRecoInt = 1.5f; },
         [](const FuelCostFEData& fe) { return fe.FuelChgRecoInt == 1.5f; }},
        {"reference year -3", [](FuelCostFEData& fe) { fe.FuelRefYr[1] = -3; },
         [](const FuelCostFEData& fe) { return fe.FuelRefYr[1] == -3; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        readChangedSample([&c](CaseModel& m) { c.set(m.fuelFE); });
        ASSERT_TRUE(c.kept(model().fuelFE)) << "read from the file";
        const std::string asRead = WriteCaseBytes(model());
        clearRecords();
        openFrontEnd();
        press("CmdStore_FuelCost_FE");
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_TRUE(c.kept(model().fuelFE));
        EXPECT_TRUE(model().stored.FuelCostFE);
        EXPECT_EQ(WriteCaseBytes(model()), asRead);
        press("CmdGoNext_0");
        ASSERT_NE(page(), nullptr);

        const std::string stored = storeCase("Stored.cas");
        auto back = std::make_unique<CaseModel>();
        ScriptedPrompter quiet;
        ASSERT_TRUE(ReadCaseFile(stored, *back, quiet).ok);
        EXPECT_TRUE(c.kept(back->fuelFE)) << "read back";

        EXPECT_EQ(estimate(), kAllFourCompleted);
        EXPECT_TRUE(model().results == sample);
        goBack();
    }
}

}  // namespace
}  // namespace ovix::test

namespace ovix::test {
namespace {

// The sample's first type: its purchase rate of 200 costs 200 x 9.219088
// (the feed factor of 4.5 %, 0.711 % and 0.25 %) / 0.99 / 0.995 = 1871.80
// a kg. A rate of 1e38 would cost 9.36E+38 a kg, more than a 4-byte field
// holds: typed on the purchase sub heads it is refused there, and the
// cell, the case and the estimate stay as they were. A rate of 50 costs
// 467.95, exactly a quarter of 1871.8, and the fuel part is linear in that
// cost, so the fuel parts fall by three quarters of what the purchase adds
// to them (the fall to a rate of 0).
TEST_F(FuelScreenTest, APurchaseRateWhoseCostNoFieldHoldsIsRefusedWhereTypedAndTheEstimateStays) {
    InTempFolder traces;
    readSample();
    ASSERT_EQ(estimate(), kAllFourCompleted);
    const RunResults atSample = model().results;
    const std::string bytes = WriteCaseBytes(model());
    openFrontEnd();
    openSubHeads(0, 1);
    ASSERT_EQ(grid("FGFSH")->cellString(1, 0), "Rate of NatOrLEU Purchase (USD/kg)");
    prompter->clear();
    edit("FGFSH", 1, 1, "1e38");
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{
                  "The figure entered for \"Rate of NatOrLEU Purchase (USD/kg)\" is not taken: with it the purchase "
                  "cost of fuel type 1 would be 9.36E+38 USD per kg, more than a cost can hold (3.40E+38 USD).\r\r"
                  "The purchase cost stays 1871.8 USD per kg.\r\rThe previous value is kept."});
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].title, "Invalid entry");
    EXPECT_EQ(prompter->messages[0].icon, MsgIcon::Warning);
    EXPECT_EQ(grid("FGFSH")->cellString(1, 1), "200");
    EXPECT_EQ(grid("FGFMH")->cellString(1, 1), "1871.8");
    const FuelCostFEData& fe = model().fuelFE;
    EXPECT_EQ(fe.PurchRate[1][kNatOrLEU], 200.0f);
    EXPECT_EQ(fe.FuelSHValue[1](1, 1), 200.0f);
    EXPECT_EQ(fe.CostPurchKg[1], 1871.8f);
    EXPECT_EQ(WriteCaseBytes(model()), bytes);
    EXPECT_TRUE(model().stored.FuelCostFE) << "a refused entry changes nothing";

    // The store and the estimate take the case as it was.
    prompter->clear();
    press("CmdStore_FuelCost_FE");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    press("CmdGoNext_0");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(estimate(), kAllFourCompleted);
    EXPECT_EQ(model().results, atSample);

    auto estimateWithRate = [&](const char* rate) {
        prompter->clear();
        storePurchaseRate(rate);
        EXPECT_EQ(estimate(), kAllFourCompleted) << rate;
        return model().results;
    };
    const RunResults at50 = estimateWithRate("50");
    EXPECT_EQ(fe.CostPurchKg[1], 467.95f);
    const RunResults at0 = estimateWithRate("0");
    const FuelFigures s = fuelFigures(atSample), f50 = fuelFigures(at50), f0 = fuelFigures(at0);
    const std::array<std::array<float, 3>, 3> parts{{{s.elec, f50.elec, f0.elec},
                                                      {s.heat, f50.heat, f0.heat},
                                                      {s.z2iz, f50.z2iz, f0.z2iz}}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto& p = parts[i];
        const double purchaseShare = p[0] - p[2];
        EXPECT_GT(purchaseShare, 0.0) << "part " << i;
        EXPECT_NEAR(p[0] - p[1], 0.75 * purchaseShare, 2e-5 * std::fabs(p[0])) << "part " << i;
    }
    const OtherFigures o = otherFigures(atSample), o50 = otherFigures(at50);
    EXPECT_EQ(o.elec, o50.elec);
    EXPECT_EQ(o.heat, o50.heat);
}

// The other figures of the front end that a cost per kg is worked out from,
// on the grids where they are typed: a conversion loss of 99.99 % under a
// purchase rate of 1e34 (1e34 x 9.219088 / 0.99 / 0.0001 = 9.31E+38 a kg),
// a feed assay of 0.26 % under a rate of 1e37 (the feed factor becomes
// (4.5 - 0.25) / (0.26 - 0.25) = 425, so 1e37 x 425 / 0.99 / 0.995 =
// 4.31E+39), and a rate of 1e38 a SWU (6.87 x 1e38 / 0.99 = 6.94E+38). Each
// is refused where typed, the cell showing what it held and nothing of the
// case changed, the costs shown included.
TEST_F(FuelScreenTest, FiguresThatLeaveACostNoFieldHoldsAreRefusedOnTheHeadAndSubHeadGrids) {
    struct Case {
        const char* purchaseRate;  // typed first, and taken
        int head;                  // whose sub heads are open; 0: the head grid is typed into
        int row, col;
        const char* typed;
        const char* costComesTo;
    };
    const Case cases[] = {
        {"1e34", 0, 2, 3, "99.99", "the purchase cost of fuel type 1 would be 9.31E+38 USD per kg"},
        {"1e37", 3, 1, 1, "0.26", "the purchase cost of fuel type 1 would be 4.31E+39 USD per kg"},
        {"200", 3, 5, 1, "1e38", "the enrichment cost of fuel type 1 would be 6.94E+38 USD per kg"},
    };
    readSample();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        openFrontEnd();
        openSubHeads(0, 1);
        edit("FGFSH", 1, 1, c.purchaseRate);
        if (c.head != 0) clickGrid("FGFMH", c.head, 4);
        ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        CellGrid* g = grid(c.head == 0 ? "FGFMH" : "FGFSH");
        const std::string kept = g->cellString(c.row, c.col);
        std::vector<std::string> costs;
        for (int h = 1; h <= 4; ++h) costs.push_back(grid("FGFMH")->cellString(h, 1));
        const std::string swu = c.head == 3 ? grid("FGFSH")->cellString(4, 1) : "";
        const std::string bytes = WriteCaseBytes(model());
        const float feedFactor = model().fuelFE.FeedFactor[1];
        const float purchKg = model().fuelFE.CostPurchKg[1], enrKg = model().fuelFE.CostEnrKg[1];

        edit(c.head == 0 ? "FGFMH" : "FGFSH", c.row, c.col, c.typed);
        ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(prompter->messages[0].title, "Invalid entry");
        EXPECT_NE(prompter->messages[0].text.find(c.costComesTo), std::string::npos) << prompter->messages[0].text;
        EXPECT_EQ(g->cellString(c.row, c.col), kept);
        for (int h = 1; h <= 4; ++h) EXPECT_EQ(grid("FGFMH")->cellString(h, 1), costs[static_cast<std::size_t>(h - 1)]);
        if (c.head == 3) {
            EXPECT_EQ(grid("FGFSH")->cellString(4, 1), swu);
        }
        EXPECT_EQ(WriteCaseBytes(model()), bytes);
        EXPECT_EQ(model().fuelFE.FeedFactor[1], feedFactor);
        EXPECT_EQ(model().fuelFE.CostPurchKg[1], purchKg);
        EXPECT_EQ(model().fuelFE.CostEnrKg[1], enrKg);
        prompter->clear();
        prompter->queueAnswer(MsgAnswer::No);
        menu("mnuMainPage");
        prompter->clear();
    }
}


// A new case's default fuel type is used over the whole operating period of
// the default schedule (40 years), whichever road led to the new case: the
// first of the run, or one built after a case was read and left with "Go
// Back". Every later new case starts as the first did, and an NPP typed
// into its grid on the page estimates.
TEST_F(FuelScreenTest, ANewCaseAfterAReadUsesItsFuelTypeOverTheOperatingPeriodAndEstimates) {
    InTempFolder traces;
    // The case a new case starts as, with every facility written.
    auto newCaseBytes = [&] {
        auto all = std::make_unique<CaseModel>(model());
        for (Facility f : kAllFacilities) all->FacilitySelected[selectionIndex(f)] = 1;
        return WriteCaseBytes(*all);
    };
    newCase();
    ASSERT_NE(page(), nullptr);
    const std::string first = newCaseBytes();
    EXPECT_EQ(model().fuelFE.FuelStartYr[1], 1);
    EXPECT_EQ(model().fuelFE.FuelEndYr[1], 40);
    goBack();
    readSample();
    goBack();
    newCase();
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(newCaseBytes(), first) << "a later new case starts as the first";

    tick(Facility::NPP);
    const char* const typed[] = {"3000", "150", "940.5", "1", "80000", "20000", "4.5e9", "25", "1500", "2", "1.5"};
    prompter->queueAnswer(MsgAnswer::Ok);  // the electricity utility's O&M of 0 becomes the 2 % typed
    for (int row = 1; row <= 11; ++row) typeIntoCell(Facility::NPP, row, typed[row - 1]);
    EXPECT_TRUE(prompter->allAnswersUsed()) << ::testing::PrintToString(prompter->texts());
    prompter->clear();
    const std::vector<std::string> said = estimate();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said[0], "Nuclear Power Plant seamless completed");

    openFrontEnd();
    EXPECT_EQ(grid("FGFT")->cellString(0, 1), "Fuel-1");
    EXPECT_EQ(grid("FGFT")->cellString(0, 2), "1");
    EXPECT_EQ(grid("FGFT")->cellString(0, 3), "40");
}

}  // namespace
}  // namespace ovix::test
