// Files written, copied and removed beneath their folder: links that stay
// inside are followed, every way out is refused and leaves the outside as
// it was, nothing but a regular file is written, nothing blocks, and names
// are measured in bytes. Every test runs on both roads of resolution: the
// kernel's beneath-resolution and the step-by-step walk of kernels without
// it.

#include <algorithm>
#include <csignal>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/child_process.h"
#include "common/planted_links.h"
#include "common/temp_dir.h"
#include "platform/beneath.h"

namespace ovix {
namespace {

namespace stdfs = std::filesystem;
using namespace std::chrono_literals;
using fs::Fault;
using test::readBytes;
using test::snapshot;
using test::writeBytes;

std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : stdfs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

stdfs::perms permsOf(const std::string& path) { return stdfs::status(path).permissions() & stdfs::perms::mask; }

// The parameter picks the road: true for the step-by-step walk.
class BothRoads : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { fs::resolveStepByStepForTests(GetParam()); }
    void TearDown() override { fs::resolveStepByStepForTests(false); }
};

std::string roadName(const ::testing::TestParamInfo<bool>& i) { return i.param ? "StepByStep" : "Kernel"; }

class Beneath : public BothRoads {
protected:
    void SetUp() override {
        BothRoads::SetUp();
        // The folder as the program names it: its own path may hold links.
        root = stdfs::canonical(program.path()).string();
        out = stdfs::canonical(outside.path()).string();
        stdfs::create_directories(root + "/DataBase/NPP/A");
        stdfs::create_directories(root + "/Other");
        writeBytes(out + "/victim", "keep");
        stdfs::create_directories(out + "/A");
    }
    fs::Place at(const std::string& rest) const { return {root, "DataBase/NPP", rest}; }
    void link(const std::string& target, const std::string& name) const {
        stdfs::create_symlink(target, root + "/DataBase/NPP/" + name);
    }

    test::TempDir program, outside;
    std::string root, out;
};

INSTANTIATE_TEST_SUITE_P(Roads, Beneath, ::testing::Values(false, true), roadName);

// Relative, absolute and chained links that stay beneath the folder, and a
// folder link on the way: written through to the file they lead to, each
// link left a link.
TEST_P(Beneath, LinksStayingInsideAreWrittenThrough) {
    const std::string kind = root + "/DataBase/NPP";
    writeBytes(kind + "/A/real.dbf", "old");
    struct Case {
        const char* name;
        std::string target;
    };
    const Case cases[] = {
        {"same.dbf", "A/real.dbf"},
        {"up.dbf", "A/../A/./real.dbf"},
        {"absolute.dbf", kind + "/A/real.dbf"},
        {"chain.dbf", "same.dbf"},
    };
    for (const Case& c : cases) link(c.target, c.name);
    stdfs::create_directory_symlink("A", kind + "/B");
    for (const std::string name : {"same.dbf", "up.dbf", "absolute.dbf", "chain.dbf", "B/real.dbf"}) {
        SCOPED_TRACE(name);
        const fs::Outcome o = fs::replaceBeneath(at(name), "new " + name);
        ASSERT_TRUE(o.ok()) << o.why;
        EXPECT_EQ(readBytes(kind + "/A/real.dbf"), "new " + name);
        EXPECT_TRUE(fs::writePlainBeneath(at(name), "plain").ok());
        EXPECT_EQ(readBytes(kind + "/A/real.dbf"), "plain");
    }
    for (const Case& c : cases) EXPECT_TRUE(stdfs::is_symlink(kind + "/" + c.name)) << c.name;
    // A dangling link that stays inside creates its target there.
    link("A/new.dbf", "dangling.dbf");
    ASSERT_TRUE(fs::replaceBeneath(at("dangling.dbf"), "made").ok());
    EXPECT_EQ(readBytes(kind + "/A/new.dbf"), "made");
    EXPECT_EQ(snapshot(out), (std::map<std::string, std::string>{{out + "/A", "<folder>"}, {out + "/victim", "keep"}}));
}

// Every way out of the folder, for every operation: refused as lying outside
// (a copy or removal refuses a last name that is a link as a link), and
// nothing outside changes.
TEST_P(Beneath, EveryWayOutIsRefused) {
    const std::string kind = root + "/DataBase/NPP";
    writeBytes(kind + "/A/src.dbf", "source");
    struct Way {
        const char* what;
        std::function<void()> arrange;
        std::string rest;       // the place, beneath DataBase/NPP
        bool lastIsLink;        // the last name itself is the link
    };
    const Way ways[] = {
        {"a link to an outside file", [&] { link(out + "/victim", "f.dbf"); }, "f.dbf", true},
        {"a dangling link leading out", [&] { link(out + "/gone", "f.dbf"); }, "f.dbf", true},
        {"a relative link leading out", [&] { link("../../../" + stdfs::path(out).filename().string() + "/victim", "f.dbf"); },
         "f.dbf", true},
        {"a link to the kind folder's own parent", [&] { link("../Z2IZ.dbf", "f.dbf"); }, "f.dbf", true},
        {"a link to a sibling named like the root", [&] { link(root + "2/victim", "f.dbf"); }, "f.dbf", true},
        {"a folder link leading out", [&] { stdfs::create_directory_symlink(out + "/A", kind + "/L"); }, "L/f.dbf",
         false},
        {"a dangling folder link leading out", [&] { link(out + "/none", "L"); }, "L/f.dbf", false},
        {"an entry folder swapped for a link out",
         [&] {
             stdfs::remove_all(kind + "/A");
             stdfs::create_directory_symlink(out + "/A", kind + "/A");
         },
         "A/f.dbf", false},
        {"a link inside leading on out", [&] {
             link("Hop", "f.dbf");
             link("../../Other/../../" + stdfs::path(root).filename().string() + "x", "Hop");
         }, "f.dbf", true},
        {"\"..\" climbing out", [] {}, "../../../f.dbf", false},
        {"\"..\" climbing out through a folder", [] {}, "A/../../f.dbf", false},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        stdfs::remove_all(root + "/DataBase");
        stdfs::create_directories(kind + "/A");
        writeBytes(kind + "/A/src.dbf", "source");
        w.arrange();
        const auto before = snapshot(out);
        const Fault linkFault = w.lastIsLink ? Fault::Link : Fault::Outside;
        EXPECT_EQ(fs::checkBeneath(at(w.rest)).fault, Fault::Outside);
        EXPECT_EQ(fs::replaceBeneath(at(w.rest), "new").fault, Fault::Outside);
        EXPECT_EQ(fs::writePlainBeneath(at(w.rest), "new").fault, Fault::Outside);
        EXPECT_EQ(fs::copyBeneath(at("A/src.dbf"), at(w.rest)).fault, linkFault);
        EXPECT_EQ(fs::copyBeneath(at(w.rest), at("A/copy.dbf")).fault, linkFault);
        EXPECT_EQ(fs::removeBeneath(at(w.rest)).fault, linkFault);
        EXPECT_EQ(fs::makeFolderBeneath(at(w.rest + "/sub")).fault, Fault::Outside);
        EXPECT_EQ(snapshot(out), before);
        EXPECT_FALSE(stdfs::exists(kind + "/A/copy.dbf"));
    }
}

// The refusal names the file and says where it would have gone.
TEST_P(Beneath, TheRefusalNamesTheFile) {
    link(out + "/victim", "f.dbf");
    EXPECT_EQ(fs::replaceBeneath(at("f.dbf"), "x").why, "\"f.dbf\" lies outside its folder DataBase/NPP.");
    EXPECT_EQ(fs::writePlainBeneath({root, "", "DataBase/NPP/f.dbf"}, "x").why,
              "\"f.dbf\" lies outside its folder " + root + ".");
}

// The fixed part of a place is real folders only: a kind folder that is a
// link is no part of the library, even when it leads to another folder of
// the program.
TEST_P(Beneath, AFixedFolderThatIsALinkIsRefused) {
    stdfs::create_directories(root + "/DataBase/Elsewhere");
    stdfs::create_directory_symlink(root + "/DataBase/Elsewhere", root + "/DataBase/H2S");
    const fs::Place p{root, "DataBase/H2S", "A/f.dbf"};
    EXPECT_EQ(fs::checkBeneath(p).fault, Fault::Outside);
    EXPECT_EQ(fs::replaceBeneath(p, "x").fault, Fault::Outside);
    EXPECT_EQ(fs::makeFolderBeneath({root, "DataBase/H2S", "A"}).fault, Fault::Outside);
    EXPECT_TRUE(stdfs::is_empty(root + "/DataBase/Elsewhere"));
    // Missing fixed folders are made, each a real folder.
    ASSERT_TRUE(fs::makeFolderBeneath({root, "DataBase/Z2IZ", "New"}).ok());
    EXPECT_TRUE(stdfs::is_directory(stdfs::symlink_status(root + "/DataBase/Z2IZ/New")));
    EXPECT_TRUE(fs::checkBeneath({root, "DataBase/H2T", "Not/yet.dbf"}).ok());
}

// A FIFO, a folder or a file in the middle of the path: refused, and no
// call waits on the FIFO.
TEST_P(Beneath, NothingButARegularFileIsWritten) {
    const std::string kind = root + "/DataBase/NPP";
    ASSERT_EQ(::mkfifo((kind + "/pipe.dbf").c_str(), 0644), 0);
    stdfs::create_directories(kind + "/Folder.dbf");
    writeBytes(kind + "/A/src.dbf", "source");
    for (const std::string name : {"pipe.dbf", "Folder.dbf"}) {
        SCOPED_TRACE(name);
        test::finishesWithin(5s, [&] {
            EXPECT_EQ(fs::replaceBeneath(at(name), "x").fault, Fault::NotAFile);
            EXPECT_EQ(fs::writePlainBeneath(at(name), "x").fault, Fault::NotAFile);
            EXPECT_EQ(fs::copyBeneath(at("A/src.dbf"), at(name)).fault, Fault::NotAFile);
            EXPECT_EQ(fs::copyBeneath(at(name), at("A/copy.dbf")).fault, Fault::NotAFile);
            EXPECT_EQ(fs::writePlainBeneath(at(name), "x").why, "\"" + name + "\" is not a regular file.");
        }, {kind + "/pipe.dbf"});
    }
    EXPECT_EQ(fs::replaceBeneath(at("A/src.dbf/x.dbf"), "x").fault, Fault::Failed);
    EXPECT_EQ(stdfs::status(kind + "/pipe.dbf").type(), stdfs::file_type::fifo);
    EXPECT_FALSE(stdfs::exists(kind + "/A/copy.dbf"));
}

// The longest name the file system takes is written and replaced (the
// temporary name does not grow with it); one byte more is refused as too
// long, whether the name exists or lies beyond a folder still to be made.
TEST_P(Beneath, NamesAreMeasuredInBytes) {
    const std::string longest(255, 'x');
    const std::string kind = root + "/DataBase/NPP";
    ASSERT_TRUE(fs::replaceBeneath(at(longest), "first").ok());
    const fs::Outcome again = fs::replaceBeneath(at(longest), "second");
    ASSERT_TRUE(again.ok()) << again.why;
    EXPECT_EQ(readBytes(kind + "/" + longest), "second");
    const std::string tooLong(256, 'x');
    for (const fs::Place& p : {at(tooLong), at("A/" + tooLong), at("Missing/" + tooLong), at(tooLong + "/f.dbf")}) {
        SCOPED_TRACE(p.rest.substr(0, 10));
        const fs::Outcome o = fs::checkBeneath(p);
        EXPECT_EQ(o.fault, Fault::TooLong);
        EXPECT_EQ(o.nameLimit, 255u);
        EXPECT_EQ(fs::makeFolderBeneath(p).fault, Fault::TooLong);
    }
    for (const fs::Place& p : {at(tooLong), at("A/" + tooLong), at(tooLong + "/f.dbf")})
        EXPECT_EQ(fs::replaceBeneath(p, "x").fault, Fault::TooLong);
    EXPECT_EQ(fs::replaceBeneath(at(tooLong), "x").why, "The name \"" + tooLong +
                                                           "\" is too long: a file name may have at most 255 bytes.");
    EXPECT_EQ(fs::makeFolderBeneath({root, "DataBase/" + tooLong, ""}).fault, Fault::TooLong);
}

// A replace keeps the mode of the file it replaces and leaves no temporary
// file; a plain write cuts a longer old text.
TEST_P(Beneath, ReplaceAndPlainWrite) {
    const std::string file = root + "/DataBase/NPP/A/f.dbf";
    writeBytes(file, "a much longer old text");
    stdfs::permissions(file, stdfs::perms(0640));
    ASSERT_TRUE(fs::replaceBeneath(at("A/f.dbf"), "new").ok());
    EXPECT_EQ(readBytes(file), "new");
    EXPECT_EQ(permsOf(file), stdfs::perms(0640));
    ASSERT_TRUE(fs::writePlainBeneath(at("A/f.dbf"), "ab").ok());
    EXPECT_EQ(readBytes(file), "ab");
    ASSERT_TRUE(fs::writePlainBeneath(at("A/new.txt"), "fresh").ok());
    EXPECT_EQ(readBytes(root + "/DataBase/NPP/A/new.txt"), "fresh");
    EXPECT_EQ(entriesOf(root + "/DataBase/NPP/A"), (std::vector<std::string>{"f.dbf", "new.txt"}));
    EXPECT_EQ(fs::replaceBeneath(at("Missing/f.dbf"), "x").fault, Fault::Failed);
}

// Files written together: all replaced when all can be written; when one
// cannot (a folder under its name, a link leading out), none is, and no
// temporary is left, the failed one named by its place in the set.
TEST_P(Beneath, FilesWrittenTogetherAreReplacedAllOrNone) {
    const std::string a = root + "/DataBase/NPP/A/";
    writeBytes(a + "1.dbf", "old 1");
    writeBytes(a + "2.dbf", "old 2");
    const fs::SetOutcome done = fs::replaceAllBeneath({{at("A/1.dbf"), "new 1"}, {at("A/2.dbf"), "new 2"},
                                                       {at("A/3.dbf"), "new 3"}});
    ASSERT_TRUE(done.ok()) << done.outcome.why;
    EXPECT_EQ(done.replaced, 3u);
    EXPECT_EQ(snapshot(a), (std::map<std::string, std::string>{
                               {a + "1.dbf", "new 1"}, {a + "2.dbf", "new 2"}, {a + "3.dbf", "new 3"}}));

    stdfs::create_directory(a + "4.dbf");
    link(out + "/victim", "A/5.dbf");
    struct C {
        const char* rest;
        Fault fault;
    } cases[] = {{"A/4.dbf", Fault::NotAFile}, {"A/5.dbf", Fault::Outside}};
    for (const C& c : cases) {
        SCOPED_TRACE(c.rest);
        const fs::SetOutcome o =
            fs::replaceAllBeneath({{at("A/1.dbf"), "newer 1"}, {at("A/2.dbf"), "newer 2"}, {at(c.rest), "x"}});
        EXPECT_EQ(o.outcome.fault, c.fault);
        EXPECT_EQ(o.failedAt, 2u);
        EXPECT_EQ(o.replaced, 0u);
        EXPECT_EQ(readBytes(a + "1.dbf"), "new 1");
        EXPECT_EQ(readBytes(a + "2.dbf"), "new 2");
        EXPECT_EQ(entriesOf(a), (std::vector<std::string>{"1.dbf", "2.dbf", "3.dbf", "4.dbf", "5.dbf"}));
        EXPECT_EQ(readBytes(out + "/victim"), "keep");
    }
}

// Seven files written together, the process killed once its record is
// written and before the first rename, or after rename k: the files stand
// half new and half old until the next start finishes the renames from the
// record, so the set is new as a whole, with no temporary and no record
// left. The tidying of temporaries alone would leave the set half new.
TEST_P(Beneath, ASetKilledBetweenItsRenamesIsFinishedAtTheNextStart) {
    const std::string kind = root + "/DataBase/NPP";
    const std::string a = kind + "/A/";
    std::vector<std::string> news;
    for (int i = 1; i <= 7; ++i) news.push_back("new " + std::to_string(i));
    std::vector<fs::FileBytes> set;
    for (int i = 1; i <= 7; ++i) set.push_back({at("A/" + std::to_string(i) + ".dbf"), news[i - 1]});
    for (std::size_t killedAfter = 0; killedAfter <= 7; ++killedAfter) {
        SCOPED_TRACE("killed after rename " + std::to_string(killedAfter));
        std::map<std::string, std::string> old, whole;
        for (int i = 1; i <= 7; ++i) {
            const std::string name = a + std::to_string(i) + ".dbf";
            writeBytes(name, "old " + std::to_string(i));
            old[name] = "old " + std::to_string(i);
            whole[name] = news[i - 1];
        }
        const test::ChildEnd end = test::inChild([&] {
            fs::afterEachRenameOfASetForTests([&](std::size_t done) {
                if (done == killedAfter) ::raise(SIGKILL);
            });
            (void)fs::replaceAllBeneath(set);
            return 1;
        });
        ASSERT_FALSE(end.exited) << end;
        ASSERT_EQ(end.signal, SIGKILL);
        // Half and half, as the kill left it; a record beside the entry.
        std::size_t renamed = 0;
        for (int i = 1; i <= 7; ++i) renamed += readBytes(a + std::to_string(i) + ".dbf") == news[i - 1] ? 1 : 0;
        EXPECT_EQ(renamed, killedAfter);
        std::vector<std::string> inKind = entriesOf(kind);
        ASSERT_EQ(inKind.size(), 2u) << ::testing::PrintToString(inKind);
        EXPECT_TRUE(fs::isRenameRecordName(inKind[0])) << inKind[0];

        EXPECT_EQ(fs::finishInterruptedReplaces({root, "DataBase", ""}, 2), 1);
        EXPECT_EQ(fs::removeLeftoverTemporaries({root, "DataBase", ""}, 2), 0);
        EXPECT_EQ(snapshot(a), whole);
        EXPECT_EQ(entriesOf(kind), std::vector<std::string>{"A"});
        EXPECT_EQ(fs::finishInterruptedReplaces({root, "DataBase", ""}, 2), 0);
    }
}

// Seven files written together whose fourth rename is refused (a folder
// with a file in it has taken that name): the first three stand new, the
// record and the four new files not yet in place stay, and the tidying of
// temporaries leaves them. While the folder stands a finish puts the files
// it can in place and names the one it cannot; once it is gone the set is
// new as a whole, with no temporary and no record left.
TEST_P(Beneath, ARenameRefusedMidwayLeavesTheSetToBeFinished) {
    const std::string kind = root + "/DataBase/NPP";
    const std::string a = kind + "/A/";
    std::vector<std::string> news;
    std::vector<fs::FileBytes> set;
    std::map<std::string, std::string> whole;
    for (int i = 1; i <= 7; ++i) news.push_back("new " + std::to_string(i));
    for (int i = 1; i <= 7; ++i) {
        const std::string name = std::to_string(i) + ".dbf";
        writeBytes(a + name, "old " + std::to_string(i));
        set.push_back({at("A/" + name), news[i - 1]});
        whole[a + name] = news[i - 1];
    }
    fs::afterEachRenameOfASetForTests([&](std::size_t done) {
        if (done != 3) return;
        stdfs::remove(a + "4.dbf");
        stdfs::create_directory(a + "4.dbf");
        writeBytes(a + "4.dbf/inside", "x");
    });
    const fs::SetOutcome o = fs::replaceAllBeneath(set);
    fs::afterEachRenameOfASetForTests({});
    EXPECT_FALSE(o.ok());
    EXPECT_EQ(o.failedAt, 3u);
    EXPECT_EQ(o.replaced, 3u);
    EXPECT_TRUE(o.waiting);
    EXPECT_EQ(o.outcome.error, EISDIR);
    for (int i = 1; i <= 7; ++i) {
        if (i == 4) continue;
        EXPECT_EQ(readBytes(a + std::to_string(i) + ".dbf"), i < 4 ? news[i - 1] : "old " + std::to_string(i)) << i;
    }
    EXPECT_EQ(fs::unfinishedReplaces({root, "DataBase/NPP", ""}),
              (std::vector<std::string>{"A/4.dbf", "A/5.dbf", "A/6.dbf", "A/7.dbf"}));
    EXPECT_EQ(fs::removeLeftoverTemporaries({root, "DataBase", ""}, 2), 0);

    EXPECT_EQ(fs::finishInterruptedReplaces({root, "DataBase", ""}, 2), 0);
    EXPECT_EQ(fs::unfinishedReplaces({root, "DataBase/NPP", ""}), std::vector<std::string>{"A/4.dbf"});
    for (int i = 5; i <= 7; ++i) EXPECT_EQ(readBytes(a + std::to_string(i) + ".dbf"), news[i - 1]) << i;

    stdfs::remove_all(a + "4.dbf");
    EXPECT_EQ(fs::finishInterruptedReplaces({root, "DataBase", ""}, 2), 1);
    EXPECT_EQ(fs::removeLeftoverTemporaries({root, "DataBase", ""}, 2), 0);
    EXPECT_EQ(snapshot(a), whole);
    EXPECT_EQ(entriesOf(kind), std::vector<std::string>{"A"});
    EXPECT_TRUE(fs::unfinishedReplaces({root, "DataBase/NPP", ""}).empty());
}

// A set whose renames another start finishes from its record while they
// are being made (after the third) is in place: no failure.
TEST_P(Beneath, ASetFinishedByAnotherStartMeanwhileIsWritten) {
    const std::string kind = root + "/DataBase/NPP";
    const std::string a = kind + "/A/";
    std::vector<fs::FileBytes> set;
    std::vector<std::string> news;
    std::map<std::string, std::string> whole;
    for (int i = 1; i <= 7; ++i) news.push_back("new " + std::to_string(i));
    for (int i = 1; i <= 7; ++i) {
        const std::string name = std::to_string(i) + ".dbf";
        writeBytes(a + name, "old");
        set.push_back({at("A/" + name), news[i - 1]});
        whole[a + name] = news[i - 1];
    }
    fs::afterEachRenameOfASetForTests([&](std::size_t done) {
        if (done == 3) {
            EXPECT_EQ(fs::finishInterruptedReplaces({root, "DataBase", ""}, 2), 1);
        }
    });
    const fs::SetOutcome o = fs::replaceAllBeneath(set);
    fs::afterEachRenameOfASetForTests({});
    EXPECT_TRUE(o.ok()) << o.outcome.why;
    EXPECT_EQ(o.replaced, 7u);
    EXPECT_EQ(snapshot(a), whole);
    EXPECT_EQ(entriesOf(kind), std::vector<std::string>{"A"});
}

// A record the next start meets through a link (a kind folder leading out)
// is not the program's to act on: nothing outside is renamed or removed.
TEST_P(Beneath, ARecordBehindALinkIsLeftAlone) {
    const std::string a = root + "/DataBase/NPP/A/";
    writeBytes(a + "1.dbf", "old 1");
    writeBytes(a + "2.dbf", "old 2");
    const test::ChildEnd end = test::inChild([&] {
        fs::afterEachRenameOfASetForTests([](std::size_t done) {
            if (done == 1) ::raise(SIGKILL);
        });
        (void)fs::replaceAllBeneath({{at("A/1.dbf"), "new 1"}, {at("A/2.dbf"), "new 2"}});
        return 1;
    });
    ASSERT_EQ(end.signal, SIGKILL) << end;
    stdfs::rename(root + "/DataBase/NPP", out + "/NPP");
    stdfs::create_directory_symlink(out + "/NPP", root + "/DataBase/NPP");
    const auto before = snapshot(out);
    EXPECT_EQ(fs::finishInterruptedReplaces({root, "DataBase", ""}, 2), 0);
    EXPECT_EQ(fs::removeLeftoverTemporaries({root, "DataBase", ""}, 2), 0);
    EXPECT_EQ(snapshot(out), before);
}

TEST(RenameRecordName, OnlyTheProgramsOwnRecordsCount) {
    const std::pair<const char*, bool> names[] = {
        {".ovixk3m9q2.renames", true}, {".ovixk3m9q2.tmp", false}, {".ovix1234.renames", false},
        {".ovixK3m9q2.renames", false}, {"ovixk3m9q2.renames", false}, {".ovixk3m9q2.renames.bak", false},
    };
    for (const auto& [name, record] : names) EXPECT_EQ(fs::isRenameRecordName(name), record) << name;
}

// Copy onto a longer file cuts it; removal of a missing file is no fault; a
// folder is removed with everything in it, links as the names they are.
TEST_P(Beneath, CopyAndRemove) {
    const std::string kind = root + "/DataBase/NPP";
    writeBytes(kind + "/A/src.dbf", "short");
    writeBytes(kind + "/A/dst.dbf", "a longer old text");
    ASSERT_TRUE(fs::copyBeneath(at("A/src.dbf"), at("A/dst.dbf")).ok());
    EXPECT_EQ(readBytes(kind + "/A/dst.dbf"), "short");
    EXPECT_TRUE(fs::removeBeneath(at("A/dst.dbf")).ok());
    EXPECT_FALSE(stdfs::exists(kind + "/A/dst.dbf"));
    EXPECT_TRUE(fs::removeBeneath(at("A/dst.dbf")).ok());
    EXPECT_EQ(fs::copyBeneath(at("A/none.dbf"), at("A/dst.dbf")).fault, Fault::Failed);

    stdfs::create_directories(kind + "/A/Sub");
    writeBytes(kind + "/A/Sub/deep.dbf", "x");
    stdfs::create_symlink(out + "/victim", kind + "/A/out.dbf");
    stdfs::create_directory_symlink(out + "/A", kind + "/A/OutFolder");
    writeBytes(out + "/A/kept.dbf", "keep");
    const auto before = snapshot(out);
    link(kind + "/A", "LinkToA");
    EXPECT_EQ(fs::removeFolderBeneath(at("LinkToA")).fault, Fault::Link);
    ASSERT_TRUE(fs::removeFolderBeneath(at("A")).ok());
    EXPECT_FALSE(stdfs::exists(stdfs::symlink_status(kind + "/A")));
    EXPECT_EQ(snapshot(out), before);
}

// A file named by its whole path, as a file dialog names a case file or the
// report: written beneath the folder it lies in.
class PathWrite : public BothRoads {
protected:
    void SetUp() override {
        BothRoads::SetUp();
        folder = stdfs::canonical(dir.path()).string();
    }
    std::string file(const std::string& name) const { return folder + "/" + name; }
    static fs::Outcome replace(const std::string& path, std::string_view bytes) {
        return fs::replaceBeneath(fs::placeOfPath(path), bytes);
    }
    static fs::Outcome plain(const std::string& path, std::string_view bytes) {
        return fs::writePlainBeneath(fs::placeOfPath(path), bytes);
    }

    test::TempDir dir;
    std::string folder;
};

INSTANTIATE_TEST_SUITE_P(Roads, PathWrite, ::testing::Values(false, true), roadName);

TEST_P(PathWrite, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
    writeBytes(file("case.cas"), "old");
    const fs::Outcome o = replace(file("case.cas"), "new\r\n");
    ASSERT_TRUE(o.ok()) << o.why;
    EXPECT_EQ(readBytes(file("case.cas")), "new\r\n");
    ASSERT_TRUE(replace(file("fresh.cas"), "").ok());
    EXPECT_TRUE(stdfs::is_regular_file(file("fresh.cas")));
    EXPECT_EQ(entriesOf(folder), (std::vector<std::string>{"case.cas", "fresh.cas"}));
}

// The replaced file keeps its permission bits; links that stay in the
// folder are written through to their target and stay links, while one
// leading out of it is refused and its target keeps its bytes.
TEST_P(PathWrite, AtomicWriteKeepsModeAndWritesThroughLinks) {
    writeBytes(file("shared.cas"), "old");
    stdfs::permissions(file("shared.cas"), stdfs::perms(0640));
    ASSERT_TRUE(replace(file("shared.cas"), "new").ok());
    EXPECT_EQ(permsOf(file("shared.cas")), stdfs::perms(0640));
    EXPECT_EQ(readBytes(file("shared.cas")), "new");

    writeBytes(file("Real/real.cas"), "old");
    stdfs::permissions(file("Real/real.cas"), stdfs::perms(0600));
    stdfs::create_symlink(file("Real/real.cas"), file("link.cas"));
    stdfs::create_symlink("link.cas", file("chain.cas"));
    ASSERT_TRUE(replace(file("chain.cas"), "through").ok());
    EXPECT_TRUE(stdfs::is_symlink(file("chain.cas")));
    EXPECT_TRUE(stdfs::is_symlink(file("link.cas")));
    EXPECT_EQ(readBytes(file("Real/real.cas")), "through");
    EXPECT_EQ(permsOf(file("Real/real.cas")), stdfs::perms(0600));
    EXPECT_EQ(entriesOf(file("Real")), (std::vector<std::string>{"real.cas"}));

    test::TempDir elsewhere;
    writeBytes(elsewhere.file("real.cas"), "old");
    stdfs::create_symlink(elsewhere.file("real.cas"), file("out.cas"));
    EXPECT_EQ(replace(file("out.cas"), "new").fault, Fault::Outside);
    EXPECT_EQ(snapshot(elsewhere.path()), (std::map<std::string, std::string>{{elsewhere.file("real.cas"), "old"}}));
}

// A failed write says why, keeps the previous file as it was and leaves no
// temporary file behind.
TEST_P(PathWrite, FailedAtomicWriteKeepsTheOldFile) {
    writeBytes(file("keep.cas"), "old");
    stdfs::create_directory(file("Folder.cas"));
    const std::string targets[] = {
        file("missing/x.cas"),   // parent folder missing
        file("keep.cas/x.cas"),  // parent is a file
        file("Folder.cas"),      // a folder stands where the file would go
    };
    for (const auto& target : targets) {
        const fs::Outcome o = replace(target, "new");
        EXPECT_FALSE(o.ok()) << target;
        EXPECT_FALSE(o.why.empty()) << target;
    }
    EXPECT_EQ(readBytes(file("keep.cas")), "old");
    EXPECT_EQ(entriesOf(folder), (std::vector<std::string>{"Folder.cas", "keep.cas"}));
    EXPECT_TRUE(entriesOf(file("Folder.cas")).empty());
}

TEST_P(PathWrite, FailedAtomicWriteIntoReadOnlyFolderKeepsTheOldFile) {
    stdfs::create_directory(file("ro"));
    writeBytes(file("ro/keep.cas"), "old");
    stdfs::permissions(file("ro"), stdfs::perms::owner_read | stdfs::perms::owner_exec);
    if (::access(file("ro").c_str(), W_OK) == 0) {
        stdfs::permissions(file("ro"), stdfs::perms::owner_all);
        GTEST_SKIP() << "this user may write into read-only folders";
    }
    const fs::Outcome o = replace(file("ro/keep.cas"), "new");
    EXPECT_FALSE(o.ok());
    EXPECT_FALSE(o.why.empty());
    stdfs::permissions(file("ro"), stdfs::perms::owner_all);
    EXPECT_EQ(readBytes(file("ro/keep.cas")), "old");
    EXPECT_EQ(entriesOf(file("ro")), (std::vector<std::string>{"keep.cas"}));
}

// Root replaces a file of another user: the new file is that user's, in
// that group, with the same mode, set-id bits included. A user who may not
// give a file away still replaces it, and it becomes the user's own.
TEST_P(PathWrite, ReplacedFileKeepsAForeignOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    // Ids that no account of the machine needs to have.
    constexpr uid_t kOwner = 4321;
    constexpr gid_t kGroup = 8765;
    const std::string path = file("shared.cas");
    writeBytes(path, "old");
    ASSERT_EQ(::chown(path.c_str(), kOwner, kGroup), 0);
    ASSERT_EQ(::chmod(path.c_str(), 06750), 0);
    const fs::Outcome o = replace(path, "new");
    ASSERT_TRUE(o.ok()) << o.why;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kOwner);
    EXPECT_EQ(st.st_gid, kGroup);
    EXPECT_EQ(st.st_mode & 07777, 06750u);
    EXPECT_EQ(readBytes(path), "new");
    EXPECT_EQ(entriesOf(folder), (std::vector<std::string>{"shared.cas"}));

    // The same replace by an ordinary user ("nobody") whom the file's bits
    // let write it, in a child process.
    const std::string theirs = file("theirs.cas");
    writeBytes(theirs, "old");
    ASSERT_EQ(::chown(theirs.c_str(), kOwner, kGroup), 0);
    ASSERT_EQ(::chmod(theirs.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    constexpr uid_t kNobody = 65534;
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
        if (::access(folder.c_str(), W_OK | X_OK) != 0) ::_exit(2);
        ::_exit(replace(theirs, "mine").ok() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "the temporary folder is closed to other users";
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_EQ(::stat(theirs.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNobody);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    EXPECT_EQ(readBytes(theirs), "mine");
}

// A file whose bits do not let this user write it, owned by another user
// and group (0640), in a folder the user may write: no write replaces it,
// though the folder would let a new file take its name. Each says why,
// naming it, and the probe a writer makes first says the same; the file
// keeps its bytes, inode, owner, group and mode, and no temporary is left.
// Root may write any file, so as root the writes are made by "nobody" in a
// child process; an ordinary user tries a file of its own made read-only.
TEST_P(PathWrite, AFileThisUserMayNotWriteIsLeftAsItIs) {
    const std::string theirs = file("theirs.cas");
    writeBytes(theirs, "old");
    writeBytes(file("source.txt"), "new");
    test::makeNotWritable({theirs}, {folder});
    const test::FileState before = test::stateOf(theirs);
    const test::ChildEnd end = test::asUserWhoMayNotWrite([&] {
        const std::string why = "\"theirs.cas\" may not be written: its permissions do not let this user change it.";
        const fs::Place place = fs::placeOfPath(theirs);
        const fs::Outcome outcomes[] = {
            fs::checkBeneath(place),
            replace(theirs, "new"),
            plain(theirs, "new"),
            fs::copyBeneath(fs::placeOfPath(file("source.txt")), place),
        };
        for (int k = 0; k < static_cast<int>(std::size(outcomes)); ++k)
            if (outcomes[k].fault != Fault::NotWritable || outcomes[k].why != why) return k + 1;
        return 0;
    });
    EXPECT_TRUE(end.succeeded()) << end << " (the outcome, from 1, not refused as the file's)";
    EXPECT_EQ(test::stateOf(theirs), before);
    EXPECT_EQ(entriesOf(folder), (std::vector<std::string>{"source.txt", "theirs.cas"}));
}

// A write beyond the process's file-size limit fails as one to a full disk
// does, whatever the signal's disposition was: the process lives to say so,
// a replaced file keeps its old bytes, a trace's part written is not left
// to pass for the whole, and no temporary file is left. Made in a child
// process under a limit of 1 KiB, with SIGXFSZ at its default, which ends a
// process.
TEST_P(PathWrite, AWriteBeyondTheFileSizeLimitFailsAndTheProcessLives) {
    test::TempDir sources;
    const std::string big(4096, 'n');
    writeBytes(sources.file("big.txt"), big);
    struct Row {
        const char* what;
        std::function<fs::Outcome(const std::string& path)> write;
        const char* left;  // what the old file holds afterwards; nullptr: no file
    };
    const Row rows[] = {
        {"replace", [&](const std::string& path) { return replace(path, big); }, "old"},
        {"copy",
         [&](const std::string& path) {
             return fs::copyBeneath(fs::placeOfPath(sources.file("big.txt")), fs::placeOfPath(path));
         },
         "old"},
        {"plain write", [&](const std::string& path) { return plain(path, big); }, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string path = file("case.cas");
        writeBytes(path, "old");
        const test::ChildEnd end = test::inChild([&] {
            test::limitFileSize(1024);
            const fs::Outcome o = row.write(path);
            return o.ok() ? 1 : o.fault == Fault::Failed && o.why == "File too large" ? 0 : 2;
        });
        EXPECT_TRUE(end.succeeded()) << end << " (1: written; 2: another failure)";
        if (row.left) {
            EXPECT_EQ(readBytes(path), row.left);
            EXPECT_EQ(entriesOf(folder), (std::vector<std::string>{"case.cas"}));
        } else {
            EXPECT_TRUE(entriesOf(folder).empty()) << ::testing::PrintToString(entriesOf(folder));
        }
        stdfs::remove(path);
    }
}

// The replace writes a new file: another name of the old one (a hard link)
// keeps the old bytes.
TEST_P(PathWrite, AtomicWriteDoesNotKeepAHardLink) {
    writeBytes(file("case.cas"), "old");
    stdfs::create_hard_link(file("case.cas"), file("other.cas"));
    ASSERT_TRUE(replace(file("case.cas"), "new").ok());
    EXPECT_EQ(readBytes(file("case.cas")), "new");
    EXPECT_EQ(readBytes(file("other.cas")), "old");
}

// Plain output leaves exactly its own bytes, so a shorter text leaves
// nothing of a longer one, and no other file; a failure says why.
TEST_P(PathWrite, PlainWriteLeavesExactlyTheNewBytes) {
    const std::string path = file("out_NPP.txt");
    for (const std::string& bytes : {std::string("a longer first text\r\n"), std::string("short\r\n"),
                                     std::string(), std::string(100000, 'x') + "\r\n", std::string("end\r\n")}) {
        const fs::Outcome o = plain(path, bytes);
        ASSERT_TRUE(o.ok()) << o.why;
        EXPECT_EQ(readBytes(path), bytes);
    }
    EXPECT_EQ(entriesOf(folder), (std::vector<std::string>{"out_NPP.txt"}));

    stdfs::create_directory(file("Folder.txt"));
    for (const std::string& target : {file("missing/x.txt"), file("out_NPP.txt/x.txt"), file("Folder.txt")}) {
        const fs::Outcome o = plain(target, "new");
        EXPECT_FALSE(o.ok()) << target;
        EXPECT_FALSE(o.why.empty()) << target;
    }
}

// A plain write and a copy put a new file in place: under a name whose
// file has another name too (here outside the folder), reached directly,
// through a folder link or (for the plain write) a last name that is a link
// staying inside, the other name keeps its file and bytes, the new file
// takes the old one's mode, and no temporary file is left. A file with one
// name gets a new file as well, so no name raced in later can share it.
TEST_P(PathWrite, APlainWriteOrACopyPutsANewFileInPlace) {
    test::TempDir sources;
    const std::string source = sources.file("plot.txt");
    using Write = std::function<fs::Outcome(const std::string& path, const std::string& bytes)>;
    struct Kind {
        const char* what;
        Write write;
        bool followsLastLink;
    };
    const Kind kinds[] = {
        {"plain write", [](const std::string& path, const std::string& bytes) { return plain(path, bytes); }, true},
        {"copy",
         [&](const std::string& path, const std::string& bytes) {
             writeBytes(source, bytes);
             return fs::copyBeneath(fs::placeOfPath(source), fs::placeOfPath(path));
         },
         false},
    };
    struct Way {
        std::string name;     // written
        std::string reached;  // the file it leads to
        bool lastIsLink;
    };
    const Way ways[] = {{"out_NPP.txt", "out_NPP.txt", false},
                        {"Via/real.txt", "Keep/real.txt", false},
                        {"out_H2S.txt", "Keep/real.txt", true}};
    for (const Kind& k : kinds) {
        for (const Way& w : ways) {
            if (w.lastIsLink && !k.followsLastLink) continue;
            SCOPED_TRACE(std::string(k.what) + " " + w.name);
            stdfs::remove_all(folder);
            stdfs::create_directories(file("Keep"));
            stdfs::create_directory_symlink("Keep", file("Via"));
            test::TempDir elsewhere;
            writeBytes(elsewhere.file("victim"), "keep");
            stdfs::permissions(elsewhere.file("victim"), stdfs::perms(0640));
            stdfs::create_hard_link(elsewhere.file("victim"), file(w.reached));
            if (w.lastIsLink) stdfs::create_symlink(file(w.reached), file(w.name));

            const fs::Outcome o = k.write(file(w.name), "trace\r\n");
            ASSERT_TRUE(o.ok()) << o.why;
            EXPECT_EQ(snapshot(elsewhere.path()), (std::map<std::string, std::string>{{elsewhere.file("victim"), "keep"}}));
            EXPECT_EQ(stdfs::hard_link_count(elsewhere.file("victim")), 1u);
            EXPECT_EQ(readBytes(file(w.reached)), "trace\r\n");
            EXPECT_EQ(stdfs::hard_link_count(file(w.reached)), 1u);
            EXPECT_EQ(permsOf(file(w.reached)), stdfs::perms(0640));
            EXPECT_EQ(stdfs::is_symlink(file(w.name)), w.lastIsLink);

            // Once the file has one name, the next write still puts a new one
            // in place: the old file, held open (so its inode cannot be taken
            // again by the new one), keeps its bytes.
            const int held = ::open(file(w.reached).c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(held, 0);
            struct stat before {}, after {};
            ASSERT_EQ(::fstat(held, &before), 0);
            ASSERT_TRUE(k.write(file(w.name), "again").ok());
            ASSERT_EQ(::stat(file(w.reached).c_str(), &after), 0);
            EXPECT_NE(after.st_ino, before.st_ino);
            char old[16] = {};
            EXPECT_EQ(::pread(held, old, sizeof old, 0), 7);
            EXPECT_EQ(std::string(old), "trace\r\n");
            ::close(held);
            EXPECT_EQ(readBytes(file(w.reached)), "again");
            EXPECT_EQ(permsOf(file(w.reached)), stdfs::perms(0640));
            std::vector<std::string> top{"Keep", "Via"};
            if (w.reached == w.name || w.lastIsLink) top.push_back(w.name);
            std::sort(top.begin(), top.end());
            EXPECT_EQ(entriesOf(folder), top);
            EXPECT_EQ(entriesOf(file("Keep")),
                      w.reached == w.name ? std::vector<std::string>{} : std::vector<std::string>{"real.txt"});
        }
    }
}

// A second thread links a file outside the folder under the target's name
// and removes the name again, over and over, while traces are written and
// copied there: whatever the moment the name changes, the outside file
// never gets a byte. A copy renames its file over the name and always
// succeeds; a trace removes the old name and makes its file exclusively, so
// a name linked again in between is refused, and says so, never written
// through.
TEST_P(PathWrite, ANameLinkedAndUnlinkedMeanwhileGetsNothingWrittenOutside) {
    test::TempDir elsewhere, sources;
    const std::string victim = elsewhere.file("victim");
    writeBytes(victim, "keep");
    const std::string source = sources.file("plot.txt");
    writeBytes(source, "plot data\r\n");
    const std::string trace(4096, 't');
    using Write = std::function<fs::Outcome(const std::string& path)>;
    struct Row {
        const char* name;
        Write write;
        bool mayBeRefused;
    };
    const Row rows[] = {
        {"out_NPP.txt", [&](const std::string& path) { return plain(path, trace); }, true},
        {"plot_hyd.txt",
         [&](const std::string& path) { return fs::copyBeneath(fs::placeOfPath(source), fs::placeOfPath(path)); },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string target = file(row.name);
        const std::string refused =
            "\"" + std::string(row.name) + "\" appeared again while it was being written and was left as it is.";
        long written = 0;
        const long done = test::writeWhileALinkerRaces(victim, target, 1s, [&] {
            const fs::Outcome o = row.write(target);
            if (o.ok()) {
                ++written;
                return true;
            }
            EXPECT_TRUE(row.mayBeRefused) << o.why;
            EXPECT_EQ(o.why, refused);
            return row.mayBeRefused && o.why == refused;
        });
        EXPECT_GT(written, 0) << "of " << done;
        EXPECT_EQ(snapshot(elsewhere.path()), (std::map<std::string, std::string>{{victim, "keep"}}));
        EXPECT_EQ(stdfs::hard_link_count(victim), 1u);
        std::vector<std::string> left = entriesOf(folder);
        EXPECT_TRUE(left.empty() || left == std::vector<std::string>{row.name}) << ::testing::PrintToString(left);
        stdfs::remove(target);
    }
}

// A replace killed midway (here as it writes beyond the file size limit,
// by a handler of the signal that ends the process there) leaves the old
// file whole and its temporary beside it. The tidying of the next start
// knows that name for a replace's own and removes it, and nothing of
// another name.
TEST_P(PathWrite, AKilledReplaceLeavesATemporaryThatTheTidyingRemoves) {
    writeBytes(file("case.cas"), "old");
    writeBytes(file("notes.tmp"), "mine");
    constexpr int kKilled = 7;
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const rlimit none{0, 0}, small{4096, 4096};
        ::setrlimit(RLIMIT_CORE, &none);
        ::signal(SIGXFSZ, [](int) { ::_exit(kKilled); });
        ::setrlimit(RLIMIT_FSIZE, &small);
        (void)replace(file("case.cas"), std::string(65536, 'n'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kKilled) << "the replace was to be killed midway";
    EXPECT_EQ(readBytes(file("case.cas")), "old");
    std::vector<std::string> left = entriesOf(folder);
    ASSERT_EQ(left.size(), 3u) << ::testing::PrintToString(left);
    const std::string temporary = left[0];
    EXPECT_EQ(left, (std::vector<std::string>{temporary, "case.cas", "notes.tmp"}));
    EXPECT_TRUE(fs::isTemporaryName(temporary)) << temporary;

    EXPECT_EQ(fs::removeLeftoverTemporaries(fs::Place{folder, "", ""}, 0), 1);
    EXPECT_EQ(entriesOf(folder), (std::vector<std::string>{"case.cas", "notes.tmp"}));
    EXPECT_EQ(readBytes(file("case.cas")), "old");
}

// Only the names the replace gives its temporaries (six small letters or
// digits), and those the engines' traces once had (up to ten digits), are
// a leftover's; a name that merely looks like one is the user's.
TEST(TemporaryName, OnlyTheProgramsOwnTemporaryNamesCount) {
    const std::pair<const char*, bool> names[] = {
        {".ovixk3m9q2.tmp", true},   {".ovix000000.tmp", true},    {".ovix7.tmp", true},
        {".ovix1234567890.tmp", true}, {".ovix.tmp", false},        {".ovix12.tmpx", false},
        {"ovix1.tmp", false},        {"notes.tmp", false},         {".ovixK3m9q2.tmp", false},
        {".ovixk3m9q.tmp", false},   {".ovixk3m9q2x.tmp", false},  {".ovix12345678901.tmp", false},
        {"x.ovix12.tmp", false},     {".ovix12.tmp.bak", false},   {".ovix-12.tmp", false},
        {".ovix12 .tmp", false},     {".OVIX12.tmp", false},       {".ovix12.TMP", false},
    };
    for (const auto& [name, temporary] : names) EXPECT_EQ(fs::isTemporaryName(name), temporary) << name;
}

}  // namespace
}  // namespace ovix
