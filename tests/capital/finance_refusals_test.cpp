// Finance figures no estimate can use are not taken: a repayment period
// below 1 year while some of the capital is borrowed, and a discount rate
// of -100 % or below, are refused where they are typed, the figure before
// kept and the case unchanged; a case that comes to hold one all the same
// (debt typed beside a period of 0, a rate from a file, nominal rates made
// real with an inflation of -100 %) is refused by the estimate before any
// engine runs, naming the figure and where it is set.

#include <filesystem>
#include <string>
#include <vector>

#include "cap_cost_fixture.h"
#include "files/case_file.h"

namespace ovix::test {
namespace {

class FinanceRefusalTest : public CapCostEstimateTest {
protected:
    // Types into a box of the capital-cost screen and leaves it with Enter.
    void enterIntoScreenBox(const char* name, const QString& t) {
        typeIntoBox(QString::fromLatin1(name), t);
        QTest::keyClick(get<QLineEdit>(name), Qt::Key_Return);
        settle();
    }
    static std::string refusedEstimate(Facility f, const std::string& problem) {
        const std::string t(tag(f));
        return t + ": " + problem + "\r\rNo cost of " + t + " can be calculated with it.\rPlease correct the entry and run again.";
    }
};

// The sample's NPP borrows 70 % of its capital (equity 30 %) over 40
// years. A return period of 0 typed on its capital-cost screen is refused
// (over 0 years nothing would be repaid: the tester's negative debt cost),
// and so is one beyond the 200 years the engines take; the box shows the
// kept 40, and a store with nothing else typed changes no byte of the case.
TEST_F(FinanceRefusalTest, AReturnPeriodTheEstimateCannotUseIsRefusedWhereTyped) {
    readSampleCase();
    ASSERT_EQ(model()[Facility::NPP].fin.BorrowRepayYrs, 40);
    ASSERT_FLOAT_EQ(model()[Facility::NPP].fin.EquityShare, 0.3f);
    const std::string before = WriteCaseBytes(model());
    ASSERT_NE(open(Facility::NPP), nullptr);
    struct C {
        const char* typed;
        const char* said;
    };
    const C cases[] = {
        {"0", "\"Return period of market borrowings (yrs)\" must be 1 to 200 years while 70 % of the base cost is "
              "borrowed (equity share 30 %): over 0 years nothing of the borrowings would be repaid."},
        {"201", "\"Return period of market borrowings (yrs)\" must be 1 to 200 years (201)."},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.typed);
        prompter->clear();
        enterIntoScreenBox("TxtBorrowretYrs", QString::fromLatin1(c.typed));
        ASSERT_EQ(prompter->messages.size(), 1u);
        EXPECT_EQ(prompter->messages[0].text, std::string(c.said) + "\r\rThe previous value is kept.");
        EXPECT_EQ(prompter->messages[0].title, kEntryRefusedTitle);
        EXPECT_EQ(text("TxtBorrowretYrs"), "40");
    }
    prompter->clear();
    press("CmdStore_CapCost");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model()[Facility::NPP].fin.BorrowRepayYrs, 40);
    EXPECT_EQ(WriteCaseBytes(model()), before);
}

// A period of 0 beside an equity share of 100 % borrows nothing and is
// taken: estimated as it stands or stored and read back (when the case
// file gives every facility the operating period, 40 years), the case gives
// the same results, since nothing is repaid either way. The debt typed
// afterwards on the main page (equity 30 %) is taken too, so no entry is
// trapped; the estimate then refuses the case before any engine runs,
// naming the period and where it is set, and "Update and store Case" says
// that a read gives the operating period. A period of 20 typed where the
// refusal says gives the estimate back.
TEST_F(FinanceRefusalTest, DebtBesideAPeriodOfZeroIsTakenAndTheEstimateNamesThePeriod) {
    readSampleCase();
    auto noBorrowingsOverZeroYears = [this] {
        ASSERT_NE(open(Facility::Z2IZ), nullptr);
        enterIntoScreenBox("TxtEqt", QStringLiteral("100"));
        EXPECT_EQ(text("TxtDbt"), "") << "an equity of 100 empties the debt box";
        prompter->clear();
        enterIntoScreenBox("TxtBorrowretYrs", QStringLiteral("0"));
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        press("CmdStore_CapCost");
        EXPECT_EQ(model()[Facility::Z2IZ].fin.BorrowRepayYrs, 0);
        EXPECT_EQ(model()[Facility::Z2IZ].fin.EquityShare, 1.0f);
        leaveToMainPage();
    };
    noBorrowingsOverZeroYears();
    ASSERT_EQ(estimate(), completed_);
    const std::vector<std::string> live = resultsGrid();
    storeAndReadBack("NoBorrowings.cas");
    EXPECT_EQ(model()[Facility::Z2IZ].fin.BorrowRepayYrs, 40);
    ASSERT_EQ(estimate(), completed_);
    EXPECT_EQ(resultsGrid(), live);

    noBorrowingsOverZeroYears();
    enterInto(QStringLiteral("TxtEqt"), QStringLiteral("30"));
    EXPECT_EQ(page()->findChild<QLineEdit*>(QStringLiteral("TxtDbt"))->text(), "70");
    const std::string period =
        "\"Return period (yrs)\" of the market borrowings is 0 years while 70 % of the base cost is borrowed "
        "(equity share 30 %): nothing of the borrowings would be repaid, and the cost of the debt would come out "
        "negative.\rThe period is set on the screen \"Details of Capital Cost of Hydrogen Generation and Storage "
        "Plant\" (the menu \"Additional inputs\", \"Cost Components\", \"Capital Cost\", \"Hydrogen Genration "
        "Plant\"), in the box \"Return period (yrs)\" under \"Market Borrowings\" of \"Finance Options of Base "
        "Cost\": 1 to 200 years are taken there.";
    EXPECT_EQ(estimate(), std::vector<std::string>{refusedEstimate(Facility::Z2IZ, period)});
    EXPECT_EQ(model()[Facility::Z2IZ].fin.EquityShare, 0.3f);
    const std::string file = program.file("CaseFile/NoRepayment.cas");
    prompter->clear();
    prompter->queuePath(file);
    page()->findChild<QPushButton*>(QStringLiteral("CmdStoreCase"))->click();
    settle();
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{"The case is stored in\r" + file +
                                       "\r\rThe case file keeps no repayment period of borrowings.\rZ2IZ: 0 years\r"
                                       "When the case is read, each facility's repayment period is the operating "
                                       "period (40 years)."});

    ASSERT_NE(open(Facility::Z2IZ), nullptr);
    EXPECT_EQ(text("TxtDbt"), "70");
    enterIntoScreenBox("TxtBorrowretYrs", QStringLiteral("20"));
    press("CmdStore_CapCost");
    EXPECT_EQ(model()[Facility::Z2IZ].fin.BorrowRepayYrs, 20);
    EXPECT_EQ(estimate(), completed_);
}

// With real rates, a discount rate of -100 % (discounting divides by 1 - 1
// = 0) is refused on the main page, and so is -99.99999999, whose 4-byte
// fraction is -1; the box shows the sample's 5 again and the case keeps
// its bytes. The general-cost screen's "Real discount rate" refuses alike.
TEST_F(FinanceRefusalTest, ADiscountRateOfMinusHundredIsRefusedWhereTyped) {
    readSampleCase();
    page()->findChild<QCheckBox*>(QStringLiteral("ChkRealRates"))->click();
    struct C {
        const char* typed;
        const char* held;  // what the refusal adds to the figure
    };
    const C cases[] = {{"-100", ""}, {"-99.99999999", " is held as -100 %"}, {"-150", ""}};
    for (const char* what : {"Discount rate %", "Real discount rate %"}) {
        const bool mainPage = std::string(what) == "Discount rate %";
        if (!mainPage) {
            model().stored.CostGen = true;
            state().CurFacility = FacilityCode::NPP;
            state().CurFacilityTag = "NPP";
            mdi()->openScreen("frmCostGen");
            settle();
        }
        auto* box = (mainPage ? static_cast<QWidget*>(page()) : mdi()->currentScreen())
                        ->findChild<QLineEdit*>(QStringLiteral("TxtRealDiscR"));
        ASSERT_NE(box, nullptr) << what;
        const std::string before = WriteCaseBytes(model());
        for (const C& c : cases) {
            SCOPED_TRACE(std::string(what) + " " + c.typed);
            prompter->clear();
            enterIntoBox(box, QString::fromLatin1(c.typed));
            ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
            EXPECT_EQ(prompter->messages[0].text, "\"" + std::string(what) +
                                                      "\" must lie above -100 % and at most 100 % (\"" + c.typed +
                                                      "\"" + c.held + ").\r\rThe previous value is kept.");
            EXPECT_EQ(box->text(), "5");
        }
        EXPECT_EQ(WriteCaseBytes(model()), before);
        EXPECT_FLOAT_EQ(model().gen.DiscRate, 0.05f);
    }
}

// A discount rate the screens refuse, held all the same (from a file), is
// refused by the estimate before any engine runs, naming the rate and where
// it is set; so are nominal rates made real with an inflation of -100 %:
// (5 % - -100 %) / (1 + -100 %) divides by 0. A negative rate the screens
// take but the engine cannot discount with (-99.9 %: each year counts
// 1 / 0.001 = 1000 times the year before) is said with the rate, its
// factors and where it is set.
TEST_F(FinanceRefusalTest, TheEstimateNamesTheDiscountRateItCannotUse) {
    readSampleCase();
    model().gen.UseRealRates = 1;
    model().gen.DiscRate = -1.0f;
    page()->FillMainPage();
    // After the main page's warning of a rate below the inflation rate.
    EXPECT_EQ(estimate().back(),
              refusedEstimate(Facility::NPP, "\"Discount rate %\" must lie above -100 % and at most 100 % (-100): it "
                                             "is set on the main page, in the box \"Discount rate\" of \"Finance "
                                             "Details\"."));

    model().gen.UseRealRates = 0;
    model().gen.DiscRate = 0.05f;
    model().gen.InflRate = -1.0f;
    page()->FillMainPage();
    const std::vector<std::string> texts = estimate();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(),
              refusedEstimate(Facility::NPP,
                              "With nominal rates (\"Use \"Real\" rates\" unticked) the discount rate (5 %) and the "
                              "inflation rate (-100 %) give no real discount rate: the real rate is (discount rate - "
                              "inflation rate) / (1 + inflation rate), and 1 + inflation rate is 0. Both are set on "
                              "the main page, in the boxes \"Discount rate\" and \"Inflation rate\" of \"Finance "
                              "Details\"."));

    model().gen.UseRealRates = 1;
    model().gen.InflRate = 0.02f;
    page()->FillMainPage();
    enterInto(QStringLiteral("TxtRealDiscR"), QStringLiteral("-99.9"));
    const std::vector<std::string> said = estimate();
    ASSERT_FALSE(said.empty());
    const TimeSchedule& ts = model()[Facility::NPP].ts;
    EXPECT_EQ(ts.SiteClosureYr - ts.StartOpYr + 1, 55) << "40 years of operation, 5 of cooling, 10 of decommissioning";
    EXPECT_EQ(said.back(),
              "The cost of NPP could not be computed: an energy, cost or discount sum is too large to be computed."
              "\r\rNo cost of NPP is reported. Please check the entries of NPP.\r\rThe discount rate the engine was "
              "given is -99.9 %: discounted at it, each year counts 1000 times as much as the year before, and the "
              "last year of NPP (" + std::to_string(ts.SiteClosureYr) + ", 55 years from the start of operation in " +
              std::to_string(ts.StartOpYr) + ") counts 1E+162 times its figure.\rThe discount rate is set on the "
              "main page, in the box \"Discount rate\" of \"Finance Details\".");
}

}  // namespace
}  // namespace ovix::test
