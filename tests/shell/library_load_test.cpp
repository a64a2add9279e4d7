// Library writes and loads on the real main page with a copy of the shipped
// library in the test's program folder: "Update ... Database" writes the
// page as an estimate would take it, periods included.

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/ui/results_frame.h"
#include "detail_screen_fixture.h"
#include "engines/in_temp_folder.h"

namespace ovix::test {
namespace {

namespace stdfs = std::filesystem;

constexpr int kNppElecShareRow = 8;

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

    bool resultsShown() { return page()->resultsFrame()->resultsVisible(); }
    bool anEngineRan() const {
        bool ran = false;
        for (Facility f : kAllFacilities)
            ran = ran || stdfs::exists(program.file("out_" + std::string(tag(f)) + ".txt"));
        return ran;
    }
    // Back to the start-up screen, dropping the case unstored.
    void goBack() {
        prompter->queueAnswer(MsgAnswer::No);
        find<QPushButton>("CmdGoPrevious")->click();
        settle();
        prompter->clear();
        ASSERT_NE(splash(), nullptr);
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
    // Types a period box's text and leaves it with Enter.
    void enterInto(const QString& boxName, const QString& text) {
        typeInto(boxName, text);
        QTest::keyClick(find<QLineEdit>(boxName), Qt::Key_Return);
        settle();
    }

    InTempFolder engineTraces;
};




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


}  // namespace
}  // namespace ovix::test
