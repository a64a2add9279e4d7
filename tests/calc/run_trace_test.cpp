// The run traces written by a run of the small four-facility case (see
// run_cases.cpp for its entries) with stand-in engines whose results are
// NPP k = k, Z2IZ 100 + k, H2S 200 + k and H2T 300 + k. Each expected line
// is the case's value as held (rates as entered, quantities per unit) or the
// engine array value worked out in engine_args_test.cpp.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/calculation_run.h"
#include "calc/run_cases.h"
#include "calc/run_test_support.h"
#include "calc/run_trace.h"
#include "common/planted_links.h"
#include "common/temp_dir.h"
#include "files/chronology_section.h"
#include "platform/file_system.h"

namespace ovix {
namespace {

namespace stdfs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::ElementsAreArray;

// Expected lines: texts as they stand, numbers with the blank before and
// after them that every number of the section text format carries.
class Lines {
public:
    Lines& t(const std::string& text) {
        v_.push_back(text);
        return *this;
    }
    Lines& n(std::initializer_list<const char*> numbers) {
        for (const char* x : numbers) v_.push_back(std::string(x[0] == '-' ? "" : " ") + x + " ");
        return *this;
    }
    Lines& count(int from, int to) {
        for (int k = from; k <= to; ++k) v_.push_back(" " + std::to_string(k) + " ");
        return *this;
    }
    const std::vector<std::string>& lines() const { return v_; }

private:
    std::vector<std::string> v_;
};

std::vector<std::string> fileLines(const std::string& path) {
    const std::string bytes = test::readBytes(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start) + "<no CR LF>");
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

class RunTrace : public ::testing::Test {
protected:
    RunTrace() : m(test::smallFourFacilityCase()) { state.programFolder = folder.path(); }

    void run() { ASSERT_EQ(CalculateHydrogenCost(*m, state, p, engines, view), RunOutcome::Completed); }
    std::vector<std::string> trace(Facility f) const { return fileLines(folder.file(runTraceFileName(f))); }

    std::unique_ptr<CaseModel> m;
    test::TempDir folder;
    AppState state;
    test::ScriptedPrompter p;
    test::RecordingEngines engines;
    test::RecordingView view;
};

TEST_F(RunTrace, Npp) {
    run();
    Lines x;
    x.n({"1800", "0.2", "0.33", "0.95"})        // thermal output, heat share, efficiency, availability
        .n({"2", "3", "1", "2", "5", "10"})     // years from the schedule, fuel and waste cooling
        .t("USD")
        .n({"0.08", "0.1", "0.3", "0.12", "6", "0.3", "3"})  // rates as entered, repayment, tax, depreciation
        .n({"6000000000"})                                   // capital of both units
        .t("*************").n({"40", "60"})
        .t("*************").n({"30", "70"})
        .t("*************")
        .n({"1"})                         // IDC option 0 + 1
        .n({"1", "10", "1", "5", "2"})    // one consumable, per unit
        .t("************* OM Cost").n({"200", "200", "200"})
        .t("************* Refur Cost").n({"0", "100", "0"})
        .t("************* OM_ele Cost").n({"80", "80", "80"})
        .t("************* Refur_ele Cost").n({"0", "40", "0"})
        .t("************* DC Cost").n({"0", "0", "0", "0", "60", "140"})
        .t("************* DC_ele Cost").n({"0", "0", "0", "0", "20", "40"})
        .n({"1", "1", "3", "2000", "800"})  // one fuel type, years, loads x 2 units
        .n({"100", "10", "200", "300", "0.5", "0.4", "0.3", "0.2"})
        .n({"0"})  // direct disposal as entered
        .n({"11", "12", "13", "14", "15", "16"})
        .n({"1.5", "3", "4.5", "6", "7.5", "9"})
        .t("************* Output")
        .count(1, 16);
    EXPECT_THAT(trace(Facility::NPP), ElementsAreArray(x.lines()));
}

// The NPP's results as the hydrogen engines got them, in the NPP engine's
// order: electricity parts (stand-in results 1-7), heat parts (8-14), totals.
Lines& nppEnergyCosts(Lines& x) { return x.t("***** NPP energy cost values").count(1, 16); }

TEST_F(RunTrace, GenerationPlant) {
    run();
    Lines x;
    nppEnergyCosts(x)
        .t("***** Z2IZ Data")
        .n({"1", "1000000", "2", "3", "0", "1"})    // location + 1, rated output per unit, periods
        .n({"0.08", "0.09", "0.4", "0.11", "5"})    // rates as entered, repayment
        .n({"100000000", "50", "50", "2"})          // capital of both units, per cents, IDC option + 1
        .t("********* energy from NPP").n({"7.884E+08", "3.942E+08"})
        .t("********* Consumables details").n({"2", "10", "1", "0.5", "1", "3", "7", "100", "20"})
        .t("********* OM Cost").n({"4630", "4630", "4630"})
        .t("********* Refurbishment Cost").n({"0", "0", "2000"})
        .t("********* DC Cost").n({"0", "0", "0", "10000"})
        .t("************* Output")
        .count(101, 114);
    EXPECT_THAT(trace(Facility::Z2IZ), ElementsAreArray(x.lines()));
}

TEST_F(RunTrace, StorageWithoutConsumables) {
    run();
    Lines x;
    nppEnergyCosts(x)
        .t("***** H2S Data")
        .n({"1", "1000000", "1", "3", "1", "1"})
        .n({"0.08", "0.11", "0.5", "0.13", "4"})
        .n({"2000000", "100", "2"})  // capital without units
        .t("********* energy from NPP").n({"0", "7.884E+07"})
        .t("********* Consumables details").n({"1", "0", "0", "0", "0"})  // the zero consumable the engine got
        .t("********* OM Cost").n({"590", "590", "590"}).n({"0", "0", "0"})  // refurbishment with no header
        .t("********* DC Cost").n({"0", "0", "0", "0", "700"})
        .t("************* Output")
        .count(201, 214);
    EXPECT_THAT(trace(Facility::H2S), ElementsAreArray(x.lines()));
    EXPECT_EQ((*m)[Facility::H2S].consum.NConsum, 0) << "the case keeps its empty list";
}

TEST_F(RunTrace, Transport) {
    run();
    Lines x;
    nppEnergyCosts(x)
        .t("***** H2T Data")
        .n({"1", "1000000", "1", "2", "0", "2"})
        .n({"0.08", "0.13", "0.6", "0.14", "3"})
        .n({"3000000", "100", "1"})
        .t("********* energy from NPP").n({"0", "3.1536E+07"})
        .t("********* Consumables details").n({"1", "5", "0", "2", "50"})
        .t("********* OM Cost").n({"295", "295"}).n({"60", "0"})
        .t("********* DC Cost").n({"0", "0", "400", "600"})
        .t("************* Output")
        .count(301, 314);
    EXPECT_THAT(trace(Facility::H2T), ElementsAreArray(x.lines()));
}

TEST_F(RunTrace, APlantAwayFromTheNppShowsNoNppEnergy) {
    m->techZ2IZ.Location = kAwayFromNPP;
    run();
    const std::vector<std::string> lines = trace(Facility::Z2IZ);
    ASSERT_GT(lines.size(), 30u);
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(lines[k], " 0 ") << k;
    EXPECT_EQ(lines[18], " 2 ");  // location code
    EXPECT_EQ(lines[33], "********* energy from NPP");
    EXPECT_EQ(lines[34], " 0 ");
    EXPECT_EQ(lines[35], " 0 ");
}

TEST_F(RunTrace, OperatingAndDecommissioningYearsSetTheBlockLengths) {
    // Operating 20, cooling 1, decommissioning 3: 20 O&M lines, and 24
    // decommissioning lines, 21 zeros and then the three years.
    TimeSchedule& ts = (*m)[Facility::Z2IZ].ts;
    ts.OperPeriod = 20;
    ts.CoolBeforeDecomPeriod = 1;
    ts.DecomPeriod = 3;
    ASSERT_TRUE(DeriveEventYears(ts));
    DecomCostData& d = (*m)[Facility::Z2IZ].decom;
    d.DecomYearCost[1] = 1;
    d.DecomYearCost[2] = 2;
    d.DecomYearCost[3] = 3;
    run();
    const std::vector<std::string> lines = trace(Facility::Z2IZ);
    const auto at = [&](const std::string& header) {
        return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), header) - lines.begin());
    };
    EXPECT_EQ(at("********* Refurbishment Cost") - at("********* OM Cost") - 1, 20u);
    const std::size_t dc = at("********* DC Cost");
    ASSERT_EQ(at("************* Output") - dc - 1, 24u);
    for (std::size_t k = 1; k <= 21; ++k) EXPECT_EQ(lines[dc + k], " 0 ") << k;
    EXPECT_EQ(lines[dc + 22], " 2 ");  // 1 per unit x 2 units
    EXPECT_EQ(lines[dc + 23], " 4 ");
    EXPECT_EQ(lines[dc + 24], " 6 ");
}

TEST_F(RunTrace, ARunWithoutAFacilityLeavesItsEarlierTrace) {
    run();
    const std::string before = test::readBytes(folder.file("out_H2S.txt"));
    m->FacilitySelected[2] = 0;
    (*m)[Facility::Z2IZ].cap.TotCapCost = 6.0e7f;
    run();
    EXPECT_EQ(test::readBytes(folder.file("out_H2S.txt")), before);
    EXPECT_THAT(trace(Facility::Z2IZ), ::testing::Contains(" 120000000 "));
}

TEST_F(RunTrace, AFacilityWhoseEngineNeverRanHasNoTrace) {
    m->FacilitySelected[3] = 0;
    run();
    EXPECT_TRUE(fs::fileExists(folder.file("out_H2S.txt")));
    EXPECT_FALSE(fs::fileExists(folder.file("out_H2T.txt")));
}

// What a hostile archive leaves under the traces' names: a link leading out
// (to a file or to none), a link staying inside, a FIFO and a folder. The
// run never waits, writes nothing outside and follows the link inside;
// the refused traces are said as unwritable traces are said, in one
// message naming each file and why, and the run completes with every other
// trace written.
TEST_F(RunTrace, PlantedLinksAndFifosNeitherLeadOutNorBlock) {
    test::TempDir outside;
    const std::string out = outside.path();
    const std::string root = folder.path();
    test::plant(test::Plant::TargetLinkOut, root, out, "out_NPP.txt", "", "");
    test::plant(test::Plant::DanglingLinkOut, root, out, "out_Z2IZ.txt", "", "");
    test::plant(test::Plant::Fifo, root, out, "out_H2T.txt", "", "");
    test::plant(test::Plant::LinkInside, root, out, "out_H2S.txt", "", "Keep/real.txt");
    const auto before = test::snapshot(out);
    test::finishesWithin(20s, [&] { run(); }, {folder.file("out_H2T.txt")});

    const auto line = [&](const std::string& file, const std::string& why) {
        return "The run trace \"" + file + "\": \"" + file + "\" " + why + "\r";
    };
    std::vector<std::string> traceMessages;
    for (const std::string& text : p.texts())
        if (text.rfind("The run trace ", 0) == 0 || text.rfind("These traces ", 0) == 0) traceMessages.push_back(text);
    EXPECT_EQ(traceMessages,
              (std::vector<std::string>{"These traces of the estimate could not be written:\r\rIn " + root + ":\r" +
                                        line("out_NPP.txt", "lies outside its folder " + root + ".") +
                                        line("out_Z2IZ.txt", "lies outside its folder " + root + ".") +
                                        line("out_H2T.txt", "is not a regular file.") +
                                        "\rThe results do not depend on them.\r\r"
                                        "Please check the folder and the file name."}));
    EXPECT_EQ(test::snapshot(out), before);
    EXPECT_THAT(fileLines(folder.file("Keep/real.txt")), ::testing::Contains("***** H2S Data"));

    // A folder under a trace's name is no file either, said with the others.
    stdfs::remove(folder.file("out_H2T.txt"));
    stdfs::create_directory(folder.file("out_H2T.txt"));
    p.clear();
    run();
    ASSERT_FALSE(p.texts().empty());
    EXPECT_NE(p.texts().back().find(line("out_H2T.txt", "is not a regular file.")), std::string::npos)
        << p.texts().back();
}

// Trace names that are hard links of a file outside the program folder (two
// names of one file): the run writes each trace as a new file under its
// name, as it writes it where the name was free, says nothing of it, and
// the outside file keeps its bytes.
TEST_F(RunTrace, ATraceNameSharingAFileOutsideLeavesThatFile) {
    run();
    std::map<std::string, std::string> traces;
    for (Facility f : kAllFacilities) traces[runTraceFileName(f)] = test::readBytes(folder.file(runTraceFileName(f)));
    test::TempDir outside;
    test::writeBytes(outside.file("victim"), "keep");
    for (const auto& [name, bytes] : traces) {
        stdfs::remove(folder.file(name));
        stdfs::create_hard_link(outside.file("victim"), folder.file(name));
    }
    p.clear();
    run();
    EXPECT_EQ(test::snapshot(outside.path()), (std::map<std::string, std::string>{{outside.file("victim"), "keep"}}));
    EXPECT_EQ(stdfs::hard_link_count(outside.file("victim")), 1u);
    for (const auto& [name, bytes] : traces) EXPECT_EQ(test::readBytes(folder.file(name)), bytes) << name;
    for (const std::string& text : p.texts()) EXPECT_NE(text.rfind("The run trace ", 0), 0u) << text;
}

// A second thread links a file outside the program folder under a trace's
// name and removes the name again, over and over, while estimates run:
// whatever the moment the name changes, the outside file keeps its bytes
// and every estimate completes. A trace whose name was linked again between
// the removal of the old file and the making of the new one is not written
// and is said as any trace that cannot be written is.
TEST_F(RunTrace, ANameLinkedAndUnlinkedMeanwhileGetsNothingWrittenOutside) {
    test::TempDir outside;
    const std::string victim = outside.file("victim");
    test::writeBytes(victim, "keep");
    for (Facility f : kAllFacilities) {
        const std::string name = runTraceFileName(f);
        SCOPED_TRACE(name);
        const std::string refused = "The run trace \"" + name + "\" could not be written in\r" + folder.path() +
                                    "\r\"" + name + "\" appeared again while it was being written and was left as it is." +
                                    "\r\rPlease check the folder and the file name.";
        long refusals = 0;
        const long runs = test::writeWhileALinkerRaces(victim, folder.file(name), 300ms, [&] {
            p.clear();
            const RunOutcome o = CalculateHydrogenCost(*m, state, p, engines, view);
            EXPECT_EQ(o, RunOutcome::Completed);
            for (const std::string& text : p.texts()) {
                if (text.rfind("The run trace ", 0) != 0) continue;
                ++refusals;
                EXPECT_EQ(text, refused);
            }
            return o == RunOutcome::Completed;
        });
        EXPECT_LT(refusals, runs) << "some traces are written";
        EXPECT_EQ(test::snapshot(outside.path()), (std::map<std::string, std::string>{{victim, "keep"}}));
        EXPECT_EQ(stdfs::hard_link_count(victim), 1u);
    }
}

// A second thread swaps, under a trace's name, one thing after another
// (links leading out and staying inside, a folder, a FIFO, a file, nothing)
// while estimates run, so the name changes between any two of the writer's
// looks: each refused trace is refused in the words a name that stands
// still gets, never in the system's bare ones, every estimate completes,
// nothing outside changes, and once the name stands still the trace is
// written again.
TEST_F(RunTrace, ANameReplantedMeanwhileIsRefusedInItsOwnWords) {
    test::TempDir outside;
    const std::string victim = outside.file("victim");
    test::writeBytes(victim, "keep");
    stdfs::create_directory(folder.file("Keep"));
    for (Facility f : kAllFacilities) {
        const std::string name = runTraceFileName(f);
        SCOPED_TRACE(name);
        const std::string head = "The run trace \"" + name + "\" could not be written in\r" + folder.path() + "\r\"" +
                                 name + "\" ";
        const std::string advice = "\r\rPlease check the folder and the file name.";
        const std::vector<std::string> worded = {
            head + "lies outside its folder " + folder.path() + "." + advice,
            head + "is not a regular file." + advice,
            head + "appeared again while it was being written and was left as it is." + advice,
        };
        const long runs = test::writeWhileAPlanterRaces(folder.path(), name, victim, "Keep/" + name, 300ms, [&] {
            p.clear();
            const RunOutcome o = CalculateHydrogenCost(*m, state, p, engines, view);
            EXPECT_EQ(o, RunOutcome::Completed);
            bool said = true;
            for (const std::string& text : p.texts()) {
                if (text.rfind("The run trace ", 0) != 0) continue;
                said = said && std::find(worded.begin(), worded.end(), text) != worded.end();
                EXPECT_TRUE(said) << text;
            }
            return o == RunOutcome::Completed && said;
        });
        EXPECT_GT(runs, 0);
        EXPECT_EQ(test::snapshot(outside.path()), (std::map<std::string, std::string>{{victim, "keep"}}));
        p.clear();
        run();
        for (const std::string& text : p.texts()) EXPECT_NE(text.rfind("The run trace ", 0), 0u) << text;
        EXPECT_TRUE(stdfs::is_regular_file(stdfs::symlink_status(folder.file(name))));
        EXPECT_FALSE(trace(f).empty());
    }
}

}  // namespace
}  // namespace ovix
