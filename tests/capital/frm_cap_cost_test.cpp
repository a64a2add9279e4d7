// The capital-cost screen opened by its real road on the shipped sample case:
// its modes per facility, the total in its unit, the store question, and the
// pictures of it at the two screen sizes.

#include <cstdlib>
#include <limits>

#include <QApplication>
#include <QFontInfo>
#include <QScrollBar>

#include "cap_cost_fixture.h"
#include "files/case_file.h"
#include "files/library.h"

namespace ovix::test {
namespace {

using CapCostScreenTest = CapCostTest;

// What each facility's screen says of itself.
TEST_F(CapCostScreenTest, OpensFromTheMenuWithTheFacilitysCaptionsAndGivesItsEntryBack) {
    readSampleCase();
    struct C {
        Facility f;
        const char* menuEntry;
        const char* caption;
        const char* store;
    };
    const C cases[] = {
        {Facility::NPP, "mnuCCNPP", "Details of Capital Cost of Nuclear Power Plant", "Store Capital Cost details of NPP"},
        {Facility::Z2IZ, "mnuCCH2GP", "Details of Capital Cost of Hydrogen Generation and Storage Plant",
         "Store Capital Cost details of Z2IZ"},
        {Facility::H2S, "mnuCCH2S", "Details of Capital Cost of Hydrogen Storage Plant",
         "Store Capital Cost details of H2S"},
        {Facility::H2T, "mnuCCH2T", "Details of Capital Cost of Hydrogen Transportation and Distribution",
         "Store Capital Cost details of H2T"},
    };
    for (const C& c : cases) {
        // Leaving the screen before asks about an unstored capital cost: No.
        for (int i = 0; i < 2; ++i) prompter->queueAnswer(MsgAnswer::No);
        ASSERT_NE(open(c.f), nullptr) << c.menuEntry;
        EXPECT_EQ(screen()->windowTitle().toStdString(), c.caption);
        EXPECT_EQ(text("CmdStore_CapCost"), c.store);
        EXPECT_FALSE(mdi()->menuEntry(c.menuEntry)->isVisible());
        EXPECT_FALSE(shown("CmdUpDB_CapCost")) << "a case read from a file";
        EXPECT_EQ(state().HelpContextId, 52);
        prompter->clear();
    }
    for (int i = 0; i < 2; ++i) prompter->queueAnswer(MsgAnswer::No);
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    for (const char* e : {"mnuCCNPP", "mnuCCH2GP", "mnuCCH2S", "mnuCCH2T"}) EXPECT_TRUE(mdi()->menuEntry(e)->isVisible());
}

// Every facility in every way of giving the cost: what the screen shows,
// and the total the store takes into the case.
TEST_F(CapCostScreenTest, ModesPerFacilityShowTheirControlsAndCaptureTheirTotal) {
    readSampleCase();
    const float thermal = model().techNPP.ThermalPower;
    const float rated = model().techZ2IZ.RatedAnnualProd;
    ASSERT_GT(thermal, 0);
    ASSERT_GT(rated, 0);
    enum Mode { Typed, BuiltIn, Heads };
    struct C {
        Facility f;
        Mode mode;
        const char* label;  // lblSpCapCost shown, or nullptr when hidden
        bool param;         // cmdParam shown
        bool components;    // cmdBCComp shown
    };
    const C cases[] = {
        {Facility::NPP, Typed, "Capital cost of nuclear power plant", false, false},
        {Facility::NPP, BuiltIn, "Specific capital cost of nuclear power plant", false, false},
        {Facility::NPP, Heads, nullptr, false, true},
        {Facility::Z2IZ, Typed, "Capital cost of hydrogen storage plant", false, false},
        {Facility::Z2IZ, BuiltIn, "Specific capital cost of hydrogen generation plant", false, false},
        {Facility::Z2IZ, Heads, nullptr, false, true},
        {Facility::H2S, Typed, "   Capital cost for hydrogen storage facility", false, false},
        {Facility::H2S, BuiltIn, nullptr, true, false},
        {Facility::H2S, Heads, nullptr, false, true},
        {Facility::H2T, Typed, "Capital cost of hydrogen transportation", false, false},
        {Facility::H2T, BuiltIn, nullptr, true, false},
        {Facility::H2T, Heads, nullptr, false, true},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(std::string(tag(c.f)) + " mode " + std::to_string(c.mode));
        CapCostData& k = cap(c.f);
        ASSERT_NE(openWith(c.f,
                           [&] {
                               k.CapCostBuiltIn = c.mode == Typed ? 0 : 1;
                               k.CapCostOption = c.mode == Heads ? 1 : 0;
                               k.TotCapCost = 7.5e8f;
                               k.SpCapCost = 2000;
                               k.NMainHeads = 2;
                               k.MainHeadDesc[1] = "Civil";
                               k.MainHeadDesc[2] = "Plant";
                               k.NSubHeads[1] = k.NSubHeads[2] = 1;
                               k.SubHeadCost(1, 1) = k.MainHeadCost[1] = 1.25e8f;
                               k.SubHeadCost(2, 1) = k.MainHeadCost[2] = 2.5e8f;
                               if (c.mode == Heads) k.TotCapCost = 3.75e8f;
                           }),
                  nullptr);
        EXPECT_EQ(get<QCheckBox>("chkCapCostCal")->isChecked(), c.mode != Typed);
        EXPECT_EQ(shown("OptCapCost_0"), c.mode != Typed);
        if (c.mode != Typed) {
            EXPECT_TRUE(get<QRadioButton>(c.mode == Heads ? "OptCapCost_1" : "OptCapCost_0")->isChecked());
        }
        EXPECT_EQ(shown("lblSpCapCost"), c.label != nullptr);
        if (c.label) {
            EXPECT_EQ(text("lblSpCapCost"), c.label);
        }
        EXPECT_EQ(shown("cmdParam"), c.param);
        EXPECT_EQ(shown("cmdBCComp"), c.components);
        EXPECT_TRUE(shown("cmdBCCF"));
        EXPECT_FALSE(shown("FrameCCMH"));
        EXPECT_FALSE(shown("FrameBCCF"));
        EXPECT_FALSE(shown("FrameOthBCDet"));

        prompter->clear();
        press("CmdStore_CapCost");
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        float expected = 7.5e8f;
        if (c.mode == Heads) expected = 3.75e8f;
        if (c.mode == BuiltIn && c.f == Facility::NPP) expected = static_cast<float>(2000.0 * thermal);
        if (c.mode == BuiltIn && c.f == Facility::Z2IZ) expected = static_cast<float>(2000.0 * rated);
        if (c.mode == BuiltIn && c.f == Facility::H2S)
            expected = model().storageEq.CompressorCost + model().storageEq.TankCost;  // compressed gas
        if (c.mode == BuiltIn && c.f == Facility::H2T)
            expected = model().transportEq.CompressorCost + model().transportEq.PipelineCost;  // pipeline
        EXPECT_FLOAT_EQ(k.TotCapCost, expected);
        EXPECT_GT(k.TotCapCost, 0);
        EXPECT_TRUE(model().stored[c.f].CapCost);
        EXPECT_EQ(k.CapCostBuiltIn, c.mode == Typed ? 0 : 1);
    }
}

// The total keeps every digit behind its rounded display, in every unit.
TEST_F(CapCostScreenTest, TotalShownInMillionsIsCapturedAtFullPrecision) {
    readSampleCase();
    openWith(Facility::Z2IZ, [&] { cap(Facility::Z2IZ).CapCostBuiltIn = 0; });
    typeTotal(QStringLiteral("1234567891"));
    EXPECT_EQ(text("TxtSpCapCost"), "1.23E+9");
    EXPECT_EQ(text("TxtTotalCC"), "1234.57");
    EXPECT_EQ(text("lblNote"), "Million USD");
    EXPECT_FALSE(model().stored[Facility::Z2IZ].CapCost);
    press("CmdStore_CapCost");
    EXPECT_EQ(cap(Facility::Z2IZ).TotCapCost, 1234567936.0f) << "the 4-byte value nearest 1,234,567,891";
    EXPECT_EQ(1234567936.0f, static_cast<float>(1234567891.0));

    chooseUnit(0);
    EXPECT_EQ(text("TxtTotalCC"), "1234567891");
    EXPECT_EQ(text("lblNote"), "USD");
    chooseUnit(1);
    EXPECT_EQ(text("TxtTotalCC"), "1234.57");
    press("CmdStore_CapCost");
    EXPECT_EQ(cap(Facility::Z2IZ).TotCapCost, 1234567936.0f);
    EXPECT_TRUE(model().stored[Facility::Z2IZ].CapCost);
}

// A typed total that is no number is refused and the box keeps its value.
TEST_F(CapCostScreenTest, RefusedTotalKeepsTheShownValue) {
    readSampleCase();
    openWith(Facility::NPP, [&] {
        cap(Facility::NPP).CapCostBuiltIn = 0;
        cap(Facility::NPP).TotCapCost = 5e9f;
    });
    press("CmdStore_CapCost");
    prompter->clear();
    typeTotal(QStringLiteral("-4"));
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].title, kEntryRefusedTitle);
    EXPECT_EQ(text("TxtSpCapCost"), "5E+9");
    EXPECT_EQ(text("TxtTotalCC"), "5000");
    EXPECT_TRUE(model().stored[Facility::NPP].CapCost);
}

// Unticking the built-in box and leaving without storing gives the box its
// value back; a Yes keeps the new one.
TEST_F(CapCostScreenTest, BuiltInBoxIsUndoneWhenLeftUnstored) {
    readSampleCase();
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        openWith(Facility::NPP, [&] {
            cap(Facility::NPP).CapCostBuiltIn = 1;
            cap(Facility::NPP).CapCostOption = 0;
        });
        get<QCheckBox>("chkCapCostCal")->click();
        EXPECT_EQ(cap(Facility::NPP).CapCostBuiltIn, 0);
        prompter->clear();
        prompter->queueAnswer(answer);
        press("CmdGoNext");
        ASSERT_EQ(prompter->messages.size(), 1u);
        EXPECT_EQ(prompter->messages[0].text.substr(0, 40), "Capital cost details for NPP are not sto");
        EXPECT_EQ(cap(Facility::NPP).CapCostBuiltIn, answer == MsgAnswer::Yes ? 0 : 1);
    }
}

// Pictures of every facility's screen at the two screen sizes, for a reader
// to look at: written only when OVIX_SCREENSHOT_DIR names a folder.
TEST_F(CapCostScreenTest, Pictures) {
    const char* dir = std::getenv("OVIX_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "OVIX_SCREENSHOT_DIR not set";
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPointSizeF(8.0);
    QApplication::setFont(font);
    qApp->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 7px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px;"
        " padding: 0px 2px; }"));
    for (auto [w, h] : {std::pair{1280, 1024}, std::pair{1024, 768}}) {
        start({w, h});
        clearRecords();
        readSampleCase();
        mdi()->resize(w, h - 40);
        for (Facility f : kAllFacilities) {
            prompter->queueAnswer(MsgAnswer::No);
            prompter->queueAnswer(MsgAnswer::No);
            open(f);
            settle();
            const std::string name = std::string(dir) + "/capcost_" + std::string(tag(f)) + "_" + std::to_string(w) + ".png";
            mdi()->grab().save(QString::fromStdString(name));
            if (f == Facility::H2S) {
                press("cmdParam");
                mdi()->grab().save(QString::fromStdString(std::string(dir) + "/capcost_H2S_param_" + std::to_string(w) + ".png"));
            }
            if (f == Facility::Z2IZ) {
                get<QRadioButton>("OptCapCost_1")->click();
                press("cmdBCComp");
                for (const char* head : {"Civil works", "Electrolysers", "Balance of plant"}) {
                    press("CmdAddMainHead");
                    get<QLineEdit>("TxtAddMainHead")->setText(QString::fromLatin1(head));
                    press("CmdOK");
                }
                clickAt(get<CellGrid>("FGCCMH"), 2, 2);
                press("CmdAddSubHead");
                get<QLineEdit>("TxtAddMainHead")->setText(QStringLiteral("Stacks"));
                press("CmdOK");
                clickAt(get<CellGrid>("FGCCSH"), 1, 1);
                typeIntoEditor(QStringLiteral("123456789012"));
                mdi()->grab().save(QString::fromStdString(std::string(dir) + "/capcost_Z2IZ_heads_" + std::to_string(w) + ".png"));
            }
            if (f == Facility::NPP) {
                press("cmdBCCF");
                mdi()->grab().save(QString::fromStdString(std::string(dir) + "/capcost_NPP_cashflow_" + std::to_string(w) + ".png"));
            }
        }
    }
    qApp->setStyleSheet(QString());
    QApplication::setFont(QFont());
}

}  // namespace
}  // namespace ovix::test

namespace ovix::test {
namespace {

// Help shows the screen's page; afterwards the help context is the main
// page's until the screen is activated again.
TEST_F(CapCostScreenTest, HelpShowsItsPageThenHandsBackToTheMainPage) {
    readSampleCase();
    open(Facility::H2T);
    press("cmdHlpCapCostDet");
    press("cmdHlpCapCostDet");
    EXPECT_EQ(help.shown, (std::vector<int>{52, 4})) << "a case read from a file";
}

// Scroll bars come only with a display smaller than 1024 x 768, and move
// the screen's parts by half its width.
TEST_F(CapCostScreenTest, ScrollBarsOnlyBelowTheDesignDisplay) {
    for (auto [w, h, hBar, vBar] : {std::tuple{1024, 768, false, false}, std::tuple{1023, 768, true, false},
                                    std::tuple{1024, 700, false, true}}) {
        start({w, h});
        clearRecords();
        readSampleCase();
        open(Facility::NPP);
        EXPECT_EQ(shown("HScroll1"), hBar) << w << "x" << h;
        EXPECT_EQ(shown("VScroll1"), vBar) << w << "x" << h;
        if (vBar) {
            QWidget* frame = get("FrameCapCost");
            get<QScrollBar>("VScroll1")->setValue(1);
            EXPECT_EQ(frame->y(), tw(480 - pixelsToTwips(screen()->width()) / 2));
        }
    }
}

}  // namespace
}  // namespace ovix::test

namespace ovix::test {
namespace {

// In a new case the library button stores the screen and writes the
// facility's capital-cost file, asking before it replaces one.
TEST_F(CapCostScreenTest, UpdateDatabaseStoresThenWritesTheLibraryFileAfterAsking) {
    newCase();
    tick(Facility::NPP);
    loadShippedEntry(Facility::NPP);
    clearRecords();
    open(Facility::NPP);
    ASSERT_TRUE(shown("CmdUpDB_CapCost"));
    EXPECT_EQ(text("CmdUpDB_CapCost"), "Update Database of Capital Cost Components of NPP");
    const std::string file = program.file("DataBase/NPP/PWR1000/PWR1000_CCNPP.dbf");
    const auto written = std::filesystem::last_write_time(file);
    prompter->queueAnswer(MsgAnswer::No);
    press("CmdUpDB_CapCost");
    ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(prompter->messages[0].text, "Database already exist.\r\n" + file + "\r\nDo you want to overwrite?");
    EXPECT_EQ(std::filesystem::last_write_time(file), written);
    EXPECT_TRUE(model().stored[Facility::NPP].CapCost) << "stored before the library is asked";
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::Yes);
    press("CmdUpDB_CapCost");
    EXPECT_EQ(prompter->messages.size(), 1u);
    EXPECT_TRUE(prompter->allAnswersUsed());
}

// The library file holds the heads and no total, as the case file does: an
// entry written from a capital given at component level loads as the sum of
// its heads. The shipped NPP entry given a major head "Civil" of one sub
// head of 300,000,000 and a major head "Pipeline" of none: 300,000,000 on
// the screen, in the case, and loaded again from the library.
TEST_F(CapCostScreenTest, ALibraryEntryGivenAtComponentLevelLoadsAsTheSumOfItsHeads) {
    newCase();
    tick(Facility::NPP);
    loadShippedEntry(Facility::NPP);
    clearRecords();
    ASSERT_NE(open(Facility::NPP), nullptr);
    if (!get<QCheckBox>("chkCapCostCal")->isChecked()) get<QCheckBox>("chkCapCostCal")->click();
    get<QRadioButton>("OptCapCost_1")->click();
    press("cmdBCComp");
    insertHeadNamed("CmdAddMainHead", "Civil");
    insertHeadNamed("CmdAddMainHead", "Pipeline");
    clickAt(get<CellGrid>("FGCCMH"), 1, 2);
    insertHeadNamed("CmdAddSubHead", "Site");
    typeIntoCell(get<CellGrid>("FGCCSH"), 1, 1, QStringLiteral("300000000"));
    EXPECT_EQ(text("TxtTotalCC"), "300000000");
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::Yes);
    press("CmdUpDB_CapCost");
    EXPECT_TRUE(prompter->allAnswersUsed());
    EXPECT_EQ(cap(Facility::NPP).TotCapCost, 3e8f);
    leaveToMainPage();
    EXPECT_EQ(cell(Facility::NPP, 7), "3.00E+8");

    // The entry read again, as a load reads it, into a copy of the case
    // given another capital.
    cap(Facility::NPP).CapCostOption = 0;
    cap(Facility::NPP).NMainHeads = 0;
    cap(Facility::NPP).TotCapCost = 1;
    const std::unique_ptr<CaseModel> loaded = TrialLoadLibrary(model(), state(), Facility::NPP, "PWR1000");
    const CapCostData& k = (*loaded)[Facility::NPP].cap;
    EXPECT_EQ(k.CapCostOption, 1);
    ASSERT_EQ(k.NMainHeads, 2);
    EXPECT_EQ(k.MainHeadDesc[2], "Pipeline");
    EXPECT_EQ(k.NSubHeads[2], 0);
    EXPECT_EQ(k.TotCapCost, 3e8f);
}

}  // namespace
}  // namespace ovix::test

namespace ovix::test {
namespace {

// A total shown with three significant digits is stored with all of them.
TEST_F(CapCostScreenTest, TypedTotalShownRoundedIsStoredWhole) {
    readSampleCase();
    openWithTypedTotal(Facility::Z2IZ, 456.789f);
    EXPECT_EQ(text("TxtSpCapCost"), "4.57E+2");
    EXPECT_EQ(text("TxtTotalCC"), "456.79");
    press("CmdStore_CapCost");
    EXPECT_EQ(cap(Facility::Z2IZ).TotCapCost, 456.789f);
}

// A typed total held in the case's 4-byte field (1234.56) and shown
// rounded: a look at it in the editor, accepted with nothing typed, leaves
// the total box showing the figure as typed, not the 8-byte widening of
// its field (1234.56005859375), and the store keeps the figure.
TEST_F(CapCostScreenTest, ATypedTotalLookedAtShowsTheFigureAsTyped) {
    readSampleCase();
    openWithTypedTotal(Facility::NPP, 1234.56f);
    EXPECT_EQ(text("TxtSpCapCost"), "1.23E+3");
    EXPECT_EQ(text("TxtTCC"), "1234.56");
    QTest::mouseClick(get<QLineEdit>("TxtSpCapCost"), Qt::LeftButton);
    auto* editor = get<QLineEdit>("TxtEditCost");
    ASSERT_TRUE(editor->isVisible());
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(text("TxtTCC"), "1234.56");
    press("CmdStore_CapCost");
    EXPECT_EQ(cap(Facility::NPP).TotCapCost, 1234.56f);
}

// A typed total whose shown text is not the figure held (the largest
// 4-byte figure, 3.4028235E+38, shown "3.40E+38"; 12345678 shown
// "1.23E+7"): the editor opened over it and Enter pressed with nothing
// typed keeps the figure, the store says nothing and the case's text is
// what it was, byte for byte.
TEST_F(CapCostScreenTest, EnterWithNothingTypedKeepsATypedTotal) {
    readSampleCase();
    for (const float total : {std::numeric_limits<float>::max(), 12345678.0f}) {
        SCOPED_TRACE(total);
        openWithTypedTotal(Facility::NPP, total);
        const std::string caseText = WriteCaseBytes(model());
        QTest::mouseClick(get<QLineEdit>("TxtSpCapCost"), Qt::LeftButton);
        auto* editor = get<QLineEdit>("TxtEditCost");
        ASSERT_TRUE(editor->isVisible());
        prompter->clear();
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
        press("CmdStore_CapCost");
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(cap(Facility::NPP).TotCapCost, total);
        EXPECT_EQ(WriteCaseBytes(model()), caseText);
    }
}

// A total typed as the largest 4-byte figure, 3.4028234E+38, is held as
// 3.4028235E+38 and filed at the rate of 1 in 15 digits as
// 3.40282346638529E+38 US dollars, which reads as more than any 4-byte
// field holds: it is refused where it is typed, with the rule it breaks,
// and the total shown and stored stays the one held.
TEST_F(CapCostScreenTest, ATypedTotalNoCaseFileGivesBackIsRefusedWhereItIsTyped) {
    readSampleCase();
    openWithTypedTotal(Facility::NPP, 4.5e9f);
    ASSERT_EQ(model().exchangeRate(), 1.0);
    const std::string cur = model().currency.SelectedCurrency;
    const std::string shown = text("TxtTCC");
    prompter->clear();
    typeTotal(QStringLiteral("3.4028234e38"));
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{"The figure entered for \"Capital cost of nuclear power plant\", "
                                       "3.4028235E+38 " + cur + ", is 3.4028234663852886E+38 US dollars at the "
                                       "exchange rate 1, which a data file writes to 15 significant digits as "
                                       "3.40282346638529E+38, more than a data file holds (at most "
                                       "3.4028234663852886E+38 US dollars): the file could not be read back.\r\r"
                                       "Please enter a smaller figure.\r\rThe previous value is kept."});
    ASSERT_FALSE(prompter->messages.empty());
    EXPECT_EQ(prompter->messages[0].title, kEntryRefusedTitle);
    EXPECT_EQ(text("TxtTCC"), shown);
    press("CmdStore_CapCost");
    EXPECT_EQ(cap(Facility::NPP).TotCapCost, 4.5e9f);
}

// A specific cost typed into its box is checked when the box is left: a
// negative one is refused and the box shows the one it held.
TEST_F(CapCostScreenTest, NegativeSpecificCostIsRefusedAndTheHeldOneShownAgain) {
    readSampleCase();
    openWith(Facility::NPP, [&] {
        cap(Facility::NPP).CapCostBuiltIn = 1;
        cap(Facility::NPP).CapCostOption = 0;
        cap(Facility::NPP).SpCapCost = 2000;
    });
    const double total = screen()->totalHeld();
    EXPECT_EQ(text("TxtSpCapCost"), "2000");
    prompter->clear();
    typeIntoBox(QStringLiteral("TxtSpCapCost"), QStringLiteral("-5"));
    QTest::keyClick(get<QLineEdit>("TxtSpCapCost"), Qt::Key_Return);
    settle();
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].title, kEntryRefusedTitle);
    EXPECT_EQ(text("TxtSpCapCost"), "2000");
    EXPECT_EQ(screen()->totalHeld(), total);
    press("CmdStore_CapCost");
    EXPECT_FLOAT_EQ(cap(Facility::NPP).SpCapCost, 2000);
}

// 1E+35 USD/MWth over 3411.1 MWth is a capital cost of 3.4111E+38, beyond
// the largest 4-byte figure (3.4028235E+38): the specific cost is refused
// where it is typed, whether Enter or a store takes it, with the kept cost
// and its total of 2000 x 3411.1 = 6822200 shown and stored, never inf.
// 9.9E+34 gives 3.377E+38, which is held.
TEST_F(CapCostScreenTest, ASpecificCostWhoseCapitalCostNoFourByteFieldHoldsIsRefused) {
    readSampleCase();
    openWith(Facility::NPP, [&] {
        model().techNPP.ThermalPower = 3411.1f;
        cap(Facility::NPP).CapCostBuiltIn = 1;
        cap(Facility::NPP).CapCostOption = 0;
        cap(Facility::NPP).TotCapCost = 6822200;
        cap(Facility::NPP).SpCapCost = 2000;
    });
    ASSERT_EQ(text("TxtSpCapCost"), "2000");
    const double total = screen()->totalHeld();
    ASSERT_NEAR(total, 6822200, 0.5) << "one 4-byte step of the rating's";
    const std::vector<std::string> refused{
        "The capital cost of NPP cannot be worked out:\ra value worked out from the values entered is too large."
        "\r\rThe previous value is kept."};
    for (const bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "Enter" : "Store");
        prompter->clear();
        typeIntoBox(QStringLiteral("TxtSpCapCost"), QStringLiteral("1e35"));
        if (enter) {
            QTest::keyClick(get<QLineEdit>("TxtSpCapCost"), Qt::Key_Return);
            settle();
        } else {
            press("CmdStore_CapCost");
        }
        EXPECT_EQ(prompter->texts(), refused);
        EXPECT_EQ(prompter->messages[0].title, kEntryRefusedTitle);
        EXPECT_EQ(text("TxtSpCapCost"), "2000");
        EXPECT_EQ(screen()->totalHeld(), total);
    }
    EXPECT_EQ(cap(Facility::NPP).SpCapCost, 2000.0f);
    EXPECT_EQ(cap(Facility::NPP).TotCapCost, 6822200.0f);

    prompter->clear();
    typeIntoBox(QStringLiteral("TxtSpCapCost"), QStringLiteral("9.9e34"));
    press("CmdStore_CapCost");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_FLOAT_EQ(cap(Facility::NPP).TotCapCost, 3.376989e38f);
}

}  // namespace
}  // namespace ovix::test

namespace ovix::test {
namespace {

// The total and the NPP's share of it for electricity are worked out, never
// typed: each looks read-only (the window's face, as every box that takes
// no typing, not the white or tinted face of a box typed into) and takes
// the focus when clicked, so keys typed after the click change no box, not
// the equity box typed in before.
TEST_F(CapCostScreenTest, TheWorkedOutBoxesTakeTheFocusAndTheTypingChangesNoBox) {
    readSampleCase();
    ASSERT_NE(open(Facility::NPP), nullptr);
    screen()->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen()->window()));
    QLineEdit* equity = get<QLineEdit>("TxtEqt");
    QTest::mouseClick(equity, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), equity);
    auto boxTexts = [this] {
        std::vector<std::pair<std::string, std::string>> texts;
        for (const QLineEdit* b : screen()->findChildren<QLineEdit*>())
            texts.emplace_back(b->objectName().toStdString(), b->text().toStdString());
        return texts;
    };
    const auto before = boxTexts();
    const bool stored = model().stored[Facility::NPP].CapCost;
    for (const char* name : {"TxtTotalCC", "TxtCCFractionEle"}) {
        SCOPED_TRACE(name);
        QLineEdit* box = get<QLineEdit>(name);
        ASSERT_TRUE(shown(name));
        EXPECT_TRUE(box->isReadOnly());
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            EXPECT_EQ(box->palette().color(group, QPalette::Base), box->palette().color(group, QPalette::Window));
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), box) << "the click takes the focus";
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        settle();
        EXPECT_EQ(boxTexts(), before);
    }
    EXPECT_EQ(model().stored[Facility::NPP].CapCost, stored);
}

}  // namespace
}  // namespace ovix::test
