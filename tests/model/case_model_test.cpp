#include <memory>

#include <gtest/gtest.h>

#include "model/case_model.h"

namespace ovix {
namespace {

TEST(Facility, NumberingsConvertExplicitly) {
    struct C { Facility f; int sel; FacilityCode code; ResultRow row; const char* tag; } cases[] = {
        {Facility::NPP, 0, FacilityCode::NPP, ResultRow::NPP, "NPP"},
        {Facility::Z2IZ, 1, FacilityCode::Z2IZ, ResultRow::Z2IZ, "Z2IZ"},
        {Facility::H2S, 2, FacilityCode::H2S, ResultRow::H2S, "H2S"},
        {Facility::H2T, 3, FacilityCode::H2T, ResultRow::H2T, "H2T"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(selectionIndex(c.f), c.sel);
        EXPECT_EQ(facilityFromSelection(c.sel), c.f);
        EXPECT_EQ(toCode(c.f), c.code);
        EXPECT_EQ(fromCode(c.code), c.f);
        EXPECT_EQ(toResultRow(c.f), c.row);
        EXPECT_EQ(tag(c.f), c.tag);
    }
    EXPECT_EQ(static_cast<int>(toCode(Facility::H2S)), 4);
    EXPECT_EQ(static_cast<int>(toCode(Facility::H2T)), 3);
    EXPECT_FALSE(facilityFromSelection(4));
    EXPECT_FALSE(codeFromInt(0));
}

TEST(CaseModel, TablesRefuseIndexesOutsideThem) {
    auto m = std::make_unique<CaseModel>();
    EXPECT_NO_THROW(m->facilities[0].om.OMHeadCost(100, 10) = 1.0f);
    EXPECT_THROW(m->facilities[0].om.OMHeadCost(101, 1), IndexError);
    EXPECT_THROW(m->facilities[0].cap.CostPctByYear[11], IndexError);
    EXPECT_THROW(m->currency.CurrencyNames[31], IndexError);
    EXPECT_EQ(m->currency.ExchangeRate, 1.0);
    EXPECT_EQ(m->currency.SelectedCurrency, "USD");
}

}  // namespace
}  // namespace ovix
