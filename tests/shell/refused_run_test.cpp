// Cases a user can make whose figures no engine can turn into costs, on the
// real main page and the real engines: a finance rate of a case file out of
// its range, figures of a case file no screen would take, a case read only
// in part, and entries that overflow an engine. Each is said, naming the
// facility; none is reported as completed and no results are shown, so no
// cost of 0 (nor a cost of a case's defaults) can be taken for a computed one.
// Nor is a case read in part stored over its file, defaults and all, without
// a question.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/ui/results_frame.h"
#include "decom/item_capture.h"
#include "decom/ui/frm_decom_cost.h"
#include "decom/ui/frm_item_cost.h"
#include "engines/in_temp_folder.h"
#include "files/case_text.h"
#include "detail_screen_fixture.h"

namespace ovix::test {
namespace {

const std::vector<std::string> kRunCompleted{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                             "H2S seamless completed", "H2T seamless completed"};

// An estimate of the NPP alone that completes.
const std::vector<std::string> kNppOnlyCompleted{
    "Nuclear Power Plant seamless completed",
    "Details of Hydrogen generation plant are not provided.\r\rOnly energy Cost fom Nuclear power plant will "
    "be calculated.\r\rTo calculate cost of hydrogen generation,Please enter at least Hydrogen generation plant "
    "details."};

// The grids' check of a case whose NPP technical details were not read: the
// thermal rating is the default's 0.
constexpr const char* kNoThermalRating =
    "Please check data entered in the tables\r\r\"Thermal rating (MWth/unit)\" of NPP is 0, which no estimate can "
    "take.\rPlease type a figure in its row on this page, or set it on the technical details screen (click \"Edit\" "
    "in its row).";

std::string refusal(const std::string& firstLine) {
    return firstLine + "\r\rNo cost of NPP can be calculated with it.\rPlease correct the entry and run again.";
}

// The NPP named for an output beyond what the program estimates.
std::string beyondEstimates(const std::string& firstLine) {
    return firstLine + "\r\rNo cost of NPP is estimated with it.\rPlease correct the entry and run again.";
}

class RefusedRunTest : public DetailScreenTest {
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


    // The sample case's text with item `item` of line `line` (both counted
    // from 0) of the section `section` replaced, written into the program
    // folder.
    std::string sampleWith(const std::string& section, int line, int item, const std::string& with) {
        std::ifstream in(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_FourFacilities.cas", std::ios::binary);
        std::stringstream whole;
        whole << in.rdbuf();
        ScriptedPrompter p;
        auto m = std::make_unique<CaseModel>();
        EXPECT_TRUE(ReadCaseBytes(whole.str(), *m, p).ok);
        EXPECT_EQ(WriteCaseBytes(*m), whole.str()) << "the sample is as the writer writes it";
        std::string was;
        const std::size_t start = startOf(caseSectionStarts(*m), section);
        const std::string bytes = replaceItem(whole.str(), start, line, item, with, &was);
        EXPECT_FALSE(was.empty()) << section;
        const std::string path = program.file("Hostile.cas");
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // "Read case for evaluation" with a file whose reading stops at `section`.
    void readInPart(const std::string& path, const std::string& section) {
        prompter->clear();
        prompter->queuePath(path);
        click("cmdReadCase");
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{"The case file could not be read completely.\r"
                                                              "Reading stopped at the section: " + section +
                                                              "\r\rThe data of this section and of every later "
                                                              "section are not stored."});
    }

    // No engine wrote its trace nor the run its own since forgetTraces().
    bool anEngineRan() const {
        bool ran = std::filesystem::exists("FromKalkyon_withTax.txt");
        for (Facility f : kAllFacilities)
            ran = ran || std::filesystem::exists(program.file("out_" + std::string(tag(f)) + ".txt"));
        return ran;
    }
    void forgetTraces() {
        std::filesystem::remove("FromKalkyon_withTax.txt");
        for (Facility f : kAllFacilities) std::filesystem::remove(program.file("out_" + std::string(tag(f)) + ".txt"));
    }

    // "Estimate hydrogen cost" refuses with `said` alone, titled as a figure
    // out of its limits, before any engine runs and with no results shown;
    // then back to the start-up screen.
    void expectRefusedBeforeAnyEngine(const std::string& said) {
        forgetTraces();
        EXPECT_EQ(estimate(), std::vector<std::string>{said});
        ASSERT_FALSE(prompter->messages.empty());
        EXPECT_EQ(prompter->messages.back().title, "Invalid parameters");
        EXPECT_FALSE(resultsShown());
        EXPECT_FALSE(anEngineRan());
        goBack();
    }


    InTempFolder engineTraces;
};

std::string notStored(const std::string& group, const std::string& facility) {
    return "You have not stored " + group + " details for " + facility +
           " after modifying.\r\rPlease store the data.\r\r"
           "To verify modifications and store these details user can quickely go to respective page by\r"
           "clicking 'Go to' from pull down menu followed by relevant catagory of detail.";
}

// Every result of a run: the parts of the hydrogen cost of each facility,
// the NPP's energy costs and the by-product credit.
struct Figures {
    RunResults results;
    float credit = 0;
};

void expectSameFigures(const CaseModel& m, const Figures& sample) {
    const RunResults& r = m.results;
    const RunResults& s = sample.results;
    for (auto [got, want] : {std::pair{&r.ElecCost, &s.ElecCost}, {&r.ThermCost, &s.ThermCost},
                             {&r.NPPShareZ2IZ, &s.NPPShareZ2IZ}, {&r.NPPShareH2S, &s.NPPShareH2S},
                             {&r.NPPShareH2T, &s.NPPShareH2T}}) {
        EXPECT_EQ(got->Total, want->Total);
        EXPECT_EQ(got->Debt, want->Debt);
        EXPECT_EQ(got->OM, want->OM);
    }
    for (auto [got, want] : {std::pair{&r.H2CostZ2IZ, &s.H2CostZ2IZ}, {&r.H2CostH2S, &s.H2CostH2S},
                             {&r.H2CostH2T, &s.H2CostH2T}, {&r.H2CostNPP, &s.H2CostNPP}}) {
        EXPECT_EQ(got->Debt, want->Debt);
        EXPECT_EQ(got->Equity, want->Equity);
        EXPECT_EQ(got->OM, want->OM);
        EXPECT_EQ(got->Decom, want->Decom);
        EXPECT_EQ(got->Consum, want->Consum);
    }
    EXPECT_EQ(m.bp.ByProductCredit, sample.credit);
}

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
         "NPP: \"Discount rate %\" must lie above -100 % and at most 100 % (1E+11): it is set on the main page, "
         "in the box \"Discount rate\" of \"Finance Details\".",
         nullptr},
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

// Figures of a case file judged as the screens judge them: a fuel type
// whose years hold no year of operation (it would be estimated without
// fuel), a compression pressure below 0 (judged before the storage sizing
// raises it to its floor of 0.1 MPa), and an availability just above 100 %,
// quoted with the digits that show why. Lines of the sample case: 35 the
// years of its one fuel type (1 to 40 of 40), 146 the storage's compression
// pressure in Pa, 19 the NPP's thermal rating, efficiency, capacity and
// availability factors and heat for hydrogen.
TEST_F(RefusedRunTest, AFigureOfACaseFileIsJudgedAsATypedOneIs) {
    const std::string noYear =
        "the end year must be 1 or more and not before the start year.\r"
        "They are set on the screen \"Fuel cost for Nuclear Power Plant\" (the \"Edit\" cell of \"Initial fuel "
        "load (kg/unit)\" on the main page, or the menu \"Additional inputs\", \"Cost Components\", \"Operating "
        "Cost\", \"Nuclear Power Plant\", \"Fuel Cycle Cost\", \"Front End\"), in the columns \"From Year\" and "
        "\"To Year\" of \"Details of Nuclear Power Plant Fuel\".";
    const std::string nppSaid = "\r\rNo cost of NPP can be calculated with it.\rPlease correct the entry and run again.";
    struct C {
        const char* what;
        int line;
        const char* text;
        std::string said;
    } cases[] = {
        {"fuel years 1 to 0", 35, " 1             0 ",
         "NPP: The years of fuel type \"UO2 4.5%\" (1 to 0) hold no year of operation: " + noYear + nppSaid},
        {"fuel years 1 to -40", 35, " 1             -40 ",
         "NPP: The years of fuel type \"UO2 4.5%\" (1 to -40) hold no year of operation: " + noYear + nppSaid},
        {"fuel years 30 to 10", 35, " 30            10 ",
         "NPP: The years of fuel type \"UO2 4.5%\" (30 to 10) hold no year of operation: " + noYear + nppSaid},
        {"negative compression pressure", 146, "-2E+07 ",
         "H2S: \"H2 compression pr. (MPa)\" cannot be negative (-20).\r\rNo cost of H2S can be calculated with "
         "it.\rPlease correct the entry and run again."},
        {"availability just above 100 %", 19, " 3000          0.33          0.9           1.00000012    150 ",
         "NPP: \"Availability factor (%)\" must lie between 0 % and 100 % (100.000012)." + nppSaid},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        readCase(caseWithLine("Sample_FourFacilities.cas", c.line, c.text));
        expectRefusedBeforeAnyEngine(c.said);
    }
}

// No part is larger than its whole: the NPP's utilities' O&M, refurbishment
// or decommissioning cost of a year, together, above the NPP's own would be
// estimated as a negative cost of its heat. A case read from a file that
// holds one is refused by the estimate, naming the NPP, the figure, the year
// and both costs (typed, such a figure is refused where it is typed). The
// sample's NPP costs 1.5E+06 x 3000
// MWth = 4.5E+09, 25 % of it (1.125E+09) its electricity infrastructure; it
// is built from 2030 over 5 years, runs at a capacity factor of 0.9 from
// 2035 for 40 years and is decommissioned after 5 years of cooling, from 2080.
TEST_F(RefusedRunTest, ANppPartLargerThanItsWholeIsRefused) {
    const std::string tail = ": no part of a cost can be larger than the whole." +
                             std::string("\r\rNo cost of NPP can be calculated with it.\r"
                                         "Please correct the entry and run again.");
    struct C {
        const char* what;
        std::function<void()> make;
        std::string said;
    } cases[] = {
        // Routine O&M of the electricity utility 50 %: 0.5 x 1.125E+09 x 0.9
        // against the plant's 2 %: 0.02 x 4.5E+09 x 0.9.
        {"an electricity O&M fraction of 0.5 from a file",
         [&] { readCase(sampleWith("NPP O&M cost", 3, 0, "0.5")); },
         "NPP: \"Routine O&M (% of total capital cost)\" of its utilities together is larger than the NPP's own "
         "in the O&M cost of year 2035 (5.0625E+08 USD against 8.1E+07 USD)" + tail},
        // The electricity utility's 2 % of 1.125E+09 x 0.9 against nothing.
        // Typed, such a figure is refused where it is typed.
        {"an O&M of 0 % from a file", [&] { readCase(sampleWith("NPP O&M cost", 2, 0, "0")); },
         "NPP: \"Routine O&M (% of total capital cost)\" of its utilities together is larger than the NPP's own "
         "in the O&M cost of year 2035 (2.025E+07 USD against 0 USD)" + tail},
        // The electricity utility's 1.5 % of 1.125E+09 against nothing.
        {"a decommissioning cost of 0 % from a file",
         [&] { readCase(sampleWith("NPP decommissioning cost", 2, 0, "0")); },
         "NPP: \"Routine Decommissioning (% of capital cost)\" of its utilities together is larger than the NPP's "
         "own in the decommissioning cost of year 2080 (1.6875E+07 USD against 0 USD)" + tail},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        expectRefusedBeforeAnyEngine(c.said);
    }
}

// Parts that equal their whole in the figures given are estimated: the
// electricity utility's O&M (a share of its part of the capital) equal to
// the plant's own leaves the heat no routine O&M, which is no part above its
// whole, though the 4-byte rounding of a refurbishment year's total can set
// the figures a few units apart. The heat's O&M part comes out as 0 but for
// that rounding, never a cost below it.
TEST_F(RefusedRunTest, APartEqualToItsWholeIsEstimated) {
    constexpr int kShareRow = 8, kOMRow = 10;
    struct C {
        const char* what;
        std::function<void()> read;
        const char* share;  // of the capital, per cent, typed in row 8
        const char* om;     // of the capital, per cent, typed in row 10
        std::vector<std::string> completed;
    } cases[] = {
        // The electricity utility's 2 % of its 25 %: 0.5 % of the whole.
        {"the NPP-only sample at 0.5 %",
         [&] { readCase(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_NPPOnly.cas"); }, "25", "0.5",
         kNppOnlyCompleted},
        // 1 % of 50 %, 3 % of 30 %.
        {"1 % of a 50 % share", [&] { readCase(sampleWith("NPP O&M cost", 3, 0, "0.01")); }, "50", "0.5",
         kRunCompleted},
        {"3 % of a 30 % share", [&] { readCase(sampleWith("NPP O&M cost", 3, 0, "0.03")); }, "30", "0.9",
         kRunCompleted},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        c.read();
        typeIntoCell(Facility::NPP, kShareRow, QString::fromLatin1(c.share));
        typeIntoCell(Facility::NPP, kOMRow, QString::fromLatin1(c.om));
        EXPECT_EQ(estimate(), c.completed);
        EXPECT_TRUE(resultsShown());
        const RunResults& r = model().results;
        EXPECT_GT(r.ElecCost.OM, 0.0f);
        EXPECT_NEAR(r.ThermCost.OM, 0.0, 1e-6 * r.ElecCost.OM) << "the heat's routine O&M: none";
        goBack();
    }
}

// Each decommissioning head is rounded to cents of the case's currency, the
// whole's and each part's alone, so parts equal to their whole can come out
// a cent apart; at a rate of 0.001 a cent is far more than the 4-byte
// rounding of the figures. The NPP-only sample at a specific capital cost of
// 334156.3786 US dollars in the currency of each rate (334.1563786 at
// 0.001, 0.3341563786 at 1e-6, where the whole and its part are both 6.01),
// 30 % of it the electricity infrastructure, decommissioning 0.6 %
// of the capital: the electricity's 2 % of its 30 % is 0.6 % as well,
// taken and estimated at every rate; its 2.1 % (0.63 %) is above the whole
// and refused where it is typed at every rate, the estimate then taking the
// 2 % kept.
TEST_F(RefusedRunTest, DecommissioningPartsEqualToTheirWholeAreEstimatedAtEveryRate) {
    const std::string refusedWhereTyped =
        "The NPP's decommissioning cost cannot be smaller than the parts its utilities bear: electricity generation "
        "2.1 % of its capital cost (30 % of the NPP's) makes 0.63 % of the NPP's capital cost.";
    struct C {
        const char* rate;
        const char* specific;  // 334156.3786 x rate
    } cases[] = {{"1", "334156.3786"},
                 {"0.9", "300740.74074"},
                 {"150", "50123456.79"},
                 {"0.001", "334.1563786"},
                 {"1e-6", "0.3341563786"}};
    for (const auto& [rate, specificCost] : cases) {
        SCOPED_TRACE(std::string("rate ") + rate);
        start(ShellSetup{});
        QListWidget* names = splash()->currencyList();
        prompter->queueInput("MIL");
        prompter->queueInput(rate);
        names->setCurrentRow(names->count() - 1);  // "ADD NEW Currency"
        ASSERT_EQ(model().currency.SelectedCurrency, "MIL");
        ASSERT_DOUBLE_EQ(model().currency.ExchangeRate, std::stod(rate));
        clearRecords();
        readCase(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_NPPOnly.cas");

        menu("mnuCCNPP");
        auto* specific = on<QLineEdit>("TxtSpCapCost");
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(specific, &in);
        specific->selectAll();
        typeText(specific, QString::fromLatin1(specificCost));
        QTest::keyClick(specific, Qt::Key_Return);
        settle();
        press("CmdStore_CapCost");
        press("CmdGoNext");
        ASSERT_NE(page(), nullptr);
        typeIntoCell(Facility::NPP, 8, "30");
        typeIntoCell(Facility::NPP, 11, "0.6");

        for (const char* elec : {"2", "2.1"}) {
            SCOPED_TRACE(std::string("electricity ") + elec);
            menu("mnuDCNPP");
            auto* decom = dynamic_cast<FrmDecomCost*>(screen());
            ASSERT_NE(decom, nullptr);
            clickGrid("FGDCOU", kElec, 1);
            prompter->clear();
            commitIn(decom->cellEditor(), QString::fromLatin1(elec));
            if (std::string(elec) == "2") {
                EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
            } else {
                ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
                EXPECT_EQ(prompter->messages[0].text.substr(0, refusedWhereTyped.size()), refusedWhereTyped);
                EXPECT_EQ(on<CellGrid>("FGDCOU")->cellString(kElec, 1), "2");
            }
            press("CmdStore_DCCost");
            press("CmdGoNext");
            ASSERT_NE(page(), nullptr);
            EXPECT_EQ(estimate(), kNppOnlyCompleted);
        }
    }
}

// Decommissioning typed year by year is rounded by no one: parts equal to
// their whole are taken and estimated at every rate, and a part one cent
// above its whole, a cent the screen shows, is refused where it is typed at
// every rate, by the estimate's own check. The NPP-only
// sample with the year-wise option, every year's head typed as the whole
// and the electricity part beside it, copied to every year.
TEST_F(RefusedRunTest, TypedDecommissioningACentAboveItsWholeIsRefusedAtEveryRate) {
    struct C {
        const char* rate;
        const char* whole;
        const char* over;  // a cent above the whole
    } cases[] = {{"1", "1000", "1000.01"},
                 {"0.9", "1000", "1000.01"},
                 {"150", "1000", "1000.01"},
                 {"0.001", "1000", "1000.01"},
                 {"1e-6", "6.01", "6.02"}};
    for (const C& c : cases) {
        SCOPED_TRACE(std::string("rate ") + c.rate);
        start(ShellSetup{});
        QListWidget* names = splash()->currencyList();
        prompter->queueInput("MIL");
        prompter->queueInput(c.rate);
        names->setCurrentRow(names->count() - 1);  // "ADD NEW Currency"
        ASSERT_DOUBLE_EQ(model().currency.ExchangeRate, std::stod(c.rate));
        clearRecords();
        readCase(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_NPPOnly.cas");

        for (const char* part : {c.whole, c.over}) {
            SCOPED_TRACE(std::string("electricity ") + part);
            menu("mnuDCNPP");
            auto* decom = dynamic_cast<FrmDecomCost*>(screen());
            ASSERT_NE(decom, nullptr);
            on<QRadioButton>("OptDecomC_1")->click();
            settle();
            if (!on<QWidget>("FrameDecomYW")->isVisible()) press("cmdAnnualDecom");
            CellGrid* years = on<CellGrid>("FGDecomYW");
            clickGrid("FGDecomYW", 1, years->cols() - 1);
            CellGrid* heads = on<CellGrid>("FGDecomSH");
            ASSERT_EQ(heads->rows(), 2) << "one head";
            // The part first: the whole may not go below the part it holds.
            clickGrid("FGDecomSH", 1, 1 + kElec);
            prompter->clear();
            commitIn(decom->cellEditor(), QString::fromLatin1(part));
            if (part == c.whole) {
                EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
            } else {
                ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
                EXPECT_EQ(prompter->messages[0].text,
                          "The NPP's decommissioning cost of 2080 cannot be smaller than the parts its utilities "
                          "bear: electricity generation " + std::string(c.over) + " MIL makes " + c.over +
                              " MIL, more than the NPP's own " + c.whole + " MIL.\r\rThe NPP's decommissioning "
                              "cost of the year must be at least " + c.over + " MIL, or the utilities' parts "
                              "smaller.\r\rThe previous value is kept.");
                EXPECT_EQ(heads->cellString(1, 1 + kElec), c.whole);
            }
            prompter->clear();
            clickGrid("FGDecomSH", 1, 1);
            commitIn(decom->cellEditor(), QString::fromLatin1(c.whole));
            EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
            press("CmdCopyDetails");
            press("CmdStore_DCCost");
            press("CmdGoNext");
            ASSERT_NE(page(), nullptr);
            const DecomCostData& d = model()[Facility::NPP].decom;
            ASSERT_EQ(d.DecomOption, 1);
            ASSERT_EQ(d.DecomYearCost[2], std::stof(c.whole));
            ASSERT_EQ(d.DecomYearCostUtil[kElec][2], std::stof(c.whole));
            EXPECT_EQ(estimate(), kNppOnlyCompleted);
        }
    }
}

TEST_F(RefusedRunTest, EntriesThatOverflowAnEngineAreNamedNeverACostOf0) {
    // Each entry fits its 4-byte field, so the entry rule takes it, but the
    // figures an engine makes of it do not. Line 24 of the sample case holds
    // the NPP's specific capital cost, which the reader multiplies by the
    // thermal rating of 3000 MWth: 1e35 gives a capital cost of 3e38. Line
    // 19 holds its thermal rating, efficiency, capacity factor, availability
    // factor and heat for hydrogen: a capacity factor of 1e-35 leaves the
    // NPP's costs finite (if huge), but its heat for hydrogen next to none:
    // the plant beside it, which would buy its 85.5 MWth at the huge price
    // of so little heat, is refused for the heat it draws before any engine
    // runs.
    struct C {
        const char* what;
        int line;
        const char* text;
        const char* facility;
        std::vector<std::string> completed;  // facilities computed before it
    } cases[] = {
        {"capital cost of 3e38", 24, " 1e35 ", "NPP", {}},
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

    // 1e-35 x 3000 MWth x 8760 h x 1000 is 2.6E-25 kWh of heat a year, far
    // below the 1 kWh below which the program estimates nothing (see
    // below): the NPP is named for it before any engine runs, ahead of the
    // heat its plant draws.
    SCOPED_TRACE("capacity factor of 1e-35");
    readCase(caseWithLine("Sample_FourFacilities.cas", 19,
                          " 3000          0.33          1e-35         1             150 "));
    forgetTraces();
    const std::vector<std::string> said = estimate();
    ASSERT_EQ(said.size(), 1u) << ::testing::PrintToString(said);
    EXPECT_EQ(said[0].substr(0, said[0].find(" is ")),
              "NPP: the thermal energy of NPP (capacity factor x thermal power x number of units x 8760 h x "
              "availability factor)");
    EXPECT_NE(said[0].find("\"Capacity factor (%)\" 1E-33"), std::string::npos) << said[0];
    EXPECT_EQ(said[0].substr(said[0].find("\r\r")), beyondEstimates(""));
    EXPECT_FALSE(resultsShown());
    EXPECT_FALSE(anEngineRan());
}

// An engine divides each cost of a facility by the present value of its
// output over its operating years (the NPP's heat in kWh, the hydrogen of
// the generation plant in kg, for the plant, its storage and its
// transport). Below 1 kWh or 1 kg that is beyond what the program
// estimates (far below it the engine's 4-byte figures overflow). Such a
// facility is named before any engine runs, with its output, that present
// value and the figures of the technical details it is worked out from. At
// a discount rate of 0 the present value is the yearly output times the 40
// operating years.
//
// The sample plant makes 90 % x 5e7 kg x 95 % x 2 units = 8.55e7 kg a year.
// At a capacity factor of 2.6E-08 % it makes 2.6e-8 / 90 of that, 0.0247 kg
// a year, 0.988 kg in 40 years: named. At 2.7E-08 %, 0.02565 kg a year and
// 1.026 kg in 40 years: estimated, and so is the 0.0001 % of a case file
// (95 kg a year, 3800 kg), with costs a kg 900,000 times the sample's,
// finite. At 1e-40 % (9.5E-35 kg a year) the engine computed no finite
// cost; it is named now too.
TEST_F(RefusedRunTest, APlantMakingTooLittleHydrogenForAnyCostIsNamedBeforeAnyEngineRuns) {
    auto withFactor = [](float factor) {
        return [factor](CaseModel& m) {
            m.gen.DiscRate = m.gen.InflRate = 0;
            m.techZ2IZ.CapacityFactor = factor;
        };
    };
    readChangedSample(withFactor(2.6e-8f));
    const std::string named =
        "Z2IZ: the hydrogen output of Z2IZ (capacity factor x rated annual production x availability factor x number "
        "of units) is 0.0247 kg a year; over the 40 operating years of Z2IZ at the real discount rate the estimate "
        "takes, 0 % (from \"Finance Details\" on the main page), it comes to 0.988 kg. The calculation divides each "
        "cost of Z2IZ by that figure, and an output that comes to less than 1 kg over the operating years is beyond "
        "what OVIX estimates.\rIt is worked out from \"Number of hydrogen generating units in plant\" 2 (its box in \"H2 "
        "Generation Plant details\") and \"Rated annual hydrogen generation (kg/unit)\" 5E+07, \"Unit capacity "
        "factor (%)\" 2.6E-08 and \"Unit availability factor (%)\" 95 (their rows of the grid in \"H2 Generation "
        "Plant details\"), set on the screen \"Technical Details of facilities for nuclear hydrogen generation\" "
        "(the menu \"Additional inputs\", \"Technical Details\", \"Hydrogen Generation Plant\", or \"Edit\" in "
        "the row \"Number of units\" of Z2IZ on the main page).\r\rNo cost of Z2IZ is estimated with it.\rPlease "
        "correct the entry and run again.";
    expectRefusedBeforeAnyEngine(named);

    readChangedSample(withFactor(1e-40f));
    forgetTraces();
    const std::vector<std::string> tiny = estimate();
    ASSERT_EQ(tiny.size(), 1u) << ::testing::PrintToString(tiny);
    EXPECT_EQ(tiny[0].substr(0, tiny[0].find(" is ")), named.substr(0, named.find(" is ")));
    // 1e-40 is held as the nearest 4-byte figure, 71362 x 2^-149 = 9.999946E-41.
    EXPECT_NE(tiny[0].find("\"Unit capacity factor (%)\" 9.999946E-41"), std::string::npos) << tiny[0];
    EXPECT_FALSE(anEngineRan());
    goBack();

    for (float factor : {2.7e-8f, 0.0001f}) {
        SCOPED_TRACE(factor);
        readChangedSample(withFactor(factor));
        EXPECT_EQ(estimate(), kRunCompleted);
        EXPECT_TRUE(resultsShown());
        const float total = valueOr0(model().results.H2CostZ2IZ.Debt);
        EXPECT_TRUE(std::isfinite(total) && total > 0) << total;
        goBack();
    }
}

// The NPP alone: 3000 MWth x 1 unit x 8760 h x 1000 x 100 % availability is
// 2.628e10 kWh a year at a capacity factor of 1. At 9E-11 % (a fraction of
// 9e-13, as the NPP holds its factors) that is 0.023652 kWh a year, 0.94608
// kWh in 40 years at a discount rate of 0: named. At 1E-10 %, 0.02628 kWh
// a year, 1.0512 kWh in 40 years: estimated. A thermal rating of 1e-30 MWth
// typed on the page gives 2.6E-26 kWh a year: named where the engine gave
// a heat cost of the order of 1e30 a kWh.
TEST_F(RefusedRunTest, AnNppGivingTooLittleHeatForAnyCostIsNamedBeforeAnyEngineRuns) {
    const std::string npp = std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_NPPOnly.cas";
    auto withFactor = [this](float factor) {
        readCase(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_NPPOnly.cas");
        model().gen.DiscRate = model().gen.InflRate = 0;
        model().techNPP.CapacityFactor = factor;
        page()->FillMainPage();
    };
    withFactor(9e-13f);
    expectRefusedBeforeAnyEngine(beyondEstimates(
        "NPP: the thermal energy of NPP (capacity factor x thermal power x number of units x 8760 h x availability "
        "factor) is 0.023652 kWh a year; over the 40 operating years of NPP at the real discount rate the estimate "
        "takes, 0 % (from \"Finance Details\" on the main page), it comes to 0.94608 kWh. The calculation divides "
        "each cost of NPP by that figure, and an output that comes to less than 1 kWh over the operating years is "
        "beyond what OVIX estimates.\rIt is worked out from \"Number of nuclear power generating units in plant\" 1 (its box "
        "in \"Nuclear Power Plant Details\") and \"Rated Thermal Power (MWth/unit)\" 3000, \"Capacity factor "
        "(%)\" 9E-11 and \"Availability factor (%)\" 100 (their rows of \"Technical Parameters of NPP\"), set on "
        "the screen \"Technical Details of facilities for nuclear hydrogen generation\" (the menu \"Additional "
        "inputs\", \"Technical Details\", \"Nuclear Power Plant\", or \"Edit\" in the row \"Number of units\" of "
        "NPP on the main page)."));
    withFactor(1e-12f);
    EXPECT_EQ(estimate(), kNppOnlyCompleted);
    EXPECT_TRUE(std::isfinite(model().results.ThermCost.Total));
    goBack();

    readCase(npp);
    ASSERT_EQ(estimate(), kNppOnlyCompleted);
    typeIntoCell(Facility::NPP, 1, QStringLiteral("1e-30"));
    forgetTraces();
    const std::vector<std::string> said = estimate();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back().substr(0, said.back().find(" is ")),
              "NPP: the thermal energy of NPP (capacity factor x thermal power x number of units x 8760 h x "
              "availability factor)");
    EXPECT_NE(said.back().find("\"Rated Thermal Power (MWth/unit)\" 1E-30"), std::string::npos) << said.back();
    EXPECT_FALSE(resultsShown());
    EXPECT_FALSE(anEngineRan());
}

// The figures testers met, at the sample's own rates: a nominal discount
// rate of 5 % with 2 % inflation is a real 1.05 / 1.02 - 1 = 2.941176 %,
// by which the 40 operating years weigh a yearly output by
// (1 - (1.02 / 1.05)^40) / (1 - 1.02 / 1.05) = (1 - 0.3136425) / 0.0285714
// = 24.02251. A plant capacity factor of 2.7E-08 % makes 0.02565 kg a year
// (above), 0.6161774 kg over the years; an NPP capacity factor of 1E-10 %
// (the fraction 1e-12) gives 0.02628 kWh a year (below), 0.6313116 kWh.
// The engines compute costs for both, so the message says the output is
// beyond what the program estimates, not that a cost could not be held;
// before any engine runs. Figures within the 4-byte arithmetic's 1e-5.
TEST_F(RefusedRunTest, AnOutputBelowOneUnitIsNamedAsBeyondWhatTheProgramEstimates) {
    const struct {
        const char* facility;
        std::function<void(CaseModel&)> change;
        const char* output;  // the output as the message names it
        const char* unit;
        double perYear, present;
        const char* factor;  // the factor as the message quotes it
    } cases[] = {
        {"Z2IZ", [](CaseModel& m) { m.techZ2IZ.CapacityFactor = 2.7e-8f; },
         "the hydrogen output of Z2IZ (capacity factor x rated annual production x availability factor x number of "
         "units)",
         "kg", 0.02565, 0.6161774, "\"Unit capacity factor (%)\" 2.7E-08"},
        {"NPP", [](CaseModel& m) { m.techNPP.CapacityFactor = 1e-12f; },
         "the thermal energy of NPP (capacity factor x thermal power x number of units x 8760 h x availability "
         "factor)",
         "kWh", 0.02628, 0.6313116, "\"Capacity factor (%)\" 1E-10"},
    };
    // The figure that follows `before` in `text`.
    auto figureAfter = [](const std::string& text, const std::string& before) {
        const std::size_t at = text.find(before);
        return at == std::string::npos ? 0.0 : std::stod(text.substr(at + before.size()));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.facility);
        readChangedSample(c.change);
        ASSERT_EQ(model().gen.DiscRate, 0.05f);
        ASSERT_EQ(model().gen.InflRate, 0.02f);
        forgetTraces();
        const std::vector<std::string> said = estimate();
        ASSERT_EQ(said.size(), 1u) << ::testing::PrintToString(said);
        const std::string& text = said[0];
        const std::string t = c.facility, unit = c.unit;
        const std::string head = t + ": " + c.output + " is ";
        ASSERT_EQ(text.substr(0, head.size()), head) << text;
        EXPECT_NEAR(figureAfter(text, head), c.perYear, 1e-5 * c.perYear) << text;
        EXPECT_NEAR(figureAfter(text, "at the real discount rate the estimate takes, "), 2.941176, 3e-5) << text;
        EXPECT_NEAR(figureAfter(text, "it comes to "), c.present, 1e-5 * c.present) << text;
        EXPECT_NE(text.find(" " + unit + ". The calculation divides each cost of " + t +
                            " by that figure, and an output that comes to less than 1 " + unit +
                            " over the operating years is beyond what OVIX estimates.\rIt is worked out from "),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find(c.factor), std::string::npos) << text;
        EXPECT_EQ(text.find("hold"), std::string::npos) << text;
        EXPECT_EQ(text.substr(text.find("\r\r")),
                  "\r\rNo cost of " + t + " is estimated with it.\rPlease correct the entry and run again.");
        EXPECT_FALSE(resultsShown());
        EXPECT_FALSE(anEngineRan());
        goBack();
    }
}

// A case read only in part: the sections the read never reached hold the
// defaults, which the main page shows and its capture marks stored. The
// estimate names the facility and the first such section as not stored
// and runs no engine, until the user gives those sections or reads the
// whole case again; then it gives the sample's figures.
TEST_F(RefusedRunTest, ACaseReadInPartRunsNoEngineUntilItsSectionsAreGiven) {
    const std::string sample = std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_FourFacilities.cas";
    readCase(sample);
    ASSERT_EQ(estimate(), kRunCompleted);
    const Figures figures{model().results, model().bp.ByProductCredit};
    ASSERT_GT(figures.credit, 0.39f) << "the sample's by-products";
    goBack();

    struct C {
        const char* section;  // damaged: its first field is no number
        std::vector<std::string> said;
    } cases[] = {
        {"Z2IZ capital cost",
         {notStored("Capital cost", "Z2IZ"), notStored("Technical", "H2S"), notStored("Technical", "H2T")}},
        {"Z2IZ O&M cost",
         {notStored("O&M cost", "Z2IZ"), notStored("Technical", "H2S"), notStored("Technical", "H2T")}},
        {"Z2IZ by-products", {notStored("By-products", "Z2IZ")}},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.section);
        readInPart(sampleWith(c.section, 0, 0, "abc"), c.section);
        forgetTraces();
        EXPECT_EQ(estimate(), c.said);
        EXPECT_FALSE(resultsShown());
        EXPECT_FALSE(anEngineRan());
        goBack();

        // The whole case read again.
        readCase(sample);
        EXPECT_EQ(estimate(), kRunCompleted);
        expectSameFigures(model(), figures);
        goBack();
    }

    // The by-products stored from their screen, as the sample holds them.
    readInPart(sampleWith("Z2IZ by-products", 0, 0, "abc"), "Z2IZ by-products");
    EXPECT_EQ(estimate(), std::vector<std::string>{notStored("By-products", "Z2IZ")});
    menu("mnuBPCH2GP");
    auto* items = dynamic_cast<FrmItemCost*>(mdi()->currentScreen());
    ASSERT_NE(items, nullptr);
    press("cmdAdd");
    CellGrid* g = items->findChild<CellGrid*>(QStringLiteral("FGCT"));
    ASSERT_NE(g, nullptr);
    for (auto [col, text] : {std::pair{kItemDesc, "Oxygen"}, {kItemUnit, "kg"}, {kItemAnnual, "680000000"},
                             {kItemRate, "0.05"}}) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(1, col)).center());
        settle();
        ASSERT_TRUE(items->cellEditor().isOpen()) << col;
        QLineEdit* box = items->cellEditor().textBox();
        box->selectAll();
        typeText(box, QString::fromLatin1(text));
        QTest::keyClick(box, Qt::Key_Return);
        settle();
    }
    prompter->clear();
    press("CmdStore_BPCost");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(estimate(), kRunCompleted);
    EXPECT_TRUE(resultsShown());
    expectSameFigures(model(), figures);
    goBack();

    // The capital cost stored from its screen gives that section only: the
    // estimate then names the next section the read never reached.
    readInPart(sampleWith("Z2IZ capital cost", 0, 0, "abc"), "Z2IZ capital cost");
    menu("mnuCCH2GP");
    press("CmdStore_CapCost");
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    forgetTraces();
    const std::vector<std::string> said = estimate();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.front(), notStored("Consumables", "Z2IZ"));
    EXPECT_FALSE(anEngineRan());
}

// A case read in part, stored over the file it was read from by "Update and
// store Case": the store asks first, naming the first section not read,
// whatever name leads to that file. No leaves the file as it was, so it
// still reads in part and its estimate is still refused; Yes writes it.
// Under another name it asks too, since the defaults standing for what was
// never read would be stored as the case's; for a case read completely
// nothing is asked.
TEST_F(RefusedRunTest, ACaseReadInPartAsksBeforeItIsStoredOverItsFile) {
    namespace stdfs = std::filesystem;
    const std::string path = sampleWith("Z2IZ capital cost", 0, 0, "abc");
    const std::string bytes = readBytes(path);
    readInPart(path, "Z2IZ capital cost");
    const auto store = [&](const std::string& chosen, std::optional<MsgAnswer> answer = std::nullopt) {
        prompter->clear();
        prompter->queuePath(chosen);
        if (answer) prompter->queueAnswer(*answer);
        find<QPushButton>("CmdStoreCase")->click();
        settle();
    };
    const auto asked = [](const std::string& chosen) {
        return "The case was not read completely from\r" + chosen +
               "\r\rIf it is stored over this file, the values shown for Capital cost details for Z2IZ and for "
               "every later section not read replace what the file holds for them.\r\r"
               "Do you want to store the case over this file?";
    };

    struct Way {
        const char* what;
        std::string chosen;
        std::function<void()> arrange, undo;
    };
    const std::string moved = program.file("Moved.cas");
    const Way ways[] = {
        {"its own path", path, {}, {}},
        {"its path spelt another way", program.path() + "/./" + stdfs::path(path).filename().string(), {}, {}},
        {"a link to it", program.file("Link.cas"), [&] { stdfs::create_symlink(path, program.file("Link.cas")); },
         [&] { stdfs::remove(program.file("Link.cas")); }},
        {"another name of the file", program.file("Hard.cas"),
         [&] { stdfs::create_hard_link(path, program.file("Hard.cas")); },
         [&] { stdfs::remove(program.file("Hard.cas")); }},
        {"the file moved since", moved, [&] { stdfs::rename(path, moved); }, [&] { stdfs::rename(moved, path); }},
        {"the file rewritten under its name since", path,
         [&] {
             writeBytes(program.file("Edited.cas"), bytes);
             stdfs::rename(program.file("Edited.cas"), path);
         },
         {}},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        if (w.arrange) w.arrange();
        store(w.chosen, MsgAnswer::No);
        ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
        const RecordedMessage& m = prompter->messages[0];
        EXPECT_EQ(m.text, asked(w.chosen));
        EXPECT_EQ(m.title, "Warning message");
        EXPECT_EQ(m.icon, MsgIcon::Warning);
        EXPECT_EQ(m.buttons, MsgButtons::YesNo);
        EXPECT_EQ(m.defaultButton, MsgAnswer::No) << "Enter does not replace what was never read";
        EXPECT_EQ(readBytes(w.chosen), bytes);
        if (w.undo) w.undo();
    }
    EXPECT_EQ(readBytes(path), bytes);
    EXPECT_TRUE(prompter->allAnswersUsed());

    // The file still reads in part, and its estimate is still refused.
    goBack();
    readInPart(path, "Z2IZ capital cost");
    forgetTraces();
    EXPECT_EQ(estimate(), (std::vector<std::string>{notStored("Capital cost", "Z2IZ"), notStored("Technical", "H2S"),
                                                    notStored("Technical", "H2T")}));
    EXPECT_FALSE(anEngineRan());

    // Under another name: asked as well; No writes nothing, Yes writes.
    const std::string other = program.file("Other.cas");
    const std::string askedForOther =
        "The case was not read completely from the file it was read from.\r\rIf it is stored in\r" + other +
        "\rthe values shown for Capital cost details for Z2IZ and for every later section not read (the defaults "
        "where nothing was read) are stored as the case's.\r\rDo you want to store the case in this file?";
    store(other, MsgAnswer::No);
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{askedForOther});
    EXPECT_EQ(prompter->messages[0].defaultButton, MsgAnswer::No);
    EXPECT_FALSE(stdfs::exists(other));
    store(other, MsgAnswer::Yes);
    ASSERT_FALSE(prompter->messages.empty());
    EXPECT_EQ(prompter->messages[0].text, askedForOther);
    const std::string written = readBytes(other);
    EXPECT_NE(written, bytes);
    EXPECT_EQ(readBytes(path), bytes);

    // Yes: written over it, as under the other name.
    store(path, MsgAnswer::Yes);
    ASSERT_FALSE(prompter->messages.empty());
    EXPECT_EQ(prompter->messages[0].text, asked(path));
    EXPECT_EQ(readBytes(path), written);
    EXPECT_TRUE(prompter->allAnswersUsed());

    // A case read completely is stored over its file without a question.
    goBack();
    readCase(other);
    store(other);
    for (const std::string& text : prompter->texts()) EXPECT_EQ(text.find("not read completely"), std::string::npos);
    EXPECT_EQ(readBytes(other), written);
}

// A case read in part is never stored without asking, whatever the store
// would write: also when the read left the facilities of the sections it
// never reached unticked (an emptied facility flag), so that their sections
// would be dropped from the file, and for a section read last. No, over the
// file or under another name, leaves the file's bytes and writes no file.
TEST_F(RefusedRunTest, ACaseReadInPartIsNeverStoredWithoutAsking) {
    namespace stdfs = std::filesystem;
    struct C {
        const char* what;
        std::string path;
        const char* stoppedAt;
    } cases[] = {
        {"an emptied facility flag", caseWithLine("Sample_FourFacilities.cas", 2, ""), "Z2IZ by-products"},
        {"a damaged by-products section", sampleWith("Z2IZ by-products", 0, 0, "abc"), "Z2IZ by-products"},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = readBytes(c.path);
        readInPart(c.path, c.stoppedAt);
        auto filesNow = [this] {
            std::vector<std::string> names;
            for (const auto& e : stdfs::recursive_directory_iterator(program.path())) names.push_back(e.path());
            std::sort(names.begin(), names.end());
            return names;
        };
        const std::vector<std::string> before = filesNow();
        for (const std::string& chosen : {c.path, program.file("Other.cas")}) {
            prompter->clear();
            prompter->queuePath(chosen);
            prompter->queueAnswer(MsgAnswer::No);
            find<QPushButton>("CmdStoreCase")->click();
            settle();
            ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
            EXPECT_NE(prompter->messages[0].text.find("was not read completely"), std::string::npos);
            EXPECT_EQ(prompter->messages[0].defaultButton, MsgAnswer::No);
            EXPECT_TRUE(prompter->allAnswersUsed());
        }
        EXPECT_EQ(readBytes(c.path), bytes);
        EXPECT_EQ(filesNow(), before);
        goBack();
    }
}

// A damaged time schedule leaves every facility at its defaults: the grids
// stop the estimate first. Entries accepted in the page's cells and boxes
// give the sections that hold them; the estimate names the first section
// still not given.
TEST_F(RefusedRunTest, EntriesAcceptedOnThePageGiveTheSectionsThatHoldThem) {
    readInPart(caseWithLine("Sample_NPPOnly.cas", 11, " abc "), "time schedule");
    forgetTraces();
    EXPECT_EQ(estimate(), std::vector<std::string>{kNoThermalRating});

    typeIntoCell(Facility::NPP, 1, QStringLiteral("3000"));  // thermal rating: technical details
    typeIntoCell(Facility::NPP, 4, QStringLiteral("1"));     // units
    typeIntoCell(Facility::NPP, 7, QStringLiteral("4.5E+09"));  // capital cost
    EXPECT_EQ(estimate(), std::vector<std::string>{notStored("Time schedule", "NPP")});
    EXPECT_FALSE(resultsShown());

    enterInto(QStringLiteral("TxtTPConst"), QStringLiteral("5"));
    EXPECT_EQ(estimate(), std::vector<std::string>{notStored("Front end fuel cost", "NPP")});
    EXPECT_FALSE(resultsShown());
    EXPECT_FALSE(anEngineRan());
}

// Figures of a case file that no screen would take: each is refused at the
// estimate with the facility, the figure as its screen labels it and the
// figure; nothing is computed and nothing shown.
TEST_F(RefusedRunTest, AFigureOfACaseFileNoScreenTakesIsRefusedAtTheEstimate) {
    auto refused = [](const std::string& f, const std::string& firstLine) {
        return f + ": " + firstLine + "\r\rNo cost of " + f + " can be calculated with it.\r"
                                     "Please correct the entry and run again.";
    };
    struct C {
        const char* what;
        const char* section;
        int line, item;
        const char* with;
        std::vector<std::string> said;
    } cases[] = {
        {"negative specific capital cost", "NPP capital cost", 2, 0, "-1e9",
         {refused("NPP", "\"Specific capital cost of nuclear power plant\" cannot be negative (-1E+09).")}},
        {"negative cooling period", "time schedule", 1, 0, "-1000",
         {refused("NPP", "\"Cooling period for spent fuel\" cannot be negative (-1000).")}},
        // Refused before the energy balance is weighed on it.
        {"negative efficiency", "NPP technical details", 3, 1, "-0.33",
         {refused("NPP", "\"Thermal Efficiency (%)\" must lie between 0 % and 100 % (-33).")}},
        {"efficiency above one", "NPP technical details", 3, 1, "1.5",
         {refused("NPP", "\"Thermal Efficiency (%)\" must lie between 0 % and 100 % (150).")}},
        {"negative distance", "H2T technical details", 2, 0, "-100000",
         {refused("H2T", "\"Transport distance (km)\" cannot be negative (-100).")}},
        {"negative specific cost of pipe line", "H2T capital cost", 5, 0, "-1",
         {refused("H2T", "\"Specific cost of pipe line (USD/m)\" cannot be negative (-1).")}},
        {"negative price of a reference compressor", "H2S capital cost", 3, 1, "-1",
         {refused("H2S", "\"Price of a reference compressor (USD/kWe)\" cannot be negative (-1).")}},
        {"negative O&M cost", "Z2IZ O&M cost", 2, 0, "-0.02",
         {refused("Z2IZ", "\"Routine O&M (% of total capital cost)\" cannot be negative (-2).")}},
        // With no construction year the capital cost has no spread: the
        // page gives the electricity share its default first.
        {"construction period of 0", "time schedule", 0, 0, "0",
         {"Share of cost of electricity generating utility needs to be provided.\r\r"
          "Default value (25% of totalc capital cost) will be considered.",
          refused("NPP", "\"Construction period\" must be 1 year or more (0).")}},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        readCase(sampleWith(c.section, c.line, c.item, c.with));
        forgetTraces();
        EXPECT_EQ(estimate(), c.said);
        ASSERT_FALSE(prompter->messages.empty());
        EXPECT_EQ(prompter->messages.back().title, "Invalid parameters");
        EXPECT_FALSE(resultsShown());
        EXPECT_FALSE(anEngineRan());
        goBack();
    }
}

// A thermal rating typed on the page that fits its field but overflows the
// NPP engine's yearly energy: the engine refuses, and the NPP is named;
// never a cost of 0. In a file, the read names the section that holds it.
TEST_F(RefusedRunTest, AThermalRatingThatOverflowsTheEngineIsNamedNeverACostOf0) {
    const std::string sample = std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_FourFacilities.cas";
    readCase(sample);
    // The sample's capital cost is built up from 1.5E+06 USD/MWth: at such a
    // rating it would be no 4-byte figure, and the entry is refused as the
    // case reader refuses such a file, the rating kept.
    const std::string kept = cell(Facility::NPP, 1);
    prompter->clear();
    typeIntoCell(Facility::NPP, 1, "1e35");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{"The capital cost of NPP cannot be worked out:\ra value "
                                                          "worked out from the values entered is too large."});
    EXPECT_EQ(cell(Facility::NPP, 1), kept);
    EXPECT_EQ(model().techNPP.ThermalPower, 3000.0f);
    // Given as a typed total, the capital cost stays as typed and the rating
    // stands: the engine's own sums overflow.
    model()[Facility::NPP].cap.CapCostBuiltIn = 0;
    for (const char* rating : {"1e35", "3e38"}) {
        SCOPED_TRACE(rating);
        typeIntoCell(Facility::NPP, 1, QString::fromLatin1(rating));
        EXPECT_EQ(estimate(), std::vector<std::string>{"The cost of NPP could not be computed: an energy, cost or "
                                                       "discount sum is too large to be computed.\r\rNo cost of NPP "
                                                       "is reported. Please check the entries of NPP."});
        EXPECT_EQ(prompter->messages.back().icon, MsgIcon::Warning);
        EXPECT_FALSE(resultsShown());
        EXPECT_EQ(model().results.ElecCost.Total, 0.0f);
    }
    goBack();

    // 3e38 MWth times the specific capital cost: the rating is out of scale.
    readInPart(sampleWith("NPP technical details", 3, 0, "3e38"), "NPP technical details");
    forgetTraces();
    EXPECT_EQ(estimate(), std::vector<std::string>{kNoThermalRating});
    EXPECT_FALSE(anEngineRan());
}

}  // namespace
}  // namespace ovix::test
