// A run leaves in the case only the write-backs of the engine input
// preparation: a case stored after a run is the case stored before it,
// unless one of those write-backs applied.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "calc/run_test_support.h"
#include "common/scripted_prompter.h"
#include "files/case_file.h"
#include "model/finance_capture.h"

namespace ovix {
namespace {

// The shipped four-facility case as the main page holds it before a run.
std::unique_ptr<CaseModel> sampleCase() {
    auto m = std::make_unique<CaseModel>();
    test::ScriptedPrompter p;
    const CaseFileReadResult read =
        ReadCaseFile(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_FourFacilities.cas", *m, p);
    EXPECT_TRUE(read.ok) << read.failedSection;
    CopyGeneralFinanceToFacilities(*m);
    return m;
}

TEST(RunThenStore, WritesTheSameCaseFileAsAStoreWithoutTheRun) {
    auto m = sampleCase();
    const std::string before = WriteCaseBytes(*m);
    ASSERT_EQ(test::runEndToEnd(*m).outcome, RunOutcome::Completed);
    EXPECT_EQ(WriteCaseBytes(*m), before);
    // A second run changes nothing more.
    ASSERT_EQ(test::runEndToEnd(*m).outcome, RunOutcome::Completed);
    EXPECT_EQ(WriteCaseBytes(*m), before);
}

TEST(RunThenStore, KeepsTheWriteBacksOfTheEngineInputAndNothingElse) {
    // Storage without consumables, a generation plant without capital cost
    // whose five construction-year per cents sum to 50: the run adds one
    // zero consumable, raises the capital cost to 0.001 and takes the even
    // spread, 100 / 5 = 20 % a year, as its fractions; the per cents stay as
    // given (a case read back with them is spread the same way).
    auto m = sampleCase();
    ConsumCostData& consum = (*m)[Facility::H2S].consum;
    consum.NConsum = 0;
    CapCostData& cap = (*m)[Facility::Z2IZ].cap;
    cap.TotCapCost = 0;
    ASSERT_EQ((*m)[Facility::Z2IZ].ts.ConstPeriod, 5);
    for (int i = 1; i <= 5; ++i) cap.CostPctByYear[i] = 10;

    CaseModel expected = *m;
    expected[Facility::H2S].consum.NConsum = 1;
    ConsumCostData& zero = expected[Facility::H2S].consum;
    zero.ConsumInitQty[1] = zero.ConsumAdvPeriod[1] = zero.ConsumRate[1] = zero.ConsumAnnualFeed[1] = 0;
    expected[Facility::Z2IZ].cap.TotCapCost = 0.001f;
    ASSERT_NE(WriteCaseBytes(expected), WriteCaseBytes(*m));

    ASSERT_EQ(test::runEndToEnd(*m).outcome, RunOutcome::Completed);
    EXPECT_EQ(WriteCaseBytes(*m), WriteCaseBytes(expected));
    for (int i = 1; i <= 5; ++i) EXPECT_FLOAT_EQ(cap.CostFracByYear[i], 0.2f) << "year " << i;
}

}  // namespace
}  // namespace ovix
