#pragma once
// Every conversion between numbers and texts that the program shows, reads or
// stores. Nothing else converts numbers to or from text, and nothing here
// depends on the user's locale: "." is always the decimal symbol.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ovix {

// The number a text begins with: blanks, tabs and line breaks anywhere in the
// text are ignored, then an optional sign, digits with "." as decimal symbol
// and an optional exponent ("E" or "e", sign, digits) are taken up to the
// first character that cannot continue the number. Empty or non-numeric text
// gives 0; so does a number too large to hold.
double leadingNumber(std::string_view text);

// The leading number of a text when it has one that a double can hold:
// nothing for a text with no leading number or one out of range (1e309).
// An empty or all-blank text gives nothing too.
std::optional<double> checkedLeadingNumber(std::string_view text);

// True when the whole text (blanks aside) is one number in the sense above.
bool isWholeTextNumber(std::string_view text);

// Rounds to `decimals` places, a value exactly half-way going to the even
// neighbour (2.5 -> 2, 3.5 -> 4, 0.125 -> 0.12 at 2 places). The half-way
// test is made on the value's 15-digit decimal text, so 2.675 counts as the
// half it is written as, whatever its binary neighbour. Non-finite values are
// returned unchanged.
double roundHalfEven(double x, int decimals = 0);

// As roundHalfEven, but the half-way test is made on the decimal text of the
// value at `significantDigits` (7 for a 4-byte real), so a 4-byte 0.285 whose
// binary value lies just below the half still counts as the half.
double roundHalfEvenDecimal(double x, int decimals, int significantDigits = 7);

// Whole-number conversions: half to even; NaN, infinity and values outside
// the target's range are refused.
std::optional<std::int32_t> toInt32(double x);
std::optional<std::int16_t> toInt16(double x);

// The ordinary number-to-text form: no leading blank, "." decimal symbol, no
// grouping, trailing zeros dropped, up to 7 significant digits for a 4-byte
// real and 15 for an 8-byte real, scientific form ("2E+07", "1.5E-06") when
// the magnitude needs it. Non-finite values give an empty text.
std::string ordinaryText(float x);
std::string ordinaryText(double x);
std::string ordinaryText(int x);
std::string ordinaryText(long long x);

// A 4-byte figure where no format is given: the shortest text that reads
// back to the same 4-byte value ("1.5", "940.5", "67500000"), never the
// digits of its widening to 8 bytes ("1.49999996647239") nor a 7-digit
// rounding that reads back to another value ("940.5001"). Plain below
// 1E+08, scientific from there ("4.5E+09") and below 1E-05 ("1E-06").
// Non-finite values give an empty text. Where a format is given, the
// 7-digit ordinary text above is the usual one.
std::string figureText(float x);
// The shortest text that reads back to the same 8-byte value
// ("3.4028234663852886E+38", the largest 4-byte value, where the 15-digit
// ordinary text "3.40282346638529E+38" reads as a number beyond it), for
// a message that must show a figure to its last digit.
std::string roundTripText(double x);
// The decimal a 4-byte value stands for: the 8-byte value figureText reads
// as (0.015 for the 4-byte 0.01499999966). Products of typed figures start
// from it, so that 1.5 % of 4.5E+09 is 67500000.
double figureValue(float x);
// The same for an 8-byte value that widens a 4-byte one; any other value
// (0.02 worked out from a typed "2" %) is returned as it is.
double figureValueOf(double x);
// The decimal a 4-byte figure stands for once a file has carried it. Files
// write a 4-byte figure in its ordinary text, whose 7 digits can be fewer
// than the field holds (5000000.5 is written "5000000"), and read that text
// back into the field. A limit judged on this figure chooses on the screen,
// in the case and in the case read back alike.
double filedFigureValue(float x);
// A 4-byte figure rounded to `decimals` places, half to even, on its
// 7-digit text: a 4-byte 0.285 counts as the half it reads, and a 4-byte
// 0.13499999 reads 0.135 and goes to 0.14.
double roundFigure(float x, int decimals);
// A 4-byte fraction in per cent as a 4-byte figure is written: up to 7
// significant digits of the decimal the fraction stands for times 100, so
// 0.3 shows "30" and 0.0636 "6.36" where the 4-byte products are 30.000002
// and 6.360001.
std::string percentText(float fraction);
// The per cent as an 8-byte product is written (up to 15 significant
// digits), of the decimal the fraction stands for: 0.012345679 shows
// "1.2345679", and the text over 100 reads back to the same fraction.
std::string percentFigureText(float fraction);
// That per cent rounded to `decimals` places, half to even.
double roundPercent(float fraction, int decimals);

// The number-to-text form used in messages and generated texts: as above, but
// a non-negative number is preceded by one blank (" 85", "-3.5").
std::string signedText(float x);
std::string signedText(double x);
std::string signedText(int x);
std::string signedText(long long x);

// A finite x in C's "%.*e" form ("1.2346e+05", "-2.50e-03"), the text every
// form above is cut from. Written with std::to_chars, which gives the same
// text at a fraction of the C library's cost.
std::string scientificText(double x, int precision);

// whole - part as the decimals the two stand for give it, to the places the
// longer of them has: 100 - 33.3333333 is "66.6666667" and 100 - 90.1 is
// "9.9", not the digits of their 8-byte or 4-byte neighbours. At most 15
// significant digits; non-finite values give an empty text.
std::string differenceText(double whole, double part);

// Significant-digit form behind both of the above.
std::string significantText(double x, int significantDigits);

// The scientific display formats of the screens.
enum class SciFormat {
    // A "#" after the exponent sign shows a digit only where the exponent
    // has one (4.57E+2), a "0" always does.
    HashHash,  // "#.##E+##": up to 2 decimals, trailing zeros dropped, exponent without leading zeros
    HashZero,  // "#.#0E+##": always 2 decimals, exponent without leading zeros
    ZeroZero,  // "0.00E+0": always 2 decimals, exponent of 1 digit at least
};
std::string formatScientific(double x, SciFormat format);

// Texts in files are Latin-1 bytes; in the program they are UTF-8.
std::string latin1ToUtf8(std::string_view bytes);
// Characters outside Latin-1 become "?"; callers refuse such text first.
std::string utf8ToLatin1(std::string_view text);
// True when every character of the UTF-8 text lies in Latin-1.
bool isLatin1(std::string_view utf8);
// True when a text may go into a data file: no comma, double quote, line
// break, other control character (a tab aside) or character outside Latin-1
// (the text is UTF-8).
bool fitsADataFile(std::string_view utf8);

// Names listed in a message: "A", "A and B", "A, B and C" (or with another
// last join: "A, B or C").
std::string listedText(const std::vector<std::string>& names, const std::string& lastJoin = " and ");

}  // namespace ovix
