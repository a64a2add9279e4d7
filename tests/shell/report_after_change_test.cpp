// "Report" on the real main page after the shipped four-facility sample was
// estimated in EUR at 0.9: the report's tables are the page as it stands and
// its charts the last estimate's, so it is written only while the case is
// the one estimated. A change (an entry, a box typed and not yet captured, a
// tick, an option, a library load) is said and nothing is written; a change
// put back is no change; a new estimate writes the report of the case as it
// now is, the same report the changed case read from its own file gives.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "calc/chart_labels.h"
#include "calc/ui/results_frame.h"
#include "common/recording_pdf_layer.h"
#include "detail_screen_fixture.h"
#include "engines/in_temp_folder.h"
#include "files/case_file.h"
#include "model/case_inputs.h"

namespace ovix::test {
namespace {

using ::testing::Contains;

constexpr int kNppOMRow = 10;  // "O&M cost (% of capital cost)"
constexpr int kEurRow = 2;     // of the shipped currency list, after "SELECT Currency"

const std::vector<std::string> kRunCompleted{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                             "H2S seamless completed", "H2T seamless completed"};
const std::string kChanged =
    "The case has changed since the last estimate.\r"
    "The hydrogen cost must be estimated again before the report.\r\r"
    "No report is written.";

// What one press of "Report" did.
struct Pressed {
    std::vector<RecordedMessage> said;
    bool dialogShown = false;
    std::vector<std::string> calls;
    std::vector<RecordedChart> charts;
};

class ReportAfterChangeTest : public DetailScreenTest {
protected:
    void SetUp() override {
        DetailScreenTest::SetUp();
        // Started again, so that the start-up screen offers the shipped
        // currency list now in the program folder.
        start(ShellSetup{});
        splash()->currencyList()->setCurrentRow(kEurRow);
        ASSERT_EQ(model().currency.SelectedCurrency, "EUR");
        ASSERT_DOUBLE_EQ(model().currency.ExchangeRate, 0.9);
        clearRecords();
    }

    void estimateSample() {
        readSample();
        ASSERT_EQ(estimate(), kRunCompleted);
        ASSERT_TRUE(results().resultsVisible());
    }

    ResultsFrame& results() { return *page()->resultsFrame(); }

    // "Report" as the user presses it, the save dialog answered with a file
    // of the program folder, through a layer that records what it is given.
    Pressed pressReport() {
        prompter->clear();
        RecordingPdfLayer pdf;
        results().setPdfLayer(&pdf);
        prompter->queuePath(program.file("report.pdf"));
        find<QPushButton>("cmdReport")->click();
        results().setPdfLayer(nullptr);
        Pressed p{prompter->messages, !prompter->dialogs.empty(), pdf.calls, pdf.charts};
        prompter->clear();
        return p;
    }

    static void expectRefused(const Pressed& p) {
        ASSERT_EQ(p.said.size(), 1u);
        EXPECT_EQ(p.said[0].text, kChanged);
        EXPECT_EQ(p.said[0].title, "Warning message");
        EXPECT_EQ(p.said[0].icon, MsgIcon::Warning);
        EXPECT_FALSE(p.dialogShown) << "said before any file is asked for";
        EXPECT_TRUE(p.calls.empty()) << ::testing::PrintToString(p.calls);
    }
    static void expectWritten(const Pressed& p) {
        EXPECT_TRUE(p.said.empty()) << p.said.front().text;
        EXPECT_TRUE(p.dialogShown);
        ASSERT_FALSE(p.calls.empty());
        EXPECT_EQ(p.calls.back(), "ClosePdf(1)");
    }
    // The labels the charts were given.
    static std::vector<std::string> labels(const Pressed& p) {
        std::vector<std::string> out;
        for (const std::string& c : p.calls)
            if (c.starts_with("AddLblChart(")) out.push_back(c);
        return out;
    }

    // The texts of the page's finance and period boxes.
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const char* box : {"TxtRealDiscR", "TxtInflR", "TxtEqt", "TxtDbt", "TxtBorrowInt", "TxtTaxRate",
                                "TxtTPConst", "TxtTPOp", "TxtDepPeriod"})
            texts.push_back(find<QLineEdit>(box)->text().toStdString());
        return texts;
    }

    InTempFolder engineTraces;
};

// The road of the fault: the NPP's O&M share changed from 2 to 4 % after the
// estimate. The report says so and writes nothing, not even through the
// program's own layer, and the results stay shown; estimated again, the
// report holds 4 in the NPP's table and charts of 4 %: those the sample
// stored with 4 % gives when read from its file and estimated.
TEST_F(ReportAfterChangeTest, AReportAfterAChangeWaitsForTheEstimate) {
    estimateSample();
    const Pressed at2 = pressReport();
    expectWritten(at2);
    ASSERT_EQ(cell(Facility::NPP, kNppOMRow), "2");

    typeIntoCell(Facility::NPP, kNppOMRow, "4");
    ASSERT_EQ(model()[Facility::NPP].om.OMSpCost, 0.04f);
    expectRefused(pressReport());

    const std::string file = program.file("written.pdf");
    prompter->queuePath(file);
    find<QPushButton>("cmdReport")->click();
    EXPECT_TRUE(prompter->dialogs.empty());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(results().resultsVisible()) << "the results frame stays as it was";
    prompter->clear();

    ASSERT_EQ(estimate(), kRunCompleted);
    const Pressed at4 = pressReport();
    expectWritten(at4);
    const std::string omRow = "\"" + page()->facilityGrid(Facility::NPP)->cellString(kNppOMRow, 0) + "\", ";
    EXPECT_THAT(at2.calls, Contains("AddRowTable(4, " + omRow + "\"2\")"));
    EXPECT_THAT(at4.calls, Contains("AddRowTable(4, " + omRow + "\"4\")"));
    EXPECT_NE(labels(at4), labels(at2)) << "charts of the new estimate";
    expectLabelsMatchTheirWedges(at4.calls, at4.charts);

    // The same case by another road: the sample with 4 % in its file.
    prompter->queueAnswer(MsgAnswer::No);  // not stored
    find<QPushButton>("CmdGoPrevious")->click();
    settle();
    prompter->clear();
    auto m = std::make_unique<CaseModel>();
    ASSERT_TRUE(ReadCaseFile(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_FourFacilities.cas", *m,
                             *prompter)
                    .ok);
    (*m)[Facility::NPP].om.OMSpCost = 0.04f;
    const std::string at4File = program.file("At4.cas");
    ASSERT_TRUE(WriteCaseFile(at4File, *m, *prompter));
    prompter->queuePath(at4File);
    click("cmdReadCase");
    ASSERT_NE(page(), nullptr);
    ASSERT_EQ(estimate(), kRunCompleted);
    const Pressed read4 = pressReport();
    expectWritten(read4);
    EXPECT_EQ(at4.calls, read4.calls);
    ASSERT_EQ(at4.charts.size(), read4.charts.size());
    for (std::size_t i = 0; i < at4.charts.size(); ++i)
        EXPECT_EQ(at4.charts[i].pixels, read4.charts[i].pixels) << "chart " << i + 1;
}

// Each change of the case counts, wherever it is made on the page; put back,
// it counts as none and the report is the one written right after the
// estimate, call for call. A box typed and not captured counts, a text or
// period the estimate would refuse or lower as well, and the look at it
// takes nothing into the case and says nothing else.
TEST_F(ReportAfterChangeTest, EachChangeCountsAndAChangePutBackCountsAsNone) {
    estimateSample();
    const Pressed atEstimate = pressReport();
    expectWritten(atEstimate);

    const auto boxText = [this](const char* name) { return find<QLineEdit>(name)->text(); };
    const QString inflation = boxText("TxtInflR");
    const QString operating = boxText("TxtTPOp");
    const QString depreciation = boxText("TxtDepPeriod");
    const QString construction = boxText("TxtTPConst");
    const struct {
        const char* what;
        std::function<void()> change;
        std::function<void()> putBack;
    } rows[] = {
        {"the NPP's O&M cell", [&] { typeIntoCell(Facility::NPP, kNppOMRow, "4"); },
         [&] { typeIntoCell(Facility::NPP, kNppOMRow, "2"); }},
        {"the inflation box, not captured", [&] { typeInto("TxtInflR", "3.5"); },
         [&] { typeInto("TxtInflR", inflation); }},
        {"the operating period box, not captured", [&] { typeInto("TxtTPOp", "30"); },
         [&] { typeInto("TxtTPOp", operating); }},
        {"the depreciation period box, not captured", [&] { typeInto("TxtDepPeriod", "7"); },
         [&] { typeInto("TxtDepPeriod", depreciation); }},
        // Boxes the estimate would lower to their limits or refuse: the
        // case estimated would not be the one the page shows.
        {"a construction period above 10", [&] { typeInto("TxtTPConst", "12"); },
         [&] { typeInto("TxtTPConst", construction); }},
        {"an operating period above 85", [&] { typeInto("TxtTPOp", "90"); },
         [&] { typeInto("TxtTPOp", operating); }},
        {"a construction period of a fraction of a year", [&] { typeInto("TxtTPConst", "4.5"); },
         [&] { typeInto("TxtTPConst", construction); }},
        {"an inflation rate that is no number", [&] { typeInto("TxtInflR", "abc"); },
         [&] { typeInto("TxtInflR", inflation); }},
        {"the real-rates tick", [&] { find<QCheckBox>("ChkRealRates")->click(); },
         [&] { find<QCheckBox>("ChkRealRates")->click(); }},
        {"the transport's tick", [&] { tick(Facility::H2T, false); }, [&] { tick(Facility::H2T); }},
        {"the plant's location", [&] { find<QRadioButton>("OptZ2IZLoc_1")->click(); },
         [&] { find<QRadioButton>("OptZ2IZLoc_0")->click(); }},
        // Last: chosen back, the hydride's own sizing stays in the case.
        {"the storage method", [&] { find<QRadioButton>("OptH2StoreMethod_2")->click(); }, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        r.change();
        prompter->clear();
        const auto before = std::make_unique<CaseModel>(model());
        const std::vector<std::string> shown = boxTexts();
        expectRefused(pressReport());
        EXPECT_TRUE(*before == model()) << "the case is as the change left it";
        EXPECT_EQ(boxTexts(), shown) << "every box shows what was typed";
        if (!r.putBack) continue;
        r.putBack();
        prompter->clear();
        const Pressed again = pressReport();
        expectWritten(again);
        EXPECT_EQ(again.calls, atEstimate.calls);
    }
}

// A library load is a change by what it loads: an entry of other figures
// counts; the entry the case was estimated with, loaded again, counts as
// none.
TEST_F(ReportAfterChangeTest, ALibraryLoadCountsByWhatItLoads) {
    // A second NPP entry: the shipped one with a thermal rating of 3600 MWth.
    const std::filesystem::path library = program.path() + "/DataBase/NPP";
    std::filesystem::create_directory(library / "PWR1200");
    for (const auto& e : std::filesystem::directory_iterator(library / "PWR1000")) {
        std::string name = e.path().filename().string();
        std::string bytes = readBytes(e.path().string());
        if (name.ends_with("_TDNPP.dbf")) {
            const std::size_t at = bytes.find(" 3000 ");
            ASSERT_NE(at, std::string::npos);
            bytes.replace(at, 6, " 3600 ");
        }
        writeBytes((library / "PWR1200" / name.replace(0, 7, "PWR1200")).string(), bytes);
    }
    newCase();
    tick(Facility::NPP);
    loadShippedEntry(Facility::NPP);
    ASSERT_EQ(model().techNPP.ThermalPower, 3000.0f);
    estimate();
    ASSERT_TRUE(results().resultsVisible()) << "the NPP's energy costs estimated";
    const Pressed atEstimate = pressReport();
    expectWritten(atEstimate);

    clickEntry("LstNPPList", QStringLiteral("PWR1200"));
    ASSERT_EQ(model().techNPP.ThermalPower, 3600.0f);
    expectRefused(pressReport());

    clickEntry("LstNPPList", QStringLiteral("PWR1000"));
    ASSERT_EQ(model().techNPP.ThermalPower, 3000.0f);
    const Pressed again = pressReport();
    expectWritten(again);
    EXPECT_EQ(again.calls, atEstimate.calls);
}

// What the report compares is what an estimate is given: a detail screen
// stored without a change leaves the case the estimate was made of.
TEST_F(ReportAfterChangeTest, StoringADetailScreenUnchangedKeepsTheCaseAsEstimated) {
    estimateSample();
    auto estimated = std::make_unique<CaseModel>(model());
    KeepCaseInputs(*estimated);
    for (const StoreRoad& r : kStoreRoads) {
        SCOPED_TRACE(r.open);
        openRoad(r);
        prompter->clear();
        press(r.store);
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        menu("mnuMainPage");
        auto now = std::make_unique<CaseModel>(model());
        KeepCaseInputs(*now);
        EXPECT_TRUE(*now == *estimated);
    }
}

}  // namespace
}  // namespace ovix::test
