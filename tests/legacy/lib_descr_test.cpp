#include "legacy/lib_descr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ovix {
namespace {

std::string items(const std::vector<std::string>& values) {
    std::string s;
    for (const std::string& v : values) s += v + "\r\n";
    return s;
}

// An NPP facility-data file written for the test: type, class, thermal
// power, efficiency, capacity and availability factors (fractions), two
// utilities, five years, five periods, 3 refurbishments, EUR, the six rates
// (fractions), 15 years, detailed capital cost, 4.5E+09, 2 fuel types,
// reprocessing, block O&M, detailed decommissioning.
const std::vector<std::string> kNPPFile = {
    "PWR", "Gen III", " 3000 ", " 0.33 ", " 0.9 ", " 0.95 ", " 2 ",
    " 2020 ", " 2026 ", " 2085 ", " 2090 ", " 2099 ",
    " 10 ", " 5 ", " 10 ", " 0 ", " 0 ", " 3 ", "EUR",
    " 0.02 ", " 0.05 ", " 0.3 ", " 0.7 ", " 0.1 ", " 0.07 ", " 15 ",
    " 1 ", " 4.5E+09 ", " 2 ", " 1 ", " 0 ", " 1 ",
};

TEST(LibDescr, LayoutOfTheThreeGrids) {
    const DescrGrid npp = LayoutLibDescrNPP();
    const DescrGrid z2iz = LayoutLibDescrZ2IZ();
    const DescrGrid h2t = LayoutLibDescrH2T();
    EXPECT_EQ(npp.rows.size(), 31u);
    EXPECT_EQ(z2iz.rows.size(), 29u);
    EXPECT_EQ(h2t.rows.size(), 22u);
    EXPECT_EQ(npp.rows[0].label, "Parameter Description");
    EXPECT_EQ(npp.rows[0].unit, "Unit");
    EXPECT_EQ(npp.rows[0].value, "Value");
    EXPECT_EQ(npp.rows[3].label, "Themal Power");
    EXPECT_EQ(npp.rows[26].unit, "Cur type");
    EXPECT_EQ(z2iz.rows[10].unit, "Years");
    EXPECT_EQ(h2t.rows[3].unit, "Year");
    EXPECT_EQ(h2t.rows[19].unit, "");
    for (const DescrCell& c : npp.rows) EXPECT_FALSE(c.smallFont);
}

TEST(LibDescr, NPPValuesPerCentCodesAndTheCostsCurrency) {
    DescrGrid g = LayoutLibDescrNPP();
    SectionReader in(items(kNPPFile));
    EXPECT_TRUE(ReadLibDescr(g, in));
    const std::vector<std::string> expected = {
        "Value", "PWR", "Gen III", "3000", "33", "90", "95", "2",
        "2020", "2026", "2085", "2090", "2099", "10", "5", "10", "3", "EUR",
        "2", "5", "30", "70", "10", "7", "15",
        "Detailed", "4500000000", "2", "1", "Block est.", "Detailed est.",
    };
    ASSERT_EQ(g.rows.size(), expected.size());
    for (std::size_t r = 0; r < expected.size(); ++r) EXPECT_EQ(g.rows[r].value, expected[r]) << "row " << r;
    EXPECT_EQ(g.rows[26].unit, "EUR");
    EXPECT_TRUE(g.rows[25].smallFont);
    EXPECT_FALSE(g.rows[26].smallFont);  // the NPP's cost keeps the grid's font
    EXPECT_TRUE(g.rows[30].smallFont);
}

// A second file that ends early: the rows it did not reach, and the cost's
// unit, still show the first entry's values.
TEST(LibDescr, AnEarlyEndKeepsTheEarlierValues) {
    DescrGrid g = LayoutLibDescrNPP();
    SectionReader first(items(kNPPFile));
    ASSERT_TRUE(ReadLibDescr(g, first));
    std::vector<std::string> cut(kNPPFile.begin(), kNPPFile.begin() + 4);
    cut[0] = "BWR";
    cut[2] = " 2500 ";
    SectionReader second(items(cut));
    EXPECT_FALSE(ReadLibDescr(g, second));
    EXPECT_EQ(g.rows[1].value, "BWR");
    EXPECT_EQ(g.rows[3].value, "2500");
    EXPECT_EQ(g.rows[5].value, "90");
    EXPECT_EQ(g.rows[26].unit, "EUR");

    DescrGrid empty = LayoutLibDescrNPP();
    SectionReader none(std::string{});
    EXPECT_FALSE(ReadLibDescr(empty, none));
    for (std::size_t r = 1; r < empty.rows.size(); ++r) EXPECT_EQ(empty.rows[r].value, "");
}

// A code of no meaning (a capital-cost option of 2) keeps the cell's text,
// now in the small font.
TEST(LibDescr, ACodeOfNoMeaningKeepsTheCell) {
    DescrGrid g = LayoutLibDescrNPP();
    SectionReader first(items(kNPPFile));
    ASSERT_TRUE(ReadLibDescr(g, first));
    std::vector<std::string> two = kNPPFile;
    two[26] = " 2 ";
    SectionReader second(items(two));
    ASSERT_TRUE(ReadLibDescr(g, second));
    EXPECT_EQ(g.rows[25].value, "Detailed");
    EXPECT_TRUE(g.rows[25].smallFont);
}

TEST(LibDescr, Z2IZShowsItsPerCentAsHeldAndH2TItsWords) {
    DescrGrid z = LayoutLibDescrZ2IZ();
    SectionReader zin(items({" 1 ", " 200 ", " 50 ", " 90 ", " 45 ", " 100 ", " 1E+07 ", " 2 ", " 24 ", " 2021 ",
                             " 2024 ", " 2053 ", " 2054 ", " 2056 ", " 10 ", " 2 ", "USD", " 0.02 ", " 0.05 ",
                             " 0.4 ", " 0.6 ", " 0.12 ", " 0.06 ", " 10 ", " 0 ", " 5E+08 ", " 1 ", " 0 "}));
    ASSERT_TRUE(ReadLibDescr(z, zin));
    EXPECT_EQ(z.rows[1].value, "Away from NPP");
    EXPECT_EQ(z.rows[4].value, "90");
    EXPECT_EQ(z.rows[8].value, "2");  // storage method as its number
    EXPECT_EQ(z.rows[25].value, "Sp. Cost");
    EXPECT_EQ(z.rows[26].value, "500000000");
    EXPECT_EQ(z.rows[26].unit, "USD");
    EXPECT_TRUE(z.rows[26].smallFont);

    DescrGrid t = LayoutLibDescrH2T();
    SectionReader tin(items({" 0 ", " 100000 ", " 2022 ", " 2025 ", " 2054 ", " 2055 ", " 2056 ", " 10 ", " 2 ",
                             "USD", " 0.02 ", " 0.05 ", " 0.5 ", " 0.5 ", " 0.1 ", " 0.06 ", " 12 ", " 1 ",
                             " 3E+07 ", " 0 ", " 1 "}));
    ASSERT_TRUE(ReadLibDescr(t, tin));
    EXPECT_EQ(t.rows[1].value, "Pipeline");
    EXPECT_EQ(t.rows[2].value, "100");  // 100,000 m shown in km
    EXPECT_EQ(t.rows[18].value, "Detailed");
    EXPECT_EQ(t.rows[19].unit, "USD");
    EXPECT_EQ(t.rows[21].value, "Detailed est.");
}

}  // namespace
}  // namespace ovix
