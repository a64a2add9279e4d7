#pragma once
// A section written after the one under test and read back after it: if the
// reader under test took one field too many or too few, the sentinel reads
// wrongly or the file does not end with it.

#include <memory>

#include <gtest/gtest.h>

#include "model/case_model.h"
#include "files/consum_cost_section.h"
#include "files/section_text.h"

namespace ovix::test {

inline void appendSentinel(SectionWriter& w) {
    auto s = std::make_unique<CaseModel>();
    ConsumCostData& c = (*s)[Facility::H2T].consum;
    c.NConsum = 1;
    c.ConsumDesc[1] = "Sentinel";
    c.ConsumUnit[1] = "kg";
    c.ConsumInitQty[1] = 1;
    c.ConsumAnnualFeed[1] = 2;
    c.ConsumRate[1] = 3;
    c.ConsumAdvPeriod[1] = 4;
    WriteConsumCostSection(w, *s, Facility::H2T);
}

inline void expectSentinel(SectionReader& r) {
    auto s = std::make_unique<CaseModel>();
    ASSERT_TRUE(ReadConsumCostSection(r, *s, Facility::H2T));
    const ConsumCostData& c = (*s)[Facility::H2T].consum;
    EXPECT_EQ(c.NConsum, 1);
    EXPECT_EQ(c.ConsumDesc[1], "Sentinel");
    EXPECT_EQ(c.ConsumUnit[1], "kg");
    EXPECT_EQ(c.ConsumRate[1], 3.0f);
    EXPECT_EQ(c.ConsumAdvPeriod[1], 4.0f);
    EXPECT_TRUE(r.atEnd());
}

}  // namespace ovix::test
