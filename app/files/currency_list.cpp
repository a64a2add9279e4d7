#include "files/currency_list.h"

#include <cmath>

#include "base/numtext.h"
#include "files/section_text.h"
#include "platform/file_system.h"

namespace ovix {

namespace {

bool fitsADataFile(const std::string& text) {
    if (!isLatin1(text)) return false;
    for (char c : text)
        if (c == ',' || c == '"' || c == '\r' || c == '\n') return false;
    return true;
}

}  // namespace

std::string currencyListPath(const std::string& programFolder) {
    return fs::join(dataBaseFolder(programFolder), "CurList.dbf");
}

FileReadResult ReadCurrencyList(CurrencyList& list, const std::string& programFolder) {
    return ReadOptionalSectionFile(currencyListPath(programFolder), [&](SectionReader& in) {
        return readSection([&] {
            const std::int16_t n = in.int16();
            if (n < 0 || n > kMaxCurrencies)
                throw SectionReadError("currency count outside the list");
            list.CurrencyCount = n;
            for (int i = 1; i <= n; ++i) list.CurrencyNames[i] = in.text();
            for (int i = 1; i <= n; ++i) list.CurrencyRates[i] = in.variant();
        });
    });
}

bool WriteCurrencyList(const std::string& path, const std::vector<std::string>& names,
                       const std::vector<std::string>& rateTexts, std::string* error) {
    auto refuse = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (names.size() > static_cast<std::size_t>(kMaxCurrencies))
        return refuse("The currency list holds at most 30 currencies.");
    if (rateTexts.size() != names.size())
        return refuse("Every currency needs one exchange rate.");
    for (const auto* texts : {&names, &rateTexts})
        for (const std::string& t : *texts)
            if (!fitsADataFile(t))
                return refuse("\"" + t + "\" cannot be stored: do not use ',', '\"', line breaks "
                              "or characters outside Latin-1.");

    SectionWriter out;
    out.integer(static_cast<long long>(names.size()));
    out.endLine();
    for (const std::string& n : names) out.line(n);
    for (const std::string& r : rateTexts) out.line(r);
    return fs::writeFileAtomic(path, out.bytes(), error);
}

std::optional<double> currencyRateValue(const Variant& rate) {
    if (rate.kind == Variant::Kind::Text && !isWholeTextNumber(rate.text)) return std::nullopt;
    const double v = rate.toNumber();
    if (!std::isfinite(v) || v <= 0.0) return std::nullopt;
    return v;
}

}  // namespace ovix
