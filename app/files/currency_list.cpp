#include "files/currency_list.h"

#include <cmath>

#include "base/numtext.h"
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

}  // namespace

std::string currencyListPath(const std::string& programFolder) {
    return fs::join(dataBaseFolder(programFolder), "CurList.dbf");
}

FileReadResult ReadCurrencyList(CurrencyList& list, const std::string& programFolder, MessageSink& p) {
    CurrencyList read = list;
    const std::string path = currencyListPath(programFolder);
    std::string standing;
    // A rate that is read whole but is no rate is a fault of the figure,
    // not of the file: said as such, naming its currency.
    std::string refusedRate;
    const FileReadResult r = ReadOptionalSectionFile(path, [&](SectionReader& in) {
        return readSection([&] {
            const std::int16_t n = in.int16();
            if (n < 0 || n > kMaxCurrencies)
                throw SectionReadError("currency count outside the list");
            read.CurrencyCount = n;
            for (int i = 1; i <= n; ++i) {
                read.CurrencyNames[i] = in.text();
                if (isBlank(read.CurrencyNames[i])) throw SectionReadError("a blank currency name");
            }
            for (int i = 1; i <= n; ++i) {
                read.CurrencyRates[i] = in.variant();
                if (!currencyRateValue(read.CurrencyRates[i])) {
                    refusedRate = "The exchange rate of " + read.CurrencyNames[i] + " is " +
                                  rateQuote(read.CurrencyRates[i]) + ": a rate must be a number greater than 0.";
                    throw SectionReadError("a rate that is no rate");
                }
            }
            if (!in.onlyBlanksLeft()) throw SectionReadError("data after the last rate");
        });
    }, &standing);
    if (r == FileReadResult::Read) list = read;
    if (r != FileReadResult::Failed) return r;
    // Half a list would offer blank currencies or rates of the wrong one,
    // and an update would write them back: the file is left out.
    list.CurrencyCount = 1;
    list.CurrencyNames[1] = "USD";
    list.CurrencyRates[1] = Variant::ofNumber(1);
    const std::string what = refusedRate.empty()
                                 ? "The currency list \"CurList.dbf\" could not be read completely:\r" +
                                       fileNotRead(path, standing)
                                 : "The currency list \"CurList.dbf\" cannot be used:\r" + path + "\r" + refusedRate;
    p.message(what + "\r\rIt is not used; the list holds USD at 1 only.", MsgIcon::Warning, "Warning message");
    return r;
}

bool WriteCurrencyList(const std::string& programFolder, const std::vector<std::string>& names,
                       const std::vector<std::string>& rateTexts, std::string* error) {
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
    return refuse(libraryFilePath(file) + "\r" + o.why);
}

std::optional<double> currencyRateValue(const Variant& rate) {
    if (rate.kind == Variant::Kind::Text && !isWholeTextNumber(rate.text)) return std::nullopt;
    const double v = rate.toNumber();
    if (!std::isfinite(v) || v <= 0.0) return std::nullopt;
    return v;
}

std::optional<double> currencyRateOfText(const std::string& text) { return currencyRateValue(Variant::ofText(text)); }

}  // namespace ovix
