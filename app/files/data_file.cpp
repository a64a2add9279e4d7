#include "files/data_file.h"

#include <cerrno>
#include <limits>

#include "base/numtext.h"
#include "files/section_text.h"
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
            return what + " is larger than the file-size limit under which OVIX runs lets it write.\r"
                          "Please raise that limit (or start OVIX where none is set) and " + thing.again + ".";
        }
        case ENOSPC:
        case EDQUOT:
            return "The disk has no room left for " + thing.what + ".\rPlease make room on it" +
                   (thing.folderChosen ? std::string(", or choose a folder on another disk.") : " and " + thing.again + ".");
        default: return "Please check the folder and the file name.";
    }
}

std::string moneyBeyondFileText(const SectionWriter::MoneyBeyondFile& b, const std::string& currency,
                                const std::string& where) {
    return "A money figure of " + where + ", " + ordinaryText(b.value) + " " + currency + ", is " +
           significantText(b.filed, 7) + " US dollars at the exchange rate " + ordinaryText(b.rate) +
           ", more than a data file holds (at most " + ordinaryText(std::numeric_limits<float>::max()) +
           " US dollars): the file could not be read back.\r\rPlease enter a smaller figure.";
}

std::string dataBaseFolder(const std::string& programFolder) { return fs::join(programFolder, "DataBase"); }

}  // namespace ovix
