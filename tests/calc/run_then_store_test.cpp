// A run leaves in the case only the write-backs of the engine input
// preparation: a case stored after a run is the case stored before it,
// unless one of those write-backs applied. The zero consumable an engine
// needs is not one of them.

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
    // whose five construction-year per cents sum to 50: the run raises the
    // capital cost to 0.001 and takes the even spread, 100 / 5 = 20 % a
    // year, as its fractions; the per cents stay as given (a case read back
    // with them is spread the same way), and so does the empty list.
    auto m = sampleCase();
    ConsumCostData& consum = (*m)[Facility::H2S].consum;
    consum.NConsum = 0;
    CapCostData& cap = (*m)[Facility::Z2IZ].cap;
    cap.TotCapCost = 0;
    ASSERT_EQ((*m)[Facility::Z2IZ].ts.ConstPeriod, 5);
    for (int i = 1; i <= 5; ++i) cap.CostPctByYear[i] = 10;

    CaseModel expected = *m;
    expected[Facility::Z2IZ].cap.TotCapCost = 0.001f;

    ASSERT_EQ(test::runEndToEnd(*m).outcome, RunOutcome::Completed);
    EXPECT_EQ(WriteCaseBytes(*m), WriteCaseBytes(expected));
    EXPECT_EQ(consum.NConsum, 0);
    for (int i = 1; i <= 5; ++i) EXPECT_FLOAT_EQ(cap.CostFracByYear[i], 0.2f) << "year " << i;
}

// An engine needs at least one consumable; a facility without any is given
// one of zero quantity, advance period, rate and feed. The same case holding
// that zero item itself is the independent check of the estimate, and the
// case, stored after the estimate, still holds no consumable of the facility.
TEST(RunThenStore, AFacilityWithoutConsumablesKeepsItsEmptyListAndItsEstimate) {
    for (Facility f : kAllFacilities) {
        SCOPED_TRACE(std::string(tag(f)));
        auto m = sampleCase();
        ASSERT_GT((*m)[f].consum.NConsum, 0);
        (*m)[f].consum.NConsum = 0;
        auto withZeroItem = std::make_unique<CaseModel>(*m);
        ConsumCostData& zero = (*withZeroItem)[f].consum;
        zero.NConsum = 1;
        zero.ConsumInitQty[1] = zero.ConsumAdvPeriod[1] = zero.ConsumRate[1] = zero.ConsumAnnualFeed[1] = 0;
        const std::string stored = WriteCaseBytes(*m);

        ASSERT_EQ(test::runEndToEnd(*m).outcome, RunOutcome::Completed);
        ASSERT_EQ(test::runEndToEnd(*withZeroItem).outcome, RunOutcome::Completed);
        EXPECT_TRUE(m->results == withZeroItem->results);
        EXPECT_EQ((*m)[f].consum.NConsum, 0);
        EXPECT_EQ(WriteCaseBytes(*m), stored);
    }
}

}  // namespace
}  // namespace ovix
