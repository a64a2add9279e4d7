// Every writer of the program's own files, driven at a temporary program
// folder in which a hostile archive has planted links and FIFOs: a link
// leading out (to a file or to none) or a folder on the way replaced by one
// is refused with the writer's message; a link staying inside is written
// through; a FIFO is refused (the batch runner's Copy stops there; its Del
// removes it as the name it is). Nothing outside ever changes and no call
// blocks. Then the same writers given a file this user may not
// write, and raced by a thread that swaps their folder for a link leading
// out.
//
// The run traces and the engines' own traces have their tables beside the
// run's and the engines' tests.

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "calc/ui/pdf_report.h"
#include "common/child_process.h"
#include "common/planted_links.h"
#include "common/scripted_prompter.h"
#include "common/temp_dir.h"
#include "files/case_file.h"
#include "files/currency_list.h"
#include "files/library.h"
#include "legacy/batch_files.h"
#include "legacy/legacy_cases.h"
#include "legacy/ui/older_road.h"
#include "model/app_state.h"
#include "platform/beneath.h"
#include "platform/qt/pdf_writer.h"

namespace ovix {
namespace {

namespace stdfs = std::filesystem;
using namespace std::chrono_literals;
using test::Plant;

constexpr Plant kPlants[] = {Plant::TargetLinkOut, Plant::DanglingLinkOut, Plant::FolderLinkOut, Plant::LinkInside,
                             Plant::Fifo};

// A program folder as the program lays it out, with the older road's
// outside programs played by stand-ins, and a folder outside it.
struct Program {
    Program() {
        root = stdfs::canonical(dir.path()).string();
        out = stdfs::canonical(outsideDir.path()).string();
        for (Facility f : kAllFacilities) stdfs::create_directories(root + "/DataBase/" + std::string(tag(f)) + "/A");
        for (const char* folder : {"CaseFile", "EXEMODULE", "Post", "Keep"}) stdfs::create_directories(root + "/" + folder);
        for (const auto& [standIn, as] : {std::pair{"npp", "EXEMODULE/OVIX_NPP.EXE"}, {"hgp", "EXEMODULE/OVIX_HGP.EXE"},
                                          {"post", "Post/OVIX_Post.exe"}})
            stdfs::copy_file(std::string(OVIX_STAND_INS) + "/ovix_stand_in_" + standIn, root + "/" + as);
        st.programFolder = root;
        for (Facility f : kAllFacilities) st.libName(f) = "A";
    }

    test::TempDir dir, outsideDir;
    std::string root, out;
    std::unique_ptr<CaseModel> m = test::smallOlderRoadCase();
    AppState st;
    test::ScriptedPrompter p;
};

// The report's page as a new case shows it: the finance boxes and the
// caption row of each grid.
class PlainSource : public ReportSource {
public:
    std::string boxText(ReportBox) const override { return "1"; }
    int facilityGridRows(Facility) const override { return 1; }
    ReportRow facilityGridRow(Facility, int) const override { return {"Parameter", "Value"}; }
    bool resultsVisible() const override { return false; }
    bool caseAsEstimated() const override { return true; }
};

// What a row expects: the message the writer shows (among the others it may
// show), and whether the link staying inside was written through.
struct Expect {
    std::string message;
    bool written = false;
};

struct Writer {
    const char* what;
    std::string target;  // relative to the program folder
    std::string folder;  // the folder on its way that a row replaces, or none
    std::string inside;  // where the link staying inside leads
    // Writes; the messages shown, or the error it gave back, are in p.
    std::function<void(Program&)> write;
    std::function<Expect(Plant, const std::string& root)> expect;
};

bool yes(const std::string&) { return true; }

std::string libraryFileOutside(const std::string& file, const std::string& folder) {
    return "The library file \"" + file + "\" cannot be written.\rIt lies outside the program's folder " + folder +
           ".\r\rNothing was written.";
}

// A FIFO under the name is no earlier file: the message does not say one was kept.
std::string notWritten(const std::string& path, const std::string& why) {
    return "The file could not be written:\r" + path + "\r" + why +
           "\r\rNothing was written.\r\rPlease check the folder and the file name.";
}

// A library writer: refused as its file or as its entry lying outside, a
// FIFO refused as no regular file.
std::function<Expect(Plant, const std::string&)> libraryExpect(const std::string& target, const std::string& folder,
                                                               const std::string& folderMessage) {
    return [=](Plant plant, const std::string& root) -> Expect {
        const std::string file = stdfs::path(target).filename();
        switch (plant) {
            case Plant::TargetLinkOut:
            case Plant::DanglingLinkOut: return {libraryFileOutside(file, folder)};
            case Plant::FolderLinkOut: return {folderMessage};
            case Plant::LinkInside: return {"", true};
            case Plant::Fifo: return {notWritten(root + "/" + target, "\"" + file + "\" is not a regular file.")};
        }
        return {};
    };
}

// The older road's file: "The file could not be written", naming it and why.
std::function<Expect(Plant, const std::string&)> roadExpect(const std::string& target) {
    return [=](Plant plant, const std::string& root) -> Expect {
        const std::string file = stdfs::path(target).filename();
        const std::string head = "The file could not be written:\r" + root + "/" + target + "\r\"" + file + "\" ";
        if (plant == Plant::LinkInside) return {"", true};
        if (plant == Plant::Fifo) return {head + "is not a regular file."};
        return {head + "lies outside its folder " + root + "."};
    };
}

// The batch runner refuses a last name that is a link, inside or not, and
// a folder leading out; a FIFO under a Copy's target stops it, one under a
// Del's is removed as the name it is.
std::function<Expect(Plant, const std::string&)> batchExpect(const std::string& line) {
    return [=](Plant plant, const std::string&) -> Expect {
        if (plant == Plant::Fifo)
            return {line.rfind("Copy ", 0) == 0 ? "a target that is not a regular file: " + line : std::string()};
        if (plant == Plant::FolderLinkOut) return {"a folder leading out of the program folder: " + line};
        return {"a path ending in a link: " + line};
    };
}

std::string winPath(const std::string& root, const std::string& rest) { return root + "\\" + rest; }

void runOlderRoad(Program& g, bool storeUnderATypedName) {
    g.st.NewCaseMode = storeUnderATypedName;
    g.p.queueAnswer(storeUnderATypedName ? MsgAnswer::Yes : MsgAnswer::No);  // store the case
    g.p.queueAnswer(MsgAnswer::No);                                          // not the default name
    g.p.queueInput("x");
    g.p.queueAnswer(MsgAnswer::Yes);  // overwrite x.dbf where it exists
    ExecuteExternalModules({*g.m, g.st, g.p, g.root, nullptr, [] {}});
}

void runBatch(Program& g, const std::string& line) {
    test::writeBytes(g.root + "/inp_npp.txt", "input");
    test::writeBytes(g.root + "/Run.BAT", line + "\r\n");
    if (const auto why = runBatchFile(g.root, g.root + "/Run.BAT", nullptr)) g.p.message(*why, MsgIcon::None);
}

// The batch runner's Copy of the road's input into the module folder.
std::string copyLineIn(const std::string& rootForLines) {
    return "Copy \"" + winPath(rootForLines, "inp_npp.txt") + "\" \"" +
           winPath(rootForLines, "EXEMODULE\\NPP_INPUT.txt") + "\"";
}

std::vector<Writer> writers(const std::string& rootForLines) {
    const std::string copyLine = copyLineIn(rootForLines);
    const std::string delLine = "Del \"" + winPath(rootForLines, "EXEMODULE\\plot_hyd.txt") + "\"";
    const std::string entryOutside = "The library name \"A\" cannot be used.\rIts folder lies outside the NPP library.";
    return {
        {"capital section", "DataBase/NPP/A/A_CCNPP.dbf", "DataBase/NPP/A", "DataBase/NPP/Keep/real.dbf",
         [](Program& g) { UpdateCapCostDatabase(*g.m, g.st, Facility::NPP, g.p, yes); },
         libraryExpect("DataBase/NPP/A/A_CCNPP.dbf", "DataBase/NPP", entryOutside)},
        {"time schedule", "DataBase/NPP/A/A_TSNPP.dbf", "DataBase/NPP/A", "DataBase/NPP/Keep/real.dbf",
         [](Program& g) { UpdateTimeSchDatabase(*g.m, g.st, Facility::NPP, g.p, yes, [] { return true; }); },
         libraryExpect("DataBase/NPP/A/A_TSNPP.dbf", "DataBase/NPP", entryOutside)},
        {"facility data", "DataBase/NPP/A/A_FD.dbf", "DataBase/NPP/A", "DataBase/NPP/Keep/real.dbf",
         [](Program& g) { UpdateTimeSchDatabase(*g.m, g.st, Facility::NPP, g.p, yes, [] { return true; }); },
         libraryExpect("DataBase/NPP/A/A_FD.dbf", "DataBase/NPP", entryOutside)},
        {"general cost", "DataBase/A-A-A_GCNPP.dbf", "DataBase", "DataBase/Keep/real.dbf",
         [](Program& g) { UpdateCostGenDatabase(*g.m, g.st, g.p, yes); },
         libraryExpect("DataBase/A-A-A_GCNPP.dbf", "DataBase", libraryFileOutside("A-A-A_GCNPP.dbf", "DataBase"))},
        {"currency list", "DataBase/CurList.dbf", "DataBase", "DataBase/Keep/real.dbf",
         [](Program& g) {
             std::string error;
             if (!WriteCurrencyList(g.root, {"USD"}, {"1"}, &error)) g.p.message(error, MsgIcon::None);
         },
         [](Plant plant, const std::string& root) -> Expect {
             if (plant == Plant::LinkInside) return {"", true};
             if (plant == Plant::Fifo)
                 return {root + "/DataBase/CurList.dbf\r\"CurList.dbf\" is not a regular file."};
             return {libraryFileOutside("CurList.dbf", "DataBase")};
         }},
        // A path chosen in a file dialog: its folder is the one chosen.
        {"case file", "CaseFile/x.cas", "", "CaseFile/Keep/real.cas",
         [](Program& g) { WriteCaseFile(g.root + "/CaseFile/x.cas", *g.m, g.p); },
         [](Plant plant, const std::string& root) -> Expect {
             const std::string head = "The case could not be stored:\r" + root + "/CaseFile/x.cas\r\"x.cas\" ";
             // Only a link to a file says a file was kept: a dangling link or
             // a FIFO held none.
             const std::string tail = std::string(plant == Plant::TargetLinkOut
                                                      ? "\r\rAn earlier file of that name is unchanged."
                                                      : "\r\rNothing was written.") +
                                      "\r\rPlease check the folder and the file name.";
             if (plant == Plant::LinkInside) return {"", true};
             if (plant == Plant::Fifo) return {head + "is not a regular file." + tail};
             return {head + "lies outside its folder " + root + "/CaseFile." + tail};
         }},
        {"report", "report.pdf", "", "Keep/real.pdf",
         [](Program& g) {
             QtPdfLayer pdf;
             CostBreakupState s;
             WritePdfReport(g.root + "/report.pdf", PlainSource(), *g.m, s, pdf, g.p);
         },
         [](Plant plant, const std::string& root) -> Expect {
             if (plant == Plant::LinkInside) return {"", true};
             const std::string why = plant == Plant::Fifo ? "\"report.pdf\" is not a regular file."
                                                          : "\"report.pdf\" lies outside its folder " + root + ".";
             // As for the case: only a link to a file held one.
             const std::string kept = plant == Plant::TargetLinkOut ? "An earlier file of that name is unchanged."
                                                                    : "Nothing was written.";
             return {"The report could not be written to\r" + root + "/report.pdf\r\r" + why + "\r\r" + kept +
                     "\r\rPlease check the folder and the file name."};
         }},
        {"older road input file", "inp_NPP.txt", "", "Keep/real.txt", [](Program& g) { runOlderRoad(g, false); },
         roadExpect("inp_NPP.txt")},
        {"older road batch file", "EXEMODULE/N.BAT", "EXEMODULE", "Keep/real.bat",
         [](Program& g) { runOlderRoad(g, false); }, roadExpect("EXEMODULE/N.BAT")},
        {"case under a typed name", "CaseFile/x.dbf", "CaseFile", "Keep/real.dbf",
         [](Program& g) { runOlderRoad(g, true); }, roadExpect("CaseFile/x.dbf")},
        // Its folder is the case's, refused with the case above.
        {"its facility-data file", "CaseFile/x_NPP_FD.dbf", "", "Keep/real.dbf",
         [](Program& g) { runOlderRoad(g, true); }, roadExpect("CaseFile/x_NPP_FD.dbf")},
        {"batch runner Copy", "EXEMODULE/NPP_INPUT.txt", "EXEMODULE", "Keep/real.txt",
         [copyLine](Program& g) { runBatch(g, copyLine); }, batchExpect(copyLine)},
        {"batch runner Del", "EXEMODULE/plot_hyd.txt", "EXEMODULE", "Keep/real.txt",
         [delLine](Program& g) { runBatch(g, delLine); }, batchExpect(delLine)},
    };
}

// One writer a test, so that the slow ones (the older road runs its
// programs) run beside the others.
class WriterTable : public ::testing::TestWithParam<std::size_t> {};

TEST_P(WriterTable, EachPlantIsRefusedOrWrittenInside) {
    for (Plant plant : kPlants) {
        Program g;
        // The writers name the program folder in their batch lines; each
        // row has a folder of its own, so they are made again for it.
        const Writer writer = writers(g.root)[GetParam()];
        if (plant == Plant::FolderLinkOut && writer.folder.empty()) continue;
        SCOPED_TRACE(std::string(writer.what) + ", " + test::plantName(plant));
        test::plant(plant, g.root, g.out, writer.target, writer.folder, writer.inside);
        const auto before = test::snapshot(g.out);
        test::finishesWithin(20s, [&] { writer.write(g); }, {g.root + "/" + writer.target});
        const Expect expect = writer.expect(plant, g.root);
        if (!expect.message.empty()) {
            const std::vector<std::string> texts = g.p.texts();
            EXPECT_NE(std::find(texts.begin(), texts.end(), expect.message), texts.end())
                << "expected: " << expect.message << "\nshown:\n"
                << ::testing::PrintToString(texts);
        }
        if (expect.written) {
            EXPECT_NE(test::readBytes(g.root + "/" + writer.inside), "keep");
            EXPECT_TRUE(stdfs::is_symlink(g.root + "/" + writer.target));
        }
        EXPECT_EQ(test::snapshot(g.out), before);
    }
}

std::string writerName(const ::testing::TestParamInfo<std::size_t>& info) {
    std::string name;
    bool upper = true;
    for (char c : std::string(writers("")[info.param].what)) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Writers, WriterTable, ::testing::Range<std::size_t>(0, writers("").size()), writerName);

// What each writer says of a target whose permissions keep this user from
// writing it: the library's writers as their check says it, the case and
// the older road's files and the report naming the file and why, the batch
// runner's Copy stopping at its line.
std::string notWritableMessage(const Writer& w, const std::string& root) {
    const std::string what = w.what;
    const std::string file = stdfs::path(w.target).filename();
    const std::string why = "\"" + file + "\" may not be written: its permissions do not let this user change it.";
    if (what == "batch runner Copy") return "a target this user may not write: " + copyLineIn(root);
    if (what == "report")
        return "The report could not be written to\r" + root + "/" + w.target + "\r\r" + why +
               "\r\rAn earlier file of that name is unchanged.\r\rPlease check the folder and the file name.";
    if (what == "case file")
        return "The case could not be stored:\r" + root + "/" + w.target + "\r" + why +
               "\r\rAn earlier file of that name is unchanged.\r\rPlease check the folder and the file name.";
    if (w.target.rfind("DataBase/", 0) == 0)
        return "The library file \"" + file +
               "\" cannot be written.\rIts permissions do not let this user change it.\r\rNothing was written.";
    return "The file could not be written:\r" + root + "/" + w.target + "\r" + why;
}

// The title a writer's own message gives a target this user may not write:
// the library's writers name the fault; the others keep the title of every
// failed write of theirs. None calls it an invalid name.
std::string notWritableTitle(const Writer& w) {
    const std::string what = w.what;
    if (what == "report" || what == "case file") return "Warning message";
    if (w.target.rfind("DataBase/", 0) == 0 && what != "currency list") return "Write not permitted";
    // The older road's messages, with the program's title, and the tests'
    // own for the currency list and the batch runner, which give back a text.
    return kProgramTitle;
}

// A target of another user and group (0640) in folders this user may write:
// each writer leaves it as it is (bytes, inode, owner, group and mode) and
// says so, naming it, under a title that does not blame the name. Root may
// write any file, so as root the writer runs as "nobody" in a child
// process; an ordinary user meets a file of its own made read-only. Nothing
// is written in its place, nor beside it.
class NotWritableTable : public ::testing::TestWithParam<std::size_t> {};

TEST_P(NotWritableTable, TheTargetIsLeftAsItIsAndSaidSo) {
    Program g;
    const Writer writer = writers(g.root)[GetParam()];
    const std::string expected = notWritableMessage(writer, g.root);
    const std::string title = notWritableTitle(writer);
    const std::string target = g.root + "/" + writer.target;
    test::writeBytes(target, "keep");
    test::makeNotWritable({target}, {g.root});
    const test::FileState before = test::stateOf(target);
    const test::ChildEnd end = test::asUserWhoMayNotWrite([&] {
        writer.write(g);
        for (const test::RecordedMessage& m : g.p.messages)
            if (m.text == expected) {
                if (m.title == title) return 0;
                std::fprintf(stderr, "expected the title \"%s\", shown \"%s\"\n", title.c_str(), m.title.c_str());
                return 2;
            }
        std::fprintf(stderr, "expected: %s\nshown:\n%s\n", expected.c_str(),
                     ::testing::PrintToString(g.p.texts()).c_str());
        return 1;
    });
    EXPECT_TRUE(end.succeeded()) << end << " (1: not said; 2: under another title)";
    EXPECT_EQ(test::stateOf(target), before);
    for (const auto& e : stdfs::recursive_directory_iterator(g.root))
        EXPECT_FALSE(fs::isTemporaryName(e.path().filename().string())) << e.path();
}

// Every writer but the batch runner's Del, which replaces no file.
std::vector<std::size_t> replacingWriters() {
    std::vector<std::size_t> rows;
    const std::vector<Writer> all = writers("");
    for (std::size_t k = 0; k < all.size(); ++k)
        if (std::string(all[k].what) != "batch runner Del") rows.push_back(k);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Writers, NotWritableTable, ::testing::ValuesIn(replacingWriters()), writerName);

// Swaps a folder with a link of the same folder leading out, back and forth,
// for as long as it lives.
class Swapper {
public:
    Swapper(std::string a, std::string b) : a_(std::move(a)), b_(std::move(b)), thread_([this] { run(); }) {}
    ~Swapper() {
        stop_ = true;
        thread_.join();
    }
    long swaps() const { return swaps_; }

private:
    void run() {
        while (!stop_)
            if (::renameat2(AT_FDCWD, a_.c_str(), AT_FDCWD, b_.c_str(), RENAME_EXCHANGE) == 0) ++swaps_;
    }
    std::string a_, b_;
    std::atomic<bool> stop_{false};
    std::atomic<long> swaps_{0};
    std::thread thread_;
};

// The library's kind folder swapped with a link to a look-alike outside while
// entry folders are made and written 200 times: nothing is ever made or
// written outside.
TEST(WritersBeneath, AKindFolderSwappedForALinkLeadsNoWriteOut) {
    Program g;
    stdfs::create_directories(g.out + "/NPP/A");
    test::writeBytes(g.out + "/NPP/A/A_CCNPP.dbf", "keep");
    stdfs::create_directory_symlink(g.out + "/NPP", g.root + "/DataBase/NPP.swap");
    const auto before = test::snapshot(g.out);
    long swaps = 0;
    test::finishesWithin(60s, [&] {
        Swapper swapper(g.root + "/DataBase/NPP", g.root + "/DataBase/NPP.swap");
        for (int k = 0; k < 200; ++k) {
            g.st.libName(Facility::NPP) = "E" + std::to_string(k);
            g.p.clear();
            if (CreateLibraryEntryFolder(g.root, Facility::NPP, g.st.libName(Facility::NPP), g.p))
                UpdateCapCostDatabase(*g.m, g.st, Facility::NPP, g.p, yes);
        }
        swaps = swapper.swaps();
    });
    EXPECT_GT(swaps, 0);
    EXPECT_EQ(test::snapshot(g.out), before);
}

// The batch runner's module folder swapped with a link leading out while a
// batch of a Del and a Copy runs 200 times: nothing outside is ever written
// or removed.
TEST(WritersBeneath, AModuleFolderSwappedForALinkLeadsNoCopyOrDelOut) {
    Program g;
    stdfs::create_directories(g.out + "/EXEMODULE");
    test::writeBytes(g.out + "/EXEMODULE/NPP_INPUT.txt", "keep");
    test::writeBytes(g.out + "/EXEMODULE/plot_hyd.txt", "keep");
    stdfs::create_directory_symlink(g.out + "/EXEMODULE", g.root + "/EXEMODULE.swap");
    // The real module folder, whatever name it has at the moment.
    const int module = ::open((g.root + "/EXEMODULE").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(module, 0);
    test::writeBytes(g.root + "/inp_npp.txt", "input");
    test::writeBytes(g.root + "/Run.BAT", "Del \"" + winPath(g.root, "EXEMODULE\\plot_hyd.txt") + "\"\r\nCopy \"" +
                                              winPath(g.root, "inp_npp.txt") + "\" \"" +
                                              winPath(g.root, "EXEMODULE\\NPP_INPUT.txt") + "\"\r\n");
    const auto before = test::snapshot(g.out);
    long swaps = 0;
    test::finishesWithin(60s, [&] {
        Swapper swapper(g.root + "/EXEMODULE", g.root + "/EXEMODULE.swap");
        for (int k = 0; k < 200; ++k) {
            // A file for the Del to remove, put in the real folder by its
            // descriptor, never through the swapped name.
            const int fd = ::openat(module, "plot_hyd.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd >= 0) ::close(fd);
            (void)runBatchFile(g.root, g.root + "/Run.BAT", nullptr);
        }
        swaps = swapper.swaps();
    });
    ::close(module);
    EXPECT_GT(swaps, 0);
    EXPECT_EQ(test::snapshot(g.out), before);
}

}  // namespace
}  // namespace ovix
