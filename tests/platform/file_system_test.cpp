/*
 * Checks the file helpers against real files in a temporary folder made anew for each test that
 * needs one: listing, existence, reading whole files and joining paths. Failures come back as
 * values, namely an empty list, false or an empty result with an optional fault code, and the
 * tests pin down which one each bad input gives.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/temp_dir.h"
#include "platform/file_system.h"

namespace ovix {
namespace {

using test::TempDir;
using test::writeBytes;

TEST(FileSystem, ListsFilesAndFoldersApartSortedByName) {
    TempDir dir;
    // The order is by byte value, neither numeric nor blind to case: "10.cas" comes before "9.cas"
    // because '1' is below '9', and capitals come before small letters. Both "A.dbf" and "a.dbf"
    // are expected, so the temporary folder must be on a file system that tells case apart.
    for (const char* f : {"b.dbf", "A.dbf", "a.dbf", "10.cas", "9.cas"}) writeBytes(dir.file(f), "x");
    for (const char* d : {"Z2IZ", "H2S", "NPP"}) ASSERT_TRUE(std::filesystem::create_directories(dir.file(d)));
    EXPECT_EQ(fs::listFiles(dir.path()), (std::vector<std::string>{"10.cas", "9.cas", "A.dbf", "a.dbf", "b.dbf"}));
    EXPECT_EQ(fs::listSubFolders(dir.path()), (std::vector<std::string>{"H2S", "NPP", "Z2IZ"}));
    EXPECT_TRUE(fs::listFiles(dir.file("missing")).empty());
    EXPECT_TRUE(fs::listSubFolders(dir.file("missing")).empty());
}

TEST(FileSystem, ExistenceTellsFilesFromFolders) {
    TempDir dir;
    writeBytes(dir.file("CurList.dbf"), "1");
    ASSERT_TRUE(std::filesystem::create_directories(dir.file("DataBase/NPP/Type A")));
    EXPECT_TRUE(fs::fileExists(dir.file("CurList.dbf")));
    EXPECT_FALSE(fs::folderExists(dir.file("CurList.dbf")));
    EXPECT_TRUE(fs::folderExists(dir.file("DataBase/NPP/Type A")));
    EXPECT_FALSE(fs::fileExists(dir.file("DataBase")));
    EXPECT_FALSE(fs::fileExists(""));
    EXPECT_FALSE(fs::folderExists(""));
}

TEST(FileSystem, ReadsBytesUnchanged) {
    TempDir dir;
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // The carriage return and the byte above 127 would show up any translation of line ends or
    // encoding.
    const std::string bytes("a,b\r\n\xE9\0z\n", 9);
    writeBytes(dir.file("f.cas"), bytes);
    EXPECT_EQ(fs::readFileBytes(dir.file("f.cas")), bytes);
    EXPECT_FALSE(fs::readFileBytes(dir.file("none.cas")));
    EXPECT_FALSE(fs::readFileBytes(dir.path()));  // a folder is not a file to read
}

// A file larger than any data file is refused before it is read, and one
// just within the limit, bigger than one block, is read whole.
TEST(FileSystem, ReadsInBlocksUpToTheLimit) {
    TempDir dir;
    std::string big(fs::kMaxDataFileBytes, 'x');
    // One differing byte far into the file makes a lost or misplaced block visible, which a run of
    // equal bytes would hide.
    big[100000] = 'y';
    writeBytes(dir.file("big.dbf"), big);
    // Starts as a fault so that None afterwards proves the successful read wrote it.
    fs::ReadFault fault = fs::ReadFault::Unreadable;
    EXPECT_EQ(fs::readFileBytes(dir.file("big.dbf"), &fault), big);
    EXPECT_EQ(fault, fs::ReadFault::None);
    // Grows the file by one byte, the smallest size that must be refused.
    std::filesystem::resize_file(dir.file("big.dbf"), fs::kMaxDataFileBytes + 1);
    EXPECT_FALSE(fs::readFileBytes(dir.file("big.dbf"), &fault));
    EXPECT_EQ(fault, fs::ReadFault::TooLarge);
    EXPECT_FALSE(fs::readFileBytes(dir.path(), &fault));
    EXPECT_EQ(fault, fs::ReadFault::NotAFile);
}

TEST(FileSystem, JoinPutsOneSeparator) {
    EXPECT_EQ(fs::join("/p", "DataBase"), "/p/DataBase");
    EXPECT_EQ(fs::join("/p/", "DataBase"), "/p/DataBase");
    // An empty folder adds no separator, as "/DataBase" would point at the root instead of a
    // relative path.
    EXPECT_EQ(fs::join("", "DataBase"), "DataBase");
}

}  // namespace
}  // namespace ovix
