#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/temp_dir.h"
#include "platform/file_system.h"

namespace ovix {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;

std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileSystem, ListsFilesAndFoldersApartSortedByName) {
    TempDir dir;
    for (const char* f : {"b.dbf", "A.dbf", "a.dbf", "10.cas", "9.cas"}) writeBytes(dir.file(f), "x");
    for (const char* d : {"Z2IZ", "H2S", "NPP"}) ASSERT_TRUE(fs::createFolder(dir.file(d)));
    EXPECT_EQ(fs::listFiles(dir.path()), (std::vector<std::string>{"10.cas", "9.cas", "A.dbf", "a.dbf", "b.dbf"}));
    EXPECT_EQ(fs::listSubFolders(dir.path()), (std::vector<std::string>{"H2S", "NPP", "Z2IZ"}));
    EXPECT_TRUE(fs::listFiles(dir.file("missing")).empty());
    EXPECT_TRUE(fs::listSubFolders(dir.file("missing")).empty());
}

TEST(FileSystem, ExistenceTellsFilesFromFolders) {
    TempDir dir;
    writeBytes(dir.file("CurList.dbf"), "1");
    ASSERT_TRUE(fs::createFolder(dir.file("DataBase/NPP/Type A")));
    EXPECT_TRUE(fs::fileExists(dir.file("CurList.dbf")));
    EXPECT_FALSE(fs::folderExists(dir.file("CurList.dbf")));
    EXPECT_TRUE(fs::folderExists(dir.file("DataBase/NPP/Type A")));
    EXPECT_FALSE(fs::fileExists(dir.file("DataBase")));
    EXPECT_FALSE(fs::fileExists(""));
    EXPECT_FALSE(fs::folderExists(""));
}

TEST(FileSystem, ReadsBytesUnchanged) {
    TempDir dir;
    const std::string bytes("a,b\r\n\xE9\0z\n", 9);
    writeBytes(dir.file("f.cas"), bytes);
    EXPECT_EQ(fs::readFileBytes(dir.file("f.cas")), bytes);
    EXPECT_FALSE(fs::readFileBytes(dir.file("none.cas")));
    EXPECT_FALSE(fs::readFileBytes(dir.path()));  // a folder is not a file to read
}

TEST(FileSystem, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
    TempDir dir;
    writeBytes(dir.file("case.cas"), "old");
    std::string error;
    ASSERT_TRUE(fs::writeFileAtomic(dir.file("case.cas"), "new\r\n", &error)) << error;
    EXPECT_EQ(readBytes(dir.file("case.cas")), "new\r\n");
    ASSERT_TRUE(fs::writeFileAtomic(dir.file("fresh.cas"), ""));
    EXPECT_TRUE(fs::fileExists(dir.file("fresh.cas")));
    EXPECT_EQ(entriesOf(dir.path()), (std::vector<std::string>{"case.cas", "fresh.cas"}));
}

// A file larger than any data file is refused before it is read, and one
// just within the limit, bigger than one block, is read whole.
TEST(FileSystem, ReadsInBlocksUpToTheLimit) {
    TempDir dir;
    std::string big(fs::kMaxDataFileBytes, 'x');
    big[100000] = 'y';
    writeBytes(dir.file("big.dbf"), big);
    fs::ReadFault fault = fs::ReadFault::Unreadable;
    EXPECT_EQ(fs::readFileBytes(dir.file("big.dbf"), &fault), big);
    EXPECT_EQ(fault, fs::ReadFault::None);
    std::filesystem::resize_file(dir.file("big.dbf"), fs::kMaxDataFileBytes + 1);
    EXPECT_FALSE(fs::readFileBytes(dir.file("big.dbf"), &fault));
    EXPECT_EQ(fault, fs::ReadFault::TooLarge);
    EXPECT_FALSE(fs::readFileBytes(dir.path(), &fault));
    EXPECT_EQ(fault, fs::ReadFault::NotAFile);
}

// The replaced file keeps its permission bits; a link is written through to
// its target and stays a link.
TEST(FileSystem, AtomicWriteKeepsModeAndWritesThroughLinks) {
    namespace stdfs = std::filesystem;
    TempDir dir, elsewhere;
    writeBytes(dir.file("shared.cas"), "old");
    stdfs::permissions(dir.file("shared.cas"), stdfs::perms(0640));
    ASSERT_TRUE(fs::writeFileAtomic(dir.file("shared.cas"), "new"));
    EXPECT_EQ(stdfs::status(dir.file("shared.cas")).permissions() & stdfs::perms::mask, stdfs::perms(0640));
    EXPECT_EQ(readBytes(dir.file("shared.cas")), "new");

    writeBytes(elsewhere.file("real.cas"), "old");
    stdfs::permissions(elsewhere.file("real.cas"), stdfs::perms(0600));
    stdfs::create_symlink(elsewhere.file("real.cas"), dir.file("link.cas"));
    stdfs::create_symlink("link.cas", dir.file("chain.cas"));
    ASSERT_TRUE(fs::writeFileAtomic(dir.file("chain.cas"), "through"));
    EXPECT_TRUE(stdfs::is_symlink(dir.file("chain.cas")));
    EXPECT_TRUE(stdfs::is_symlink(dir.file("link.cas")));
    EXPECT_EQ(readBytes(elsewhere.file("real.cas")), "through");
    EXPECT_EQ(stdfs::status(elsewhere.file("real.cas")).permissions() & stdfs::perms::mask, stdfs::perms(0600));
    EXPECT_EQ(entriesOf(elsewhere.path()), (std::vector<std::string>{"real.cas"}));
}

// A failed write says why, keeps the previous file as it was and leaves no
// temporary file behind.
TEST(FileSystem, FailedAtomicWriteKeepsTheOldFile) {
    TempDir dir;
    writeBytes(dir.file("keep.cas"), "old");
    ASSERT_TRUE(fs::createFolder(dir.file("Folder.cas")));
    const std::string targets[] = {
        dir.file("missing/x.cas"),   // parent folder missing
        dir.file("keep.cas/x.cas"),  // parent is a file
        dir.file("Folder.cas"),      // a folder stands where the file would go
    };
    for (const auto& target : targets) {
        std::string error;
        EXPECT_FALSE(fs::writeFileAtomic(target, "new", &error)) << target;
        EXPECT_FALSE(error.empty()) << target;
    }
    EXPECT_EQ(readBytes(dir.file("keep.cas")), "old");
    EXPECT_EQ(entriesOf(dir.path()), (std::vector<std::string>{"Folder.cas", "keep.cas"}));
    EXPECT_TRUE(entriesOf(dir.file("Folder.cas")).empty());
}

TEST(FileSystem, FailedAtomicWriteIntoReadOnlyFolderKeepsTheOldFile) {
    TempDir dir;
    ASSERT_TRUE(fs::createFolder(dir.file("ro")));
    writeBytes(dir.file("ro/keep.cas"), "old");
    std::filesystem::permissions(dir.file("ro"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::access(dir.file("ro").c_str(), W_OK) == 0) {
        std::filesystem::permissions(dir.file("ro"), std::filesystem::perms::owner_all);
        GTEST_SKIP() << "this user may write into read-only folders";
    }
    std::string error;
    EXPECT_FALSE(fs::writeFileAtomic(dir.file("ro/keep.cas"), "new", &error));
    EXPECT_FALSE(error.empty());
    std::filesystem::permissions(dir.file("ro"), std::filesystem::perms::owner_all);
    EXPECT_EQ(readBytes(dir.file("ro/keep.cas")), "old");
    EXPECT_EQ(entriesOf(dir.file("ro")), (std::vector<std::string>{"keep.cas"}));
}

// Root replaces a file of another user: the new file is that user's, in
// that group, with the same mode, set-id bits included. A user who may not
// give a file away still replaces it, and it becomes the user's own.
TEST(FileSystem, ReplacedFileKeepsAForeignOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    TempDir dir;
    // Ids that no account of the machine needs to have.
    constexpr uid_t kOwner = 4321;
    constexpr gid_t kGroup = 8765;
    const std::string path = dir.file("shared.cas");
    writeBytes(path, "old");
    ASSERT_EQ(::chown(path.c_str(), kOwner, kGroup), 0);
    ASSERT_EQ(::chmod(path.c_str(), 06750), 0);
    std::string error;
    ASSERT_TRUE(fs::writeFileAtomic(path, "new", &error)) << error;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kOwner);
    EXPECT_EQ(st.st_gid, kGroup);
    EXPECT_EQ(st.st_mode & 07777, 06750u);
    EXPECT_EQ(readBytes(path), "new");
    EXPECT_EQ(entriesOf(dir.path()), (std::vector<std::string>{"shared.cas"}));

    // The same replace by an ordinary user ("nobody"), in a child process.
    const std::string theirs = dir.file("theirs.cas");
    writeBytes(theirs, "old");
    ASSERT_EQ(::chown(theirs.c_str(), kOwner, kGroup), 0);
    ASSERT_EQ(::chmod(theirs.c_str(), 0664), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    constexpr uid_t kNobody = 65534;
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
        if (::access(dir.path().c_str(), W_OK | X_OK) != 0) ::_exit(2);
        ::_exit(fs::writeFileAtomic(theirs, "mine") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "the temporary folder is closed to other users";
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_EQ(::stat(theirs.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNobody);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(readBytes(theirs), "mine");
}

// The replace writes a new file: another name of the old one (a hard link)
// keeps the old bytes.
TEST(FileSystem, AtomicWriteDoesNotKeepAHardLink) {
    TempDir dir;
    writeBytes(dir.file("case.cas"), "old");
    std::filesystem::create_hard_link(dir.file("case.cas"), dir.file("other.cas"));
    ASSERT_TRUE(fs::writeFileAtomic(dir.file("case.cas"), "new"));
    EXPECT_EQ(readBytes(dir.file("case.cas")), "new");
    EXPECT_EQ(readBytes(dir.file("other.cas")), "old");
}

// Plain output is written over the old file and cut to its own length, so a
// shorter text leaves nothing of a longer one; a failure says why.
TEST(FileSystem, PlainWriteLeavesExactlyTheNewBytes) {
    TempDir dir;
    const std::string path = dir.file("out_NPP.txt");
    for (const std::string& bytes : {std::string("a longer first text\r\n"), std::string("short\r\n"),
                                     std::string(), std::string(100000, 'x') + "\r\n", std::string("end\r\n")}) {
        std::string error;
        ASSERT_TRUE(fs::writeFilePlain(path, bytes, &error)) << error;
        EXPECT_EQ(readBytes(path), bytes);
    }
    EXPECT_EQ(entriesOf(dir.path()), (std::vector<std::string>{"out_NPP.txt"}));

    ASSERT_TRUE(fs::createFolder(dir.file("Folder.txt")));
    for (const std::string& target : {dir.file("missing/x.txt"), dir.file("out_NPP.txt/x.txt"), dir.file("Folder.txt")}) {
        std::string error;
        EXPECT_FALSE(fs::writeFilePlain(target, "new", &error)) << target;
        EXPECT_FALSE(error.empty()) << target;
    }
}

TEST(FileSystem, JoinPutsOneSeparator) {
    EXPECT_EQ(fs::join("/p", "DataBase"), "/p/DataBase");
    EXPECT_EQ(fs::join("/p/", "DataBase"), "/p/DataBase");
    EXPECT_EQ(fs::join("", "DataBase"), "DataBase");
}

}  // namespace
}  // namespace ovix
