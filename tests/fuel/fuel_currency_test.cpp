// One case, one result in every currency: the feed, tail and product assays
// and the separative work per kg of the enrichment head are the same figures
// in every currency, on the fuel screen, in the per-kg costs a commit works
// out, in the case file and in the library's front-end fuel file. A case in
// a currency of rate r gives r times its dollar results, whichever currency
// a file was written in. On the real start-up screen with the shipped
// currency list, the main page, the fuel screen, the shipped samples and
// library, and the real engine libraries.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <QListWidget>

#include "engines/in_temp_folder.h"
#include "files/case_file.h"
#include "fuel_screen_fixture.h"
#include "shell/case_commands.h"

namespace ovix::test {
namespace {

const std::vector<std::string> kRunCompleted{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                             "H2S seamless completed", "H2T seamless completed"};

// The enrichment head of the samples and of the shipped plant: feed 0.711 %,
// tails 0.25 %, product 4.5 %, 6.87 SWU per kg.
const std::vector<std::string> kEnrichmentShown{"0.711", "0.25", "4.5", "6.87"};
constexpr int kEnrichmentHead = 3, kSWURateRow = 5;
// The main page's NPP row of the fuel cost.
constexpr int kFuelCostRow = 9;

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every money figure a run leaves: the NPP's energy costs and their shares
// in the hydrogen facilities, each facility's hydrogen cost parts and the
// energy costs the hydrogen engines were given.
std::vector<float> moneyOf(const RunResults& r) {
    std::vector<float> v;
    for (const EnergyCostParts* p : {&r.ElecCost, &r.ThermCost, &r.NPPShareZ2IZ, &r.NPPShareH2S, &r.NPPShareH2T})
        for (float x : {p->Debt, p->Equity, p->OM, p->Refurb, p->Consum, p->Decom, p->Fuel, p->Total})
            v.push_back(x);
    for (const H2CostParts* p : {&r.H2CostNPP, &r.H2CostZ2IZ, &r.H2CostH2S, &r.H2CostH2T})
        for (const std::optional<float>* x : {&p->Debt, &p->Equity, &p->Fuel, &p->Consum, &p->OM, &p->Refurb,
                                              &p->Decom})
            v.push_back(valueOr0(*x));
    for (float x : r.NPPEnergyCosts) v.push_back(x);
    return v;
}

// `got` is `factor` times `dollars`, figure by figure, to the 4-byte
// rounding of the run (and the cent the per-kg costs are rounded to).
void expectTimes(const std::vector<float>& got, const std::vector<float>& dollars, double factor) {
    ASSERT_EQ(got.size(), dollars.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        const double want = factor * dollars[i];
        EXPECT_NEAR(got[i], want, 1e-5 * std::fabs(want)) << "figure " << i;
    }
}

class FuelCurrencyTest : public FuelScreenTest {
protected:
    void SetUp() override {
        FuelScreenTest::SetUp();
        // Started again, so that the start-up screen offers the shipped
        // currency list now in the program folder.
        start(ShellSetup{});
        clearRecords();
    }

    // A currency of the start-up screen's list, clicked as the user does.
    void choose(const char* currency, double rate) {
        ASSERT_NE(splash(), nullptr);
        QListWidget* list = splash()->currencyList();
        const auto items = list->findItems(QString::fromLatin1(currency), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << currency;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
        ASSERT_EQ(model().currency.SelectedCurrency, currency);
        ASSERT_DOUBLE_EQ(model().currency.ExchangeRate, rate);
    }
    // "Go Back" to the start-up screen; nothing of the road left is kept.
    void backToStart() {
        if (CaseHasUnstoredEntries(model(), state())) prompter->queueAnswer(MsgAnswer::No);
        find<QPushButton>("CmdGoPrevious")->click();
        settle();
        ASSERT_TRUE(prompter->allAnswersUsed());
        prompter->clear();
    }

    // The enrichment sub heads of the first fuel type, reached by the menu.
    std::vector<std::string> enrichmentShown() {
        openFrontEnd();
        openSubHeads(0, kEnrichmentHead);
        std::vector<std::string> shown;
        for (int row = 1; row <= 4; ++row) shown.push_back(grid("FGFSH")->cellString(row, 1));
        return shown;
    }
    // The SWU rate typed again as the grid shows it and committed, which
    // works out the per-kg costs again from every figure of the type.
    std::string retypeSWURate() {
        const std::string shown = grid("FGFSH")->cellString(kSWURateRow, 1);
        edit("FGFSH", kSWURateRow, 1, QString::fromStdString(shown));
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        return shown;
    }
    void storeAndProceed() {
        press("CmdStore_FuelCost_FE");
        press("CmdGoNext_0");
        ASSERT_NE(page(), nullptr);
    }
    std::vector<float> estimated() {
        EXPECT_EQ(estimate(), kRunCompleted);
        return moneyOf(model().results);
    }

    // The sample in a currency: its enrichment sub heads as shown, the SWU
    // rate retyped as shown and the front end stored, and the estimate.
    struct Road {
        std::vector<std::string> enrichment;
        std::string swuRate;
        std::vector<float> money;
    };
    Road sampleAfterAFuelCommit(const char* currency, double rate) {
        choose(currency, rate);
        readSample();
        Road r;
        r.enrichment = enrichmentShown();
        r.swuRate = retypeSWURate();
        storeAndProceed();
        r.money = estimated();
        return r;
    }

    void readCase(const std::string& file) {
        prompter->queuePath(file);
        click("cmdReadCase");
        ASSERT_NE(page(), nullptr);
        ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    }
    // A new case of the four shipped library entries.
    void newCaseFromLibrary() {
        newCase();
        for (Facility f : kAllFacilities) {
            tick(f);
            loadShippedEntry(f);
        }
        ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    }

    InTempFolder engineTraces;
};

// In euros (0.9), yen (150) and a currency of 85 the enrichment sub heads
// show the case's figures, the SWU rate shows 120 dollars at the rate, and
// after it is retyped as shown, which works out the per-kg costs again, and
// stored, every money figure of the estimate is the rate times the dollar
// estimate of the same road.
TEST_F(FuelCurrencyTest, AFuelCommitInAnyCurrencyGivesTheDollarEstimateAtTheRate) {
    const Road dollars = sampleAfterAFuelCommit("USD", 1);
    EXPECT_EQ(dollars.enrichment, kEnrichmentShown);
    EXPECT_EQ(dollars.swuRate, "120");
    struct Currency {
        const char* name;
        double rate;
        const char* swuRate;  // 120 x rate
    } currencies[] = {{"EUR", 0.9, "108"}, {"JPY", 150, "18000"}, {"INR", 85, "10200"}};
    for (const Currency& c : currencies) {
        SCOPED_TRACE(c.name);
        backToStart();
        const Road road = sampleAfterAFuelCommit(c.name, c.rate);
        EXPECT_EQ(road.enrichment, kEnrichmentShown);
        EXPECT_EQ(road.swuRate, c.swuRate);
        expectTimes(road.money, dollars.money, c.rate);
    }
}

// A case stored in yen after a fuel commit, and the library's front-end
// fuel file written in yen, read and loaded in dollars: the enrichment sub
// heads are the figures they were, and the estimate is that of the
// untouched sample, or of the untouched library entries.
TEST_F(FuelCurrencyTest, FilesWrittenInYenReadTheSameInDollars) {
    {
        SCOPED_TRACE("case file");
        choose("USD", 1);
        readSample();
        const std::vector<float> untouched = estimated();
        backToStart();

        choose("JPY", 150);
        readSample();
        EXPECT_EQ(enrichmentShown(), kEnrichmentShown);
        retypeSWURate();
        storeAndProceed();
        const std::string yen = storeCase("Yen.cas");
        backToStart();

        choose("USD", 1);
        readCase(yen);
        EXPECT_EQ(enrichmentShown(), kEnrichmentShown);
        press("CmdGoNext_0");
        ASSERT_NE(page(), nullptr);
        expectTimes(estimated(), untouched, 1);
        backToStart();
    }
    {
        SCOPED_TRACE("library");
        choose("USD", 1);
        newCaseFromLibrary();
        const std::vector<float> untouched = estimated();
        backToStart();

        choose("JPY", 150);
        newCase();
        tick(Facility::NPP);
        loadShippedEntry(Facility::NPP);
        EXPECT_EQ(enrichmentShown(), kEnrichmentShown);
        retypeSWURate();
        const std::string file = program.file("DataBase/NPP/PWR1000/PWR1000_FCFE.dbf");
        const std::string before = bytesOf(file);
        prompter->queueAnswer(MsgAnswer::Yes);  // "Database already exist." : replace it
        press("CmdUpDB_FuelCost_FE");
        ASSERT_TRUE(prompter->allAnswersUsed()) << ::testing::PrintToString(prompter->texts());
        ASSERT_NE(bytesOf(file), before) << "the entry's file is written in yen";
        press("CmdGoNext_0");
        ASSERT_NE(page(), nullptr);
        backToStart();

        choose("USD", 1);
        newCaseFromLibrary();
        EXPECT_EQ(enrichmentShown(), kEnrichmentShown);
        press("CmdGoNext_0");
        ASSERT_NE(page(), nullptr);
        expectTimes(estimated(), untouched, 1);
    }
}

// Each sample read in dollars, through the fuel screen's store and stored
// as a case: the file is the shipped file, byte for byte.
TEST_F(FuelCurrencyTest, TheSamplesStoredInDollarsAreTheShippedFiles) {
    for (const char* sample : {"Sample_FourFacilities.cas", "Sample_NPPOnly.cas"}) {
        SCOPED_TRACE(sample);
        choose("USD", 1);
        readSample(sample);
        EXPECT_EQ(enrichmentShown(), kEnrichmentShown);
        storeAndProceed();
        const std::string shipped = bytesOf(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/" + sample);
        EXPECT_EQ(bytesOf(storeCase(std::string("Stored_") + sample)), shipped);
        backToStart();
    }
}

// In pounds (0.8 to the dollar) a purchase rate of 3e37 is 3.75e37 dollars,
// which a file holds, but its cost of 3e37 x 9.219088 / 0.99 / 0.995 =
// 2.81E+38 pounds a kg is filed as 3.51E+38 dollars, which no reader can
// take back: refused where typed, as a rate no file holds is, with the
// rate and the cost kept in the cell and in the case.
TEST_F(FuelCurrencyTest, ARateWhoseCostNoFileGivesBackIsRefusedWhereTyped) {
    choose("GBP", 0.8);
    readSample();
    openFrontEnd();
    openSubHeads(0, 1);
    const std::string rate = grid("FGFSH")->cellString(1, 1), cost = grid("FGFMH")->cellString(1, 1);
    const std::string bytes = WriteCaseBytes(model());
    const float costPerKg = model().fuelFE.CostPurchKg[1];
    prompter->clear();
    edit("FGFSH", 1, 1, "3e37");
    ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
    const std::string& said = prompter->messages[0].text;
    EXPECT_EQ(said.rfind("The figure entered for \"Rate of NatOrLEU Purchase (GBP/kg)\" is not taken: "
                         "no case file holding it could be read back.",
                         0),
              0u)
        << said;
    EXPECT_TRUE(said.ends_with("The previous value is kept.")) << said;
    EXPECT_EQ(prompter->messages[0].title, "Invalid entry");
    EXPECT_EQ(grid("FGFSH")->cellString(1, 1), rate);
    EXPECT_EQ(grid("FGFMH")->cellString(1, 1), cost);
    EXPECT_EQ(model().fuelFE.CostPurchKg[1], costPerKg);
    EXPECT_EQ(WriteCaseBytes(model()), bytes);
}

// Enter with nothing typed on a fuel figure takes the figure held: nothing
// is worked out again. The sample's purchase costs 1871.8 dollars a kg and
// its conversion 140.39, so 280770 and 21058.5 yen at 150, 1684.62 and
// 126.351 euros at 0.9; worked out again from the rates in the currency
// they would round to other figures (280770.2 and 21057.76 yen). The case
// stored after each such Enter and the front end's store is the case
// stored on reading, byte for byte.
TEST_F(FuelCurrencyTest, EnterWithNothingTypedOnAFuelFigureMovesNoStoredByte) {
    struct Cell {
        const char* what;
        int head;  // whose sub heads are shown
        const char* grid;
        int row, col;
    } cells[] = {
        {"NatOrLEU purchase rate", 1, "FGFSH", 1, 1},
        {"NatOrLEU conversion rate", 2, "FGFSH", 1, 1},
        {"conversion loss", 2, "FGFMH", 2, 3},
        {"feed assay", kEnrichmentHead, "FGFSH", 1, 1},
        {"rate of SWUs", kEnrichmentHead, "FGFSH", kSWURateRow, 1},
        {"fabrication rate", 4, "FGFSH", 1, 1},
    };
    struct Currency {
        const char* name;
        double rate;
        const char* purchase;
        const char* conversion;
    } currencies[] = {{"JPY", 150, "280770", "21058.5"}, {"EUR", 0.9, "1684.62", "126.351"}};
    for (const Currency& c : currencies) {
        SCOPED_TRACE(c.name);
        choose(c.name, c.rate);
        readSample();
        const std::string read = bytesOf(storeCase(std::string("Read_") + c.name + ".cas"));
        int stored = 0;
        for (const Cell& cell : cells) {
            SCOPED_TRACE(cell.what);
            openFrontEnd();
            openSubHeads(0, cell.head);
            clickGrid(cell.grid, cell.row, cell.col);
            CellEditor& e = fuel()->cellEditor();
            ASSERT_TRUE(e.isOpen());
            QTest::keyClick(e.textBox(), Qt::Key_Return);
            settle();
            EXPECT_FALSE(e.isOpen());
            EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
            EXPECT_EQ(grid("FGFMH")->cellString(1, 1), c.purchase);
            EXPECT_EQ(grid("FGFMH")->cellString(2, 1), c.conversion);
            storeAndProceed();
            EXPECT_EQ(bytesOf(storeCase(c.name + std::to_string(++stored) + ".cas")), read);
        }
        backToStart();
    }
}

// A type bought ready-made (conversion, enrichment and fabrication
// unticked) has its fuel cost on the main page. Read in yen or in euros, the
// page's store, after an Enter with nothing typed on any NPP cell and on
// the case's store, takes the rate shown and works out no cost again: the
// purchase stays the 1871.8 dollars a kg read (280770 yen; worked out again
// from 30000 yen it would round to 280770.2), and the case stored is the case
// read, byte for byte.
TEST_F(FuelCurrencyTest, APurchaseOnlyFuelCostOnThePageIsNotWorkedOutAgain) {
    choose("USD", 1);
    readSample();
    openFrontEnd();
    clickGrid("FGFT", 0, 17);
    for (const char* process : {"ChkFCProcess_1", "ChkFCProcess_2", "ChkFCProcess_3"}) {
        on<QCheckBox>(process)->click();
        settle();
    }
    storeAndProceed();
    ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    const std::string file = storeCase("PurchaseOnly.cas");
    backToStart();

    struct Currency {
        const char* name;
        double rate;
        const char* fuelCost;  // 200 dollars a kg at the rate
    } currencies[] = {{"JPY", 150, "30000"}, {"EUR", 0.9, "180"}};
    for (const Currency& c : currencies) {
        SCOPED_TRACE(c.name);
        choose(c.name, c.rate);
        readCase(file);
        const std::string read = WriteCaseBytes(model());
        EXPECT_EQ(cell(Facility::NPP, kFuelCostRow), c.fuelCost);
        for (int row : {1, kFuelCostRow}) {
            clickCell(Facility::NPP, row, 1);
            ASSERT_TRUE(page()->cellEditor().isOpen()) << row;
            QTest::keyClick(page()->cellEditor().textBox(), Qt::Key_Return);
            settle();
        }
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(bytesOf(storeCase(std::string("Stored_") + c.name + ".cas")), read);
        backToStart();
    }
}

// Every screen of the sample that holds money, in yen and in euros: each
// cell that opens the editor accepted with nothing typed, each box entered
// and left with nothing typed, the screen stored and the case stored. The
// case stored is the case stored before, byte for byte. The year-wise O&M
// and decommissioning heads are reached by choosing the year-wise option
// and storing that first.
TEST_F(FuelCurrencyTest, EnterWithNothingTypedOnEveryScreenMovesNoStoredByte) {
    struct Road {
        StoreRoad road;
        const char* yearwise;  // the option chosen and stored first, if any
        const char* view;      // the button that shows the year-wise heads
    };
    std::vector<Road> roads;
    for (const StoreRoad& r : kStoreRoads) roads.push_back({r, nullptr, nullptr});
    for (const char* menuName : {"mnuOMCNPP", "mnuOMCH2GP", "mnuOMCH2S", "mnuOMCH2T"})
        roads.push_back({{menuName, "CmdStore_OMCost", Facility::NPP, CaseSection::OMCost}, "OptOMC_1", "cmdAnnualOM"});
    for (const char* menuName : {"mnuDCNPP", "mnuDCH2S"})
        roads.push_back(
            {{menuName, "CmdStore_DCCost", Facility::NPP, CaseSection::DecomCost}, "OptDecomC_1", "cmdAnnualDecom"});
    // The buttons that show a screen's other grids.
    const char* const views[] = {"cmdParam", "cmdBCCF", "cmdAnnualOM", "cmdAnnualDecom", "cmdOMH2SParam"};
    struct Currency {
        const char* name;
        double rate;
    } currencies[] = {{"JPY", 150}, {"EUR", 0.9}};
    int stored = 0;
    auto storeCaseNow = [&] { return bytesOf(storeCase("Case" + std::to_string(++stored) + ".cas")); };
    for (const Currency& c : currencies) {
        for (const Road& road : roads) {
            // The technical details, the time schedule and the rates hold
            // no money: one currency other than the dollar tries them.
            const CaseSection section = road.road.section;
            const bool money = section != CaseSection::TechDet && section != CaseSection::Chronology &&
                               section != CaseSection::CostGen;
            if (!money && c.rate != 150) continue;
            SCOPED_TRACE(std::string(c.name) + " " + road.road.open + (road.yearwise ? " year-wise" : ""));
            choose(c.name, c.rate);
            readSample();
            if (road.yearwise) {
                openRoad(road.road);
                auto* option = on<QRadioButton>(road.yearwise);
                QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
                press(road.view);
                press(road.road.store);
                menu("mnuMainPage");
                ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
            }
            const std::string before = storeCaseNow();
            openRoad(road.road);
            QWidget* s = screen();
            auto openEditor = [s]() -> QLineEdit* {
                for (QLineEdit* e : s->findChildren<QLineEdit*>())
                    if (e->isVisible() && e->objectName().startsWith(QStringLiteral("TxtEdit"))) return e;
                return nullptr;
            };
            for (const char* view : views) {
                auto* b = s->findChild<QPushButton*>(QString::fromLatin1(view));
                if (b && b->isVisible() && b->isEnabled()) press(view);
            }
            // A grid shown by a click on another (a type's heads, a year's
            // heads) is reached on a later pass. Descriptions (column 0)
            // take no figure.
            std::set<std::tuple<CellGrid*, int, int>> done;
            for (int pass = 0; pass < 3; ++pass)
                for (CellGrid* g : s->findChildren<CellGrid*>())
                    for (int row = g->fixedRows(); row < g->rows(); ++row)
                        for (int col = std::max(1, g->fixedCols()); col < g->cols(); ++col) {
                            if (!g->isVisible() || g->rowHeightTw(row) == 0 || g->colWidthTw(col) == 0) continue;
                            if (!done.insert({g, row, col}).second) continue;
                            QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                                              g->visualItemRect(g->item(row, col)).center());
                            settle();
                            if (QLineEdit* e = openEditor()) {
                                QTest::keyClick(e, Qt::Key_Return);
                                settle();
                            }
                        }
            for (QLineEdit* box : s->findChildren<QLineEdit*>()) {
                if (!box->isVisible() || !box->isEnabled() || box->objectName().startsWith(QStringLiteral("TxtEdit")))
                    continue;
                // A box whose figure is typed in the editor a click opens.
                QTest::mouseClick(box, Qt::LeftButton);
                settle();
                if (QLineEdit* e = openEditor()) {
                    QTest::keyClick(e, Qt::Key_Return);
                } else {
                    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
                    QCoreApplication::sendEvent(box, &in);
                    QTest::keyClick(box, Qt::Key_Return);
                    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
                    QCoreApplication::sendEvent(box, &out);
                }
                settle();
            }
            ASSERT_EQ(screen(), s);
            // A screen that serves several facilities is stored for each.
            for (QPushButton* store : s->findChildren<QPushButton*>())
                if (store->isVisible() && store->objectName().startsWith(QStringLiteral("CmdStore_"))) {
                    store->click();
                    settle();
                }
            menu("mnuMainPage");
            EXPECT_EQ(storeCaseNow(), before);
            backToStart();
        }
    }
}

}  // namespace
}  // namespace ovix::test
