#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <stdexcept>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "calc/chart_labels.h"
#include "calc/pdf_text.h"
#include "calc/results_cases.h"
#include "calc/ui/pdf_report.h"
#include "common/recording_pdf_layer.h"
#include "common/scripted_prompter.h"
#include "common/temp_dir.h"
#include "platform/qt/pdf_writer.h"

namespace ovix {
namespace {

using test::caseWith;
using test::h2Parts;

// The main page as the report reads it.
class StandInSource : public ReportSource {
public:
    // Grids exist for Z2IZ and H2S only. A test that ticks another facility must add its grid
    // first, since the lookups below throw for a missing key.
    StandInSource() {
        // These texts reach the report as they stand, with only signs added: "70" and "30" become
        // the one row "70% : 30%" in kTables.
        boxes = {{ReportBox::RealDiscR, "8"}, {ReportBox::InflR, "3"},  {ReportBox::Eqt, "70"},
                 {ReportBox::Dbt, "30"},      {ReportBox::BorrowInt, "6"}, {ReportBox::TaxRate, "35"},
                 {ReportBox::TPConst, "4"},   {ReportBox::TPOp, "40"}};
        // Row 0 is the heading. It never shows up as an AddRowTable call, yet it counts in the
        // size given to InitiateTable: 4 for these four rows, of which three are written.
        grids[Facility::Z2IZ] = {{"Parameter", "Value"},
                                 {"Hydrogen output (kg/y)", "1E+07"},
                                 {"Capital cost (Million USD)", "120"},
                                 {"O&M cost", "5"}};
        grids[Facility::H2S] = {{"Parameter", "Value"}, {"Storage method", "Compressed gas"}, {"Capacity (kg)", "5000"}};
    }
    // at() throws for a box that was not filled in, so a report that starts to read a further box
    // cannot pass with a blank text unnoticed.
    std::string boxText(ReportBox b) const override { return boxes.at(b); }
    // The count includes the heading row, so the data rows are 1 to count - 1.
    int facilityGridRows(Facility f) const override { return static_cast<int>(grids.at(f).size()); }
    ReportRow facilityGridRow(Facility f, int row) const override {
        // Stands for a source that breaks down while the report is being built. The exception must
        // end inside WritePdfReport as a false result with a message, not reach the caller.
        if (failOnGrid) throw std::runtime_error("grid gone");
        return grids.at(f).at(static_cast<std::size_t>(row));
    }
    bool resultsVisible() const override { return visible; }
    bool caseAsEstimated() const override { return true; }

    std::map<ReportBox, std::string> boxes;
    std::map<Facility, std::vector<ReportRow>> grids;
    // Decides whether charts follow the tables; the tables are written either way.
    bool visible = true;
    bool failOnGrid = false;
};

// The Z2IZ and the H2S ticked: Z2IZ 2 + 1 + (0.5 + 0.5) = 4 per kg, H2S 1,
// so the hydrogen pie is 80 % and 20 %; real rates.
std::unique_ptr<CaseModel> z2izAndStorage() {
    // The arguments of h2Parts run debt, equity, two shares of O&M, consumables, decommissioning,
    // fuel. Here O&M is 0.5 + 0.5 = 1, which the Z2IZ chart shows as "O&M [1USD (25%)]" of 4.
    auto m = caseWith({Facility::Z2IZ, Facility::H2S});
    m->gen.UseRealRates = 1;
    m->results.H2CostZ2IZ = h2Parts(2, 1, 0.5f, 0.5f);
    m->results.H2CostH2S = h2Parts(1);
    return m;
}

// The first argument of InitiateTable is the document, 1, the same one ClosePdf gets. Tables and
// charts share one run of item numbers after it, tables 2 to 5 and charts 6 to 8, while the last
// argument of a title counts tables and charts separately from 1. Adding a table therefore shifts
// the item numbers of all the charts in kCharts, but not their titles' numbers.
const std::vector<std::string> kTables{
    R"x(StartNewPDF("out.pdf"))x",
    R"x(InitiateTable(1, 6))x",
    R"x(AddRowTable(2, "Discount rate", "8%"))x",
    R"x(AddRowTable(2, "Inflation rate", "3%"))x",
    R"x(AddRowTable(2, "Equity/Debt", "70% : 30%"))x",
    R"x(AddRowTable(2, "Borrowing interest", "6%"))x",
    R"x(AddRowTable(2, "Tax rate", "35%"))x",
    R"x(AddTitleTable(2, "Finance details (using 'Real' rates)", 1))x",
    R"x(CreateTable(2, 1))x",
    R"x(InitiateTable(1, 2))x",
    R"x(AddRowTable(3, "Construction", "4"))x",
    R"x(AddRowTable(3, "Operation", "40"))x",
    R"x(AddTitleTable(3, "Time Period (years)", 2))x",
    R"x(CreateTable(3, 1))x",
    R"x(InitiateTable(1, 4))x",
    R"x(AddRowTable(4, "Hydrogen output (kg/y)", "1E+07"))x",
    R"x(AddRowTable(4, "Capital cost (Million USD)", "120"))x",
    R"x(AddRowTable(4, "O&M cost", "5"))x",
    R"x(AddTitleTable(4, "Hydrogen Generation Plant Details", 3))x",
    R"x(CreateTable(4, 1))x",
    R"x(InitiateTable(1, 3))x",
    R"x(AddRowTable(5, "Storage method", "Compressed gas"))x",
    R"x(AddRowTable(5, "Capacity (kg)", "5000"))x",
    R"x(AddTitleTable(5, "Hydrogen Storage Details", 4))x",
    R"x(CreateTable(5, 1))x",
};

// The report picture is 3372 x 2772 twips: 225 x 185 pixels. Label i names
// wedge i and carries its colour: 1 dark blue, 2 dark green, 3 dark cyan,
// 4 dark red, 5 dark magenta (the pies' palette).
const std::vector<std::string> kCharts{
    R"x(InitChart(1, 225x185, 4))x",
    R"x(AddTitleChart(6, "Cost breakup for hydrogen production", 1))x",
    R"x(AddLblChart(6, "Nuclear power plant 0USD [0%]", 1, 0))x",
    "AddLblColourChart(6, 1, 0, rgb(0, 0, 128))",
    R"x(AddLblChart(6, "Hydrogen generation plant4USD [80%]", 2, 1))x",
    "AddLblColourChart(6, 2, 1, rgb(0, 128, 0))",
    "AddLblChart(6, \"Hydrogen transportation\r0USD [0%]\", 3, 2)",
    "AddLblColourChart(6, 3, 2, rgb(0, 128, 128))",
    "AddLblChart(6, \"Hydrogen storage\r1USD [20%]\", 4, 3)",
    "AddLblColourChart(6, 4, 3, rgb(128, 0, 0))",
    R"x(AddChart(6, 1))x",
    R"x(InitChart(1, 225x185, 5))x",
    R"x(AddTitleChart(7, "Cost breakup for hydrogen production (Hydrogen generation plant segment)", 2))x",
    R"x(AddLblChart(7, "Debt [2USD (50%)]", 1, 0))x",
    "AddLblColourChart(7, 1, 0, rgb(0, 0, 128))",
    R"x(AddLblChart(7, "Equity [1USD (25%)]", 2, 1))x",
    "AddLblColourChart(7, 2, 1, rgb(0, 128, 0))",
    R"x(AddLblChart(7, "O&M [1USD (25%)]", 3, 2))x",
    "AddLblColourChart(7, 3, 2, rgb(0, 128, 128))",
    R"x(AddLblChart(7, "Consumables [0USD (0%)]", 4, 3))x",
    "AddLblColourChart(7, 4, 3, rgb(128, 0, 0))",
    R"x(AddLblChart(7, "Decommissioning [0USD (0%)]", 5, 4))x",
    "AddLblColourChart(7, 5, 4, rgb(128, 0, 128))",
    R"x(AddChart(7, 1))x",
    R"x(InitChart(1, 225x185, 5))x",
    R"x(AddTitleChart(8, "Cost breakup for hydrogen production (Hydrogen storage segment)", 3))x",
    R"x(AddLblChart(8, "Debt [1USD (100%)]", 1, 0))x",
    "AddLblColourChart(8, 1, 0, rgb(0, 0, 128))",
    R"x(AddLblChart(8, "Equity [0USD (0%)]", 2, 1))x",
    "AddLblColourChart(8, 2, 1, rgb(0, 128, 0))",
    R"x(AddLblChart(8, "O&M [0USD (0%)]", 3, 2))x",
    "AddLblColourChart(8, 3, 2, rgb(0, 128, 128))",
    R"x(AddLblChart(8, "Consumables [0USD (0%)]", 4, 3))x",
    "AddLblColourChart(8, 4, 3, rgb(128, 0, 0))",
    R"x(AddLblChart(8, "Decommissioning [0USD (0%)]", 5, 4))x",
    "AddLblColourChart(8, 5, 4, rgb(128, 0, 128))",
    R"x(AddChart(8, 1))x",
};

// The first list is taken by value, so appending to it leaves the shared kTables and kCharts
// unchanged for the other tests.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Compares the whole list of calls, so a call that is added, dropped or moved fails here,
// including anything after ClosePdf.
TEST(PdfReport, CaseWithZ2izAndStorageMakesFourTablesAndThreeCharts) {
    auto m = z2izAndStorage();
    StandInSource src;
    test::RecordingPdfLayer pdf;
    test::ScriptedPrompter prompter;
    CostBreakupState s;
    EXPECT_TRUE(WritePdfReport("out.pdf", src, *m, s, pdf, prompter));
    EXPECT_EQ(pdf.calls, concat(concat(kTables, kCharts), {"ClosePdf(1)"}));
    EXPECT_TRUE(prompter.messages.empty());
}

// Hidden results are no failure: the costs are still in the case, but no chart is begun and the
// document is closed as usual.
TEST(PdfReport, WithoutResultsShownOnlyTheTablesAreWritten) {
    auto m = z2izAndStorage();
    StandInSource src;
    src.visible = false;
    test::RecordingPdfLayer pdf;
    test::ScriptedPrompter prompter;
    CostBreakupState s;
    EXPECT_TRUE(WritePdfReport("out.pdf", src, *m, s, pdf, prompter));
    EXPECT_EQ(pdf.calls, concat(kTables, {"ClosePdf(1)"}));
}

// A value of 2 is neither real nor nominal, and the finance title is then left out. The period
// table still keeps item 3 and number 2, so the numbers belong to the place in the report and not
// to the count of titles written. No facility is ticked, which leaves just these two titles to
// compare.
TEST(PdfReport, FinanceTitleFollowsTheRatesInUse) {
    struct {
        int useRealRates;
        std::vector<std::string> titles;
    } cases[] = {
        {1, {R"x(AddTitleTable(2, "Finance details (using 'Real' rates)", 1))x", R"x(AddTitleTable(3, "Time Period (years)", 2))x"}},
        {0, {R"x(AddTitleTable(2, "Finance details (using 'Nominal' rates)", 1))x", R"x(AddTitleTable(3, "Time Period (years)", 2))x"}},
        {2, {R"x(AddTitleTable(3, "Time Period (years)", 2))x"}},
    };
    for (const auto& c : cases) {
        auto m = caseWith({});
        m->gen.UseRealRates = c.useRealRates;
        StandInSource src;
        src.visible = false;
        test::RecordingPdfLayer pdf;
        test::ScriptedPrompter prompter;
        CostBreakupState s;
        WritePdfReport("out.pdf", src, *m, s, pdf, prompter);
        EXPECT_EQ(pdf.callsOf("AddTitleTable"), c.titles) << c.useRealRates;
    }
}

// The pixel at `degrees` counter-clockwise from 3 o'clock, half a radius out
// from the report picture's centre (112.4, 92.4 pixels; radius 72 pixels,
// from the main page's picture).
std::array<int, 3> bgrAt(const test::RecordedChart& c, double degrees, double radiusPx = 36) {
    // Worked for 100 degrees and 36 pixels: x = 112.4 - 6.25, rounded to 106, and y = 92.4 -
    // 35.45, rounded to 57. The sine is subtracted because picture rows count downwards.
    const double a = degrees * std::numbers::pi / 180;
    const int x = static_cast<int>(std::lround(112.4 + radiusPx * std::cos(a)));
    const int y = static_cast<int>(std::lround(92.4 - radiusPx * std::sin(a)));
    // Rows follow each other from the top without padding, 4 bytes a pixel: (57 x 225 + 106) x 4 =
    // 51724. Nothing checks the range, so the radius has to stay below about 92 pixels, half the
    // picture's height.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(c.width) + static_cast<std::size_t>(x)) * 4;
    // The order is blue, green, red, the reverse of the rgb() texts in kCharts. The fourth byte is
    // left out.
    return {c.pixels[i], c.pixels[i + 1], c.pixels[i + 2]};
}

// Compares the three colour bytes of every pixel and ignores the fourth; a chart without pixels
// would count as white.
bool allWhite(const test::RecordedChart& c) {
    for (std::size_t i = 0; i < c.pixels.size(); i += 4)
        if (c.pixels[i] != 255 || c.pixels[i + 1] != 255 || c.pixels[i + 2] != 255) return false;
    return true;
}

// Chart 1: the Z2IZ (green) from 0 to 288 degrees, the H2S (red) after it.
// The H2S is ticked but costs nothing here, so its chart has no wedge: it
// must show an empty picture, not the Z2IZ's pie drawn before it.
TEST(PdfReport, EachChartIsDrawnOnAClearedSurface) {
    auto m = z2izAndStorage();
    // With the H2S at 0 and the Z2IZ at 4 + 1 = 5, the hydrogen pie is a single full wedge, so any
    // angle inside the radius shows the Z2IZ's colour.
    m->results.H2CostH2S = h2Parts();
    m->results.H2CostZ2IZ = h2Parts(4, 0, 0, 0, 0, 1);
    StandInSource src;
    test::RecordingPdfLayer pdf;
    test::ScriptedPrompter prompter;
    CostBreakupState s;
    ASSERT_TRUE(WritePdfReport("out.pdf", src, *m, s, pdf, prompter));
    ASSERT_EQ(pdf.charts.size(), 3u);
    // Written as blue, green, red to match bgrAt, which is why dark blue has its 128 first.
    const std::array<int, 3> green{0, 128, 0}, blue{128, 0, 0}, magenta{128, 0, 128}, white{255, 255, 255};
    // Chart 1 is all Z2IZ.
    EXPECT_EQ(bgrAt(pdf.charts[0], 100), green);
    EXPECT_EQ(bgrAt(pdf.charts[0], 45, 80), white) << "outside the radius";
    // Chart 2, the Z2IZ's parts: debt 4 of 5 (0-288 degrees), decommissioning 1 (magenta).
    EXPECT_EQ(bgrAt(pdf.charts[1], 100), blue);
    // Debt takes 4/5 of 360 = 288 degrees, so 320 lies well inside the decommissioning wedge, away
    // from the edges at 288 and 360.
    EXPECT_EQ(bgrAt(pdf.charts[1], 320), magenta);
    EXPECT_TRUE(allWhite(pdf.charts[2]));
}

// Every label can be matched to its wedge by its colour: the hydrogen pie of
// four facilities (6, 3, 2 and 1 per kg: 180, 90, 60 and 30 degrees) and the
// NPP's six parts of 1 each, fuel included.
TEST(PdfReport, EachLabelCarriesTheColourOfItsWedge) {
    auto m = caseWith({Facility::NPP, Facility::Z2IZ, Facility::H2S, Facility::H2T});
    // O&M is 1 + 0 here, so the seven arguments make six parts of 1 and a total of 6 per kg, half
    // of the 12 for all four facilities.
    m->results.H2CostNPP = h2Parts(1, 1, 1, 0, 1, 1, 1);
    m->results.H2CostZ2IZ = h2Parts(1, 1, 1);
    m->results.H2CostH2T = h2Parts(1, 1);
    m->results.H2CostH2S = h2Parts(1);
    StandInSource src;
    src.grids[Facility::NPP] = src.grids[Facility::H2T] = {{"Parameter", "Value"}};
    test::RecordingPdfLayer pdf;
    test::ScriptedPrompter prompter;
    CostBreakupState s;
    ASSERT_TRUE(WritePdfReport("out.pdf", src, *m, s, pdf, prompter));
    // One hydrogen pie and one chart for each of the four ticked facilities; the NPP's comes right
    // after the pie, at index 1.
    ASSERT_EQ(pdf.charts.size(), 5u);
    const auto charts = test::chartLabels(pdf.calls);
    ASSERT_EQ(charts[1].size(), 6u) << "the NPP's parts, fuel included";
    // Labels hold red, green, blue, unlike bgrAt; read the other way round, the same three numbers
    // would be dark cyan.
    EXPECT_EQ(charts[1][5].rgb, (std::array<int, 3>{128, 128, 0})) << "fuel: dark yellow";
    test::expectLabelsMatchTheirWedges(pdf.calls, pdf.charts);
}

TEST(PdfReport, ReportKeepsTheMainPagesPieCentreAndOtherViews) {
    auto m = z2izAndStorage();
    m->results.ElecCost = test::energyParts(1, 1);
    CostBreakupState s;
    // Fills the electricity part of the state as a view on the main page would, before the report
    // works on the same state.
    CalcElectricityCostBreakup(*m, s);
    StandInSource src;
    test::RecordingPdfLayer pdf;
    test::ScriptedPrompter prompter;
    ASSERT_TRUE(WritePdfReport("out.pdf", src, *m, s, pdf, prompter));
    // The state holds twips, 15 to a pixel. The report draws round its own centre, 3372 / 2 = 1686
    // twips or 112.4 pixels across, so the main page's 1200 must be back afterwards, or its next
    // pie would be drawn off centre. The radius of 1080 twips is the 72 pixels used in bgrAt.
    EXPECT_FLOAT_EQ(s.PieCentreX, 1200);
    EXPECT_FLOAT_EQ(s.PieCentreY, 1200);
    EXPECT_DOUBLE_EQ(s.PieRadius, 1080);
    EXPECT_FLOAT_EQ(s.ElecCostPart[2], 1);
    EXPECT_FLOAT_EQ(s.FacilityCost[2], 4) << "the hydrogen break-up was recalculated";
}

// The text for a failure that comes without a reason. When the system gives one, it stands between
// the path and the last sentences, as in the file-size test below.
const std::string kNotWritten =
    "The report could not be written to\rout.pdf\r\rNothing was written.\r\rPlease check the folder and the file name.";

// Fails the nth call of one operation. The counts reach different places: the third InitiateTable
// is the Z2IZ's table, the fourth AddLblChart the last label of chart 1, and the sixth
// AddLblColourChart the second label of chart 2, after the four of chart 1. DiscardPdf has to
// follow wherever a document is open; it does not when StartNewPDF gave none or when ClosePdf
// itself failed.
TEST(PdfReport, AFailureOnTheWaySaysSoAndDropsTheDocument) {
    struct {
        const char* op;
        int nth;
        const char* lastCall;
    } cases[] = {
        {"StartNewPDF", 1, R"x(StartNewPDF("out.pdf"))x"},
        {"InitiateTable", 3, "DiscardPdf(1)"},
        {"AddRowTable", 1, "DiscardPdf(1)"},
        {"InitChart", 2, "DiscardPdf(1)"},
        {"AddLblChart", 4, "DiscardPdf(1)"},
        {"AddLblColourChart", 6, "DiscardPdf(1)"},
        {"ClosePdf", 1, "ClosePdf(1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        auto m = z2izAndStorage();
        StandInSource src;
        test::RecordingPdfLayer pdf;
        pdf.failOn(c.op, c.nth);
        test::ScriptedPrompter prompter;
        CostBreakupState s;
        EXPECT_FALSE(WritePdfReport("out.pdf", src, *m, s, pdf, prompter));
        EXPECT_EQ(pdf.calls.back(), c.lastCall);
        // A broken document must never be closed, as closing is what finishes the report.
        EXPECT_TRUE(pdf.callsOf("ClosePdf").size() == (std::string(c.op) == "ClosePdf" ? 1u : 0u));
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].text, kNotWritten);
        EXPECT_EQ(prompter.messages[0].title, "Warning message");
        EXPECT_EQ(prompter.messages[0].icon, MsgIcon::Critical);
    }
}

// A real report through the Qt layer, read back with pdftotext.
TEST(PdfReport, WrittenReportHoldsTheTableTitlesAndFacilityNames) {
    test::TempDir dir;
    const std::string file = dir.file("case report.pdf");
    auto m = z2izAndStorage();
    StandInSource src;
    QtPdfLayer pdf;
    test::ScriptedPrompter prompter;
    CostBreakupState s;
    ASSERT_TRUE(WritePdfReport(file, src, *m, s, pdf, prompter));
    EXPECT_TRUE(prompter.messages.empty());
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(test::readBytes(file).substr(0, 5), "%PDF-");
    std::vector<std::string> names;
    // Lists the whole folder rather than looking for one name, so a leftover of whatever name is
    // noticed.
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"case report.pdf"}) << "no temporary file is left";

    const auto read = test::pdfText(file);
    // Only the reading back needs the tool; the checks of the file and the folder above have
    // already run by then.
    if (!read) GTEST_SKIP() << test::kNoPdfToText;
    // The texts sought have a single blank where a label breaks its line with \r, as in "Hydrogen
    // storage 1USD".
    const std::string text = test::squeezed(*read);
    for (const char* expected :
         {"Table 1: Finance details (using 'Real' rates)", "Table 2: Time Period (years)",
          "Table 3: Hydrogen Generation Plant Details", "Table 4: Hydrogen Storage Details",
          "Chart 1: Cost breakup for hydrogen production",
          "Chart 2: Cost breakup for hydrogen production (Hydrogen generation plant segment)",
          "Chart 3: Cost breakup for hydrogen production (Hydrogen storage segment)",
          "Nuclear power plant 0USD [0%]", "Hydrogen generation plant4USD [80%]", "Hydrogen transportation 0USD",
          "Hydrogen storage 1USD [20%]", "Discount rate 8%", "Inflation rate 3%", "Equity/Debt 70% : 30%",
          "Storage method Compressed gas", "Debt [2USD (50%)]"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << *read;
}

TEST(PdfReport, UnwritablePathSaysSoAndLeavesNoFile) {
    test::TempDir dir;
    // Two different causes: "plain" exists but is a file, so nothing can lie under it, and
    // "missing" does not exist at all.
    test::writeBytes(dir.file("plain"), "not a folder");
    for (const std::string& file : {dir.file("plain/report.pdf"), dir.file("missing/report.pdf")}) {
        SCOPED_TRACE(file);
        auto m = z2izAndStorage();
        StandInSource src;
        QtPdfLayer pdf;
        test::ScriptedPrompter prompter;
        CostBreakupState s;
        EXPECT_FALSE(WritePdfReport(file, src, *m, s, pdf, prompter));
        EXPECT_FALSE(std::filesystem::exists(file));
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_NE(prompter.messages[0].text.find("The report could not be written to\r" + file), std::string::npos);
    }
    // The report must not create the folder on its own, not even an empty one left after the
    // failure.
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

TEST(PdfReport, ReportFailingHalfWayLeavesTheEarlierFileAsItWas) {
    test::TempDir dir;
    const std::string file = dir.file("report.pdf");
    test::writeBytes(file, "the previous report");
    auto m = z2izAndStorage();
    StandInSource src;
    // The failure comes from the source and not from the layer, while an earlier report already
    // stands under the name. Writing straight into that file would have destroyed it by then.
    src.failOnGrid = true;
    QtPdfLayer pdf;
    test::ScriptedPrompter prompter;
    CostBreakupState s;
    EXPECT_FALSE(WritePdfReport(file, src, *m, s, pdf, prompter));
    EXPECT_EQ(test::readBytes(file), "the previous report");
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"report.pdf"}) << "no temporary file is left";
    EXPECT_EQ(prompter.messages.size(), 1u);
}

// A report beyond the file-size limit is a failed write like any other:
// said with why, and with what stands under the name now, an earlier
// report whole or none at all; no temporary file is left.
TEST(PdfReport, AReportBeyondTheFileSizeLimitSaysWhatIsLeft) {
    for (const bool earlier : {true, false}) {
        SCOPED_TRACE(earlier ? "over an earlier report" : "a new report");
        test::TempDir dir;
        const std::string file = dir.file("report.pdf");
        if (earlier) test::writeBytes(file, "the previous report");
        auto m = z2izAndStorage();
        StandInSource src;
        QtPdfLayer pdf;
        test::ScriptedPrompter prompter;
        CostBreakupState s;
        rlimit old{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        // Lowers only the soft limit. The hard one stays, so the old value can be set again
        // without special rights. A write past the limit raises SIGXFSZ, which ends the process by
        // default; the checks are reached only with that signal ignored or handled, and the write
        // then fails with "File too large".
        small.rlim_cur = 200;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        // The result is kept and checked only after the limit is restored. The limit holds for the
        // whole process, and an assertion that returned in between would leave it in force for the
        // tests that follow.
        const bool written = WritePdfReport(file, src, *m, s, pdf, prompter);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
        EXPECT_FALSE(written);
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].text,
                  "The report could not be written to\r" + file + "\r\rFile too large\r\r" +
                      (earlier ? "An earlier file of that name is unchanged." : "Nothing was written.") +
                      "\r\rThe report is too large: the file-size limit set for OVIX does not allow a file that large.\r"
                      "Please raise that limit (or start OVIX where none is set) and write the report again.");
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            names.push_back(e.path().filename().string());
        // For a new report the folder must be empty: neither a cut-off report nor a temporary file
        // may remain.
        EXPECT_EQ(names, earlier ? std::vector<std::string>{"report.pdf"} : std::vector<std::string>{});
        if (earlier) {
            EXPECT_EQ(test::readBytes(file), "the previous report");
        }
    }
}

}  // namespace
}  // namespace ovix
