#pragma once
// The one text convention of every data file: case files, library files,
// default files, the currency list and the run traces.
//
// Writing: items of a line start at 14-column print zones; a number is
// written with one blank (or "-") before it and one blank after it, at 7
// significant digits for a 4-byte real and 15 for an 8-byte real; lines end
// with CR LF; texts are Latin-1 bytes. Money is held in the chosen currency
// and written in US dollars (divided by the exchange rate).
//
// Reading: fields are taken in sequence regardless of line structure. A
// number ends at a blank, comma or line end (following blanks and one comma or
// line end are consumed with it) and a text at a comma or line end; an empty
// line is one empty field and reads as 0 where a number is due. A non-empty
// numeric field with no leading number, or one out of range (1e309, NaN,
// inf), a text holding a control character other than a tab, running out of
// file, a field cut off by the end of the file (a number with no blank,
// comma or line end after it, a text without its line end, blanks with no
// line end) or a number too large for its target throws SectionReadError;
// a section reader then stops, keeping what it took, without setting its
// stored flag (see readSection).

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/table.h"
#include "base/variant.h"

namespace ovix {

struct SectionReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SectionWriter {
public:
    void text(std::string_view utf8);
    void single(float v);                          // 4-byte real
    // A 4-byte real worked out rather than typed (a share's rest): its
    // 7-digit text where that reads back to the same 4-byte value, else the
    // shortest text that does, so the value read back is the value written.
    void singleExact(float v);
    void real8(double v);                          // 8-byte real
    // An 8-byte real to all 17 digits it needs to read back as itself.
    void real8Whole(double v);
    void integer(long long v);                     // 2- and 4-byte integers
    void money(float value, double exchangeRate);  // written as value / rate, 8-byte
    // A money figure the program works out from others (a built-in
    // energy-use cost), for a refusal of the write to name it as such:
    // `what` names the figure without its article ("operating cost for
    // energy consumption"); `from` the figures entered that it comes from
    // and that raise it, `lowering` those that lower it as they grow, each
    // with its article ("the transport distance").
    struct WorkedOut {
        std::string what;
        std::vector<std::string> from;
        std::vector<std::string> lowering;
    };
    void money(float value, double exchangeRate, const WorkedOut& workedOut);
    void variant(const Variant& v);
    void empty();                                  // takes its print zone, writes nothing
    void raw(std::string_view ascii);              // appended as is, no zone advance
    void endLine();

    // One-line conveniences.
    void line(std::string_view utf8) { text(utf8); endLine(); }

    const std::string& bytes() const { return buf_; }

    // A money figure no reader could take back, so the section would stop
    // the read: the text written for it (its US-dollar value to 15
    // significant digits) reads as a number beyond a 4-byte field, or that
    // field times the rate is beyond the 4-byte field the case holds it in.
    // The first such figure, for the caller to refuse the write with.
    struct MoneyBeyondFile {
        float value = 0;      // in the case's currency
        double filed = 0;     // in US dollars
        double rate = 1;
        std::string written;  // the text the file would hold
        double asRead = 0;    // that text read back
        std::optional<WorkedOut> workedOut;
    };
    const std::optional<MoneyBeyondFile>& moneyBeyondFile() const { return moneyBeyondFile_; }
    // The same test of one money figure, without writing it: what the
    // writer would record for `value` at `exchangeRate`, or nothing when a
    // reader takes it back. The one rule of the store and of an entry.
    static std::optional<MoneyBeyondFile> moneyBeyond(float value, double exchangeRate);
    // The 4-byte figure a reader takes back (SectionReader::money) of the
    // money figure `value` written at `exchangeRate`, which two roundings
    // may have moved from `value`; nothing when no reader takes it back
    // (moneyBeyond says why).
    static std::optional<float> moneyAsRead(float value, double exchangeRate);

private:
    void beginItem();
    void number(const std::string& digits);

    std::string buf_;
    std::size_t lineStart_ = 0;
    bool itemOnLine_ = false;
    std::size_t itemZone_ = 0;  // zone start (column) of the current item
    std::optional<MoneyBeyondFile> moneyBeyondFile_;
};

class SectionReader {
public:
    explicit SectionReader(std::string bytes) : buf_(std::move(bytes)) {}

    float single();
    // The same, with the 8-byte value of the text in `written`.
    float single(double& written);
    double real8();
    std::int32_t int32();
    std::int16_t int16();
    std::string text();  // UTF-8
    Variant variant();
    // The last field of a file whose writer puts nothing after it but its
    // line end (no blank after a figure): one that runs into the end of the
    // file reads as a field that has it. Its bytes cannot tell whether it
    // lost that line end alone or was cut inside too ("1.4" cut to "1"), so
    // `*unended` says whether it ran into the end (no line end, comma or
    // blank after it), for the caller to say so.
    Variant lastVariant(bool* unended = nullptr);
    float money(double exchangeRate);

    bool atEnd() const { return pos_ >= buf_.size(); }
    // How many fields read so far held something: a number or a non-blank
    // text. Empty fields (blank lines, commas in a row) are not counted.
    std::size_t dataFields() const { return dataFields_; }
    // True when nothing but blanks and line ends is left to read.
    bool onlyBlanksLeft() const;
    std::size_t position() const { return pos_; }

    // A reader whose later step cannot use a value read from an earlier
    // section names that section here before its read error, so the read
    // is said to stop at the section that holds the value.
    void blameSection(std::string name) { blamed_ = std::move(name); }
    // The section last named so, once; empty when none was.
    std::string takeBlame() { return std::exchange(blamed_, {}); }

    // A reader that works a figure out as it reads (the electricity rating
    // from the efficiency filed) names it here before its read error, so a
    // case no file gives back can be refused naming the figure that would
    // stop the read.
    void nameFault(std::string figure) { fault_ = std::move(figure); }
    // The figure last named so, once; empty when none was.
    std::string takeFault() { return std::exchange(fault_, {}); }

private:
    double numberField();
    std::string_view token() const;  // next number-shaped token, not consumed
    void skipBlanks();
    bool atLineEnd() const;
    void consumeLineEnd();
    void requireData() const;
    // The read error of a field that the end of the file cuts off.
    void requireFieldEnd(const char* what) const;

    std::string buf_;
    std::size_t pos_ = 0;
    std::size_t dataFields_ = 0;
    std::string blamed_;
    std::string fault_;
};

// Runs a section reader's body; a read error or an index beyond a table ends
// it and gives false. The body sets its stored flag as its last step.
template <class Body>
bool readSection(Body&& body) {
    try {
        body();
        return true;
    } catch (const SectionReadError&) {
        return false;
    } catch (const IndexError&) {
        return false;
    }
}

// Throws the read error of a count outside 0..last, or of an option code
// outside the codes listed, before anything after it is read: a count or a
// code the writers never write would have the rest of the section, and every
// section after it, read from the wrong lines.
void requireCount(long long n, long long last, const char* what);
void requireCode(long long code, std::initializer_list<long long> codes, const char* what);

// Runs a whole section's reader over `in`: true when it read completely and
// at least one of its fields held data. Every section the writers write
// holds a number, so a section made of empty fields alone (blank lines) is
// not a section at all, though each empty field reads as 0.
template <class Read>
bool readSectionWithData(SectionReader& in, Read&& read) {
    const std::size_t before = in.dataFields();
    const bool complete = read();
    return complete && in.dataFields() > before;
}

// The part of a case read that a failed read stops at: of the parts before
// `failed`, the one named as holding the value a later step could not use
// (`blamed`, from SectionReader::takeBlame), else the failed part itself.
// Parts are anything with a `name`.
template <class Parts>
std::size_t partAtFault(const Parts& parts, std::size_t failed, const std::string& blamed) {
    if (blamed.empty()) return failed;
    for (std::size_t i = 0; i < failed; ++i)
        if (parts[i].name == blamed) return i;
    return failed;
}

}  // namespace ovix
