#include "files/data_file.h"

#include "files/section_text.h"
#include "platform/file_system.h"

namespace ovix {

bool CheckFileExists(const std::string& path) { return fs::fileExists(path); }

bool CheckFolderExists(const std::string& path) { return fs::folderExists(path); }

FileReadResult ReadOptionalSectionFile(const std::string& path,
                                       const std::function<bool(SectionReader&)>& read, std::string* standing) {
    fs::ReadFault fault = fs::ReadFault::None;
    auto bytes = fs::readFileBytes(path, &fault, standing);
    if (fault == fs::ReadFault::Missing) return FileReadResult::Missing;
    if (!bytes) return FileReadResult::Failed;
    SectionReader in(std::move(*bytes));
    // A file holds its section and nothing more; anything after it means the
    // section took lines that were not its own. A file of blank lines holds
    // no section at all.
    return readSectionWithData(in, [&] { return read(in); }) && in.onlyBlanksLeft() ? FileReadResult::Read
                                                                                      : FileReadResult::Failed;
}

std::string fileNotRead(const std::string& name, const std::string& standing) {
    return standing.empty() ? name : name + " (" + standing + ", not a regular file)";
}

std::string dataBaseFolder(const std::string& programFolder) { return fs::join(programFolder, "DataBase"); }

}  // namespace ovix
