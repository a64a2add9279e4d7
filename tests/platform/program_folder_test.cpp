/*
 * Covers how paths and names from the program become real file paths. One group maps backslash
 * paths onto the program's folder by text alone; the other judges a single name by its characters
 * and length, and separately whether a full path stays under a given folder. The name check needs
 * no disk, while the folder check is tried with real directories and a symbolic link.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "common/temp_dir.h"
#include "platform/program_folder.h"
#include "platform/safe_name.h"

namespace ovix {
namespace {

TEST(ProgramFolder, MapsTheProgramsPathsIntoItsFolder) {
    // The closing slash is dropped on construction, so joining puts in exactly one.
    const ProgramFolder folder("/opt/ovix/");
    EXPECT_EQ(folder.path(), "/opt/ovix");
    struct Case {
        const char* programPath;
        const char* real;
    } cases[] = {
        {"\\DataBase\\NPP\\", "/opt/ovix/DataBase/NPP/"},
        {"\\DataBase\\CurList.dbf", "/opt/ovix/DataBase/CurList.dbf"},
        {"/Help_01.hlp", "/opt/ovix/Help_01.hlp"},
        {"\\out_NPP.txt", "/opt/ovix/out_NPP.txt"},
        {"CaseFile\\My Case.cas", "/opt/ovix/CaseFile/My Case.cas"},
        {"\\DataBase\\\\Z2IZ\\Type b\\Type b_TDZ2IZ.dbf", "/opt/ovix/DataBase/Z2IZ/Type b/Type b_TDZ2IZ.dbf"},
        {"\\", "/opt/ovix/"},
        {"", "/opt/ovix"},
    };
    // Backslashes become slashes, doubled separators collapse and a leading one is optional, while
    // a closing one is kept. Hence "\" gives the folder with a slash and the empty path gives it
    // without.
    for (const auto& c : cases) EXPECT_EQ(folder.resolve(c.programPath), c.real) << c.programPath;
}

TEST(ProgramFolder, RootFolderStaysRoot) {
    // Here the closing slash is the whole path: it must survive, yet not be doubled into
    // "//CaseFile/".
    EXPECT_EQ(ProgramFolder("/").resolve("\\CaseFile\\"), "/CaseFile/");
}

TEST(SafeName, RefusesAnythingButOneHarmlessPathComponent) {
    // Exactly at the limit, so it passes, and one more letter is TooLong. The limit counts
    // characters, not bytes: 63 letters and one two-byte letter make 65 bytes but still pass.
    const std::string longest(kMaxNameLength, 'n');
    struct Case {
        std::string name;
        NameFault fault;
    } cases[] = {
        {"PWR 1000", NameFault::None},
        {"Type-b_2 (old)", NameFault::None},
        {longest, NameFault::None},
        {"\xC3\xA9t\xC3\xA9", NameFault::None},                      // "été": accented letters are fine
        {std::string(kMaxNameLength - 1, 'e') + "\xC3\xA9", NameFault::None},  // 64 characters, 65 bytes
        {"", NameFault::Empty},
        {".", NameFault::DotName},
        {"..", NameFault::DotName},
        {"a/b", NameFault::Separator},
        {"..\\x", NameFault::Separator},
        {"/", NameFault::Separator},
        {"a,b", NameFault::Comma},
        {"tab\there", NameFault::ControlCharacter},
        {std::string("nul\0x", 5), NameFault::ControlCharacter},
        {"del\x7F", NameFault::ControlCharacter},
        {"c1\xC2\x85", NameFault::ControlCharacter},  // U+0085, a control character of Latin-1
        {"bad\xFF", NameFault::InvalidText},      // not UTF-8
        {"cut\xC3", NameFault::InvalidText},
        {longest + "n", NameFault::TooLong},
    };
    // One fault is reported for each name, so "..\x" counts as a Separator fault and not as a
    // DotName.
    for (const auto& c : cases)
        EXPECT_EQ(checkNameComponent(c.name), c.fault) << '"' << c.name << '"';
}

TEST(SafeName, PathMustStayInsideItsFolder) {
    test::TempDir dir;
    const std::string base = dir.file("DataBase/NPP");
    std::filesystem::create_directories(base);
    std::filesystem::create_directories(dir.file("Outside"));
    // The link lies inside the base folder but leads out of it, so a comparison of the path text
    // alone would accept "/Link/x".
    std::filesystem::create_symlink(dir.file("Outside"), base + "/Link");
    // The file named here doesn't exist, as when a new one is about to be created; the check must
    // still answer.
    EXPECT_TRUE(isInsideFolder(base, base + "/PWR"));
    EXPECT_TRUE(isInsideFolder(base + "/", base + "/PWR/PWR_TDNPP.dbf"));
    EXPECT_TRUE(isInsideFolder(base, base + "/a/../b"));
    // Inside means strictly below: the folder itself is refused, also when written with a closing
    // dot.
    EXPECT_FALSE(isInsideFolder(base, base));
    EXPECT_FALSE(isInsideFolder(base, base + "/."));
    EXPECT_FALSE(isInsideFolder(base, base + "/.."));
    EXPECT_FALSE(isInsideFolder(base, base + "/../Z2IZ"));
    EXPECT_FALSE(isInsideFolder(base, base + "2/x"));  // a sibling whose name begins the same
    EXPECT_FALSE(isInsideFolder(base, base + "/Link/x"));
    EXPECT_FALSE(isInsideFolder(base, ""));
}

}  // namespace
}  // namespace ovix
