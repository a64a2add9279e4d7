// Cases a user can make whose figures no engine can turn into costs, on the
// real main page and the real engines: a finance rate of a case file out of
// its range, and entries that overflow an engine. Each is said, naming the
// facility; none is reported as completed and no results are shown, so no
// cost of 0 can be taken for a computed one.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/ui/results_frame.h"
#include "engines/in_temp_folder.h"
#include "main_page_fixture.h"

namespace ovix::test {
namespace {

const std::vector<std::string> kRunCompleted{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                             "H2S seamless completed", "H2T seamless completed"};

std::string refusal(const std::string& firstLine) {
    return firstLine + "\r\rNo cost of NPP can be calculated with it.\rPlease correct the entry and run again.";
}

class RefusedRunTest : public MainPageTest {
protected:
    // A shipped sample case with line `line` (counted from 1) replaced,
    // written into the program folder.
    std::string caseWithLine(const std::string& sample, int line, const std::string& text) {
        std::ifstream in(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/" + sample, std::ios::binary);
        std::stringstream whole;
        whole << in.rdbuf();
        std::string bytes = whole.str();
        std::size_t start = 0;
        for (int k = 1; k < line; ++k) start = bytes.find("\r\n", start) + 2;
        const std::size_t end = bytes.find("\r\n", start);
        EXPECT_NE(end, std::string::npos);
        bytes.replace(start, end - start, text);
        const std::string path = program.file("Hostile.cas");
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // "Read case for evaluation" with the file, from the start-up screen.
    void readCase(const std::string& path) {
        prompter->clear();
        prompter->queuePath(path);
        click("cmdReadCase");
        ASSERT_NE(page(), nullptr);
        ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    }

    std::vector<std::string> estimate() {
        prompter->clear();
        find<QPushButton>("CmdQuickEst")->click();
        settle();
        return prompter->texts();
    }

    // Back to the start-up screen.
    void goBack() {
        find<QPushButton>("CmdGoPrevious")->click();
        settle();
        ASSERT_NE(splash(), nullptr);
    }

    bool resultsShown() { return page()->resultsFrame()->resultsVisible(); }

    InTempFolder engineTraces;
};

TEST_F(RefusedRunTest, AFinanceRateOfACaseFileOutOfItsRangeIsRefusedBeforeAnyEngine) {
    // Lines of the sample case: 6 inflation and discount rates, 7 equity and
    // debt shares and return on equity, 8 borrowing interest, 9 tax rate (as
    // fractions: 0.02 0.05 / 0.3 0.7 0.1 / 0.06 / 0.25). The NPP is the
    // first facility the run checks.
    struct C {
        const char* what;
        int line;
        const char* text;
        const char* firstLine;
        const char* warning;  // the page's warning about the nominal rates, first
    } cases[] = {
        {"interest written as a per cent", 8, " 6 ",
         "NPP: \"Borrowing interest (%)\" must lie between -100 % and 100 % (600).", nullptr},
        {"interest of 1e9", 8, " 1e9 ",
         "NPP: \"Borrowing interest (%)\" must lie between -100 % and 100 % (1E+11).", nullptr},
        {"interest of -5", 8, " -5 ", "NPP: \"Borrowing interest (%)\" must lie between -100 % and 100 % (-500).",
         "Inflation rate should be less than Borrowing interest\rBorrowing interest will be made '0'"},
        {"discount rate of 1e9", 6, " 0.02          1e9 ",
         "NPP: \"Discount rate %\" must lie between -100 % and 100 % (1E+11).", nullptr},
        {"inflation of -5", 6, " -5            0.05 ",
         "NPP: \"Inflation rate %\" must lie between -100 % and 100 % (-500).", nullptr},
        {"tax rate written as a per cent", 9, " 25 ",
         "NPP: \"Tax Rate (%)\" must lie between 0 % and 100 % (2500).", nullptr},
        {"negative tax rate", 9, " -0.25 ", "NPP: \"Tax Rate (%)\" must lie between 0 % and 100 % (-25).",
         "Inflation rate should be less than tax rate\rTax Rate will be made '0'"},
        {"equity share written as a per cent", 7, " 30            70            0.1 ",
         "NPP: \"Equity %\" must lie between 0 % and 100 % (3000).", nullptr},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        readCase(caseWithLine("Sample_FourFacilities.cas", c.line, c.text));
        std::vector<std::string> expected;
        if (c.warning) expected.push_back(c.warning);
        expected.push_back(refusal(c.firstLine));
        EXPECT_EQ(estimate(), expected);
        ASSERT_FALSE(prompter->messages.empty());
        EXPECT_EQ(prompter->messages.back().title, "Invalid parameters");
        EXPECT_FALSE(resultsShown());
        EXPECT_FALSE(std::filesystem::exists("FromKalkyon_withTax.txt")) << "an engine ran";
        goBack();
    }
}

TEST_F(RefusedRunTest, EntriesThatOverflowAnEngineAreNamedNeverACostOf0) {
    // Each entry fits its 4-byte field, so the entry rule takes it, but the
    // figures an engine makes of it do not. Line 24 of the sample case holds
    // the NPP's specific capital cost, which the reader multiplies by the
    // thermal rating of 3000 MWth: 1e35 gives a capital cost of 3e38. Line
    // 19 holds its thermal rating, efficiency, capacity factor, availability
    // factor and heat for hydrogen: a capacity factor of 1e-35 leaves the
    // NPP's costs finite (if huge), but not the generation plant's, which
    // are carried on from them.
    struct C {
        const char* what;
        int line;
        const char* text;
        const char* facility;
        std::vector<std::string> completed;  // facilities computed before it
    } cases[] = {
        {"capital cost of 3e38", 24, " 1e35 ", "NPP", {}},
        {"capacity factor of 1e-35", 19, " 3000          0.33          1e-35         1             150 ", "Z2IZ",
         {"Nuclear Power Plant seamless completed"}},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string f = c.facility;
        readCase(caseWithLine("Sample_FourFacilities.cas", c.line, c.text));
        std::vector<std::string> said = estimate();
        ASSERT_FALSE(said.empty());
        const std::string last = said.back();
        EXPECT_EQ(last.substr(0, last.find(':')), "The cost of " + f + " could not be computed")
            << ::testing::PrintToString(said);
        EXPECT_EQ(last.substr(last.find('\r')),
                  "\r\rNo cost of " + f + " is reported. Please check the entries of " + f + ".");
        EXPECT_EQ(prompter->messages.back().icon, MsgIcon::Warning);
        said.pop_back();
        EXPECT_EQ(said, c.completed);
        EXPECT_FALSE(resultsShown());
        goBack();
    }
}

TEST_F(RefusedRunTest, ATinyThermalRatingTypedGivesAHugeHeatCostNever0) {
    // The page holds the heat for hydrogen to the rating typed (with its
    // warnings), so the NPP gives all its heat to hydrogen and computes: a
    // heat cost of the order of its yearly costs over 1e-30 MWth, shown as
    // computed, no electricity cost (none is made).
    const std::vector<std::string> completed{
        "Nuclear Power Plant seamless completed",
        "Details of Hydrogen generation plant are not provided.\r\r"
        "Only energy Cost fom Nuclear power plant will be calculated.\r\r"
        "To calculate cost of hydrogen generation,Please enter at least Hydrogen generation plant details."};
    readCase(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_NPPOnly.cas");
    ASSERT_EQ(estimate(), completed);
    typeIntoCell(Facility::NPP, 1, QStringLiteral("1e-30"));
    const std::vector<std::string> said = estimate();
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(said.end() - 2, said.end()), completed) << ::testing::PrintToString(said);
    EXPECT_TRUE(resultsShown());
    EXPECT_GT(model().results.ThermCost.Total, 1e20f);
    EXPECT_TRUE(std::isfinite(model().results.ThermCost.Total));
}

}  // namespace
}  // namespace ovix::test
