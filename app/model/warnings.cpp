#include "model/warnings.h"

#include "model/section_text.h"
#include "platform/file_system.h"

namespace ovix {

namespace {
constexpr const char* kWarningTitle = "Warning message";
}

void WarnMissingData(Prompter& p, const std::string& item) {
    p.message("You have to enter following data:\r\rPlease enter \"" + item + "\".", MsgButtons::Ok,
              MsgIcon::Information, kWarningTitle);
}

void WarnMissingOption(Prompter& p, const std::string& item) {
    p.message("You have to selecte option for \"" + item + "\".\r\rPlease select your option.",
              MsgButtons::Ok, MsgIcon::Information, kWarningTitle);
}

bool CheckFileExists(const std::string& path) { return fs::fileExists(path); }

bool CheckFolderExists(const std::string& path) { return fs::folderExists(path); }

FileReadResult ReadOptionalSectionFile(const std::string& path,
                                       const std::function<bool(SectionReader&)>& read) {
    if (!CheckFileExists(path)) return FileReadResult::Missing;
    auto bytes = fs::readFileBytes(path);
    if (!bytes) return FileReadResult::Failed;
    SectionReader in(std::move(*bytes));
    return read(in) ? FileReadResult::Read : FileReadResult::Failed;
}

std::string dataBaseFolder(const std::string& programFolder) { return fs::join(programFolder, "DataBase"); }

}  // namespace ovix
