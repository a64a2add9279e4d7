// The main page's results frame on the offscreen platform: its controls and
// their places, the views chosen by a run or by the user on either page, the
// presses on the pie that open a facility's part pie and the way back up, and
// the report button with a scripted save dialog.

#include <cmath>
#include <filesystem>
#include <numbers>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/results_cases.h"
#include "calc/run_cases.h"
#include "calc/run_test_support.h"
#include "calc/ui/pie_chart.h"
#include "calc/ui/results_frame.h"
#include "common/qt_print.h"
#include "common/recording_pdf_layer.h"
#include "common/scripted_prompter.h"
#include "common/temp_dir.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/twips.h"

namespace ovix {
namespace {

using ::testing::ElementsAre;
using test::caseWith;
using test::energyParts;
using test::h2Parts;

const QColor kBlue(0, 0, 128), kGreen(0, 128, 0), kCyan(0, 128, 128), kRed(128, 0, 0), kMagenta(128, 0, 128),
    kYellow(128, 128, 0);

// The pie picture is 2400 twips square: 160 x 160 pixels, the centre at
// 80, 80 and the radius 0.9 x 1200 twips = 72 pixels.
QPoint pointAt(double degrees, double radiusPx = 40) {
    const double a = degrees * std::numbers::pi / 180;
    return {static_cast<int>(std::lround(80 + radiusPx * std::cos(a))),
            static_cast<int>(std::lround(80 - radiusPx * std::sin(a)))};
}

QColor colourAt(const PieChart& pie, double degrees) { return pie.picture().pixelColor(pointAt(degrees)); }

// All four facilities, each with its cost in one part: NPP 1 (fuel), Z2IZ 2
// (O&M), H2T 1 (consumables), H2S 1 (decommissioning) of a total of 5. The
// hydrogen pie: NPP 0-72 degrees (blue), Z2IZ 72-216 (green), H2T 216-288
// (cyan), H2S 288-360 (red). Each part pie is one whole circle in its part's
// colour: NPP fuel yellow, Z2IZ O&M cyan, H2T consumables red, H2S
// decommissioning magenta. The NPP's heat: debt 1, equity 1, O&M 2 per kWh
// (0-90 blue, 90-180 green, 180-360 cyan); its electricity: all fuel.
std::unique_ptr<CaseModel> fourFacilities() {
    auto m = caseWith({Facility::NPP, Facility::Z2IZ, Facility::H2S, Facility::H2T});
    m->currency.SelectedCurrency = "USD";
    m->results.H2CostNPP = h2Parts(0, 0, 0, 0, 0, 0, 1);
    m->results.H2CostZ2IZ = h2Parts(0, 0, 2);
    m->results.H2CostH2T = h2Parts(0, 0, 0, 0, 1);
    m->results.H2CostH2S = h2Parts(0, 0, 0, 0, 0, 1);
    m->results.ThermCost = energyParts(1, 1, 2);
    m->results.ElecCost = energyParts(0, 0, 0, 0, 0, 0, 1);
    return m;
}

class ResultsFrameTest : public ::testing::Test {
protected:
    ResultsFrameTest() : m(fourFacilities()), frame(*m, state, prompter) {}

    // As a run ends: the frame shown and a view chosen.
    void showResults(ResultView view) {
        frame.setResultsVisible(true);
        frame.setViewChosen(view, true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }

    template <class W>
    W* child(const char* name) {
        W* w = frame.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QTabWidget* tabs() { return child<QTabWidget>("SSTResults"); }
    PieChart& pie() { return frame.pieChart(); }
    void clickPie(QPoint at) { QTest::mouseClick(&pie(), Qt::LeftButton, Qt::NoModifier, at); }
    void clickTab(int index) {
        QTabBar* bar = tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    }
    QString l2Caption() { return child<QGroupBox>("FrameL2Legend")->title(); }

    std::unique_ptr<CaseModel> m;
    AppState state;
    test::ScriptedPrompter prompter;
    ResultsFrame frame;
};

TEST_F(ResultsFrameTest, ControlsStandAtTheirPlaces) {
    EXPECT_EQ(frame.objectName(), "FrameResults");
    EXPECT_EQ(frame.title(), "OVIX Results");
    EXPECT_TRUE(frame.isHidden()) << "hidden until a run completes";
    EXPECT_FALSE(frame.resultsVisible());
    EXPECT_EQ(frame.geometry(), twRect(0, 7200, 15120, 3015));

    const char* captions[] = {"Hydrogen cost details", "Thermal energy cost details", "Electricity cost details"};
    for (int i = 0; i < 3; ++i) {
        auto* option = child<QRadioButton>(arrayName("OptRes", i).toUtf8().constData());
        EXPECT_EQ(option->text(), captions[i]);
        EXPECT_FALSE(option->isChecked());
    }
    EXPECT_EQ(child<QPushButton>("cmdReport")->text(), "Report");
    EXPECT_EQ(child<QPushButton>("cmdHlpRes")->text(), "Help (?)");
    EXPECT_EQ(child<QPushButton>("cmdGoUp")->text(), QString(QChar(0x25B2)));
    EXPECT_EQ(tabs()->count(), 2);
    EXPECT_EQ(tabs()->tabText(0), "Pie Chart");
    EXPECT_EQ(tabs()->tabText(1), "Tabular Display");
    for (const char* name : {"FrameL1Legend", "FrameL2Legend"}) EXPECT_EQ(child<QGroupBox>(name)->title(), "Legend");
    EXPECT_EQ(child<QLabel>("lblL2_2")->text(), "O&M");

    // The frame's controls are placed from its top left; the pages'
    // controls from the tab control's top left, its row of tabs included:
    // the pie 2400 twips square, the button over its top left corner, the
    // legends right of the pie at 2520, 360.
    showResults(ResultView::Hydrogen);
    struct {
        const char* name;
        bool onPage;
        QRect rect;
    } places[] = {
        {"OptRes_0", false, twRect(240, 360, 2880, 315)},
        {"OptRes_2", false, twRect(240, 1080, 2880, 315)},
        {"cmdReport", false, twRect(240, 1560, 1215, 375)},
        {"cmdHlpRes", false, twRect(240, 2040, 1215, 375)},
        {"SSTResults", false, twRect(3240, 180, 6240, 2775)},
        {"PieChart", true, twRect(60, 360, 2400, 2400)},
        {"cmdGoUp", true, twRect(60, 360, 300, 300)},
        {"FrameL1Legend", true, twRect(2520, 360, 3660, 2295)},
        {"FrameL2Legend", true, twRect(2520, 360, 3660, 2295)},
        {"FGFacilityCost", true, twRect(180, 480, 10070, 2160)},
    };
    for (const auto& p : places) {
        const QWidget* w = child<QWidget>(p.name);
        const QWidget* from = p.onPage ? static_cast<QWidget*>(tabs()) : &frame;
        EXPECT_EQ(QRect(w->mapTo(from, QPoint()), w->size()), p.rect) << p.name;
    }
    EXPECT_EQ(child<QWidget>("ShapeL2_5")->size(), QSize(tw(135), tw(135)));
    EXPECT_EQ(tabs()->width(), tw(6240)) << "the hydrogen pie's width";
}

// The view chosen is calculated afresh and shown on the page that is showing:
// the grid on the table page, the view's pie on the pie page.
TEST_F(ResultsFrameTest, ChosenViewIsShownOnThePageShowing) {
    frame.setResultsVisible(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    CellGrid& grid = frame.facilityCostGrid();
    struct Case {
        int option;
        int tab;
        PieKind pie;
        std::vector<std::pair<double, QColor>> colours;  // at degrees
        int gridRows;
        std::pair<int, int> cell;  // row, column of the total shown
        const char* total;
    } cases[] = {
        {0, 0, PieKind::Hydrogen, {{36, kBlue}, {150, kGreen}, {250, kCyan}, {320, kRed}}, 0, {}, ""},
        {1, 0, PieKind::Thermal, {{45, kBlue}, {135, kGreen}, {270, kCyan}}, 0, {}, ""},
        {2, 0, PieKind::Electricity, {{45, kYellow}, {270, kYellow}}, 0, {}, ""},
        // Hydrogen total of all facilities 5; the heat's total 4 per kWh.
        {0, 1, PieKind::None, {}, 6, {5, 7}, "5"},
        {1, 1, PieKind::None, {}, 2, {1, 7}, "4"},
        {2, 1, PieKind::None, {}, 2, {1, 6}, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.option << ", tab " << c.tab);
        // Leave every option unset, choose the page, then click the option.
        for (int i = 0; i < 3; ++i) frame.setViewChosen(static_cast<ResultView>(i), false);
        frame.breakup() = CostBreakupState{};
        tabs()->setCurrentIndex(c.tab);
        pie().clearPicture();
        QTest::mouseClick(child<QRadioButton>(arrayName("OptRes", c.option).toUtf8().constData()), Qt::LeftButton);
        EXPECT_EQ(frame.chosenView(), static_cast<ResultView>(c.option));
        EXPECT_EQ(pie().shownPie(), c.pie);
        for (const auto& [degrees, colour] : c.colours) EXPECT_EQ(colourAt(pie(), degrees), colour) << degrees;
        if (c.gridRows) {
            EXPECT_TRUE(grid.isVisible());
            EXPECT_EQ(grid.rows(), c.gridRows);
            EXPECT_EQ(grid.cellText(c.cell.first, c.cell.second), c.total);
        }
    }
}

// The run hides the frame, un-chooses the view, computes and then shows the
// frame and chooses the view again, which the frame acts on as a new choice.
TEST_F(ResultsFrameTest, RunShowsItsResultsInTheFrame) {
    auto runCase = test::smallFourFacilityCase();
    test::TempDir folder;
    AppState runState;
    runState.programFolder = folder.path();
    test::RecordingEngines engines;
    ResultsFrame runFrame(*runCase, runState, prompter);
    EXPECT_EQ(CalculateHydrogenCost(*runCase, runState, prompter, engines, runFrame), RunOutcome::Completed);
    EXPECT_TRUE(runFrame.resultsVisible());
    EXPECT_EQ(runFrame.chosenView(), ResultView::Hydrogen);
    EXPECT_EQ(runFrame.pieChart().shownPie(), PieKind::Hydrogen);
    EXPECT_EQ(runState.PieViewMode, 1);
    const float first = runFrame.breakup().FacilityCost[2];
    EXPECT_GT(first, 0);

    // The same view chosen by the next run shows that run's results.
    for (float& v : engines.h2Results[EngineKind::Levgen]) v *= 2;
    runFrame.pieChart().clearPicture();
    EXPECT_EQ(CalculateHydrogenCost(*runCase, runState, prompter, engines, runFrame), RunOutcome::Completed);
    EXPECT_EQ(runFrame.pieChart().shownPie(), PieKind::Hydrogen);
    EXPECT_NE(runFrame.breakup().FacilityCost[2], first);
}

// A press picks the facility by the angle of the hydrogen pie's wedges; a
// press exactly left of the centre has the angle of half a circle.
TEST_F(ResultsFrameTest, PressOnTheHydrogenPieOpensThatFacilitysPartPie) {
    showResults(ResultView::Hydrogen);
    struct {
        QPoint at;
        int code;
        QColor partPie;
        QString caption;
    } cases[] = {
        {pointAt(36), 1, kYellow, "Legend- Cost break-up for nuclear power plant"},
        {pointAt(150), 2, kCyan, "Legend- Cost break-up for hydrogen plant"},
        {QPoint(40, 80), 2, kCyan, "Legend- Cost break-up for hydrogen plant"},  // 180 degrees
        {pointAt(250), 3, kRed, "Legend- Cost break-up for hydrogen transport"},
        // Straight after the transport's: the storage's own caption.
        {pointAt(320), 4, kMagenta, "Legend- Cost break-up for hydrogen storage"},
        // In a corner outside the circle the angle alone counts.
        {QPoint(159, 1), 1, kYellow, "Legend- Cost break-up for nuclear power plant"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        clickPie(c.at);
        EXPECT_EQ(state.PieFacility, c.code);
        EXPECT_EQ(state.PieViewMode, 2);
        EXPECT_EQ(pie().shownPie(), PieKind::Facility);
        EXPECT_EQ(colourAt(pie(), 36), c.partPie);
        EXPECT_EQ(l2Caption(), c.caption);
        child<QPushButton>("cmdGoUp")->click();
        EXPECT_EQ(pie().shownPie(), PieKind::Hydrogen);
        EXPECT_EQ(colourAt(pie(), 36), kBlue);
    }
}

TEST_F(ResultsFrameTest, PartPieStaysThroughPressesAndPageChangesUntilGoUp) {
    showResults(ResultView::Hydrogen);
    clickPie(pointAt(320));  // the storage wedge
    ASSERT_EQ(state.PieFacility, 4);
    ASSERT_EQ(colourAt(pie(), 36), kMagenta);

    // To the table and back: the storage part pie again, nothing recalculated.
    frame.breakup().FacilityCost[4] = 99;
    clickTab(1);
    EXPECT_EQ(frame.facilityCostGrid().cellText(3, 7), "99") << "row 3 is the storage";
    clickTab(0);
    EXPECT_EQ(pie().shownPie(), PieKind::Facility);
    EXPECT_EQ(colourAt(pie(), 36), kMagenta);
    EXPECT_EQ(colourAt(pie(), 200), kMagenta);

    // A press on a part pie picks a facility but opens nothing.
    clickPie(pointAt(36));
    EXPECT_EQ(state.PieFacility, 1);
    EXPECT_EQ(colourAt(pie(), 200), kMagenta);
    // A press on the centre's column picks nothing.
    clickPie(QPoint(80, 20));
    EXPECT_EQ(state.PieFacility, 1);

    child<QPushButton>("cmdGoUp")->click();
    EXPECT_EQ(state.PieViewMode, 1);
    EXPECT_EQ(colourAt(pie(), 36), kBlue);
    EXPECT_EQ(colourAt(pie(), 320), kRed);
    EXPECT_TRUE(child<QGroupBox>("FrameL2Legend")->isHidden());
    EXPECT_FALSE(child<QGroupBox>("FrameL1Legend")->isHidden());
}

// Only the hydrogen pie leads into a part pie; the up button draws the
// hydrogen pie whichever view is chosen.
TEST_F(ResultsFrameTest, EnergyPiesOpenNoPartPie) {
    showResults(ResultView::Thermal);
    clickPie(pointAt(250));
    EXPECT_EQ(pie().shownPie(), PieKind::Thermal);
    EXPECT_EQ(state.PieViewMode, 1);
    EXPECT_EQ(colourAt(pie(), 250), kCyan);
    EXPECT_EQ(colourAt(pie(), 135), kGreen);

    // The hydrogen break-up of an earlier choice is what the button shows.
    frame.setViewChosen(ResultView::Hydrogen, true);
    frame.setViewChosen(ResultView::Thermal, true);
    child<QPushButton>("cmdGoUp")->click();
    EXPECT_EQ(frame.chosenView(), ResultView::Thermal);
    EXPECT_EQ(pie().shownPie(), PieKind::Hydrogen);
    EXPECT_EQ(colourAt(pie(), 135), kGreen);
    EXPECT_EQ(colourAt(pie(), 250), kCyan);
    EXPECT_EQ(colourAt(pie(), 320), kRed);
}

// The part legend serves the four part pies and both energy pies: whatever
// came before, its caption names the facility or the energy whose parts it
// lists, and reads in full within its frame.
TEST_F(ResultsFrameTest, EveryPartLegendNamesWhoseFiguresItShows) {
    showResults(ResultView::Hydrogen);
    auto* legend = child<QGroupBox>("FrameL2Legend");
    const auto fits = [legend] {
        return legend->fontMetrics().horizontalAdvance(legend->title()) < legend->contentsRect().width();
    };
    clickPie(pointAt(250));  // the transport's parts
    ASSERT_EQ(l2Caption(), "Legend- Cost break-up for hydrogen transport");
    child<QPushButton>("cmdGoUp")->click();
    clickPie(pointAt(320));  // the storage's: debt .. decommissioning, all of it decommissioning
    EXPECT_EQ(l2Caption(), "Legend- Cost break-up for hydrogen storage");
    EXPECT_EQ(child<QLabel>("lblL2_4")->text(), "Decommissioning [1USD (100%)]");
    EXPECT_TRUE(fits());

    // The NPP's heat after a hydrogen facility's parts, then its electricity.
    const struct {
        ResultView view;
        const char* caption;
        const char* debt;  // of the heat 1 of 4 per kWh, of the electricity none
    } energies[] = {{ResultView::Thermal, "Legend- Cost break-up for thermal energy", "Debt [1USD (25%)]"},
                    {ResultView::Electricity, "Legend- Cost break-up for electricity", "Debt [0USD (0%)]"}};
    for (const auto& e : energies) {
        SCOPED_TRACE(e.caption);
        child<QPushButton>("cmdGoUp")->click();
        clickPie(pointAt(150));  // the generation plant's parts first
        ASSERT_EQ(l2Caption(), "Legend- Cost break-up for hydrogen plant");
        frame.setViewChosen(e.view, true);
        EXPECT_EQ(l2Caption(), e.caption);
        EXPECT_EQ(child<QLabel>("lblL2_0")->text(), e.debt);
        EXPECT_TRUE(fits());
    }
}

// What the report reads of the main page.
class StandInSource : public ReportSource {
public:
    explicit StandInSource(const ResultsFrame& frame) : frame_(frame) {}
    std::string boxText(ReportBox) const override { return "1"; }
    int facilityGridRows(Facility) const override { return 2; }
    ReportRow facilityGridRow(Facility, int) const override { return {"Parameter", "Value"}; }
    bool resultsVisible() const override { return frame_.resultsVisible(); }
    bool caseAsEstimated() const override { return true; }

private:
    const ResultsFrame& frame_;
};

class ReportButtonTest : public ResultsFrameTest {
protected:
    ReportButtonTest() : source(frame) { frame.setReportSource(&source); }
    void clickReport() { QTest::mouseClick(child<QPushButton>("cmdReport"), Qt::LeftButton); }

    StandInSource source;
    test::TempDir folder;
};

TEST_F(ReportButtonTest, CancelledDialogWritesNothing) {
    test::RecordingPdfLayer pdf;
    frame.setPdfLayer(&pdf);
    showResults(ResultView::Hydrogen);
    prompter.queuePath(std::nullopt);
    clickReport();
    ASSERT_EQ(prompter.dialogs.size(), 1u);
    const test::RecordedDialog& d = prompter.dialogs[0];
    EXPECT_TRUE(d.save);
    EXPECT_EQ(d.request.filter, "PDF (*.pdf)|*.pdf|All Files (*.*)|*.*|");
    EXPECT_EQ(d.request.filterIndex, 1);
    EXPECT_TRUE(d.request.overwritePrompt);
    EXPECT_TRUE(pdf.calls.empty());
    EXPECT_TRUE(prompter.messages.empty());
}

// A name chosen without an extension gets ".pdf"; the report holds the
// tables and, the frame being shown, the hydrogen chart and one chart per
// facility.
TEST_F(ReportButtonTest, ChosenNameGetsTheReport) {
    test::RecordingPdfLayer pdf;
    frame.setPdfLayer(&pdf);
    showResults(ResultView::Thermal);
    prompter.queuePath(folder.file("case report"));
    clickReport();
    ASSERT_FALSE(pdf.calls.empty());
    EXPECT_EQ(pdf.calls.front(), "StartNewPDF(\"" + folder.file("case report.pdf") + "\")");
    EXPECT_EQ(pdf.callsOf("CreateTable").size(), 2u + 4u);
    EXPECT_EQ(pdf.callsOf("AddChart").size(), 1u + 4u);
    EXPECT_EQ(pdf.calls.back(), "ClosePdf(1)");
    // Handles: the document 1, its six tables 2 to 7, the charts 8 to 12.
    EXPECT_THAT(pdf.callsOf("AddTitleChart"),
                ElementsAre(R"x(AddTitleChart(8, "Cost breakup for hydrogen production", 1))x",
                            R"x(AddTitleChart(9, "Cost breakup for hydrogen production (Nuclear power plant segment)", 2))x",
                            R"x(AddTitleChart(10, "Cost breakup for hydrogen production (Hydrogen generation plant segment)", 3))x",
                            R"x(AddTitleChart(11, "Cost breakup for hydrogen production (Hydrogen transportation segment)", 4))x",
                            R"x(AddTitleChart(12, "Cost breakup for hydrogen production (Hydrogen storage segment)", 5))x"));
    EXPECT_EQ(frame.pieChart().shownPie(), PieKind::Thermal) << "the page's pie is left as it was";
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ReportButtonTest, ReportIsWrittenOrSaysWhyNot) {
    showResults(ResultView::Hydrogen);
    const std::string written = folder.file("report.pdf");
    prompter.queuePath(written);
    clickReport();
    ASSERT_TRUE(std::filesystem::exists(written));
    EXPECT_EQ(test::readBytes(written).substr(0, 5), "%PDF-");
    EXPECT_TRUE(prompter.messages.empty());

    // A folder that is not there: said so, and no file.
    const std::string nowhere = folder.file("missing/report.pdf");
    prompter.queuePath(nowhere);
    clickReport();
    EXPECT_FALSE(std::filesystem::exists(nowhere));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text.rfind("The report could not be written to\r" + nowhere, 0), 0u);
}

}  // namespace
}  // namespace ovix
