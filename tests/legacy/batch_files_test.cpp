#include "legacy/batch_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "common/child_process.h"
#include "common/temp_dir.h"
#include "platform/beneath.h"
#include "platform/file_system.h"
#include "platform/process.h"

namespace ovix {
namespace {

namespace stdfs = std::filesystem;

TEST(BatchFiles, ModulePathFromTheProgramFolder) {
    const ExeModulePath exe = SetExeModulePath("D:\\Apps\\Cost");
    EXPECT_EQ(exe.drive, "D:");
    EXPECT_EQ(exe.dir, "\\Apps\\Cost\\EXEMODULE\\");
}

// Byte for byte for the program folder "C:\P".
TEST(BatchFiles, TheFourFiles) {
    const std::string P = "C:\\P";
    const ExeModulePath exe = SetExeModulePath(P);
    EXPECT_EQ(batchFileN(P, exe),
              "Del \"C:\\P\\EXEMODULE\\NPP_INPUT.txt\"\r\n"
              "Del \"C:\\P\\EXEMODULE\\hyd_input2.txt\"\r\n"
              "Del \"C:\\P\\EXEMODULE\\hyd_input3.txt\"\r\n"
              "Del \"C:\\P\\EXEMODULE\\NPP_OUTPUT.txt\"\r\n"
              "Del \"C:\\P\\EXEMODULE\\plot_npp1.txt\"\r\n"
              "Del \"C:\\P\\EXEMODULE\\plot_npp2.txt\"\r\n"
              "Del \"C:\\P\\EXEMODULE\\End_of_NPP_exe.txt\"\r\n"
              "Copy \"C:\\P\\inp_npp.txt\" \"C:\\P\\EXEMODULE\\NPP_INPUT.txt\"\r\n"
              "C:\r\n"
              "CD \\P\\EXEMODULE\\\r\n"
              "OVIX_NPP.EXE\r\n");
    EXPECT_EQ(batchFileH(P, exe),
              "Del \"C:\\P\\EXEMODULE\\Hyd_Input.txt\"\r\n"
              "Del \"C:\\P\\EXEMODULE\\Hyd_output.txt\"\r\n"
              "Del \"C:\\P\\EXEMODULE\\plot_hyd.txt\"\r\n"
              "Del \"C:\\P\\EXEMODULE\\End_of_HGP_exe.txt\"\r\n"
              "Copy \"C:\\P\\inp_H2.txt\" \"C:\\P\\EXEMODULE\\Hyd_Input.txt\"\r\n"
              "C:\r\n"
              "CD \\P\\EXEMODULE\\\r\n"
              "OVIX_HGP.EXE\r\n");
    EXPECT_EQ(batchFilePost(P),
              "Copy \"C:\\P\\EXEMODULE\\plot_hyd.txt\" \"C:\\P\\Post\\plot_hyd.txt\"\r\n"
              "Copy \"C:\\P\\EXEMODULE\\plot_npp1.txt\" \"C:\\P\\Post\\plot_npp1.txt\"\r\n"
              "Copy \"C:\\P\\EXEMODULE\\plot_npp2.txt\" \"C:\\P\\Post\\plot_npp2.txt\"\r\n");
    EXPECT_EQ(batchFileClean(P),
              "Del \"C:\\P\\Post\\plot_hyd.txt\"\r\n"
              "Del \"C:\\P\\Post\\plot_npp1.txt\"\r\n"
              "Del \"C:\\P\\Post\\plot_npp2.txt\"\r\n");
}

class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root = stdfs::canonical(dir.path()).string();
        stdfs::create_directories(root + "/EXEMODULE");
        stdfs::create_directories(root + "/Post");
    }
    std::string winPath(const std::string& rel) const { return root + "\\" + rel; }
    std::optional<std::string> runLines(const std::string& lines) {
        const std::string bat = root + "/Post/T.BAT";
        test::writeBytes(bat, lines);
        return runBatchFile(root, bat, [](int pid) { process::waitUntilEnded(pid, {}); });
    }
    test::TempDir dir;
    std::string root;
};

// The batch files name "\inp_npp.txt" and start "\Post\Post.BAT", while the
// road writes "inp_NPP.txt" and "POST.BAT": letter case is resolved.
TEST_F(ProgramFolder, LetterCaseIsResolved) {
    test::writeBytes(root + "/inp_NPP.txt", "x");
    test::writeBytes(root + "/Post/POST.BAT", "");
    EXPECT_EQ(mapProgramPath(root, winPath("inp_npp.txt")), root + "/inp_NPP.txt");
    EXPECT_EQ(mapProgramPath(root, winPath("Post\\Post.BAT")), root + "/Post/POST.BAT");
    EXPECT_EQ(mapProgramPath(root, winPath("exemodule\\New.txt")), root + "/EXEMODULE/New.txt");
}

TEST_F(ProgramFolder, PathsLeavingTheFolderAreRefused) {
    stdfs::create_directory_symlink("/tmp", root + "/Out");
    for (const std::string& p : {std::string("/etc/passwd"), winPath("..\\x"), winPath("Post\\..\\..\\x"),
                                 winPath("Out\\x"), winPath("."), root, root + "x\\y"})
        EXPECT_FALSE(mapProgramPath(root, p)) << p;
}

TEST_F(ProgramFolder, RunnerCarriesOutTheLinesItKnows) {
    test::writeBytes(root + "/inp_H2.txt", "input");
    test::writeBytes(root + "/EXEMODULE/Hyd_output.txt", "old");
    const ExeModulePath exe = SetExeModulePath(root);
    std::string lines = "Del \"" + winPath("EXEMODULE\\Hyd_output.txt") + "\"\r\n" + "Copy \"" +
                        winPath("inp_h2.txt") + "\" \"" + winPath("EXEMODULE\\Hyd_Input.txt") + "\"\r\n" +
                        exe.drive + "\r\n" + "CD " + exe.dir + "\r\n";
    EXPECT_FALSE(runLines(lines));
    EXPECT_FALSE(fs::fileExists(root + "/EXEMODULE/Hyd_output.txt"));
    EXPECT_EQ(test::readBytes(root + "/EXEMODULE/Hyd_Input.txt"), "input");
}

TEST_F(ProgramFolder, RunnerRefusesEveryOtherLine) {
    const ExeModulePath exe = SetExeModulePath(root);
    const std::string outside = "Del \"" + winPath("..\\victim.txt") + "\"";
    const std::string refused[] = {
        "echo hello",
        "Del " + winPath("EXEMODULE\\a.txt"),  // unquoted
        "Copy \"" + winPath("inp_H2.txt") + "\"",
        outside,
        "Copy \"/etc/passwd\" \"" + winPath("Post\\x.txt") + "\"",
        "CD " + exe.dir,  // before the drive line
        "rm -rf /",
        "OVIX_NPP.EXE; rm x",
        "missing_program",
    };
    for (const std::string& line : refused) EXPECT_TRUE(runLines(line + "\r\n")) << line;
}

TEST_F(ProgramFolder, ShellAndWaitTakesOnlyQuotedPathsInside) {
    EXPECT_TRUE(ShellAndWait(root, "/bin/true", {}));
    EXPECT_TRUE(ShellAndWait(root, "\"/bin/true\"", {}));
    EXPECT_TRUE(ShellAndWait(root, "\"" + winPath("Post\\OVIX_Post.exe") + "\"", {}));  // not there
}

// A program folder beside two outside folders: "out", which must stay empty,
// and "other", which holds a file and a program that must stay untouched
// and never run. The program, like the one in the module folder, leaves a
// mark beside the folders when it runs.
class HostileFolder : public ::testing::Test {
protected:
    void SetUp() override {
        base = stdfs::canonical(dir.path()).string();
        root = base + "/prog";
        out = base + "/out";
        other = base + "/other";
        mark = base + "/ran";
        for (const std::string& f : {root + "/EXEMODULE", root + "/Post", out, other}) stdfs::create_directories(f);
        test::writeBytes(root + "/inp_npp.txt", "input");
        test::writeBytes(other + "/victim.txt", "keep");
        for (const std::string& program : {other + "/MARK.EXE", root + "/EXEMODULE/INSIDE.EXE"}) {
            test::writeBytes(program, "#!/bin/sh\n: > '" + mark + "'\n");
            stdfs::permissions(program, stdfs::perms(0755));
        }
    }
    std::string winPath(const std::string& rel) const { return root + "\\" + rel; }
    std::string copyLine(const std::string& from, const std::string& to) const {
        return "Copy \"" + winPath(from) + "\" \"" + winPath(to) + "\"";
    }
    // The module folder's own program, started as the batch files start one.
    std::vector<std::string> startLines(const std::string& program) const {
        const ExeModulePath exe = SetExeModulePath(root);
        return {exe.drive, "CD " + exe.dir, program};
    }
    std::optional<std::string> run(const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& l : lines) bytes += l + "\r\n";
        const std::string bat = root + "/Post/T.BAT";
        test::writeBytes(bat, bytes);
        return runBatchFile(root, bat, [](int pid) { process::waitUntilEnded(pid, {}); });
    }
    std::vector<std::string> entriesOf(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& e : stdfs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    test::TempDir dir;
    std::string base, root, out, other, mark;
};

TEST_F(HostileFolder, TheMarkerProgramRunsFromTheModuleFolder) {
    EXPECT_FALSE(run(startLines("INSIDE.EXE")));
    EXPECT_TRUE(fs::fileExists(mark));
}

// Each line is refused with its reason, the batch stops there (the module
// folder's own program after it never runs), and nothing outside changes.
TEST_F(HostileFolder, LinksLeadingOutAreRefused) {
    const std::string endsInLink = "a path ending in a link";
    const std::string folderOut = "a folder leading out of the program folder";
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::vector<std::string> lines;  // the last one is refused
        std::string why;
    };
    const auto link = [](const std::string& target, const std::string& at) { stdfs::create_symlink(target, at); };
    const Case cases[] = {
        {"Copy onto a dangling link",
         [&] { link(out + "/NPP_INPUT.txt", root + "/EXEMODULE/NPP_INPUT.txt"); },
         {copyLine("inp_npp.txt", "EXEMODULE\\NPP_INPUT.txt")}, endsInLink},
        {"Copy onto a link to an outside file",
         [&] { link(other + "/victim.txt", root + "/EXEMODULE/NPP_INPUT.txt"); },
         {copyLine("inp_npp.txt", "EXEMODULE\\NPP_INPUT.txt")}, endsInLink},
        {"Copy from a link to an outside file",
         [&] { link(other + "/victim.txt", root + "/inp_H2.txt"); },
         {copyLine("inp_H2.txt", "EXEMODULE\\Hyd_Input.txt")}, endsInLink},
        {"Del of a dangling link",
         [&] { link(out + "/plot_hyd.txt", root + "/Post/plot_hyd.txt"); },
         {"Del \"" + winPath("Post\\plot_hyd.txt") + "\""}, endsInLink},
        {"a program line that is a link to an outside program",
         [&] { link(other + "/MARK.EXE", root + "/EXEMODULE/OVIX_NPP.EXE"); },
         startLines("OVIX_NPP.EXE"), endsInLink},
        {"a program line that is a dangling link",
         [&] { link(out + "/OVIX_HGP.EXE", root + "/EXEMODULE/OVIX_HGP.EXE"); },
         startLines("OVIX_HGP.EXE"), endsInLink},
        {"a folder link in the middle of a path",
         [&] { stdfs::create_directory_symlink(out, root + "/Post/Plots"); },
         {copyLine("inp_npp.txt", "Post\\Plots\\plot_hyd.txt")}, folderOut},
        {"a dangling folder link in the middle of a path",
         [&] { link(out + "/gone", root + "/Post/Gone"); },
         {copyLine("inp_npp.txt", "Post\\Gone\\plot_hyd.txt")}, folderOut},
        {"a module folder that is a link",
         [&] {
             stdfs::remove_all(root + "/EXEMODULE");
             stdfs::create_directory_symlink(other, root + "/EXEMODULE");
         },
         {startLines("MARK.EXE")[0], startLines("MARK.EXE")[1]}, endsInLink},
        {"a folder spelt in another case matching a link as well",
         [&] { stdfs::create_directory_symlink(out, root + "/exemodule"); },
         {copyLine("inp_npp.txt", "ExeModule\\NPP_INPUT.txt")},
         "a name that more than one entry matches in another letter case"},
        {"a file spelt in another case that is a dangling link",
         [&] { link(out + "/x.txt", root + "/EXEMODULE/npp_input.TXT"); },
         {copyLine("inp_npp.txt", "EXEMODULE\\NPP_INPUT.txt")}, endsInLink},
        {"a program spelt in another case that is a link",
         [&] { link(other + "/MARK.EXE", root + "/EXEMODULE/OVIX_NPP.EXE"); },
         startLines("ovix_npp.exe"), endsInLink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stdfs::remove_all(root);
        stdfs::remove(mark);
        SetUp();
        c.arrange();
        std::vector<std::string> lines = c.lines;
        for (const std::string& l : startLines("INSIDE.EXE")) lines.push_back(l);
        EXPECT_EQ(run(lines), c.why + ": " + c.lines.back());
        EXPECT_TRUE(entriesOf(out).empty());
        EXPECT_EQ(entriesOf(other), (std::vector<std::string>{"MARK.EXE", "victim.txt"}));
        EXPECT_EQ(test::readBytes(other + "/victim.txt"), "keep");
        EXPECT_FALSE(stdfs::exists(stdfs::symlink_status(mark))) << "a program ran";
        EXPECT_FALSE(stdfs::exists(root + "/EXEMODULE/Hyd_Input.txt"));
    }
}

// A folder link that stays inside the program folder is followed.
TEST_F(HostileFolder, AFolderLinkInsideIsFollowed) {
    stdfs::create_directory_symlink(root + "/EXEMODULE", root + "/Post/Module");
    EXPECT_FALSE(run({copyLine("inp_npp.txt", "Post\\Module\\NPP_INPUT.txt")}));
    EXPECT_EQ(test::readBytes(root + "/EXEMODULE/NPP_INPUT.txt"), "input");
}

// A Copy whose target is its own source, however the two names meet: the
// file keeps its bytes and the runner goes on as after any copy, whose
// target, when it is another file, is still replaced.
TEST_F(HostileFolder, ACopyOntoItsOwnSourceLeavesTheFile) {
    struct Way {
        const char* what;
        std::function<void()> arrange;
        const char* target;
    };
    const Way ways[] = {
        {"the same path twice", [] {}, "EXEMODULE\\plot_hyd.txt"},
        {"a folder link inside",
         [&] {
             stdfs::remove_all(root + "/Post");
             stdfs::create_directory_symlink("EXEMODULE", root + "/Post");
         },
         "Post\\plot_hyd.txt"},
        {"two hard links of one file",
         [&] { stdfs::create_hard_link(root + "/EXEMODULE/plot_hyd.txt", root + "/Post/plot_hyd.txt"); },
         "Post\\plot_hyd.txt"},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        stdfs::remove_all(root);
        SetUp();
        test::writeBytes(root + "/EXEMODULE/plot_hyd.txt", "plot\r\n");
        test::writeBytes(root + "/EXEMODULE/NPP_INPUT.txt", "an older, longer input");
        w.arrange();
        EXPECT_FALSE(run({copyLine("EXEMODULE\\plot_hyd.txt", w.target),
                          copyLine("inp_npp.txt", "EXEMODULE\\NPP_INPUT.txt")}));
        EXPECT_EQ(test::readBytes(root + "/EXEMODULE/plot_hyd.txt"), "plot\r\n");
        EXPECT_EQ(test::readBytes(root + "/EXEMODULE/NPP_INPUT.txt"), "input");
    }
}

// A Copy whose target cannot be written, or whose source is there and
// cannot be read, stops the batch at its line with the reason, so nothing
// after it works on a stale copy: the next line (another Copy) is not
// carried out, the target stays as it was and no temporary file is left.
// A Copy whose source is not there goes on, as the batch's own Copy does.
// Each row runs in a child process, under an alarm (a FIFO that held the
// copy would end it), with its file-size limit where it has one. Root
// reads any file, so as root the row of a source this user may not read
// runs as "nobody".
TEST_F(HostileFolder, ACopyThatCannotWriteItsTargetOrReadItsSourceStopsTheBatch) {
    const std::string source = root + "/EXEMODULE/plot_hyd.txt";
    const std::string target = root + "/Post/plot_hyd.txt";
    const std::string after = root + "/EXEMODULE/Hyd_Input.txt";
    const std::string copy = copyLine("EXEMODULE\\plot_hyd.txt", "Post\\plot_hyd.txt");
    const std::string next = copyLine("inp_npp.txt", "EXEMODULE\\Hyd_Input.txt");
    const std::string plot(2048, 'p');
    const std::string old = "old plot\r\n";
    struct Case {
        const char* what;
        std::function<void()> arrange;
        rlim_t fileSizeLimit;  // 0: none
        std::string why;       // empty: the batch goes on
        std::function<bool()> targetAsItWas;
        bool asUserWhoMayNotRead = false;
    };
    const auto oldBytesKept = [&] { return test::readBytes(target) == old; };
    const Case cases[] = {
        {"a file-size limit of 1 KiB",
         [&] {
             test::writeBytes(source, plot);
             test::writeBytes(target, old);
         },
         1024, "a target that could not be written (File too large)", oldBytesKept},
        {"a folder in its place",
         [&] {
             test::writeBytes(source, plot);
             stdfs::create_directory(target);
             test::writeBytes(target + "/inside.txt", old);
         },
         0, "a target that is not a regular file",
         [&] { return stdfs::is_directory(target) && test::readBytes(target + "/inside.txt") == old; }},
        {"a FIFO in its place",
         [&] {
             test::writeBytes(source, plot);
             ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0);
         },
         0, "a target that is not a regular file",
         [&] { return stdfs::symlink_status(target).type() == stdfs::file_type::fifo; }},
        {"a FIFO as its source",
         [&] {
             ASSERT_EQ(::mkfifo(source.c_str(), 0644), 0);
             test::writeBytes(target, old);
         },
         0, "a source that is not a regular file", oldBytesKept},
        {"a folder as its source",
         [&] {
             stdfs::create_directory(source);
             test::writeBytes(source + "/inside.txt", plot);
             test::writeBytes(target, old);
         },
         0, "a source that is not a regular file", oldBytesKept},
        {"a source this user may not read (mode 0000)",
         [&] {
             test::writeBytes(source, plot);
             test::writeBytes(target, old);
             // As root the folders become nobody's and the source another
             // user's; either way no permission bit is left on the source.
             test::makeNotWritable({source}, {base});
             stdfs::permissions(source, stdfs::perms::none);
         },
         0, "a source this user may not read", oldBytesKept, true},
        {"no source", [&] { test::writeBytes(target, old); }, 0, "", oldBytesKept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stdfs::remove_all(root);
        SetUp();
        c.arrange();
        const std::optional<std::string> expected =
            c.why.empty() ? std::nullopt : std::optional<std::string>(c.why + ": " + copy);
        const test::ChildEnd end = test::inChild([&] {
            ::alarm(20);
            if (c.asUserWhoMayNotRead && ::geteuid() == 0 && !test::becomeNobody()) return 100;
            if (c.fileSizeLimit != 0) test::limitFileSize(c.fileSizeLimit);
            const std::optional<std::string> said = run({copy, next});
            if (said == expected) return 0;
            std::fprintf(stderr, "said: %s\n", said ? said->c_str() : "nothing");
            return 1;
        });
        EXPECT_TRUE(end.succeeded()) << end
                                     << " (SIGALRM: held on a FIFO; 1: not said as expected; 100: not nobody)";
        EXPECT_TRUE(c.targetAsItWas());
        EXPECT_EQ(stdfs::exists(after), c.why.empty()) << "the next line ran only when the batch went on";
        for (const auto& e : stdfs::recursive_directory_iterator(root))
            EXPECT_FALSE(fs::isTemporaryName(e.path().filename().string())) << e.path();
    }
}

// The older road's POST.BAT, as the road writes it, with each Copy target
// another name (a hard link) of a file outside the program folder: each
// target gets a new file with the plot data, and the outside files keep
// their bytes and their one name each.
TEST_F(HostileFolder, ACopyOntoAHardLinkOfAnOutsideFileLeavesThatFile) {
    const std::vector<std::string> plots = {"plot_hyd.txt", "plot_npp1.txt", "plot_npp2.txt"};
    for (const std::string& f : plots) {
        test::writeBytes(root + "/EXEMODULE/" + f, "data of " + f + "\r\n");
        test::writeBytes(other + "/" + f, "keep");
        stdfs::create_hard_link(other + "/" + f, root + "/Post/" + f);
    }
    const auto before = test::snapshot(other);
    const std::string bat = root + "/Post/POST.BAT";
    test::writeBytes(bat, batchFilePost(root));
    EXPECT_FALSE(runBatchFile(root, bat, [](int pid) { process::waitUntilEnded(pid, {}); }));
    EXPECT_EQ(test::snapshot(other), before);
    for (const std::string& f : plots) {
        SCOPED_TRACE(f);
        EXPECT_EQ(stdfs::hard_link_count(other + "/" + f), 1u);
        EXPECT_EQ(test::readBytes(root + "/Post/" + f), "data of " + f + "\r\n");
    }
    std::vector<std::string> post = plots;
    post.insert(post.begin(), "POST.BAT");
    EXPECT_EQ(entriesOf(root + "/Post"), post);
}

}  // namespace
}  // namespace ovix
