// The general-cost screen on its road from the time schedule: its rates and
// nominal rate, the store and the general-cost library file, every way on to
// a cost screen with the schedule confirmation, leaving with and without a
// store, and one estimate end to end.

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>

#include "calc/hand_case.h"
#include "capital/ui/frm_cost_gen.h"
#include "common/gestures.h"
#include "files/cost_gen_section.h"
#include "files/data_file.h"
#include "technical/ui/time_sch_fixture.h"

namespace ovix::test {
namespace {

// The fuel screen as far as the general-cost screen uses it: its two
// options, and its load written into the log.
class FakeFuelScreen : public QWidget {
public:
    explicit FakeFuelScreen(EventLog& log) {
        setObjectName(QStringLiteral("frmFuelCost"));
        for (int i = 0; i < 2; ++i) (new QRadioButton(this))->setObjectName(arrayName(QStringLiteral("OptFEBE"), i));
        log.push_back("fuel load");
    }
};

class CostGenTest : public TimeSchTest {
protected:
    void SetUp() override {
        extraScreens.emplace_back("frmFuelCost", [this](ScreenContext&) { return new FakeFuelScreen(log); });
        TimeSchTest::SetUp();
    }

    FrmCostGen* cg() const { return mdi() ? dynamic_cast<FrmCostGen*>(mdi()->currentScreen()) : nullptr; }
    template <class W = QWidget>
    W* at(const QString& name) const {
        W* w = cg() ? cg()->findChild<W*>(name) : nullptr;
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void clickOn(const QString& name) {
        at<QPushButton>(name)->click();
        settle();
    }
    // The only visible road leads from the time schedule's arrow (for the
    // NPP); the hidden flow sheet would open the screen for any facility as
    // the shell does here.
    void openFor(FacilityCode code) {
        // The capital-cost screen filled with a typed total leaves its group
        // not stored; marked stored, it is left without a question.
        if (currentForm() == "frmCapCost")
            for (Facility f : kAllFacilities) model().stored[f].CapCost = true;
        state().CurFacility = code;
        state().CurFacilityTag = std::string(tag(fromCode(code)));
        mdi()->openScreen("frmCostGen");
        settle();
        ASSERT_NE(cg(), nullptr) << currentForm();
    }
    void typeRate(const char* box, const QString& text) {
        QLineEdit* b = at<QLineEdit>(QLatin1String(box));
        QTest::mouseClick(b, Qt::LeftButton);
        b->selectAll();
        QTest::keyClicks(b, text);
    }
    // Every group of every facility stored, so the stand-in screens leave quietly.
    void storeEverything() {
        for (Facility f : kAllFacilities) {
            FacilityStoredFlags& g = model().stored[f];
            g.TechDet = g.TimeSch = g.CapCost = g.ConsumCost = g.OMCost = g.DecomCost = true;
        }
        model().stored.FuelCostFE = model().stored.FuelCostBE = model().stored.BPCostZ2IZ = true;
        model().stored.CostGen = model().stored.Chronology = true;
    }
};

TEST_F(CostGenTest, OpensFromTheScheduleArrowForTheNPPWithTheCaseRates) {
    readCase();
    openSchedule();
    typeIntoCell(periods(), 5, 1, QStringLiteral("2"));
    prompter->queueAnswer(MsgAnswer::No);
    press("CmdGoNextSymbol_0");
    ASSERT_NE(cg(), nullptr) << currentForm();
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text.rfind("Time schedule details for NPP are not stored", 0), 0u);
    EXPECT_EQ(state().CurFacility, FacilityCode::NPP);
    EXPECT_EQ(cg()->windowTitle(), "General Cost Details for Nuclear Power Plant");
    // Inflation 2 %, real discount 5 %: (1.02 x 1.05 - 1) x 100 + 0.5 = 7.6 -> 7.
    EXPECT_EQ(at<QLineEdit>("TxtInflR")->text(), "2");
    EXPECT_EQ(at<QLineEdit>("TxtRealDiscR")->text(), "5");
    EXPECT_EQ(at<QLineEdit>("TxtNomDiscR")->text(), "7");
    EXPECT_EQ(at<QLineEdit>("TxtEqt")->text(), "30");
    EXPECT_EQ(at<QLineEdit>("TxtDbt")->text(), "70");
    EXPECT_TRUE(at<QLineEdit>("TxtEqt")->isReadOnly()) << "shown for reference, never read back";
    EXPECT_TRUE(at("CmdUpDB_CostGen")->isHidden()) << "a read case";
    EXPECT_FALSE(mdi()->menuEntry("mnuCostComp")->isVisible());
    for (const char* hidden : {"frmRevenue", "lblRevenue", "CmdRevDetails", "CmdRevDetM", "Frame1", "FrameCurency"})
        EXPECT_TRUE(at(hidden)->isHidden()) << hidden;
    EXPECT_EQ(at<QPushButton>("CmdGoNext")->text(),
              "   Proceed to next step(Add / View / Edit Capital cost of NPP)");
    EXPECT_EQ(at<CellGrid>("FGCDRN")->cellString(4, 0), "Industrial heating (Cur/MWth)");
}

TEST_F(CostGenTest, CaptionsAndTheTreeFollowTheFacility) {
    readCase();
    storeEverything();
    struct Row {
        FacilityCode code;
        const char* caption;
        const char* store;
        bool fuel;
    };
    for (const Row& r : {Row{FacilityCode::NPP, "General Cost Details for Nuclear Power Plant",
                             "Store General Cost details of NPP", true},
                         Row{FacilityCode::Z2IZ, "General Cost Details for Hydrogen Generation and Storage Plant",
                             "Store General Cost details of Z2IZ", false},
                         Row{FacilityCode::H2T, "General Cost Details for Hydrogen Transportation and Distribution",
                             "Store General Cost details of H2T", false},
                         Row{FacilityCode::H2S, "General Cost Details for Hydrogen Storage facility",
                             "Store General Cost details of H2S", false}}) {
        SCOPED_TRACE(r.caption);
        openFor(r.code);
        EXPECT_EQ(cg()->windowTitle(), r.caption);
        EXPECT_EQ(at<QPushButton>("CmdStore_CostGen")->text(), r.store);
        for (const char* fuel : {"lblFuel", "lblFuelFront", "cmdEditFuelFront", "cmdEditFuelBack", "lblConsum"})
            EXPECT_EQ(at(fuel)->isHidden(), !r.fuel) << fuel;
        if (!r.fuel) {
            EXPECT_EQ(at("lblOthCons")->pos(), twRect(4680, 5160, 0, 0).topLeft());
            EXPECT_EQ(at("cmdEditCons")->pos(), twRect(4920, 5880, 0, 0).topLeft());
        }
    }
}

TEST_F(CostGenTest, TheNominalRateFollowsTheTypedRatesAndTypingMarksTheGeneralCostNotStored) {
    readCase();
    openFor(FacilityCode::NPP);
    ASSERT_TRUE(model().stored.CostGen);
    typeRate("TxtInflR", QStringLiteral("5"));
    EXPECT_FALSE(model().stored.CostGen);
    typeRate("TxtRealDiscR", QStringLiteral("3"));
    EXPECT_EQ(at<QLineEdit>("TxtNomDiscR")->text(), "8");
    at<QLineEdit>("TxtInflR")->clear();
    at<QLineEdit>("TxtRealDiscR")->clear();
    EXPECT_EQ(at<QLineEdit>("TxtNomDiscR")->text(), "0");
    // Refused entries: the case keeps its rate and the box shows it again.
    typeRate("TxtInflR", QStringLiteral("quite high"));
    typeRate("TxtRealDiscR", QStringLiteral("7.5"));
    clickOn("CmdStore_CostGen");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].title, "Invalid entry");
    EXPECT_EQ(at<QLineEdit>("TxtInflR")->text(), "2");
    EXPECT_FLOAT_EQ(model().gen.InflRate, 0.02f);
    EXPECT_FLOAT_EQ(model().gen.DiscRate, 0.075f);
    EXPECT_TRUE(model().stored.CostGen);
}

// A rate box emptied with the keys is asked for at the Store, which takes
// it as 0; the box stays empty while the Store says so and then shows the
// 0 it holds, so the next Store has nothing to ask.
TEST_F(CostGenTest, AnEmptiedRateIsAskedForAndThenShowsTheZeroTheStoreTook) {
    readCase();
    openFor(FacilityCode::NPP);
    auto* inflation = at<QLineEdit>("TxtInflR");
    emptyWithTheKeys(inflation);
    QCoreApplication::processEvents();
    EXPECT_EQ(inflation->text(), "") << "left empty until the Store takes it";
    prompter->clear();
    clickOn("CmdStore_CostGen");
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{"You have to enter following data:\r\rPlease enter \"inflation rate\"."});
    EXPECT_EQ(inflation->text(), "") << "said while the box shows what was typed";
    EXPECT_EQ(model().gen.InflRate, 0.0f);
    QCoreApplication::processEvents();
    EXPECT_EQ(inflation->text(), "0");
    prompter->clear();
    clickOn("CmdStore_CostGen");
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model().gen.InflRate, 0.0f);
}

TEST_F(CostGenTest, ClosingAfterAClickInARateBoxAsksAndYesStoresBothRates) {
    readCase();
    storeEverything();
    openFor(FacilityCode::NPP);
    QTest::mouseClick(at("TxtRealDiscR"), Qt::LeftButton);
    EXPECT_FALSE(model().stored.CostGen);
    at<QLineEdit>("TxtRealDiscR")->setText(QStringLiteral("6"));
    at<QLineEdit>("TxtInflR")->setText(QStringLiteral("2.5"));
    prompter->queueAnswer(MsgAnswer::Yes);
    menu("mnuMainPage");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text,
              "general cost details for NPP-Z2IZ-H2T are not stored\r\r"
              "If you have changed any data then please store the data.\r\r"
              "If you don't store data, it may result in an error\r\r"
              "Do you want to store the data?");
    EXPECT_FLOAT_EQ(model().gen.DiscRate, 0.06f);
    EXPECT_FLOAT_EQ(model().gen.InflRate, 0.025f);
    EXPECT_TRUE(model().stored.CostGen);
    EXPECT_TRUE(mdi()->menuEntry("mnuCostComp")->isVisible());
}

// The finance boxes show the case's finance for reference and take no
// typing: they look read-only (not the white of the rate boxes beside
// them), and a click on one takes the focus from the rate box typed in
// before, so 12 typed after a click on "Return on Equity" (10) changes no
// box; a store after it leaves the case as it was.
TEST_F(CostGenTest, ABoxShownForReferenceTakesTheFocusAndTheTypingChangesNoBox) {
    readCase();
    openFor(FacilityCode::NPP);
    cg()->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(cg()->window()));
    QLineEdit* inflation = at<QLineEdit>("TxtInflR");
    QTest::mouseClick(inflation, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), inflation);
    auto boxTexts = [this] {
        std::vector<std::pair<std::string, std::string>> texts;
        for (const QLineEdit* b : cg()->findChildren<QLineEdit*>())
            texts.emplace_back(b->objectName().toStdString(), b->text().toStdString());
        return texts;
    };
    const auto shownBefore = boxTexts();
    const GeneralFinance financeBefore = model().gen;
    const FinanceData nppBefore = model()[Facility::NPP].fin;
    EXPECT_EQ(at<QLineEdit>("TxtROE")->text(), "10");
    for (const char* name : {"TxtROE", "TxtEqt", "TxtDbt", "TxtBorrowInt", "TxtBorrowretYrs"}) {
        SCOPED_TRACE(name);
        QLineEdit* box = at<QLineEdit>(QLatin1String(name));
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_NE(box->palette().color(QPalette::Base), inflation->palette().color(QPalette::Base))
            << "the look of a box that takes no typing";
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), box) << "the click takes the focus";
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        settle();
        EXPECT_EQ(boxTexts(), shownBefore);
    }
    clickOn("CmdStore_CostGen");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model().gen, financeBefore);
    EXPECT_EQ(model()[Facility::NPP].fin, nppBefore);
}

// ---- the library file ----

class CostGenLibraryTest : public CostGenTest {
protected:
    void newCaseWithNames(const char* npp, const char* z2iz, const char* h2t) {
        newCase();
        state().libName(Facility::NPP) = npp;
        state().libName(Facility::Z2IZ) = z2iz;
        state().libName(Facility::H2T) = h2t;
        storeEverything();
        openFor(FacilityCode::NPP);
        ASSERT_FALSE(at("CmdUpDB_CostGen")->isHidden()) << "shown while a new case is built";
    }
    // The rates a file holds, read into a case of its own.
    std::pair<float, float> ratesIn(const std::string& path) {
        auto back = std::make_unique<CaseModel>();
        EXPECT_EQ(ReadOptionalSectionFile(path, [&](SectionReader& in) { return ReadCostGenSection(in, *back); }),
                  FileReadResult::Read);
        return {back->gen.InflRate, back->gen.DiscRate};
    }
};

TEST_F(CostGenLibraryTest, StoredRatesReadBackThroughTheFileNamedFromTheThreeLibraryNames) {
    newCaseWithNames("PWR", "", "Pipe");
    typeRate("TxtInflR", QStringLiteral("2.5"));
    typeRate("TxtRealDiscR", QStringLiteral("4"));
    clickOn("CmdUpDB_CostGen");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    const std::string path = program.file("DataBase/PWR--Pipe_GCNPP.dbf");
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(model().stored.CostGen);
    EXPECT_EQ(ratesIn(path), std::make_pair(0.025f, 0.04f));

    // The file exists now: No leaves it and the case as they were.
    typeRate("TxtRealDiscR", QStringLiteral("9"));
    const std::string before = readBytes(path);
    prompter->queueAnswer(MsgAnswer::No);
    clickOn("CmdUpDB_CostGen");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text, "Database already exist.\r\n" + path + "\r\nDo you want to overwrite?");
    EXPECT_EQ(prompter->messages[0].title, "OVIX");
    EXPECT_EQ(readBytes(path), before);
    EXPECT_FLOAT_EQ(model().gen.DiscRate, 0.04f);
}

TEST_F(CostGenLibraryTest, EmptyNamesLeaveTheirPlacesEmpty) {
    newCaseWithNames("", "", "");
    clickOn("CmdUpDB_CostGen");
    EXPECT_TRUE(std::filesystem::exists(program.file("DataBase/--_GCNPP.dbf")));
}

TEST_F(CostGenLibraryTest, ANameThatCannotBeAFileNameIsRefusedBeforeAnyFileIsTouched) {
    for (const char* bad : {"a/b", ".."}) {
        SCOPED_TRACE(bad);
        newCaseWithNames("PWR", bad, "");
        prompter->clear();
        const float rate = model().gen.DiscRate;
        typeRate("TxtRealDiscR", QStringLiteral("9"));
        clickOn("CmdUpDB_CostGen");
        ASSERT_EQ(prompter->messages.size(), 1u);
        EXPECT_EQ(prompter->messages[0].title, "Invalid name");
        EXPECT_FLOAT_EQ(model().gen.DiscRate, rate) << "nothing captured";
        std::size_t files = 0;
        if (std::filesystem::exists(program.file("DataBase")))
            for (const auto& e : std::filesystem::recursive_directory_iterator(program.file("DataBase")))
                files += e.is_regular_file() && e.path().string().find("_GCNPP") != std::string::npos;
        EXPECT_EQ(files, 0u);
        prompter->queueAnswer(MsgAnswer::No);  // the rates typed are left unstored
        mdi()->showMainPage();
        settle();
        prompter->clear();
        leaveToStart();
    }
}

// ---- the ways on ----

TEST_F(CostGenTest, EveryButtonOpensItsScreenForTheCurrentFacility) {
    readCase();
    storeEverything();
    struct Row {
        const char* button;
        const char* form;
        bool confirms;
        bool nppOnly;
    };
    const Row rows[] = {{"cmdEditCap", "frmCapCost", true, false},     {"CmdGoNext", "frmCapCost", true, false},
                        {"CmdGoNextSymbol", "frmCapCost", true, false}, {"cmdEditOM", "frmOMCost", true, false},
                        {"cmdEditDecomm", "frmDecomCost", true, false}, {"cmdEditCons", "frmConsumCost", false, false},
                        {"cmdEditFuelFront", "frmFuelCost", false, true},
                        {"cmdEditFuelBack", "frmFuelCost", false, true}};
    for (FacilityCode code : {FacilityCode::NPP, FacilityCode::Z2IZ, FacilityCode::H2T, FacilityCode::H2S}) {
        for (const Row& r : rows) {
            if (r.nppOnly && code != FacilityCode::NPP) continue;
            SCOPED_TRACE(std::string(tag(fromCode(code))) + " " + r.button);
            openFor(code);
            prompter->clear();
            if (r.confirms) prompter->queueAnswer(MsgAnswer::Yes);
            clickOn(QLatin1String(r.button));
            EXPECT_EQ(currentForm(), r.form);
            EXPECT_EQ(state().CurFacility, code);
            EXPECT_EQ(prompter->messages.size(), r.confirms ? 1u : 0u);
            if (r.confirms && !prompter->messages.empty()) {
                EXPECT_EQ(prompter->messages[0].buttons, MsgButtons::YesNoCancel);
            }
        }
    }
    // The fuel buttons choose the part of the fuel screen.
    openFor(FacilityCode::NPP);
    clickOn("cmdEditFuelBack");
    EXPECT_TRUE(mdi()->currentScreen()->findChild<QRadioButton*>("OptFEBE_1")->isChecked());
}

TEST_F(CostGenTest, TheHiddenWayToTheFlowSheetAndItsCostButtonsLeadBackForAnyFacility) {
    readCase();
    storeEverything();
    openFor(FacilityCode::NPP);
    // "Go to Flow Sheet" is never shown; its click still works.
    at<QPushButton>("cmdGoback")->click();
    settle();
    ASSERT_NE(app->flowSheet(), nullptr);
    EXPECT_EQ(mdi(), nullptr);
    app->flowSheet()->findChild<QPushButton*>(QStringLiteral("cmdCostH2S"))->click();
    settle();
    ASSERT_NE(cg(), nullptr) << currentForm();
    EXPECT_EQ(state().CurFacility, FacilityCode::H2S);
    EXPECT_EQ(cg()->windowTitle(), "General Cost Details for Hydrogen Storage facility");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
}

TEST_F(CostGenTest, TheScheduleConfirmationRoad) {
    readCase();
    storeEverything();
    model()[Facility::Z2IZ].ts.StartConstYr = 2040;
    model()[Facility::Z2IZ].ts.StartOpYr = 2043;
    model()[Facility::H2S].ts.StartOpYr = 2044;
    model()[Facility::H2S].ts.EndOpYr = 2070;

    // The storage's capital cost quotes the generation plant's years.
    openFor(FacilityCode::H2S);
    prompter->queueAnswer(MsgAnswer::Cancel);
    clickOn("cmdEditCap");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text,
              "Following time schedule will be considered:\rStart of Construction-  2040\r"
              "Start of Operation-  2043\n\nDo you want to continue?");
    EXPECT_EQ(prompter->messages[0].title, "OVIX");
    EXPECT_EQ(prompter->messages[0].icon, MsgIcon::Question);
    EXPECT_NE(cg(), nullptr) << "Cancel stays";

    // Its O&M quotes its own; No then No stays.
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::No);
    prompter->queueAnswer(MsgAnswer::No);
    clickOn("cmdEditOM");
    ASSERT_EQ(prompter->messages.size(), 2u);
    EXPECT_EQ(prompter->messages[0].text,
              "Following time schedule will be considered:\rStart of Operation-  2044\r"
              "End of Operation-  2070\n\nDo you want to continue?");
    EXPECT_EQ(prompter->messages[1].text, "Do you want to change time schedules of important events?");
    EXPECT_EQ(prompter->messages[1].buttons, MsgButtons::YesNo);
    EXPECT_NE(cg(), nullptr);

    // No then Yes: the time schedule.
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::No);
    prompter->queueAnswer(MsgAnswer::Yes);
    clickOn("cmdEditDecomm");
    EXPECT_EQ(currentForm(), "frmTimeSchOVIX");
}

// No then Yes opens the time schedule over the general-cost screen, which
// stays loaded beneath it with a rate typed and not stored: it is neither
// asked to store nor filled again. The schedule's arrow brings it back as it
// was; leaving by another road leaves it after the schedule, with its
// question.
TEST_F(CostGenTest, TheScheduleOpensOverTheGeneralCostScreenWhichStaysBeneathAsItWas) {
    readCase();
    storeEverything();
    openFor(FacilityCode::NPP);
    typeRate("TxtInflR", QStringLiteral("4.5"));
    ASSERT_FALSE(model().stored.CostGen);
    QPointer<FrmCostGen> beneath = cg();

    prompter->clear();
    prompter->queueAnswer(MsgAnswer::No);
    prompter->queueAnswer(MsgAnswer::Yes);
    clickOn("cmdEditDecomm");
    EXPECT_EQ(currentForm(), "frmTimeSchOVIX");
    EXPECT_EQ(prompter->messages.size(), 2u) << "no store question: " << ::testing::PrintToString(prompter->texts());
    ASSERT_FALSE(beneath.isNull()) << "still loaded";
    EXPECT_EQ(mdi()->screenBeneath(), beneath.data());
    EXPECT_FALSE(mdi()->menuEntry("mnuCostComp")->isVisible()) << "its menu entry stays hidden while it is loaded";

    // The schedule's arrow: the schedule is left, the screen beneath comes
    // back with the rate as typed, not filled again, not asked about.
    prompter->clear();
    sch()->findChild<QPushButton*>(QStringLiteral("CmdGoNextSymbol_0"))->click();
    settle();
    ASSERT_EQ(cg(), beneath.data());
    EXPECT_EQ(mdi()->screenBeneath(), nullptr);
    EXPECT_EQ(at<QLineEdit>(QStringLiteral("TxtInflR"))->text(), "4.5");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_FALSE(model().stored.CostGen);

    // Over it again, then the schedule's way to the main page: the schedule
    // is left, then the general-cost screen with its question; Yes stores.
    prompter->queueAnswer(MsgAnswer::No);
    prompter->queueAnswer(MsgAnswer::Yes);
    clickOn("cmdEditOM");
    ASSERT_EQ(currentForm(), "frmTimeSchOVIX");
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::Yes);
    sch()->findChild<QPushButton*>(QStringLiteral("CmdGoNext_0"))->click();
    settle();
    EXPECT_EQ(currentForm(), kMainPageForm);
    EXPECT_EQ(mdi()->screenBeneath(), nullptr);
    EXPECT_TRUE(beneath.isNull());
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{
                                     "general cost details for NPP-Z2IZ-H2T are not stored\r\rIf you have changed any "
                                     "data then please store the data.\r\rIf you don't store data, it may result in an "
                                     "error\r\rDo you want to store the data?"});
    EXPECT_TRUE(model().stored.CostGen);
    EXPECT_FLOAT_EQ(model().gen.InflRate, 0.045f);
    EXPECT_TRUE(mdi()->menuEntry("mnuCostComp")->isVisible());
}

// Both questions of the way on make No their default: Enter in Qt's real
// boxes answers No twice and the screen stays.
TEST_F(CostGenTest, EnterAnswersNoToBothScheduleQuestions) {
    readCase();
    storeEverything();
    openFor(FacilityCode::NPP);
    prompter->clear();
    prompter->queueEnter();
    prompter->queueEnter();
    clickOn("cmdEditOM");
    ASSERT_EQ(prompter->messages.size(), 2u) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(prompter->messages[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(prompter->messages[0].defaultButton, MsgAnswer::No);
    EXPECT_EQ(prompter->messages[1].text, "Do you want to change time schedules of important events?");
    EXPECT_EQ(prompter->messages[1].defaultButton, MsgAnswer::No);
    EXPECT_TRUE(prompter->allAnswersUsed());
    EXPECT_EQ(currentForm(), "frmCostGen");
}

TEST_F(CostGenTest, UnstoredRatesAreAskedAboutBeforeTheCapitalCostLoadsButAfterTheFuelScreenLoads) {
    readCase();
    storeEverything();
    openFor(FacilityCode::NPP);
    model().stored.CostGen = false;
    prompter->queueAnswer(MsgAnswer::Yes);  // the schedule
    prompter->queueAnswer(MsgAnswer::No);   // the store question
    clickOn("cmdEditCap");
    ASSERT_EQ(prompter->messages.size(), 2u);
    EXPECT_EQ(prompter->messages[1].text.rfind("general cost details for NPP-Z2IZ-H2T are not stored", 0), 0u);
    EXPECT_EQ(currentForm(), "frmCapCost");

    openFor(FacilityCode::NPP);
    log.clear();
    prompter->queueAnswer(MsgAnswer::No);
    clickOn("cmdEditFuelFront");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "fuel load");
    EXPECT_EQ(log[1].rfind("message: general cost details", 0), 0u);
    EXPECT_TRUE(mdi()->currentScreen()->findChild<QRadioButton*>("OptFEBE_0")->isChecked());
}


// ---- end to end ----

// A facility's levelised hydrogen cost from a run: its parts added.
float segmentCost(const H2CostParts& p) {
    float sum = 0;
    for (const std::optional<float>& part : {p.Debt, p.Equity, p.Fuel, p.Consum, p.OM, p.Refurb, p.Decom})
        sum += part.value_or(0);
    return sum;
}

struct Levelised {
    std::array<float, 4> hydrogen;  // NPP's part, Z2IZ, H2S, H2T
    float electricity;
    float credit;
};

TEST_F(CostGenTest, AHigherDiscountRateStoredHereRaisesEveryFacilitysLevelisedCostButNotTheCredit) {
    auto estimate = [this] {
        prompter->clear();
        find<QPushButton>(QStringLiteral("CmdQuickEst"))->click();
        settle();
        const RunResults& r = model().results;
        return Levelised{{segmentCost(r.H2CostNPP), segmentCost(r.H2CostZ2IZ), segmentCost(r.H2CostH2S),
                          segmentCost(r.H2CostH2T)},
                         r.ElecCost.Total,
                         model().bp.ByProductCredit};
    };
    auto readFourFacilities = [this](float discRate) {
        readCaseFile("Sample_FourFacilities.cas", [discRate](CaseModel& m) { m.gen.DiscRate = discRate; });
    };
    // What the estimate must give: the case with 8 % written into its file.
    readFourFacilities(0.08f);
    const Levelised expected = estimate();
    leaveToStart();

    readFourFacilities(0.05f);
    const Levelised before = estimate();
    for (float h : before.hydrogen) ASSERT_GT(h, 0) << ::testing::PrintToString(prompter->texts());
    // The by-product credit by hand: the by-products' yearly revenue over the
    // plant's yearly hydrogen; the discounting of both cancels.
    const BPCostData& bp = model().bp;
    const TechDetZ2IZ& t = model().techZ2IZ;
    double revenue = 0;
    for (int i = 1; i <= bp.NByProd; ++i) revenue += static_cast<double>(bp.BPAnnualProd[i]) * bp.BPRate[i];
    const double output = static_cast<double>(t.CapacityFactor) / 100 * t.RatedAnnualProd * t.AvailFactor / 100 * t.Units;
    ASSERT_GT(revenue, 0);
    const double credit = revenue / output;
    EXPECT_NEAR(before.credit, credit, credit * 1e-5);

    openSchedule();
    press("CmdGoNextSymbol_0");
    ASSERT_NE(cg(), nullptr);
    typeRate("TxtRealDiscR", QStringLiteral("8"));
    clickOn("CmdStore_CostGen");
    menu("mnuMainPage");
    ASSERT_NE(page(), nullptr);
    const Levelised after = estimate();

    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(after.hydrogen[k], expected.hydrogen[k]) << k;
        EXPECT_GT(after.hydrogen[k], before.hydrogen[k]) << k << ": capital is dearer at a higher rate";
    }
    EXPECT_FLOAT_EQ(after.electricity, expected.electricity);
    EXPECT_GT(after.electricity, before.electricity);
    EXPECT_NEAR(after.credit, credit, credit * 1e-5);
}

// The generation plant alone of calc/hand_case.h, 10 years of operation,
// with 7,200,000 kg of oxygen sold at 0.05 a year and no inflation, so real
// and nominal rates agree (a case file holds no choice between them); its
// discount rate moved here from 0 to 10 % (d = 1 / 1.1, H = 900,000 kg a year):
//   r = 0:   PV_H = 10 x 900,000 = 9,000,000 kg; equity 9,000,000 / PV_H = 1;
//            O&M 0.5; decommissioning 900,000 / PV_H = 0.1.
//   r = 0.1: 1 + d + ... + d^9 = (1 - 1.1^-10) x 11 = 6.7590238,
//            PV_H = 6,083,121.4 kg; equity 9,900,000 / PV_H = 1.6274539;
//            O&M 0.5; decommissioning 900,000 x 1.1^-10 / PV_H
//            = 346,988.96 / PV_H = 0.0570413.
//   by-product credit at either rate: 360,000 / 900,000 = 0.4 (the oxygen
//   and the hydrogen are discounted alike).
TEST_F(CostGenTest, ADiscountRateStoredHereGivesTheHandWorkedCostAndLeavesTheCredit) {
    auto m = plantAwayByHand(0.0f, 0.0f, 1, 10);
    BPCostData& bp = m->bp;
    bp.NByProd = 1;
    bp.BPDesc[1] = "Oxygen";
    bp.BPUnit[1] = "kg";
    bp.BPAnnualProd[1] = 7.2e6f;
    bp.BPRate[1] = 0.05f;
    readCaseModel(*m);
    estimateOnMainPage();
    expectGenerationCostByHand(1.0f, 0.5f, 0.1f);
    EXPECT_NEAR(model().bp.ByProductCredit, 0.4f, 2e-6f);

    openSchedule();
    press("CmdGoNextSymbol_0");
    ASSERT_NE(cg(), nullptr) << currentForm();
    EXPECT_EQ(at<QLineEdit>("TxtRealDiscR")->text(), "0");
    typeRate("TxtRealDiscR", QStringLiteral("10"));
    clickOn("CmdStore_CostGen");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_FLOAT_EQ(model().gen.DiscRate, 0.1f);
    menu("mnuMainPage");
    estimateOnMainPage();
    EXPECT_FLOAT_EQ(model().gen.DiscRate, 0.1f) << "the main page keeps the rate stored here";
    expectGenerationCostByHand(1.6274539f, 0.5f, 0.0570413f);
    EXPECT_NEAR(model().bp.ByProductCredit, 0.4f, 2e-6f);
}

}  // namespace
}  // namespace ovix::test
