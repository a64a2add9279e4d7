// The road a new user takes, on the real widgets, the data the build lays
// out and the real engine libraries: start, the currency, a new case of
// four facilities loaded from the shipped library, the estimate and its
// figures, the case stored and read back and estimated again, the same file
// run without a screen, and the report.

#include <array>
#include <filesystem>
#include <memory>

#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>

#include "calc/pdf_text.h"
#include "calc/run_cases.h"
#include "calc/ui/results_frame.h"
#include "engines/in_temp_folder.h"
#include "main_page_fixture.h"
#include "files/case_file.h"
#include "model/finance_capture.h"
#include "base/numtext.h"

namespace ovix::test {
namespace {

// The results grid's hydrogen view: rows 1 NPP, 2 Z2IZ, 3 H2S, 4 H2T, 5 all
// facilities; columns 1 to 7 the parts and the facility's total.
using Figures = std::array<std::array<std::string, 8>, 6>;
constexpr int kTotalCol = 7;

// A facility's segment of the hydrogen cost from a run's results: its parts
// added in 4-byte reals, O&M with refurbishment, fuel for the NPP only.
float segmentCost(const H2CostParts& p, bool withFuel) {
    float sum = 0;
    for (const std::optional<float>& part : {p.Debt, p.Equity, p.OM, p.Refurb, p.Consum, p.Decom})
        sum += part.value_or(0);
    if (withFuel) sum += p.Fuel.value_or(0);
    return sum;
}

class WholeRoadTest : public MainPageTest {
protected:
    void SetUp() override {
        MainPageTest::SetUp();
        // What a new user finds beside the program.
        for (const char* folder : {"DataBase", "CaseFile"})
            std::filesystem::copy(std::string(OVIX_TEST_PROGRAM_DIR) + "/" + folder, program.file(folder),
                                  std::filesystem::copy_options::recursive);
    }

    void clickButton(const char* name) {
        find<QPushButton>(QString::fromLatin1(name))->click();
        settle();
    }
    void clickCurrency(const QString& name) {
        QListWidget* list = splash()->currencyList();
        const auto items = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
    }
    void clickTab(int index) {
        QTabBar* bar = find<QTabWidget>("SSTResults")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    }
    // The figures of the results grid, read on its own page.
    Figures tableFigures() {
        clickTab(1);
        auto* grid = find<CellGrid>("FGFacilityCost");
        EXPECT_TRUE(grid->isVisible());
        EXPECT_EQ(grid->rows(), 6);
        Figures f;
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= kTotalCol; ++c) f[r][c] = grid->cellString(r, c);
        return f;
    }

    InTempFolder engineTraces;
};

const std::vector<std::string> kRunCompleted{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                             "H2S seamless completed", "H2T seamless completed"};

TEST_F(WholeRoadTest, NewCaseFromTheLibraryEstimatedStoredReadBackRunHeadlessAndReported) {
    // Start: the locale notice only, on a screen of the design size.
    start({1024, 768});
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].title, "Information on changes made by the programme");
    clearRecords();

    clickCurrency("USD");
    EXPECT_EQ(model().currency.SelectedCurrency, "USD");
    EXPECT_EQ(model().currency.ExchangeRate, 1.0);

    // A new case, every facility from its shipped entry.
    click("cmdNewCase");
    ASSERT_NE(page(), nullptr);
    for (Facility f : kAllFacilities) {
        tick(f);
        loadShippedEntry(f);
    }
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());

    EXPECT_EQ(estimate(), kRunCompleted);
    ASSERT_TRUE(page()->resultsFrame()->resultsVisible());
    EXPECT_EQ(page()->resultsFrame()->chosenView(), ResultView::Hydrogen);
    const Figures first = tableFigures();
    for (int r = 1; r <= 5; ++r) EXPECT_GT(leadingNumber(first[r][kTotalCol]), 0) << "row " << r;
    EXPECT_EQ(first[2][6], "-") << "no fuel for a hydrogen plant";

    // "Update and store Case" into the case folder.
    const std::string caseFile = program.file("CaseFile/Road.cas");
    prompter->clear();
    prompter->queuePath(caseFile);
    clickButton("CmdStoreCase");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    ASSERT_EQ(prompter->dialogs.size(), 1u);
    EXPECT_EQ(prompter->dialogs[0].request.startFolder, program.file("CaseFile"));
    ASSERT_TRUE(std::filesystem::exists(caseFile));

    // Back to the start-up screen, and the stored case read in again.
    clickButton("CmdGoPrevious");
    ASSERT_NE(splash(), nullptr);
    prompter->clear();
    prompter->queuePath(caseFile);
    click("cmdReadCase");
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(mdi()->windowTitle().toStdString(), "OVIX [Working file:" + caseFile + "]");
    EXPECT_FALSE(page()->resultsFrame()->resultsVisible());
    EXPECT_EQ(estimate(), kRunCompleted);
    const Figures again = tableFigures();
    EXPECT_EQ(again, first);

    // The same file without a screen: read, the case-wide finance handed to
    // the facilities as the page does, run; the same figures at 2 decimals.
    auto headless = std::make_unique<CaseModel>();
    ScriptedPrompter quiet;
    ASSERT_TRUE(ReadCaseFile(caseFile, *headless, quiet).ok);
    CopyGeneralFinanceToFacilities(*headless);
    AppState headlessState;
    TempDir headlessFolder;
    headlessState.programFolder = headlessFolder.path();
    NoView view;
    ASSERT_EQ(CalculateHydrogenCost(*headless, headlessState, quiet, app->engines(), view), RunOutcome::Completed);
    EXPECT_EQ(quiet.texts(), kRunCompleted);
    const RunResults& r = headless->results;
    const std::array<float, 5> segments{segmentCost(r.H2CostNPP, true), segmentCost(r.H2CostZ2IZ, false),
                                        segmentCost(r.H2CostH2S, false), segmentCost(r.H2CostH2T, false), 0};
    float all = 0;
    for (int k = 0; k < 4; ++k) all += segments[static_cast<std::size_t>(k)];
    for (int row = 1; row <= 5; ++row) {
        const float expected = row == 5 ? all : segments[static_cast<std::size_t>(row - 1)];
        EXPECT_EQ(roundHalfEven(expected, 2), leadingNumber(again[row][kTotalCol])) << "row " << row;
    }

    // The report, written from the table page.
    const std::string report = program.file("Road report.pdf");
    prompter->clear();
    prompter->queuePath(report);
    clickButton("cmdReport");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    ASSERT_TRUE(std::filesystem::exists(report));
    const auto read = pdfText(report);
    if (!read) GTEST_SKIP() << kNoPdfToText;
    const std::string text = squeezed(*read);
    const std::string expectedTexts[] = {
        "Table 2: Time Period (years)",
        "Construction " + find<QLineEdit>("TxtTPConst")->text().toStdString(),
        "Table 3: Nuclear Power Plant Details",
        "Table 6: Hydrogen Transportation Details",
        "Chart 1: Cost breakup for hydrogen production",
        "Hydrogen generation plant" + again[2][kTotalCol] + "USD [",
        "Hydrogen storage " + again[3][kTotalCol] + "USD [",
        "Chart 5: Cost breakup for hydrogen production (Hydrogen storage segment)",
    };
    for (const std::string& expected : expectedTexts)
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << *read;
}

}  // namespace
}  // namespace ovix::test
