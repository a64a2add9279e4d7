// The O&M cost screen opened by its real roads on the sample case: the
// captions of each facility, block estimate and year-wise views, the heads
// of a year with their copy to every year, the energy panels, a typed energy
// cost kept across a store and a reopening, the closing question, and an
// estimate that moves with heads added on the screen.

#include <cmath>
#include <limits>

#include <QLabel>

#include "base/entry_rules.h"
#include "base/numtext.h"
#include "base/year_span.h"
#include "engines/in_temp_folder.h"
#include "files/case_file.h"
#include "om_screen_fixture.h"
#include "platform/message_sink.h"
#include "platform/qt/controls.h"

namespace ovix::test {
namespace {

struct FacilityCaptions {
    const char* menu;
    const char* caption;
    const char* store;
    const char* update;
};

TEST_F(OMScreenTest, EachFacilityHasItsCaptionsAndHidesItsMenuEntry) {
    readSample();
    const FacilityCaptions cases[] = {
        {"mnuOMCNPP", "Details of O&M Cost of Nuclear Power Plant", "Store components of O&&M Cost for NPP",
         "Update Database of O&&M Cost Components for NPP"},
        {"mnuOMCH2GP", "Details of O&M Cost of Hydrogen Generation Plant", "Store components of O&&M Cost for Z2IZ",
         "Update Database of O&&M Cost Components for Z2IZ"},
        {"mnuOMCH2T", "Details of O&M Cost of Hydrogen Transportation and Distribution",
         "Store components of O&&M Cost for H2T", "Update Database of O&&M Cost Components for H2T"},
        {"mnuOMCH2S", "Details of O&M Cost of Hydrogen Storage facility", "Store components of O&&M Cost for H2S",
         "Update Database of O&&M Cost Components for H2S"},
    };
    for (const FacilityCaptions& c : cases) {
        open(c.menu);
        EXPECT_EQ(om()->windowTitle().toStdString(), c.caption);
        EXPECT_EQ(on<QPushButton>("CmdStore_OMCost")->text().toStdString(), c.store);
        EXPECT_EQ(on<QPushButton>("CmdUpDB_OMCost")->text().toStdString(), c.update);
        EXPECT_FALSE(shown("CmdUpDB_OMCost")) << "a read case updates no library";
        EXPECT_FALSE(mdi()->menuEntry(c.menu)->isVisible()) << c.menu;
        EXPECT_EQ(state().HelpContextId, 531);
    }
    menu("mnuMainPage");
    for (const FacilityCaptions& c : cases) EXPECT_TRUE(mdi()->menuEntry(c.menu)->isVisible()) << c.menu;
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
}

// The sample plant gives its O&M as a block estimate.
TEST_F(OMScreenTest, TheOptionShowsTheBlockEstimateOrNothingButTheYearWiseButton) {
    readSample();
    open("mnuOMCH2GP");
    ASSERT_TRUE(on<QRadioButton>("OptOMC_0")->isChecked());
    EXPECT_TRUE(shown("FrameBlockEst"));
    EXPECT_TRUE(shown("chkOMECost"));
    EXPECT_TRUE(shown("FrameOMECost"));
    EXPECT_FALSE(shown("FrameOMYW"));
    EXPECT_TRUE(model().stored[Facility::Z2IZ].OMCost);

    choose("OptOMC_1");
    EXPECT_FALSE(shown("FrameBlockEst"));
    EXPECT_FALSE(shown("chkOMECost"));
    EXPECT_FALSE(shown("FrameOMECost"));
    EXPECT_FALSE(model().stored[Facility::Z2IZ].OMCost) << "a press on the option marks the data not stored";
    EXPECT_EQ(model()[Facility::Z2IZ].om.OMOption, 0) << "the option reaches the model only by the store";

    press("cmdAnnualOM");
    EXPECT_TRUE(shown("FrameOMYW"));
    EXPECT_EQ(on<QPushButton>("cmdAnnualOM")->text(), "Hide yearwise O&&M Cost");
    const TimeSchedule& ts = model()[Facility::Z2IZ].ts;
    EXPECT_EQ(grid("FGOMYW")->rows(), ts.EndOpYr - ts.StartOpYr + 2);
    EXPECT_EQ(grid("FGOMYW")->cellString(1, 0), std::to_string(ts.StartOpYr));

    // The NPP: no energy part, its utilities grid instead.
    prompter->queueAnswer(MsgAnswer::No);
    open("mnuOMCNPP");
    EXPECT_FALSE(shown("chkOMECost"));
    EXPECT_TRUE(shown("FrameBlockEst_OU"));
    EXPECT_EQ(grid("FGOMOU")->cellString(1, 0), "Electricity");
}

// Year 1 of the Z2IZ in year-wise mode with three heads, copied to every
// year: equal totals, the refurbishment in every year, and the default
// description of an unnamed head once the year is stored.
TEST_F(OMScreenTest, CopyingAYearsHeadsGivesEveryYearTheSameTotalAndItsRefurbishment) {
    readSample();
    open("mnuOMCH2S");
    choose("OptOMC_1");
    press("cmdAnnualOM");
    CellGrid* years = grid("FGOMYW");
    const int last = years->cols() - 1;
    clickGrid("FGOMYW", 1, last);
    ASSERT_TRUE(shown("FrameOMIYD"));
    CellGrid* heads = grid("FGOMSH");
    // Down to two heads, then a third one without a name.
    while (heads->rows() > 3) {
        prompter->queueAnswer(MsgAnswer::No);
        clickGrid("FGOMSH", heads->rows() - 1, 0);
        prompter->queueAnswer(MsgAnswer::Yes);
        press("CmdDelOMHead");
    }
    press("CmdAddOMHead");
    on<QLineEdit>("TxtAddOMHead")->setText("");
    press("CmdOKMain");
    ASSERT_EQ(heads->rows(), 4);
    edit("FGOMSH", 1, 1, "5000");
    edit("FGOMSH", 2, 1, "100000");
    edit("FGOMSH", 3, 1, "250");
    EXPECT_EQ(years->cellString(1, 1), "105250");
    press("CmdCopyDetails");
    const OMCostData& om = model()[Facility::H2S].om;
    const int n = years->rows() - 1;
    ASSERT_GE(n, 20);
    for (int y = 1; y <= n; ++y) {
        EXPECT_EQ(years->cellString(y, 1), "105250") << y;
        EXPECT_EQ(om.NOMHeads[y], 3) << y;
        EXPECT_FLOAT_EQ(om.OMHeadCost(y, 1), 5000.0f) << y;
    }
    prompter->clear();
    press("CmdHideSub");
    const std::string start = std::to_string(model()[Facility::H2S].ts.StartOpYr);
    EXPECT_EQ(prompter->texts(), (std::vector<std::string>{
                                     "You have to enter following data:\r\rPlease enter \"description of O&M head\"."}));
    EXPECT_EQ(om.OMHeadDesc(1, 3), "Subhead  3 for year " + start);

    // Ten heads at most.
    clickGrid("FGOMYW", 2, last);
    for (int i = 0; i < 7; ++i) {
        press("CmdAddOMHead");
        on<QLineEdit>("TxtAddOMHead")->setText("Extra");
        press("CmdOKMain");
    }
    ASSERT_EQ(heads->rows(), 11);
    prompter->clear();
    press("CmdAddOMHead");
    EXPECT_EQ(heads->rows(), 11);
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_NE(prompter->messages[0].text.find("at most 10 heads"), std::string::npos);
    EXPECT_FALSE(shown("TxtAddOMHead"));
}

// A head's name that would break its record in the data file (a comma or a
// line break) is refused and no head is inserted.
TEST_F(OMScreenTest, AHeadNameThatWouldBreakItsRecordIsRefused) {
    readSample();
    open("mnuOMCH2S");
    choose("OptOMC_1");
    press("cmdAnnualOM");
    CellGrid* years = grid("FGOMYW");
    clickGrid("FGOMYW", 1, years->cols() - 1);
    CellGrid* heads = grid("FGOMSH");
    for (const char* name : {"Staff, wages", "Staff\nwages"}) {
        const int rows = heads->rows();
        prompter->clear();
        press("CmdAddOMHead");
        on<QLineEdit>("TxtAddOMHead")->setText(QString::fromLatin1(name));
        press("CmdOKMain");
        EXPECT_EQ(heads->rows(), rows) << name;
        ASSERT_EQ(prompter->messages.size(), 1u) << name;
        EXPECT_NE(prompter->messages[0].text.find("may not hold"), std::string::npos);
    }
}

// With the built-in calculation on, the direct-entry option whitens the
// charge cells and lets the editor open on them.
TEST_F(OMScreenTest, DirectEntryWhitensTheChargeCellsAndOpensTheEditor) {
    readSample();
    open("mnuOMCH2GP");
    // A plant away from the NPP buys both its heat and its electricity.
    model().techZ2IZ.Location = kAwayFromNPP;
    model().techH2S.Location = kAwayFromNPP;
    auto* box = on<QCheckBox>("chkOMECost");
    if (!box->isChecked()) box->click();
    press("cmdOMH2SParam");
    ASSERT_TRUE(shown("FrameOMH2G"));
    CellGrid* charges = grid("FGOMH2GC");
    ASSERT_EQ(charges->rows(), 3);
    EXPECT_EQ(charges->cellString(1, 0), "Th. energy charges for H2 generation (USD)");
    choose("OptECost_H2G_0");
    EXPECT_EQ(charges->cellBackColor(1, 1), CellGrid::derivedColor());
    clickGrid("FGOMH2GC", 2, 1);
    EXPECT_FALSE(om()->cellEditor().isOpen());

    choose("OptECost_H2G_1");
    EXPECT_EQ(charges->cellBackColor(1, 1), QColor(255, 255, 255));
    EXPECT_FALSE(shown("FrameOMH2GParam"));
    clickGrid("FGOMH2GC", 1, 1);
    ASSERT_TRUE(om()->cellEditor().isOpen());
    commit("1000");
    edit("FGOMH2GC", 2, 1, "500");
    EXPECT_FLOAT_EQ(model()[Facility::Z2IZ].om.OMEnergyCost, 1500.0f);
    EXPECT_EQ(on<QLineEdit>("TxtOMEcost")->text(), "1.5E+3");

    // Stored with the panel closed, the typed charges stand.
    press("cmdOMH2SParam");
    ASSERT_FALSE(shown("FrameOMH2G"));
    press("CmdStore_OMCost");
    EXPECT_FLOAT_EQ(model()[Facility::Z2IZ].om.ThermalCharge, 1000.0f);
    EXPECT_FLOAT_EQ(model()[Facility::Z2IZ].om.ElecCharge, 500.0f);
    EXPECT_FLOAT_EQ(model()[Facility::Z2IZ].om.OMEnergyCost, 1500.0f);
}

// "Varying" hides the block estimate's boxes and computes nothing: an energy
// panel left open stays open, and nothing of it is read into the case or
// warned about (here an emptied rate would be, and the case holds other
// figures than the panel shows).
TEST_F(OMScreenTest, VaryingWithTheEnergyPanelOpenComputesAndSaysNothing) {
    openPlantRatesAway();
    edit("FGOMH2GParam", 2, 1, "");
    OMCostData& om = model()[Facility::Z2IZ].om;
    om.ElecRate = 0.125f;
    om.ThermalCharge = 111.0f;
    om.ElecCharge = 222.0f;
    om.OMEnergyCost = 333.0f;
    const std::string before = WriteCaseBytes(model());
    prompter->clear();

    choose("OptOMC_1");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(WriteCaseBytes(model()), before);
    EXPECT_FLOAT_EQ(om.ElecRate, 0.125f);
    EXPECT_FLOAT_EQ(om.ThermalCharge, 111.0f);
    EXPECT_FLOAT_EQ(om.ElecCharge, 222.0f);
    EXPECT_FLOAT_EQ(om.OMEnergyCost, 333.0f);
    for (const char* hidden : {"FrameBlockEst", "FrameOthBlockEst", "chkOMECost", "FrameOMECost"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_TRUE(shown("FrameOMH2G")) << "the panel is not the option's to close";
}

// A unit rate whose yearly charge no field holds is refused whole: the rate
// and the charges stay, and the cell shows the rate kept.
TEST_F(OMScreenTest, ARateWhoseChargeNoFieldHoldsIsRefusedWhole) {
    openPlantRatesAway();
    const OMCostData kept = model()[Facility::Z2IZ].om;
    const std::string shownRate = grid("FGOMH2GParam")->cellString(2, 1);
    prompter->clear();
    edit("FGOMH2GParam", 2, 1, "1e30");
    ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
    EXPECT_NE(prompter->messages[0].text.find("cannot be worked out"), std::string::npos);
    const OMCostData& om = model()[Facility::Z2IZ].om;
    EXPECT_EQ(om.ElecRate, kept.ElecRate);
    EXPECT_EQ(om.ThermalRate, kept.ThermalRate);
    EXPECT_EQ(om.ElecCharge, kept.ElecCharge);
    EXPECT_EQ(om.OMEnergyCost, kept.OMEnergyCost);
    EXPECT_EQ(grid("FGOMH2GParam")->cellString(2, 1), shownRate);
}

// 123,456 typed with the built-in calculation off is shown rounded, stored
// exactly and shown again from the exact value after reopening.
TEST_F(OMScreenTest, ATypedEnergyCostSurvivesAStoreAndAReopening) {
    readSample();
    for (const char* entry : {"mnuOMCH2GP", "mnuOMCH2S", "mnuOMCH2T"}) {
        open(entry);
        const Facility f = om()->facility();
        auto* box = on<QCheckBox>("chkOMECost");
        if (box->isChecked()) box->click();
        QTest::mouseClick(on("TxtOMEcost"), Qt::LeftButton);
        settle();
        commit("123456");
        EXPECT_EQ(on<QLineEdit>("TxtOMEcost")->text(), "1.23E+5");
        press("CmdStore_OMCost");
        EXPECT_TRUE(prompter->messages.empty()) << entry << ::testing::PrintToString(prompter->texts());
        EXPECT_FLOAT_EQ(model()[f].om.OMEnergyCost, 123456.0f) << entry;
        EXPECT_TRUE(model().stored[f].OMCost);
        menu("mnuMainPage");
        open(entry);
        EXPECT_EQ(on<QLineEdit>("TxtOMEcost")->text(), "1.23E+5");
        press("CmdStore_OMCost");
        EXPECT_FLOAT_EQ(model()[f].om.OMEnergyCost, 123456.0f) << entry << " after reopening";
    }
}

// The energy-cost box shows its figure rounded ("1.23E+3"); a click opens
// the editor on the figure as typed, not on the 8-byte widening of its
// 4-byte field (1234.56, not 1234.56005859375), before and after a store;
// a figure its field cannot hold as typed opens, once stored, on the
// shortest text of the figure it holds. Enter with nothing typed, and a
// store, leave the figure as it was: also the largest 4-byte figure, whose
// shortest text reads as a decimal just beyond it. That figure is typed at
// a rate of 3 to the dollar, where a file gives it back (filed as
// 1.13427448879510E+38 US dollars, read back times 3 as the very figure);
// at a rate of 1 it is filed as 3.40282346638529E+38, which reads as more
// than a 4-byte field holds, and it is refused where it is typed.
TEST_F(OMScreenTest, TheEnergyCostEditorOpensOnTheFigureTyped) {
    struct Row {
        const char* typed;
        const char* stored;  // the shortest text of the 4-byte figure stored
        double rate;
    };
    const Row rows[] = {{"1234.56", "1234.56", 1}, {"0.1", "0.1", 1}, {"3.4028234E+38", "3.4028235E+38", 3}};
    readSample();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        model().currency.ExchangeRate = r.rate;
        open("mnuOMCH2GP");
        auto* box = on<QCheckBox>("chkOMECost");
        if (box->isChecked()) box->click();
        CellEditor& editor = om()->cellEditor();
        const auto clickBox = [&] {
            QTest::mouseClick(on("TxtOMEcost"), Qt::LeftButton);
            settle();
            ASSERT_TRUE(editor.isOpen());
        };
        clickBox();
        commit(r.typed);
        clickBox();
        EXPECT_EQ(editor.text().toStdString(), r.typed) << "before the store";
        QTest::keyClick(editor.textBox(), Qt::Key_Escape);
        press("CmdStore_OMCost");
        const float held = model()[Facility::Z2IZ].om.OMEnergyCost;
        EXPECT_EQ(held, static_cast<float>(std::stod(r.typed)));
        const std::string filed = WriteCaseBytes(model());

        clickBox();
        EXPECT_EQ(editor.text().toStdString(), r.stored) << "after the store";
        QTest::keyClick(editor.textBox(), Qt::Key_Return);
        settle();
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        press("CmdStore_OMCost");
        EXPECT_EQ(model()[Facility::Z2IZ].om.OMEnergyCost, held);
        EXPECT_EQ(WriteCaseBytes(model()), filed);
        menu("mnuMainPage");
        prompter->clear();
    }

    model().currency.ExchangeRate = 1;
    open("mnuOMCH2GP");
    if (auto* box = on<QCheckBox>("chkOMECost"); box->isChecked()) box->click();
    const float held = model()[Facility::Z2IZ].om.OMEnergyCost;
    const std::string shown = on<QLineEdit>("TxtOMEcost")->text().toStdString();
    QTest::mouseClick(on("TxtOMEcost"), Qt::LeftButton);
    settle();
    ASSERT_TRUE(om()->cellEditor().isOpen());
    prompter->clear();
    commit(QStringLiteral("3.4028234E+38"));
    const std::string cur = model().currency.SelectedCurrency;
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{"The figure entered for \"Operating cost for energy consumption\", "
                                       "3.4028235E+38 " + cur + ", is 3.4028234663852886E+38 US dollars at the "
                                       "exchange rate 1, which a data file writes to 15 significant digits as "
                                       "3.40282346638529E+38, more than a data file holds (at most "
                                       "3.4028234663852886E+38 US dollars): the file could not be read back.\r\r"
                                       "Please enter a smaller figure.\r\rThe previous value is kept."});
    EXPECT_EQ(on<QLineEdit>("TxtOMEcost")->text().toStdString(), shown);
    press("CmdStore_OMCost");
    EXPECT_EQ(model()[Facility::Z2IZ].om.OMEnergyCost, held);
}

// A facility given year by year keeps its energy switch, on or off, when
// its screen is opened again and stored with nothing changed.
TEST_F(OMScreenTest, AYearWiseStoreKeepsTheEnergySwitch) {
    readSample();
    const std::pair<const char*, Facility> screens[] = {
        {"mnuOMCH2GP", Facility::Z2IZ}, {"mnuOMCH2S", Facility::H2S}, {"mnuOMCH2T", Facility::H2T}};
    for (int calc : {1, 0}) {
        for (const auto& [entry, f] : screens) {
            SCOPED_TRACE(entry);
            model()[f].om.OMEnergyCalc = calc;
            open(entry);
            choose("OptOMC_1");
            press("CmdStore_OMCost");
            ASSERT_EQ(model()[f].om.OMOption, 1);
            menu("mnuMainPage");
            open(entry);
            press("CmdStore_OMCost");
            EXPECT_EQ(model()[f].om.OMEnergyCalc, calc);
            prompter->clear();
        }
    }
}

// A look at each facility's year-wise O&M, opened by the menu (its years'
// view closed) and stored with nothing typed, asks for nothing the case
// holds and changes nothing: the case stored again is the same file.
TEST_F(OMScreenTest, AYearWiseLookByTheMenuSaysNothingAndChangesNothing) {
    readSample();
    const std::pair<const char*, Facility> screens[] = {{"mnuOMCNPP", Facility::NPP},
                                                        {"mnuOMCH2GP", Facility::Z2IZ},
                                                        {"mnuOMCH2S", Facility::H2S},
                                                        {"mnuOMCH2T", Facility::H2T}};
    for (const auto& [entry, f] : screens) {
        open(entry);
        choose("OptOMC_1");
        press("CmdStore_OMCost");
        ASSERT_EQ(model()[f].om.OMOption, 1) << entry;
        menu("mnuMainPage");
    }
    const std::string before = readBytes(storeCase("Before.cas"));
    const auto held = std::make_unique<CaseModel>(model());
    for (const auto& [entry, f] : screens) {
        SCOPED_TRACE(entry);
        prompter->clear();
        open(entry);
        EXPECT_FALSE(shown("FrameOMYW"));
        press("CmdStore_OMCost");
        menu("mnuMainPage");
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_TRUE(model() == *held);
    }
    EXPECT_EQ(readBytes(storeCase("Again.cas")), before);
}

// A storage cooling-water charge typed in direct entry survives the menu's
// road, a store, a reopening with a second store, and reaches the estimate.
// Typed as 12345678, it shows 1.234568E+07, whose text alone reads 12345680.
// The storage's energy heads count at the plant's load (capacity factor x
// availability) and its O&M per kg is divided by the plant's output
// (capacity factor x rated production x availability x units), so the O&M
// part rises by the change of the charge / (rated production x units).
TEST_F(OMScreenTest, ATypedChargeSurvivesTheMenuRoadAStoreAReopeningAndAnEstimate) {
    InTempFolder traces;
    readSample();
    auto estimate = [&] {
        menu("mnuMainPage");
        EXPECT_TRUE(prompter->allAnswersUsed());
        prompter->clear();
        find<QPushButton>("CmdQuickEst")->click();
        settle();
        EXPECT_EQ(prompter->texts().size(), 4u) << ::testing::PrintToString(prompter->texts());
        return model().results;
    };
    const OMCostData& om = model()[Facility::H2S].om;
    ASSERT_NE(model().techH2S.StorageMethod, kMetalHydrides) << "the sample stores gas with cooling water";

    // Built-in charges, entered directly: the charges as they stand.
    open("mnuOMCH2S");
    auto* builtIn = on<QCheckBox>("chkOMECost");
    if (!builtIn->isChecked()) builtIn->click();
    press("cmdOMH2SParam");
    choose("OptECost_H2S_1");
    press("CmdStore_OMCost");
    const float old = om.CoolingWaterCharge;
    const RunResults before = estimate();

    open("mnuOMCH2S");
    EXPECT_TRUE(on<QRadioButton>("OptECost_H2S_1")->isChecked()) << "the case's input mode, on the menu's road";
    press("cmdOMH2SParam");
    edit("FGOMH2SC", 3, 1, "12345678");
    press("CmdStore_OMCost");
    EXPECT_EQ(om.CoolingWaterCharge, 12345678.0f);

    menu("mnuMainPage");
    open("mnuOMCH2S");
    press("CmdStore_OMCost");
    EXPECT_EQ(om.OMEnergyInputMode, 1);
    EXPECT_EQ(om.CoolingWaterCharge, 12345678.0f) << "a reopening and a store keep the typed charge";
    for (int y = 1; y <= yearSpan(model()[Facility::H2S].ts.StartOpYr, model()[Facility::H2S].ts.EndOpYr); ++y)
        EXPECT_EQ(om.OMHeadCost(y, 5), 12345678.0f) << "year " << y;
    press("cmdOMH2SParam");
    EXPECT_EQ(grid("FGOMH2SC")->cellString(3, 1), "1.234568E+07");
    press("CmdStore_OMCost");
    EXPECT_EQ(om.CoolingWaterCharge, 12345678.0f) << "a store with the charges on show keeps it too";

    const RunResults after = estimate();
    EXPECT_EQ(om.CoolingWaterCharge, 12345678.0f) << "the estimate keeps the typed charge";
    const TechDetZ2IZ& t = model().techZ2IZ;
    const double expected = (12345678.0 - old) / (static_cast<double>(t.RatedAnnualProd) * t.Units);
    const double rise = static_cast<double>(valueOr0(after.H2CostH2S.OM)) - valueOr0(before.H2CostH2S.OM);
    EXPECT_NEAR(rise, expected, 1e-3 * expected);
    EXPECT_EQ(valueOr0(after.H2CostZ2IZ.OM), valueOr0(before.H2CostZ2IZ.OM));
}

// A year's one head of 12345678 copied to every year: each year shows the
// total as 1.234568E+07, and a store with the years on show takes 12345678
// for every year, not the 12345680 of the text.
TEST_F(OMScreenTest, ACopiedEightDigitYearTotalIsStoredAsCopied) {
    readSample();
    model()[Facility::H2S].om.OMOption = 1;
    model()[Facility::H2S].om.NOMHeads[1] = 1;
    open("mnuOMCH2S");
    ASSERT_TRUE(on<QRadioButton>("OptOMC_1")->isChecked());
    press("cmdAnnualOM");
    CellGrid* years = grid("FGOMYW");
    clickGrid("FGOMYW", 1, years->cols() - 1);
    ASSERT_EQ(grid("FGOMSH")->rows(), 2);
    edit("FGOMSH", 1, 1, "12345678");
    press("CmdCopyDetails");
    const int n = years->rows() - 1;
    ASSERT_GE(n, 2);
    EXPECT_EQ(years->cellString(n, 1), "1.234568E+07");
    prompter->clear();
    press("CmdStore_OMCost");
    const OMCostData& om = model()[Facility::H2S].om;
    for (int y = 1; y <= n; ++y) EXPECT_EQ(om.OMYearCost[y], 12345678.0f) << y;
}

// The heads of a year are judged where they are typed as a file's reader
// adds them up: the 4-byte figures it reads back at the case's rate, in a
// 4-byte field. 1.7014115E+38 and 1.70141194E+38, whose decimals add up to
// 3.40282344E+38 within the largest 4-byte figure, are held and read back
// at the rate of 1 as 2^127 - 3 x 2^103 and 2^127 + 2^104, which add up to
// 2^128 - 2^103 = 3.4028235677973366E+38, beyond the largest figure
// (2^128 - 2^104): the second is refused, the figure before it kept on
// show, and a store and "Update and store Case" keep the case's. At the
// rate of 2.5 the first reads back a step lower, the sum is the largest
// figure, and the pair is taken and stored with the case.
TEST_F(OMScreenTest, YearHeadsAreJudgedAsTheFilesReaderAddsThemAtTheCasesRate) {
    const struct {
        double rate;
        bool taken;
    } rows[] = {{1, false}, {2.5, true}};
    readSample();
    OMCostData& om = model()[Facility::H2S].om;
    int stores = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE("at the rate " + ordinaryText(r.rate));
        model().currency.ExchangeRate = r.rate;
        om.OMOption = 1;
        om.NOMHeads[1] = 2;
        om.OMHeadDesc(1, 1) = "Refurbishment";
        om.OMHeadDesc(1, 2) = "Staff";
        om.OMHeadCost(1, 1) = 0;
        om.OMHeadCost(1, 2) = 0;
        open("mnuOMCH2S");
        press("cmdAnnualOM");
        CellGrid* years = grid("FGOMYW");
        clickGrid("FGOMYW", 1, years->cols() - 1);
        CellGrid* heads = grid("FGOMSH");
        ASSERT_EQ(heads->rows(), 3);
        edit("FGOMSH", 1, 1, "1.7014115e38");
        edit("FGOMSH", 2, 1, "5");
        const std::string column = heads->cellString(0, 1);
        const std::string cur = model().currency.SelectedCurrency;
        prompter->clear();
        edit("FGOMSH", 2, 1, "1.70141194e38");
        if (r.taken) {
            EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        } else {
            EXPECT_EQ(prompter->texts(),
                      std::vector<std::string>{
                          "The year's total of \"" + column + "\" would not read back from a file. Its reader adds "
                          "up the heads as the 4-byte figures it reads back at the exchange rate 1: 1.7014115E+38 + "
                          "1.701412E+38 " + cur + " make 3.4028235677973366E+38 " + cur + ", more than a 4-byte "
                          "field holds (at most 3.4028234663852886E+38 " + cur + ").\r\rPlease enter a smaller "
                          "figure.\r\rThe previous value is kept."});
            ASSERT_FALSE(prompter->messages.empty());
            EXPECT_EQ(prompter->messages[0].title, kEntryRefusedTitle);
            EXPECT_EQ(heads->cellString(2, 1), "5");
        }
        prompter->clear();
        press("CmdStore_OMCost");
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(om.OMHeadCost(1, 1), 1.7014115e38f);
        EXPECT_EQ(om.OMHeadCost(1, 2), r.taken ? 1.70141194e38f : 5.0f);
        menu("mnuMainPage");
        storeCase("Heads" + std::to_string(++stores) + ".cas");
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    }
}

// One 4-byte figure gets one verdict, whatever text of it is typed: the
// heads 1.70141E+38 and 1.7014135E+38 (or 1.70141346E+38, the same 4-byte
// figure) are held as figures that add up to the largest 4-byte figure,
// 3.4028234663852886E+38, which a file gives back at the rate of 1; their
// decimals add up to 3.4028235E+38 (the largest figure's own shortest text)
// or 3.40282346E+38, both held as that figure. Taken either way, stored
// with the case and read back whole. 1.70142E+38 beside 1.70141E+38 adds
// up beyond any 4-byte figure: refused, the message saying so.
TEST_F(OMScreenTest, OneFourByteHeadGetsOneVerdictHoweverItIsSpelt) {
    const struct {
        const char* second;
        bool taken;
    } rows[] = {{"1.7014135e38", true}, {"1.70141346e38", true}, {"1.70142e38", false}};
    readSample();
    OMCostData& om = model()[Facility::H2S].om;
    int stores = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string("1.70141e38 and ") + r.second);
        om.OMOption = 1;
        om.NOMHeads[1] = 2;
        om.OMHeadCost(1, 1) = 0;
        om.OMHeadCost(1, 2) = 0;
        open("mnuOMCH2S");
        press("cmdAnnualOM");
        clickGrid("FGOMYW", 1, grid("FGOMYW")->cols() - 1);
        CellGrid* heads = grid("FGOMSH");
        ASSERT_EQ(heads->rows(), 3);
        edit("FGOMSH", 1, 1, "1.70141e38");
        edit("FGOMSH", 2, 1, "5");
        prompter->clear();
        edit("FGOMSH", 2, 1, QString::fromLatin1(r.second));
        if (r.taken) {
            EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        } else {
            EXPECT_EQ(prompter->texts(),
                      std::vector<std::string>{
                          "A money figure of the year's total of \"Cost (USD)\", 3.40283E+38 USD, is more than a "
                          "4-byte field holds (at most 3.4028234663852886E+38 USD): the file could not be read "
                          "back.\r\rPlease enter a smaller figure.\r\rThe previous value is kept."});
            EXPECT_EQ(heads->cellString(2, 1), "5");
        }
        prompter->clear();
        press("CmdStore_OMCost");
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        const float second = r.taken ? 1.7014135e38f : 5.0f;
        EXPECT_EQ(om.OMHeadCost(1, 2), second);
        EXPECT_EQ(om.OMYearCost[1], r.taken ? std::numeric_limits<float>::max() : 1.70141e38f + 5.0f);

        menu("mnuMainPage");
        const std::string file = storeCase("Spelt" + std::to_string(++stores) + ".cas");
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        auto back = std::make_unique<CaseModel>();
        QuietSink quiet;
        ASSERT_TRUE(ReadCaseBytes(readBytes(file), *back, quiet).ok);
        const OMCostData& read = (*back)[Facility::H2S].om;
        EXPECT_EQ(read.OMHeadCost(1, 1), 1.70141e38f);
        EXPECT_EQ(read.OMHeadCost(1, 2), second);
        EXPECT_EQ(read.OMYearCost[1], om.OMYearCost[1]);
    }
}

// The sample NPP's routine O&M: 2 % of its capital of 4.5E+09 a unit, its
// electricity utility 2 % of its 25 % share, 0.5 % of the NPP's capital.
// The NPP's per cent below 0.5 (0, an emptied box, 0.4) is refused where it
// is typed, the figure before shown again; so is a utility's per cent that
// would take the parts above the NPP's own (9 % of 25 % is 2.25 %); a store
// keeps what was taken, 0.5 % and 2 % of 25 % (parts equal to their whole),
// and the estimate takes it.
TEST_F(OMScreenTest, TheNppsPerCentBelowItsUtilitiesPartsIsRefusedWhereTyped) {
    InTempFolder engineTraces;
    readSample();
    open("mnuOMCNPP");
    ASSERT_TRUE(on<QRadioButton>("OptOMC_0")->isChecked());
    auto* box = on<QLineEdit>("TxtOMBlockEst");
    ASSERT_EQ(box->text().toStdString(), "2");
    ASSERT_EQ(grid("FGOMOU")->cellString(kElec, 1), "2");
    auto typeInBox = [&](const char* typed) {
        prompter->clear();
        enterIntoBox(box, QString::fromLatin1(typed));
    };
    auto said = [](const char* elec, const char* together, const char* least) {
        return "The NPP's routine O&M cost cannot be smaller than the parts its utilities bear: electricity "
               "generation " + std::string(elec) + " % of its capital cost (25 % of the NPP's) makes " + together +
               " % of the NPP's capital cost.\r\r\"Routine O&M (% of total capital cost)\" must be at least " +
               least + ", or the utilities' parts smaller.\r\rThe previous value is kept.";
    };
    for (const char* typed : {"0", "", "0.4"}) {
        SCOPED_TRACE(std::string("typed \"") + typed + "\"");
        typeInBox(typed);
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{said("2", "0.5", "0.5")});
        ASSERT_EQ(prompter->messages.size(), 1u);
        EXPECT_EQ(prompter->messages[0].title, kEntryRefusedTitle);
        EXPECT_EQ(box->text().toStdString(), "2");
    }
    prompter->clear();
    edit("FGOMOU", kElec, 1, "9");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{said("9", "2.25", "2.25")});
    EXPECT_EQ(grid("FGOMOU")->cellString(kElec, 1), "2");

    typeInBox("0.5");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    prompter->clear();
    edit("FGOMOU", kElec, 1, "2.1");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{said("2.1", "0.525", "0.525")});
    prompter->clear();
    press("CmdStore_OMCost");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    const OMCostData& om = model()[Facility::NPP].om;
    EXPECT_EQ(om.OMSpCost, 0.005f);
    EXPECT_EQ(om.OMSpCostUtil[kElec], 0.02f);
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(estimate(), kAllFourCompleted);
}

// The NPP given its O&M year by year: the sample's block estimate gives
// each year a routine head of 2 % x 4.5E+09 x 0.9 = 81,000,000, of which
// the electricity utility bears 2 % x 1.125E+09 x 0.9 = 20,250,000. A part
// typed above the year's own (90,000,000), or the NPP's head typed below
// its utilities' part (10,000,000), is refused where it is typed; so is the
// deletion of the head that leaves an inserted head's part of 50,000,000
// above a cost of 0, and the copy to every year of a year whose part (200)
// is above its own (100), which only a file could give. What is taken is
// stored and estimated.
TEST_F(OMScreenTest, AnNppYearsUtilityPartAboveItsOwnIsRefusedTypedDeletedOrCopied) {
    InTempFolder engineTraces;
    readSample();
    OMCostData& om = model()[Facility::NPP].om;
    open("mnuOMCNPP");
    choose("OptOMC_1");
    press("cmdAnnualOM");
    CellGrid* years = grid("FGOMYW");
    const int last = years->cols() - 1;
    clickGrid("FGOMYW", 1, last);
    CellGrid* heads = grid("FGOMSH");
    ASSERT_EQ(heads->rows(), 3);
    ASSERT_EQ(heads->cellString(2, 1), "81000000");
    ASSERT_EQ(heads->cellString(2, 2), "20250000");
    const std::string year = std::to_string(model()[Facility::NPP].ts.StartOpYr);
    auto said = [&](const char* part, const char* whole) {
        return "The NPP's routine O&M cost (its O&M besides the refurbishment) of " + year +
               " cannot be smaller than the parts its utilities bear: electricity generation " + part + " USD makes " +
               part + " USD, more than the NPP's own " + whole + " USD.\r\rThe NPP's routine O&M cost of the year "
               "must be at least " + std::string(part) + " USD, or the utilities' parts smaller.";
    };
    prompter->clear();
    edit("FGOMSH", 2, 2, "90000000");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{said("90000000", "81000000") +
                                                           "\r\rThe previous value is kept."});
    EXPECT_EQ(heads->cellString(2, 2), "20250000");
    prompter->clear();
    edit("FGOMSH", 2, 1, "10000000");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{said("20250000", "10000000") +
                                                           "\r\rThe previous value is kept."});
    EXPECT_EQ(heads->cellString(2, 1), "81000000");

    press("CmdAddOMHead");
    on<QLineEdit>("TxtAddOMHead")->setText("Insurance");
    press("CmdOKMain");
    ASSERT_EQ(heads->rows(), 4);
    prompter->clear();
    edit("FGOMSH", 3, 1, "0");
    edit("FGOMSH", 3, 2, "50000000");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    prompter->queueAnswer(MsgAnswer::No);
    clickGrid("FGOMSH", 2, 0);
    prompter->clear();
    press("CmdDelOMHead");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{said("50000000", "0") + "\r\rThe head is not deleted."});
    EXPECT_EQ(heads->rows(), 4);
    press("CmdCopyDetails");
    prompter->clear();
    press("CmdStore_OMCost");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(om.OMYearCostUtil[kElec][2], 70250000.0f);
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(estimate(), kAllFourCompleted);

    // A year whose part is above its own, as a file could hold it, is not
    // copied to every year.
    om.NOMHeads[2] = 2;
    om.OMHeadCost(2, 1) = 0;
    om.OMHeadCostUtil[kElec](2, 1) = 0;
    om.OMHeadCost(2, 2) = 100;
    om.OMHeadCostUtil[kElec](2, 2) = 200;
    om.OMYearCost[2] = 100;
    om.OMYearCostUtil[kElec][2] = 200;
    open("mnuOMCNPP");
    press("cmdAnnualOM");
    clickGrid("FGOMYW", 2, last);
    prompter->clear();
    press("CmdCopyDetails");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{"The heads cannot be copied to all years:\r" +
                                                           said("200", "100") + "\r\rNothing is copied."});
    EXPECT_EQ(om.OMYearCostUtil[kElec][1], 70250000.0f);
    EXPECT_EQ(om.NOMHeads[1], 3);
}

// Money in the year-wise and heads grids is shown to 2 decimals of the
// figure held: a year of 182053.75 reads 182053.75 (a 7-digit text would
// show 182053.8), a head of 182052.75 opens its editor on that text, and a
// year with a third decimal is rounded half to even (1234.125 reads
// 1234.12). A store with nothing typed keeps every figure behind them.
TEST_F(OMScreenTest, YearAndHeadMoneyIsShownToTwoDecimalsOfTheFigureHeld) {
    readSample();
    OMCostData& data = model()[Facility::H2S].om;
    data.OMOption = 1;
    data.NOMHeads[1] = 2;
    data.OMHeadCost(1, 1) = 1.0f;
    data.OMHeadCost(1, 2) = 182052.75f;
    data.OMYearCost[1] = 182053.75f;
    data.OMYearCost[2] = 1234.125f;
    open("mnuOMCH2S");
    press("cmdAnnualOM");
    CellGrid* years = grid("FGOMYW");
    EXPECT_EQ(years->cellString(1, 1), "182053.75");
    EXPECT_EQ(years->cellString(2, 1), "1234.12");
    clickGrid("FGOMYW", 1, years->cols() - 1);
    CellGrid* heads = grid("FGOMSH");
    ASSERT_EQ(heads->rows(), 3);
    EXPECT_EQ(heads->cellString(2, 1), "182052.75");
    clickGrid("FGOMSH", 2, 1);
    EXPECT_EQ(om()->cellEditor().text().toStdString(), "182052.75");
    om()->cellEditor().cancel();
    press("CmdHideSub");
    press("CmdStore_OMCost");
    const OMCostData& stored = model()[Facility::H2S].om;
    EXPECT_EQ(stored.OMHeadCost(1, 2), 182052.75f);
    EXPECT_EQ(stored.OMYearCost[1], 182053.75f);
    EXPECT_EQ(stored.OMYearCost[2], 1234.125f);
}

// In the NPP's utilities grid only the electricity routine share is shown to
// 2 decimals; the other shares show in full, and a store keeps the shares of
// the utility the plant has: 1.2345 % reads 1.23 in the one cell and 1.2345
// in the others.
TEST_F(OMScreenTest, OnlyTheElectricityRoutineShareIsShownToTwoDecimals) {
    readSample();
    OMCostData& om = model()[Facility::NPP].om;
    om.OMOption = 0;
    for (int u = 1; u <= 4; ++u) om.OMSpCostUtil[u] = om.RefurbSpCostUtil[u] = 0.012345f;
    const OMCostData before = om;
    open("mnuOMCNPP");
    CellGrid* g = grid("FGOMOU");
    for (int u = 1; u <= 4; ++u) {
        EXPECT_EQ(g->cellString(u, 1), u == kElec ? "1.23" : "1.2345") << u;
        EXPECT_EQ(g->cellString(u, 2), "1.2345") << u;
    }
    ASSERT_EQ(model().techNPP.Applications[kElec], 1);
    press("CmdStore_OMCost");
    EXPECT_EQ(model()[Facility::NPP].om.OMSpCostUtil[kElec], before.OMSpCostUtil[kElec]);
    EXPECT_EQ(model()[Facility::NPP].om.RefurbSpCostUtil[kElec], before.RefurbSpCostUtil[kElec]);
}

// The block-estimate boxes show 2 decimals but keep the exact figure behind
// them: 1.375 % not retyped stays 1.375 % through a store, a reopening and
// another store. What is not a number, or is negative, or too large for the
// case's 4-byte field, is refused once and the kept figure shown again.
TEST_F(OMScreenTest, TheBlockEstimateBoxesKeepTheirExactFigureAndRefuseBadEntries) {
    readSample();
    OMCostData& om = model()[Facility::H2S].om;
    om.OMOption = 0;
    om.OMSpCost = 0.01375f;
    om.RefurbSpCost = 0.00125f;
    const float routine = om.OMSpCost, refurbishment = om.RefurbSpCost;
    // The main page shows the O&M share too, and captures it on leaving.
    page()->FillMainPage();
    for (int round = 0; round < 2; ++round) {
        open("mnuOMCH2S");
        prompter->clear();
        press("CmdStore_OMCost");
        EXPECT_EQ(model()[Facility::H2S].om.OMSpCost, routine) << "round " << round;
        EXPECT_EQ(model()[Facility::H2S].om.RefurbSpCost, refurbishment) << "round " << round;
        menu("mnuMainPage");
    }
    open("mnuOMCH2S");
    for (const char* name : {"TxtOMBlockEst", "TxtRefBlockEst"}) {
        auto* box = on<QLineEdit>(name);
        const QString shown = box->text();
        for (const char* typed : {"-5", "abc", "1,5", "12abc", "1e39"}) {
            prompter->clear();
            QTest::mouseClick(box, Qt::LeftButton);
            box->selectAll();
            QTest::keyClicks(box, typed);
            QTest::keyClick(box, Qt::Key_Return);
            settle();
            ASSERT_EQ(prompter->messages.size(), 1u) << name << " " << typed;
            const std::string& said = prompter->messages[0].text;
            EXPECT_EQ(said.find("The previous value is kept."), said.rfind("The previous value is kept.")) << said;
            EXPECT_EQ(box->text(), shown) << name << " " << typed;
        }
    }
    prompter->clear();
    press("CmdStore_OMCost");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model()[Facility::H2S].om.OMSpCost, routine);
    EXPECT_EQ(model()[Facility::H2S].om.RefurbSpCost, refurbishment);

    // A figure typed replaces the exact one.
    auto* box = on<QLineEdit>("TxtOMBlockEst");
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, "2.5");
    press("CmdStore_OMCost");
    EXPECT_FLOAT_EQ(model()[Facility::H2S].om.OMSpCost, 0.025f);
}

TEST_F(OMScreenTest, ClosingUnstoredAsksOnceAndStoresOnYes) {
    readSample();
    open("mnuOMCH2S");
    auto* refurb = on<QLineEdit>("TxtRefBlockEst");
    QTest::mouseClick(refurb, Qt::LeftButton);
    refurb->selectAll();
    QTest::keyClicks(refurb, "12");
    EXPECT_FALSE(model().stored[Facility::H2S].OMCost);
    prompter->queueAnswer(MsgAnswer::Yes);
    menu("mnuMainPage");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text.rfind("O&M cost details for H2S are not stored", 0), 0u);
    EXPECT_FLOAT_EQ(model()[Facility::H2S].om.RefurbSpCost, 0.12f);
    EXPECT_TRUE(model().stored[Facility::H2S].OMCost);
}

// The Z2IZ switched to year-wise heads; 1,000,000 more on head 2 of the
// first year, copied to every year: its routine O&M rises by 1,000,000 a
// year for each unit, so per kg of hydrogen by 1,000,000 x units / the
// plant's yearly output (capacity factor x rated output x availability x
// units, the factors in per cent).
TEST_F(OMScreenTest, AMillionMoreOnAYearsHeadRaisesTheZ2IZsOMPartByItsShare) {
    InTempFolder traces;
    readSample();
    auto estimate = [&] {
        prompter->clear();
        find<QPushButton>("CmdQuickEst")->click();
        settle();
        EXPECT_EQ(prompter->texts().size(), 4u) << ::testing::PrintToString(prompter->texts());
        return model().results;
    };
    const RunResults before = estimate();

    open("mnuOMCH2GP");
    choose("OptOMC_1");
    press("cmdAnnualOM");
    const int last = grid("FGOMYW")->cols() - 1;
    clickGrid("FGOMYW", 1, last);
    CellGrid* heads = grid("FGOMSH");
    ASSERT_GE(heads->rows(), 3);
    const double head2 = leadingNumber(heads->cellString(2, 1));
    edit("FGOMSH", 2, 1, QString::fromStdString(significantText(head2 + 1000000.0, 15)));
    press("CmdCopyDetails");
    prompter->clear();
    press("CmdStore_OMCost");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model()[Facility::Z2IZ].om.OMOption, 1);
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    const RunResults after = estimate();

    const TechDetZ2IZ& t = model().techZ2IZ;
    const double output = static_cast<double>(t.CapacityFactor) * t.RatedAnnualProd * t.AvailFactor * t.Units * 1e-4;
    const double expected = 1000000.0 * t.Units / output;
    const double rise = static_cast<double>(valueOr0(after.H2CostZ2IZ.OM)) - valueOr0(before.H2CostZ2IZ.OM);
    EXPECT_NEAR(rise, expected, 1e-3 * expected);
    EXPECT_EQ(valueOr0(after.H2CostZ2IZ.Debt), valueOr0(before.H2CostZ2IZ.Debt));
    EXPECT_EQ(valueOr0(after.H2CostH2S.OM), valueOr0(before.H2CostH2S.OM));
}

// A head inserted after the second on the hydrogen generation plant is
// charged as energy use: times the plant's capacity and availability
// factors, not times its units. The sample's plant, 2 units of 5E+07 kg a
// year at 90 % and 95 %, makes 0.9 x 5E+07 x 0.95 x 2 = 8.55E+07 kg a year;
// "Insurance" of 1,000,000 inserted in every year is charged 1,000,000 x
// 0.9 x 0.95 = 855,000 a year (not the 2,000,000 of 2 units), 0.01 a kg.
// The screen says so beside the name box where the head is inserted; the
// NPP's screen, whose heads are all per unit, says nothing there.
TEST_F(OMScreenTest, AHydrogenPlantsHeadAfterTheSecondIsChargedAsEnergyUseAndSaidWhereInserted) {
    InTempFolder traces;
    readSample();
    const TechDetZ2IZ& t = model().techZ2IZ;
    ASSERT_EQ(t.CapacityFactor, 90.0f);
    ASSERT_EQ(t.AvailFactor, 95.0f);
    ASSERT_EQ(t.Units, 2);
    ASSERT_EQ(t.RatedAnnualProd, 5e7f);
    auto estimate = [&] {
        prompter->clear();
        find<QPushButton>("CmdQuickEst")->click();
        settle();
        EXPECT_EQ(prompter->texts(), kAllFourCompleted);
        return model().results;
    };
    const RunResults before = estimate();

    open("mnuOMCNPP");
    choose("OptOMC_1");
    press("cmdAnnualOM");
    clickGrid("FGOMYW", 1, grid("FGOMYW")->cols() - 1);
    press("CmdAddOMHead");
    EXPECT_FALSE(shown("lblHeadNote"));
    press("cmdCrossMain");
    prompter->queueAnswer(MsgAnswer::No);
    menu("mnuMainPage");

    open("mnuOMCH2GP");
    choose("OptOMC_1");
    press("cmdAnnualOM");
    clickGrid("FGOMYW", 1, grid("FGOMYW")->cols() - 1);
    CellGrid* heads = grid("FGOMSH");
    const int rows = heads->rows();
    ASSERT_GE(rows, 3);
    press("CmdAddOMHead");
    ASSERT_TRUE(shown("lblHeadNote"));
    EXPECT_EQ(on<QLabel>("lblHeadNote")->text().toStdString(),
              "A head after the second is charged as energy use: the cost typed times the capacity and availability "
              "factors of the hydrogen generation plant, not times the units. A cost of each unit belongs in head 2.");
    on<QLineEdit>("TxtAddOMHead")->setText("Insurance");
    press("CmdOKMain");
    EXPECT_FALSE(shown("lblHeadNote"));
    ASSERT_EQ(heads->rows(), rows + 1);
    edit("FGOMSH", rows, 1, "1000000");
    press("CmdCopyDetails");
    prompter->clear();
    press("CmdStore_OMCost");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    const RunResults after = estimate();

    const double charged = 1000000.0 * 0.90 * 0.95;  // 855,000 a year
    const double perKg = charged / (0.90 * 5e7 * 0.95 * 2);
    const double rise = static_cast<double>(valueOr0(after.H2CostZ2IZ.OM)) - valueOr0(before.H2CostZ2IZ.OM);
    EXPECT_DOUBLE_EQ(charged, 855000.0);
    EXPECT_NEAR(perKg, 0.01, 1e-12);
    EXPECT_NEAR(rise, perKg, 1e-3 * perKg);
}

}  // namespace
}  // namespace ovix

namespace ovix::test {
namespace {

// The main page's O&M cells open the screen on what the user came for: the
// energy panel of a plant whose energy cost is worked out, the year-wise
// grid of a facility given year by year.
TEST_F(OMScreenTest, TheMainPagesOMCellsOpenTheEnergyPanelOrTheYearWiseGrid) {
    readSample();
    model()[Facility::Z2IZ].om.OMEnergyCalc = 1;
    model()[Facility::Z2IZ].om.OMEnergyInputMode = 0;
    constexpr int kZ2izEnergyRow = 6, kEditCol = 2;
    clickCell(Facility::Z2IZ, kZ2izEnergyRow, kEditCol);
    ASSERT_NE(om(), nullptr);
    EXPECT_EQ(om()->facility(), Facility::Z2IZ);
    EXPECT_TRUE(shown("FrameOMH2G"));
    EXPECT_TRUE(on<QCheckBox>("chkOMECost")->isChecked());
    EXPECT_TRUE(on<QPushButton>("cmdOMH2SParam")->text().startsWith("Hide parameters"));
    press("cmdOMH2SParam");  // the panel the main page opened closes
    EXPECT_FALSE(shown("FrameOMH2G"));
    EXPECT_EQ(on<QPushButton>("cmdOMH2SParam")->text(), "Enter/Edit parameters affecting operating cost of H2 Generation");

    prompter->queueAnswer(MsgAnswer::No);
    menu("mnuMainPage");
    model()[Facility::H2S].om.OMOption = 1;
    model().stored[Facility::H2S].OMCost = true;
    page()->FillMainPage();
    constexpr int kH2sOMRow = 5;
    clickCell(Facility::H2S, kH2sOMRow, kEditCol);
    ASSERT_NE(om(), nullptr);
    EXPECT_EQ(om()->facility(), Facility::H2S);
    EXPECT_TRUE(on<QRadioButton>("OptOMC_1")->isChecked());
    EXPECT_TRUE(shown("FrameOMYW"));
    EXPECT_EQ(on<QPushButton>("cmdAnnualOM")->text(), "Hide yearwise O&&M Cost");
}

}  // namespace
}  // namespace ovix::test
