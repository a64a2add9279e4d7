#include "legacy/batch_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/temp_dir.h"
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

}  // namespace
}  // namespace ovix
