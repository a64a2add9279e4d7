#pragma once
// The program's own folder (the folder of the executable in production, a
// temporary folder in tests) and the mapping of the program's relative paths,
// written with "\" as in "\DataBase\NPP\", onto real paths inside it. Folder
// and file names keep their exact spelling and letter case.

#include <string>
#include <string_view>

namespace ovix {

class ProgramFolder {
public:
    explicit ProgramFolder(std::string path);

    const std::string& path() const { return path_; }

    // "\DataBase\NPP\" -> "<folder>/DataBase/NPP/", "\CurList.dbf" or
    // "/Help_01.hlp" -> "<folder>/CurList.dbf" ... Either separator is taken,
    // repeated separators count as one, and a trailing one is kept so that a
    // name can be appended as the program's own paths do.
    std::string resolve(std::string_view programPath) const;

private:
    std::string path_;
};

}  // namespace ovix
