#pragma once
// The currency list file "<program folder>/DataBase/CurList.dbf": the number
// of currencies, their names one a line, then their rates (units per US
// dollar) one a line, as the start screen's rate list shows them.

#include <optional>
#include <string>
#include <vector>

#include "model/finance.h"
#include "files/data_file.h"
#include "platform/message_sink.h"

namespace ovix {

std::string currencyListPath(const std::string& programFolder);

// Fills the list from the file; a missing file changes nothing. The list is
// taken only when the whole file reads: a count above the list's 30 places
// (or below 0), a blank name, a rate that is not a number above 0, a file cut
// short or data after the last rate is a read error. The last rate may lack
// its line end (the writer puts no blank after it); as a cut inside it
// would read the same, the list is then taken with a warning naming the
// last currency and the rate read. A file that fails is
// said so by name and not used: the list then holds USD at 1 only. So is
// anything but a regular file under its name (a FIFO, a folder), named with
// what it is, unread.
FileReadResult ReadCurrencyList(CurrencyList& list, const std::string& programFolder, MessageSink& p);

// Writes the program folder's currency list file through a temporary file
// renamed over the old one, so a failed write leaves the previous list
// intact. Refuses (false, reason in *error, nothing written) more than 30
// currencies, names and rates that do not pair up, a blank name, a rate that
// is not a number above 0, texts a data file cannot hold (a comma, a double
// quote, a line break or a character outside Latin-1), and a file that once
// links are resolved lies outside the program's DataBase folder. A write
// that fails (a full disk, the file-size limit, a folder or FIFO in the
// file's place) gives the file's path and the reason, on two lines, and
// the system's error number in *errorNumber (0 for a refusal). The
// overwrite question is the caller's.
bool WriteCurrencyList(const std::string& programFolder, const std::vector<std::string>& names,
                       const std::vector<std::string>& rateTexts, std::string* error = nullptr,
                       int* errorNumber = nullptr);

// What "Update Currency Database" writes over the file as it stands now.
// The list shown may lack currencies the file holds (a file the program
// could not take whole leaves the list at USD alone, or the file changed
// since it was read): the file's currencies are kept in their order, each
// replaced by the list's currency of that name where the list has one,
// then come the list's other currencies in the list's order. What the file
// holds that cannot be written back (a rate that is no rate, a rate or a
// name a damaged file does not give) is lost by the write, and said.
struct CurrencyListUpdate {
    std::vector<std::string> names;
    std::vector<std::string> rateTexts;
    std::vector<std::string> kept;  // the file's currencies the list does not show, written as the file has them
    std::vector<std::string> lost;  // one line each: what of the file the write would drop, and why
};
CurrencyListUpdate PlanCurrencyListUpdate(const std::string& programFolder, const std::vector<std::string>& names,
                                          const std::vector<std::string>& rateTexts);

// "Update Currency Database" after its overwrite question: the list
// planned against the file as it stands (PlanCurrencyListUpdate); where it
// would drop anything of the file, `askLoss` is asked first with a
// question naming it, and No writes nothing. The DataBase folder is made
// when missing. `kept` names the file's currencies the list did not show.
struct CurrencyListWrite {
    bool written = false;
    bool declined = false;
    std::vector<std::string> kept;
    std::string error;    // why it was not written, as WriteCurrencyList says it
    int errorNumber = 0;  // the system's, where the write itself failed
};
CurrencyListWrite UpdateCurrencyList(const std::string& programFolder, const std::vector<std::string>& names,
                                     const std::vector<std::string>& rateTexts, const YesNoQuestion& askLoss);

// What the screens say when "Update Currency Database" did not write the
// list: why, what stands under the file's name now and, where the write
// itself failed, what to do about it.
std::string CurrencyListNotStoredText(const CurrencyListWrite& w, const std::string& programFolder);

// What a write that kept currencies the list did not show tells the user.
std::string CurrencyListKeptText(const std::vector<std::string>& kept);

// The rate a list entry stands for, when it is a usable one: a number above 0.
std::optional<double> currencyRateValue(const Variant& rate);
// The same for a rate as typed or written: the whole text one number above 0
// (blanks around it aside).
std::optional<double> currencyRateOfText(const std::string& text);

}  // namespace ovix
