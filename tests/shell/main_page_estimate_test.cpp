// "Estimate hydrogen cost" on the main page with the real engines: the grid
// check first, the period limits with their warnings and the texts put back
// into the boxes, the run shown in the results frame on the page, the part
// pies opened from the hydrogen pie there, and what the report copies.

#include <cmath>
#include <numbers>

#include <QTabBar>
#include <QTabWidget>

#include "base/numtext.h"
#include "calc/ui/pie_chart.h"
#include "calc/ui/results_frame.h"
#include "common/recording_pdf_layer.h"
#include "engines/in_temp_folder.h"
#include "main_page_fixture.h"
#include "model/schedule_rules.h"

namespace ovix::test {
namespace {

constexpr const char* kLimitTitle = "Warning message .....";

class MainPageEstimateTest : public MainPageTest {
protected:
    void SetUp() override {
        MainPageTest::SetUp();
        copyShippedLibrary();
    }

    // A new case of the given facilities, each loaded from its shipped entry.
    void newCaseFromLibrary(std::initializer_list<Facility> facilities) {
        newCase();
        for (Facility f : facilities) {
            tick(f);
            loadShippedEntry(f);
        }
        ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    }
    void estimate() {
        find<QPushButton>("CmdQuickEst")->click();
        settle();
    }
    ResultsFrame& results() { return *page()->resultsFrame(); }
    QTabWidget* tabs() { return find<QTabWidget>("SSTResults"); }
    void clickTab(int index) {
        QTabBar* bar = tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    }
    // A press on the pie halfway along the wedge of a facility code, 60
    // pixels out from the centre (the pie's radius is 72), where the
    // storage's thin wedge is widest.
    void pressWedge(int code) {
        const CostBreakupState& s = results().breakup();
        double from = 0, to = 0;
        for (int k = 1; k <= code; ++k) {
            from = to;
            to += s.FacilityAngle[k];
        }
        const double a = (std::fabs(from) + std::fabs(to)) / 2;
        const QPoint at(static_cast<int>(std::lround(s.PieCentreX / kTwipsPerPixel + 60 * std::cos(a))),
                        static_cast<int>(std::lround(s.PieCentreY / kTwipsPerPixel - 60 * std::sin(a))));
        QTest::mouseClick(&results().pieChart(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // The colours inside the pie, every 10 degrees at two radii: what a pie
    // shows, whatever the smoothing of its edges. A point on a wedge's dark
    // outline counts as black: the outline is smoothed over what lay below.
    static std::vector<QRgb> pieColours(const PieChart& pie) {
        auto dark = [](QRgb c) { return qRed(c) < 0x40 && qGreen(c) < 0x40 && qBlue(c) < 0x40; };
        std::vector<QRgb> colours;
        const QPoint centre(pie.picture().width() / 2, pie.picture().height() / 2);
        for (int degrees = 5; degrees < 360; degrees += 10)
            for (double r : {25.0, 55.0}) {
                const double a = degrees * std::numbers::pi / 180;
                const QPoint at = centre + QPoint(static_cast<int>(std::lround(r * std::cos(a))),
                                                  static_cast<int>(std::lround(-r * std::sin(a))));
                const QRgb c = pie.picture().pixel(at);
                colours.push_back(dark(c) ? qRgb(0, 0, 0) : c);
            }
        return colours;
    }

    InTempFolder engineTraces;
};

// The new-case schedule holds a cooling period of 5 and a decommissioning
// period of 10 years (TS_Default.dbf), so 85 operating years are the most.
TEST_F(MainPageEstimateTest, PeriodsAboveTheirLimitsAreResetInTheBoxesWithTheirWarnings) {
    newCaseFromLibrary({Facility::NPP});
    ASSERT_EQ(model().schedule.CoolBeforeDecomPeriod, 5);
    ASSERT_EQ(model().schedule.DecomPeriod, 10);
    const std::string constructionWarning =
        "You have entered construction period more than 10.\r"
        "Construction period should be less than or equal to 10.\r"
        "Programme will reset construction period to 10 years only.";
    const std::string operatingWarning =
        "You have entered operating period more than  85\r"
        "Operating period should be less than or equal to  85\r"
        "Programme will reset operating period to  85 years only.";
    struct Case {
        const char* construction;
        const char* operating;
        std::vector<std::string> warnings;
        const char* constructionAfter;
        const char* operatingAfter;
        int constPeriod, operPeriod;  // captured
    } cases[] = {
        {"10", "40", {}, "10", "40", 10, 40},
        {"10.5", "40", {constructionWarning}, "10", "40", 10, 40},
        {"5", "90", {operatingWarning}, "5", " 85", 5, 85},
        {"5", "85", {}, "5", "85", 5, 85},
        {"12", "100", {constructionWarning, operatingWarning}, "10", " 85", 10, 85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.construction) + " / " + c.operating);
        typeInto("TxtTPConst", c.construction);
        typeInto("TxtTPOp", c.operating);
        prompter->clear();
        estimate();
        // The warnings, then the run's own: the NPP computed, and the note
        // that no hydrogen plant is.
        ASSERT_EQ(prompter->messages.size(), c.warnings.size() + 2) << ::testing::PrintToString(prompter->texts());
        for (std::size_t i = 0; i < c.warnings.size(); ++i) {
            EXPECT_EQ(prompter->messages[i].text, c.warnings[i]);
            EXPECT_EQ(prompter->messages[i].title, kLimitTitle);
            EXPECT_EQ(prompter->messages[i].buttons, MsgButtons::Ok);
        }
        EXPECT_EQ(prompter->messages[c.warnings.size()].text, "Nuclear Power Plant seamless completed");
        EXPECT_EQ(find<QLineEdit>("TxtTPConst")->text().toStdString(), c.constructionAfter);
        EXPECT_EQ(find<QLineEdit>("TxtTPOp")->text().toStdString(), c.operatingAfter);
        EXPECT_EQ(model().schedule.ConstPeriod, c.constPeriod);
        EXPECT_EQ(model().schedule.OperPeriod, c.operPeriod);
        EXPECT_TRUE(results().resultsVisible());
        EXPECT_EQ(results().chosenView(), ResultView::Thermal) << "no hydrogen plant: the NPP's heat";
    }
}

// A period above its limit is the limit's to handle, fraction or not, as the
// user types it (the box left with Enter before the button is pressed): the
// estimate resets 10.5 and 90.5 years with its warnings, and a capture
// refuses 10.5 with the limit's words. A fraction within the limit is
// refused as a fraction when the box is left.
TEST_F(MainPageEstimateTest, APeriodAboveItsLimitWithAFractionIsTheLimitsToHandle) {
    newCaseFromLibrary({Facility::NPP});
    auto typeAndLeave = [this](const char* box, const char* text) {
        typeInto(box, text);
        QTest::keyClick(find<QLineEdit>(box), Qt::Key_Return);
        settle();
    };
    typeAndLeave("TxtTPConst", "10.5");
    typeAndLeave("TxtTPOp", "90.5");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(find<QLineEdit>("TxtTPConst")->text(), "10.5");
    estimate();
    ASSERT_GE(prompter->messages.size(), 2u) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(prompter->messages[0].text.rfind("You have entered construction period more than 10.", 0), 0u);
    EXPECT_EQ(prompter->messages[1].text.rfind("You have entered operating period more than  85", 0), 0u);
    EXPECT_EQ(find<QLineEdit>("TxtTPConst")->text(), "10");
    EXPECT_EQ(find<QLineEdit>("TxtTPOp")->text(), " 85");
    EXPECT_EQ(model().schedule.ConstPeriod, 10);
    EXPECT_EQ(model().schedule.OperPeriod, 85);

    prompter->clear();
    typeAndLeave("TxtTPConst", "10.5");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    page()->StoreMainPageData();
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{"Construction period should be less than or equal to 10."});
    EXPECT_EQ(model().schedule.ConstPeriod, 10);
    EXPECT_EQ(find<QLineEdit>("TxtTPConst")->text(), "10");

    prompter->clear();
    typeAndLeave("TxtTPConst", "2.5");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_NE(prompter->messages[0].text.find("takes whole numbers only"), std::string::npos);
    EXPECT_EQ(find<QLineEdit>("TxtTPConst")->text(), "10");
}

// A share of capital whose yearly costs overflow is refused where it is
// typed: the kept share shown again and the yearly costs the estimate uses
// left as they were, so the page and the estimate read one case.
TEST_F(MainPageEstimateTest, AShareWhoseYearlyCostsCannotBeWorkedOutIsRefused) {
    newCaseFromLibrary({Facility::NPP, Facility::Z2IZ});
    struct Row {
        Facility f;
        int row;
        bool om;
    };
    for (const Row& r : {Row{Facility::NPP, 10, true}, Row{Facility::NPP, 11, false}, Row{Facility::Z2IZ, 7, true},
                         Row{Facility::Z2IZ, 8, false}}) {
        SCOPED_TRACE(std::string(tag(r.f)) + " row " + std::to_string(r.row));
        const FacilityRecords& c = model()[r.f];
        const float share = r.om ? c.om.OMSpCost : c.decom.DecomSpCost;
        const float firstYear = r.om ? c.om.OMYearCost[1] : c.decom.DecomYearCost[1];
        const std::string shown = cell(r.f, r.row);
        ASSERT_GT(firstYear, 0.0f);
        prompter->clear();
        typeIntoCell(r.f, r.row, "1E+35");
        ASSERT_FALSE(prompter->messages.empty());
        EXPECT_NE(prompter->messages[0].text.find("a cost worked out from the values entered is too large"), std::string::npos)
            << prompter->messages[0].text;
        EXPECT_EQ(cell(r.f, r.row), shown);
        EXPECT_EQ(r.om ? c.om.OMSpCost : c.decom.DecomSpCost, share);
        EXPECT_EQ(r.om ? c.om.OMYearCost[1] : c.decom.DecomYearCost[1], firstYear);
    }
}

// An electricity share spread over ten construction years by whole
// numbers leaves a negative rest in the last year (35: 4 nine times and -1;
// 15: 2 nine times and -3): a share the program spreads, which the estimate
// takes as it stands.
TEST_F(MainPageEstimateTest, AShareSpreadWithANegativeRestIsEstimated) {
    newCaseFromLibrary({Facility::NPP, Facility::Z2IZ, Facility::H2S, Facility::H2T});
    typeInto(QStringLiteral("TxtTPConst"), QStringLiteral("10"));
    page()->StoreMainPageData();
    ASSERT_EQ(model()[Facility::NPP].ts.ConstPeriod, 10);
    for (auto [share, last] : {std::pair{"35", -1.0f}, {"15", -3.0f}}) {
        SCOPED_TRACE(share);
        typeIntoCell(Facility::NPP, 8, QString::fromLatin1(share));
        EXPECT_EQ(ElectricityPercentsInUse(model()[Facility::NPP].cap, 10)[10], last);
        prompter->clear();
        estimate();
        EXPECT_EQ(prompter->texts(),
                  (std::vector<std::string>{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                            "H2S seamless completed", "H2T seamless completed"}));
    }
}

// The run's energy balance judges the figures the page shows: a heat need
// equal to the heat for hydrogen by the user's arithmetic passes; one a
// tenth above it is put back within the balance when it is typed (as the
// technical details do), so the run takes the case the page holds; an
// electricity need equal to the NPP's rating brings no notice. The plant
// stands next to the NPP, both running all year at full capacity; heat for
// hydrogen is NPP row 2, the rating row 3, the units row 4; the plant's
// heat per unit is its row 2, its electricity row 3, its units row 4.
TEST_F(MainPageEstimateTest, AnEnergyBalanceEqualByTheFiguresShownPasses) {
    const std::vector<std::string> completed{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed"};
    const std::string heatReset =
        "Maximum thermal energy available from all units of NPP is less than\r"
        "maximum thermal energy required by all units of hydrogen generation plant\r"
        "Maximum thermal energy will be reset";
    newCaseFromLibrary({Facility::NPP, Facility::Z2IZ});
    find<QRadioButton>(arrayName(QStringLiteral("OptZ2IZLoc"), 0))->click();
    model().techNPP.CapacityFactor = model().techNPP.AvailFactor = 1;
    model().techZ2IZ.CapacityFactor = model().techZ2IZ.AvailFactor = 100;
    typeIntoCell(Facility::NPP, 4, "1");
    typeIntoCell(Facility::Z2IZ, 3, "0");
    typeIntoCell(Facility::Z2IZ, 4, "3");
    struct C {
        const char* nppHeat;
        const char* unitHeat;
        bool reset;           // the plant's heat put back when typed
        const char* heldHeat;  // the plant's heat estimated
    } cases[] = {
        {"450.9", "150.3", false, "150.3"},  // 3 x 150.3 = 450.9
        {"3.3", "1.1", false, "1.1"},        // 3 x 1.1 = 3.3
        {"600.3", "200.1", false, "200.1"},  // 3 x 200.1 = 600.3
        {"450.8", "150.3", true, "150"},     // 450.8 / 3 = 150.27: 150
    };
    for (const C& c : cases) {
        SCOPED_TRACE(std::string(c.unitHeat) + " against " + c.nppHeat);
        typeIntoCell(Facility::NPP, 2, QString::fromLatin1(c.nppHeat));
        prompter->clear();
        typeIntoCell(Facility::Z2IZ, 2, QString::fromLatin1(c.unitHeat));
        EXPECT_EQ(prompter->texts(), c.reset ? std::vector<std::string>{heatReset} : std::vector<std::string>{});
        EXPECT_EQ(ordinaryText(model().techZ2IZ.ProcessHeat), c.heldHeat);
        prompter->clear();
        estimate();
        EXPECT_EQ(prompter->texts(), completed);
        EXPECT_TRUE(results().resultsVisible());
    }

    // 1000 MWth left for electricity at 30.03 % make 300.3 MWe, which 3
    // units of 100.1 MWe take whole.
    typeIntoCell(Facility::NPP, 2, "150");
    typeIntoCell(Facility::Z2IZ, 2, "50");
    typeIntoCell(Facility::NPP, 1, "1150");
    typeIntoCell(Facility::NPP, 3, "300.3");
    ASSERT_EQ(cell(Facility::NPP, 3), "300.3");
    typeIntoCell(Facility::Z2IZ, 3, "100.1");
    prompter->clear();
    estimate();
    EXPECT_EQ(prompter->texts(), completed);
}

// A Z2IZ grid of no hydrogen generation stops the estimate before the
// periods are looked at: nothing reset, nothing captured, nothing run; the
// message names the figure and where it is set.
TEST_F(MainPageEstimateTest, InvalidGridsStopTheEstimateFirst) {
    newCaseFromLibrary({Facility::NPP, Facility::Z2IZ});
    typeIntoCell(Facility::Z2IZ, 1, "0");
    typeInto("TxtInflR", "7");
    typeInto("TxtTPConst", "10.5");
    typeInto("TxtTPOp", "90");
    prompter->clear();
    estimate();
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text,
              "Please check data entered in the tables\r\r\"H2 generation per unit (kg/yr)\" of Z2IZ is 0, which no "
              "estimate can take.\rPlease type a figure in its row on this page, or set it on the technical details "
              "screen (click \"Edit\" in its row).");
    EXPECT_EQ(prompter->messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(prompter->messages[0].title, "OVIX");
    EXPECT_EQ(find<QLineEdit>("TxtTPConst")->text(), "10.5");
    EXPECT_EQ(find<QLineEdit>("TxtTPOp")->text(), "90");
    EXPECT_EQ(model().schedule.ConstPeriod, 5);
    EXPECT_EQ(model().schedule.OperPeriod, 40);
    EXPECT_NE(model().gen.InflRate, 0.07f) << "the finance boxes were not captured";
    EXPECT_FALSE(results().resultsVisible());
}

// An estimate leaves the figures of the grids as they were shown: the run
// recomputes values behind them but writes no figure in another format.
TEST_F(MainPageEstimateTest, TheGridsKeepTheirFiguresThroughAnEstimate) {
    newCaseFromLibrary({Facility::NPP, Facility::Z2IZ, Facility::H2S, Facility::H2T});
    auto texts = [this] {
        std::vector<std::string> all;
        for (Facility f : kAllFacilities)
            for (int r = 1; r < grid(f)->rows(); ++r) all.push_back(std::string(tag(f)) + " " + cell(f, r));
        return all;
    };
    std::vector<std::string> before = texts();
    EXPECT_NE(std::find(before.begin(), before.end(), "NPP 4.50E+9"), before.end());
    EXPECT_NE(std::find(before.begin(), before.end(), "H2T 0.00E+0"), before.end());
    estimate();
    ASSERT_TRUE(results().resultsVisible()) << ::testing::PrintToString(prompter->texts());
    // The electricity rating the capture writes back reads as the fill wrote it.
    EXPECT_EQ(texts(), before);
}

// On the page, as on the frame alone: the storage and transport wedges of
// the hydrogen pie open their part pies, which stay through a visit to the
// table page; the up button brings the whole pie back.
TEST_F(MainPageEstimateTest, HydrogenPieOnThePageOpensPartPiesThatOutlastTheTablePage) {
    newCaseFromLibrary({Facility::NPP, Facility::Z2IZ, Facility::H2S, Facility::H2T});
    estimate();
    ASSERT_TRUE(results().resultsVisible()) << ::testing::PrintToString(prompter->texts());
    ASSERT_EQ(results().chosenView(), ResultView::Hydrogen);
    EXPECT_EQ(results().parentWidget(), page());
    EXPECT_EQ(results().geometry(), twRect(0, 8190, 15120, 3015)) << "right below the facility frames";

    PieChart& pie = results().pieChart();
    for (int code : {4, 3}) {
        SCOPED_TRACE(code);
        ASSERT_EQ(pie.shownPie(), PieKind::Hydrogen);
        pressWedge(code);
        EXPECT_EQ(state().PieFacility, code);
        EXPECT_EQ(state().PieViewMode, 2);
        ASSERT_EQ(pie.shownPie(), PieKind::Facility);
        const std::vector<QRgb> partPie = pieColours(pie);

        clickTab(1);
        EXPECT_TRUE(find<CellGrid>("FGFacilityCost")->isVisible());
        clickTab(0);
        EXPECT_EQ(pie.shownPie(), PieKind::Facility);
        EXPECT_EQ(state().PieFacility, code);
        EXPECT_EQ(pieColours(pie), partPie) << "the same part pie again";

        find<QPushButton>("cmdGoUp")->click();
        EXPECT_EQ(state().PieViewMode, 1);
    }
}

// The report prints the case as estimated: a text typed after the estimate
// that gives the same figure in other words leaves the case the one
// estimated, and the report prints the figure in the page's own form; the
// grids as they stand.
TEST_F(MainPageEstimateTest, ReportPrintsTheCaseAsEstimated) {
    newCaseFromLibrary({Facility::NPP});
    estimate();
    ASSERT_TRUE(results().resultsVisible());
    const std::string shown = find<QLineEdit>("TxtInflR")->text().toStdString();
    const std::string retyped = shown + (shown.find('.') == std::string::npos ? ".0" : "0");
    typeInto("TxtInflR", QString::fromStdString(retyped));
    RecordingPdfLayer pdf;
    results().setPdfLayer(&pdf);
    prompter->queuePath(program.file("report.pdf"));
    find<QPushButton>("cmdReport")->click();

    const std::vector<std::string> rows = pdf.callsOf("AddRowTable");
    ASSERT_GE(rows.size(), 7u);
    EXPECT_EQ(rows[1], "AddRowTable(2, \"Inflation rate\", \"" + shown + "%\")");
    EXPECT_EQ(rows[5], "AddRowTable(3, \"Construction\", \"" + find<QLineEdit>("TxtTPConst")->text().toStdString() +
                           "\")");
    // The NPP table: every grid row below the captions, as shown.
    CellGrid* g = grid(Facility::NPP);
    std::vector<std::string> expected;
    for (int r = 1; r < g->rows(); ++r)
        expected.push_back("AddRowTable(4, \"" + g->cellString(r, 0) + "\", \"" + g->cellString(r, 1) + "\")");
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 7, rows.end()), expected);
    EXPECT_EQ(pdf.callsOf("InitiateTable").back(), "InitiateTable(1, " + std::to_string(g->rows()) + ")");
    EXPECT_EQ(pdf.callsOf("AddChart").size(), 2u) << "the hydrogen pie and the NPP's parts";
}

// A key figure is judged as its field holds it: a capital cost typed as
// 1e-50 shows "0.00E+0" and is held as 0, and the estimate refuses it as it
// refuses a typed 0.
TEST_F(MainPageEstimateTest, AKeyFigureHeldAs0IsRefusedAsATyped0Is) {
    newCaseFromLibrary({Facility::NPP, Facility::Z2IZ, Facility::H2S, Facility::H2T});
    // The capital cost given as a total, as the capital screen stores it
    // without its built-in features: the page's cell takes typing.
    model()[Facility::NPP].cap.CapCostBuiltIn = 0;
    page()->FillMainPage();
    for (const char* typed : {"1e-50", "0"}) {
        SCOPED_TRACE(typed);
        typeIntoCell(Facility::NPP, 7, QString::fromLatin1(typed));
        EXPECT_EQ(cell(Facility::NPP, 7), "0.00E+0");
        EXPECT_EQ(model()[Facility::NPP].cap.TotCapCost, 0.0f);
        prompter->clear();
        estimate();
        EXPECT_EQ(prompter->texts(),
                  std::vector<std::string>{
                      "Please check data entered in the tables\r\r\"Overnight Capital cost(USD/unit)\" of NPP is 0, "
                      "which no estimate can take.\rPlease type a figure in its row on this page, or set it on the "
                      "capital cost screen (click \"Edit\" in its row)."});
        EXPECT_FALSE(results().resultsVisible());
    }
}

// A distance whose pipeline equipment gives no cost is refused as a whole:
// 3.4E+35 km is 3.4E+38 m, which its field holds, but the pipeline's cost
// from it no field holds. The formula says so once; the distance, the
// capital cost and the cell keep what they held, and the estimate gives
// what it gave before the entry.
TEST_F(MainPageEstimateTest, ADistanceWhoseEquipmentGivesNoCostIsRefusedAsAWhole) {
    newCaseFromLibrary({Facility::NPP, Facility::Z2IZ, Facility::H2S, Facility::H2T});
    const CapCostData& cap = model()[Facility::H2T].cap;
    ASSERT_EQ(model().techH2T.TransportType, kPipeline);
    ASSERT_EQ(cap.CapCostBuiltIn, 1);
    ASSERT_EQ(cap.CapCostOption, 0);
    prompter->clear();
    estimate();
    ASSERT_TRUE(results().resultsVisible()) << ::testing::PrintToString(prompter->texts());
    const RunResults before = model().results;
    const float distance = model().techH2T.Distance;
    const float capital = cap.TotCapCost;
    const std::string distanceShown = cell(Facility::H2T, 1);
    const std::string capitalShown = cell(Facility::H2T, 2);

    prompter->clear();
    typeIntoCell(Facility::H2T, 1, "3.4e35");
    ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(prompter->messages[0].title, "Invalid parameters");
    EXPECT_EQ(prompter->messages[0].text,
              "The parameters entered\rfor calculating capital cost of\rpipeline give no valid cost.\r"
              "Sizes, powers, pressures and flows should not be negative,\rnor zero under a negative exponent.\r"
              "Enter valid parameters");
    EXPECT_EQ(model().techH2T.Distance, distance);
    EXPECT_EQ(cap.TotCapCost, capital);
    EXPECT_EQ(cell(Facility::H2T, 1), distanceShown);
    EXPECT_EQ(cell(Facility::H2T, 2), capitalShown);

    prompter->clear();
    estimate();
    ASSERT_TRUE(results().resultsVisible()) << ::testing::PrintToString(prompter->texts());
    EXPECT_TRUE(model().results == before);
}

}  // namespace
}  // namespace ovix::test
