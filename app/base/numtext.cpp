/*
 * Reads numbers out of text, writes them as decimal text and rounds them by their decimal digits.
 * Reading runs through numericPrefix, which strips a text down to what std::from_chars accepts.
 * Writing first obtains digits and an exponent, either a fixed count from decimalDigits or the
 * fewest that read back from shortestDigits, and placeDigits lays them out. Rounding and
 * figureValue go through such digits and back through parseNumber, so results follow the decimal a
 * user sees rather than the binary value beneath it. The Latin-1 and UTF-8 conversions near the
 * end stand apart from this.
 */
#include "base/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace ovix {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Collects the longest numeric prefix (blanks removed) into `out`. Returns the
// number of characters of `text` consumed by that prefix (blanks included).
std::size_t numericPrefix(std::string_view text, std::string& out) {
    // Cleared at once and filled only on success, so an empty `out` is the callers' sign that no
    // number was found.
    out.clear();
    std::size_t i = 0;
    // Peeking also moves i past blanks, so text[i++] right after it takes the character just seen.
    // Blanks inside a number vanish the same way: "1 234" reads as 1234. The end of the text gives
    // a null character, which matches none of the tests.
    auto peek = [&]() -> char {
        while (i < text.size() && isBlank(text[i])) ++i;
        return i < text.size() ? text[i] : '\0';
    };
    std::string s;
    char c = peek();
    if (c == '+' || c == '-') { s += c; ++i; }
    bool digits = false;
    while (isDigit(peek())) { s += text[i++]; digits = true; }
    if (peek() == '.') {
        s += '.';
        ++i;
        while (isDigit(peek())) { s += text[i++]; digits = true; }
    }
    // At least one digit is needed on either side of the point: "5." and ".5" are numbers, "." and
    // "-" are not.
    if (!digits) return 0;
    // The end is noted before the exponent is tried. In "12e" no digit follows the e, so the
    // number is 12 and the "e" stays unconsumed, which makes isWholeTextNumber reject the text.
    std::size_t consumed = i;
    char e = peek();
    if (e == 'E' || e == 'e') {
        std::string exp = "e";
        ++i;
        char sg = peek();
        if (sg == '+' || sg == '-') { exp += sg; ++i; }
        bool expDigits = false;
        while (isDigit(peek())) { exp += text[i++]; expDigits = true; }
        if (expDigits) { s += exp; consumed = i; }
    }
    out = s;
    return consumed;
}

// Gives 0 for an empty, unreadable or out-of-range text. A caller that must tell this from a real
// 0 uses checkedLeadingNumber or tests for it, as roundHalfEvenDecimal does.
double parseNumber(const std::string& s) {
    if (s.empty()) return 0.0;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // std::from_chars takes a leading minus but not a plus.
    if (*first == '+') ++first;
    double v = 0.0;
    auto res = std::from_chars(first, last, v, std::chars_format::general);
    if (res.ec != std::errc() || !std::isfinite(v)) return 0.0;
    return v;
}

// x in the "%.*e" form into buf, null-terminated; the length written.
// std::to_chars with a precision writes what printf writes; a text longer
// than the buffer (precisions far beyond a double's digits) falls back to
// the C library.
std::size_t scientificInto(char (&buf)[64], double x, int precision) {
    // One byte is held back for the terminator, which the std::atoi call in decimalDigits relies
    // on.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, x, std::chars_format::scientific, precision);
    if (ec == std::errc()) {
        *end = '\0';
        return static_cast<std::size_t>(end - buf);
    }
    const int n = std::snprintf(buf, sizeof buf, "%.*e", precision, x);
    // snprintf returns the length it wanted to write, which can exceed the buffer, so it is cut to
    // what is really there.
    return n < 0 ? 0 : std::min(static_cast<std::size_t>(n), sizeof buf - 1);
}

// The digits of a scientific text before its exponent, without trailing
// zeros.
void mantissaDigits(const char* from, const char* exponent, std::string& digits) {
    // Sign and point are passed over, so "1.500" becomes "15". One digit is kept even when it is
    // 0, so the result is not empty for a zero.
    char kept[64];
    std::size_t n = 0;
    for (const char* p = from; p < exponent && n < sizeof kept; ++p)
        if (isDigit(*p)) kept[n++] = *p;
    while (n > 1 && kept[n - 1] == '0') --n;
    digits.assign(kept, n);
}

// Decimal digits and exponent of |x| rounded to `sig` significant digits:
// x = 0.d1d2d3... * 10^(exp+1), digits without trailing zeros.
void decimalDigits(double x, int sig, std::string& digits, int& exp10) {
    char buf[64];
    // The precision counts digits after the point, hence sig - 1. The exponent is read after
    // rounding, so a carry is included: 9.9996 at 4 digits is "1.000e+01", giving digits "1" and
    // exponent 1.
    const std::size_t n = scientificInto(buf, std::fabs(x), sig - 1);
    const char* e = std::find(buf, buf + n, 'e');
    exp10 = e < buf + n ? std::atoi(e + 1) : 0;
    mantissaDigits(buf, e, digits);
}

std::string expText(int e, int minDigits) {
    std::string t = std::to_string(e < 0 ? -e : e);
    while (static_cast<int>(t.size()) < minDigits) t.insert(t.begin(), '0');
    return std::string(e < 0 ? "-" : "+") + t;
}

}  // namespace

// Takes what it can: "12abc" gives 12 and "abc" gives 0.
double leadingNumber(std::string_view text) {
    std::string s;
    numericPrefix(text, s);
    return parseNumber(s);
}

std::optional<double> checkedLeadingNumber(std::string_view text) {
    std::string s;
    numericPrefix(text, s);
    if (s.empty()) return std::nullopt;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    if (*first == '+') ++first;
    double v = 0.0;
    auto res = std::from_chars(first, last, v, std::chars_format::general);
    if (res.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Judges the form only, not the size: "1e400" passes here although checkedLeadingNumber gives
// nothing for it.
bool isWholeTextNumber(std::string_view text) {
    std::string s;
    std::size_t used = numericPrefix(text, s);
    if (s.empty()) return false;
    for (std::size_t i = used; i < text.size(); ++i)
        if (!isBlank(text[i])) return false;
    return true;
}

// Fifteen digits are few enough to hide the binary stray of an 8-byte value, so a decimal tie is
// seen as a tie.
double roundHalfEven(double x, int decimals) { return roundHalfEvenDecimal(x, decimals, 15); }

// Takes 2.675 to 2 decimals as follows: digits "2675", exponent 0, so keep is 3; "267" stays and a
// lone 5 is dropped. That is a tie, and 7 is odd, so it goes up to 2.68. The binary value lies
// just below 2.675 and would have gone down.
double roundHalfEvenDecimal(double x, int decimals, int significantDigits) {
    if (!std::isfinite(x) || x == 0.0) return x;
    std::string digits;
    int e = 0;
    decimalDigits(x, significantDigits, digits, e);
    // Position of the first dropped digit relative to the digit string.
    const int keep = e + 1 + decimals;  // digits kept before rounding
    const bool negative = x < 0;
    if (keep >= static_cast<int>(digits.size())) {
        // Nothing to drop: the value is the one its decimal text shows (a
        // 4-byte 4.17 is 4.17, not its binary neighbour).
        const double v = parseNumber("0." + digits + "e" + std::to_string(e + 1));
        // Next to the largest double the decimal text reads beyond it; such a
        // value has no decimals to drop and stays itself, never 0.
        if (v == 0.0) return x;
        return negative ? -v : v;
    }
    // The first digit lies beyond the place after the last one kept, so the value is under half a
    // unit: 0.04 to 0 decimals has keep -1. With keep 0 the digit itself decides, and 0.6 becomes
    // 1.
    if (keep < 0) return negative ? -0.0 : 0.0;
    std::string kept = digits.substr(0, static_cast<std::size_t>(keep));
    const char first = digits[static_cast<std::size_t>(keep)];
    bool restNonZero = false;
    for (std::size_t i = static_cast<std::size_t>(keep) + 1; i < digits.size(); ++i)
        if (digits[i] != '0') restNonZero = true;
    // A tie goes to the even digit. With nothing kept the digit before is a 0, which is even, so
    // 0.5 goes to 0.
    bool up;
    if (first > '5' || (first == '5' && restNonZero)) up = true;
    else if (first < '5') up = false;
    else up = !kept.empty() && ((kept.back() - '0') % 2 == 1);
    // Rebuild the number from the kept digits.
    double v = 0.0;
    if (!kept.empty()) v = parseNumber("0." + kept + "e" + std::to_string(e + 1));
    if (up) v += std::pow(10.0, -decimals);
    // The addition above can stray in binary: 0.26 to 1 decimal adds 0.2 and 0.1 to
    // 0.30000000000000004. Writing 15 digits and reading them back gives 0.3.
    v = parseNumber(significantText(v, 15));
    return negative ? -v : v;
}

// Rounds before testing the range, so 2147483647.5 becomes 2147483648 and gives nothing. The test
// must precede the cast, which is undefined for a value out of range.
std::optional<std::int32_t> toInt32(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    const double r = roundHalfEven(x, 0);
    if (r < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        r > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

std::optional<std::int16_t> toInt16(double x) {
    auto v = toInt32(x);
    if (!v || *v < std::numeric_limits<std::int16_t>::min() || *v > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(*v);
}

namespace {

// The places after the point of the shortest decimal that reads back to x.
int decimalPlaces(double x) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    if (ec != std::errc()) return 0;
    const std::string_view text(buf, static_cast<std::size_t>(end - buf));
    const std::size_t e = text.find('e');
    int digits = 0;
    for (char c : text.substr(0, e))
        if (c >= '0' && c <= '9') ++digits;
    // Copied into a string because std::atoi needs a terminator and buf has none here.
    const int exp10 = std::atoi(std::string(text.substr(e + 1)).c_str());
    // 12.5 is "1.25e+01": three digits, less 1, less 1, is one place. For 1000 the sum is -3,
    // taken as 0.
    return std::max(0, digits - 1 - exp10);
}

}  // namespace

// Shows a difference with no more places than its terms have: 0.3 - 0.1 is 0.19999999999999998 in
// 8 bytes, but one place makes it "0.2". A term or result that is not finite gives an empty text.
std::string differenceText(double whole, double part) {
    const double difference = whole - part;
    if (!std::isfinite(whole) || !std::isfinite(part) || !std::isfinite(difference)) return {};
    const int before = difference == 0 ? 1 : std::max(1, static_cast<int>(std::floor(std::log10(std::fabs(difference)))) + 1);
    // Digits before the point and places together stay within 15. A difference with more than 15
    // digits before the point makes this negative and takes the ordinary text instead.
    const int places = std::min(std::max(decimalPlaces(whole), decimalPlaces(part)), 15 - before);
    if (places < 0) return ordinaryText(difference);
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, difference, std::chars_format::fixed, places);
    if (ec != std::errc()) return ordinaryText(difference);
    std::string text(buf, end);
    // Zeros are cut only behind a point, so that 100 does not shrink to 1.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

std::string scientificText(double x, int precision) {
    char buf[64];
    return std::string(buf, scientificInto(buf, x, precision));
}

namespace {

// Decimal digits (no leading or trailing zeros) with the exponent of the
// first one, written plainly, or as d.ddE+xx from `sciFrom` on and below
// 1E-5.
std::string placeDigits(bool negative, const std::string& digits, int e, int sciFrom) {
    std::string out = negative ? "-" : "";
    const int n = static_cast<int>(digits.size());
    // Digits "12345" give "1234500" for exponent 6, "123.45" for 2 and "0.0012345" for -3. An
    // exponent of -5 is still plain, -6 is not.
    if (e >= sciFrom || e < -5) {
        out += digits[0];
        if (n > 1) { out += '.'; out += digits.substr(1); }
        out += 'E';
        out += expText(e, 2);
    } else if (e >= 0) {
        if (n <= e + 1) {
            out += digits;
            out.append(static_cast<std::size_t>(e + 1 - n), '0');
        } else {
            out += digits.substr(0, static_cast<std::size_t>(e + 1));
            out += '.';
            out += digits.substr(static_cast<std::size_t>(e + 1));
        }
    } else {
        out += "0.";
        out.append(static_cast<std::size_t>(-e - 1), '0');
        out += digits;
    }
    return out;
}

}  // namespace

// Passing sig as the scientific limit keeps the plain form from padding rounded-off digits with
// zeros: 12345678 at 7 digits is "1.234568E+07". Zero is answered beforehand, so -0 loses its
// sign.
std::string significantText(double x, int sig) {
    if (!std::isfinite(x)) return {};
    if (x == 0.0) return "0";
    std::string digits;
    int e = 0;
    decimalDigits(x, sig, digits, e);
    return placeDigits(x < 0, digits, e, sig);
}

std::string ordinaryText(float x) { return significantText(static_cast<double>(x), 7); }

namespace {

// The shortest decimal digits that read back to x (a 4-byte or an 8-byte
// real), and its exponent as decimalDigits gives them.
template <class Real>
void shortestDigits(Real x, std::string& digits, int& exp10) {
    char buf[64];
    // x keeps its own type here. Widened to 8 bytes first, a 4-byte 0.1 would come out as
    // 0.10000000149011612.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x), std::chars_format::scientific);
    if (ec != std::errc()) {
        digits = "0";
        exp10 = 0;
        return;
    }
    *end = '\0';
    const char* e = std::find(static_cast<const char*>(buf), static_cast<const char*>(end), 'e');
    exp10 = e < end ? std::atoi(e + 1) : 0;
    mantissaDigits(buf, e, digits);
}

// Those digits laid out plain, or in scientific form from 10^sciFrom.
template <class Real>
std::string shortestText(Real x, int sciFrom) {
    if (!std::isfinite(x)) return {};
    if (x == 0) return "0";
    std::string digits;
    int e = 0;
    shortestDigits(x, digits, e);
    return placeDigits(x < 0, digits, e, sciFrom);
}

}  // namespace

// The limit of 8 concerns layout only, not the number of digits: 16777216 is written in full,
// 100000000 as "1E+08".
std::string figureText(float x) { return shortestText(x, 8); }

std::string roundTripText(double x) { return shortestText(x, 17); }

// A 4-byte 0.9 is really about 0.899999976; reading its shortest text in 8 bytes gives 0.9.
double figureValue(float x) {
    if (!std::isfinite(x)) return static_cast<double>(x);
    return parseNumber(figureText(x));
}

// The range test comes first because narrowing a value beyond the 4-byte range is undefined.
double figureValueOf(double x) {
    if (!std::isfinite(x) || std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max())) return x;
    const float f = static_cast<float>(x);
    // Only a value that 4 bytes hold exactly is taken for a widened figure. An 8-byte 0.1 is not
    // one and comes back unchanged.
    return static_cast<double>(f) == x ? figureValue(f) : x;
}

// Follows a figure through its 7-digit text and back into 4 bytes: 16777216 is written as
// 1.677722E+07 and returns as 16777220.
double filedFigureValue(float x) {
    if (!std::isfinite(x)) return static_cast<double>(x);
    return figureValue(static_cast<float>(parseNumber(ordinaryText(x))));
}

double roundFigure(float x, int decimals) { return roundHalfEvenDecimal(x, decimals, 7); }

// Nine digits also drop the stray of the multiplication: 0.07 times 100 is 7.000000000000001 in 8
// bytes and is written "7".
std::string percentFigureText(float fraction) {
    if (!std::isfinite(fraction)) return {};
    // The fraction's decimal has at most 9 digits, and so has its per cent.
    return significantText(figureValue(fraction) * 100.0, 9);
}

// With 7 digits a small excess disappears: the 4-byte step above 1 reads "100" here and
// "100.00001" from percentFigureText.
std::string percentText(float fraction) {
    if (!std::isfinite(fraction)) return {};
    return significantText(figureValue(fraction) * 100.0, 7);
}

// 0.575 times 100 falls just under 57.5 in 8 bytes. The 15-digit rounding sees the tie and gives
// 58 at 0 decimals.
double roundPercent(float fraction, int decimals) { return roundHalfEven(figureValue(fraction) * 100.0, decimals); }

std::string ordinaryText(double x) { return significantText(x, 15); }
std::string ordinaryText(int x) { return std::to_string(x); }
std::string ordinaryText(long long x) { return std::to_string(x); }

namespace {
// The blank stands where a minus would. The empty text of a value that is not finite stays empty
// instead of becoming a lone blank.
std::string withSign(std::string t) {
    if (t.empty() || t[0] == '-') return t;
    return " " + t;
}
}  // namespace

std::string signedText(float x) { return withSign(ordinaryText(x)); }
std::string signedText(double x) { return withSign(ordinaryText(x)); }
std::string signedText(int x) { return withSign(ordinaryText(x)); }
std::string signedText(long long x) { return withSign(ordinaryText(x)); }

std::string formatScientific(double x, SciFormat format) {
    if (!std::isfinite(x)) return {};
    const int minExp = 1;
    char buf[64];
    // The sign is left out here and put back at the end, so 1234.5 gives "1.23" and 3, then
    // "1.23E+3". HashHash also drops trailing zeros: 1000 is "1E+3" rather than "1.00E+3".
    const std::string s(buf, scientificInto(buf, std::fabs(x), 2));
    auto epos = s.find('e');
    std::string mant = s.substr(0, epos);
    int e = std::atoi(s.c_str() + epos + 1);
    if (x == 0.0) e = 0;
    if (format == SciFormat::HashHash) {
        while (!mant.empty() && mant.back() == '0') mant.pop_back();
        if (!mant.empty() && mant.back() == '.') mant.pop_back();
    }
    std::string out = (x < 0 ? "-" : "") + mant + "E" + expText(e, minExp);
    return out;
}

std::string latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // A Latin-1 byte equals its code point, and two UTF-8 bytes cover the upper half: 0xE9
            // becomes 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

namespace {
// Decodes one UTF-8 code point at text[i]; advances i. Invalid bytes give 0xFFFD.
unsigned decodeUtf8(std::string_view text, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    auto cont = [&](std::size_t k) {
        return k < text.size() && (static_cast<unsigned char>(text[k]) & 0xC0) == 0x80;
    };
    if (c < 0x80) { ++i; return c; }
    if ((c & 0xE0) == 0xC0 && cont(i + 1)) {
        unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
        i += 2;
        return cp;
    }
    // Longer characters are measured but not decoded, so even a well-formed one gives 0xFFFD; the
    // callers only ask whether a code point is at most 0xFF. The skip stops at the first byte that
    // does not continue the character, and i moves on by at least one, so the callers' loops end.
    int len = (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
    std::size_t k = i + 1;
    for (int n = 1; n < len && cont(k); ++n) ++k;
    i = k;
    return 0xFFFD;
}
}  // namespace

std::string utf8ToLatin1(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        unsigned cp = decodeUtf8(text, i);
        // One "?" stands for a whole character, however many bytes it took.
        out += cp <= 0xFF ? static_cast<char>(cp) : '?';
    }
    return out;
}

bool isLatin1(std::string_view text) {
    for (std::size_t i = 0; i < text.size();)
        if (decodeUtf8(text, i) > 0xFF) return false;
    return true;
}

bool fitsADataFile(std::string_view text) {
    if (!isLatin1(text)) return false;
    // Going byte by byte is enough, since the bytes of a multi-byte UTF-8 character are 0x80 or
    // more and cannot match a comma or a quote.
    for (char c : text) {
        if (c == ',' || c == '"' || c == '\r' || c == '\n') return false;
        // The readers refuse every other control character but a tab.
        const auto b = static_cast<unsigned char>(c);
        // Compared unsigned: in a signed char the bytes of an accented letter are negative and
        // would count as below 0x20.
        if ((b < 0x20 && c != '\t') || b == 0x7F) return false;
    }
    return true;
}

// lastJoin brings its own blanks: with " and ", three names read "a, b and c" and two read "a and
// b". The first name is tested before the last, so a single name gets no join.
std::string listedText(const std::vector<std::string>& names, const std::string& lastJoin) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? lastJoin : ", ") + names[i];
    return text;
}

}  // namespace ovix
