// The capital-cost screen's grids on the shipped sample case: the cash flow
// with its spread and the NPP's utility columns, the heads with their
// limit and deletion, the storage equipment formulas, the main page's "Edit"
// cells, and an estimate that follows a capital cost raised on the screen.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "capital/cash_flow.h"
#include "calc/ui/results_frame.h"
#include "cap_cost_fixture.h"
#include "common/gestures.h"
#include "engines/in_temp_folder.h"

namespace ovix::test {
namespace {

class CapCostGridTest : public CapCostEstimateTest {
protected:
    CellGrid* grid(const char* name) const { return get<CellGrid>(name); }
    std::string cell(const char* g, int r, int c) const { return grid(g)->cellString(r, c); }

    // Three construction years for every facility, through the main page's
    // construction period.
    void threeConstructionYears() { model().schedule.ConstPeriod = 3; }

    // The sample's storage with its cost given by heads, none of them yet,
    // and the heads shown.
    void openStorageHeadsWithoutHeads() {
        readSampleCase();
        openWith(Facility::H2S, [&] {
            CapCostData& k = cap(Facility::H2S);
            k.CapCostBuiltIn = 1;
            k.CapCostOption = 1;
            k.NMainHeads = 0;
            k.TotCapCost = 0;
        });
        press("cmdBCComp");
    }

    void insertHead(const char* button, const QString& name) {
        press(button);
        auto* box = get<QLineEdit>("TxtAddMainHead");
        ASSERT_TRUE(box->isVisibleTo(screen()));
        box->setText(name);
        press("CmdOK");
    }
};

TEST_F(CapCostGridTest, TypedSharesThatAddUpToHundredAreKeptOthersSpreadEvenly) {
    readSampleCase();
    openWith(Facility::Z2IZ, [&] {
        threeConstructionYears();
        for (int i = 1; i <= 3; ++i) cap(Facility::Z2IZ).CostPctByYear[i] = (i < 3 ? 40.0f : 0.0f);
    });
    press("cmdBCCF");
    ASSERT_TRUE(shown("FrameBCCF"));
    EXPECT_EQ(text("cmdBCCF"), "Hide Base cost Cash flow");
    CellGrid* g = grid("FGBCCF");
    ASSERT_EQ(g->rows(), 5);
    ASSERT_EQ(g->cols(), 2);
    // 40 + 40 + 0 is not 100: the even spread.
    EXPECT_EQ(cell("FGBCCF", 1, 1), "33");
    EXPECT_EQ(cell("FGBCCF", 2, 1), "33");
    EXPECT_EQ(cell("FGBCCF", 3, 1), "34");
    EXPECT_EQ(cell("FGBCCF", 4, 0), "Total");
    EXPECT_EQ(cell("FGBCCF", 4, 1), "100");

    typeIntoCell(g, 1, 1, QStringLiteral("33.33"));
    EXPECT_EQ(cell("FGBCCF", 2, 1), "33");  // (100 - 33.33) / 2 = 33.335 to the whole 33
    EXPECT_EQ(cell("FGBCCF", 3, 1), "33.67");
    typeIntoCell(g, 2, 1, QStringLiteral("33.33"));
    EXPECT_EQ(cell("FGBCCF", 3, 1), "33.34");
    EXPECT_EQ(cell("FGBCCF", 4, 1), "100");
    EXPECT_FALSE(model().stored[Facility::Z2IZ].CapCost);

    press("CmdStore_CapCost");
    EXPECT_FALSE(shown("FrameBCCF")) << "the store captures the cash flow and closes it";
    const CapCostData& k = cap(Facility::Z2IZ);
    EXPECT_EQ(k.CostPctByYear[1], 33.33f);
    EXPECT_EQ(k.CostPctByYear[2], 33.33f);
    EXPECT_EQ(k.CostPctByYear[3], 33.34f);
    // Shown again, they stay as typed.
    press("cmdBCCF");
    EXPECT_EQ(cell("FGBCCF", 1, 1), "33.33");
    EXPECT_EQ(cell("FGBCCF", 3, 1), "33.34");
    // The estimate takes them as typed; showing them wrote nothing.
    EXPECT_EQ(ConstructionFractionsInUse(k, 3).whole[3], static_cast<float>(static_cast<double>(33.34f) / 100));
}

// A click on a share and a key replace it, as on every grid: 33, then 50,
// is 50 (not 3350). Esc keeps the share.
TEST_F(CapCostGridTest, TheFirstKeyAfterAClickReplacesTheShare) {
    readSampleCase();
    openWith(Facility::Z2IZ, [&] {
        threeConstructionYears();
        for (int i = 1; i <= 3; ++i) cap(Facility::Z2IZ).CostPctByYear[i] = (i < 3 ? 40.0f : 0.0f);
    });
    press("cmdBCCF");
    CellGrid* g = grid("FGBCCF");
    ASSERT_EQ(cell("FGBCCF", 1, 1), "33");
    clickAt(g, 1, 1);
    ASSERT_TRUE(screen()->cellEditor().isOpen());
    QTest::keyClicks(screen()->cellEditor().textBox(), "50");
    QTest::keyClick(screen()->cellEditor().textBox(), Qt::Key_Return);
    settle();
    EXPECT_EQ(cell("FGBCCF", 1, 1), "50");
    clickAt(g, 1, 1);
    QTest::keyClicks(screen()->cellEditor().textBox(), "7");
    QTest::keyClick(screen()->cellEditor().textBox(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(cell("FGBCCF", 1, 1), "50");
}

// A share typed with a third decimal: the last year completes the hundred
// (100 - 33.333 - 33 = 33.667, the total 100), and the estimate, with its
// run trace, takes the per cents the grid showed, not the even spread
// 33/33/34. A share of 2 decimals spreads as before: 33.33 leaves 33.67.
TEST_F(CapCostGridTest, ThePerCentsTheCashFlowShowsAreThePerCentsEstimated) {
    struct C {
        const char* typed;
        std::array<const char*, 3> shown;
        std::array<float, 3> pct;
    } cases[] = {{"33.333", {"33.333", "33", "33.667"}, {33.333f, 33, 33.667f}},
                 {"33.33", {"33.33", "33", "33.67"}, {33.33f, 33, 33.67f}}};
    readSampleCase();
    for (const C& c : cases) {
        SCOPED_TRACE(c.typed);
        openWith(Facility::NPP, [&] { threeConstructionYears(); });
        press("cmdBCCF");
        CellGrid* g = grid("FGBCCF");
        ASSERT_EQ(g->rows(), 5);
        typeIntoCell(g, 1, 1, QString::fromLatin1(c.typed));
        for (int y = 1; y <= 3; ++y) EXPECT_EQ(cell("FGBCCF", y, 1), c.shown[static_cast<std::size_t>(y - 1)]);
        EXPECT_EQ(cell("FGBCCF", 4, 1), "100");
        press("CmdStore_CapCost");
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        const CapCostData& k = cap(Facility::NPP);
        for (int y = 1; y <= 3; ++y) EXPECT_EQ(k.CostPctByYear[y], c.pct[static_cast<std::size_t>(y - 1)]);

        ASSERT_EQ(estimate(), (std::vector<std::string>{"Nuclear Power Plant seamless completed",
                                                        "Z2IZ seamless completed", "H2S seamless completed",
                                                        "H2T seamless completed"}));
        // The fractions the engine was given, and the per cents its trace
        // shows after the facility's total capital cost.
        const std::string trace = readBytes(program.file("out_NPP.txt"));
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < trace.size();) {
            const std::size_t end = std::min(trace.find("\r\n", at), trace.size());
            lines.push_back(trace.substr(at, end - at));
            at = end + 2;
        }
        const auto stars = std::find(lines.begin(), lines.end(), "*************");
        ASSERT_NE(stars, lines.end());
        ASSERT_GE(std::distance(stars, lines.end()), 4);
        for (int y = 1; y <= 3; ++y) {
            const float pct = c.pct[static_cast<std::size_t>(y - 1)];
            EXPECT_EQ(std::stof(*(stars + y)), pct) << "year " << y << " of the trace";
            // The decimal shown, divided by 100.
            EXPECT_EQ(k.CostFracByYear[y], static_cast<float>(std::stod(c.shown[static_cast<std::size_t>(y - 1)]) / 100))
                << "year " << y;
        }
    }
}

// The grid's total is 100 for any share it takes, or the share is refused
// with the reason and the grid shows what it showed. 12.345678 in year 1 of
// three leaves (100 - 12.345678) / 2 = 43.83 -> 44 for year 2 and
// 100 - 12.345678 - 44 = 43.654322 for year 3, which its 4-byte field holds
// as 43.654324: shown, the years would add up to 100.000002. Refused by
// Enter and by a store that takes it left typed, with the case kept. Over
// ten years it leaves 87.654322 / 9 = 9.74 -> 10 for years 2 to 9 and
// 100 - 12.345678 - 80 = 7.654322, held as it is: taken, total 100, and the
// estimate takes the years as shown.
TEST_F(CapCostGridTest, AShareWhoseRestNoFourByteFieldHoldsIsRefusedAndEveryShareTakenTotalsHundred) {
    const std::string refusal =
        "12.345678 is not taken: it leaves 43.654322 for the last year, and the cash flow holds a year's share to "
        "7 significant digits, so the shares would add up to 100.000002, not 100.\r\rHere the cash flow takes "
        "shares of at most 5 decimals.\r\rThe previous value is kept.";
    readSampleCase();
    for (const bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "Enter" : "Store");
        openWith(Facility::NPP, [&] { threeConstructionYears(); });
        press("cmdBCCF");
        CellGrid* g = grid("FGBCCF");
        ASSERT_EQ(g->rows(), 5);
        typeIntoCell(g, 1, 1, QStringLiteral("33.333"));
        press("CmdStore_CapCost");
        press("cmdBCCF");
        const std::vector<std::string> kept{"33.333", "33", "33.667", "100"};
        auto column = [&] {
            std::vector<std::string> shown;
            for (int r = 1; r <= 4; ++r) shown.push_back(cell("FGBCCF", r, 1));
            return shown;
        };
        ASSERT_EQ(column(), kept);
        const CapCostData before = cap(Facility::NPP);
        prompter->clear();
        if (enter) {
            typeIntoCell(g, 1, 1, QStringLiteral("12.345678"));
        } else {
            clickAt(g, 1, 1);
            screen()->cellEditor().textBox()->selectAll();
            typeText(screen()->cellEditor().textBox(), QStringLiteral("12.345678"));
            press("CmdStore_CapCost");
        }
        ASSERT_EQ(prompter->texts(), std::vector<std::string>{refusal});
        EXPECT_EQ(prompter->messages[0].title, kEntryRefusedTitle);
        EXPECT_FALSE(screen()->cellEditor().isOpen());
        EXPECT_TRUE(shown("FrameBCCF")) << "a refused entry stops the store";
        EXPECT_EQ(column(), kept);
        for (int y = 1; y <= 3; ++y) EXPECT_EQ(cap(Facility::NPP).CostPctByYear[y], before.CostPctByYear[y]);
        EXPECT_TRUE(model().stored[Facility::NPP].CapCost);
    }

    openWith(Facility::NPP, [&] { model().schedule.ConstPeriod = 10; });
    press("cmdBCCF");
    CellGrid* g = grid("FGBCCF");
    ASSERT_EQ(g->rows(), 12);
    prompter->clear();
    typeIntoCell(g, 1, 1, QStringLiteral("12.345678"));
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    std::vector<std::string> years{"12.345678"};
    for (int y = 2; y <= 9; ++y) years.push_back("10");
    years.push_back("7.654322");
    for (int y = 1; y <= 10; ++y) EXPECT_EQ(cell("FGBCCF", y, 1), years[static_cast<std::size_t>(y - 1)]) << y;
    EXPECT_EQ(cell("FGBCCF", 11, 1), "100");
    press("CmdStore_CapCost");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    ASSERT_EQ(estimate(), (std::vector<std::string>{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                                    "H2S seamless completed", "H2T seamless completed"}));
    // The fractions the engine was given: the decimals shown over 100.
    const CapCostData& k = cap(Facility::NPP);
    for (int y = 1; y <= 10; ++y)
        EXPECT_EQ(k.CostFracByYear[y], static_cast<float>(std::stod(years[static_cast<std::size_t>(y - 1)]) / 100))
            << "year " << y;
}

// Every value cell takes the editor. The last year's share (the rest of a
// hundred) and every cell of the "Total" row are worked out: an accept there,
// typed or not, leaves each cell as it was, closes the editor and marks the
// capital cost not stored.
TEST_F(CapCostGridTest, LastYearAndTotalTakeTheEditorAndAnAcceptChangesNoCell) {
    readSampleCase();
    ASSERT_EQ(model().techNPP.Applications[kElec], 1);
    openWith(Facility::NPP, [&] { threeConstructionYears(); });
    press("cmdBCCF");
    CellGrid* g = grid("FGBCCF");
    ASSERT_EQ(g->rows(), 5);
    auto cells = [&] {
        std::vector<std::string> all;
        for (int r = 0; r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c) all.push_back(g->cellString(r, c));
        return all;
    };
    const std::vector<std::string> before = cells();
    CellEditor& e = screen()->cellEditor();
    struct C {
        int row, col;
        const char* typed;  // nothing: Enter on the text as shown
    };
    const C cases[] = {{3, 1, nullptr}, {3, 1, "55"}, {4, 1, nullptr}, {4, 1, "12"}, {4, 2, "7"}};
    for (const C& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col) + " " + (c.typed ? c.typed : "(Enter)"));
        model().stored[Facility::NPP].CapCost = true;
        prompter->clear();
        clickAt(g, c.row, c.col);
        ASSERT_TRUE(e.isOpen());
        EXPECT_EQ(e.row(), c.row);
        EXPECT_EQ(e.col(), c.col);
        EXPECT_EQ(e.text(), g->cellText(c.row, c.col));
        if (c.typed) {
            typeIntoEditor(QString::fromLatin1(c.typed));
        } else {
            QTest::keyClick(e.textBox(), Qt::Key_Return);
            settle();
        }
        EXPECT_FALSE(e.isOpen());
        EXPECT_EQ(cells(), before);
        EXPECT_FALSE(model().stored[Facility::NPP].CapCost);
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    }
}

// Shares and head costs the case holds in 4-byte fields add up as the
// figures they show: 33.3 + 3 x 17 + 15.7 is 100, not the 99.9999990463257
// of their binary neighbours, also after a share is typed and the rest is
// spread again; a sub head of 1234.56 and one of 0.2 make 1234.76.
TEST_F(CapCostGridTest, SharesAndHeadCostsReadFromTheCaseAddUpAsShown) {
    readSampleCase();
    ASSERT_EQ(model().schedule.ConstPeriod, 5);
    openWith(Facility::Z2IZ, [&] {
        CapCostData& k = cap(Facility::Z2IZ);
        const float shares[] = {33.3f, 17.0f, 17.0f, 17.0f, 15.7f};
        for (int i = 1; i <= 5; ++i) k.CostPctByYear[i] = shares[i - 1];
        k.CapCostBuiltIn = 1;
        k.CapCostOption = 1;
        k.NMainHeads = 1;
        k.MainHeadDesc[1] = "Cells";
        k.NSubHeads[1] = 2;
        k.SubHeadDesc(1, 1) = "Stacks";
        k.SubHeadDesc(1, 2) = "Frames";
        k.SubHeadCost(1, 1) = 1234.56f;
        k.SubHeadCost(1, 2) = 0.1f;
        k.MainHeadCost[1] = k.TotCapCost = 1234.66f;
    });
    press("cmdBCCF");
    CellGrid* g = grid("FGBCCF");
    ASSERT_EQ(g->rows(), 7);
    EXPECT_EQ(cell("FGBCCF", 1, 1), "33.3");
    EXPECT_EQ(cell("FGBCCF", 5, 1), "15.7");
    EXPECT_EQ(cell("FGBCCF", 6, 1), "100");
    // 20 in the second year: 100 - 53.3 over three years is 15.57, whole 16;
    // the last year takes the rest, 100 - 85.3 = 14.7.
    typeIntoCell(g, 2, 1, QStringLiteral("20"));
    EXPECT_EQ(cell("FGBCCF", 3, 1), "16");
    EXPECT_EQ(cell("FGBCCF", 5, 1), "14.7");
    EXPECT_EQ(cell("FGBCCF", 6, 1), "100");

    press("cmdBCComp");
    CellGrid* mh = grid("FGCCMH");
    clickAt(mh, 1, 2);
    ASSERT_TRUE(shown("FrameCCSH"));
    typeIntoCell(grid("FGCCSH"), 2, 1, QStringLiteral("0.2"));
    EXPECT_EQ(cell("FGCCMH", 1, 1), "1234.76");
    EXPECT_EQ(text("TxtTCC"), "1234.76");
}

TEST_F(CapCostGridTest, NppUtilityColumnIsCheckedSummedAndCaptured) {
    readSampleCase();
    ASSERT_EQ(model().techNPP.Applications[kElec], 1);
    openWith(Facility::NPP, [&] {
        threeConstructionYears();
        CapCostData& k = cap(Facility::NPP);
        for (int i = 1; i <= 3; ++i) {
            k.CostPctByYear[i] = i == 3 ? 40.0f : 30.0f;
            for (int u = 1; u <= 4; ++u) k.CostPctByYearUtil[u][i] = 0;
        }
    });
    press("cmdBCCF");
    CellGrid* g = grid("FGBCCF");
    ASSERT_EQ(g->cols(), 6);
    EXPECT_EQ(g->colWidthTw(2), 1200) << "electricity generation";
    EXPECT_EQ(g->colWidthTw(3), model().techNPP.Applications[kDesal] == 1 ? 1200 : 0);
    typeIntoCell(g, 1, 2, QStringLiteral("10"));
    typeIntoCell(g, 2, 2, QStringLiteral("12.5"));
    typeIntoCell(g, 3, 2, QStringLiteral("0"));
    EXPECT_EQ(cell("FGBCCF", 4, 2), "22.5");
    EXPECT_EQ(text("TxtCCFractionEle"), "22.5");
    // More than the year's 40: refused, the cell gets its old value back.
    prompter->clear();
    typeIntoCell(g, 3, 2, QStringLiteral("45"));
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text, kUtilitiesOverShareText);
    EXPECT_EQ(prompter->messages[0].title, "OVIX");
    EXPECT_EQ(cell("FGBCCF", 3, 2), "0");
    EXPECT_EQ(cell("FGBCCF", 4, 2), "22.5");

    press("CmdStore_CapCost");
    const CapCostData& k = cap(Facility::NPP);
    EXPECT_FLOAT_EQ(k.CostPctByYearUtil[kElec][2], 12.5f);
    EXPECT_FLOAT_EQ(k.CapCostPctUtil[kElec], 22.5f);
    EXPECT_FLOAT_EQ(k.CapCostUtil[kElec], k.TotCapCost * 22.5f / 100);
    EXPECT_TRUE(model().stored[Facility::NPP].CapCost);
}

// The sample NPP's electricity rating typed as 0 on the main page drops its
// 25 % share and unticks its electricity; its technical details stored with
// "Electricity" ticked again show the cash flow's electricity column. A
// year's share typed there while the NPP makes no electricity (the page
// would drop it to 0 again) is refused at every Enter, the year, the total
// and the share beside them kept at 0; 0 is taken, and the store and the
// main page keep the share 0. The column takes a share with a rating (the
// test above).
TEST_F(CapCostGridTest, AnElectricityYearWhileTheNppMakesNoElectricityIsRefusedWhereTyped) {
    readSampleCase();
    MainPageTest::typeIntoCell(Facility::NPP, 3, QStringLiteral("0"));
    ASSERT_EQ(cap(Facility::NPP).CapCostPctUtil[kElec], 0.0f);
    ASSERT_EQ(model().techNPP.Applications[kElec], 0);
    menu("mnuTDNPP");
    QWidget* tech = mdi()->currentScreen();
    QTest::mouseClick(tech->findChild<QCheckBox*>(QStringLiteral("ChkNPPOu_0")), Qt::LeftButton);
    settle();
    tech->findChild<QPushButton*>(QStringLiteral("CmdStore_TDNPP"))->click();
    settle();
    ASSERT_EQ(model().techNPP.Applications[kElec], 1);
    ASSERT_EQ(model().techNPP.MaxElecGen, 0.0f);

    open(Facility::NPP);
    press("cmdBCCF");
    CellGrid* g = grid("FGBCCF");
    ASSERT_EQ(g->colWidthTw(2), 1200) << "electricity generation";
    const int total = g->rows() - 1;
    const std::string year = std::to_string(model()[Facility::NPP].ts.StartConstYr);
    ASSERT_EQ(cell("FGBCCF", 1, 0), year);
    const std::string refused =
        "The NPP makes no electricity (its electricity rating is 0 MWe/unit), so no part of its capital cost is "
        "for electricity generating infrastructure: \"Fraction of total Capital Cost required during the year for "
        "NPP components generating electricitty (%)\" in " +
        year +
        " cannot be 7.\r\rPlease first give the NPP its electricity rating: \"Electricity rating (MWe/unit)\" in "
        "the NPP grid of the main page, or \"Maximum Electricity generation (MWe/unit)\" on the technical details "
        "screen.\r\rThe previous value is kept.";
    for (int typed = 1; typed <= 2; ++typed) {
        SCOPED_TRACE("typed " + std::to_string(typed) + " times");
        prompter->clear();
        typeIntoCell(g, 1, 2, QStringLiteral("7"));
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{refused});
        ASSERT_EQ(prompter->messages.size(), 1u);
        EXPECT_EQ(prompter->messages[0].title, kEntryRefusedTitle);
        EXPECT_EQ(cell("FGBCCF", 1, 2), "0");
        EXPECT_EQ(cell("FGBCCF", total, 2), "0");
        EXPECT_EQ(text("TxtCCFractionEle"), "0");
    }
    prompter->clear();
    typeIntoCell(g, 1, 2, QStringLiteral("0"));
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    press("CmdStore_CapCost");
    EXPECT_EQ(cap(Facility::NPP).CapCostPctUtil[kElec], 0.0f);
    leaveToMainPage();
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(MainPageTest::cell(Facility::NPP, 8), "0");
    MainPageTest::typeIntoCell(Facility::NPP, 1, QStringLiteral("3000"));
    EXPECT_EQ(MainPageTest::cell(Facility::NPP, 8), "0");
    EXPECT_EQ(cap(Facility::NPP).CapCostPctUtil[kElec], 0.0f);
}

// Utilities that add up to exactly their year's share pass, judged on the
// figures shown: 5.1 + 25.1 is the 30.2 of the year, though the doubles
// behind them sum to 30.200000000000003; a true excess is still refused.
TEST_F(CapCostGridTest, UtilitiesThatAddUpToTheirYearPass) {
    struct C {
        const char* year;  // the first year's share
        const char* elec;  // then typed in the year's electricity cell
        const char* desal; // then in its desalination cell
        bool refused;      // the desalination entry
    } cases[] = {
        {"30.2", "5.1", "25.1", false},
        {"3.3", "1.1", "2.2", false},
        {"30.2", "5.2", "25.1", true},  // 30.3 against 30.2
    };
    readSampleCase();
    for (const C& c : cases) {
        SCOPED_TRACE(std::string(c.elec) + " + " + c.desal + " of " + c.year);
        openWith(Facility::NPP, [&] {
            threeConstructionYears();
            model().techNPP.Applications[kDesal] = 1;
            CapCostData& k = cap(Facility::NPP);
            for (int i = 1; i <= 3; ++i)
                for (int u = 1; u <= 4; ++u) k.CostPctByYearUtil[u][i] = 0;
        });
        press("cmdBCCF");
        CellGrid* g = grid("FGBCCF");
        typeIntoCell(g, 1, 1, QString::fromLatin1(c.year));
        typeIntoCell(g, 1, 2, QString::fromLatin1(c.elec));
        prompter->clear();
        typeIntoCell(g, 1, 3, QString::fromLatin1(c.desal));
        EXPECT_EQ(prompter->texts(), c.refused ? std::vector<std::string>{kUtilitiesOverShareText}
                                               : std::vector<std::string>{});
        EXPECT_EQ(cell("FGBCCF", 1, 3), c.refused ? "0" : c.desal);
    }
}

TEST_F(CapCostGridTest, ScheduleLongerThanTheGridOpensNoCashFlowAndSaysSo) {
    readSampleCase();
    open(Facility::Z2IZ);
    TimeSchedule& ts = model()[Facility::Z2IZ].ts;
    ts.StartOpYr = ts.StartConstYr + 12;
    prompter->clear();
    press("cmdBCCF");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_NE(prompter->messages[0].text.find("from 0 to 10 construction years"), std::string::npos);
    EXPECT_FALSE(shown("FrameBCCF"));
    EXPECT_EQ(text("cmdBCCF"), "Show/Edit Base cost Cash flow");
}

TEST_F(CapCostGridTest, HeadsUpToTwentyAndDeletionOfTheMarkedSubHead) {
    openStorageHeadsWithoutHeads();
    ASSERT_TRUE(shown("FrameCCMH"));
    for (int i = 1; i <= 20; ++i) insertHead("CmdAddMainHead", QStringLiteral("Head %1").arg(i));
    EXPECT_EQ(cap(Facility::H2S).NMainHeads, 20);
    EXPECT_EQ(grid("FGCCMH")->rows(), 21);
    prompter->clear();
    press("CmdAddMainHead");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text, "At most 20 major heads can be entered.\rNo major head is inserted.");
    EXPECT_FALSE(get("TxtAddMainHead")->isVisibleTo(screen()));
    EXPECT_EQ(grid("FGCCMH")->rows(), 21);

    // Two sub heads of head 1, 100 and 250.
    CellGrid* mh = grid("FGCCMH");
    clickAt(mh, 1, 2);
    ASSERT_TRUE(shown("FrameCCSH"));
    EXPECT_EQ(cell("FGCCSH", 0, 0), "Sub Heads for Head 1");
    insertHead("CmdAddSubHead", QStringLiteral("Pumps"));
    insertHead("CmdAddSubHead", QStringLiteral("Pipes"));
    CellGrid* sh = grid("FGCCSH");
    typeIntoCell(sh, 1, 1, QStringLiteral("100"));
    typeIntoCell(sh, 2, 1, QStringLiteral("250"));
    EXPECT_EQ(cell("FGCCMH", 1, 1), "350");
    EXPECT_EQ(screen()->totalHeld(), 350);

    // No to the description question marks "Pipes"; a later click elsewhere
    // does not move the mark, and the deletion asks first.
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::No);
    clickAt(sh, 2, 0);
    EXPECT_TRUE(shown("CmdDelSubHead"));
    EXPECT_EQ(sh->cellBackColor(2, 0), QColor(128, 128, 128));
    clickAt(sh, 1, 1);
    screen()->cellEditor().cancel();
    prompter->queueAnswer(MsgAnswer::No);
    press("CmdDelSubHead");
    EXPECT_EQ(sh->rows(), 3) << "No keeps the sub head";
    prompter->queueAnswer(MsgAnswer::Yes);
    press("CmdDelSubHead");
    ASSERT_EQ(sh->rows(), 2);
    EXPECT_EQ(cell("FGCCSH", 1, 0), "Pumps");
    EXPECT_EQ(cell("FGCCMH", 1, 1), "100");
    EXPECT_EQ(screen()->totalHeld(), 350 - 250);
    EXPECT_FALSE(shown("CmdDelSubHead"));

    // The only sub head deleted: nothing of its cost stays behind.
    prompter->queueAnswer(MsgAnswer::No);
    clickAt(sh, 1, 0);
    prompter->queueAnswer(MsgAnswer::Yes);
    press("CmdDelSubHead");
    EXPECT_EQ(sh->rows(), 1);
    EXPECT_EQ(cell("FGCCMH", 1, 1), "0");
    EXPECT_EQ(screen()->totalHeld(), 0);
    EXPECT_EQ(text("TxtTotalCC"), "0");
    EXPECT_TRUE(prompter->allAnswersUsed());

    // The store warns about the heads without sub heads and takes the rest.
    prompter->clear();
    press("CmdStore_CapCost");
    EXPECT_EQ(cap(Facility::H2S).NSubHeads[1], 0);
    EXPECT_FLOAT_EQ(cap(Facility::H2S).TotCapCost, 0);
    EXPECT_EQ(prompter->messages.size(), 20u) << "one per head without sub heads";
}

// Two sub heads of 3E+38 add up to 6E+38, beyond the largest 4-byte figure
// (3.4028235E+38): the second is refused where it is typed, its cell, the
// major head and the total keeping what they held (the 4-byte 3E+38 the
// store keeps), and the store holds the 3E+38 shown, never inf.
TEST_F(CapCostGridTest, ASubHeadWhoseSumNoFourByteFieldHoldsIsRefused) {
    openStorageHeadsWithoutHeads();
    insertHead("CmdAddMainHead", QStringLiteral("Plant"));
    clickAt(grid("FGCCMH"), 1, 2);
    insertHead("CmdAddSubHead", QStringLiteral("Tanks"));
    insertHead("CmdAddSubHead", QStringLiteral("Pumps"));
    CellGrid* sh = grid("FGCCSH");
    typeIntoCell(sh, 1, 1, QStringLiteral("3e38"));
    const std::string kept = cell("FGCCSH", 2, 1);
    prompter->clear();
    typeIntoCell(sh, 2, 1, QStringLiteral("3e38"));
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{"The capital cost of H2S cannot be worked out:\ra value "
                                                          "worked out from the values entered is too large.\r\r"
                                                          "The previous value is kept."});
    screen()->cellEditor().cancel();
    EXPECT_EQ(cell("FGCCSH", 2, 1), kept);
    EXPECT_EQ(cell("FGCCMH", 1, 1), "3E+38");
    EXPECT_EQ(screen()->totalHeld(), static_cast<double>(3e38f));
    press("CmdStore_CapCost");
    EXPECT_EQ(cap(Facility::H2S).TotCapCost, 3e38f);
}

// The user's way with the name box: "Insert ..." clicked, the name typed
// into the box and the check mark clicked (or "X"). The keyboard then rests
// where the next entry goes: the new sub head's cost cell, or the insert
// button; never a button that stores, hides or leaves, which the blanks of
// the next name typed without a click would press.
TEST_F(CapCostGridTest, TheKeyboardRestsWhereTheNextEntryGoesWhenTheNameBoxCloses) {
    openStorageHeadsWithoutHeads();
    screen()->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen()->window()));
    auto nameBy = [&](const char* insert, const char* close) {
        QLineEdit* box = get<QLineEdit>("TxtAddMainHead");
        nameThroughBox(get<QAbstractButton>(insert), box, get<QAbstractButton>(close), "Civil works");
        settle();
        EXPECT_FALSE(box->isVisible());
    };
    // Keys as a user types the next name without a click.
    auto typeOn = [&](const std::string& where) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << where;
        prompter->clear();
        QTest::keyClicks(focus, "Pumps and pipes");
        settle();
        EXPECT_EQ(currentForm(), "frmCapCost") << where;
        EXPECT_TRUE(prompter->messages.empty()) << where << ::testing::PrintToString(prompter->texts());
        EXPECT_FALSE(model().stored[Facility::H2S].CapCost) << where;
    };

    nameBy("CmdAddMainHead", "CmdOK");
    EXPECT_EQ(QApplication::focusWidget(), get("CmdAddMainHead"));
    typeOn("after a major head");
    nameBy("CmdAddMainHead", "cmdCross");
    EXPECT_EQ(QApplication::focusWidget(), get("CmdAddMainHead"));
    ASSERT_EQ(cap(Facility::H2S).NMainHeads, 1);

    clickAt(grid("FGCCMH"), 1, 2);
    ASSERT_TRUE(shown("FrameCCSH"));
    nameBy("CmdAddSubHead", "CmdOK");
    CellGrid* sh = grid("FGCCSH");
    EXPECT_EQ(QApplication::focusWidget(), sh);
    EXPECT_EQ(sh->row(), 1);
    EXPECT_EQ(sh->col(), 1);
    typeOn("after a sub head");
    nameBy("CmdAddSubHead", "cmdCross");
    EXPECT_EQ(QApplication::focusWidget(), get("CmdAddSubHead"));
    EXPECT_EQ(sh->rows(), 2);

    // Enter on the new cost cell opens its editor: the cost is typed there.
    sh->focusCell(1, 1);
    QTest::keyClick(sh, Qt::Key_Return);
    settle();
    typeIntoEditor(QStringLiteral("2500000"));
    EXPECT_EQ(cell("FGCCSH", 1, 1), "2500000");
}

TEST_F(CapCostGridTest, MajorHeadDeletionAsksAndRecomputesFromTheSubHeads) {
    readSampleCase();
    openWith(Facility::Z2IZ, [&] {
        CapCostData& k = cap(Facility::Z2IZ);
        k.CapCostBuiltIn = 1;
        k.CapCostOption = 1;
        k.NMainHeads = 2;
        k.MainHeadDesc[1] = "Civil";
        k.MainHeadDesc[2] = "Cells";
        k.NSubHeads[1] = k.NSubHeads[2] = 1;
        k.SubHeadCost(1, 1) = k.MainHeadCost[1] = 4e6f;
        k.SubHeadCost(2, 1) = k.MainHeadCost[2] = 6e6f;
        k.TotCapCost = 1e7f;
    });
    press("cmdBCComp");
    CellGrid* mh = grid("FGCCMH");
    prompter->queueAnswer(MsgAnswer::No);
    clickAt(mh, 1, 0);
    prompter->queueAnswer(MsgAnswer::Yes);
    press("CmdDelMainHead");
    EXPECT_EQ(cap(Facility::Z2IZ).NMainHeads, 1);
    EXPECT_EQ(mh->rows(), 2);
    EXPECT_EQ(cell("FGCCMH", 1, 0), "Cells");
    EXPECT_EQ(screen()->totalHeld(), 6e6);
    EXPECT_FLOAT_EQ(cap(Facility::Z2IZ).TotCapCost, 6e6f);
    EXPECT_FALSE(model().stored[Facility::Z2IZ].CapCost);
}

TEST_F(CapCostGridTest, ReferencePressureRecomputesTheCompressorAndZeroIsRefused) {
    readSampleCase();
    ASSERT_EQ(model().techH2S.StorageMethod, kCompressedGas);
    openWith(Facility::H2S, [&] {
        cap(Facility::H2S).CapCostBuiltIn = 1;
        cap(Facility::H2S).CapCostOption = 0;
    });
    press("cmdParam");
    ASSERT_TRUE(shown("FrameCCH2S"));
    EXPECT_EQ(text("cmdParam"), "Hide Parameters for capital cost of hydrogen storage");
    CellGrid* pg = grid("FGCCH2SParam");
    ASSERT_EQ(pg->rows(), 11);
    EXPECT_EQ(cell("FGCCH2SParam", 3, 0), "Pressure of reference compressor (MPa)");
    const float refPress = model().storageEq.RefCompressorPress;
    const float pressExp = model().storageEq.CompressorPressExp;
    const double before = model().storageEq.CompressorCost;
    const float tank = model().storageEq.TankCost;
    ASSERT_GT(before, 0);

    // Cost = reference price x size x (power / size)^a x (pressure / reference)^b:
    // doubling the reference pressure multiplies it by 2^-b.
    typeIntoCell(pg, 3, 1, QString::number(2 * static_cast<double>(refPress)));
    const double expected = before * std::pow(2.0, -static_cast<double>(pressExp));
    EXPECT_NEAR(model().storageEq.CompressorCost, expected, expected * 1e-5);
    EXPECT_FLOAT_EQ(model().storageEq.RefCompressorPress, 2 * refPress);
    EXPECT_FLOAT_EQ(cap(Facility::H2S).TotCapCost, model().storageEq.CompressorCost + tank);
    EXPECT_EQ(screen()->totalHeld(), static_cast<double>(cap(Facility::H2S).TotCapCost));
    EXPECT_EQ(grid("FGCCH2SC")->cellValue(1, 1), static_cast<double>(model().storageEq.CompressorCost));

    // A reference capacity of 0 gives no cost: the entry is refused as a
    // whole, once, in the formula's words; the kept capacity is shown again
    // and the cost kept.
    const float kept = model().storageEq.CompressorCost;
    const float keptSize = model().storageEq.RefCompressorSize;
    const std::string keptText = cell("FGCCH2SParam", 1, 1);
    prompter->clear();
    typeIntoCell(pg, 1, 1, QStringLiteral("0"));
    ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(prompter->messages[0].title, "Invalid parameters");
    EXPECT_EQ(prompter->messages[0].text,
              "Capacity of reference compressor\rfor calculating capital cost of\rstorage compressor should be "
              "non-zero.\rEnter valid parameters");
    EXPECT_EQ(model().storageEq.RefCompressorSize, keptSize);
    EXPECT_EQ(cell("FGCCH2SParam", 1, 1), keptText);
    EXPECT_EQ(model().storageEq.CompressorCost, kept);

    // A case that holds such a capacity, as a file may: stored with it, the
    // capital cost does not count as stored, and leaving asks.
    openWith(Facility::H2S, [&] { model().storageEq.RefCompressorSize = 0; });
    prompter->clear();
    press("CmdStore_CapCost");
    EXPECT_FALSE(model().stored[Facility::H2S].CapCost);
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::No);
    press("CmdGoNext");
    ASSERT_FALSE(prompter->messages.empty());
    EXPECT_EQ(prompter->messages[0].text.substr(0, 36), "Capital cost details for H2S are not");
    EXPECT_FALSE(model().stored[Facility::H2S].CapCost);

    // An estimate from the main page, whose capture marks its groups stored,
    // still refuses the storage's capital cost.
    ASSERT_NE(page(), nullptr);
    prompter->clear();
    page()->findChild<QPushButton*>(QStringLiteral("CmdQuickEst"))->click();
    settle();
    EXPECT_FALSE(model().stored[Facility::H2S].CapCost);
    bool warned = false;
    for (const std::string& t : prompter->texts())
        if (t.rfind("You have not stored Capital cost details for H2S", 0) == 0) warned = true;
    EXPECT_TRUE(warned) << ::testing::PrintToString(prompter->texts());
    EXPECT_FALSE(page()->resultsFrame()->resultsVisible());
}

// Each equipment cost fits its field, but their sum, the capital cost the
// estimate takes, fits none: the entry is refused whole where it is typed,
// the kept price shown again, and no infinite total is shown or stored.
TEST_F(CapCostGridTest, AnEquipmentEntryWhoseCapitalCostNoFieldHoldsIsRefusedWhole) {
    readSampleCase();
    openWith(Facility::H2S, [&] {
        cap(Facility::H2S).CapCostBuiltIn = 1;
        cap(Facility::H2S).CapCostOption = 0;
    });
    press("cmdParam");
    CellGrid* pg = grid("FGCCH2SParam");
    const StorageEquipmentH2S& eq = model().storageEq;
    ASSERT_GT(eq.TankCost, 0.0f);
    ASSERT_GT(eq.CompressorCost, 0.0f);
    // Each cost is its reference price times a factor of the sizes: a price
    // scaled by r makes the cost r times as large. The tank then costs about
    // 2E+38, which its field holds, and so does the total.
    typeIntoCell(pg, 7, 1, QString::number(static_cast<double>(eq.RefTankPrice) * (2e38 / eq.TankCost), 'g', 9));
    ASSERT_TRUE(std::isfinite(cap(Facility::H2S).TotCapCost)) << ::testing::PrintToString(prompter->texts());
    const float keptPrice = eq.RefCompressorPrice, keptCost = eq.CompressorCost;
    const float keptTotal = cap(Facility::H2S).TotCapCost;
    const std::string keptText = pg->cellString(2, 1);

    // The compressor at about 2E+38 too: the sum is beyond any 4-byte field.
    prompter->clear();
    typeIntoCell(pg, 2, 1, QString::number(static_cast<double>(keptPrice) * (2e38 / keptCost), 'g', 9));
    ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(prompter->messages[0].text,
              "The capital cost of H2S cannot be worked out:\r"
              "a value worked out from the values entered is too large.");
    EXPECT_EQ(eq.RefCompressorPrice, keptPrice);
    EXPECT_EQ(eq.CompressorCost, keptCost);
    EXPECT_EQ(cap(Facility::H2S).TotCapCost, keptTotal);
    EXPECT_EQ(pg->cellString(2, 1), keptText) << "the kept price is shown";
    EXPECT_TRUE(std::isfinite(screen()->totalHeld()));
}

TEST_F(CapCostGridTest, MainPageCapitalCellsOpenTheHeadsOrTheCashFlow) {
    readSampleCase();
    cap(Facility::Z2IZ).CapCostBuiltIn = 1;
    cap(Facility::Z2IZ).CapCostOption = 1;
    page()->FillMainPage();
    clickCell(Facility::Z2IZ, 5, 2);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->facility(), Facility::Z2IZ);
    EXPECT_TRUE(shown("FrameCCMH"));
    EXPECT_EQ(text("cmdBCComp"), "Hide Base Cost Components");
    EXPECT_EQ(grid("FGCCMH")->rows(), cap(Facility::Z2IZ).NMainHeads + 1);

    leaveToMainPage();
    // The NPP's electricity share cell opens the cash flow.
    clickCell(Facility::NPP, 8, 2);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->facility(), Facility::NPP);
    EXPECT_TRUE(shown("FrameBCCF"));
    EXPECT_EQ(text("cmdBCCF"), "Hide Base cost Cash flow");
    EXPECT_EQ(grid("FGBCCF")->rows(), model()[Facility::NPP].ts.StartOpYr - model()[Facility::NPP].ts.StartConstYr + 2);
}

TEST_F(CapCostGridTest, FinanceBoxesFollowEachOtherAndTheRealRatesChoiceIsKept) {
    readSampleCase();
    openWith(Facility::Z2IZ, [&] { model().gen.UseRealRates = 1; });
    EXPECT_TRUE(get<QCheckBox>("ChkRealRates")->isChecked());
    typeIntoBox(QStringLiteral("TxtEqt"), QStringLiteral("35"));
    EXPECT_EQ(text("TxtDbt"), "65");
    typeIntoBox(QStringLiteral("TxtDbt"), QStringLiteral("120"));
    EXPECT_EQ(text("TxtEqt"), "");
    typeIntoBox(QStringLiteral("TxtDbt"), QStringLiteral("60"));
    EXPECT_EQ(text("TxtEqt"), "40");
    press("CmdStore_CapCost");
    EXPECT_FLOAT_EQ(model()[Facility::Z2IZ].fin.EquityShare, 0.4f);
    EXPECT_FLOAT_EQ(model().gen.DebtShare, 0.6f);
    EXPECT_EQ(model().gen.UseRealRates, 1);
}

// The whole road: the Z2IZ's capital cost raised by 10 % on this screen,
// stored, estimated. Debt, equity, refurbishment and decommissioning follow
// the capital in proportion; of the O&M only the routine head (a share of
// the capital) moves; consumables, the NPP's share and the credit do not.
TEST_F(CapCostGridTest, CapitalRaisedByTenPerCentMovesTheZ2izCostAsHandCalculated) {
    readSampleCase();
    ASSERT_EQ(estimate(), (std::vector<std::string>{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                                    "H2S seamless completed", "H2T seamless completed"}));
    const H2CostParts before = model().results.H2CostZ2IZ;
    const EnergyCostParts nppBefore = model().results.NPPShareZ2IZ;
    const float creditBefore = model().bp.ByProductCredit;
    const OMCostData& om = model()[Facility::Z2IZ].om;
    const double units = model().techZ2IZ.Units;
    // The year's O&M heads: 1 refurbishment, 2 routine (a share of the
    // capital), 3 on the energy use, which the capital does not move.
    const double routine = static_cast<double>(om.OMHeadCost(1, 2)) * units;
    double energy = 0;
    for (int j = 3; j <= om.NOMHeads[1]; ++j) energy += om.OMHeadCost(1, j);
    const float capitalBefore = cap(Facility::Z2IZ).TotCapCost;
    ASSERT_GT(valueOr0(before.Debt), 0);
    ASSERT_GT(valueOr0(before.Refurb), 0);
    ASSERT_GT(valueOr0(before.Decom), 0);
    ASSERT_GT(routine, 0);
    ASSERT_EQ(energy, 0) << "the sample's generation plant has no energy-use heads";

    open(Facility::Z2IZ);
    const CapCostData& k = cap(Facility::Z2IZ);
    if (k.CapCostBuiltIn == 1 && k.CapCostOption == 0) {
        // The specific cost, typed into its box.
        typeIntoBox(QStringLiteral("TxtSpCapCost"), QString::number(k.SpCapCost * 1.1, 'g', 10));
        QTest::keyClick(get<QLineEdit>("TxtSpCapCost"), Qt::Key_Return);
    } else {
        ASSERT_EQ(k.CapCostBuiltIn, 0) << "the sample gives the Z2IZ a typed or specific cost";
        typeTotal(QString::number(capitalBefore * 1.1, 'g', 10));
    }
    press("CmdStore_CapCost");
    EXPECT_TRUE(model().stored[Facility::Z2IZ].CapCost);
    EXPECT_NEAR(k.TotCapCost, capitalBefore * 1.1, capitalBefore * 1e-6);

    ASSERT_EQ(estimate().size(), 4u);
    const H2CostParts& after = model().results.H2CostZ2IZ;
    auto near = [](float v, double expected, const char* what) {
        EXPECT_NEAR(v, expected, std::fabs(expected) * 2e-5 + 1e-9) << what;
    };
    near(*after.Debt, *before.Debt * 1.1, "debt");
    near(*after.Equity, *before.Equity * 1.1, "equity");
    near(*after.Decom, *before.Decom * 1.1, "decommissioning");
    near(*after.Refurb, *before.Refurb * 1.1, "refurbishment");
    // O&M: the routine head alone, the same every year, so 10 % as well.
    near(*after.OM, *before.OM * 1.1, "O&M");
    EXPECT_EQ(after.Consum, before.Consum);
    EXPECT_EQ(model().results.NPPShareZ2IZ.Total, nppBefore.Total);
    EXPECT_EQ(model().bp.ByProductCredit, creditBefore);
}

// Shares typed beyond the whole leave a negative rest, written as it comes;
// the estimate computes with it as the shares stand.
TEST_F(CapCostGridTest, SharesBeyondTheWholeLeaveANegativeRestTheEstimateTakes) {
    readSampleCase();
    ASSERT_EQ(model()[Facility::Z2IZ].ts.ConstPeriod, 5);
    open(Facility::Z2IZ);
    press("cmdBCCF");
    CellGrid* g = grid("FGBCCF");
    typeIntoCell(g, 1, 1, QStringLiteral("90"));
    typeIntoCell(g, 2, 1, QStringLiteral("60"));
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    press("CmdStore_CapCost");
    const CapCostData& k = cap(Facility::Z2IZ);
    EXPECT_EQ(k.CostPctByYear[1], 90.0f);
    EXPECT_EQ(k.CostPctByYear[2], 60.0f);
    double rest = 0;
    for (int y = 3; y <= 5; ++y) rest += k.CostPctByYear[y];
    EXPECT_NEAR(rest, -50, 1e-4) << "100 - 90 - 60 over the last three years";
    EXPECT_EQ(estimate(), (std::vector<std::string>{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                                    "H2S seamless completed", "H2T seamless completed"}));
}

}  // namespace
}  // namespace ovix::test

namespace ovix::test {
namespace {

// A case that holds no storage parameters is offered the built-in ones; Yes
// puts them into the case and into the parameter grid.
TEST_F(CapCostGridTest, StorageWithoutParametersIsOfferedTheBuiltInOnes) {
    readSampleCase();
    // Enter in the real box takes the built-in parameters: Yes is its default.
    for (const std::optional<MsgAnswer> given : {std::optional(MsgAnswer::No), std::optional(MsgAnswer::Yes),
                                                 std::optional<MsgAnswer>()}) {
        const MsgAnswer answer = given.value_or(MsgAnswer::Yes);
        leaveToMainPage();
        model().storageEq = StorageEquipmentH2S{};
        cap(Facility::H2S).CapCostBuiltIn = 1;
        cap(Facility::H2S).CapCostOption = 0;
        page()->FillMainPage();
        prompter->clear();
        if (given)
            prompter->queueAnswer(*given);
        else
            prompter->queueEnter();
        open(Facility::H2S);
        ASSERT_FALSE(prompter->messages.empty());
        EXPECT_EQ(prompter->messages[0].title, "Information on use of default parameters");
        EXPECT_EQ(prompter->messages[0].defaultButton, MsgAnswer::Yes);
        EXPECT_EQ(prompter->messages[0].text, "Do you want to use defult parameters\rto calculate cost of storage components?");
        EXPECT_EQ(model().storageEq.RefCompressorSize, answer == MsgAnswer::Yes ? 4000.0f : 0.0f);
        EXPECT_EQ(model().storageEq.RefTankPress, answer == MsgAnswer::Yes ? 20.0f : 0.0f);
        EXPECT_EQ(grid("FGCCH2SParam")->cellString(1, 1), answer == MsgAnswer::Yes ? "4000" : "0");
        EXPECT_TRUE(prompter->allAnswersUsed());
    }
}

}  // namespace
}  // namespace ovix::test
