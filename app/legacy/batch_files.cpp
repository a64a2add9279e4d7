#include "legacy/batch_files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/beneath.h"
#include "platform/file_system.h"
#include "platform/process.h"

namespace ovix {

namespace stdfs = std::filesystem;

namespace {

constexpr const char* kEol = "\r\n";

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool equalNoCase(const std::string& a, const std::string& b) { return lower(a) == lower(b); }

std::vector<std::string> splitNames(const std::string& s) {
    std::vector<std::string> names;
    std::string cur;
    for (char c : s) {
        if (c == '\\' || c == '/') {
            names.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    names.push_back(cur);
    return names;
}

// The entry of `folder` whose name matches `name`: exactly, else the one
// entry in another letter case. A link counts as an entry whatever it leads
// to. Nothing when there is none; nothing with a reason in *why when names
// differing only in letter case leave the choice open.
std::optional<std::string> entryNamed(const stdfs::path& folder, const std::string& name, std::string* why) {
    std::error_code ec;
    if (stdfs::exists(stdfs::symlink_status(folder / name, ec))) return name;
    std::optional<std::string> match;
    for (stdfs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (!equalNoCase(n, name)) continue;
        if (match) {
            *why = "a name that more than one entry matches in another letter case";
            return std::nullopt;
        }
        match = n;
    }
    return match;
}

bool strictlyInside(const stdfs::path& root, const stdfs::path& real) {
    const std::string r = root.string();
    const std::string s = real.string();
    return s.size() > r.size() && s.compare(0, r.size(), r) == 0 && s[r.size()] == '/';
}

// Follows `names` from `from`, a real folder inside the real program folder
// `root`. A name that is a link is refused as the last one, whether or not
// its target exists, as a write or start through it would land wherever it
// leads; as a folder it is followed only when it ends in a folder inside the
// program folder. Only the last name may be missing (a file yet to be made).
// With `relative`, the names as found are appended to it, "/" before each,
// links kept as the names they are.
std::optional<stdfs::path> walkInside(const stdfs::path& root, stdfs::path from, const std::vector<std::string>& names,
                                      std::string* why, std::string* relative = nullptr) {
    const auto add = [&](const std::string& n) {
        if (relative) *relative += (relative->empty() ? "" : "/") + n;
    };
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& n = names[i];
        const bool last = i + 1 == names.size();
        if (n.empty() || n == "." || n == "..") {
            *why = "a path outside the program folder";
            return std::nullopt;
        }
        for (unsigned char c : n)
            if (c < ' ' || c == 127) {
                *why = "a name with a control character";
                return std::nullopt;
            }
        const auto found = entryNamed(from, n, why);
        if (!found) {
            if (!why->empty()) return std::nullopt;
            if (!last) {
                *why = "a folder that does not exist";
                return std::nullopt;
            }
            add(n);
            return from / n;
        }
        add(*found);
        const stdfs::path next = from / *found;
        std::error_code ec;
        if (!stdfs::is_symlink(stdfs::symlink_status(next, ec))) {
            from = next;
            continue;
        }
        if (last) {
            *why = "a path ending in a link";
            return std::nullopt;
        }
        const stdfs::path real = stdfs::canonical(next, ec);
        if (ec || !strictlyInside(root, real) || !stdfs::is_directory(real, ec)) {
            *why = "a folder leading out of the program folder";
            return std::nullopt;
        }
        from = real;
    }
    return from;
}

// A written path walked from the program folder's real path (walkInside):
// that folder and where the path leads, or nothing (the reason in *why)
// when it does not begin with the program folder or leads out of it.
struct WalkedPath {
    stdfs::path root;
    stdfs::path path;
};
std::optional<WalkedPath> walkProgramPath(const std::string& programFolder, const std::string& written,
                                          std::string* why, std::string* relative = nullptr) {
    const auto refuse = [&](const char* text) -> std::optional<WalkedPath> {
        *why = text;
        return std::nullopt;
    };
    if (written.compare(0, programFolder.size(), programFolder) != 0)
        return refuse("a path outside the program folder");
    std::string rest = written.substr(programFolder.size());
    if (rest.empty() || (rest[0] != '\\' && rest[0] != '/')) return refuse("a path outside the program folder");
    std::vector<std::string> names = splitNames(rest.substr(1));
    // A trailing separator names the folder itself.
    if (!names.empty() && names.back().empty()) names.pop_back();
    if (names.empty()) return refuse("a path outside the program folder");
    std::error_code ec;
    const stdfs::path root = stdfs::canonical(programFolder, ec);
    if (ec) return refuse("no program folder");
    auto path = walkInside(root, root, names, why, relative);
    if (!path) return std::nullopt;
    return WalkedPath{root, std::move(*path)};
}

// Where a Del or Copy line's path lies beneath the program folder, its names
// spelt as found on disk. The file is then reached beneath the folder's open
// descriptor, so a folder swapped for a link after this look-up cannot lead
// the copy or removal out. Refused as mapProgramPath refuses.
std::optional<fs::Place> placeBeneath(const std::string& programFolder, const std::string& written,
                                      std::string* why) {
    why->clear();
    std::string relative;
    const auto walked = walkProgramPath(programFolder, written, why, &relative);
    if (!walked) return std::nullopt;
    return fs::Place{walked->root.string(), "", relative};
}

// Splits `Copy "a" "b"` style arguments: quoted items separated by one blank.
std::optional<std::vector<std::string>> quotedItems(const std::string& rest) {
    std::vector<std::string> items;
    std::size_t i = 0;
    while (i < rest.size()) {
        if (rest[i] != '"') return std::nullopt;
        const std::size_t close = rest.find('"', i + 1);
        if (close == std::string::npos) return std::nullopt;
        items.push_back(rest.substr(i + 1, close - i - 1));
        i = close + 1;
        if (i < rest.size()) {
            if (rest[i] != ' ') return std::nullopt;
            ++i;
        }
    }
    return items;
}

// Why a Copy did not copy, its source's fault or its target's, worded as
// the runner words the paths it refuses.
std::string copyFault(const fs::Outcome& o) {
    const std::string side = o.ofSource ? "a source" : "a target";
    switch (o.fault) {
        // Its folder alone would let the user's own file take its place.
        case fs::Fault::NotWritable: return "a target this user may not write";
        // A FIFO or folder is judged without being waited on or read.
        case fs::Fault::NotAFile: return side + " that is not a regular file";
        // A name that turned into a link or a folder link leading out after
        // the path was walked.
        case fs::Fault::Link: return "a path ending in a link";
        case fs::Fault::Outside: return "a folder leading out of the program folder";
        case fs::Fault::TooLong: return side + " whose name is too long";
        case fs::Fault::None:
        case fs::Fault::Failed: break;
    }
    if (!o.ofSource) return "a target that could not be written (" + o.why + ")";
    if (o.error == EACCES || o.error == EPERM) return "a source this user may not read";
    return "a source that could not be read (" + o.why + ")";
}

bool isBareName(const std::string& s) {
    if (s.empty() || s == "." || s == "..") return false;
    for (unsigned char c : s)
        if (c <= ' ' || c == '"' || c == '/' || c == '\\' || c == 127) return false;
    return true;
}

std::optional<std::string> startAndWait(const stdfs::path& program, const WaitForProcess& wait) {
    std::error_code ec;
    if (!stdfs::is_regular_file(program, ec)) return "no program " + program.string();
    const auto pid = process::start(program.string(), {}, program.parent_path().string());
    if (!pid) return "cannot start " + program.string();
    if (wait) wait(*pid);
    return std::nullopt;
}

}  // namespace

ExeModulePath SetExeModulePath(const std::string& programFolder) {
    ExeModulePath exe;
    exe.drive = programFolder.substr(0, std::min<std::size_t>(2, programFolder.size()));
    exe.dir = (programFolder.size() > 2 ? programFolder.substr(2) : std::string()) + "\\EXEMODULE\\";
    return exe;
}

std::string batchFileN(const std::string& P, const ExeModulePath& exe) {
    const std::string m = P + "\\EXEMODULE\\";
    std::string b;
    for (const char* f : {"NPP_INPUT.txt", "hyd_input2.txt", "hyd_input3.txt", "NPP_OUTPUT.txt", "plot_npp1.txt",
                          "plot_npp2.txt", "End_of_NPP_exe.txt"})
        b += "Del " + quoted(m + f) + kEol;
    b += "Copy " + quoted(P + "\\inp_npp.txt") + " " + quoted(m + "NPP_INPUT.txt") + kEol;
    b += exe.drive + kEol;
    b += "CD " + exe.dir + kEol;
    b += std::string("OVIX_NPP.EXE") + kEol;
    return b;
}

std::string batchFileH(const std::string& P, const ExeModulePath& exe) {
    const std::string m = P + "\\EXEMODULE\\";
    std::string b;
    for (const char* f : {"Hyd_Input.txt", "Hyd_output.txt", "plot_hyd.txt", "End_of_HGP_exe.txt"})
        b += "Del " + quoted(m + f) + kEol;
    b += "Copy " + quoted(P + "\\inp_H2.txt") + " " + quoted(m + "Hyd_Input.txt") + kEol;
    b += exe.drive + kEol;
    b += "CD " + exe.dir + kEol;
    b += std::string("OVIX_HGP.EXE") + kEol;
    return b;
}

std::string batchFilePost(const std::string& P) {
    std::string b;
    for (const char* f : {"plot_hyd.txt", "plot_npp1.txt", "plot_npp2.txt"})
        b += "Copy " + quoted(P + "\\EXEMODULE\\" + f) + " " + quoted(P + "\\Post\\" + f) + kEol;
    return b;
}

std::string batchFileClean(const std::string& P) {
    std::string b;
    for (const char* f : {"plot_hyd.txt", "plot_npp1.txt", "plot_npp2.txt"})
        b += "Del " + quoted(P + "\\Post\\" + f) + kEol;
    return b;
}

std::optional<std::string> mapProgramPath(const std::string& programFolder, const std::string& written,
                                          std::string* why) {
    std::string reason;
    if (!why) why = &reason;
    why->clear();
    const auto walked = walkProgramPath(programFolder, written, why);
    if (!walked) return std::nullopt;
    return walked->path.string();
}

std::optional<std::string> runBatchFile(const std::string& programFolder, const std::string& batchPath,
                                        const WaitForProcess& wait) {
    const auto bytes = fs::readFileBytes(batchPath);
    if (!bytes) return "cannot read " + batchPath;
    const ExeModulePath exe = SetExeModulePath(programFolder);
    std::string drive;
    std::error_code ec;
    const stdfs::path root = stdfs::canonical(programFolder, ec);
    if (ec) return "no program folder " + programFolder;
    stdfs::path current = root;

    std::size_t pos = 0;
    while (pos < bytes->size()) {
        std::size_t end = bytes->find('\n', pos);
        if (end == std::string::npos) end = bytes->size();
        std::string line = bytes->substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const auto refuse = [&](const std::string& why) { return std::optional<std::string>(why + ": " + line); };

        if (line.rfind("Del ", 0) == 0) {
            const auto items = quotedItems(line.substr(4));
            if (!items || items->size() != 1) return refuse("not a line this program writes");
            std::string why;
            const auto target = placeBeneath(programFolder, (*items)[0], &why);
            if (!target) return refuse(why);
            // As with the batch's own Del, a file that is not there (or
            // cannot be removed) does not stop it.
            (void)fs::removeBeneath(*target);
        } else if (line.rfind("Copy ", 0) == 0) {
            const auto items = quotedItems(line.substr(5));
            if (!items || items->size() != 2) return refuse("not a line this program writes");
            std::string why;
            const auto from = placeBeneath(programFolder, (*items)[0], &why);
            const auto to = from ? placeBeneath(programFolder, (*items)[1], &why) : std::nullopt;
            if (!from || !to) return refuse(why);
            // As with the batch's own Copy, a source that is not there does
            // not stop it. One that is there and cannot be read does, as a
            // target that cannot be written does: what follows would read
            // the target stale.
            const fs::Outcome copied = fs::copyBeneath(*from, *to);
            if (!copied.ok() && !(copied.ofSource && copied.missing())) return refuse(copyFault(copied));
        } else if (line == exe.drive) {
            drive = line;
        } else if (line.rfind("CD ", 0) == 0) {
            if (drive.empty()) return refuse("a folder change before the drive line");
            std::string why;
            const auto folder = mapProgramPath(programFolder, drive + line.substr(3), &why);
            if (!folder) return refuse(why);
            if (!stdfs::is_directory(*folder, ec)) return refuse("no such folder");
            current = *folder;
        } else if (isBareName(line)) {
            // The program is found as any other path is: a link in the
            // module folder must not start what lies elsewhere.
            std::string why;
            const auto program = walkInside(root, current, {line}, &why);
            if (!program) return refuse(why);
            if (!stdfs::exists(*program, ec)) return refuse("no such program");
            if (auto failed = startAndWait(*program, wait)) return failed;
        } else {
            return refuse("not a line this program writes");
        }
    }
    return std::nullopt;
}

std::optional<std::string> ShellAndWait(const std::string& programFolder, const std::string& commandLine,
                                        const WaitForProcess& wait) {
    if (commandLine.size() < 2 || commandLine.front() != '"' || commandLine.back() != '"')
        return "not a quoted path: " + commandLine;
    std::string why;
    const auto path = mapProgramPath(programFolder, commandLine.substr(1, commandLine.size() - 2), &why);
    if (!path) return why + ": " + commandLine;
    if (equalNoCase(stdfs::path(*path).extension().string(), ".bat")) {
        std::error_code ec;
        if (!stdfs::is_regular_file(*path, ec)) return "no batch file " + *path;
        return runBatchFile(programFolder, *path, wait);
    }
    return startAndWait(*path, wait);
}

}  // namespace ovix
