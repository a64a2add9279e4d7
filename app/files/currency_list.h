#pragma once
// The currency list file "<program folder>/DataBase/CurList.dbf": the number
// of currencies, their names one a line, then their rates (units per US
// dollar) one a line, as the start screen's rate list shows them.

#include <optional>
#include <string>
#include <vector>

#include "model/finance.h"
#include "files/data_file.h"

namespace ovix {

std::string currencyListPath(const std::string& programFolder);

// Fills the list from the file; a missing file changes nothing. The count is
// checked before anything is taken: a count above the list's 30 places (or
// below 0) is a read error that leaves the list as it was. A file cut short
// keeps what was read (a name without its rate leaves that rate as it was).
FileReadResult ReadCurrencyList(CurrencyList& list, const std::string& programFolder);

// Writes the file at `path` through a temporary file renamed over the old
// one, so a failed write leaves the previous list intact. Refuses (false,
// reason in *error, nothing written) more than 30 currencies, names and rates
// that do not pair up, and texts a data file cannot hold (a comma, a double
// quote, a line break or a character outside Latin-1). The overwrite question
// is the caller's.
bool WriteCurrencyList(const std::string& path, const std::vector<std::string>& names,
                       const std::vector<std::string>& rateTexts, std::string* error = nullptr);

// The rate a list entry stands for, when it is a usable one: a number above 0.
std::optional<double> currencyRateValue(const Variant& rate);

}  // namespace ovix
