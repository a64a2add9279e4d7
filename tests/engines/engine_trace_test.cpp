// The engines' trace files, record by record: labels, separators, the number of
// records of each block and their order, with every number masked as "#".
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/child_process.h"
#include "common/planted_links.h"
#include "engine_abi.h"
#include "engine_cases.h"
#include "in_temp_folder.h"
#include "near.h"

namespace ovix::test {
namespace {

using Lines = std::vector<std::string>;

bool isNumber(const std::string& token) {
    if (token.empty()) return false;
    char* end = nullptr;
    std::strtod(token.c_str(), &end);
    return end == token.c_str() + token.size();
}

// "From Kalkyon DLL" directly followed by a time of day hh:mm:ss.
bool isHead(const std::string& line) {
    const std::string prefix = "From Kalkyon DLL";
    if (line.size() != prefix.size() + 8 || line.rfind(prefix, 0) != 0) return false;
    const std::string time = line.substr(prefix.size());
    for (std::size_t k = 0; k < time.size(); ++k) {
        const bool colon = k == 2 || k == 5;
        if (colon ? time[k] != ':' : !std::isdigit(static_cast<unsigned char>(time[k]))) return false;
    }
    return std::stoi(time.substr(0, 2)) < 24 && std::stoi(time.substr(3, 2)) < 60 && std::stoi(time.substr(6, 2)) < 60;
}

// The file's lines with every number replaced by "#" and the time of day by "hh:mm:ss".
Lines maskedLines(const std::string& path) {
    std::ifstream in(path);
    Lines lines;
    for (std::string line; std::getline(in, line);) {
        if (isHead(line)) {
            lines.push_back("From Kalkyon DLLhh:mm:ss");
            continue;
        }
        std::istringstream tokens(line);
        std::string masked;
        for (std::string t; tokens >> t;) masked += (masked.empty() ? "" : " ") + (isNumber(t) ? "#" : t);
        lines.push_back(masked);
    }
    return lines;
}

Lines rawLines(const std::string& path) {
    std::ifstream in(path);
    Lines lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The line `offset` lines after the n-th (1-based) line equal to marker, or "".
std::string lineAfter(const Lines& lines, const std::string& marker, int n, std::size_t offset) {
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k] == marker && --n == 0) return k + offset < lines.size() ? lines[k + offset] : "";
    }
    return "";
}

void add(Lines& l, const std::string& line, int64_t times = 1) {
    for (int64_t k = 0; k < times; ++k) l.push_back(line);
}

struct NppCounts {
    int N1, N2, series, NC, NF;
};

// The NPP engine's records in order, for the given counts.
Lines nppLayout(const NppCounts& n) {
    Lines l{"From Kalkyon DLLhh:mm:ss"};
    add(l, "#", 4);   // fields 1-4
    add(l, "#", 6);   // periods 1-6
    add(l, "Depreciation period #");
    add(l, "Currency not Printed neither transferred");
    add(l, "#", 2);
    add(l, "Tax rate #");
    add(l, "#", 2);
    add(l, "#");      // repayment years
    add(l, "TotalCC_NPP = TotalCC_NPP * NU_NPP");
    add(l, "#");      // capital cost
    add(l, "*************");
    add(l, "#", n.N1);
    add(l, "*************");
    add(l, "#", n.N1);
    add(l, "*************");
    add(l, "#", 2);   // IDC method, number of consumables
    add(l, "#", 4 * n.NC);
    for (const char* head : {"************* OM Cost", "************* Refur Cost", "************* OM_ele Cost",
                             "************* Refur_ele Cost"}) {
        add(l, head);
        add(l, "#", n.N2);
    }
    for (const char* head : {"************* DC Cost", "************* DC_ele Cost"}) {
        add(l, head);
        add(l, "#", n.series);
    }
    add(l, "#");              // number of fuel types
    add(l, "#", 12 * n.NF);   // fields 24-35
    add(l, "#", 7);           // back-end code and fields 37-42
    add(l, "#", 6 * n.NF);    // fields 43-48
    return l;
}

Lines nppOutput() {
    Lines l{"", "*****************Output*******"};
    for (const char* label : {"LUEC_E_1", "LUEC_E_2", "LUEC_E_3", "LUEC_E_4", "LUEC_E_5", "LUEC_E_6", "LUEC_E_7",
                              "OLD_LTEC_1", "OLD_LTEC_2", "OLD_LTEC_3", "OLD_LTEC_4", "OLD_LTEC_5", "OLD_LTEC_6",
                              "OLD_LTEC_7", "LUEC_E"}) {
        add(l, std::string(label) + " #");
        add(l, "");
    }
    add(l, "OLD_LTEC #");
    add(l, "************* End");
    return l;
}

Lines joined(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class EngineTrace : public ::testing::Test {
protected:
    std::string file(const char* name) const { return folder_.dir().file(name); }
    InTempFolder folder_;
};

TEST_F(EngineTrace, NppRecords) {
    const auto levnuc = loadEngine<LevnucFn>(OVIX_TEST_PROGRAM_DIR, engine::kLevnucLibrary, engine::kLevnucSymbol);
    NppCase full = fullNppCase();
    full.idcMethod = 3;
    engine::callLevnuc(levnuc, full.args());
    EXPECT_EQ(maskedLines(file("FromKalkyon_withTax.txt")),
              joined(nppLayout({.N1 = 3, .N2 = 40, .series = 47, .NC = 5, .NF = 3}), nppOutput()));
    // The IDC method as passed; the results as returned.
    const Lines raw = rawLines(file("FromKalkyon_withTax.txt"));
    EXPECT_EQ(lineAfter(raw, "*************", 3, 1), "3");
    EXPECT_REL(std::strtod(raw[raw.size() - 2].c_str() + std::string("OLD_LTEC ").size(), nullptr),
               full.results[15]);
    // The same call again writes the same records, the time of day aside (the engine
    // stored 1 into the IDC method, so it is passed as before).
    full.idcMethod = 3;
    engine::callLevnuc(levnuc, full.args());
    const Lines again = rawLines(file("FromKalkyon_withTax.txt"));
    EXPECT_EQ(Lines(again.begin() + 1, again.end()), Lines(raw.begin() + 1, raw.end()));

    // No consumables, no fuel, no cooling or decommissioning: the element blocks are empty,
    // the decommissioning blocks hold N2 records; a second call replaces the first one's trace.
    NppCase bare = consumablesOnlyNppCase();
    bare.nConsum = 0;
    engine::callLevnuc(levnuc, bare.args());
    EXPECT_EQ(maskedLines(file("FromKalkyon_withTax.txt")),
              joined(nppLayout({.N1 = 1, .N2 = 2, .series = 2, .NC = 0, .NF = 0}), nppOutput()));
}

TEST_F(EngineTrace, RefusedNppCallSaysWhyBeforeItsZeroOutput) {
    const auto levnuc = loadEngine<LevnucFn>(OVIX_TEST_PROGRAM_DIR, engine::kLevnucLibrary, engine::kLevnucSymbol);
    NppCase c = fullNppCase();
    c.periodYears[1] = 100000;  // arrays far shorter: their records are not written
    engine::callLevnuc(levnuc, c.args());
    Lines expected = nppLayout({.N1 = 3, .N2 = 0, .series = 0, .NC = 5, .NF = 3});
    expected.push_back("Not computed: Operating period # is beyond the engine's limit of #");
    EXPECT_EQ(maskedLines(file("FromKalkyon_withTax.txt")), joined(expected, nppOutput()));
    EXPECT_NE(rawLines(file("FromKalkyon_withTax.txt")).back().find("End"), std::string::npos);
}

TEST_F(EngineTrace, ReprocessingLeavesItsSideFile) {
    const auto levnuc = loadEngine<LevnucFn>(OVIX_TEST_PROGRAM_DIR, engine::kLevnucLibrary, engine::kLevnucSymbol);
    NppCase c = fullNppCase();
    engine::callLevnuc(levnuc, c.args());
    EXPECT_FALSE(std::filesystem::exists(file("Reprocessing Cost.txt")));
    c.backEndCode = 1;
    engine::callLevnuc(levnuc, c.args());
    ASSERT_TRUE(std::filesystem::exists(file("Reprocessing Cost.txt")));
    EXPECT_EQ(std::filesystem::file_size(file("Reprocessing Cost.txt")), 0u);
    // An existing file keeps what it holds.
    writeBytes(file("Reprocessing Cost.txt"), "kept\n");
    engine::callLevnuc(levnuc, c.args());
    EXPECT_EQ(readBytes(file("Reprocessing Cost.txt")), "kept\n");
}

enum class Kind { Generation, Storage, Transport };

struct H2Counts {
    int N1, N2, series, NC;
};

// A hydrogen engine's records in order, for the given counts.
Lines h2Layout(Kind kind, const H2Counts& n) {
    Lines l{"From Kalkyon DLLhh:mm:ss"};
    if (kind == Kind::Storage) add(l, "Cost array elements");
    if (kind == Kind::Transport) add(l, "Cost array");
    add(l, "#", 14);  // NPP energy costs
    add(l, "#", 2);   // location, hydrogen output
    switch (kind) {
    case Kind::Generation:
        add(l, "#", 4);
        add(l, "#", 5);
        break;
    case Kind::Storage:
        add(l, "Integer array elements");
        add(l, "#", 4);
        add(l, "Depreciation period #");
        add(l, "------Rate array elements");
        add(l, "# #", 4);
        add(l, "Tax_rate # #");
        add(l, "--------------");
        break;
    case Kind::Transport:
        add(l, "Integer array");
        add(l, "#", 4);
        add(l, "Depre #");
        add(l, "Rate array");
        add(l, "#", 5);
        add(l, "-----");
        break;
    }
    add(l, "#", 2);  // repayment years, capital cost
    add(l, "*************");
    add(l, "#", n.N1);
    add(l, "*************");
    add(l, "#", 4);  // IDC method, heat, electricity, number of consumables
    add(l, "********");
    add(l, "#", 3 * n.NC);
    add(l, "************* OM Cost");
    add(l, "#", n.N2);
    add(l, "************* Refur Cost");
    add(l, "#", n.N2);
    add(l, "************* DC Cost");
    add(l, "#", n.series);
    return l;
}

Lines h2Output(Kind kind) {
    const std::string own = kind == Kind::Generation ? "OLD_LTEC_H" : kind == Kind::Storage ? "OLD_LTEC_HS" : "OLD_LTEC_HT";
    const std::string n = kind == Kind::Generation ? "1" : kind == Kind::Storage ? "2" : "3";
    Lines l;
    if (kind == Kind::Transport) {
        add(l, "Output");
    } else {
        add(l, "");
        add(l, "*****************Output*******");
    }
    Lines labels;
    for (int k = 1; k <= 6; ++k) labels.push_back(own + "_" + std::to_string(k));
    for (const char* part : {"fuel_NPP", "o_m_NPP", "DC_NPP", "EQ_NPP", "DB_NPP", "RF_NPP", "CNS_NPP", "NPP_Comp"})
        labels.push_back(part + n);
    for (const auto& label : labels) {
        add(l, label + " #");
        add(l, "");
    }
    add(l, own + " #");
    add(l, "************* End");
    return l;
}

struct H2Engine {
    Kind kind;
    const char* library;
    const char* symbol;
    const char* trace;
};
const H2Engine kH2Engines[] = {
    {Kind::Generation, engine::kLevgenLibrary, engine::kLevgenSymbol, "FromKalkyonZ2IZ.txt"},
    {Kind::Storage, engine::kLevstoLibrary, engine::kLevstoSymbol, "FromKalkyonH2S.txt"},
    {Kind::Transport, engine::kLevtrnLibrary, engine::kLevtrnSymbol, "FromKalkyonH2T.txt"},
};

TEST_F(EngineTrace, HydrogenRecords) {
    for (const auto& e : kH2Engines) {
        const auto fn = loadEngine<LevH2Fn>(OVIX_TEST_PROGRAM_DIR, e.library, e.symbol);
        H2Case full = fullH2Case();
        full.idcMethod = 2;
        engine::callH2Engine(fn, full.args());
        EXPECT_EQ(maskedLines(file(e.trace)),
                  joined(h2Layout(e.kind, {.N1 = 2, .N2 = 40, .series = 45, .NC = 5}), h2Output(e.kind)))
            << e.symbol;
        // The IDC method is written as a real; the total as returned.
        const Lines raw = rawLines(file(e.trace));
        EXPECT_EQ(lineAfter(raw, "*************", 2, 1), "2.0") << e.symbol;
        const std::string& total = raw[raw.size() - 2];
        EXPECT_REL(std::strtod(total.c_str() + total.find(' '), nullptr), full.results[14]) << e.symbol;

        // No consumables and no cooling period: the consumables block is empty and the
        // decommissioning block holds N2 + N4 records; the file holds the second call only.
        H2Case bare;
        bare.periodYears[3] = 2;
        bare.sizeYears();
        engine::callH2Engine(fn, bare.args());
        EXPECT_EQ(maskedLines(file(e.trace)),
                  joined(h2Layout(e.kind, {.N1 = 1, .N2 = 10, .series = 12, .NC = 0}), h2Output(e.kind)))
            << e.symbol;
    }
}

TEST_F(EngineTrace, RefusedHydrogenCallSaysWhyBeforeItsZeroOutput) {
    for (const auto& e : kH2Engines) {
        const auto fn = loadEngine<LevH2Fn>(OVIX_TEST_PROGRAM_DIR, e.library, e.symbol);
        H2Case c = fullH2Case();
        c.financeRates[4] = 1.0f;
        engine::callH2Engine(fn, c.args());
        Lines expected = h2Layout(e.kind, {.N1 = 2, .N2 = 40, .series = 45, .NC = 5});
        expected.push_back("Not computed: the tax rate is # % or more");
        EXPECT_EQ(maskedLines(file(e.trace)), joined(expected, h2Output(e.kind))) << e.symbol;
    }
}

// Every engine of the four libraries with its trace file, called as the
// program calls it, and the library's word on the trace afterwards.
struct TracedEngine {
    const char* trace;
    std::function<std::vector<float>()> call;
    EngineTraceFaultFn fault;
};

std::vector<TracedEngine> tracedEngines() {
    std::vector<TracedEngine> all;
    const auto levnuc = loadEngine<LevnucFn>(OVIX_TEST_PROGRAM_DIR, engine::kLevnucLibrary, engine::kLevnucSymbol);
    // The NPP on its reprocessing back end, with its side file.
    all.push_back({"FromKalkyon_withTax.txt",
                   [levnuc] {
                       NppCase npp = fullNppCase();
                       npp.backEndCode = 1;
                       engine::callLevnuc(levnuc, npp.args());
                       return npp.results;
                   },
                   loadEngine<EngineTraceFaultFn>(OVIX_TEST_PROGRAM_DIR, engine::kLevnucLibrary,
                                                  engine::kLevnucTraceFaultSymbol)});
    const char* faultSymbols[] = {engine::kLevgenTraceFaultSymbol, engine::kLevstoTraceFaultSymbol,
                                  engine::kLevtrnTraceFaultSymbol};
    for (std::size_t k = 0; k < std::size(kH2Engines); ++k) {
        const H2Engine& e = kH2Engines[k];
        const auto fn = loadEngine<LevH2Fn>(OVIX_TEST_PROGRAM_DIR, e.library, e.symbol);
        all.push_back({e.trace,
                       [fn] {
                           H2Case c = fullH2Case();
                           engine::callH2Engine(fn, c.args());
                           return c.results;
                       },
                       loadEngine<EngineTraceFaultFn>(OVIX_TEST_PROGRAM_DIR, e.library, faultSymbols[k])});
    }
    return all;
}

// What a library says of a trace its engine could not write: the file's
// name, a line feed and why, worded as the program words its own traces.
std::string traceFault(const std::string& trace, const std::string& why) {
    return trace + "\n\"" + trace + "\" " + why;
}

// What a hostile archive can leave under the engines' file names in the
// current folder: a link leading out (to a file or to none) is not
// followed, a link staying inside is, a FIFO or a folder is passed over
// without waiting, and a hard link of an outside file is not written into.
// Each call returns the results of an untouched call, nothing outside
// changes, and each library names the trace it could not write and why.
TEST_F(EngineTrace, PlantedLinksAndFifosNeitherLeadOutNorBlock) {
    using namespace std::chrono_literals;
    namespace stdfs = std::filesystem;
    const std::vector<TracedEngine> engines = tracedEngines();
    const auto callAll = [&] {
        std::vector<std::vector<float>> results;
        for (const TracedEngine& e : engines) results.push_back(e.call());
        return results;
    };
    const auto faults = [&] {
        std::vector<std::string> named;
        for (const TracedEngine& e : engines) named.push_back(e.fault());
        return named;
    };
    const auto untouched = callAll();
    const std::vector<std::string> none(engines.size(), "");
    const std::string here = stdfs::canonical(folder_.dir().path()).string();
    const auto every = [&](const std::string& why) {
        std::vector<std::string> said;
        for (const TracedEngine& e : engines) said.push_back(traceFault(e.trace, why));
        return said;
    };
    EXPECT_EQ(faults(), none);

    std::vector<std::string> files;
    for (const TracedEngine& e : engines) files.push_back(e.trace);
    files.push_back("Reprocessing Cost.txt");
    std::vector<std::string> fifos;
    for (const std::string& f : files) fifos.push_back(here + "/" + f);
    for (Plant plant : {Plant::TargetLinkOut, Plant::DanglingLinkOut, Plant::LinkInside, Plant::Fifo}) {
        SCOPED_TRACE(plantName(plant));
        TempDir outside;
        for (const std::string& f : files) test::plant(plant, here, outside.path(), f, "", "Keep/" + f);
        const auto before = snapshot(outside.path());
        std::vector<std::vector<float>> results;
        std::vector<std::string> named;
        finishesWithin(20s, [&] {
            results = callAll();
            named = faults();
        }, fifos);
        EXPECT_EQ(results, untouched);
        switch (plant) {
            case Plant::LinkInside: EXPECT_EQ(named, none); break;
            case Plant::Fifo: EXPECT_EQ(named, every("is not a regular file.")); break;
            default: EXPECT_EQ(named, every("lies outside its folder " + here + "."));
        }
        EXPECT_EQ(snapshot(outside.path()), before);
        for (const std::string& f : files) {
            SCOPED_TRACE(f);
            if (plant == Plant::LinkInside) {
                // The traces are written through; the side file keeps what it holds.
                const std::string bytes = readBytes(here + "/Keep/" + f);
                if (f == "Reprocessing Cost.txt") {
                    EXPECT_EQ(bytes, "keep");
                } else {
                    EXPECT_EQ(bytes.rfind("From Kalkyon DLL", 0), 0u);
                }
            }
            if (plant == Plant::Fifo) {
                EXPECT_EQ(stdfs::status(here + "/" + f).type(), stdfs::file_type::fifo);
            }
        }
    }

    // A folder under a trace's name is no file either; it stays as it was.
    for (const std::string& f : files) {
        stdfs::remove(here + "/" + f);
        stdfs::create_directory(here + "/" + f);
    }
    EXPECT_EQ(callAll(), untouched);
    EXPECT_EQ(faults(), every("is not a regular file."));
    for (const std::string& f : files) EXPECT_TRUE(stdfs::is_empty(here + "/" + f)) << f;

    // Each name a hard link of a file outside (two names of one file): the
    // traces are written as new files under their names and the side file,
    // which exists, is left as it is, so the outside files keep their bytes.
    TempDir outside;
    for (const std::string& f : files) {
        stdfs::remove(here + "/" + f);
        writeBytes(outside.file(f), "keep");
        stdfs::permissions(outside.file(f), stdfs::perms(0640));
        stdfs::create_hard_link(outside.file(f), here + "/" + f);
    }
    const auto before = snapshot(outside.path());
    EXPECT_EQ(callAll(), untouched);
    EXPECT_EQ(faults(), none);
    EXPECT_EQ(snapshot(outside.path()), before);
    for (const std::string& f : files) {
        SCOPED_TRACE(f);
        if (f == "Reprocessing Cost.txt") {
            EXPECT_EQ(stdfs::hard_link_count(here + "/" + f), 2u);
        } else {
            EXPECT_EQ(readBytes(here + "/" + f).rfind("From Kalkyon DLL", 0), 0u);
            EXPECT_EQ(stdfs::hard_link_count(here + "/" + f), 1u);
            EXPECT_EQ(stdfs::status(here + "/" + f).permissions() & stdfs::perms::mask, stdfs::perms(0640))
                << "the new file keeps the old one's mode";
        }
    }
}

// A trace of another user and group (0640) in a folder this user may
// write: no engine replaces it, though the folder would let a new file take
// its name; each library says so, naming it, the results stand, and the
// file keeps its bytes, inode, owner, group and mode. As root the engines
// run as "nobody" in a child process; an ordinary user meets traces of its
// own made read-only.
TEST_F(EngineTrace, ATraceThisUserMayNotWriteIsLeftAsItIs) {
    const std::vector<TracedEngine> engines = tracedEngines();
    std::vector<std::vector<float>> untouched;
    for (const TracedEngine& e : engines) untouched.push_back(e.call());
    std::vector<std::string> traces;
    for (const TracedEngine& e : engines) traces.push_back(file(e.trace));
    makeNotWritable(traces, {folder_.dir().path()});
    std::vector<FileState> before;
    for (const std::string& trace : traces) before.push_back(stateOf(trace));
    const ChildEnd end = asUserWhoMayNotWrite([&] {
        for (std::size_t k = 0; k < engines.size(); ++k) {
            if (engines[k].call() != untouched[k]) return 1;
            if (engines[k].fault() !=
                traceFault(engines[k].trace, "may not be written: its permissions do not let this user change it."))
                return 2;
        }
        return 0;
    });
    EXPECT_TRUE(end.succeeded()) << end << " (1: other results; 2: the trace not named as one it may not write)";
    for (std::size_t k = 0; k < traces.size(); ++k) EXPECT_EQ(stateOf(traces[k]), before[k]) << traces[k];
}

// A second thread links a file outside the folder under an engine's trace
// name and removes the name again, over and over, while that engine runs:
// whatever the moment the name changes, the outside file never gets a
// byte and the results stand. A trace whose name was linked again between
// the removal of the old file and the making of the new one is not written,
// and its library names it.
TEST_F(EngineTrace, ANameLinkedAndUnlinkedMeanwhileGetsNothingWrittenOutside) {
    namespace stdfs = std::filesystem;
    TempDir outside;
    const std::string victim = outside.file("victim");
    writeBytes(victim, "keep");
    for (const TracedEngine& e : tracedEngines()) {
        SCOPED_TRACE(e.trace);
        const std::vector<float> untouched = e.call();
        const std::string target = file(e.trace);
        long traced = 0;
        const std::string refused =
            traceFault(e.trace, "appeared again while it was being written and was left as it is.");
        const long calls = writeWhileALinkerRaces(victim, target, std::chrono::milliseconds(400), [&] {
            EXPECT_EQ(e.call(), untouched);
            const std::string fault = e.fault();
            if (fault.empty()) ++traced;
            EXPECT_TRUE(fault.empty() || fault == refused) << fault;
            return fault.empty() || fault == refused;
        });
        EXPECT_GT(traced, 0) << "of " << calls;
        EXPECT_EQ(snapshot(outside.path()), (std::map<std::string, std::string>{{victim, "keep"}}));
        EXPECT_EQ(stdfs::hard_link_count(victim), 1u);
        for (const auto& entry : stdfs::directory_iterator(folder_.dir().path())) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == e.trace || name == "Reprocessing Cost.txt" || name.rfind("FromKalkyon", 0) == 0)
                << "no temporary file is left: " << name;
        }
    }
}

// A second thread swaps, under an engine's trace name, one thing after
// another (links leading out and staying inside, a folder, a FIFO, a file,
// nothing) while that engine runs, so the name changes between any two of
// the writer's looks. The writer looks again at a name that changed, as the
// program's own does, so each trace it refuses is refused in the program's
// words, never in the system's bare ones ("Invalid argument", "No such file
// or directory", "Is a directory"); the results stand, nothing outside
// changes, and once the name stands still the trace is written again.
TEST_F(EngineTrace, ANameReplantedMeanwhileIsRefusedInTheProgramsWords) {
    namespace stdfs = std::filesystem;
    TempDir outside;
    const std::string victim = outside.file("victim");
    writeBytes(victim, "keep");
    const std::string here = stdfs::canonical(folder_.dir().path()).string();
    stdfs::create_directory(here + "/Keep");
    for (const TracedEngine& e : tracedEngines()) {
        SCOPED_TRACE(e.trace);
        const std::vector<float> untouched = e.call();
        const std::vector<std::string> worded = {
            traceFault(e.trace, "lies outside its folder " + here + "."),
            traceFault(e.trace, "is not a regular file."),
            traceFault(e.trace, "appeared again while it was being written and was left as it is."),
        };
        const long calls = writeWhileAPlanterRaces(here, e.trace, victim, std::string("Keep/") + e.trace,
                                                   std::chrono::milliseconds(400), [&] {
            EXPECT_EQ(e.call(), untouched);
            const std::string fault = e.fault();
            const bool said = fault.empty() || std::find(worded.begin(), worded.end(), fault) != worded.end();
            EXPECT_TRUE(said) << fault;
            return said;
        });
        EXPECT_GT(calls, 0);
        EXPECT_EQ(snapshot(outside.path()), (std::map<std::string, std::string>{{victim, "keep"}}));
        EXPECT_EQ(e.call(), untouched);
        EXPECT_STREQ(e.fault(), "");
    }
}

}  // namespace
}  // namespace ovix::test
