/*
 * Checks how the general cost rates of a case travel through their five-line section and through
 * the default file that holds the same lines. Most tests write a filled case to bytes and read
 * them into a second case, so that values left in the source cannot hide a reading error. The
 * reader stores values as it goes and sets the stored flag once the section is complete, so a
 * failed read can leave new and old rates side by side. The default file test runs its missing,
 * complete and cut-short steps on one case, and their order matters.
 */
#include <memory>

#include <gtest/gtest.h>

#include "common/temp_dir.h"
#include "files/section_test_util.h"
#include "files/chronology_section.h"
#include "files/cost_gen_section.h"

namespace ovix {
namespace {

// The count must not be negative, as the cast would turn it into a huge length.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// All seven values differ, so two fields exchanged by the writer or the reader cannot go
// unnoticed.
void setRates(CaseModel& m) {
    m.gen.InflRate = 0.05f;
    m.gen.DiscRate = 0.08f;
    m.gen.EquityShare = 0.3f;
    m.gen.DebtShare = 0.7f;
    m.gen.ReturnOnEquity = 0.12f;
    m.gen.BorrowInt = 0.1f;
    m.gen.TaxRate = 0.35f;
}

// Five lines: currency; inflation and discount rates; equity, debt and return
// on equity; borrowing interest; tax rate. Items start every 14 columns.
TEST(CostGenSection, Layout) {
    auto m = std::make_unique<CaseModel>();
    m->currency.SelectedCurrency = "INR";
    setRates(*m);
    SectionWriter w;
    WriteCostGenSection(w, *m);
    // The first column of each item is kept for a sign, so digits start one column later: " 0.05"
    // is 5 characters, and 10 blanks put "0.08" at offset 15, just after the item start at 14.
    EXPECT_EQ(w.bytes(), "INR\r\n"
                         " 0.05" + blanks(10) + "0.08 \r\n"
                         " 0.3" + blanks(11) + "0.7" + blanks(11) + "0.12 \r\n"
                         " 0.1 \r\n"
                         " 0.35 \r\n");
}

// No field is money: the rates come back whatever the currency and rate in
// force, and the currency named in the section is not taken over. The next
// section of the same file still reads from its own lines.
TEST(CostGenSection, RoundTripIgnoresTheCurrencyAndLeavesTheNextSectionIntact) {
    auto src = std::make_unique<CaseModel>();
    src->currency.SelectedCurrency = "EUR";
    // The two cases use different rates on purpose. Were inflation converted like a price, 0.05
    // would be divided by 0.9 and multiplied by 83.5, coming back as about 4.64.
    src->currency.ExchangeRate = 0.9;
    setRates(*src);
    src->schedule.ConstPeriod = 5;
    src->schedule.OperPeriod = 40;
    src->schedule.StartConstYr = 2020;
    SectionWriter w;
    WriteCostGenSection(w, *src);
    WriteChronologySection(w, *src);

    auto dst = std::make_unique<CaseModel>();
    dst->currency.SelectedCurrency = "INR";
    dst->currency.ExchangeRate = 83.5;
    SectionReader r(w.bytes());
    ASSERT_TRUE(ReadCostGenSection(r, *dst));
    EXPECT_TRUE(dst->stored.CostGen);
    EXPECT_EQ(dst->currency.SelectedCurrency, "INR");
    EXPECT_FLOAT_EQ(dst->gen.InflRate, 0.05f);
    EXPECT_FLOAT_EQ(dst->gen.DiscRate, 0.08f);
    EXPECT_FLOAT_EQ(dst->gen.EquityShare, 0.3f);
    EXPECT_FLOAT_EQ(dst->gen.DebtShare, 0.7f);
    EXPECT_FLOAT_EQ(dst->gen.ReturnOnEquity, 0.12f);
    EXPECT_FLOAT_EQ(dst->gen.BorrowInt, 0.1f);
    EXPECT_FLOAT_EQ(dst->gen.TaxRate, 0.35f);
    ASSERT_TRUE(ReadChronologySection(r, *dst));
    // The start of operation follows from the schedule read: 2020 plus 5 years of construction.
    EXPECT_EQ(dst->schedule.StartOpYr, 2025);
    EXPECT_TRUE(r.atEnd());
}

TEST(CostGenSection, CutAfterLineThreeKeepsTheLaterRatesAndTheFlag) {
    auto m = std::make_unique<CaseModel>();
    // Neither starting value occurs in the bytes below, so finding them afterwards shows that the
    // fields were left alone.
    m->gen.BorrowInt = 0.4f;
    m->gen.TaxRate = 0.5f;
    SectionReader r("USD\r\n 0.05          0.08 \r\n 0.3           0.7           0.12 \r\n");
    EXPECT_FALSE(ReadCostGenSection(r, *m));
    EXPECT_FLOAT_EQ(m->gen.DiscRate, 0.08f);
    EXPECT_FLOAT_EQ(m->gen.ReturnOnEquity, 0.12f);
    EXPECT_FLOAT_EQ(m->gen.BorrowInt, 0.4f);
    EXPECT_FLOAT_EQ(m->gen.TaxRate, 0.5f);
    EXPECT_FALSE(m->stored.CostGen);
}

TEST(CostGenSection, TruncatedAnywhereStopsWithoutTheFlag) {
    auto src = std::make_unique<CaseModel>();
    setRates(*src);
    SectionWriter w;
    WriteCostGenSection(w, *src);
    const std::string& bytes = w.bytes();
    const std::size_t lastLine = test::lastLineStart(bytes);
    // The last cut removes the whole tax rate line. Cuts inside that line are left out because a
    // shortened number such as " 0.3" still reads as a valid rate.
    for (std::size_t cut = 0; cut <= lastLine; ++cut) {
        auto m = std::make_unique<CaseModel>();
        SectionReader r(bytes.substr(0, cut));
        EXPECT_FALSE(ReadCostGenSection(r, *m)) << cut;
        EXPECT_FALSE(m->stored.CostGen);
    }
}

TEST(CostGenDefaultFile, ReadWhenPresentSkippedWhenMissing) {
    test::TempDir program;
    auto m = std::make_unique<CaseModel>();
    m->gen.TaxRate = 0.2f;
    // A missing file is reported apart from a damaged one and changes neither the rates nor the
    // flag.
    EXPECT_EQ(ReadCostGenDefaultFile(*m, program.path()), FileReadResult::Missing);
    EXPECT_FLOAT_EQ(m->gen.TaxRate, 0.2f);
    EXPECT_FALSE(m->stored.CostGen);

    EXPECT_EQ(costGenDefaultPath(program.path()), program.path() + "/DataBase/GC_Default.dbf");
    // Single blanks between the numbers are enough here: the reader goes by separators, not by the
    // 14-column spacing the writer produces.
    test::writeBytes(costGenDefaultPath(program.path()),
                     "USD\r\n 0.02 0.05 \r\n 0.3 0.7 0.1 \r\n 0.06 \r\n 0.3 \r\n");
    EXPECT_EQ(ReadCostGenDefaultFile(*m, program.path()), FileReadResult::Read);
    EXPECT_FLOAT_EQ(m->gen.InflRate, 0.02f);
    EXPECT_FLOAT_EQ(m->gen.TaxRate, 0.3f);
    EXPECT_TRUE(m->stored.CostGen);

    test::writeBytes(costGenDefaultPath(program.path()), "USD\r\n 0.03 \r\n");
    EXPECT_EQ(ReadCostGenDefaultFile(*m, program.path()), FileReadResult::Failed);
    // The inflation rate comes from the cut file, while the discount rate is still the 0.05 of the
    // previous read. After Failed the case may therefore hold a mixture of both.
    EXPECT_FLOAT_EQ(m->gen.InflRate, 0.03f);
    EXPECT_FLOAT_EQ(m->gen.DiscRate, 0.05f);
}

}  // namespace
}  // namespace ovix
