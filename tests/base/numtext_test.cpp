#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>
#include <limits>

#include <gtest/gtest.h>

#include "base/numtext.h"

namespace ovix {
namespace {

struct LeadingCase {
    const char* text;
    double value;
};

TEST(LeadingNumber, TakesTheNumberATextBeginsWith) {
    const LeadingCase cases[] = {
        {"12.5 t", 12.5},   {"1 2", 12},         {"abc", 0},        {"", 0},
        {"4.57E+3", 4570},  {"  -3.5", -3.5},    {"12abc", 12},     {".5", 0.5},
        {"5.", 5},          {"1,5", 1},          {"1e", 1},         {"2E+", 2},
        {"-", 0},           {".", 0},            {"+7", 7},         {"1.5e-3x", 0.0015},
        {"\t4\n2", 42},     {"1e999", 0},        {"0.00E+0", 0},    {"1.23E+08", 123000000},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(LeadingNumber, WholeTextNumber) {
    EXPECT_TRUE(isWholeTextNumber(" 12.5 "));
    EXPECT_TRUE(isWholeTextNumber("1E+07"));
    EXPECT_FALSE(isWholeTextNumber("12.5 t"));
    EXPECT_FALSE(isWholeTextNumber("USD"));
    EXPECT_FALSE(isWholeTextNumber(""));
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct C { double x; int d; double r; } cases[] = {
        {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {0.125, 2, 0.12}, {0.135, 2, 0.14},
        {12.5, 0, 12}, {1.2345, 2, 1.23}, {2.675, 2, 2.68}, {2.665, 2, 2.66}, {-0.0049, 2, 0}, {1e20, 2, 1e20},
        // Whole already; their 15-digit texts read beyond the largest double.
        {1.7976931348623157e308, 0, 1.7976931348623157e308}, {-1.7976931348623157e308, 2, -1.7976931348623157e308},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(roundHalfEven(c.x, c.d), c.r) << c.x << " at " << c.d;
}

TEST(RoundHalfEven, DecimalTextDecidesTheHalf) {
    // 0.285f lies just below 0.285 in binary; its 7-digit text is the half.
    EXPECT_DOUBLE_EQ(roundHalfEvenDecimal(0.285f, 2), 0.28);
    EXPECT_DOUBLE_EQ(roundHalfEvenDecimal(0.295f, 2), 0.30);
    EXPECT_DOUBLE_EQ(roundHalfEvenDecimal(99.755f, 2), 99.76);
    EXPECT_DOUBLE_EQ(roundHalfEvenDecimal(-1.005f, 2), -1.0);
    EXPECT_DOUBLE_EQ(roundHalfEvenDecimal(0.004f, 2), 0.0);
    EXPECT_DOUBLE_EQ(roundHalfEvenDecimal(12.0f, 2), 12.0);
    EXPECT_DOUBLE_EQ(roundHalfEvenDecimal(4.17f, 2), 4.17);  // nothing dropped: the shown value
}

TEST(WholeNumber, ConvertsHalfToEvenAndRefusesTheUnholdable) {
    EXPECT_EQ(toInt32(2.5), 2);
    EXPECT_EQ(toInt32(3.5), 4);
    EXPECT_EQ(toInt32(-0.5), 0);
    EXPECT_EQ(toInt32(10.5), 10);
    EXPECT_FALSE(toInt32(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(toInt32(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(toInt32(1e12));
    EXPECT_FALSE(toInt32(1.7976931348623157e308));
    EXPECT_FALSE(toInt32(-1.7976931348623157e308));
    EXPECT_EQ(toInt16(32767), 32767);
    EXPECT_FALSE(toInt16(32768));
}

TEST(NumberText, OrdinaryAndSignedForms) {
    struct C { double x; bool single; const char* ordinary; } cases[] = {
        {0.2, true, "0.2"},          {20000000, true, "2E+07"},     {1234567, true, "1234567"},
        {12345678, true, "1.234568E+07"}, {-3.5, true, "-3.5"},     {0, true, "0"},
        {0.1, false, "0.1"},         {123456789012345.0, false, "123456789012345"},
        {1e-6, true, "1E-06"},       {0.0001, true, "0.0001"},      {61.75, false, "61.75"},
        {1.5e9, true, "1.5E+09"},
    };
    for (const auto& c : cases) {
        const std::string t = c.single ? ordinaryText(static_cast<float>(c.x)) : ordinaryText(c.x);
        EXPECT_EQ(t, c.ordinary);
        EXPECT_DOUBLE_EQ(leadingNumber(t), std::stod(c.ordinary));
    }
    EXPECT_EQ(signedText(85), " 85");
    EXPECT_EQ(signedText(-4), "-4");
    EXPECT_EQ(signedText(0.5f), " 0.5");
    EXPECT_EQ(ordinaryText(std::numeric_limits<double>::quiet_NaN()), "");
}

TEST(NumberText, ScientificFormatsReadBackAsShown) {
    struct C { double x; SciFormat f; const char* shown; } cases[] = {
        // "#" after the exponent sign pads nothing: 456.789 shows as 4.57E+2
        // and a storage capacity of 17,912.5 kg as 1.79E+4 (the screens' examples).
        {456.789, SciFormat::HashHash, "4.57E+2"},
        {17912.5, SciFormat::HashHash, "1.79E+4"},
        {4567, SciFormat::HashHash, "4.57E+3"},
        {4500, SciFormat::HashHash, "4.5E+3"},
        {4000, SciFormat::HashHash, "4E+3"},
        {1.5e9, SciFormat::HashHash, "1.5E+9"},
        {6.02e23, SciFormat::HashHash, "6.02E+23"},
        {123456789, SciFormat::HashZero, "1.23E+8"},
        {4500, SciFormat::HashZero, "4.50E+3"},
        {0.0123, SciFormat::HashZero, "1.23E-2"},
        {4567, SciFormat::ZeroZero, "4.57E+3"},
        {0, SciFormat::ZeroZero, "0.00E+0"},
        {-2.5e-7, SciFormat::HashHash, "-2.5E-7"},
    };
    for (const auto& c : cases) {
        const std::string t = formatScientific(c.x, c.f);
        EXPECT_EQ(t, c.shown);
        EXPECT_DOUBLE_EQ(leadingNumber(t), std::stod(c.shown));
    }
    EXPECT_DOUBLE_EQ(leadingNumber(formatScientific(4567, SciFormat::HashHash)), 4570);
}

// Every form above is cut from the "%.*e" text; it is written without the C
// library, so it must match the C library's text for every value and every
// precision the forms use (0 to 16), and far beyond.
TEST(NumberText, ScientificTextIsTheCLibrarysText) {
    std::vector<double> values = {0.0,    -0.0,   1.0,     2.5,      0.125,   2.675,   1e22,    1e23,
                                  5e-324, 1e-310, 1e308,   1.7976931348623157e308, 0.1,   0.5e-5,
                                  9.5,    99.5,   999.95,  0.045,    1.0e-7,  123456.5, 4567.0, 8.5e6};
    // Random bit patterns cover every magnitude; random 4-byte reals the
    // values the case holds; short decimals the figures users type, ties included.
    std::mt19937_64 random(20261214);
    for (int k = 0; k < 20000; ++k) {
        double d;
        const std::uint64_t bits = random();
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) values.push_back(d);
        float f;
        const std::uint32_t fbits = static_cast<std::uint32_t>(random());
        std::memcpy(&f, &fbits, sizeof f);
        if (std::isfinite(f)) values.push_back(f);
        values.push_back(static_cast<double>(random() % 2000001) / 1000.0 - 1000.0);
        values.push_back(static_cast<float>(static_cast<double>(random() % 100000) * 0.005));
    }
    char expected[512];
    for (double x : values) {
        for (int precision : {0, 1, 2, 3, 5, 6, 7, 8, 10, 14, 15, 16, 20, 40}) {
            std::snprintf(expected, sizeof expected, "%.*e", precision, x);
            ASSERT_EQ(scientificText(x, precision), expected) << precision;
        }
    }
}

// A 4-byte figure is shown as the shortest text that reads back to it: the
// figures users type come back as typed, never as the digits of their
// widening to 8 bytes nor as a 7-digit rounding that reads as another value.
TEST(FigureText, ShortestTextThatReadsBackToTheSameFourBytes) {
    const float above940_5 = std::nextafter(940.5f, 1000.0f);  // 940.50006103515625
    const struct {
        float value;
        const char* shown;
    } cases[] = {
        {1.5f, "1.5"},
        {940.5f, "940.5"},
        {67500000.0f, "67500000"},
        {81000000.0f, "81000000"},
        {41436460.0f, "41436460"},
        {0.015f * 100.0f, "1.5"},  // the 4-byte per cent of 1.5 % is 1.5
        {0.1f, "0.1"},             // widened: 0.100000001490116
        {0.33f, "0.33"},
        {above940_5, "940.50006"},  // "940.5001" would read back as another value
        {99999992.0f, "99999990"},  // the shortest text that reads back to it
        {1e8f, "1E+08"},
        {4.5e9f, "4.5E+09"},
        {0.00001f, "0.00001"},
        {1e-6f, "1E-06"},
        {-2.5f, "-2.5"},
        {0.0f, "0"},
        {std::numeric_limits<float>::infinity(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(figureText(c.value), c.shown);
        if (*c.shown) {
            EXPECT_EQ(std::strtof(c.shown, nullptr), c.value);
        }
    }
}

TEST(FigureText, EveryFigureReadsBackToItsOwnFourBytes) {
    // Floats spread over the whole range, each a step of many units apart.
    for (std::uint32_t bits = 0x00800000u; bits < 0x7F800000u; bits += 0x0001F3A7u) {
        float f;
        std::memcpy(&f, &bits, sizeof f);
        for (float v : {f, -f}) {
            const std::string t = figureText(v);
            ASSERT_EQ(std::strtof(t.c_str(), nullptr), v) << t;
            ASSERT_LE(t.size(), 16u) << t;
        }
    }
}

// A 4-byte figure as the screens write it: its 7-digit text, in exponent
// form beyond 7 integer digits. Typed figures come back as typed, whatever
// the binary value behind them (0.015 x 100 in 4 bytes is 1.5, 940.5 is
// exact), and a rate's per cent is taken from the decimal its fraction
// stands for, so 6.36 % does not show the 6.360001 of its 4-byte product.
TEST(FigureText, SevenDigitTextOfAFourByteFigure) {
    const struct {
        float value;
        const char* shown;
    } cases[] = {
        {940.5f, "940.5"},   {0.015f * 100.0f, "1.5"}, {1.5f, "1.5"}, {12345678.0f, "1.234568E+07"},
        {50000000.0f, "5E+07"}, {1e35f, "1E+35"},        {0.0f, "0"},  {-2.5f, "-2.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(ordinaryText(c.value), c.shown) << c.shown;

    const struct {
        float fraction;
        const char* shown;
    } rates[] = {{0.0123456789f, "1.234568"}, {0.3f, "30"}, {0.0636f, "6.36"}, {0.015f, "1.5"}, {0.0f, "0"}};
    for (const auto& r : rates) EXPECT_EQ(percentText(r.fraction), r.shown) << r.shown;
    EXPECT_EQ(ordinaryText(0.0636f * 100.0f), "6.360001") << "the 4-byte product the per cent is not taken from";
}

TEST(FigureValue, TheDecimalAFourByteValueStandsFor) {
    EXPECT_EQ(figureValue(0.015f), 0.015);
    EXPECT_EQ(figureValue(0.33f), 0.33);
    EXPECT_EQ(figureValue(4.5e9f), 4.5e9);
    // Hand: 1.5 % of 4.5E+09 is 67500000 and 2 % of it at a factor of 0.9
    // is 81000000; the binary neighbours give 67499992 and 80999992.
    EXPECT_EQ(static_cast<float>(figureValue(0.015f) * figureValue(4.5e9f)), 67500000.0f);
    EXPECT_EQ(static_cast<float>(figureValue(0.02f) * figureValue(4.5e9f) * figureValue(0.9f)), 81000000.0f);
    EXPECT_NE(static_cast<float>(static_cast<double>(0.02f) * 4.5e9f * static_cast<double>(0.9f)), 81000000.0f);
    // An 8-byte value: the widening of a 4-byte one is taken as its figure,
    // any other is left as it is.
    EXPECT_EQ(figureValueOf(static_cast<double>(0.02f)), 0.02);
    EXPECT_EQ(figureValueOf(0.02), 0.02);
    EXPECT_EQ(figureValueOf(1e300), 1e300);
}

// The figure a file carries: the 7-digit text the files write, read back
// into 4 bytes. Where the field holds more digits than the text, the file
// carries the 7-digit rounding (half to even on the exact binary value).
TEST(FiledFigureValue, TheDecimalAFourByteFigureStandsForAfterAFile) {
    struct C {
        float held;
        double filed;
    } cases[] = {
        {5000000.5f, 5000000},        // 5.0000003 MPa typed: held as 5000000.5 Pa, written "5000000"
        {500000.03125f, 500000},      // 0.50000003125 MPa: written "500000"
        {5000001.0f, 5000001},        // 5.000001 MPa: 7 digits, carried as it is
        {5000000.0f, 5000000},        // 5.0000001 MPa is held as 5 MPa already
        {5000001.5f, 5000002},        // a half at the 7th digit goes to the even neighbour
        {-5000000.5f, -5000000},
        {0.3f, 0.3},                  // the decimal, not the binary neighbour
        {2e7f, 2e7},
        {0.0f, 0},
    };
    for (const C& c : cases) EXPECT_EQ(filedFigureValue(c.held), c.filed) << ordinaryText(c.held);
    EXPECT_TRUE(std::isinf(filedFigureValue(std::numeric_limits<float>::infinity())));
}

TEST(RoundFigure, TheRoundingWorksOnTheFiguresSevenDigitText) {
    // The 4-byte 2.675 lies below the half (2.67499995...): through its
    // 7-digit text it is the half it reads and goes to the even 2.68.
    EXPECT_EQ(roundFigure(2.675f, 2), 2.68);
    EXPECT_EQ(roundHalfEven(static_cast<double>(2.675f), 2), 2.67);
    EXPECT_EQ(roundFigure(1.125f, 2), 1.12);
    EXPECT_EQ(roundFigure(0.015f * 100.0f, 2), 1.5);
    EXPECT_EQ(roundFigure(81000000.0f, 2), 81000000.0);
    // The 4-byte 0.13499999 (0.134999990463...) reads 0.135 in 7 digits,
    // a half that goes to 0.14; its shortest text, 0.13499999, would give
    // 0.13.
    EXPECT_EQ(figureText(0.13499999f), "0.13499999");
    EXPECT_EQ(ordinaryText(0.13499999f), "0.135");
    EXPECT_EQ(ordinaryText(roundFigure(0.13499999f, 2)), "0.14");
}

TEST(DifferenceText, TheDecimalDifferenceOfTheDecimalsGiven) {
    // Each by hand, to the places of the longer decimal.
    const struct {
        double whole, part;
        const char* text;
    } cases[] = {
        {100, 90.1, "9.9"},
        {100, 33.3333333, "66.6666667"},
        {100, 0.3, "99.7"},
        {100, 100, "0"},
        {100, -20, "120"},
        {100, 0, "100"},
        {100, 12.345678901234, "87.654321098766"},
        {1, 0.999999999999, "0.000000000001"},
        {100, 1e-20, "100"},  // beyond 15 significant digits
    };
    for (const auto& c : cases) EXPECT_EQ(differenceText(c.whole, c.part), c.text) << c.part;
    EXPECT_EQ(differenceText(100, std::numeric_limits<double>::infinity()), "");
}

TEST(Latin1, RoundTripsAndDetectsWiderCharacters) {
    const std::string utf8 = "Z\xC3\xBCrich \xC2\xB0";  // Zürich °
    EXPECT_TRUE(isLatin1(utf8));
    EXPECT_EQ(utf8ToLatin1(utf8), std::string("Z\xFCrich \xB0"));
    EXPECT_EQ(latin1ToUtf8(utf8ToLatin1(utf8)), utf8);
    EXPECT_FALSE(isLatin1("\xE2\x82\xAC"));  // euro sign
    EXPECT_EQ(utf8ToLatin1("\xE2\x82\xAC"), "?");
}

// A data file separates its fields with commas, quotes its texts and holds a
// record a line, in Latin-1.
TEST(DataFileText, RefusesWhatWouldBreakARecord) {
    EXPECT_TRUE(fitsADataFile("Z\xC3\xBCrich plant 2"));
    EXPECT_TRUE(fitsADataFile(""));
    for (const char* bad : {"a,b", "say \"x\"", "two\nlines", "two\rlines", "\xE2\x82\xAC 5"})
        EXPECT_FALSE(fitsADataFile(bad)) << bad;
}

TEST(ListedText, NamesJoinedAsAMessageListsThem) {
    using V = std::vector<std::string>;
    EXPECT_EQ(listedText(V{}), "");
    EXPECT_EQ(listedText(V{"EUR"}), "EUR");
    EXPECT_EQ(listedText(V{"EUR", "JPY"}), "EUR and JPY");
    EXPECT_EQ(listedText(V{"EUR", "JPY", "CAD"}), "EUR, JPY and CAD");
}

}  // namespace
}  // namespace ovix
