#pragma once
// What every reader of a data file shares: existence checks asked afresh of
// the file system, optional files and the DataBase folder.

#include <functional>
#include <optional>
#include <string>

#include "base/text_grid.h"
#include "files/section_text.h"

namespace ovix {

// True when a file (or a folder) exists at the path right now; nothing is cached.
bool CheckFileExists(const std::string& path);
bool CheckFolderExists(const std::string& path);

// What a reader of an optional data file found.
enum class FileReadResult {
    Missing,   // no such file: nothing read, nothing changed
    Read,      // read completely
    Failed,    // present but unreadable or cut short: read up to the fault
};

class SectionReader;

// Reads a file that may be absent: nothing happens when nothing stands under
// its name; otherwise its bytes are handed to `read` (a section reader that
// returns true when it read completely). A file larger than any data file,
// with data after its section, or without the data its section requires
// (blank lines only), has failed; its reader may have set its stored flag
// all the same, which the caller then clears. Whatever else stands under the
// name (a FIFO, a folder, a device) has failed unread, never waited on, and
// *standing then says what it is, as fileNotRead words it. *why, when
// given, says in plain words why a file was not read ("the file is
// missing", "it is cut short or damaged"); it is left empty for a file read.
FileReadResult ReadOptionalSectionFile(const std::string& path,
                                       const std::function<bool(SectionReader&)>& read,
                                       std::string* standing = nullptr, std::string* why = nullptr);

// How a message names a file that failed: its name, and where it was no
// regular file, what stood under the name ("A_CCNPP.dbf (a FIFO, not a
// regular file)").
std::string fileNotRead(const std::string& name, const std::string& standing);

// What a write that failed says it kept: "An earlier file of that name is
// unchanged." where a file stands under the name (links followed), else
// "Nothing was written.": a refusal says it kept a file only where one was.
std::string keptByAFailedWrite(const std::string& path);

// What a message of a failed write ends with: what the user can do about
// the system's reason `error` (errno; 0 when it gave none). A file beyond
// the file-size limit OVIX runs under, or a full disk, is no fault of the
// folder or the name, and checking them would not help.
struct WrittenThing {
    std::string what;           // "the report", "the case"
    std::string again;          // "write the report again"
    bool folderChosen = false;  // the user chose the folder, and may choose one on another disk
};
std::string adviceAfterFailedWrite(int error, const WrittenThing& thing);

// Why a file is not written with a money figure no reader could take back
// (SectionWriter::moneyBeyondFile), in the rule's own figures: the figure
// in the case's currency; in US dollars at the rate, beyond the largest a
// data file holds, or written in 15 digits that read as more than that, or
// read back into a 4-byte field that times the rate is beyond what the
// case holds; and what to do: a smaller figure, or for a figure worked out
// from others, a smaller one of those, named. `where` names the data it
// belongs to ("the H2S capital cost").
std::string moneyBeyondFileText(const SectionWriter::MoneyBeyondFile& b, const std::string& currency,
                                const std::string& where);

// Why a money figure entered as `value` in `currency` is refused where it
// is typed: at the exchange rate `rate` a file could not give it back
// (SectionWriter::moneyBeyond), said as the store says it, naming the figure
// as the screen labels it (`entry`) and ending with kPreviousValueKept.
// Nothing when a file gives it back, or when no 4-byte field holds it (the
// entry rule refuses that).
std::optional<std::string> MoneyEntryNotStorable(double value, double rate, const std::string& currency,
                                                 const std::string& entry);
// The same of a money figure the screen works out from what was typed (a
// total of heads, a cost built up from a specific cost), named by `where`
// ("the NPP capital cost") as moneyBeyondFileText names it. One no 4-byte
// field holds is refused too, as the file's reader would stop at it.
std::optional<std::string> WorkedOutMoneyNotStorable(double value, double rate, const std::string& currency,
                                                     const std::string& where);

// Why a cost typed into cost column `col` of head row `row` of a year's
// heads (`heads`, the grid's texts as they stand) is refused: the cost is
// one no file gives back, or the year's total of its column with it is one
// no 4-byte field holds, either as the decimals of the heads' 4-byte
// figures add up (held at the nearest figure, heldTotal) or as the reader
// works it out again from the heads filed at the rate: the sum of the
// 4-byte figures it reads back (yearTotalAsRead). The verdict follows the
// figures held, whatever text of a figure was typed. The O&M and the
// decommissioning year-wise screens judge their heads by it. `entry` names
// the column as the screen labels it.
std::optional<std::string> YearHeadCostNotStorable(TextGrid heads, int row, int col, double cost, double rate,
                                                   const std::string& currency, const std::string& entry);

// Folder of the library, the currency list and the new-case defaults.
std::string dataBaseFolder(const std::string& programFolder);

}  // namespace ovix
