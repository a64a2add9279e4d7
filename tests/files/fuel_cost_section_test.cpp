#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "files/fuel_cost_section.h"
#include "files/section_text.h"

namespace ovix {
namespace {

std::string pad(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

constexpr int kMarker = 515151;

std::unique_ptr<CaseModel> newCase(double rate = 1.0) {
    auto m = std::make_unique<CaseModel>();
    m->currency.ExchangeRate = rate;
    m->schedule.OperPeriod = 40;
    m->facilities[0].ts.OperPeriod = 40;
    return m;
}

std::string writeFE(const CaseModel& m) {
    SectionWriter w;
    WriteFuelCostFESection(w, m);
    return w.bytes();
}

void setHead(FuelCostFEData& fe, int t, int j, float advance, float loss, float cost, std::vector<float> subs) {
    fe.FuelMHAdvance(t, j) = advance;
    fe.FuelMHLoss(t, j) = loss;
    fe.FuelMHCost(t, j) = cost;
    fe.FuelNSubHeads(t, j) = static_cast<int>(subs.size());
    for (std::size_t k = 0; k < subs.size(); ++k) fe.FuelSHValue[t](j, static_cast<int>(k) + 1) = subs[k];
}

// Two fuel types: an enriched uranium fuel with the four process heads and a
// fifth head that is filed but not interpreted, and a fuel bought only.
void fillTwoTypes(CaseModel& m) {
    FuelCostFEData& fe = m.fuelFE;
    fe.FuelChgRecoInt = 0.08f;
    fe.FuelRecoYrs = 5;
    fe.NFuelTypes = 2;
    fe.FuelTypeName[1] = "UO2 PWR";
    fe.FuelStartYr[1] = 1;
    fe.FuelEndYr[1] = 40;
    fe.FuelInitialLoad[1] = 72000;
    fe.FuelAnnualFeed[1] = 24000;
    fe.FreshComp[1][kNatOrLEU] = 1;
    fe.SpentComp[1][kNatOrLEU] = 0.95f;
    fe.SpentComp[1][kPu] = 0.01f;
    fe.FuelCostPerKg[1] = 1500;
    fe.FuelEscal[1] = 0.02f;
    fe.FuelRefYr[1] = 2020;
    for (int p = 0; p <= 3; ++p) fe.FuelProcessSelected(1, p) = 1;
    fe.FuelNMainHeads[1] = 5;
    setHead(fe, 1, 1, 1.5f, 0, 825.79f, {100, 0, 0, 0, 0});
    setHead(fe, 1, 2, 1, 0.5f, 10, {8, 0, 0, 0, 0});
    // Feed 0.711 %, tails 0.25 %, product 4 %, 5.83 SWU per kg at 120.
    setHead(fe, 1, 3, 0.5f, 0, 713.88f, {0.711f, 0.25f, 4, 5.83f, 120});
    setHead(fe, 1, 4, 0.5f, 1, 250, {250});
    setHead(fe, 1, 5, 0, 0, 3, {1, 2});

    fe.FuelTypeName[2] = "MOX";
    fe.FuelStartYr[2] = 5;
    fe.FuelEndYr[2] = 20;
    fe.FreshComp[2][kDepU] = 0.9f;
    fe.FreshComp[2][kPu] = 0.1f;
    fe.FuelProcessSelected(2, 0) = 1;
    fe.FuelNMainHeads[2] = 1;
    setHead(fe, 2, 1, 2, 0, 31, {10, 20, 30, 40, 50});
}

// ---- written text --------------------------------------------------------

// The default front end at rate 1: every line of it, tags included.
TEST(FuelCostFESection, WrittenTextOfTheDefaults) {
    auto m = newCase();
    SetDefaultFuelCostFE(*m);
    std::string expected = " 0 " + pad(11) + " 0 \r\n"
                           " 1 \r\n"
                           "Fuel-1\r\n"
                           " 1 " + pad(11) + " 40 \r\n"
                           " 0 " + pad(11) + " 0 \r\n"
                           " 1 " + pad(11) + " 0 " + pad(11) + " 0 " + pad(11) + " 0 " + pad(11) + " 0 \r\n"
                           " 0.99 " + pad(8) + " 0 " + pad(11) + " 0 " + pad(11) + " 0.01 " + pad(8) + " 0 \r\n"
                           " 0 \r\n"
                           " 0 " + pad(11) + " 0 \r\n"
                           " 1 \r\n 0 \r\n 0 \r\n 0 \r\n"
                           " 1 \r\n"
                           "MH 1FT 1\r\n"
                           " 0 " + pad(11) + " 0 " + pad(11) + " 0 \r\n"
                           " 5 \r\n";
    for (int k = 1; k <= 5; ++k) expected += "SH " + std::to_string(k) + "MH 1FT 1\r\n 0 \r\n";
    EXPECT_EQ(writeFE(*m), expected);
}

// Money is the 4-byte value over the rate at 15 digits: 4-byte 713.88 is
// 713.8800048828125, half of it 356.940002441406, and the SWU rate of 120 is
// filed as 60. The enrichment measures are no money: at rate 2 the feed
// assay is filed as held, 4-byte 0.711 at 15 digits (0.711000025272369),
// as a file written at rate 1 holds it; 4-byte 5.83 SWU per kg likewise.
TEST(FuelCostFESection, WrittenTagsAndMoney) {
    auto m = newCase(2.0);
    fillTwoTypes(*m);
    const std::string text = writeFE(*m);
    EXPECT_NE(text.find("MH 3FT 1\r\n 0.5 " + pad(9) + " 0 " + pad(11) + " 356.940002441406 \r\n 5 \r\n"), std::string::npos);
    EXPECT_NE(text.find("SH 1MH 3FT 1\r\n 0.711000025272369 \r\n"), std::string::npos);
    EXPECT_NE(text.find("SH 4MH 3FT 1\r\n 5.82999992370605 \r\n"), std::string::npos);
    EXPECT_NE(text.find("SH 5MH 3FT 1\r\n 60 \r\n"), std::string::npos);
    EXPECT_NE(text.find("SH 2MH 5FT 1\r\n 1 \r\n"), std::string::npos);
    EXPECT_NE(text.find("MH 1FT 2\r\n"), std::string::npos);
}

// ---- round trip ----------------------------------------------------------

// Front end and back end written at rate 2 and read back at rate 2, then a
// marker: everything comes back, the process fields are derived from the
// heads, and the per-kg costs and the feed factor are those of the case read.
TEST(FuelCostSections, RoundTripWithDerivedFields) {
    auto w = newCase(2.0);
    fillTwoTypes(*w);
    w->fuelBE.BackEndOption = 1;
    w->fuelBE.SpentFuelTransCharge = 50;
    w->fuelBE.ReprocessCharge = 1000;
    w->fuelBE.WasteDisposalCharge = 200;
    w->fuelBE.RecoveredUValue = 40;
    w->fuelBE.RecoveredPuValue = 30;
    w->fuelBE.RecoveredThValue = 20;
    SectionWriter out;
    WriteFuelCostFESection(out, *w);
    WriteFuelCostBESection(out, *w);
    out.integer(kMarker);
    out.endLine();

    auto r = newCase(2.0);
    FuelCostFEData& fe = r->fuelFE;
    fe.ConvRate[2][kNatOrLEU] = 77;  // type 2 has no conversion head
    fe.FeedFactor[2] = 6;            // left from an earlier case
    fe.CostPurchKg[1] = 1;
    SectionReader in(out.bytes());
    EXPECT_TRUE(ReadFuelCostFESection(in, *r));
    EXPECT_TRUE(ReadFuelCostBESection(in, *r));
    EXPECT_EQ(in.int32(), kMarker);
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(r->stored.FuelCostFE);
    EXPECT_TRUE(r->stored.FuelCostBE);

    const FuelCostFEData& src = w->fuelFE;
    EXPECT_EQ(fe.FuelChgRecoInt, 0.08f);
    EXPECT_EQ(fe.FuelRecoYrs, 5);
    ASSERT_EQ(fe.NFuelTypes, 2);
    for (int t = 1; t <= 2; ++t) {
        EXPECT_EQ(fe.FuelTypeName[t], src.FuelTypeName[t]);
        EXPECT_EQ(fe.FuelStartYr[t], src.FuelStartYr[t]);
        EXPECT_EQ(fe.FuelEndYr[t], src.FuelEndYr[t]);
        EXPECT_EQ(fe.FuelInitialLoad[t], src.FuelInitialLoad[t]);
        EXPECT_EQ(fe.FuelAnnualFeed[t], src.FuelAnnualFeed[t]);
        EXPECT_EQ(fe.FreshComp[t], src.FreshComp[t]);
        EXPECT_EQ(fe.SpentComp[t], src.SpentComp[t]);
        EXPECT_EQ(fe.FuelCostPerKg[t], src.FuelCostPerKg[t]);
        EXPECT_EQ(fe.FuelEscal[t], src.FuelEscal[t]);
        EXPECT_EQ(fe.FuelRefYr[t], src.FuelRefYr[t]);
        EXPECT_EQ(fe.FuelProcessSelected.row(t), src.FuelProcessSelected.row(t));
        ASSERT_EQ(fe.FuelNMainHeads[t], src.FuelNMainHeads[t]);
        for (int j = 1; j <= src.FuelNMainHeads[t]; ++j) {
            EXPECT_EQ(fe.FuelMHAdvance(t, j), src.FuelMHAdvance(t, j));
            EXPECT_EQ(fe.FuelMHLoss(t, j), src.FuelMHLoss(t, j));
            EXPECT_EQ(fe.FuelMHCost(t, j), src.FuelMHCost(t, j));
            ASSERT_EQ(fe.FuelNSubHeads(t, j), src.FuelNSubHeads(t, j));
            for (int k = 1; k <= src.FuelNSubHeads(t, j); ++k)
                EXPECT_EQ(fe.FuelSHValue[t](j, k), src.FuelSHValue[t](j, k)) << t << "," << j << "," << k;
        }
    }
    // Derived from the heads of type 1.
    EXPECT_FLOAT_EQ(fe.LossConv[1], 0.005f);
    EXPECT_EQ(fe.LossEnr[1], 0.0f);
    EXPECT_FLOAT_EQ(fe.LossFab[1], 0.01f);
    EXPECT_EQ(fe.PurchRate[1][kNatOrLEU], 100.0f);
    EXPECT_EQ(fe.ConvRate[1][kNatOrLEU], 8.0f);
    EXPECT_FLOAT_EQ(fe.FeedAssay[1], 0.00711f);
    EXPECT_FLOAT_EQ(fe.TailAssay[1], 0.0025f);
    EXPECT_FLOAT_EQ(fe.EnrichAssay[1], 0.04f);
    EXPECT_EQ(fe.SWUperKg[1], 5.83f);
    EXPECT_EQ(fe.SWURate[1], 120.0f);
    EXPECT_EQ(fe.FabRate[1], 250.0f);
    // Type 2 has its purchase head only.
    for (int mat = kNatOrLEU; mat <= kTh; ++mat) EXPECT_EQ(fe.PurchRate[2][mat], 10.0f * mat);
    EXPECT_EQ(fe.ConvRate[2][kNatOrLEU], 77.0f);
    // Per-kg costs from the head costs; feed factor from the assays read
    // (hand calculation 0.0375 / 0.00461 = 8.134490), 0 for type 2, which
    // has no valid assays.
    EXPECT_EQ(fe.CostPurchKg[1], 825.79f);
    EXPECT_EQ(fe.CostConvKg[1], 10.0f);
    EXPECT_EQ(fe.CostEnrKg[1], 713.88f);
    EXPECT_EQ(fe.CostFabKg[1], 250.0f);
    EXPECT_EQ(fe.CostPurchKg[2], 31.0f);
    EXPECT_NEAR(fe.FeedFactor[1], 8.134490, 5e-6);
    EXPECT_EQ(fe.FeedFactor[2], 0.0f);

    const FuelCostBEData& be = r->fuelBE;
    EXPECT_EQ(be.BackEndOption, 1);
    EXPECT_EQ(be.SpentFuelTransCharge, 50.0f);
    EXPECT_EQ(be.ReprocessCharge, 1000.0f);
    EXPECT_EQ(be.WasteDisposalCharge, 200.0f);
    EXPECT_EQ(be.RecoveredUValue, 40.0f);
    EXPECT_EQ(be.RecoveredPuValue, 30.0f);
    EXPECT_EQ(be.RecoveredThValue, 20.0f);
}

// Written under rate 2 and read while a currency of rate 1 is selected:
// the feed, tail and product assays and the SWU per kg come back as they
// were held (0.711, 0.25 and 4 %, 5.83), every other sub-head value halved,
// the SWU rate and the values of a head beyond the four included.
TEST(FuelCostFESection, OnlyMoneySubHeadsFollowTheExchangeRate) {
    auto w = newCase(2.0);
    fillTwoTypes(*w);
    const std::string text = writeFE(*w);
    auto r = newCase(1.0);
    SectionReader in(text);
    EXPECT_TRUE(ReadFuelCostFESection(in, *r));
    const FuelCostFEData& fe = r->fuelFE;
    const float enrichment[] = {0.711f, 0.25f, 4, 5.83f, 60};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(fe.FuelSHValue[1](3, k), enrichment[k - 1]) << k;
    EXPECT_FLOAT_EQ(fe.FeedAssay[1], 0.00711f);
    EXPECT_FLOAT_EQ(fe.TailAssay[1], 0.0025f);
    EXPECT_FLOAT_EQ(fe.EnrichAssay[1], 0.04f);
    EXPECT_EQ(fe.SWUperKg[1], 5.83f);
    EXPECT_EQ(fe.SWURate[1], 60.0f);
    EXPECT_EQ(fe.PurchRate[1][kNatOrLEU], 50.0f);
    EXPECT_EQ(fe.ConvRate[1][kNatOrLEU], 4.0f);
    EXPECT_EQ(fe.FabRate[1], 125.0f);
    EXPECT_EQ(fe.FuelSHValue[1](5, 1), 0.5f);
    EXPECT_EQ(fe.FuelSHValue[1](5, 2), 1.0f);
    EXPECT_EQ(fe.FuelSHValue[2](1, 5), 25.0f);
    // The feed factor is that of the assays as held: 0.0375 / 0.00461.
    EXPECT_NEAR(fe.FeedFactor[1], 8.134490, 5e-6);
}

// Years of use are kept within the NPP's operating period (40): an end year
// beyond it becomes 40, a start year beyond it becomes 1; 0 and below stay.
TEST(FuelCostFESection, YearsOfUseWithinTheOperatingPeriod) {
    struct C { int start, end, startRead, endRead; } cases[] = {
        {1, 45, 1, 40}, {42, 50, 1, 40}, {41, 41, 1, 40}, {0, 10, 0, 10}, {-3, 10, -3, 10}, {10, 40, 10, 40},
    };
    for (const auto& c : cases) {
        auto w = newCase();
        SetDefaultFuelCostFE(*w);
        w->fuelFE.FuelStartYr[1] = c.start;
        w->fuelFE.FuelEndYr[1] = c.end;
        auto r = newCase();
        SectionReader in(writeFE(*w));
        EXPECT_TRUE(ReadFuelCostFESection(in, *r));
        EXPECT_EQ(r->fuelFE.FuelStartYr[1], c.startRead) << c.start << ".." << c.end;
        EXPECT_EQ(r->fuelFE.FuelEndYr[1], c.endRead) << c.start << ".." << c.end;
    }
}

// The tags are read as text and ignored: other one-line texts read the same.
TEST(FuelCostFESection, TagsAreIgnored) {
    auto w = newCase();
    fillTwoTypes(*w);
    std::string text = writeFE(*w);
    for (std::size_t at = text.find("SH "); at != std::string::npos; at = text.find("SH ", at))
        text.replace(at, text.find('\r', at) - at, "Sub head");
    for (std::size_t at = text.find("MH "); at != std::string::npos; at = text.find("MH ", at))
        text.replace(at, text.find('\r', at) - at, "Main head (purchase)");
    auto r = newCase();
    SectionReader in(text);
    EXPECT_TRUE(ReadFuelCostFESection(in, *r));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(r->fuelFE.SWURate[1], 120.0f);
    EXPECT_EQ(r->fuelFE.FuelSHValue[2](1, 5), 50.0f);
}

// A count beyond its table or a file that ends early stops the reader: the
// count in the model stays within its table, the derivations and the per-kg
// refresh are not made, and the flag keeps its value.
TEST(FuelCostFESection, ReadErrors) {
    auto w = newCase();
    SetDefaultFuelCostFE(*w);
    const std::string one = writeFE(*w);
    auto replaceFirst = [](std::string s, const std::string& from, const std::string& to) {
        return s.replace(s.find(from), from.size(), to);
    };
    struct C { const char* what; std::string text; } cases[] = {
        {"six fuel types", replaceFirst(one, "\r\n 1 \r\nFuel-1", "\r\n 6 \r\nFuel-1")},
        {"eleven main heads", replaceFirst(one, " 1 \r\nMH 1FT 1", " 11 \r\nMH 1FT 1")},
        {"eleven sub heads", replaceFirst(one, " 5 \r\nSH 1", " 11 \r\nSH 1")},
        {"negative count of types", replaceFirst(one, "\r\n 1 \r\nFuel-1", "\r\n-1 \r\nFuel-1")},
        {"ends inside the heads", one.substr(0, one.find("SH 3"))},
    };
    for (const auto& c : cases) {
        auto r = newCase();
        FuelCostFEData& fe = r->fuelFE;
        fe.NFuelTypes = 1;
        fe.FuelNMainHeads[1] = 2;
        fe.FuelMHLoss(1, 2) = 50;
        fe.LossConv[1] = 0.3f;
        fe.CostPurchKg[1] = 9;
        fe.FuelMHCost(1, 1) = 8;
        r->stored.FuelCostFE = false;
        SectionReader in(c.text);
        EXPECT_FALSE(ReadFuelCostFESection(in, *r)) << c.what;
        EXPECT_FALSE(r->stored.FuelCostFE) << c.what;
        EXPECT_EQ(fe.NFuelTypes, 1) << c.what;
        EXPECT_GE(fe.FuelNMainHeads[1], 0) << c.what;
        EXPECT_LE(fe.FuelNMainHeads[1], kMaxFuelHeads) << c.what;
        EXPECT_EQ(fe.LossConv[1], 0.3f) << c.what;
        EXPECT_EQ(fe.CostPurchKg[1], 9.0f) << c.what;
    }
}

// ---- back end ------------------------------------------------------------

// Direct disposal files two lines, reprocessing three.
TEST(FuelCostBESection, LinesOfEachOption) {
    auto m = newCase(2.0);
    FuelCostBEData& be = m->fuelBE;
    be.SpentFuelTransCharge = 50;
    be.ReprocessCharge = 1000;
    be.WasteDisposalCharge = 200.5f;
    be.RecoveredUValue = 40;
    be.RecoveredPuValue = 30;
    be.RecoveredThValue = 20;
    const std::string charges = " 25 " + pad(10) + " 500 " + pad(9) + " 100.25 \r\n";
    struct C { int option; std::string text; } cases[] = {
        {0, " 0 \r\n" + charges},
        {1, " 1 \r\n" + charges + " 20 " + pad(10) + " 15 " + pad(10) + " 10 \r\n"},
    };
    for (const auto& c : cases) {
        be.BackEndOption = c.option;
        SectionWriter w;
        WriteFuelCostBESection(w, *m);
        EXPECT_EQ(w.bytes(), c.text) << c.option;
    }
}

// Reading direct disposal leaves the values of recovered material alone.
TEST(FuelCostBESection, DirectDisposalKeepsMaterialValues) {
    auto m = newCase(2.0);
    m->fuelBE.RecoveredUValue = 7;
    m->fuelBE.RecoveredPuValue = 8;
    m->fuelBE.RecoveredThValue = 9;
    SectionReader in(" 0 \r\n 25 " + pad(10) + " 500 " + pad(9) + " 100.25 \r\n 515151 \r\n");
    EXPECT_TRUE(ReadFuelCostBESection(in, *m));
    EXPECT_EQ(in.int32(), kMarker);
    EXPECT_EQ(m->fuelBE.BackEndOption, 0);
    EXPECT_EQ(m->fuelBE.WasteDisposalCharge, 200.5f);
    EXPECT_EQ(m->fuelBE.RecoveredUValue, 7.0f);
    EXPECT_EQ(m->fuelBE.RecoveredThValue, 9.0f);
    EXPECT_TRUE(m->stored.FuelCostBE);

    auto cut = newCase();
    SectionReader short_(" 1 \r\n 25 " + pad(10) + " 500 " + pad(9) + " 100.25 \r\n");
    EXPECT_FALSE(ReadFuelCostBESection(short_, *cut));
    EXPECT_FALSE(cut->stored.FuelCostBE);
}

// ---- defaults ------------------------------------------------------------

TEST(SetDefaultFuelCost, FrontEndDefaults) {
    auto m = newCase(2.0);
    m->schedule.OperPeriod = 35;
    FuelCostFEData& fe = m->fuelFE;
    fillTwoTypes(*m);
    fe.FuelSHValue[1](3, 5) = 120;
    fe.FeedFactor[1] = 4;
    m->stored.FuelCostFE = true;
    SetDefaultFuelCostFE(*m);
    EXPECT_EQ(fe.NFuelTypes, 1);
    EXPECT_EQ(fe.FuelChgRecoInt, 0.0f);
    EXPECT_EQ(fe.FuelRecoYrs, 0);
    EXPECT_EQ(fe.FuelTypeName[1], "Fuel-1");
    EXPECT_EQ(fe.FuelStartYr[1], 1);
    EXPECT_EQ(fe.FuelEndYr[1], 35);
    EXPECT_EQ(fe.FuelInitialLoad[1], 0.0f);
    EXPECT_EQ(fe.FuelAnnualFeed[1], 0.0f);
    const float fresh[] = {1, 0, 0, 0, 0};
    const float spent[] = {0.99f, 0, 0, 0.01f, 0};
    for (int mat = kNatOrLEU; mat <= kTh; ++mat) {
        EXPECT_EQ(fe.FreshComp[1][mat], fresh[mat - 1]);
        EXPECT_EQ(fe.SpentComp[1][mat], spent[mat - 1]);
        EXPECT_EQ(fe.PurchRate[1][mat], 0.0f);
        EXPECT_EQ(fe.ConvRate[1][mat], 0.0f);
        EXPECT_EQ(fe.FuelSHValue[1](1, mat), 0.0f);
    }
    EXPECT_EQ(fe.FuelCostPerKg[1], 0.0f);
    EXPECT_EQ(fe.FuelEscal[1], 0.0f);
    EXPECT_EQ(fe.FuelRefYr[1], 0);
    EXPECT_EQ(fe.FuelProcessSelected(1, 0), 1);
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(fe.FuelProcessSelected(1, p), 0);
    EXPECT_EQ(fe.FuelNMainHeads[1], 1);
    EXPECT_EQ(fe.FuelNSubHeads(1, 1), 5);
    EXPECT_EQ(fe.FuelMHCost(1, 1), 0.0f);
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(fe.FuelMHAdvance(1, j), 0.0f);
        EXPECT_EQ(fe.FuelMHLoss(1, j), 0.0f);
    }
    EXPECT_EQ(fe.LossConv[1], 0.0f);
    EXPECT_EQ(fe.LossEnr[1], 0.0f);
    EXPECT_EQ(fe.LossFab[1], 0.0f);
    EXPECT_EQ(fe.FeedAssay[1], 0.7f);
    EXPECT_EQ(fe.TailAssay[1], 0.2f);
    EXPECT_EQ(fe.EnrichAssay[1], 0.7f);
    EXPECT_EQ(fe.SWUperKg[1], 0.0f);
    EXPECT_EQ(fe.SWURate[1], 0.0f);  // the enrichment head's rate slot, emptied with the heads above the count
    EXPECT_EQ(fe.FabRate[1], 0.0f);
    // Outside the counts just set: emptied. The stored flag: untouched.
    EXPECT_EQ(fe.FuelTypeName[2], "");
    EXPECT_EQ(fe.FuelMHCost(1, 3), 0.0f);
    EXPECT_EQ(fe.FuelSHValue[1](3, 5), 0.0f);
    EXPECT_TRUE(m->stored.FuelCostFE);
}

TEST(SetDefaultFuelCost, BackEndDefaults) {
    auto m = newCase();
    FuelCostBEData& be = m->fuelBE;
    be.BackEndOption = 1;
    be.SpentFuelTransCharge = be.ReprocessCharge = be.WasteDisposalCharge = 5;
    be.RecoveredUValue = be.RecoveredPuValue = be.RecoveredThValue = 5;
    m->stored.FuelCostBE = true;
    SetDefaultFuelCostBE(*m);
    EXPECT_EQ(be.BackEndOption, 0);
    for (float v : {be.SpentFuelTransCharge, be.ReprocessCharge, be.WasteDisposalCharge, be.RecoveredUValue,
                    be.RecoveredPuValue, be.RecoveredThValue})
        EXPECT_EQ(v, 0.0f);
    EXPECT_TRUE(m->stored.FuelCostBE);
}

}  // namespace
}  // namespace ovix
