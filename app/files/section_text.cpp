#include "files/section_text.h"

#include <cmath>
#include <limits>
#include <string>

#include "base/entry_rules.h"
#include "base/numtext.h"

namespace ovix {

namespace {
constexpr std::size_t kZone = 14;
bool isFieldBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isControlByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b < 0x20 && c != '\t') || b == 0x7F;
}
}  // namespace


// ---- writer ---------------------------------------------------------------

void SectionWriter::beginItem() {
    const std::size_t col = buf_.size() - lineStart_;
    if (!itemOnLine_) {
        itemOnLine_ = true;
        itemZone_ = col - col % kZone;
        return;
    }
    // Next print zone after the current item's zone that the text has not
    // reached yet; an item that fills its zone exactly still gets a blank
    // before the next one so that the two cannot run together.
    std::size_t zone = itemZone_ + kZone;
    while (zone < col) zone += kZone;
    if (zone == col && col > 0 && !isFieldBlank(buf_.back())) zone += kZone;
    buf_.append(zone - col, ' ');
    itemZone_ = zone;
}

void SectionWriter::number(const std::string& digits) {
    beginItem();
    if (digits.empty() || digits[0] != '-') buf_ += ' ';
    buf_ += digits;
    buf_ += ' ';
}

void SectionWriter::text(std::string_view utf8) {
    beginItem();
    buf_ += utf8ToLatin1(utf8);
}

void SectionWriter::single(float v) {
    number(std::isfinite(v) ? ordinaryText(v) : "0");
}

void SectionWriter::singleExact(float v) {
    if (!std::isfinite(v)) {
        single(v);
        return;
    }
    // Read back as the reader reads a number: to 8 bytes, then to 4.
    const auto readsBack = [v](const std::string& text) { return static_cast<float>(leadingNumber(text)) == v; };
    std::string text = ordinaryText(v);
    if (!readsBack(text)) text = figureText(v);
    if (!readsBack(text)) text = significantText(static_cast<double>(v), 9);
    number(text);
}

void SectionWriter::real8(double v) {
    number(std::isfinite(v) ? ordinaryText(v) : "0");
}

void SectionWriter::real8Whole(double v) {
    number(std::isfinite(v) ? significantText(v, 17) : "0");
}

void SectionWriter::integer(long long v) { number(ordinaryText(v)); }

void SectionWriter::money(float value, double exchangeRate) { money(value, exchangeRate, WorkedOut{}); }

namespace {
// The rate is never 0 (it is refused where it is entered); a zero here
// would only come from a fault, and writing the value unconverted is
// better than writing a non-number.
double usableRate(double exchangeRate) {
    return (exchangeRate > 0.0 && std::isfinite(exchangeRate)) ? exchangeRate : 1.0;
}

// A money figure as a reader takes it from its 4-byte field: times the rate
// into the 4-byte field the case holds it in, or nothing when that field
// cannot hold it.
std::optional<float> heldTimesRate(float held, double exchangeRate) {
    const double v = static_cast<double>(held) * exchangeRate;
    if (!fitsFourBytes(v)) return std::nullopt;
    return static_cast<float>(v);
}

// A money figure as the writer files it: its US-dollar value, the text
// written for that, and that text read back.
struct FiledMoney {
    double rate;
    double filed;
    std::string written;
    double asRead;
};
FiledMoney filedMoney(float value, double exchangeRate) {
    const double rate = usableRate(exchangeRate);
    const double filed = static_cast<double>(value) / rate;
    std::string written = ordinaryText(filed);
    const double asRead = leadingNumber(written);
    return {rate, filed, std::move(written), asRead};
}
}  // namespace

std::optional<float> SectionWriter::moneyAsRead(float value, double exchangeRate) {
    if (!std::isfinite(value)) return std::nullopt;
    const FiledMoney m = filedMoney(value, exchangeRate);
    if (!fitsFourBytes(m.asRead)) return std::nullopt;
    return heldTimesRate(static_cast<float>(m.asRead), m.rate);
}

std::optional<SectionWriter::MoneyBeyondFile> SectionWriter::moneyBeyond(float value, double exchangeRate) {
    // Judged as the reader will take the text written: a 4-byte figure,
    // then times the rate into another.
    if (!std::isfinite(value) || moneyAsRead(value, exchangeRate)) return std::nullopt;
    FiledMoney m = filedMoney(value, exchangeRate);
    return MoneyBeyondFile{value, m.filed, m.rate, std::move(m.written), m.asRead, std::nullopt};
}

void SectionWriter::money(float value, double exchangeRate, const WorkedOut& workedOut) {
    if (!moneyBeyondFile_) {
        moneyBeyondFile_ = moneyBeyond(value, exchangeRate);
        if (moneyBeyondFile_ && !workedOut.what.empty()) moneyBeyondFile_->workedOut = workedOut;
    }
    real8(static_cast<double>(value) / usableRate(exchangeRate));
}

void SectionWriter::variant(const Variant& v) {
    switch (v.kind) {
        case Variant::Kind::Number: real8(v.number); break;
        case Variant::Kind::Text: text(v.text); break;
        case Variant::Kind::Empty: empty(); break;
    }
}

void SectionWriter::empty() { beginItem(); }

void SectionWriter::raw(std::string_view ascii) {
    if (!itemOnLine_) {
        itemOnLine_ = true;
        itemZone_ = 0;
    }
    buf_ += ascii;
}

void SectionWriter::endLine() {
    buf_ += "\r\n";
    lineStart_ = buf_.size();
    itemOnLine_ = false;
    itemZone_ = 0;
}

// ---- reader ---------------------------------------------------------------

void SectionReader::skipBlanks() {
    while (pos_ < buf_.size() && isFieldBlank(buf_[pos_])) ++pos_;
}

bool SectionReader::atLineEnd() const { return pos_ >= buf_.size() || isLineEnd(buf_[pos_]); }

void SectionReader::consumeLineEnd() {
    if (pos_ < buf_.size() && buf_[pos_] == '\r') {
        ++pos_;
        if (pos_ < buf_.size() && buf_[pos_] == '\n') ++pos_;
    } else if (pos_ < buf_.size() && buf_[pos_] == '\n') {
        ++pos_;
    }
}

bool SectionReader::onlyBlanksLeft() const {
    for (std::size_t p = pos_; p < buf_.size(); ++p)
        if (!isFieldBlank(buf_[p]) && !isLineEnd(buf_[p])) return false;
    return true;
}

void SectionReader::requireData() const {
    if (pos_ >= buf_.size()) throw SectionReadError("end of file");
}

std::string_view SectionReader::token() const {
    std::size_t p = pos_;
    while (p < buf_.size() && isFieldBlank(buf_[p])) ++p;
    std::size_t e = p;
    while (e < buf_.size() && !isFieldBlank(buf_[e]) && buf_[e] != ',' && !isLineEnd(buf_[e])) ++e;
    return std::string_view(buf_).substr(p, e - p);
}

void SectionReader::requireFieldEnd(const char* what) const {
    if (pos_ >= buf_.size()) throw SectionReadError(std::string("end of file inside ") + what);
}

double SectionReader::numberField() {
    requireData();
    skipBlanks();
    // Every line a writer writes ends with its line end: blanks that run
    // into the end of the file are a line cut short, not an empty field.
    requireFieldEnd("a line");
    if (atLineEnd()) {  // an empty line is one empty field
        consumeLineEnd();
        return 0.0;
    }
    const std::size_t start = pos_;
    while (pos_ < buf_.size() && !isFieldBlank(buf_[pos_]) && buf_[pos_] != ',' && !isLineEnd(buf_[pos_]))
        ++pos_;
    // Every writer puts a blank after a number, so one that runs into the
    // end of the file may have lost its last characters ("5E" of "5E+07").
    requireFieldEnd("a number");
    const std::string_view tok = std::string_view(buf_).substr(start, pos_ - start);
    skipBlanks();
    if (pos_ < buf_.size() && buf_[pos_] == ',') ++pos_;
    else consumeLineEnd();
    // A field that holds something other than a number (a word, a number a
    // double cannot hold, "NaN") is a fault of the file, not a zero: taking
    // it as 0 would let any file open as a complete case. An empty field
    // (two commas in a row) is 0.
    if (tok.empty()) return 0.0;
    const auto v = checkedLeadingNumber(tok);
    if (!v) throw SectionReadError("a field that is not a number");
    ++dataFields_;
    return *v;
}

float SectionReader::single() {
    double written = 0;
    return single(written);
}

float SectionReader::single(double& written) {
    const double v = numberField();
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
        nameFault("a figure filed in them");
        throw SectionReadError("number too large");
    }
    written = v;
    return static_cast<float>(v);
}

double SectionReader::real8() { return numberField(); }

std::int32_t SectionReader::int32() {
    auto v = toInt32(numberField());
    if (!v) throw SectionReadError("number too large for a 4-byte integer");
    return *v;
}

std::int16_t SectionReader::int16() {
    auto v = toInt16(numberField());
    if (!v) throw SectionReadError("number too large for a 2-byte integer");
    return *v;
}

float SectionReader::money(double exchangeRate) {
    const std::optional<float> v = heldTimesRate(single(), exchangeRate);
    if (!v) {
        nameFault("a money figure filed in them, read back times the exchange rate,");
        throw SectionReadError("money value out of range");
    }
    return *v;
}

std::string SectionReader::text() {
    requireData();
    skipBlanks();
    const std::size_t start = pos_;
    while (pos_ < buf_.size() && buf_[pos_] != ',' && !isLineEnd(buf_[pos_])) ++pos_;
    // A text ends at its line end; without it the text may be cut short.
    requireFieldEnd("a text");
    std::size_t end = pos_;
    while (end > start && isFieldBlank(buf_[end - 1])) --end;
    // No writer puts a control character into a text (a typed tab aside);
    // one here means the file is not a data file, or a damaged one.
    for (std::size_t i = start; i < end; ++i)
        if (isControlByte(buf_[i])) throw SectionReadError("a text holding a control character");
    if (end > start) ++dataFields_;
    std::string out = latin1ToUtf8(std::string_view(buf_).substr(start, end - start));
    if (pos_ < buf_.size() && buf_[pos_] == ',') ++pos_;
    else consumeLineEnd();
    return out;
}

Variant SectionReader::variant() {
    requireData();
    const std::string_view tok = token();
    if (tok.empty()) {
        // Nothing but blanks up to a comma or the line end: an empty value.
        text();
        return {};
    }
    if (isWholeTextNumber(tok)) return Variant::ofNumber(numberField());
    return Variant::ofText(text());
}

Variant SectionReader::lastVariant(bool* unended) {
    const std::size_t end = buf_.find_first_of("\r\n,", pos_);
    bool holdsData = false;
    for (std::size_t p = pos_; p < buf_.size() && !holdsData; ++p) holdsData = !isFieldBlank(buf_[p]);
    const bool runsToTheEnd = end == std::string::npos && holdsData && !isFieldBlank(buf_.back());
    if (unended) *unended = runsToTheEnd;
    if (end == std::string::npos && holdsData) buf_ += "\r\n";
    return variant();
}

// ---- checks of counts and codes ------------------------------------------

void requireCount(long long n, long long last, const char* what) {
    if (n < 0 || n > last) throw SectionReadError(std::string(what) + " outside 0 to " + std::to_string(last));
}

void requireCode(long long code, std::initializer_list<long long> codes, const char* what) {
    for (long long c : codes)
        if (code == c) return;
    throw SectionReadError(std::string(what) + " of no known code");
}

}  // namespace ovix
