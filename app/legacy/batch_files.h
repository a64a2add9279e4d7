#pragma once
// The batch files of the older calculation road and the restricted runner
// that carries them out. The files are written as the outside programs'
// folders have always held them; the runner accepts only the line forms
// written here (Del "...", Copy "..." "...", the drive line, CD ..., a
// program name), maps every path onto a file inside the program folder
// (letter case resolved, as the names are written in two spellings) and
// starts a program without a shell.

#include <functional>
#include <optional>
#include <string>

namespace ovix {

// The drive and module folder the batch files switch to: the first two
// characters of the program folder, and the rest of it followed by
// "\EXEMODULE\".
struct ExeModulePath {
    std::string drive;
    std::string dir;
};
ExeModulePath SetExeModulePath(const std::string& programFolder);

// The contents of "\EXEMODULE\N.BAT", "\EXEMODULE\H.BAT", "\Post\POST.BAT"
// and "\Post\CleanFiles.BAT" for program folder P.
std::string batchFileN(const std::string& P, const ExeModulePath& exe);
std::string batchFileH(const std::string& P, const ExeModulePath& exe);
std::string batchFilePost(const std::string& P);
std::string batchFileClean(const std::string& P);

// A path as the batch files and command lines write it (the program folder
// followed by "\"-separated names) as a real path inside the program folder:
// each name taken with the letter case found on disk, the last one as
// written when nothing matches. Nothing, with the reason in *why, when the
// path does not begin with the program folder, holds "." or "..", names a
// missing folder, matches two entries that differ only in letter case, ends
// in a link (whether or not its target exists) or passes through a folder
// link that does not end in a folder inside the program folder.
std::optional<std::string> mapProgramPath(const std::string& programFolder, const std::string& written,
                                          std::string* why = nullptr);

// How the road waits for a started program: until it has ended.
using WaitForProcess = std::function<void(int pid)>;

// Runs a batch file that this system wrote. Nothing when every line was
// carried out; otherwise why the runner stopped at a line, followed by the
// line (a line of another form, a path that mapProgramPath refuses, a
// program line included, a Copy whose target cannot be written: a full
// disk, the file-size limit, a file this user may not write, a folder or
// FIFO in its place; a Copy whose source is there and cannot be read: a
// file this user may not read, a folder or FIFO; a program that cannot be
// started). A Copy whose source is not there goes on, as the batch's own
// Copy does.
std::optional<std::string> runBatchFile(const std::string& programFolder, const std::string& batchPath,
                                        const WaitForProcess& wait);

// Starts a command line of the road, a quoted path inside the program
// folder: a ".BAT" file through the runner, any other file as a program in
// its own folder, and returns when it has ended. A command that cannot be
// started ends at once; the reason is returned, the road shows nothing.
std::optional<std::string> ShellAndWait(const std::string& programFolder, const std::string& commandLine,
                                        const WaitForProcess& wait);

}  // namespace ovix
