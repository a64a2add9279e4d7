// The shipped sample cases, read from their files as a user would open them
// and run through the real engines without a screen.

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "calc/run_test_support.h"
#include "common/scripted_prompter.h"
#include "files/case_file.h"
#include "model/finance_capture.h"

namespace ovix {
namespace {

std::string sampleCase(const char* name) { return std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/" + name; }

TEST(SampleCases, RunFromTheirFiles) {
    struct C { const char* file; bool hydrogen; } cases[] = {
        {"Sample_FourFacilities.cas", true},
        {"Sample_NPPOnly.cas", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto m = std::make_unique<CaseModel>();
        test::ScriptedPrompter p;
        const CaseFileReadResult read = ReadCaseFile(sampleCase(c.file), *m, p);
        ASSERT_TRUE(read.ok) << read.failedSection;
        ASSERT_TRUE(p.messages.empty());
        // The main page hands the case-wide finance to the facilities before a run.
        CopyGeneralFinanceToFacilities(*m);

        test::EndToEndRun run = test::runEndToEnd(*m);
        ASSERT_EQ(run.outcome, RunOutcome::Completed);
        test::expectSoundResults(*m, run.engine);
        EXPECT_EQ(m->selected(Facility::Z2IZ), c.hydrogen);
        if (c.hydrogen) {
            for (Facility f : {Facility::Z2IZ, Facility::H2S, Facility::H2T})
                EXPECT_GT(test::hydrogenCostOf(*m, f), 0.0f) << tag(f);
        }
    }
}

// Each sample read from its file and stored again is its file byte for byte:
// reading and storing a case changes none of its figures.
TEST(SampleCases, StoredAgainAreTheirFilesByteForByte) {
    for (const char* file : {"Sample_FourFacilities.cas", "Sample_NPPOnly.cas"}) {
        SCOPED_TRACE(file);
        auto m = std::make_unique<CaseModel>();
        test::ScriptedPrompter p;
        ASSERT_TRUE(ReadCaseFile(sampleCase(file), *m, p).ok);
        std::ifstream in(sampleCase(file), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(WriteCaseBytes(*m), bytes);
    }
}

}  // namespace
}  // namespace ovix
