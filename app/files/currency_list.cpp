#include "files/currency_list.h"

#include <cmath>

#include "base/numtext.h"
#include "files/data_file.h"
#include "files/library.h"
#include "files/section_text.h"
#include "platform/beneath.h"
#include "platform/file_system.h"

namespace ovix {

namespace {

bool isBlank(const std::string& text) {
    for (char c : text)
        if (c != ' ' && c != '\t') return false;
    return true;
}

// A rate as the file holds it, for a message: a number in its ordinary
// form, a text as it stands, an empty field as empty.
std::string rateQuote(const Variant& rate) {
    switch (rate.kind) {
        case Variant::Kind::Number: return ordinaryText(rate.number);
        case Variant::Kind::Text: return "the text " + rate.text;
        case Variant::Kind::Empty: break;
    }
    return "empty";
}

// What a currency list file holds, as far as it could be read.
struct FileCurrencies {
    int count = -1;  // -1 while the count is not read
    std::vector<std::string> names;
    std::vector<Variant> rates;
    // The last rate runs into the end of the file: whole, or cut inside.
    bool lastRateUnended = false;
};

// Reads the count, the names and the rates into `file`, stopping with a
// read error at the first fault; what was read before it stays.
void readCurrencies(SectionReader& in, FileCurrencies& file) {
    const std::int16_t n = in.int16();
    if (n < 0 || n > kMaxCurrencies) throw SectionReadError("currency count outside the list");
    file.count = n;
    for (int i = 1; i <= n; ++i) {
        file.names.push_back(in.text());
        if (isBlank(file.names.back())) {
            file.names.pop_back();
            throw SectionReadError("a blank currency name");
        }
    }
    // The writer puts no blank after a rate, so a last rate without its line
    // end is read; whether it lost more than that is for the user to judge.
    for (int i = 1; i <= n; ++i)
        file.rates.push_back(i == n ? in.lastVariant(&file.lastRateUnended) : in.variant());
    if (!in.onlyBlanksLeft()) throw SectionReadError("data after the last rate");
}

// The first rate read that is no rate, before whatever stopped the read.
std::optional<std::size_t> firstRefusedRate(const FileCurrencies& file) {
    for (std::size_t i = 0; i < file.rates.size(); ++i)
        if (!currencyRateValue(file.rates[i])) return i;
    return std::nullopt;
}

}  // namespace

std::string currencyListPath(const std::string& programFolder) {
    return fs::join(dataBaseFolder(programFolder), "CurList.dbf");
}

FileReadResult ReadCurrencyList(CurrencyList& list, const std::string& programFolder, MessageSink& p) {
    const std::string path = currencyListPath(programFolder);
    std::string standing;
    FileCurrencies file;
    const FileReadResult r = ReadOptionalSectionFile(
        path, [&](SectionReader& in) { return readSection([&] { readCurrencies(in, file); }); }, &standing);
    // A rate that is read but is no rate is a fault of the figure, not of
    // the file: said as such, naming its currency.
    const auto refused = firstRefusedRate(file);
    if (r == FileReadResult::Read && !refused) {
        list.CurrencyCount = file.count;
        for (int i = 1; i <= file.count; ++i) {
            list.CurrencyNames[i] = file.names[static_cast<std::size_t>(i - 1)];
            list.CurrencyRates[i] = file.rates[static_cast<std::size_t>(i - 1)];
        }
        // A cut inside the last rate ("1.4" to "1") leaves a rate as sound
        // as the whole one: the list is taken, its last rate named.
        if (file.lastRateUnended) {
            const std::string& last = file.names.back();
            p.message("The currency list \"CurList.dbf\" ends without a line end after its last exchange rate:\r" +
                          path + "\r\rIts last currency, " + last + ", is read at " + rateQuote(file.rates.back()) +
                          ". If the file was cut short, this rate may have lost figures at its end: the file "
                          "cannot tell.\r\rCheck the rate of " + last +
                          " before you use it. \"Update Currency Database\" writes the list as it is shown.",
                      MsgIcon::Warning, "Warning message");
        }
        return r;
    }
    if (r == FileReadResult::Missing) return r;
    // Half a list would offer blank currencies or rates of the wrong one:
    // the file is left out, and an update keeps what it holds.
    list.CurrencyCount = 1;
    list.CurrencyNames[1] = "USD";
    list.CurrencyRates[1] = Variant::ofNumber(1);
    const std::string what =
        refused ? "The currency list \"CurList.dbf\" cannot be used:\r" + path + "\rThe exchange rate of " +
                      file.names[*refused] + " is " + rateQuote(file.rates[*refused]) +
                      ": a rate must be a number greater than 0."
                : "The currency list \"CurList.dbf\" could not be read completely:\r" + fileNotRead(path, standing);
    p.message(what + "\r\rIt is not used; the list holds USD at 1 only.", MsgIcon::Warning, "Warning message");
    return FileReadResult::Failed;
}

CurrencyListUpdate PlanCurrencyListUpdate(const std::string& programFolder, const std::vector<std::string>& names,
                                          const std::vector<std::string>& rateTexts) {
    CurrencyListUpdate plan;
    FileCurrencies file;
    bool looked = false;
    bool blank = true;
    bool complete = false;
    std::string standing;
    std::string why;
    const FileReadResult r = ReadOptionalSectionFile(
        currencyListPath(programFolder),
        [&](SectionReader& in) {
            looked = true;
            blank = in.onlyBlanksLeft();
            complete = readSection([&] { readCurrencies(in, file); });
            return complete;
        },
        &standing, &why);
    // Anything but a regular file under the name is the writer's to refuse.
    if (r == FileReadResult::Missing || !standing.empty()) file = {};

    std::vector<bool> used(names.size(), false);
    for (std::size_t i = 0; i < file.names.size(); ++i) {
        const std::string& name = file.names[i];
        std::size_t k = 0;
        while (k < names.size() && (used[k] || names[k] != name)) ++k;
        if (k < names.size()) {
            used[k] = true;
            plan.names.push_back(names[k]);
            plan.rateTexts.push_back(k < rateTexts.size() ? rateTexts[k] : std::string());
        } else if (i >= file.rates.size()) {
            plan.lost.push_back(name + ": its rate could not be read.");
        } else if (!currencyRateValue(file.rates[i])) {
            plan.lost.push_back(name + ": its rate, " + rateQuote(file.rates[i]) + ", is no rate.");
        } else {
            plan.kept.push_back(name);
            plan.names.push_back(name);
            plan.rateTexts.push_back(file.rates[i].toText());
        }
    }
    if (r == FileReadResult::Failed && standing.empty() && !looked) {
        // A regular file that could not be read at all (too large, not
        // readable) holds what nobody can name.
        plan.lost.push_back("Whatever the file holds: " + why + ".");
    } else if (r == FileReadResult::Failed && standing.empty() && !blank && !complete) {
        if (file.count < 0) {
            plan.lost.push_back("Whatever the file holds: its first line is no count of 0 to 30 currencies.");
        } else if (file.names.size() < static_cast<std::size_t>(file.count)) {
            const std::size_t more = static_cast<std::size_t>(file.count) - file.names.size();
            plan.lost.push_back(std::to_string(more) + (more == 1 ? " more currency" : " more currencies") +
                                " of the " + std::to_string(file.count) +
                                " it counts: the names could not be read.");
        }
    }
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (used[k]) continue;
        plan.names.push_back(names[k]);
        plan.rateTexts.push_back(k < rateTexts.size() ? rateTexts[k] : std::string());
    }
    return plan;
}

bool WriteCurrencyList(const std::string& programFolder, const std::vector<std::string>& names,
                       const std::vector<std::string>& rateTexts, std::string* error, int* errorNumber) {
    if (errorNumber) *errorNumber = 0;
    auto refuse = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (names.size() > static_cast<std::size_t>(kMaxCurrencies))
        return refuse("The currency list holds at most 30 currencies.");
    if (rateTexts.size() != names.size())
        return refuse("Every currency needs one exchange rate.");
    for (const std::string& n : names)
        if (isBlank(n)) return refuse("A currency needs a name; a blank name cannot be stored.");
    for (std::size_t i = 0; i < rateTexts.size(); ++i)
        if (!currencyRateOfText(rateTexts[i]))
            return refuse("The exchange rate \"" + rateTexts[i] + "\" of " + names[i] +
                          " cannot be stored: a rate must be a number greater than 0.");
    for (const auto* texts : {&names, &rateTexts})
        for (const std::string& t : *texts)
            if (!fitsADataFile(t))
                return refuse("\"" + t + "\" cannot be stored: do not use ',', '\"', line breaks "
                              "or characters outside Latin-1.");

    const fs::Place file{programFolder, "DataBase", "CurList.dbf"};
    if (const auto problem = libraryFileProblem(file)) return refuse(*problem);

    SectionWriter out;
    out.integer(static_cast<long long>(names.size()));
    out.endLine();
    for (const std::string& n : names) out.line(n);
    for (const std::string& r : rateTexts) out.line(r);
    const fs::Outcome o = fs::replaceBeneath(file, out.bytes());
    if (o.ok()) return true;
    // Refused on the way after all (the folder was swapped since the check):
    // said as the check says it.
    if (o.refusesThePlace()) return refuse(libraryFileRefusal(file, o));
    // A full disk or the file-size limit is said by the system without a
    // name: the file is named as the library's writers name theirs.
    if (errorNumber) *errorNumber = o.error;
    return refuse(libraryFilePath(file) + "\r" + o.why);
}

CurrencyListWrite UpdateCurrencyList(const std::string& programFolder, const std::vector<std::string>& names,
                                     const std::vector<std::string>& rateTexts, const YesNoQuestion& askLoss) {
    CurrencyListWrite w;
    // The file as it stands now decides what the write would take from it:
    // a list that could not be taken whole shows less than the file holds.
    const CurrencyListUpdate plan = PlanCurrencyListUpdate(programFolder, names, rateTexts);
    if (!plan.lost.empty()) {
        std::string text = "The currency list \"CurList.dbf\" holds what this list cannot write back:\r\r";
        for (const std::string& line : plan.lost) text += line + "\r";
        text += "\rWriting the list replaces the file without it";
        if (!plan.kept.empty()) text += " (the file's other currencies are kept)";
        text += ".\r\rDo you want to write the list all the same?";
        if (!askLoss(text)) {
            w.declined = true;
            return w;
        }
    }
    // A DataBase that is there, even as a link, is left for the writer's
    // own check to judge.
    const std::string dataBase = dataBaseFolder(programFolder);
    if (!CheckFolderExists(dataBase) && !fs::makeFolderBeneath({programFolder, "DataBase", ""}).ok()) {
        w.error = "The folder " + dataBase + " cannot be made.";
        return w;
    }
    w.written = WriteCurrencyList(programFolder, plan.names, plan.rateTexts, &w.error, &w.errorNumber);
    if (w.written) w.kept = plan.kept;
    return w;
}

std::string CurrencyListNotStoredText(const CurrencyListWrite& w, const std::string& programFolder) {
    std::string text =
        "The currency list could not be stored:\r" + w.error + "\r\r" + keptByAFailedWrite(currencyListPath(programFolder));
    // A refusal says what to change in its own words.
    if (w.errorNumber != 0)
        text += "\r\r" + adviceAfterFailedWrite(w.errorNumber, {"the currency list", "update the currency list again"});
    return text;
}

std::string CurrencyListKeptText(const std::vector<std::string>& kept) {
    return "The currency list was written. It keeps the file's " + listedText(kept) +
           ", which this list did not show.";
}

std::optional<double> currencyRateValue(const Variant& rate) {
    if (rate.kind == Variant::Kind::Text && !isWholeTextNumber(rate.text)) return std::nullopt;
    const double v = rate.toNumber();
    if (!std::isfinite(v) || v <= 0.0) return std::nullopt;
    return v;
}

std::optional<double> currencyRateOfText(const std::string& text) { return currencyRateValue(Variant::ofText(text)); }

}  // namespace ovix
