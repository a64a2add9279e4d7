#include <random>

#include <gtest/gtest.h>

#include "base/numtext.h"
#include "files/section_text.h"

namespace ovix {
namespace {

TEST(SectionWriter, ItemsStartAtPrintZones) {
    SectionWriter w;
    w.single(0.2f);
    w.single(0.8f);
    w.single(0.12f);
    w.endLine();
    EXPECT_EQ(w.bytes(), " 0.2" + std::string(11, ' ') + "0.8" + std::string(11, ' ') + "0.12 \r\n");
    EXPECT_EQ(w.bytes().find("0.8"), 15u);   // column 16 holds the digit, 15 the sign place
    EXPECT_EQ(w.bytes().find(" 0.12"), 28u);
}

TEST(SectionWriter, NumberForms) {
    struct C { const char* expected; void (*write)(SectionWriter&); } cases[] = {
        {" 2E+07 \r\n", [](SectionWriter& w) { w.single(20000000.0f); }},
        {"-3.5 \r\n", [](SectionWriter& w) { w.single(-3.5f); }},
        {" 61.75 \r\n", [](SectionWriter& w) { w.money(123.5f, 2.0); }},
        {" 123456789.012345 \r\n", [](SectionWriter& w) { w.real8(123456789.012345); }},
        {" 42 \r\n", [](SectionWriter& w) { w.integer(42); }},
        {"USD\r\n", [](SectionWriter& w) { w.text("USD"); }},
        {"               3 \r\n", [](SectionWriter& w) { w.empty(); w.integer(3); }},
    };
    for (const auto& c : cases) {
        SectionWriter w;
        c.write(w);
        w.endLine();
        EXPECT_EQ(w.bytes(), c.expected);
    }
}

TEST(SectionWriter, LongItemsStillGetASeparator) {
    SectionWriter w;
    w.text("ABCDEFGHIJKLMN");  // fills its zone exactly
    w.integer(1);
    w.real8(1234567.89012345);  // longer than a zone
    w.integer(2);
    w.endLine();
    EXPECT_EQ(w.bytes(), "ABCDEFGHIJKLMN" + std::string(15, ' ') + "1" + std::string(13, ' ') +
                             "1234567.89012345" + std::string(12, ' ') + "2 \r\n");
}

TEST(SectionReader, TakesFieldsRegardlessOfLines) {
    SectionReader r(" 0.2          0.8 \r\n 5 \r\nUSD\r\n\r\n-3.5 ,7\n 2E+07 \r\n");
    EXPECT_FLOAT_EQ(r.single(), 0.2f);
    EXPECT_FLOAT_EQ(r.single(), 0.8f);
    EXPECT_EQ(r.int32(), 5);
    EXPECT_EQ(r.text(), "USD");
    EXPECT_EQ(r.text(), "");  // an empty line is one empty field
    EXPECT_FLOAT_EQ(r.single(), -3.5f);
    EXPECT_EQ(r.int16(), 7);
    EXPECT_FLOAT_EQ(r.single(), 20000000.0f);
    EXPECT_TRUE(r.atEnd());
    EXPECT_THROW(r.single(), SectionReadError);
}

TEST(SectionReader, TextWithACommaShiftsLaterFields) {
    SectionReader r("Pump, main\r\n 4 \r\n");
    EXPECT_EQ(r.text(), "Pump");
    EXPECT_EQ(r.text(), "main");
    EXPECT_EQ(r.int32(), 4);
}

TEST(SectionReader, LettersAndTooLargeAreErrors) {
    SectionReader r("abc\r\n 40000 \r\n 1E+39 \r\n");
    EXPECT_THROW(r.single(), SectionReadError);
    EXPECT_THROW(r.int16(), SectionReadError);
    SectionReader r2(" 1E+39 \r\n 2.5 \r\n");
    EXPECT_THROW(r2.single(), SectionReadError);
    EXPECT_EQ(r2.int32(), 2);  // half to even
}

TEST(SectionReader, VariantsAndLatin1Texts) {
    SectionReader r(" 83.5 \r\nZ\xFCrich\r\n\r\n");
    Variant a = r.variant();
    EXPECT_EQ(a.kind, Variant::Kind::Number);
    EXPECT_DOUBLE_EQ(a.number, 83.5);
    Variant b = r.variant();
    EXPECT_EQ(b.kind, Variant::Kind::Text);
    EXPECT_EQ(b.text, "Z\xC3\xBCrich");
    EXPECT_TRUE(r.variant().isEmpty());
}

TEST(MoneyRule, ConvertsWithTheRateInForceWhenRead) {
    SectionWriter w;
    w.money(123.5f, 2.0);
    w.endLine();
    EXPECT_EQ(w.bytes(), " 61.75 \r\n");
    SectionReader same(w.bytes());
    EXPECT_FLOAT_EQ(same.money(2.0), 123.5f);
    SectionReader other(w.bytes());
    EXPECT_FLOAT_EQ(other.money(4.0), 247.0f);
}

TEST(ReadSection, StopsAtTheErrorKeepingWhatWasTaken) {
    float a = 1, b = 2, c = 3;
    bool stored = false;
    SectionReader r(" 10 \r\n 20 \r\n");
    const bool ok = readSection([&] {
        a = r.single();
        b = r.single();
        c = r.single();
        stored = true;
    });
    EXPECT_FALSE(ok);
    EXPECT_FLOAT_EQ(a, 10);
    EXPECT_FLOAT_EQ(b, 20);
    EXPECT_FLOAT_EQ(c, 3);
    EXPECT_FALSE(stored);
    // The next reader of the same file meets the end at once.
    EXPECT_FALSE(readSection([&] { r.single(); }));
    Table<int, 5> t;
    SectionReader counts(" 9 \r\n");
    EXPECT_FALSE(readSection([&] { t[counts.int32()] = 1; }));
}

// Readers accept every number form, whatever a writer chose; blanks, one
// comma or the line end close a number field.
TEST(SectionReader, FieldRulesTable) {
    struct C { const char* bytes; double expected; } numbers[] = {
        {".5\r\n", 0.5}, {"0.5\r\n", 0.5}, {"5E-1\r\n", 0.5}, {"5e-01\r\n", 0.5}, {"5.\r\n", 5},
        {"+5\r\n", 5}, {"-.25\r\n", -0.25}, {"   7   \r\n", 7}, {"7,", 7}, {"\r\n", 0},
        {"   \r\n", 0}, {"12abc\r\n", 12}, {" 2E+07 \n", 2e7}, {"1.5E+300\r\n", 1.5e300},
    };
    for (const auto& c : numbers) {
        SectionReader r(c.bytes);
        EXPECT_DOUBLE_EQ(r.real8(), c.expected) << c.bytes;
        EXPECT_TRUE(r.atEnd()) << c.bytes;
    }
    // A field that holds something but no number a double can hold is a
    // fault of the file, never a zero.
    for (const char* bad : {"abc\r\n", "two words\r\n", "1e309\r\n", "-1e309\r\n", "NaN\r\n", "nan\r\n",
                            "inf\r\n", "-Infinity\r\n", "-\r\n", ".\r\n", "E5\r\n", "\xFF\xFE\r\n"}) {
        SectionReader r(bad);
        EXPECT_THROW(r.real8(), SectionReadError) << bad;
        SectionReader r32(bad);
        EXPECT_THROW(r32.int32(), SectionReadError) << bad;
    }
    // What follows the fields read is seen.
    SectionReader tail(" 1 \r\n \r\n  \r\n");
    EXPECT_EQ(tail.int32(), 1);
    EXPECT_TRUE(tail.onlyBlanksLeft());
    SectionReader more(" 1 \r\nx\r\n");
    EXPECT_EQ(more.int32(), 1);
    EXPECT_FALSE(more.onlyBlanksLeft());
    // Several fields of one line, commas, empty fields and a text among numbers.
    SectionReader r("1,,3 ,  4\r\n 5   six ,seven\r\n");
    EXPECT_EQ(r.int32(), 1);
    EXPECT_EQ(r.int32(), 0);
    EXPECT_EQ(r.int32(), 3);
    EXPECT_EQ(r.int32(), 4);
    EXPECT_EQ(r.int32(), 5);
    EXPECT_EQ(r.text(), "six");
    EXPECT_EQ(r.text(), "seven");
    EXPECT_TRUE(r.atEnd());
    // Whole-number targets round half to even and refuse what they cannot hold.
    struct I { const char* bytes; bool fits16, fits32; int expected; } ints[] = {
        {"2.5", true, true, 2}, {"3.5", true, true, 4}, {"-2.5", true, true, -2}, {"32767", true, true, 32767},
        {"32768", false, true, 32768}, {"-32769", false, true, -32769}, {"2147483648", false, false, 0},
        {"1e308", false, false, 0}, {"1.7976931348623157e308", false, false, 0},
        {"-1.7976931348623157E+308", false, false, 0},
    };
    for (const auto& c : ints) {
        const std::string line = std::string(c.bytes) + "\r\n";
        SectionReader r16(line), r32(line);
        if (c.fits16) EXPECT_EQ(r16.int16(), c.expected) << c.bytes;
        else EXPECT_THROW(r16.int16(), SectionReadError) << c.bytes;
        if (c.fits32) EXPECT_EQ(r32.int32(), c.expected) << c.bytes;
        else EXPECT_THROW(r32.int32(), SectionReadError) << c.bytes;
    }
}

// Every writer puts a blank after a number and a line end after every line,
// so a file that ends inside a field was cut short there: a read error, not
// a shorter figure ("5E" of "5E+07") or an empty field. A file whose only
// loss is its last line end still reads.
TEST(SectionReader, AFieldCutOffByTheEndOfTheFileIsAReadError) {
    struct N { const char* bytes; bool reads; double value; } numbers[] = {
        {" 5E+07 \r\n", true, 5e7}, {" 5E+07 ", true, 5e7}, {" 5E+07 \r", true, 5e7}, {" 5,", true, 5},
        {" 5E+07", false, 0}, {" 5E", false, 0}, {" 50", false, 0}, {"   ", false, 0}, {"", false, 0},
    };
    for (const N& c : numbers) {
        SectionReader r(c.bytes), v(c.bytes);
        if (c.reads) {
            EXPECT_DOUBLE_EQ(r.real8(), c.value) << c.bytes;
            EXPECT_DOUBLE_EQ(v.variant().number, c.value) << c.bytes;
        } else {
            EXPECT_THROW(r.real8(), SectionReadError) << c.bytes;
            EXPECT_THROW(v.variant(), SectionReadError) << c.bytes;
        }
    }
    struct T { const char* bytes; bool reads; const char* value; } texts[] = {
        {"UO2\r\n", true, "UO2"}, {"UO2,", true, "UO2"}, {"\r\n", true, ""},
        {"UO2", false, ""}, {"  ", false, ""},
    };
    for (const T& c : texts) {
        SectionReader r(c.bytes);
        if (c.reads) EXPECT_EQ(r.text(), c.value) << c.bytes;
        else EXPECT_THROW(r.text(), SectionReadError) << c.bytes;
    }
    // A line of several fields cut in the blanks between two of them.
    SectionReader cut(" 0.06          ");
    EXPECT_DOUBLE_EQ(cut.real8(), 0.06);
    EXPECT_THROW(cut.real8(), SectionReadError);
}

// What a writer puts on a line reads back to the value it held.
TEST(SectionRoundTrip, EdgeValuesReadBackUnchanged) {
    const float singles[] = {20000000.0f, -3.5f, 0.0f, 1e-10f, -1e-10f, 3.4e38f, 0.1f, 123456.7f, 1e7f, 9999999.0f};
    SectionWriter w;
    for (float v : singles) w.single(v);
    w.endLine();
    SectionReader r(w.bytes());
    for (float v : singles) EXPECT_EQ(r.single(), v) << w.bytes();
    EXPECT_TRUE(r.atEnd());
}

// A figure is written so that it reads back bit for bit: as the 7-digit
// text where that reads back (a whole share, 33.33, 5.5), with the digits it
// needs where not (the 4-byte 33.3 less 22 is 11.2999992, which "11.3" would
// read back as 11.3000002); and every 4-byte value of a random sample reads
// back unchanged.
TEST(SectionRoundTrip, WorkedOutFiguresReadBackBitForBit) {
    struct C {
        float value;
        const char* written;
    } cases[] = {{25.0f, " 25 "}, {33.33f, " 33.33 "}, {5.5f, " 5.5 "}, {33.3f - 22.0f, " 11.299999 "}};
    for (const C& c : cases) {
        SectionWriter w;
        w.singleExact(c.value);
        EXPECT_EQ(w.bytes(), c.written);
        SectionReader r(w.bytes());
        EXPECT_EQ(r.single(), c.value) << c.written;
    }
    std::mt19937 gen(4711);
    std::uniform_real_distribution<float> share(0.0f, 100.0f);
    for (int i = 0; i < 2000; ++i) {
        const float v = share(gen);
        SectionWriter w;
        w.singleExact(v);
        w.endLine();
        SectionReader r(w.bytes());
        EXPECT_EQ(r.single(), v) << w.bytes();
    }
}

// What the file carries of a 4-byte figure is what filedFigureValue says it
// is: a limit judged on it chooses as the case read back chooses.
TEST(SectionRoundTrip, AFigureReadsBackAsTheFigureFiled) {
    const float held[] = {5000000.5f, 500000.03125f, 5000001.0f, 5000001.5f, 0.3f, 43.654324f,
                          123456.7f,  1e-10f,        3.4e38f,    -3.5f};
    for (float v : held) {
        SectionWriter w;
        w.single(v);
        w.endLine();
        SectionReader r(w.bytes());
        EXPECT_EQ(figureValue(r.single()), filedFigureValue(v)) << w.bytes();
    }
}

// Random values written and read back agree within the format's digits; money
// written at one rate and read at another scales by their ratio.
TEST(SectionRoundTrip, RandomValues) {
    std::mt19937 gen(12345);
    std::uniform_real_distribution<double> mant(-10.0, 10.0);
    std::uniform_int_distribution<int> expo(-12, 12);
    for (int i = 0; i < 2000; ++i) {
        const double d = mant(gen) * std::pow(10.0, expo(gen));
        const float f = static_cast<float>(d);
        const float m = static_cast<float>(std::fabs(d));
        SectionWriter w;
        w.single(f);
        w.real8(d);
        w.money(m, 3.0);
        w.endLine();
        SectionReader r(w.bytes());
        const float f2 = r.single();
        const double d2 = r.real8();
        EXPECT_NEAR(f2, f, std::fabs(f) * 1e-6) << w.bytes();
        EXPECT_NEAR(d2, d, std::fabs(d) * 1e-14) << w.bytes();
        SectionReader r2(w.bytes());
        r2.single();
        r2.real8();
        const float m2 = r2.money(6.0);
        EXPECT_NEAR(m2, 2.0 * m, 2.0 * m * 1e-6) << w.bytes();
    }
}

}  // namespace
}  // namespace ovix
