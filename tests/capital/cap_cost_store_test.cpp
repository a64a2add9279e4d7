// The capital-cost store on the real screen: the built-in formulas of
// storage and transport chosen and stored without opening their grids, a
// capital given at component level, and the case estimated, written, read
// back and estimated again; the tax rate a case stored with is one the
// estimate takes; and the unit list that stays while its drop-down is open.

#include <algorithm>
#include <filesystem>

#include <QFocusEvent>

#include "base/numtext.h"
#include "cap_cost_fixture.h"
#include "common/gestures.h"

namespace ovix::test {
namespace {

class CapCostStoreTest : public CapCostEstimateTest {
protected:
    // The sum of the storage method's or the transport type's equipment.
    float equipmentSum(Facility f) {
        const StorageEquipmentH2S& s = model().storageEq;
        const TransportEquipmentH2T& t = model().transportEq;
        if (f == Facility::H2S) {
            switch (model().techH2S.StorageMethod) {
                case kCompressedGas: return s.TankCost + s.CompressorCost;
                case kLiquefaction: return s.DewarCost + s.LiquefierCost;
                default: return s.HydrideStoreCost;
            }
        }
        return model().techH2T.TransportType == kPipeline ? t.CompressorCost + t.PipelineCost : t.VehiclesCost;
    }
};

// The main page's row of each facility's capital cost.
int capitalRow(Facility f) {
    switch (f) {
        case Facility::NPP: return 7;
        case Facility::Z2IZ: return 5;
        case Facility::H2S: return 4;
        case Facility::H2T: return 2;
    }
    return 0;
}

// What the store says of a major head without sub heads: the total that
// follows from its counting 0.
std::string withoutSubHeads(Facility f, const std::string& head, const std::string& total) {
    return "You have to enter following data:\r\rPlease enter \"minor heads for major head " + head +
           "\".\r\rWithout minor heads the major head \"" + head + "\" costs 0, and the capital cost of " +
           std::string(tag(f)) + " is " + total + " USD.";
}

// A typed total of 375,000,000, then "Use built-in features" ticked and the
// store pressed with the equipment grids never opened: the case holds the
// equipment's sum, and the case file, which computes that sum again when it
// is read, gives the same estimate.
TEST_F(CapCostStoreTest, BuiltInEquipmentStoredUnopenedHoldsTheEquipmentSumThroughTheCaseFile) {
    readSampleCase();
    for (const Facility f : {Facility::H2S, Facility::H2T}) {
        SCOPED_TRACE(tag(f));
        openWith(f, [&] {
            cap(f).CapCostBuiltIn = 0;
            cap(f).CapCostOption = 0;
            cap(f).TotCapCost = 3.75e8f;
        });
        ASSERT_EQ(text("TxtSpCapCost"), "3.75E+8");
        get<QCheckBox>("chkCapCostCal")->click();
        ASSERT_TRUE(get<QRadioButton>("OptCapCost_0")->isChecked());
        ASSERT_FALSE(shown(f == Facility::H2S ? "FrameCCH2S" : "FrameCCH2T"));
        prompter->clear();
        press("CmdStore_CapCost");
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_TRUE(model().stored[f].CapCost);
        EXPECT_EQ(cap(f).CapCostBuiltIn, 1);
        const float sum = equipmentSum(f);
        EXPECT_GT(sum, 0);
        EXPECT_NE(sum, 3.75e8f);
        EXPECT_EQ(cap(f).TotCapCost, sum);
        // The screen shows the total it stored.
        EXPECT_EQ(screen()->totalHeld(), static_cast<double>(sum));
    }

    const std::vector<std::string> completed{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                             "H2S seamless completed", "H2T seamless completed"};
    ASSERT_EQ(estimate(), completed);
    const std::vector<std::string> before = resultsGrid();

    storeAndReadBack("BuiltIn.cas");
    ASSERT_EQ(estimate(), completed);
    EXPECT_EQ(resultsGrid(), before);
}

// A total given as a specific cost is the specific cost shown times the
// capacity: one figure on the capital screen, the main page, the estimate
// and the case file, read back alike; a look at the screen and a store with
// nothing typed change no byte of the case. The sample's plants:
//  hydrogen plant of 5E+07 kg a year, whose case holds no specific cost, a
//  typed total of 123,456,789 turned into a specific cost when the specific
//  cost is chosen: 123456789 / 5E+07 = 2.46913578, to 4 decimals
//  2.4691, and 2.4691 x 5E+07 = 123,455,000 (a 4-byte figure as it is);
//  NPP of 3000 MWth, a specific cost of 12345.678 typed: 12345.678 x 3000 =
//  37,037,034, held in 4 bytes as 37,037,032; filled again, its box shows
//  the 7 digits 12345.68 with the 12345.678 typed kept behind them.
TEST_F(CapCostStoreTest, ASpecificCostAndItsTotalAreOneFigureOnEveryRoad) {
    struct C {
        Facility f;
        int pageRow;              // the main page's capital-cost row
        const char* boxShown;     // the specific cost as the screen shows it
        const char* boxRefilled;  // and as it shows it filled from the case
        float specific;
        double total;
        const char* totalShown;
        const char* pageShown;
    };
    const C cases[] = {
        {Facility::Z2IZ, 5, "2.4691", "2.4691", 2.4691f, 123455000, "123455000", "1.23E+8"},
        {Facility::NPP, 7, "12345.678", "12345.68", 12345.678f, 37037034, "37037034", "3.70E+7"},
    };
    readSampleCase();
    ASSERT_EQ(model().techZ2IZ.RatedAnnualProd, 5e7f);
    ASSERT_EQ(model().techNPP.ThermalPower, 3000.0f);
    const std::vector<std::string> completed{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                             "H2S seamless completed", "H2T seamless completed"};
    int files = 0;
    auto storeCase = [&] {
        const std::string file = program.file("CaseFile/OneTotal" + std::to_string(++files) + ".cas");
        prompter->clear();
        prompter->queuePath(file);
        page()->findChild<QPushButton*>(QStringLiteral("CmdStoreCase"))->click();
        settle();
        EXPECT_TRUE(std::filesystem::exists(file));
        return readBytes(file);
    };
    // The capital cost as the screen, the case and the main page give it.
    auto sameFigure = [&](const C& c, const char* boxText) {
        const CapCostData& k = cap(c.f);
        EXPECT_EQ(k.CapCostBuiltIn, 1);
        EXPECT_EQ(k.CapCostOption, 0);
        EXPECT_EQ(k.SpCapCost, c.specific);
        EXPECT_EQ(k.TotCapCost, static_cast<float>(c.total));
        if (screen()) {
            EXPECT_EQ(text("TxtSpCapCost"), boxText);
            EXPECT_EQ(text("TxtTotalCC"), c.totalShown);
            EXPECT_EQ(static_cast<float>(screen()->totalHeld()), static_cast<float>(c.total));
        } else {
            EXPECT_EQ(cell(c.f, c.pageRow), c.pageShown);
            EXPECT_EQ(static_cast<float>(grid(c.f)->cellValue(c.pageRow, 1)), static_cast<float>(c.total));
        }
    };
    for (const C& c : cases) {
        SCOPED_TRACE(tag(c.f));
        // The hydrogen plant's total is turned into a specific cost where the
        // case holds none (one it holds comes back with its option).
        if (c.f == Facility::Z2IZ)
            ASSERT_NE(openWith(c.f, [&] { cap(c.f).SpCapCost = 0; }), nullptr);
        else
            ASSERT_NE(open(c.f), nullptr);
        ASSERT_TRUE(get<QCheckBox>("chkCapCostCal")->isChecked()) << "the sample's specific cost";
        if (c.f == Facility::Z2IZ) {
            get<QCheckBox>("chkCapCostCal")->click();
            typeTotal(QStringLiteral("123456789"));
            EXPECT_EQ(text("TxtTotalCC"), "123456789");
            press("CmdStore_CapCost");
            get<QCheckBox>("chkCapCostCal")->click();
            ASSERT_TRUE(get<QRadioButton>("OptCapCost_0")->isChecked());
        } else {
            typeIntoBox(QStringLiteral("TxtSpCapCost"), QString::fromLatin1(c.boxShown));
            QTest::keyClick(get<QLineEdit>("TxtSpCapCost"), Qt::Key_Return);
            settle();
        }
        EXPECT_EQ(text("TxtSpCapCost"), c.boxShown);
        EXPECT_EQ(text("TxtTotalCC"), c.totalShown);
        prompter->clear();
        press("CmdStore_CapCost");
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        sameFigure(c, c.boxShown);
        leaveToMainPage();
        ASSERT_NE(page(), nullptr);
        sameFigure(c, c.boxShown);
    }

    // The estimate takes the one total: the engine traces give the capital
    // cost of all units.
    ASSERT_EQ(estimate(), completed);
    for (const C& c : cases) {
        SCOPED_TRACE(tag(c.f));
        sameFigure(c, nullptr);
        const int units = c.f == Facility::NPP ? model().techNPP.Units : model().techZ2IZ.Units;
        const std::string trace = readBytes(program.file("out_" + std::string(tag(c.f)) + ".txt"));
        const double expected = static_cast<float>(c.total) * static_cast<float>(units);
        bool given = false;
        for (std::size_t at = 0; at < trace.size() && !given;) {
            const std::size_t end = std::min(trace.find("\r\n", at), trace.size());
            given = checkedLeadingNumber(trace.substr(at, end - at)) == expected;
            at = end + 2;
        }
        EXPECT_TRUE(given) << "no line of the trace gives " << expected;
    }

    const std::string written = storeCase();
    for (const C& c : cases) {
        SCOPED_TRACE(tag(c.f));
        // A look, then a store with nothing typed.
        ASSERT_NE(open(c.f), nullptr);
        sameFigure(c, c.boxRefilled);
        prompter->clear();
        leaveToMainPage();
        EXPECT_TRUE(prompter->messages.empty()) << "a look leaves the capital cost stored";
        EXPECT_EQ(storeCase(), written);
        ASSERT_NE(open(c.f), nullptr);
        press("CmdStore_CapCost");
        sameFigure(c, c.boxRefilled);
        leaveToMainPage();
        sameFigure(c, nullptr);
        EXPECT_EQ(storeCase(), written);
    }

    // Read back, the case holds, shows and estimates the same total.
    page()->findChild<QPushButton*>(QStringLiteral("CmdGoPrevious"))->click();
    settle();
    prompter->clear();
    prompter->queuePath(program.file("CaseFile/OneTotal1.cas"));
    click("cmdReadCase");
    ASSERT_NE(page(), nullptr);
    for (const C& c : cases) {
        SCOPED_TRACE(tag(c.f));
        sameFigure(c, nullptr);
        ASSERT_NE(open(c.f), nullptr);
        sameFigure(c, c.boxRefilled);
        leaveToMainPage();
    }
    EXPECT_EQ(estimate(), completed);
    EXPECT_EQ(storeCase(), written);
}

// A capital given at component level is the sum of its heads on every
// road. On each facility of the sample (which holds no heads), "Use
// component level details", then a major head "Pipeline" inserted without
// sub heads: the head and the capital cost 0 on the screen at once, the
// store says so, and the case holds 0, which the estimate refuses before
// the case is stored and after it is read back alike. Then a major head
// "Civil" of two sub heads, 150,000,000 and 50,000,000: the capital is
// 150,000,000 + 50,000,000 = 200,000,000 on the screen, on the main page,
// in the case and read back, and the estimate before the store of the case
// is the estimate after it is read back.
TEST_F(CapCostStoreTest, AComponentLevelCapitalIsTheSumOfItsHeadsOnEveryRoad) {
    readSampleCase();
    for (Facility f : kAllFacilities) {
        SCOPED_TRACE(tag(f));
        ASSERT_NE(open(f), nullptr);
        ASSERT_EQ(cap(f).NMainHeads, 0);
        if (!get<QCheckBox>("chkCapCostCal")->isChecked()) get<QCheckBox>("chkCapCostCal")->click();
        get<QRadioButton>("OptCapCost_1")->click();
        EXPECT_EQ(text("TxtTotalCC"), "0") << "no heads: a capital of 0";
        press("cmdBCComp");
        insertHeadNamed("CmdAddMainHead", "Pipeline");
        EXPECT_EQ(get<CellGrid>("FGCCMH")->cellString(1, 1), "0");
        EXPECT_EQ(text("TxtTotalCC"), "0");
        prompter->clear();
        press("CmdStore_CapCost");
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{withoutSubHeads(f, "Pipeline", "0")});
        EXPECT_EQ(cap(f).CapCostOption, 1);
        EXPECT_EQ(cap(f).TotCapCost, 0.0f);
        EXPECT_EQ(text("TxtTotalCC"), "0");
        leaveToMainPage();
    }
    // The NPP's grid is checked first; its capital is set on the capital
    // cost screen, which its grey cell says.
    const std::vector<std::string> refused{
        "Please check data entered in the tables\r\r\"Overnight Capital cost(USD/unit)\" of NPP is 0, which no "
        "estimate can take.\rIt is set on the capital cost screen (click \"Edit\" in its row on this page)."};
    EXPECT_EQ(estimate(), refused);
    storeAndReadBack("EmptyHead.cas");
    for (Facility f : kAllFacilities) {
        EXPECT_EQ(cap(f).NMainHeads, 1) << tag(f);
        EXPECT_EQ(cap(f).MainHeadDesc[1], "Pipeline") << tag(f);
        EXPECT_EQ(cap(f).TotCapCost, 0.0f) << tag(f);
    }
    EXPECT_EQ(estimate(), refused);

    for (Facility f : kAllFacilities) {
        SCOPED_TRACE(tag(f));
        ASSERT_NE(open(f), nullptr);
        press("cmdBCComp");
        insertHeadNamed("CmdAddMainHead", "Civil");
        clickAt(get<CellGrid>("FGCCMH"), 2, 2);
        ASSERT_TRUE(shown("FrameCCSH"));
        insertHeadNamed("CmdAddSubHead", "Site");
        insertHeadNamed("CmdAddSubHead", "Works");
        typeIntoCell(get<CellGrid>("FGCCSH"), 1, 1, QStringLiteral("150000000"));
        typeIntoCell(get<CellGrid>("FGCCSH"), 2, 1, QStringLiteral("50000000"));
        EXPECT_EQ(text("TxtTotalCC"), "200000000");
        prompter->clear();
        press("CmdStore_CapCost");
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{withoutSubHeads(f, "Pipeline", "200000000")});
        EXPECT_EQ(cap(f).TotCapCost, 2e8f);
        EXPECT_EQ(cap(f).MainHeadCost[2], 2e8f);
        EXPECT_EQ(text("TxtTotalCC"), "200000000");
        leaveToMainPage();
        EXPECT_EQ(cell(f, capitalRow(f)), "2.00E+8");
    }
    const std::vector<std::string> completed{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                             "H2S seamless completed", "H2T seamless completed"};
    ASSERT_EQ(estimate(), completed);
    const std::vector<std::string> before = resultsGrid();
    storeAndReadBack("TwoHeads.cas");
    for (Facility f : kAllFacilities) {
        EXPECT_EQ(cap(f).TotCapCost, 2e8f) << tag(f);
        EXPECT_EQ(cell(f, capitalRow(f)), "2.00E+8") << tag(f);
    }
    ASSERT_EQ(estimate(), completed);
    EXPECT_EQ(resultsGrid(), before);
}

// A tax rate the estimate refuses, 100 % or a figure its 4-byte fraction
// holds as 100 % (99.999999 / 100 is held as 1.0), is refused where it is
// typed, on the main page's finance box and on the capital-cost screen's
// own, the rate before (the sample's 25 %) kept and shown; 99.99 is taken
// (held as 0.9999). The case "Update and store Case" then writes is one the
// estimate takes, read back.
TEST_F(CapCostStoreTest, ATaxRateOfAHundredPerCentIsRefusedWhereTypedOnBothBoxes) {
    auto refusal = [](const char* typed, const char* held) {
        return std::string("\"Tax Rate (%)\" must be 0 % or more and less than 100 % (\"") + typed + "\"" + held +
               ").\r\rThe previous value is kept.";
    };
    struct C {
        const char* typed;
        std::string said;  // nothing for a rate taken
        const char* shown;
    };
    const C cases[] = {
        {"100", refusal("100", ""), "25"},
        {"99.999999", refusal("99.999999", " is held as 100 %"), "25"},
        {"99.99", "", "99.99"},
    };
    const std::vector<std::string> completed{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                             "H2S seamless completed", "H2T seamless completed"};
    for (const bool onCapitalScreen : {false, true}) {
        SCOPED_TRACE(onCapitalScreen ? "the capital-cost screen" : "the main page");
        if (page()) page()->findChild<QPushButton*>(QStringLiteral("CmdGoPrevious"))->click();
        settle();
        readSampleCase();
        if (onCapitalScreen) {
            ASSERT_NE(open(Facility::NPP), nullptr);
        }
        QWidget* on = onCapitalScreen ? static_cast<QWidget*>(screen()) : static_cast<QWidget*>(page());
        auto* box = on->findChild<QLineEdit*>(QStringLiteral("TxtTaxRate"));
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->text(), "25");
        for (const C& c : cases) {
            SCOPED_TRACE(c.typed);
            prompter->clear();
            QTest::mouseClick(box, Qt::LeftButton);
            box->selectAll();
            QTest::keyClicks(box, QString::fromLatin1(c.typed));
            QTest::keyClick(box, Qt::Key_Return);
            settle();
            EXPECT_EQ(prompter->texts(), c.said.empty() ? std::vector<std::string>{}
                                                        : std::vector<std::string>{c.said});
            EXPECT_EQ(box->text(), c.shown);
        }
        if (onCapitalScreen) {
            prompter->clear();
            press("CmdStore_CapCost");
            EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
            EXPECT_EQ(model()[Facility::NPP].fin.TaxRate, 0.9999f);
            leaveToMainPage();
        }
        ASSERT_EQ(estimate(), completed);
        EXPECT_EQ(model()[Facility::NPP].fin.TaxRate, 0.9999f) << "the rate estimated";
        storeAndReadBack(onCapitalScreen ? "TaxOnCapital.cas" : "TaxOnPage.cas");
        EXPECT_EQ(model().gen.TaxRate, 0.9999f);
        EXPECT_EQ(estimate(), completed);
        EXPECT_EQ(model()[Facility::NPP].fin.TaxRate, 0.9999f) << "the rate estimated, read back";
    }
}

// The capital-cost screen's tax rate emptied with the keys: the Store asks
// for it and takes 0, the box empty while it asks, and then shows the 0
// the facility holds.
TEST_F(CapCostStoreTest, AnEmptiedFinanceBoxIsAskedForAndThenShowsTheZeroTheStoreTook) {
    readSampleCase();
    ASSERT_NE(open(Facility::NPP), nullptr);
    auto* box = screen()->findChild<QLineEdit*>(QStringLiteral("TxtTaxRate"));
    ASSERT_NE(box, nullptr);
    emptyWithTheKeys(box);
    settle();
    prompter->clear();
    press("CmdStore_CapCost");
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{"You have to enter following data:\r\rPlease enter \"tax rate\"."});
    EXPECT_EQ(box->text(), "") << "said while the box shows what was typed";
    EXPECT_EQ(model()[Facility::NPP].fin.TaxRate, 0.0f);
    QCoreApplication::processEvents();
    EXPECT_EQ(box->text(), "0");
}

// "Select unit" shows the unit list. Opened with the mouse, its drop-down
// takes the focus from the list, which must stay until the unit is picked;
// the focus going anywhere else puts the list away.
TEST_F(CapCostStoreTest, UnitListStaysWhileItsDropDownIsOpen) {
    readSampleCase();
    openWith(Facility::NPP, [&] {
        cap(Facility::NPP).CapCostBuiltIn = 0;
        cap(Facility::NPP).TotCapCost = 2.5e9f;
    });
    ASSERT_TRUE(shown("CmdEditMultiplier"));
    auto* cbo = get<QComboBox>("CboUnit");
    press("CmdEditMultiplier");
    ASSERT_TRUE(cbo->isVisibleTo(screen()));
    QFocusEvent toDropDown(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(cbo, &toDropDown);
    EXPECT_TRUE(cbo->isVisibleTo(screen())) << "the list is not hidden by its own drop-down";
    // The drop-down's pick: currency units, the total in full.
    cbo->setCurrentIndex(0);
    emit cbo->activated(0);
    settle();
    EXPECT_EQ(text("lblNote"), model().currency.SelectedCurrency);
    EXPECT_FALSE(cbo->isVisibleTo(screen())) << "picked, the list goes";

    press("CmdEditMultiplier");
    ASSERT_TRUE(cbo->isVisibleTo(screen()));
    QFocusEvent away(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(cbo, &away);
    EXPECT_FALSE(cbo->isVisibleTo(screen())) << "left with the keyboard, the list goes";
}

}  // namespace
}  // namespace ovix::test
