#include "legacy/batch_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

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

// The entry of `folder` whose name matches `name`, exactly or else in
// another letter case.
std::optional<std::string> entryNamed(const stdfs::path& folder, const std::string& name) {
    std::error_code ec;
    if (stdfs::exists(folder / name, ec)) return name;
    for (const auto& e : stdfs::directory_iterator(folder, ec)) {
        const std::string n = e.path().filename().string();
        if (equalNoCase(n, name)) return n;
    }
    return std::nullopt;
}

bool inside(const stdfs::path& root, const stdfs::path& p) {
    std::error_code ec;
    const stdfs::path real = stdfs::weakly_canonical(p, ec);
    if (ec) return false;
    const std::string r = root.string();
    const std::string s = real.string();
    return s.size() > r.size() && s.compare(0, r.size(), r) == 0 && s[r.size()] == '/';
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

std::optional<std::string> mapProgramPath(const std::string& programFolder, const std::string& written) {
    if (written.compare(0, programFolder.size(), programFolder) != 0) return std::nullopt;
    std::string rest = written.substr(programFolder.size());
    if (rest.empty() || (rest[0] != '\\' && rest[0] != '/')) return std::nullopt;
    std::error_code ec;
    const stdfs::path root = stdfs::canonical(programFolder, ec);
    if (ec) return std::nullopt;
    std::vector<std::string> names = splitNames(rest.substr(1));
    // A trailing separator names the folder itself.
    if (!names.empty() && names.back().empty()) names.pop_back();
    if (names.empty()) return std::nullopt;
    stdfs::path p = root;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& n = names[i];
        if (n.empty() || n == "." || n == "..") return std::nullopt;
        for (unsigned char c : n)
            if (c < ' ' || c == 127) return std::nullopt;
        const auto found = entryNamed(p, n);
        if (!found && i + 1 < names.size()) return std::nullopt;
        p /= found ? *found : n;
    }
    if (!inside(root, p)) return std::nullopt;
    return p.string();
}

std::optional<std::string> runBatchFile(const std::string& programFolder, const std::string& batchPath,
                                        const WaitForProcess& wait) {
    const auto bytes = fs::readFileBytes(batchPath);
    if (!bytes) return "cannot read " + batchPath;
    const ExeModulePath exe = SetExeModulePath(programFolder);
    std::string drive;
    std::error_code ec;
    stdfs::path current = stdfs::canonical(programFolder, ec);
    if (ec) return "no program folder " + programFolder;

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
            const auto target = mapProgramPath(programFolder, (*items)[0]);
            if (!target) return refuse("a path outside the program folder");
            stdfs::remove(*target, ec);  // a file that is not there is no fault
        } else if (line.rfind("Copy ", 0) == 0) {
            const auto items = quotedItems(line.substr(5));
            if (!items || items->size() != 2) return refuse("not a line this program writes");
            const auto from = mapProgramPath(programFolder, (*items)[0]);
            const auto to = mapProgramPath(programFolder, (*items)[1]);
            if (!from || !to) return refuse("a path outside the program folder");
            stdfs::copy_file(*from, *to, stdfs::copy_options::overwrite_existing, ec);
        } else if (line == exe.drive) {
            drive = line;
        } else if (line.rfind("CD ", 0) == 0) {
            if (drive.empty()) return refuse("a folder change before the drive line");
            const auto folder = mapProgramPath(programFolder, drive + line.substr(3));
            if (!folder || !stdfs::is_directory(*folder, ec)) return refuse("a folder outside the program folder");
            current = *folder;
        } else if (isBareName(line)) {
            const auto name = entryNamed(current, line);
            if (!name) return refuse("no such program");
            if (auto why = startAndWait(current / *name, wait)) return why;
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
    const auto path = mapProgramPath(programFolder, commandLine.substr(1, commandLine.size() - 2));
    if (!path) return "a path outside the program folder: " + commandLine;
    if (equalNoCase(stdfs::path(*path).extension().string(), ".bat")) {
        std::error_code ec;
        if (!stdfs::is_regular_file(*path, ec)) return "no batch file " + *path;
        return runBatchFile(programFolder, *path, wait);
    }
    return startAndWait(*path, wait);
}

}  // namespace ovix
