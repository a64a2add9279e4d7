// Consumables and by-products sections.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "model/case_model.h"
#include "files/consum_cost_section.h"
#include "section_sentinel.h"

namespace ovix {
namespace {

void fillItem(ConsumCostData& c, int i, const std::string& desc, float rate) {
    c.ConsumDesc[i] = desc;
    c.ConsumUnit[i] = "t";
    c.ConsumInitQty[i] = 10.5f * i;
    c.ConsumAnnualFeed[i] = 2.25f * i;
    c.ConsumRate[i] = rate;
    c.ConsumAdvPeriod[i] = 0.5f * i;
}

TEST(ConsumCostSection, PriceIsFiledInUSDollars) {
    // A price of 400 at 80 units a US dollar is filed as 5 and read back as 400.
    auto m = std::make_unique<CaseModel>();
    // The rate must be in place before the write, which divides the price by it.
    m->currency.ExchangeRate = 80;
    ConsumCostData& c = (*m)[Facility::Z2IZ].consum;
    c.NConsum = 1;
    c.ConsumDesc[1] = "Catalyst";
    c.ConsumUnit[1] = "kg";
    c.ConsumInitQty[1] = 200;
    c.ConsumAnnualFeed[1] = 20;
    c.ConsumRate[1] = 400;
    c.ConsumAdvPeriod[1] = 1.5f;
    SectionWriter w;
    WriteConsumCostSection(w, *m, Facility::Z2IZ);
    // After the count, each field of the item has a line of its own, with the numbers set between
    // blanks and the texts bare. Only the price is converted: the quantities 200 and 20 and the
    // period 1.5 are filed as they stand.
    EXPECT_EQ(w.bytes(), " 1 \r\nCatalyst\r\nkg\r\n 200 \r\n 20 \r\n 5 \r\n 1.5 \r\n");

    auto back = std::make_unique<CaseModel>();
    // The section does not carry the exchange rate, so the reading case needs the same one; at a
    // rate of 40 the filed 5 would come back as 200.
    back->currency.ExchangeRate = 80;
    SectionReader r(w.bytes());
    ASSERT_TRUE(ReadConsumCostSection(r, *back, Facility::Z2IZ));
    EXPECT_EQ((*back)[Facility::Z2IZ].consum.ConsumRate[1], 400.0f);
    EXPECT_TRUE((*back).stored[Facility::Z2IZ].ConsumCost);
}

TEST(ConsumCostSection, RoundTripPerFacilityThenTheNextSection) {
    for (Facility f : kAllFacilities) {
        SCOPED_TRACE(tag(f));
        auto m = std::make_unique<CaseModel>();
        // With this rate the five prices 1.5 to 7.5 are filed as 0.5 to 2.5 in steps of 0.5, all
        // exact in decimal and in binary, so the whole records can be compared for equality below.
        m->currency.ExchangeRate = 3;
        ConsumCostData& c = (*m)[f].consum;
        c.NConsum = 5;
        for (int i = 1; i <= 5; ++i) fillItem(c, i, "Item " + std::to_string(i), 1.5f * i);
        SectionWriter w;
        WriteConsumCostSection(w, *m, f);
        // The sentinel stands where the next section would start. Finding it after the read proves
        // that the reader took neither a line too few nor a line too many.
        test::appendSentinel(w);

        auto back = std::make_unique<CaseModel>();
        back->currency.ExchangeRate = 3;
        SectionReader r(w.bytes());
        ASSERT_TRUE(ReadConsumCostSection(r, *back, f));
        EXPECT_EQ((*back)[f].consum, (*m)[f].consum);
        EXPECT_TRUE(back->stored[f].ConsumCost);
        // Each facility has its own flag, and a read may set only that of the facility it was
        // called for.
        for (Facility other : kAllFacilities) {
            if (other != f) {
                EXPECT_FALSE(back->stored[other].ConsumCost);
            }
        }
        test::expectSentinel(r);
    }
}

TEST(BPCostSection, RoundTripThenTheNextSection) {
    auto m = std::make_unique<CaseModel>();
    m->currency.ExchangeRate = 80;
    m->bp.NByProd = 2;
    m->bp.BPDesc[1] = "Oxygen";
    m->bp.BPUnit[1] = "t";
    m->bp.BPAnnualProd[1] = 8000;
    m->bp.BPRate[1] = 400;
    m->bp.BPDesc[2] = "Heat";
    // The second item gets no unit or yearly quantity, yet its lines must still hold their places
    // or the rate would be read from the wrong one. Its rate of 8 is filed as 0.1, which has no
    // exact binary form, and must come back as exactly 8.
    m->bp.BPRate[2] = 8;
    SectionWriter w;
    WriteBPCostSection(w, *m);
    test::appendSentinel(w);

    auto back = std::make_unique<CaseModel>();
    back->currency.ExchangeRate = 80;
    SectionReader r(w.bytes());
    ASSERT_TRUE(ReadBPCostSection(r, *back));
    EXPECT_EQ(back->bp.NByProd, 2);
    EXPECT_EQ(back->bp.BPDesc[1], "Oxygen");
    EXPECT_EQ(back->bp.BPAnnualProd[1], 8000.0f);
    EXPECT_EQ(back->bp.BPRate[1], 400.0f);
    EXPECT_EQ(back->bp.BPRate[2], 8.0f);
    EXPECT_TRUE(back->stored.BPCostZ2IZ);
    test::expectSentinel(r);
}

TEST(ConsumCostSection, CountOfZeroIsOneLineAndEmptiesTheSlots) {
    auto m = std::make_unique<CaseModel>();
    SectionWriter w;
    WriteConsumCostSection(w, *m, Facility::NPP);
    EXPECT_EQ(w.bytes(), " 0 \r\n");

    auto back = std::make_unique<CaseModel>();
    // The case read into starts with an item, since a reader that merely set the count to 0 would
    // pass on an empty case while leaving "Old" in slot 1.
    fillItem((*back)[Facility::NPP].consum, 1, "Old", 9);
    (*back)[Facility::NPP].consum.NConsum = 1;
    SectionReader r(w.bytes());
    ASSERT_TRUE(ReadConsumCostSection(r, *back, Facility::NPP));
    EXPECT_EQ((*back)[Facility::NPP].consum.NConsum, 0);
    EXPECT_EQ((*back)[Facility::NPP].consum.ConsumDesc[1], "") << "no item of the case read into survives";
    EXPECT_TRUE(back->stored[Facility::NPP].ConsumCost);
}

TEST(ConsumCostSection, DescriptionWithACommaIsAReadError) {
    // "Pump, main" reads as the description "Pump" and the unit "main"; the
    // unit line "kg" then stands where the initial quantity is due, and a word
    // where a number is due stops the section instead of shifting every later
    // field silently.
    SectionReader r(" 1 \r\nPump, main\r\nkg\r\n 200 \r\n 20 \r\n 5 \r\n 1.5 \r\n");
    auto m = std::make_unique<CaseModel>();
    // Fields taken before the error stay in the record, so the return value and the flag, not the
    // contents, tell whether the section is usable.
    EXPECT_FALSE(ReadConsumCostSection(r, *m, Facility::H2S));
    const ConsumCostData& c = (*m)[Facility::H2S].consum;
    EXPECT_EQ(c.ConsumDesc[1], "Pump");
    EXPECT_EQ(c.ConsumUnit[1], "main");
    EXPECT_FALSE(m->stored[Facility::H2S].ConsumCost);
}

TEST(ConsumCostSection, ReadErrorsLeaveTheFlagUnset) {
    struct C {
        const char* name;
        std::string bytes;
        // What the record holds after the failed read. A refused count leaves the old 2 and "Old"
        // alone; a valid count is stored at once, so a file that ends later leaves 1 and "New".
        int countAfter;
        const char* firstDesc;
    } cases[] = {
        // A count beyond the five item slots is refused before any item is
        // taken, so the record keeps a count its tables hold.
        {"six items announced", " 6 \r\nA\r\nkg\r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n", 2, "Old"},
        {"negative count", "-1 \r\n", 2, "Old"},
        {"file ends inside the first item", " 1 \r\nNew\r\nkg\r\n 3 \r\n", 1, "New"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = std::make_unique<CaseModel>();
        ConsumCostData& cc = (*m)[Facility::H2T].consum;
        // No case announces 2 items, so finding 2 afterwards means the count was not overwritten.
        cc.NConsum = 2;
        fillItem(cc, 1, "Old", 1);
        SectionReader r(c.bytes);
        EXPECT_FALSE(ReadConsumCostSection(r, *m, Facility::H2T));
        EXPECT_FALSE(m->stored[Facility::H2T].ConsumCost);
        EXPECT_EQ(cc.NConsum, c.countAfter);
        EXPECT_EQ(cc.ConsumDesc[1], c.firstDesc);
    }
}

TEST(ConsumCostSection, DefaultsEmptyTheListsAndKeepTheFlags) {
    auto m = std::make_unique<CaseModel>();
    ConsumCostData& c = (*m)[Facility::Z2IZ].consum;
    c.NConsum = 1;
    fillItem(c, 1, "Kept", 2);
    m->bp.NByProd = 3;
    m->stored[Facility::Z2IZ].ConsumCost = true;
    m->stored.BPCostZ2IZ = true;
    // Defaults replace the data but not the flags, so a caller that wants the group to count as
    // not stored has to clear its flag itself.
    SetDefaultConsumCost(*m, Facility::Z2IZ);
    SetDefaultBPCost(*m);
    EXPECT_EQ(c.NConsum, 0);
    EXPECT_EQ(c.ConsumDesc[1], "");
    EXPECT_EQ(m->bp.NByProd, 0);
    EXPECT_TRUE(m->stored[Facility::Z2IZ].ConsumCost);
    EXPECT_TRUE(m->stored.BPCostZ2IZ);
}

}  // namespace
}  // namespace ovix
