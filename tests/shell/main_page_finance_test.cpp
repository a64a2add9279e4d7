// The main page's finance rates and periods: equity and debt, the capture of
// rates, real rates and periods, and the periods refused at capture.

#include "main_page_fixture.h"

namespace ovix::test {
namespace {

using MainPageFinanceTest = MainPageTest;

std::string text(QLineEdit* box) { return box->text().toStdString(); }

TEST_F(MainPageFinanceTest, EquityAndDebtMakeAHundredTogether) {
    newCase();
    struct Case {
        const char* typedBox;
        const char* typed;
        const char* equity;
        const char* debt;
    };
    // A share outside 0 .. 100 % is refused when the box is left, and the
    // kept share brings its partner back (it was once cut to 100, and a
    // negative share taken).
    const Case cases[] = {
        {"TxtEqt", "60", "60", "40"},
        {"TxtEqt", "150", "60", "40"},
        {"TxtEqt", "33.3", "33.3", "66.7"},
        {"TxtDbt", "25", "75", "25"},
        {"TxtEqt", "-10", "75", "25"},
        // The partner shows the decimal, not 9.90000000000001.
        {"TxtEqt", "90.1", "90.1", "9.9"},
        {"TxtDbt", "0.3", "99.7", "0.3"},
        // 100 less the equity typed, not 66.666664 of the 4-byte difference.
        {"TxtEqt", "33.3333333", "33.3333333", "66.6666667"},
    };
    for (const Case& c : cases) {
        typeInto(c.typedBox, c.typed);
        QTest::keyClick(find<QLineEdit>(c.typedBox), Qt::Key_Return);
        EXPECT_EQ(text(page()->txtEqt()), c.equity) << c.typedBox << " " << c.typed;
        EXPECT_EQ(text(page()->txtDbt()), c.debt) << c.typedBox << " " << c.typed;
    }
    // Only the box that last had the focus drives the other.
    typeInto("TxtEqt", "70");
    page()->txtDbt()->setText("12");
    EXPECT_EQ(text(page()->txtEqt()), "70");
}

TEST_F(MainPageFinanceTest, EveryFacilityScheduleFollowsTheStartYearAndThePeriods) {
    newCase();
    model().schedule.StartConstYr = 2020;
    model().schedule.CoolBeforeDecomPeriod = 10;
    model().schedule.DecomPeriod = 10;
    typeInto("TxtTPConst", "5");
    typeInto("TxtTPOp", "40");
    page()->StoreMainPageData();
    // 2020 + 5 = 2025; 2025 + 40 - 1 = 2064; 2064 + 10 + 1 = 2075; 2075 + 10 - 1 = 2084.
    for (const TimeSchedule* ts : {&model().schedule, &model()[Facility::NPP].ts, &model()[Facility::Z2IZ].ts,
                                   &model()[Facility::H2S].ts, &model()[Facility::H2T].ts}) {
        EXPECT_EQ(ts->ConstPeriod, 5);
        EXPECT_EQ(ts->OperPeriod, 40);
        EXPECT_EQ(ts->StartOpYr, 2025);
        EXPECT_EQ(ts->EndOpYr, 2064);
        EXPECT_EQ(ts->StartDecomYr, 2075);
        EXPECT_EQ(ts->SiteClosureYr, 2084);
    }
    EXPECT_EQ(model()[Facility::H2S].ts.StartConstYr, 2020);
}

// Periods are whole years: a fraction is refused, not cut to a whole
// number, and so is a period of 0 (or an empty box): the case keeps the
// period it had.
TEST_F(MainPageFinanceTest, PeriodsAreWholeYearsOfOneOrMore) {
    newCase();
    // "7 years" is not a number as a whole: refused, the 7 before it kept.
    const std::pair<const char*, int> cases[] = {{"6", 6}, {"4.5", 6}, {"5.5", 6}, {"", 6},
                                                 {"0", 6}, {"7", 7}, {"7 years", 7}};
    for (const auto& [typed, period] : cases) {
        typeInto("TxtTPConst", typed);
        page()->TakeChronologicalDetails();
        EXPECT_EQ(model().schedule.ConstPeriod, period) << typed;
        EXPECT_EQ(page()->findChild<QLineEdit*>(QStringLiteral("TxtTPConst"))->text().toStdString(),
                  std::to_string(period))
            << typed;
    }
}

// Periods that would overrun the year tables are refused where they are
// captured, with the estimate's words, and the case keeps its periods.
TEST_F(MainPageFinanceTest, PeriodsBeyondTheYearTablesAreRefusedAtCapture) {
    newCase();
    tick(Facility::NPP);
    model().schedule.StartConstYr = 2020;
    model().schedule.CoolBeforeDecomPeriod = 5;
    model().schedule.DecomPeriod = 10;
    typeInto("TxtTPConst", "5");
    typeInto("TxtTPOp", "40");
    page()->StoreMainPageData();
    const TimeSchedule before = model().schedule;
    const TimeSchedule nppBefore = model()[Facility::NPP].ts;

    struct Case {
        const char* construction;
        const char* operating;
        const char* message;
    };
    const Case cases[] = {
        {"11", "40", "Construction period should be less than or equal to 10."},
        {"5", "86", "Operating period should be less than or equal to  85"},
    };
    for (const Case& c : cases) {
        typeInto("TxtTPConst", c.construction);
        typeInto("TxtTPOp", c.operating);
        prompter->clear();
        page()->StoreMainPageData();
        ASSERT_EQ(prompter->messages.size(), 1u) << c.construction << "/" << c.operating;
        EXPECT_EQ(prompter->messages[0].text, c.message);
        EXPECT_EQ(prompter->messages[0].title, "Warning message .....");
        EXPECT_EQ(model().schedule, before);
        EXPECT_EQ(model()[Facility::NPP].ts, nppBefore);
        EXPECT_EQ(text(page()->txtTPConst()), "5") << "the box shows the period kept";
    }
    // The limits themselves pass.
    typeInto("TxtTPConst", "10");
    typeInto("TxtTPOp", "85");
    prompter->clear();
    page()->StoreMainPageData();
    EXPECT_TRUE(prompter->messages.empty());
    EXPECT_EQ(model().schedule.ConstPeriod, 10);
    EXPECT_EQ(model().schedule.OperPeriod, 85);
}

TEST_F(MainPageFinanceTest, AConstructionPeriodOfElevenIsRefusedWhenAMenuSwitchCapturesIt) {
    newCase();
    model().schedule.ConstPeriod = 5;
    typeInto("TxtTPConst", "11");
    menu("mnuTS");
    EXPECT_EQ(currentForm(), "frmTimeSchOVIX");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{"Construction period should be less than or equal to 10."});
    EXPECT_EQ(model().schedule.ConstPeriod, 5);
}

TEST_F(MainPageFinanceTest, RatesAreCapturedAsFractionsAndHandedToEveryFacility) {
    newCase();
    typeInto("TxtRealDiscR", "8");
    typeInto("TxtInflR", "3");
    typeInto("TxtEqt", "30");
    typeInto("TxtBorrowInt", "6");
    typeInto("TxtTaxRate", "35");
    model().gen.DepPeriod = 25;
    typeInto("TxtDepPeriod", "");
    page()->StoreMainPageFinance();
    const GeneralFinance& g = model().gen;
    EXPECT_FLOAT_EQ(g.DiscRate, 0.08f);
    EXPECT_FLOAT_EQ(g.InflRate, 0.03f);
    EXPECT_FLOAT_EQ(g.EquityShare, 0.3f);
    EXPECT_FLOAT_EQ(g.DebtShare, 0.7f);
    EXPECT_FLOAT_EQ(g.BorrowInt, 0.06f);
    EXPECT_FLOAT_EQ(g.TaxRate, 0.35f);
    EXPECT_EQ(g.DepPeriod, 0);
    for (Facility f : kAllFacilities) {
        const FinanceData& fin = model()[f].fin;
        EXPECT_FLOAT_EQ(fin.EquityShare, 0.3f) << tag(f);
        EXPECT_FLOAT_EQ(fin.DebtShare, 0.7f) << tag(f);
        EXPECT_FLOAT_EQ(fin.TaxRate, 0.35f) << tag(f);
        EXPECT_FLOAT_EQ(fin.BorrowInt, 0.06f) << tag(f);
        EXPECT_EQ(fin.DepPeriod, 0) << tag(f) << ": an empty box gives 0";
    }
    EXPECT_TRUE(prompter->messages.empty()) << "every rate is above the inflation rate";
}

TEST_F(MainPageFinanceTest, RatesBelowInflationAreWarnedAboutAndKept) {
    newCase();
    typeInto("TxtInflR", "2");
    typeInto("TxtRealDiscR", "1");
    typeInto("TxtBorrowInt", "0");
    typeInto("TxtTaxRate", "1.5");
    page()->StoreMainPageFinance();
    EXPECT_EQ(prompter->texts(),
              (std::vector<std::string>{
                  "Inflation rate should be less than discount rate\rDiscount Rate will be made '0'",
                  "Inflation rate should be less than tax rate\rTax Rate will be made '0'"}));
    EXPECT_EQ(prompter->messages[0].title, "OVIX");
    EXPECT_EQ(prompter->messages[0].icon, MsgIcon::Information);
    EXPECT_FLOAT_EQ(model().gen.DiscRate, 0.01f);
}

// Nominal rates are made real with the inflation rate before the engines
// take them, and a rate below the inflation rate becomes 0, as the
// warnings say; real rates are taken as typed, so no warning announces a
// 0 the estimate does not use. On the four-facility sample with an
// inflation of 2 %: with real rates a discount of 1 % and a borrowing
// interest of 1 % are estimated as typed (each gives another result than
// 0 % does), without a word; with nominal rates the warnings come and
// 1 % gives the result 0 % gives.
TEST_F(MainPageFinanceTest, OnlyNominalRatesBelowInflationAreWarnedAboutAndMade0) {
    prompter->queuePath(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_FourFacilities.cas");
    click("cmdReadCase");
    ASSERT_NE(page(), nullptr);
    const std::vector<std::string> completed{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                             "H2S seamless completed", "H2T seamless completed"};
    const std::string discountWarning =
        "Inflation rate should be less than discount rate\rDiscount Rate will be made '0'";
    const std::string borrowingWarning =
        "Inflation rate should be less than Borrowing interest\rBorrowing interest will be made '0'";
    const auto estimateWith = [&](const char* discount, const char* borrowing) {
        typeInto("TxtInflR", "2");
        typeInto("TxtRealDiscR", discount);
        typeInto("TxtBorrowInt", borrowing);
        typeInto("TxtTaxRate", "35");
        return std::pair{estimate(), model().results};
    };

    find<QCheckBox>("ChkRealRates")->click();
    const auto [saidReal, real] = estimateWith("1", "6");
    EXPECT_EQ(saidReal, completed);
    EXPECT_EQ(model().gen.UseRealRates, 1);
    EXPECT_FLOAT_EQ(model().gen.DiscRate, 0.01f);
    const auto [saidReal0, real0] = estimateWith("0", "6");
    EXPECT_EQ(saidReal0, completed);
    EXPECT_FALSE(real == real0) << "a real discount of 1 % is not made 0";
    const auto [saidRealDebt, realDebt] = estimateWith("1", "1");
    EXPECT_EQ(saidRealDebt, completed);
    const auto [saidRealDebt0, realDebt0] = estimateWith("1", "0");
    EXPECT_EQ(saidRealDebt0, completed);
    EXPECT_FALSE(realDebt == realDebt0) << "a real interest of 1 % is not made 0";

    find<QCheckBox>("ChkRealRates")->click();
    const auto [saidNominal, nominal] = estimateWith("1", "6");
    std::vector<std::string> warnedThenCompleted{discountWarning};
    warnedThenCompleted.insert(warnedThenCompleted.end(), completed.begin(), completed.end());
    EXPECT_EQ(saidNominal, warnedThenCompleted);
    const auto [saidNominal0, nominal0] = estimateWith("0", "6");
    EXPECT_EQ(saidNominal0, completed);
    EXPECT_TRUE(nominal == nominal0) << "a nominal discount below the inflation is made 0, as the warning says";
    const auto [saidNominalDebt, nominalDebt] = estimateWith("1", "1");
    EXPECT_EQ(saidNominalDebt.at(1), borrowingWarning);
    const auto [saidNominalDebt0, nominalDebt0] = estimateWith("1", "0");
    EXPECT_TRUE(nominalDebt == nominalDebt0);
}

TEST_F(MainPageFinanceTest, RealRatesSurviveAVisitToAnotherScreen) {
    newCase();
    tick(Facility::NPP);
    find<QCheckBox>("ChkRealRates")->click();
    menu("mnuTS");
    EXPECT_EQ(model().gen.UseRealRates, 1);
    model().stored.Chronology = true;
    menu("mnuMainPage");
    EXPECT_TRUE(find<QCheckBox>("ChkRealRates")->isChecked());
    find<QCheckBox>("ChkRealRates")->click();
    page()->StoreMainPageData();
    EXPECT_EQ(model().gen.UseRealRates, 0);
}

// A rate shown with seven significant digits (the 4-byte 0.012345679 as
// 1.234568) is captured at the value it was filled with unless the user
// typed over it.
TEST_F(MainPageFinanceTest, AnUntouchedRateKeepsItsExactValue) {
    newCase();
    model().gen.DiscRate = 0.0123456789f;
    page()->FillMainPageFinance();
    EXPECT_EQ(text(page()->txtRealDiscR()), "1.234568");
    page()->StoreMainPageFinance();
    EXPECT_EQ(model().gen.DiscRate, 0.0123456789f);
}

}  // namespace
}  // namespace ovix::test
