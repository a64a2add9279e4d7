// What the user types stays what the case holds, and what the case holds is
// shown as it was typed, on the sample case read from its file: a key typed
// on a cell that takes no editor changes nothing; a fraction typed into a
// whole-number field (a period, a count) and a construction or operating
// period of 0 are refused with the kept value shown; 4-byte figures show
// without float noise on the main page, its report and the detail grids; the
// report's legends read "O&M"; a refusal names the box by its own caption.

#include <functional>
#include <vector>

#include <QApplication>

#include "base/entry_rules.h"
#include "calc/cost_breakup.h"
#include "calc/ui/pdf_report.h"
#include "calc/ui/results_frame.h"
#include "common/recording_pdf_layer.h"
#include "files/case_file.h"
#include "shell/detail_screen_fixture.h"

namespace ovix::test {
namespace {

class TypedAsShownTest : public DetailScreenTest {
protected:
    std::string caseBytes() { return WriteCaseBytes(model()); }

    // Every text of every grid of the screen on show.
    std::vector<std::string> gridTexts() const {
        std::vector<std::string> all;
        for (const CellGrid* g : screen()->findChildren<CellGrid*>())
            for (int r = 0; r < g->rows(); ++r)
                for (int c = 0; c < g->cols(); ++c)
                    all.push_back(g->objectName().toStdString() + " " + g->cellString(r, c));
        return all;
    }

    // Keys as the user types them: to the widget that has the focus.
    void typeKeys(const char* text) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClicks(target, QString::fromLatin1(text));
        settle();
    }
    void pressEnter() {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key_Return);
        settle();
    }

    // A locked cell clicked, then "3", Enter, "9", Enter: nothing changes,
    // the clicked cell stays current and no editor opens anywhere; what is
    // said is `said`.
    void expectKeysChangeNothing(CellGrid* g, int row, int col, CellEditor& editor,
                                 const std::vector<std::string>& said = {}) {
        g->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(g->window()));
        g->scrollToItem(g->item(row, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, col)).center());
        settle();
        ASSERT_FALSE(editor.isOpen()) << "the cell is locked";
        ASSERT_EQ(QApplication::focusWidget(), g);
        const std::vector<std::string> texts = gridTexts();
        const std::string bytes = caseBytes();
        prompter->clear();
        typeKeys("3");
        pressEnter();
        typeKeys("9");
        pressEnter();
        EXPECT_FALSE(editor.isOpen());
        EXPECT_EQ(g->row(), row);
        EXPECT_EQ(g->col(), col);
        EXPECT_EQ(gridTexts(), texts);
        EXPECT_EQ(caseBytes(), bytes);
        EXPECT_EQ(prompter->texts(), said);
    }

    // Types into a box as the user does, Enter last.
    void typeIntoBox(QLineEdit* box, const char* text) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &in);
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
        QTest::keyClick(box, Qt::Key_Return);
        settle();
    }

    // A figure as a screen shows it after the steps that lead to it.
    struct ShownFigure {
        const char* where;
        std::function<std::string()> shown;
        const char* expected;
    };
    static void expectShown(const std::vector<ShownFigure>& rows) {
        for (const auto& r : rows) EXPECT_EQ(r.shown(), r.expected) << r.where;
    }
    // A figure typed into a main-page cell, then the page filled from the
    // case: the cell reads the same both times.
    void expectTypedAndFilled(Facility f, int row, const char* typed, const char* shown) {
        typeIntoCell(f, row, QString::fromLatin1(typed));
        EXPECT_EQ(cell(f, row), shown) << "typed " << typed;
        page()->FillGridValues(f);
        EXPECT_EQ(cell(f, row), shown) << "filled after " << typed;
    }

    void expectOneRefusal(const std::string& where, const std::string& says) {
        ASSERT_EQ(prompter->messages.size(), 1u) << where << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(prompter->messages[0].title, kEntryRefusedTitle) << where;
        EXPECT_NE(prompter->messages[0].text.find(says), std::string::npos) << where << ": " << prompter->messages[0].text;
    }
};

constexpr const char* kFraction = "takes whole numbers only";
constexpr const char* kAtLeastOne = "must be at least 1";

// The issue's walk: on the sample the NPP's overnight capital cost is built
// in, its cell locked; "3" would have searched the column for the thermal
// rating "3000" and the next Enter opened the editor there. The page says
// where the figure is set: at the first key typed, and at each Enter.
TEST_F(TypedAsShownTest, AKeyTypedOnALockedMainPageCellChangesNothing) {
    readSample();
    ASSERT_EQ(model()[Facility::NPP].cap.CapCostBuiltIn, 1);
    const std::string where =
        "\"Overnight Capital cost(USD/unit)\" of NPP is set on the capital cost screen, so it takes no "
        "typing here.\r\rClick \"Edit\" in its row (column \"Add. data\") to change it there.";
    expectKeysChangeNothing(page()->facilityGrid(Facility::NPP), 7, 1, page()->cellEditor(), {where, where, where});
}

// The time schedule's derived event years take no editor.
TEST_F(TypedAsShownTest, AKeyTypedOnALockedTimeScheduleCellChangesNothing) {
    readSample();
    menu("mnuTS");
    ASSERT_EQ(currentForm(), "frmTimeSchOVIX");
    CellEditor* editor = screen()->findChild<CellEditor*>();
    ASSERT_NE(editor, nullptr);
    expectKeysChangeNothing(grid("FGTSNPP"), 2, 3, *editor);
}

// "2.5" into each whole-number box of the main page, and "0" into its
// construction and operating periods: refused, the old value shown, the case
// unchanged, also after the page is captured.
TEST_F(TypedAsShownTest, MainPageBoxesRefuseFractionsAndPeriodsOfZero) {
    readSample();
    page()->StoreMainPageData();
    const struct {
        const char* box;
        const char* typed;
        const char* says;
    } rows[] = {
        {"TxtTPConst", "2.5", kFraction}, {"TxtTPOp", "2.5", kFraction}, {"TxtDepPeriod", "2.5", kFraction},
        {"TxtTPConst", "0", kAtLeastOne}, {"TxtTPOp", "0", kAtLeastOne},
    };
    for (const auto& r : rows) {
        const std::string where = std::string(r.box) + " " + r.typed;
        QLineEdit* box = find<QLineEdit>(QString::fromLatin1(r.box));
        const QString kept = box->text();
        const std::string bytes = caseBytes();
        prompter->clear();
        typeIntoBox(box, r.typed);
        expectOneRefusal(where, r.says);
        EXPECT_EQ(box->text(), kept) << where;
        page()->StoreMainPageData();
        EXPECT_EQ(caseBytes(), bytes) << where;
        EXPECT_EQ(prompter->messages.size(), 1u) << where << ": the capture says nothing more";
    }
    EXPECT_EQ(model().schedule.ConstPeriod, 5);
    EXPECT_EQ(model().schedule.OperPeriod, 40);
    EXPECT_EQ(model().gen.DepPeriod, 20);
}

// A count in the grid: the NPP's number of units.
TEST_F(TypedAsShownTest, TheNumberOfUnitsRefusesAFraction) {
    readSample();
    const std::string shown = cell(Facility::NPP, 4);
    const std::string bytes = caseBytes();
    prompter->clear();
    typeIntoCell(Facility::NPP, 4, "2.5");
    expectOneRefusal("units", kFraction);
    EXPECT_EQ(cell(Facility::NPP, 4), shown);
    EXPECT_EQ(caseBytes(), bytes);
}

// The time schedule's periods: construction, operation and refurbishment
// refuse "2.5", construction and operation "0"; the cell keeps its figure,
// the event years do not move, and a store keeps the case.
TEST_F(TypedAsShownTest, TimeSchedulePeriodsRefuseFractionsAndPeriodsOfZero) {
    readSample();
    menu("mnuTS");
    ASSERT_EQ(currentForm(), "frmTimeSchOVIX");
    CellEditor* editor = screen()->findChild<CellEditor*>();
    ASSERT_NE(editor, nullptr);
    const struct {
        int row;
        const char* typed;
        const char* says;
    } rows[] = {{1, "2.5", kFraction}, {2, "2.5", kFraction}, {5, "2.5", kFraction},
                {1, "0", kAtLeastOne},  {2, "0", kAtLeastOne}};
    const std::string bytes = caseBytes();
    for (const auto& r : rows) {
        const std::string where = "row " + std::to_string(r.row) + " " + r.typed;
        const std::string kept = grid("FGTPNPP")->cellString(r.row, 1);
        const std::vector<std::string> years = [&] {
            std::vector<std::string> y;
            for (int c = 1; c <= 5; ++c) y.push_back(grid("FGTSNPP")->cellString(2, c));
            return y;
        }();
        prompter->clear();
        clickGrid("FGTPNPP", r.row, 1);
        commitIn(*editor, QString::fromLatin1(r.typed));
        expectOneRefusal(where, r.says);
        EXPECT_EQ(grid("FGTPNPP")->cellString(r.row, 1), kept) << where;
        for (int c = 1; c <= 5; ++c)
            EXPECT_EQ(grid("FGTSNPP")->cellString(2, c), years[static_cast<std::size_t>(c - 1)]) << where;
        editor->cancel();
    }
    prompter->clear();
    press("CmdStore_TSNPP");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(caseBytes(), bytes);
}

// The capital-cost screen's whole-year boxes.
TEST_F(TypedAsShownTest, CapitalCostYearBoxesRefuseFractions) {
    readSample();
    menu("mnuCCNPP");
    for (const char* name : {"TxtDepPeriod", "TxtBorrowretYrs"}) {
        QLineEdit* box = on<QLineEdit>(name);
        ASSERT_TRUE(box->isVisible()) << name;
        const QString kept = box->text();
        const FinanceData before = model()[Facility::NPP].fin;
        prompter->clear();
        typeIntoBox(box, "2.5");
        expectOneRefusal(name, kFraction);
        EXPECT_EQ(box->text(), kept) << name;
        prompter->clear();
        press("CmdStore_CapCost");
        EXPECT_EQ(model()[Facility::NPP].fin.DepPeriod, before.DepPeriod) << name;
        EXPECT_EQ(model()[Facility::NPP].fin.BorrowRepayYrs, before.BorrowRepayYrs) << name;
    }
}

// Figures held in 4-byte fields, each shown without float noise in the main
// page's grids and in the report that copies them: a plain figure in its
// 7-digit text (exponent form beyond 7 integer digits), a rounded one to 2
// decimals.
TEST_F(TypedAsShownTest, FourByteFiguresShowWithoutNoiseOnThePageAndInTheReport) {
    readSample();
    TechDetNPP& npp = model().techNPP;
    npp.MaxElecGen = 940.5f;
    model()[Facility::NPP].cap.CapCostPctUtil[kElec] = 1.5f;
    model().fuelFE.FuelInitialLoad[1] = 67500000.0f;
    model().fuelFE.FuelAnnualFeed[1] = 81000000.0f;
    model().techZ2IZ.RatedAnnualProd = 41436460.0f;
    model()[Facility::Z2IZ].om.OMSpCost = 0.015f;  // 1.5 %
    for (Facility f : {Facility::NPP, Facility::Z2IZ}) page()->FillGridValues(f);

    const struct {
        Facility facility;
        int row;
        const char* shown;
    } rows[] = {
        {Facility::NPP, 3, "940.5"},   {Facility::NPP, 8, "1.5"},           {Facility::NPP, 5, "6.75E+07"},
        {Facility::NPP, 6, "8.1E+07"}, {Facility::Z2IZ, 1, "4.143646E+07"}, {Facility::Z2IZ, 7, "1.5"},
    };
    for (const auto& r : rows) EXPECT_EQ(cell(r.facility, r.row), r.shown) << tag(r.facility) << " row " << r.row;

    RecordingPdfLayer pdf;
    CostBreakupState s;
    ASSERT_TRUE(WritePdfReport(program.file("figures.pdf"), *page(), model(), s, pdf, *prompter));
    const std::vector<std::string> written = pdf.callsOf("AddRowTable");
    for (const auto& r : rows) {
        const std::string row = "\"" + page()->facilityGrid(r.facility)->cellString(r.row, 0) + "\", \"" + r.shown + "\")";
        EXPECT_NE(std::find_if(written.begin(), written.end(),
                               [&](const std::string& w) { return w.find(row) != std::string::npos; }),
                  written.end())
            << row;
    }
}

// The sample as read: 3000 MWth less 150 for hydrogen at 33 % is 940.5 MWe,
// shown so on the page (before and after its capture), on the technical
// details and in the report; 2 % routine O&M of 4.5E+09 at a capacity factor
// of 0.9 is 81000000 a year, shown to 2 decimals; 1.5 % decommissioning of
// it 67500000 a year, in its 7-digit text 6.75E+07, the 1.5 % itself shown
// as 1.5.
TEST_F(TypedAsShownTest, TheSampleShowsItsFiguresAsTyped) {
    readSample();
    EXPECT_EQ(cell(Facility::NPP, 3), "940.5");
    page()->StoreMainPageData();
    EXPECT_EQ(cell(Facility::NPP, 3), "940.5");
    EXPECT_EQ(model().techNPP.MaxElecGen, 940.5f);

    RecordingPdfLayer pdf;
    CostBreakupState s;
    ASSERT_TRUE(WritePdfReport(program.file("sample.pdf"), *page(), model(), s, pdf, *prompter));
    const std::vector<std::string> written = pdf.callsOf("AddRowTable");
    EXPECT_NE(std::find(written.begin(), written.end(), "AddRowTable(4, \"Electricity rating (MWe/unit)\", \"940.5\")"),
              written.end())
        << ::testing::PrintToString(written);

    menu("mnuTDNPP");
    EXPECT_EQ(grid("FGTDNPP")->cellString(3, 1), "940.5");

    menu("mnuOMCNPP");
    press("cmdAnnualOM");
    const TimeSchedule& ts = model()[Facility::NPP].ts;
    ASSERT_GE(ts.NRefurb, 1);
    ASSERT_NE(ts.RefurbYears[1], ts.StartOpYr) << "the first year has no refurbishment";
    EXPECT_EQ(grid("FGOMYW")->cellString(1, 1), "81000000");

    menu("mnuDCNPP");
    EXPECT_EQ(grid("FGDCOU")->cellString(kElec, 1), "1.5");
    press("cmdAnnualDecom");
    EXPECT_EQ(grid("FGDecomYW")->cellString(1, 1), "6.75E+07");
}

// The transport's energy-cost grid shows the charge it holds in its 7-digit
// text: a typed 41436460 reads 4.143646E+07, the same 4-byte figure.
TEST_F(TypedAsShownTest, TheTransportEnergyChargeShowsInItsSevenDigits) {
    readSample();
    OMCostData& om = model()[Facility::H2T].om;
    om.OMEnergyCalc = 1;
    om.OMEnergyInputMode = 1;
    om.PumpElecCharge = 41436460.0f;
    menu("mnuOMCH2T");
    auto* box = on<QCheckBox>("chkOMECost");
    if (!box->isChecked()) box->click();
    press("cmdOMH2SParam");
    ASSERT_TRUE(shown("FrameOMH2T"));
    EXPECT_EQ(grid("FGOMH2TC")->cellString(1, 1), "4.143646E+07");
}

// The sample read from its file, each figure as its screen writes it: the
// 7-digit text of a 4-byte figure, the text of a value the storage
// calculation rounds to 2 decimals, the per cent of a rate to 7 digits.
// Hand: 5E+07 kg a year is 5707.76 kg an hour; 24 hours at 20 MPa in three
// stages take 13067.39 kWe of compression, 13067.39 x 50 / 2.2 = 296986.14
// litres of cooling water an hour (its 4-byte field holds 296986.125); the
// compressor, 1000 x 4000 x (13067.39 / 4000)^0.8, costs 10312479; the tank
// for 136986.3 kg, 1323 x 227 x (136986.3 / 227)^0.75, 36565720.
TEST_F(TypedAsShownTest, TheSampleShowsEachFigureInItsScreensFormat) {
    readSample();
    expectTypedAndFilled(Facility::NPP, 5, "12345678", "1.234568E+07");
    expectShown({
        {"capital cost of storage, compressor", [&] {
             menu("mnuCCH2S");
             return grid("FGCCH2SC")->cellString(1, 1);
         },
         "1.031248E+07"},
        {"capital cost of storage, tank", [&] { return grid("FGCCH2SC")->cellString(2, 1); }, "3.656572E+07"},
        {"technical details, hydrogen generation", [&] {
             menu("mnuTDH2S");
             return grid("FGH2GDet")->cellString(1, 1);
         },
         "5E+07"},
        {"technical details, storage cooling water", [&] { return grid("FGH2StoreDet")->cellString(5, 1); },
         "296986.14"},
        {"general cost, real discount rate", [&] {
             menu("mnuTS");
             model().gen.DiscRate = 0.0123456789f;
             press("CmdGoNextSymbol_0");
             return on<QLineEdit>("TxtRealDiscR")->text().toStdString();
         },
         "1.234568"},
    });
}

// One figure, one text on the main page, whichever road wrote the cell: the
// fill, an accepted entry, or a value worked out after an edit. On the
// sample the co-located plant's electricity comes from the NPP, so its
// worked-out energy cost is 0, in "#.#0E+##" as the row is filled; a typed
// heat of 150.555 reads 150.555 in 7 digits and shows 150.56 to 2 decimals.
TEST_F(TypedAsShownTest, AMainPageCellShowsOneFigureOneWayOnEveryRoad) {
    readSample();
    const std::string units = cell(Facility::Z2IZ, 4);
    expectShown({
        {"energy cost as filled", [&] { return cell(Facility::Z2IZ, 6); }, "0.00E+0"},
        {"energy cost worked out after a units edit", [&] {
             typeIntoCell(Facility::Z2IZ, 4, QString::fromStdString(units));
             return cell(Facility::Z2IZ, 6);
         },
         "0.00E+0"},
    });
    expectTypedAndFilled(Facility::NPP, 2, "150.555", "150.56");
}

// The report's part legends read "O&M": "&&" is a widget caption's way of
// showing one "&".
TEST_F(TypedAsShownTest, TheReportLegendReadsOAndM) {
    readSample();
    find<QPushButton>("CmdQuickEst")->click();
    settle();
    ResultsFrame& results = *page()->resultsFrame();
    ASSERT_TRUE(results.resultsVisible()) << ::testing::PrintToString(prompter->texts());
    RecordingPdfLayer pdf;
    results.setPdfLayer(&pdf);
    prompter->queuePath(program.file("report.pdf"));
    find<QPushButton>("cmdReport")->click();
    const std::vector<std::string> labels = pdf.callsOf("AddLblChart");
    int om = 0;
    for (const std::string& l : labels) {
        EXPECT_EQ(l.find("&&"), std::string::npos) << l;
        om += l.find("\"O&M [") != std::string::npos;
    }
    EXPECT_EQ(om, 4) << "one O&M part in each of the four facilities' pies";
}

// On the hydrogen facilities' O&M screens the block box is "Other operation
// & maintainance": a refusal names it so, not "Routine O&M" (the NPP's).
TEST_F(TypedAsShownTest, ARefusalNamesTheBoxByItsOwnCaption) {
    readSample();
    const struct {
        const char* menuEntry;
        const char* named;
    } rows[] = {{"mnuOMCH2GP", "\"Other operation & maintainance (% of total capital cost)\""},
                {"mnuOMCH2T", "\"Other operation & maintainance (% of total capital cost)\""},
                {"mnuOMCNPP", "\"Routine O&M (% of total capital cost)\""}};
    bool first = true;
    for (const auto& r : rows) {
        // Typing in the box left its screen's data not stored: not kept.
        if (!first) prompter->queueAnswer(MsgAnswer::No);
        first = false;
        menu(r.menuEntry);
        QLineEdit* box = on<QLineEdit>("TxtOMBlockEst");
        ASSERT_TRUE(box->isVisible()) << r.menuEntry;
        prompter->clear();
        typeIntoBox(box, "-5");
        expectOneRefusal(r.menuEntry, r.named);
    }
}

}  // namespace
}  // namespace ovix::test

namespace ovix::test {
namespace {

// Pictures of the screens whose figures show as typed, at 1280 x 1024 and
// 1024 x 768, for reading by eye. Runs only when OVIX_SCREENSHOTS names a
// folder to write them to (best under a real X display, QT_QPA_PLATFORM=xcb).
class FigureScreenshots : public DetailScreenTest {
protected:
    void SetUp() override {
        dir_ = qEnvironmentVariable("OVIX_SCREENSHOTS");
        if (dir_.isEmpty()) GTEST_SKIP() << "OVIX_SCREENSHOTS not set";
        QFont font(QStringLiteral("DejaVu Sans Condensed"));
        font.setPointSizeF(8.0);
        QApplication::setFont(font);
        DetailScreenTest::SetUp();
    }
    void shoot(const QString& name, int w, int h) {
        mdi()->resize(w, h);
        mdi()->show();
        settle();
        QCoreApplication::processEvents();
        mdi()->grab().save(dir_ + QLatin1Char('/') + name + QLatin1Char('_') + QString::number(w) +
                           QStringLiteral(".png"));
    }
    QString dir_;
};

TEST_F(FigureScreenshots, FiguresAsTyped) {
    readSample();
    for (int size = 0; size < 2; ++size) {
        const int w = size ? 1024 : 1280, h = size ? 768 : 1024;
        ShellTest::screen.width = w;
        ShellTest::screen.height = h;
        menu("mnuMainPage");
        find<QPushButton>("CmdQuickEst")->click();
        settle();
        prompter->clear();
        shoot("figures_main_page", w, h);
        menu("mnuTDNPP");
        shoot("figures_technical", w, h);
        menu("mnuTS");
        shoot("figures_time_schedule", w, h);
        menu("mnuOMCNPP");
        press("cmdAnnualOM");
        shoot("figures_om_npp_years", w, h);
        menu("mnuDCNPP");
        shoot("figures_decom_npp_block", w, h);
        press("cmdAnnualDecom");
        shoot("figures_decom_npp_years", w, h);
        // A charge typed for the pump, as the walk that showed 4.143646E+07 had.
        model()[Facility::H2T].om.OMEnergyInputMode = 1;
        model()[Facility::H2T].om.PumpElecCharge = 41436460.0f;
        menu("mnuOMCH2T");
        auto* box = on<QCheckBox>("chkOMECost");
        if (!box->isChecked()) box->click();
        press("cmdOMH2SParam");
        shoot("figures_om_h2t_energy", w, h);
        prompter->queueAnswer(MsgAnswer::No);
        menu("mnuCCNPP");
        shoot("figures_capital_npp", w, h);
        menu("mnuMainPage");
    }
}

}  // namespace
}  // namespace ovix::test
