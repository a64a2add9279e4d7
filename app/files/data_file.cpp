#include "files/data_file.h"

#include <cerrno>
#include <cmath>
#include <limits>
#include <vector>

#include "base/entry_rules.h"
#include "base/numtext.h"
#include "base/year_span.h"
#include "files/section_text.h"
#include "files/year_heads_section.h"
#include "om/year_heads.h"
#include "platform/file_system.h"

namespace ovix {

bool CheckFileExists(const std::string& path) { return fs::fileExists(path); }

bool CheckFolderExists(const std::string& path) { return fs::folderExists(path); }

namespace {

std::string whyNotRead(fs::ReadFault fault, const std::string& standing) {
    switch (fault) {
        case fs::ReadFault::Missing: return "the file is missing";
        case fs::ReadFault::NotAFile:
            return standing.empty() || standing.starts_with("no ") ? std::string("it is not a regular file")
                                                                   : "it is " + standing + ", not a regular file";
        case fs::ReadFault::TooLarge: return "it is larger than any data file";
        case fs::ReadFault::Unreadable: return "it cannot be opened for reading";
        case fs::ReadFault::None: break;
    }
    return "it is cut short or damaged";
}

}  // namespace

FileReadResult ReadOptionalSectionFile(const std::string& path,
                                       const std::function<bool(SectionReader&)>& read, std::string* standing,
                                       std::string* why) {
    fs::ReadFault fault = fs::ReadFault::None;
    std::string stands;
    auto bytes = fs::readFileBytes(path, &fault, &stands);
    if (standing) *standing = stands;
    if (why) *why = whyNotRead(fault, stands);
    if (fault == fs::ReadFault::Missing) return FileReadResult::Missing;
    if (!bytes) return FileReadResult::Failed;
    SectionReader in(std::move(*bytes));
    // A file holds its section and nothing more; anything after it means the
    // section took lines that were not its own. A file of blank lines holds
    // no section at all.
    const bool whole = readSectionWithData(in, [&] { return read(in); }) && in.onlyBlanksLeft();
    if (whole && why) why->clear();
    return whole ? FileReadResult::Read : FileReadResult::Failed;
}

std::string fileNotRead(const std::string& name, const std::string& standing) {
    return standing.empty() ? name : name + " (" + standing + ", not a regular file)";
}

std::string keptByAFailedWrite(const std::string& path) {
    return CheckFileExists(path) ? "An earlier file of that name is unchanged." : "Nothing was written.";
}

std::string adviceAfterFailedWrite(int error, const WrittenThing& thing) {
    switch (error) {
        case EFBIG: {
            std::string what = thing.what;
            if (!what.empty() && what[0] >= 'a' && what[0] <= 'z') what[0] = static_cast<char>(what[0] - 'a' + 'A');
            return what + " is too large: the file-size limit set for OVIX does not allow a file that large.\r"
                          "Please raise that limit (or start OVIX where none is set) and " + thing.again + ".";
        }
        case ENOSPC:
        case EDQUOT:
            return "The disk has no room left for " + thing.what + ".\rPlease make room on it" +
                   (thing.folderChosen ? std::string(", or choose a folder on another disk.") : " and " + thing.again + ".");
        default: return "Please check the folder and the file name.";
    }
}

namespace {

// The refusal of a money figure named by `subject` ("A money figure of the
// H2S capital cost").
std::string moneyBeyondText(const SectionWriter::MoneyBeyondFile& b, const std::string& currency,
                            const std::string& subject, const std::string& where) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // The largest 4-byte figure to its last digit: in 7 digits it would read
    // as less than a file holds, in 15 as more.
    const std::string largest = roundTripText(kLargest);
    std::string text = subject + ", " + figureText(b.value) + " " + currency + ",";
    if (b.workedOut) {
        std::vector<std::string> from = b.workedOut->from;
        from.insert(from.end(), b.workedOut->lowering.begin(), b.workedOut->lowering.end());
        text = "The " + b.workedOut->what + " in " + where + ", " + figureText(b.value) + " " + currency +
               ", is worked out from " + listedText(from) + ". It";
    }
    const std::string atRate = " US dollars at the exchange rate " + ordinaryText(b.rate);
    if (std::fabs(b.filed) > kLargest) {
        text += " is " + significantText(b.filed, 7) + atRate + ", more than a data file holds (at most " + largest +
                " US dollars)";
    } else if (!fitsFourBytes(b.asRead)) {
        // Within the limit, but its text rounds beyond it.
        text += " is " + roundTripText(b.filed) + atRate + ", which a data file writes to 15 significant digits as " +
                b.written + ", more than a data file holds (at most " + largest + " US dollars)";
    } else {
        // Filed, but the figure read back times the rate is beyond what
        // the case holds.
        const float held = static_cast<float>(b.asRead);
        text += " is filed as " + b.written + atRate + "; read back, the file's 4-byte figure " + figureText(held) +
                " times the rate is " + roundTripText(static_cast<double>(held) * b.rate) + " " + currency +
                ", more than a figure of the case holds (at most " + largest + " " + currency + ")";
    }
    text += ": the file could not be read back.\r\r";
    if (!b.workedOut) return text + "Please enter a smaller figure.";
    text += "Please enter a smaller figure for " + listedText(b.workedOut->from, " or ");
    if (!b.workedOut->lowering.empty()) text += ", or a larger one for " + listedText(b.workedOut->lowering, " or ");
    return text + ".";
}

}  // namespace

std::string moneyBeyondFileText(const SectionWriter::MoneyBeyondFile& b, const std::string& currency,
                                const std::string& where) {
    return moneyBeyondText(b, currency, "A money figure of " + where, where);
}

namespace {

std::optional<std::string> moneyNotStorable(double value, double rate, const std::string& currency,
                                            const std::string& subject, const std::string& where) {
    if (!std::isfinite(value)) return std::nullopt;
    if (!fitsFourBytes(value))
        return withPreviousValueKept(subject + ", " + significantText(value, 7) + " " + currency +
                                     ", is more than a 4-byte field holds (at most " +
                                     roundTripText(std::numeric_limits<float>::max()) + " " + currency +
                                     "): the file could not be read back.\r\rPlease enter a smaller figure.");
    const auto beyond = SectionWriter::moneyBeyond(static_cast<float>(value), rate);
    if (!beyond) return std::nullopt;
    return withPreviousValueKept(moneyBeyondText(*beyond, currency, subject, where));
}

}  // namespace

std::optional<std::string> MoneyEntryNotStorable(double value, double rate, const std::string& currency,
                                                 const std::string& entry) {
    // A figure no 4-byte field holds is the entry rule's to refuse.
    if (!fitsFourBytes(value)) return std::nullopt;
    const std::string named = "\"" + entry + "\"";
    return moneyNotStorable(value, rate, currency, "The figure entered for " + named, named);
}

std::optional<std::string> WorkedOutMoneyNotStorable(double value, double rate, const std::string& currency,
                                                     const std::string& where) {
    return moneyNotStorable(value, rate, currency, "A money figure of " + where, where);
}

namespace {

// Why the reader could not add up a year's heads that each read back: in
// the figures it reads back and the sum that leaves the field, which the
// decimals typed need not show (two heads whose decimals fit may read back
// as 4-byte figures whose sum does not).
std::string yearTotalNotReadText(const YearTotalAsRead& back, double rate, const std::string& currency,
                                 const std::string& entry) {
    std::string sum;
    for (float h : back.heads)
        if (h != 0.0f) sum += (sum.empty() ? "" : " + ") + figureText(h);
    if (sum.empty()) sum = "0";
    return withPreviousValueKept(
        "The year's total of \"" + entry + "\" would not read back from a file. Its reader adds up the heads as "
        "the 4-byte figures it reads back at the exchange rate " + ordinaryText(rate) + ": " + sum + " " +
        currency + " make " + roundTripText(back.reached) + " " + currency +
        ", more than a 4-byte field holds (at most " + roundTripText(std::numeric_limits<float>::max()) + " " +
        currency + ").\r\rPlease enter a smaller figure.");
}

}  // namespace

std::optional<std::string> YearHeadCostNotStorable(TextGrid heads, int row, int col, double cost, double rate,
                                                   const std::string& currency, const std::string& entry) {
    if (auto refusal = MoneyEntryNotStorable(cost, rate, currency, entry)) return refusal;
    if (!heads.hasCell(row, col)) return std::nullopt;
    if (col < 1 || col >= heads.cols()) return std::nullopt;
    heads.set(row, col, significantText(cost, 17));
    // Each head as the 4-byte figure the capture holds of its cell (a figure
    // no field holds is the entry rule's, and counts nothing here as in the
    // year's total).
    std::vector<float> figures;
    for (int r = 1; r < heads.rows(); ++r)
        figures.push_back(asFiniteFloat(leadingNumber(heads.at(r, col))).value_or(0.0f));
    // The total is not filed: the reader adds up the heads it reads. The
    // year's total the case holds is the decimals' sum held at the nearest
    // figure, judged on the decimals the heads' figures stand for, so that
    // every text of one figure gets one verdict.
    double total = 0;
    for (float f : figures) total += figureValue(f);
    if (!heldTotal(total))
        return WorkedOutMoneyNotStorable(total, rate, currency, "the year's total of \"" + entry + "\"");
    const YearTotalAsRead back = yearTotalAsRead(figures, rate);
    // A head that does not read back is not this entry's (the entry rule
    // judged the one typed): the store says it.
    if (back.total || back.unreadable != 0) return std::nullopt;
    return yearTotalNotReadText(back, rate, currency, entry);
}

std::string dataBaseFolder(const std::string& programFolder) { return fs::join(programFolder, "DataBase"); }

}  // namespace ovix
