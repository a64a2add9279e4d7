// Library loads on the real main page with a copy of the shipped library in
// the test's program folder: a file of an entry that cannot be read (cut
// short, a FIFO, a folder) keeps the estimate from running until it is read
// soundly or its screen is stored; an entry of other construction years
// keeps its electricity share; and "Update ... Database" writes the page as
// an estimate would take it, periods included.

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/ui/results_frame.h"
#include "common/child_process.h"
#include "detail_screen_fixture.h"
#include "engines/in_temp_folder.h"
#include "platform/beneath.h"

namespace ovix::test {
namespace {

namespace stdfs = std::filesystem;

constexpr int kNppElecShareRow = 8;

const std::vector<std::string> kNppAndZ2izCompleted{"Nuclear Power Plant seamless completed",
                                                    "Z2IZ seamless completed"};

constexpr const char* kHowToGive =
    "Read the entry again once its files are sound, or enter the data on their screens and store them.";

// The estimate's refusal naming the data its library files did not give,
// one line each: "NPP (library entry "PWR1000"): O&M cost, from
// "PWR1000_OMNPP.dbf": the file is missing."
std::string notReadRefusal(const std::vector<std::string>& lines) {
    std::string text = "The hydrogen cost is not estimated: these data were not read from their library files.\r\r";
    for (const std::string& line : lines) text += line + "\r";
    return text + "\r" + kHowToGive;
}

// The items of a section file, one per blank-separated field, line by line.
std::vector<std::vector<double>> numbersByLine(const std::string& bytes) {
    std::vector<std::vector<double>> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        std::vector<double> items;
        std::size_t pos = start;
        while (pos < end) {
            while (pos < end && bytes[pos] == ' ') ++pos;
            std::size_t stop = pos;
            while (stop < end && bytes[stop] != ' ') ++stop;
            if (stop > pos) items.push_back(std::stod(bytes.substr(pos, stop - pos)));
            pos = stop;
        }
        lines.push_back(items);
        start = end + 2;
    }
    return lines;
}

class LibraryLoadTest : public DetailScreenTest {
protected:
    std::string libraryFile(const std::string& kind, const std::string& entry, const std::string& suffix) const {
        return program.path() + "/DataBase/" + kind + "/" + entry + "/" + entry + suffix;
    }
    static std::string shipped(const std::string& inLibrary) {
        return std::string(OVIX_SOURCE_DIR) + "/data/DataBase/" + inLibrary;
    }

    // A file of the library copy spoilt as a user's disk may hold it.
    static void cutShort(const std::string& path) {
        const std::string bytes = readBytes(path);
        // Its first half, ending at a line's end: the section's last fields
        // are missing.
        const std::size_t lineEnd = bytes.rfind("\r\n", bytes.size() / 2);
        ASSERT_NE(lineEnd, std::string::npos) << path;
        writeBytes(path, bytes.substr(0, lineEnd + 2));
    }
    static void makeFifo(const std::string& path) {
        stdfs::remove(path);
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
    }
    static void makeFolder(const std::string& path) {
        stdfs::remove(path);
        ASSERT_TRUE(stdfs::create_directory(path)) << path;
    }
    // The shipped file back in its place.
    void putRight(const std::string& kind, const std::string& entry, const std::string& suffix) {
        const std::string path = libraryFile(kind, entry, suffix);
        stdfs::remove_all(path);
        stdfs::copy_file(shipped(kind + "/" + entry + "/" + entry + suffix), path);
    }

    bool anEngineRan() const {
        bool ran = false;
        for (Facility f : kAllFacilities)
            ran = ran || stdfs::exists(program.file("out_" + std::string(tag(f)) + ".txt"));
        return ran;
    }
    // A new case with the NPP and the Z2IZ read from their shipped entries.
    std::vector<std::string> newCaseFromTheLibrary() {
        newCase();
        tick(Facility::NPP);
        tick(Facility::Z2IZ);
        loadShippedEntry(Facility::NPP);
        loadShippedEntry(Facility::Z2IZ);
        return prompter->texts();
    }
    // The parts of the hydrogen cost of the NPP and the Z2IZ.
    std::vector<float> h2Parts() {
        std::vector<float> parts;
        const RunResults& r = model().results;
        for (const H2CostParts* p : {&r.H2CostNPP, &r.H2CostZ2IZ})
            for (const std::optional<float>* part : {&p->Debt, &p->Equity, &p->Fuel, &p->Consum, &p->OM, &p->Refurb,
                                                     &p->Decom})
                parts.push_back(part->value_or(0.0f));
        return parts;
    }

    // The NPP entry's seven files, in the order an update writes them.
    static inline const std::vector<std::string> kNppSuffixes{"_TDNPP.dbf", "_CCNPP.dbf",  "_FCFE.dbf", "_FCBE.dbf",
                                                            "_CnCNPP.dbf", "_OMNPP.dbf", "_DCNPP.dbf"};
    std::string nppEntryFolder() const { return program.path() + "/DataBase/NPP/PWR1000"; }
    std::string nppEntryFile(const std::string& suffix) const { return libraryFile("NPP", "PWR1000", suffix); }
    // A new case of the shipped NPP entry with its rating typed as 2900, the
    // entry's files stale on disk, so each file an update puts in place
    // shows.
    void nppEntryStaleBeneathAPageOf2900() {
        newCase();
        tick(Facility::NPP);
        loadShippedEntry(Facility::NPP);
        typeIntoCell(Facility::NPP, 1, "2900");
        for (const std::string& suffix : kNppSuffixes) writeBytes(nppEntryFile(suffix), "stale");
    }
    // Every file of the entry new, and nothing of an update left beside them.
    void expectNppEntryWhollyNew() {
        for (const std::string& suffix : kNppSuffixes) EXPECT_NE(readBytes(nppEntryFile(suffix)), "stale") << suffix;
        EXPECT_EQ(std::distance(stdfs::directory_iterator(nppEntryFolder()), stdfs::directory_iterator()), 7);
        for (const auto& e : stdfs::recursive_directory_iterator(program.path() + "/DataBase"))
            EXPECT_FALSE(fs::isTemporaryName(e.path().filename().string()) ||
                         fs::isRenameRecordName(e.path().filename().string()))
                << e.path();
    }
    // The entry loaded into a new case reads whole, as the page wrote it.
    void expectNppEntryLoadsAsWritten() {
        newCase();
        tick(Facility::NPP);
        loadShippedEntry(Facility::NPP);
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(cell(Facility::NPP, 1), "2900");
        EXPECT_FALSE(model().notRead.any());
    }

    InTempFolder engineTraces;
};

// The NPP's O&M file cut short, its front-end fuel file a FIFO and the
// Z2IZ's capital file a folder: the load says so, the page's capture does
// not make the groups stored again, and the estimate names each group
// before any engine runs, showing no result. The files put right and the
// entries clicked again, the case estimates as one read soundly from the
// start does.
TEST_F(LibraryLoadTest, FilesNotReadStopTheEstimateUntilTheEntryIsReadSoundly) {
    EXPECT_TRUE(newCaseFromTheLibrary().empty());
    EXPECT_EQ(estimate(), kNppAndZ2izCompleted);
    const std::vector<float> sound = h2Parts();
    goBack();
    stdfs::remove(program.file("out_NPP.txt"));
    stdfs::remove(program.file("out_Z2IZ.txt"));

    cutShort(libraryFile("NPP", "PWR1000", "_OMNPP.dbf"));
    makeFifo(libraryFile("NPP", "PWR1000", "_FCFE.dbf"));
    makeFolder(libraryFile("Z2IZ", "HTSE", "_CCH2GP.dbf"));
    const std::vector<std::string> said = newCaseFromTheLibrary();
    ASSERT_EQ(said.size(), 2u) << ::testing::PrintToString(said);
    EXPECT_EQ(said[0],
              "The library entry \"PWR1000\" (NPP) could not be read whole. These of its data were not read:\r\r"
              "Front end fuel cost, from \"PWR1000_FCFE.dbf\": it is a FIFO, not a regular file.\r"
              "O&M cost, from \"PWR1000_OMNPP.dbf\": it is cut short or damaged.\r\r"
              "The NPP holds the default values there, and no hydrogen cost is estimated until these data are "
              "given.\r" + std::string(kHowToGive));
    EXPECT_NE(said[1].find("Capital cost, from \"HTSE_CCH2GP.dbf\": it is a folder, not a regular file."),
              std::string::npos);

    // Twice: an estimate's capture of the page stores nothing of them.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(estimate(),
                  std::vector<std::string>{notReadRefusal(
                      {"NPP (library entry \"PWR1000\"): Front end fuel cost, from \"PWR1000_FCFE.dbf\": it is a "
                       "FIFO, not a regular file.",
                       "NPP (library entry \"PWR1000\"): O&M cost, from \"PWR1000_OMNPP.dbf\": it is cut short or "
                       "damaged.",
                       "Z2IZ (library entry \"HTSE\"): Capital cost, from \"HTSE_CCH2GP.dbf\": it is a folder, not a "
                       "regular file."})});
        EXPECT_FALSE(resultsShown());
        EXPECT_FALSE(anEngineRan());
    }

    putRight("NPP", "PWR1000", "_OMNPP.dbf");
    putRight("NPP", "PWR1000", "_FCFE.dbf");
    putRight("Z2IZ", "HTSE", "_CCH2GP.dbf");
    prompter->clear();
    clickEntry("LstNPPList", "PWR1000");
    clickEntry("LstZ2IZList", "HTSE");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(estimate(), kNppAndZ2izCompleted);
    EXPECT_TRUE(resultsShown());
    EXPECT_EQ(h2Parts(), sound);
}

// The groups no stored flag of the estimate covers, and the case's general
// cost, read from an entry's files as well: each spoilt file is named by its
// group and facility, and no engine runs. The general-cost file leaves the
// case's rates as they were.
TEST_F(LibraryLoadTest, FilesOfGroupsNoFlagCoversAreNamedToo) {
    const auto cut = [](const char* entry, const char* data, const char* file) {
        return notReadRefusal({std::string(entry) + ": " + data + ", from \"" + file +
                               "\": it is cut short or damaged."});
    };
    struct C {
        const char* what;
        std::string file;
        std::string said;
    } cases[] = {
        {"the fuel back end", libraryFile("NPP", "PWR1000", "_FCBE.dbf"),
         cut("NPP (library entry \"PWR1000\")", "Back end fuel cost", "PWR1000_FCBE.dbf")},
        {"the by-products", libraryFile("Z2IZ", "HTSE", "_BPH2GP.dbf"),
         cut("Z2IZ (library entry \"HTSE\")", "By-products", "HTSE_BPH2GP.dbf")},
        {"the consumables", libraryFile("Z2IZ", "HTSE", "_CnCH2GP.dbf"),
         cut("Z2IZ (library entry \"HTSE\")", "Consumables", "HTSE_CnCH2GP.dbf")},
        // Read with the NPP, named from the NPP's name alone (the Z2IZ is
        // read after it): a section of the case, named once.
        {"the general cost", program.path() + "/DataBase/PWR1000--_GCNPP.dbf",
         cut("NPP (library entry \"PWR1000\")", "Currency, discount rate and inflation rate",
             "PWR1000--_GCNPP.dbf")},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string kept = readBytes(c.file);
        cutShort(c.file);
        newCase();
        const GeneralFinance rates = model().gen;
        tick(Facility::NPP);
        tick(Facility::Z2IZ);
        loadShippedEntry(Facility::NPP);
        loadShippedEntry(Facility::Z2IZ);
        EXPECT_EQ(estimate(), std::vector<std::string>{c.said});
        if (std::string(c.what) == "the general cost") {
            EXPECT_EQ(model().gen.InflRate, rates.InflRate);
            EXPECT_EQ(model().gen.DiscRate, rates.DiscRate);
        }
        EXPECT_FALSE(resultsShown());
        EXPECT_FALSE(anEngineRan());
        goBack();
        writeBytes(c.file, kept);
    }
}

// The by-products stored from their screen are the user's: the mark goes
// and the estimate runs. Until then, storing the case asks first, in words
// that hold for a case built from the library, and No writes nothing.
TEST_F(LibraryLoadTest, StoringTheScreenGivesTheGroup) {
    cutShort(libraryFile("Z2IZ", "HTSE", "_BPH2GP.dbf"));
    newCaseFromTheLibrary();

    const std::string file = program.file("Built.cas");
    prompter->clear();
    prompter->queuePath(file);
    prompter->queueAnswer(MsgAnswer::No);
    find<QPushButton>("CmdStoreCase")->click();
    settle();
    ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(prompter->messages[0].text,
              "A library file of this case was not read.\r\rIf the case is stored in\r" + file +
                  "\rthe values shown for By-products details for Z2IZ and for every other section whose library "
                  "file was not read, which are not the library entry's, are stored as the case's.\r\r"
                  "Do you want to store the case in this file?");
    EXPECT_FALSE(stdfs::exists(file));

    menu("mnuBPCH2GP");
    // The damaged file left the list empty: the store says so, and stores it.
    prompter->clear();
    press("CmdStore_BPCost");
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{"You have to enter following data:\r\rPlease enter \"number of By-products\"."});
    EXPECT_FALSE(model().notRead.marked(Facility::Z2IZ, CaseSection::BPCost));
    prompter->queueAnswer(MsgAnswer::Yes);  // "Number of By-products are '0'." on leaving
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(estimate(), kNppAndZ2izCompleted);
    EXPECT_TRUE(resultsShown());
}

// "Update NPP Database" after a construction period of 3 was typed (with
// Enter, which takes it into no case): the entry's capital file holds the
// 3 years the page shows. Its lines: built up (1), by specific cost (0),
// the specific cost, the count of years, one line a year of five per
// cents, the interest-during-construction option.
TEST_F(LibraryLoadTest, AnUpdateWritesThePeriodThePageShows) {
    newCase();
    tick(Facility::NPP);
    loadShippedEntry(Facility::NPP);
    enterInto("TxtTPConst", "3");
    find<QRadioButton>("OptDb_NPP_1")->click();
    enterInto("TxtNPPNew", "Short");
    prompter->clear();
    find<QPushButton>("CmdUPNPP")->click();
    settle();
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());

    const auto lines = numbersByLine(readBytes(libraryFile("NPP", "Short", "_CCNPP.dbf")));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[3], std::vector<double>{3});
    for (int y = 1; y <= 3; ++y) EXPECT_EQ(lines[3 + y].size(), 5u) << "year " << y;

    // A period the capture refuses writes nothing: the files stay as they are.
    const std::string before = readBytes(libraryFile("NPP", "Short", "_CCNPP.dbf"));
    enterInto("TxtTPConst", "12");
    prompter->clear();
    find<QPushButton>("CmdUPNPP")->click();
    settle();
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{"Construction period should be less than or equal to 10."});
    EXPECT_EQ(find<QLineEdit>("TxtTPConst")->text(), "3");
    EXPECT_EQ(readBytes(libraryFile("NPP", "Short", "_CCNPP.dbf")), before);
}

// An entry written from a case of 3 construction years with an electricity
// share of 30 %, read into a new case of 5: the case keeps its own
// whole-plant shares (the even spread, 100 / 5 = 20 % a year) and takes the
// 30 %, which the page shows and the engine is given spread over the 5
// years (30 / 5 = 6 % a year), with no default of 25 %.
TEST_F(LibraryLoadTest, AnEntryOfOtherConstructionYearsKeepsItsElectricityShare) {
    newCase();
    tick(Facility::NPP);
    loadShippedEntry(Facility::NPP);
    enterInto("TxtTPConst", "3");
    typeIntoCell(Facility::NPP, kNppElecShareRow, "30");
    find<QRadioButton>("OptDb_NPP_1")->click();
    enterInto("TxtNPPNew", "Three");
    find<QPushButton>("CmdUPNPP")->click();
    settle();
    const auto written = numbersByLine(readBytes(libraryFile("NPP", "Three", "_CCNPP.dbf")));
    ASSERT_EQ(written.size(), 8u);
    for (int y = 1; y <= 3; ++y) EXPECT_EQ(written[3 + y][1], 10) << "year " << y;
    goBack();

    newCase();
    tick(Facility::NPP);
    useLibrary("NPP", 0);
    prompter->clear();
    clickEntry("LstNPPList", "Three");
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{
                  "The capital cost of library entry \"Three\" (NPP) holds a cash flow of 3 construction years; the "
                  "case has 5.\r\rIts whole-plant cash flow is not taken: the case's 5 construction years are "
                  "spread evenly, as the defaults spread them (20, 20, 20, 20 and 20 %).\rIts share of the "
                  "electricity generating utility, 30 %, is taken and spread over the case's 5 construction years."});
    EXPECT_EQ(cell(Facility::NPP, kNppElecShareRow), "30");

    const std::vector<std::string> said = estimate();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.front(), "Nuclear Power Plant seamless completed");
    for (const RecordedMessage& m : prompter->messages) EXPECT_NE(m.title, "Missing data") << m.text;

    // The run trace's per cents of the construction years, as the engine
    // was given them: the whole plant's, then the electricity's, each
    // framed by lines of stars.
    const std::string trace = readBytes(program.file("out_NPP.txt"));
    std::vector<std::vector<std::string>> framed;
    std::size_t start = 0;
    bool inFrame = false;
    while (start < trace.size()) {
        const std::size_t end = trace.find("\r\n", start);
        const std::string line = trace.substr(start, end - start);
        start = end == std::string::npos ? trace.size() : end + 2;
        if (line == "*************") {
            framed.emplace_back();
            inFrame = true;
            continue;
        }
        if (line.starts_with("*")) inFrame = false;
        if (inFrame) framed.back().push_back(line);
    }
    ASSERT_GE(framed.size(), 2u);
    ASSERT_EQ(framed[0].size(), 5u);
    ASSERT_EQ(framed[1].size(), 5u);
    for (int y = 0; y < 5; ++y) {
        EXPECT_EQ(std::stod(framed[0][static_cast<std::size_t>(y)]), 20) << "year " << y + 1;
        EXPECT_EQ(std::stod(framed[1][static_cast<std::size_t>(y)]), 6) << "year " << y + 1;
    }
}

// Every section file of the four shipped entries, deleted in turn, and a
// few cut inside their last figure or in the blanks before a field: the
// load names the file, and the estimate names the facility, the data and
// the file before any engine runs, showing nothing. The entries read whole
// estimate first, so each refusal is the file's alone.
TEST_F(LibraryLoadTest, EveryFileMissingOrCutKeepsTheEstimateFromRunning) {
    struct Entry {
        Facility f;
        const char* kind;
        const char* name;
    };
    const Entry npp{Facility::NPP, "NPP", "PWR1000"}, z2iz{Facility::Z2IZ, "Z2IZ", "HTSE"},
        h2s{Facility::H2S, "H2S", "Gas20MPa"}, h2t{Facility::H2T, "H2T", "Pipeline100km"};
    struct C {
        Entry e;
        const char* suffix;
        const char* data;
        std::size_t cutAt;  // 0: the file deleted
    } cases[] = {
        {npp, "_TDNPP.dbf", "Technical details", 0},
        {npp, "_CCNPP.dbf", "Capital cost", 0},
        {npp, "_FCFE.dbf", "Front end fuel cost", 0},
        {npp, "_FCBE.dbf", "Back end fuel cost", 0},
        {npp, "_CnCNPP.dbf", "Consumables", 0},
        {npp, "_OMNPP.dbf", "O&M cost", 0},
        {npp, "_DCNPP.dbf", "Decommissioning cost", 0},
        {z2iz, "_TDH2GP.dbf", "Technical details", 0},
        {z2iz, "_CCH2GP.dbf", "Capital cost", 0},
        {z2iz, "_CnCH2GP.dbf", "Consumables", 0},
        {z2iz, "_OMH2GP.dbf", "O&M cost", 0},
        {z2iz, "_DCH2GP.dbf", "Decommissioning cost", 0},
        {z2iz, "_BPH2GP.dbf", "By-products", 0},
        {h2s, "_TDH2S.dbf", "Technical details", 0},
        {h2s, "_CCH2S.dbf", "Capital cost", 0},
        {h2s, "_CnCH2S.dbf", "Consumables", 0},
        {h2s, "_OMH2S.dbf", "O&M cost", 0},
        {h2s, "_DCH2S.dbf", "Decommissioning cost", 0},
        {h2t, "_TDH2T.dbf", "Technical details", 0},
        {h2t, "_CCH2T.dbf", "Capital cost", 0},
        {h2t, "_CnCH2T.dbf", "Consumables", 0},
        {h2t, "_OMH2T.dbf", "O&M cost", 0},
        {h2t, "_DCH2T.dbf", "Decommissioning cost", 0},
        // 86 bytes ending " 5E+07 \r\n": 80 leave "5E" of the rated production.
        {z2iz, "_TDH2GP.dbf", "Technical details", 80},
        // 40 bytes ending " 500 \r\n": 35 leave "5" of the 500.
        {npp, "_FCBE.dbf", "Back end fuel cost", 35},
        // The blank before a field of its own line (" 4", ahead of "MH 1FT 1").
        {npp, "_FCFE.dbf", "Front end fuel cost", 260},
        // After " 8 \r\n", the blank before the count of construction years.
        {z2iz, "_CCH2GP.dbf", "Capital cost", 30},
    };
    const auto loadAll = [this] {
        newCase();
        for (Facility f : kAllFacilities) tick(f);
        for (Facility f : kAllFacilities) loadShippedEntry(f);
    };
    loadAll();
    ASSERT_TRUE(prompter->texts().empty()) << ::testing::PrintToString(prompter->texts());
    const std::vector<std::string> whole = estimate();
    ASSERT_FALSE(whole.empty());
    ASSERT_EQ(whole.front(), "Nuclear Power Plant seamless completed");
    ASSERT_TRUE(resultsShown());
    goBack();

    for (const C& c : cases) {
        const std::string file = std::string(c.e.name) + c.suffix;
        SCOPED_TRACE(file + " cut at " + std::to_string(c.cutAt));
        const std::string path = libraryFile(c.e.kind, c.e.name, c.suffix);
        const std::string kept = readBytes(path);
        if (c.cutAt == 0) {
            stdfs::remove(path);
        } else {
            ASSERT_LT(c.cutAt, kept.size());
            writeBytes(path, kept.substr(0, c.cutAt));
        }
        for (Facility f : kAllFacilities) stdfs::remove(program.file("out_" + std::string(tag(f)) + ".txt"));
        loadAll();
        const std::string why = c.cutAt == 0 ? "the file is missing" : "it is cut short or damaged";
        const std::string line = std::string(c.data) + ", from \"" + file + "\": " + why + ".";
        const std::vector<std::string> said = prompter->texts();
        EXPECT_EQ(said.size(), 1u) << ::testing::PrintToString(said);
        const std::string load = said.empty() ? std::string() : said.front();
        EXPECT_NE(load.find("\r\r" + line + "\r"), std::string::npos) << load;

        EXPECT_EQ(estimate(), std::vector<std::string>{notReadRefusal(
                                  {std::string(c.e.kind) + " (library entry \"" + c.e.name + "\"): " + line})});
        EXPECT_FALSE(resultsShown());
        EXPECT_FALSE(anEngineRan());
        goBack();
        writeBytes(path, kept);
    }
}

// The general-cost file is the case's as much as the entry's: missing, the
// rates stay as they were and the estimate runs, without a word at the load.
TEST_F(LibraryLoadTest, AMissingGeneralCostFileLeavesTheRatesAsTheyWere) {
    stdfs::remove(program.path() + "/DataBase/PWR1000--_GCNPP.dbf");
    newCase();
    const GeneralFinance rates = model().gen;
    tick(Facility::NPP);
    loadShippedEntry(Facility::NPP);
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model().gen, rates);
    const std::vector<std::string> said = estimate();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.front(), "Nuclear Power Plant seamless completed");
}

// A damaged general-cost file leaves the case's rates as they were, as a
// missing one does: the load says what the boxes then show, not that the
// NPP took defaults, and the estimate waits for the rates to be given.
TEST_F(LibraryLoadTest, ADamagedGeneralCostFileSaysTheRatesStayAsTheBoxesShow) {
    const std::string costGen = program.path() + "/DataBase/PWR1000--_GCNPP.dbf";
    cutShort(costGen);
    newCase();
    enterInto("TxtInflR", "3.75");
    tick(Facility::NPP);
    prompter->clear();
    loadShippedEntry(Facility::NPP);
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{
                  "The library entry \"PWR1000\" (NPP) could not be read whole. These of its data were not read:\r\r"
                  "Currency, discount rate and inflation rate, from \"PWR1000--_GCNPP.dbf\": it is cut short or "
                  "damaged.\r\r"
                  "The case keeps the finance rates it had before the load, as the main page's boxes show them, and "
                  "no hydrogen cost is estimated until these data are given.\r" + std::string(kHowToGive)});
    EXPECT_EQ(page()->txtInflR()->text().toStdString(), "3.75");
    EXPECT_EQ(estimate(), std::vector<std::string>{notReadRefusal(
                              {"NPP (library entry \"PWR1000\"): Currency, discount rate and inflation rate, from "
                               "\"PWR1000--_GCNPP.dbf\": it is cut short or damaged."})});
    EXPECT_EQ(page()->txtInflR()->text().toStdString(), "3.75");
}

// A facility-data file written from the time schedule holds the annual
// production worked out from the figures the page shows: 1,000,000 kg typed
// on the main page at the entry's 90 % and 95 % is 90 x 1000000 x 95 x
// 0.01 x 0.01 = 855,000 kg, not the production of the entry's own rating.
TEST_F(LibraryLoadTest, AFacilityDataFileGetsTheProductionThePageShows) {
    newCaseFromTheLibrary();
    constexpr int kProductionRow = 1;
    typeIntoCell(Facility::Z2IZ, kProductionRow, "1000000");
    find<QPushButton>("CmdAdvIP_TP")->click();
    settle();
    ASSERT_EQ(currentForm(), "frmTimeSchOVIX");
    QRadioButton* plant = mdi()->currentScreen()->findChild<QRadioButton*>("OptPlant_1");
    ASSERT_NE(plant, nullptr);
    plant->click();
    settle();
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::Yes);
    press("CmdUpDB_TSH2GP");
    const std::string fd = readBytes(libraryFile("Z2IZ", "HTSE", "_FD.dbf"));
    EXPECT_NE(fd.find(" 855000 "), std::string::npos) << fd;
    EXPECT_EQ(fd.find("4.275E+07"), std::string::npos) << fd;
}

// A generation plant unticked takes no heat: the NPP's heat for hydrogen
// lowered far below the plant's need puts nothing of the plant back, and
// the page estimates the NPP alone, as the case stored and read back does
// (the reader holds nothing of an unticked plant); ticked again, its
// demand is refused as before.
TEST_F(LibraryLoadTest, AnUntickedPlantCountsInNoCheckOfThePage) {
    newCaseFromTheLibrary();
    constexpr int kHeatForH2Row = 2;
    const float plantHeat = model().techZ2IZ.ProcessHeat;
    tick(Facility::Z2IZ, false);
    prompter->clear();
    typeIntoCell(Facility::NPP, kHeatForH2Row, "10");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model().techZ2IZ.ProcessHeat, plantHeat);
    const std::vector<std::string> unticked = estimate();
    ASSERT_FALSE(unticked.empty());
    EXPECT_EQ(unticked.front(), "Nuclear Power Plant seamless completed") << ::testing::PrintToString(unticked);
    const RunResults onThePage = model().results;

    tick(Facility::Z2IZ);
    const std::vector<std::string> ticked = estimate();
    ASSERT_FALSE(ticked.empty());
    EXPECT_EQ(ticked.front().rfind("Total thermal energy required for hydrogen generation", 0), 0u) << ticked.front();
    tick(Facility::Z2IZ, false);

    const std::string file = storeCase("unticked.cas");
    goBack();
    prompter->queuePath(file);
    click("cmdReadCase");
    ASSERT_NE(page(), nullptr);
    const std::vector<std::string> readBack = estimate();
    ASSERT_FALSE(readBack.empty());
    EXPECT_EQ(readBack.front(), "Nuclear Power Plant seamless completed");
    EXPECT_EQ(model().results.ElecCost.Total, onThePage.ElecCost.Total);
    EXPECT_EQ(model().results.ThermCost.Total, onThePage.ThermCost.Total);
}

// A second click on the loaded entry while its file is still cut short
// says so and keeps what the user typed; once the file is sound, the click
// asks before the typed figures go, No keeping them and Yes reading the
// entry whole.
TEST_F(LibraryLoadTest, ASecondClickKeepsWhatTheUserTyped) {
    const std::string path = libraryFile("NPP", "PWR1000", "_FCBE.dbf");
    const std::string kept = readBytes(path);
    writeBytes(path, kept.substr(0, 35));  // " 500 " cut to " 5"
    newCase();
    tick(Facility::NPP);
    loadShippedEntry(Facility::NPP);
    ASSERT_EQ(prompter->messages.size(), 1u);
    typeIntoCell(Facility::NPP, 1, "2000");
    typeIntoCell(Facility::NPP, kNppElecShareRow, "30");

    prompter->clear();
    clickEntry("LstNPPList", "PWR1000");
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{"The library entry \"PWR1000\" (NPP) still cannot be read whole:\r\r"
                                       "Back end fuel cost, from \"PWR1000_FCBE.dbf\": it is cut short or damaged."
                                       "\r\rThe case is left as it is.\r" + std::string(kHowToGive)});
    EXPECT_EQ(cell(Facility::NPP, 1), "2000");
    EXPECT_EQ(cell(Facility::NPP, kNppElecShareRow), "30");
    EXPECT_EQ(model().techNPP.ThermalPower, 2000.0f);
    EXPECT_TRUE(model().notRead.ofLibraryFile(Facility::NPP, CaseSection::FuelCostBE));

    writeBytes(path, kept);
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        prompter->clear();
        prompter->queueAnswer(answer);
        clickEntry("LstNPPList", "PWR1000");
        ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(prompter->messages[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(prompter->messages[0].defaultButton, MsgAnswer::No);
        EXPECT_EQ(prompter->messages[0].text,
                  "A file of library entry \"PWR1000\" (NPP) that could not be read now reads.\r\rReading the "
                  "entry again replaces the NPP's data with the entry's: what was changed in them since the entry "
                  "was read is lost.\r\rDo you want to read the entry again?");
    }
    // PWR1000_TDNPP.dbf: 3000 MWth; its capital file: an electricity share of 25 %.
    EXPECT_EQ(cell(Facility::NPP, 1), "3000");
    EXPECT_EQ(cell(Facility::NPP, kNppElecShareRow), "25");
    EXPECT_FALSE(model().notRead.any());
    const std::vector<std::string> said = estimate();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.front(), "Nuclear Power Plant seamless completed");
}

// The NPP's O&M file missing at the load, then put back: the estimate's
// refusal gives the file's state as it stands at each estimate, with no
// click and after No to reading the entry again (the entry is rightly
// still not read), and Yes reads it whole.
TEST_F(LibraryLoadTest, ARefusalGivesTheFilesStateNow) {
    const std::string om = libraryFile("NPP", "PWR1000", "_OMNPP.dbf");
    stdfs::remove(om);
    newCase();
    tick(Facility::NPP);
    loadShippedEntry(Facility::NPP);
    typeIntoCell(Facility::NPP, 1, "2000");
    const auto refusal = [](const std::string& why) {
        return std::vector<std::string>{
            notReadRefusal({"NPP (library entry \"PWR1000\"): O&M cost, from \"PWR1000_OMNPP.dbf\": " + why + "."})};
    };
    EXPECT_EQ(estimate(), refusal("the file is missing"));

    putRight("NPP", "PWR1000", "_OMNPP.dbf");
    const std::vector<std::string> readsNow =
        refusal("the file reads now, but the entry has not been read again since");
    EXPECT_EQ(estimate(), readsNow);
    cutShort(om);
    EXPECT_EQ(estimate(), refusal("it is cut short or damaged"));

    putRight("NPP", "PWR1000", "_OMNPP.dbf");
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::No);
    clickEntry("LstNPPList", "PWR1000");
    ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(prompter->messages[0].title, "Read the entry again");
    EXPECT_EQ(estimate(), readsNow);
    EXPECT_FALSE(anEngineRan());
    EXPECT_EQ(cell(Facility::NPP, 1), "2000");

    prompter->clear();
    prompter->queueAnswer(MsgAnswer::Yes);
    clickEntry("LstNPPList", "PWR1000");
    const std::vector<std::string> said = estimate();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.front(), "Nuclear Power Plant seamless completed");
}

// Construction 3 typed and left with Enter, then an entry written at 3
// years read: the load takes the period the page shows, so the entry's
// cash flow is taken without a notice, and the estimate is the one of a
// case that was at 3 years before the load (captured by an estimate).
TEST_F(LibraryLoadTest, ALoadTakesThePeriodThePageShows) {
    newCase();
    tick(Facility::NPP);
    loadShippedEntry(Facility::NPP);
    enterInto("TxtTPConst", "3");
    find<QRadioButton>("OptDb_NPP_1")->click();
    enterInto("TxtNPPNew", "Three");
    find<QPushButton>("CmdUPNPP")->click();
    settle();
    goBack();

    const auto estimateFromThree = [this](bool capturedBefore) {
        newCase();
        tick(Facility::NPP);
        if (capturedBefore) {
            loadShippedEntry(Facility::NPP);
            enterInto("TxtTPConst", "3");
            estimate();
        } else {
            enterInto("TxtTPConst", "3");
            useLibrary("NPP", 0);
        }
        prompter->clear();
        clickEntry("LstNPPList", "Three");
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(model().schedule.ConstPeriod, 3);
        const std::vector<std::string> said = estimate();
        EXPECT_FALSE(said.empty());
        if (!said.empty()) {
            EXPECT_EQ(said.front(), "Nuclear Power Plant seamless completed");
        }
        const RunResults results = model().results;
        goBack();
        return results;
    };
    const RunResults typed = estimateFromThree(false);
    EXPECT_EQ(typed, estimateFromThree(true));
}

// "Update NPP Database" under a file-size limit: one message naming the
// file and why, no file of the entry replaced or made (each is written
// whole before any is put in place), and an entry left empty is refused
// on a load, naming every file.
TEST_F(LibraryLoadTest, AFailedUpdateSaysSoOnceAndItsEntryIsRefused) {
    newCase();
    tick(Facility::NPP);
    loadShippedEntry(Facility::NPP);
    typeIntoCell(Facility::NPP, 1, "2900");
    const std::string folder = program.path() + "/DataBase/NPP/PWR1000";
    std::vector<std::string> before;
    for (const char* suffix : {"_TDNPP.dbf", "_CCNPP.dbf", "_FCFE.dbf", "_FCBE.dbf", "_CnCNPP.dbf", "_OMNPP.dbf",
                               "_DCNPP.dbf"})
        before.push_back(readBytes(libraryFile("NPP", "PWR1000", suffix)));

    const auto updateUnderLimit = [this](int questions) {
        prompter->clear();
        for (int i = 0; i < questions; ++i) prompter->queueAnswer(MsgAnswer::Yes);
        // 200 bytes: the technical details (156 bytes shipped) fit, the
        // capital cost (336) does not.
        rlimit old{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        small.rlim_cur = 200;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        find<QPushButton>("CmdUPNPP")->click();
        settle();
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
    };
    updateUnderLimit(7);
    ASSERT_EQ(prompter->messages.size(), 8u) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(prompter->messages[7].text, "The library entry \"PWR1000\" (NPP) could not be written:\r" + folder +
                                              "/PWR1000_CCNPP.dbf\rFile too large\r\rNone of the entry's files was "
                                              "changed.\r\rThe file is too large: the file-size limit set for OVIX "
                                              "does not allow a file that large.\rPlease raise that limit (or start "
                                              "OVIX where none is set) and update the library again.");
    std::size_t k = 0;
    for (const char* suffix : {"_TDNPP.dbf", "_CCNPP.dbf", "_FCFE.dbf", "_FCBE.dbf", "_CnCNPP.dbf", "_OMNPP.dbf",
                               "_DCNPP.dbf"})
        EXPECT_EQ(readBytes(libraryFile("NPP", "PWR1000", suffix)), before[k++]) << suffix;
    EXPECT_EQ(std::distance(stdfs::directory_iterator(folder), stdfs::directory_iterator()), 7);

    find<QRadioButton>("OptDb_NPP_1")->click();
    enterInto("TxtNPPNew", "Limited");
    updateUnderLimit(0);
    ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
    EXPECT_NE(prompter->messages[0].text.find("Limited_CCNPP.dbf\rFile too large"), std::string::npos);
    EXPECT_TRUE(stdfs::is_empty(program.path() + "/DataBase/NPP/Limited"));
    goBack();

    newCase();
    tick(Facility::NPP);
    useLibrary("NPP", 0);
    prompter->clear();
    clickEntry("LstNPPList", "Limited");
    std::vector<std::string> lines;
    for (const char* s : {"Technical details, from \"Limited_TDNPP.dbf\"", "Capital cost, from \"Limited_CCNPP.dbf\"",
                          "Front end fuel cost, from \"Limited_FCFE.dbf\"",
                          "Back end fuel cost, from \"Limited_FCBE.dbf\"", "Consumables, from \"Limited_CnCNPP.dbf\"",
                          "O&M cost, from \"Limited_OMNPP.dbf\"", "Decommissioning cost, from \"Limited_DCNPP.dbf\""})
        lines.push_back(std::string(s) + ": the file is missing.");
    std::string load = "The library entry \"Limited\" (NPP) could not be read whole. These of its data were not read:\r\r";
    for (const std::string& line : lines) load += line + "\r";
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{load + "\rThe NPP holds the default values there, and no "
                                                                 "hydrogen cost is estimated until these data are "
                                                                 "given.\r" + kHowToGive});
    for (std::string& line : lines) line = "NPP (library entry \"Limited\"): " + line;
    EXPECT_EQ(estimate(), std::vector<std::string>{notReadRefusal(lines)});
    EXPECT_FALSE(anEngineRan());
}

// "Update NPP Database" killed after its third rename, its files stale
// before it (so each one put in place shows): the first three stand new,
// the other four old, until the next start finishes the renames. The entry
// then reads whole, as the page wrote it, and no temporary is left.
TEST_F(LibraryLoadTest, AnUpdateKilledAfterItsThirdRenameIsWholeAtTheNextStart) {
    nppEntryStaleBeneathAPageOf2900();
    const ChildEnd end = inChild([&] {
        for (int i = 0; i < 7; ++i) prompter->queueAnswer(MsgAnswer::Yes);
        fs::afterEachRenameOfASetForTests([](std::size_t done) {
            if (done == 3) ::raise(SIGKILL);
        });
        find<QPushButton>("CmdUPNPP")->click();
        return 1;
    });
    ASSERT_FALSE(end.exited) << end;
    ASSERT_EQ(end.signal, SIGKILL);
    std::vector<bool> stale;
    for (const std::string& suffix : kNppSuffixes) stale.push_back(readBytes(nppEntryFile(suffix)) == "stale");
    EXPECT_EQ(stale, (std::vector<bool>{false, false, false, true, true, true, true}));

    goBack();
    start(ShellSetup{});
    clearRecords();
    expectNppEntryWhollyNew();
    expectNppEntryLoadsAsWritten();
}

// "Update NPP Database" whose fourth rename is refused (a folder with a
// file in it has taken the back-end fuel file's name after the third): the
// message says which files are new and that the others wait to be put in
// place. Until they can be, the entry is refused in words on every load
// (in this run and after the next start; the estimate names its data), and
// no other update of it is taken, so nothing written later is overwritten
// by the waiting files. Once the folder is gone, the next start puts them
// in place: the entry reads whole, as the page wrote it.
TEST_F(LibraryLoadTest, AnUpdateWhoseFourthRenameFailsIsWholeOrRefused) {
    nppEntryStaleBeneathAPageOf2900();
    const std::string blocked = nppEntryFile("_FCBE.dbf");

    prompter->clear();
    for (int i = 0; i < 7; ++i) prompter->queueAnswer(MsgAnswer::Yes);
    fs::afterEachRenameOfASetForTests([&](std::size_t done) {
        if (done != 3) return;
        stdfs::remove(blocked);
        stdfs::create_directory(blocked);
        writeBytes(blocked + "/inside", "x");
    });
    find<QPushButton>("CmdUPNPP")->click();
    settle();
    fs::afterEachRenameOfASetForTests({});
    ASSERT_EQ(prompter->messages.size(), 8u) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(prompter->messages[7].text,
              "The library entry \"PWR1000\" (NPP) could not be written whole:\r" + blocked +
                  "\rIs a directory\r\rThe files before it were replaced. The new versions of it and of the files "
                  "after it were written and wait beside them to be put in place; until then the entry is not read. "
                  "OVIX puts the new versions in place when it next starts, or when the entry is next loaded or "
                  "written, as soon as they can replace the old ones.");
    std::vector<bool> stale;
    for (const std::string& suffix : kNppSuffixes)
        stale.push_back(stdfs::is_regular_file(nppEntryFile(suffix)) && readBytes(nppEntryFile(suffix)) == "stale");
    EXPECT_EQ(stale, (std::vector<bool>{false, false, false, false, true, true, true}));

    // Another update of the entry in this run: refused, nothing written.
    prompter->clear();
    find<QPushButton>("CmdUPNPP")->click();
    settle();
    ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(prompter->messages[0].text,
              "The library entry \"PWR1000\" (NPP) cannot be written now: its last update is not finished. The new "
              "versions of these of its files wait beside them and could not be put in place:\r" + blocked +
                  "\r\rNothing was written. OVIX puts the new versions in place when it next starts, or when the "
                  "entry is next loaded or written, as soon as they can replace the old ones.");

    std::vector<std::string> lines;
    for (const char* s : {"Technical details, from \"PWR1000_TDNPP.dbf\"", "Capital cost, from \"PWR1000_CCNPP.dbf\"",
                          "Front end fuel cost, from \"PWR1000_FCFE.dbf\"",
                          "Back end fuel cost, from \"PWR1000_FCBE.dbf\"", "Consumables, from \"PWR1000_CnCNPP.dbf\"",
                          "O&M cost, from \"PWR1000_OMNPP.dbf\"", "Decommissioning cost, from \"PWR1000_DCNPP.dbf\""})
        lines.push_back(std::string(s) + ": the entry's last update is not finished, so its files are part new and "
                                         "part old.");
    std::string refused = "The library entry \"PWR1000\" (NPP) could not be read whole. These of its data were not "
                          "read:\r\r";
    for (const std::string& line : lines) refused += line + "\r";
    refused += "\rThe new version of PWR1000_FCBE.dbf waits beside it to be put in place. OVIX puts the new versions "
               "in place when it next starts, or when the entry is next loaded or written, as soon as they can "
               "replace the old ones.\r\rThe NPP holds the default values there, and no hydrogen cost is estimated "
               "until these data are given.\r" + std::string(kHowToGive);
    const auto loadAgain = [&] {
        newCase();
        tick(Facility::NPP);
        useLibrary("NPP", 0);
        prompter->clear();
        clickEntry("LstNPPList", "PWR1000");
        return prompter->texts();
    };
    // In this run, and after the next start while the folder stands.
    goBack();
    EXPECT_EQ(loadAgain(), std::vector<std::string>{refused});
    goBack();
    start(ShellSetup{});
    EXPECT_EQ(loadAgain(), std::vector<std::string>{refused});
    for (std::string& line : lines) line = "NPP (library entry \"PWR1000\"): " + line;
    EXPECT_EQ(estimate(), std::vector<std::string>{notReadRefusal(lines)});
    EXPECT_FALSE(anEngineRan());

    goBack();
    stdfs::remove_all(blocked);
    start(ShellSetup{});
    expectNppEntryWhollyNew();
    expectNppEntryLoadsAsWritten();
}

// Another start of the program that finishes an update's renames from its
// record while the update is still making them (after its third): the
// update finds its files in place and says nothing of a failure; the entry
// reads whole.
TEST_F(LibraryLoadTest, AnUpdateFinishedByAnotherStartIsNoFailure) {
    nppEntryStaleBeneathAPageOf2900();

    prompter->clear();
    for (int i = 0; i < 7; ++i) prompter->queueAnswer(MsgAnswer::Yes);
    int finished = 0;
    fs::afterEachRenameOfASetForTests([&](std::size_t done) {
        // What a start does in the library before anything else.
        if (done == 3) {
            finished = fs::finishInterruptedReplaces({program.path(), "DataBase", ""}, 2);
            (void)fs::removeLeftoverTemporaries({program.path(), "DataBase", ""}, 2);
        }
    });
    find<QPushButton>("CmdUPNPP")->click();
    settle();
    fs::afterEachRenameOfASetForTests({});
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(prompter->messages.size(), 7u) << ::testing::PrintToString(prompter->texts());
    expectNppEntryWhollyNew();
    goBack();
    prompter->clear();
    expectNppEntryLoadsAsWritten();
}

// An estimate of the four-facility sample under a file-size limit of 200
// bytes: each of the four facilities completes as the run says it does,
// and the eight traces that could not be written (the program's and the
// engines' own) are said once, each named with why, under its folder.
TEST_F(LibraryLoadTest, TracesNotWrittenAreSaidInOneMessage) {
    readSample();
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 200;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::vector<std::string> said = estimate();
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);

    const std::string engines = stdfs::current_path().string();
    const std::string traces =
        "These traces of the estimate could not be written:\r"
        "\rIn " + engines + ":\r"
        "The engine trace \"FromKalkyon_withTax.txt\": File too large\r"
        "The engine trace \"FromKalkyonZ2IZ.txt\": File too large\r"
        "The engine trace \"FromKalkyonH2S.txt\": File too large\r"
        "The engine trace \"FromKalkyonH2T.txt\": File too large\r"
        "\rIn " + program.path() + ":\r"
        "The run trace \"out_NPP.txt\": File too large\r"
        "The run trace \"out_Z2IZ.txt\": File too large\r"
        "The run trace \"out_H2S.txt\": File too large\r"
        "The run trace \"out_H2T.txt\": File too large\r"
        "\rThe results do not depend on them.\r\r"
        "A trace is too large: the file-size limit set for OVIX does not allow a file that large.\r"
        "Please raise that limit (or start OVIX where none is set) and estimate again.";
    EXPECT_EQ(said, (std::vector<std::string>{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                              "H2S seamless completed", "H2T seamless completed", traces}));
    EXPECT_TRUE(resultsShown());
}

// 26 entry folders of the NPP and one whose name no entry may have: the
// list shows the first 25 by name and says, once, which it leaves out,
// the shipped PWR1000 among them; a 26th new entry is refused, nothing
// written.
TEST_F(LibraryLoadTest, AFullListSaysWhatItLeavesOutAndTakesNoNewEntry) {
    const std::string kind = program.path() + "/DataBase/NPP/";
    for (int i = 1; i <= 25; ++i) stdfs::create_directory(kind + "E" + (i < 10 ? "0" : "") + std::to_string(i));
    stdfs::create_directory(kind + "a,b");
    newCase();
    tick(Facility::NPP);
    useLibrary("NPP", 0);
    EXPECT_EQ(find<QListWidget>("LstNPPList")->count(), 25);
    ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(prompter->messages[0].title, "Library list");
    EXPECT_EQ(prompter->messages[0].text,
              "The list of NPP library entries does not show every folder of\r" + program.path() +
                  "/DataBase/NPP\r\rIt shows 25 entries, as many as it holds. These entries are not shown:\r"
                  "PWR1000\r\rThese folders cannot be library entries:\r"
                  "\"a,b\": A library name may not contain a comma.\r\r"
                  "To read an entry that is not shown, move or rename other entry folders of the kind.\r"
                  "To read one of these folders as an entry, give it a name an entry may have, or, where it is a "
                  "link leading out of the library, put the folder itself in its place.");
    // Filled again on the next visit, the list says nothing new.
    menu("mnuTS");
    model().stored.Chronology = true;
    prompter->clear();
    menu("mnuMainPage");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());

    find<QRadioButton>("OptDb_NPP_1")->click();
    enterInto("TxtNPPNew", "Extra");
    prompter->clear();
    find<QPushButton>("CmdUPNPP")->click();
    settle();
    ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(prompter->messages[0].title, "Library full");
    EXPECT_FALSE(stdfs::exists(kind + "Extra"));
}

// What stands in the NPP's kind folder and is no entry folder (a link
// that leads to nothing, a link round in a loop, a file) is named by the
// list's notice; with the kind folder itself a file, the list is empty and
// the notice says why.
TEST_F(LibraryLoadTest, TheListNamesWhatItDoesNotShow) {
    const std::string kind = program.path() + "/DataBase/NPP";
    stdfs::create_directory_symlink(kind + "/Removed", kind + "/Gone");
    stdfs::create_directory_symlink("Loop", kind + "/Loop");
    writeBytes(kind + "/notes", "mine");
    newCase();
    tick(Facility::NPP);
    useLibrary("NPP", 0);
    EXPECT_EQ(find<QListWidget>("LstNPPList")->count(), 1);
    ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(prompter->messages[0].title, "Library list");
    EXPECT_EQ(prompter->messages[0].text,
              "The list of NPP library entries does not show every folder of\r" + kind +
                  "\r\rThese names in it are no folders, so no entries:\r"
                  "\"Gone\": it is a link that leads to nothing.\r"
                  "\"Loop\": it is a link that leads round in a loop.\r"
                  "\"notes\": it is a file.\r\r"
                  "A file or link that is no folder is left as it is. An entry is a folder holding its files: to "
                  "read one, put its files into a folder of its own in the kind folder.");
    goBack();

    stdfs::remove_all(kind);
    writeBytes(kind, "not a folder");
    newCase();
    tick(Facility::NPP);
    useLibrary("NPP", 0);
    EXPECT_EQ(find<QListWidget>("LstNPPList")->count(), 0);
    ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(prompter->messages[0].text, "The list of NPP library entries is empty: its folder cannot be made, for\r" +
                                              kind + "\ris a file, not a folder.\r\rMove or rename it; the folder is "
                                                     "made when the list is filled again.");
    EXPECT_EQ(readBytes(kind), "not a folder");
}

}  // namespace
}  // namespace ovix::test
