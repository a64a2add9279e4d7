// Every writer into the library, driven at a library whose folder is a link
// leading out of the program folder: each refuses with its message before it
// asks anything, and nothing is written outside.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "common/temp_dir.h"
#include "files/currency_list.h"
#include "files/defaults.h"
#include "files/library.h"

namespace ovix {
namespace {

namespace stdfs = std::filesystem;

using test::snapshot;

std::string entryOutside(Facility kind) {
    return "The library name \"A\" cannot be used.\rIts folder lies outside the " + std::string(tag(kind)) +
           " library.";
}

std::string fileOutside(const std::string& file, const std::string& folder) {
    return "The library file \"" + file + "\" cannot be written.\rIt lies outside the program's folder " + folder +
           ".\r\rNothing was written.";
}

TEST(LibraryWriters, NoneWritesThroughALinkLeadingOut) {
    // What a writer gives back: true when it wrote, and its message.
    struct Outcome {
        bool written = false;
        std::string message;
    };
    using Writer = std::function<Outcome(const CaseModel&, const AppState&)>;
    // Writes through a library writer of the model, its one message recorded.
    const auto section = [](auto update, Facility kind) -> Writer {
        return [=](const CaseModel& m, const AppState& st) {
            test::ScriptedPrompter p;
            const LibraryWriteResult r = update(m, st, kind, p, askWith(p));
            EXPECT_LE(p.messages.size(), 1u);
            return Outcome{r == LibraryWriteResult::Written, p.messages.empty() ? "" : p.messages[0].text};
        };
    };
    const Writer timeSchedule = [](const CaseModel& m, const AppState& st) {
        test::ScriptedPrompter p;
        bool captured = false;
        const LibraryWriteResult r = UpdateTimeSchDatabase(m, st, Facility::NPP, p, askWith(p), [&] {
            captured = true;
            return true;
        });
        EXPECT_FALSE(captured);
        EXPECT_LE(p.messages.size(), 1u);
        return Outcome{r == LibraryWriteResult::Written, p.messages.empty() ? "" : p.messages[0].text};
    };
    const Writer generalCost = [](const CaseModel& m, const AppState& st) {
        test::ScriptedPrompter p;
        const LibraryWriteResult r = UpdateCostGenDatabase(m, st, p, askWith(p));
        EXPECT_LE(p.messages.size(), 1u);
        return Outcome{r == LibraryWriteResult::Written, p.messages.empty() ? "" : p.messages[0].text};
    };
    const Writer currencyList = [](const CaseModel&, const AppState& st) {
        std::string error;
        const bool written = WriteCurrencyList(st.programFolder, {"USD", "EUR"}, {"1", "0.92"}, &error);
        return Outcome{written, error};
    };

    // Where the link stands: the kind folder "DataBase/<kind>", the whole
    // "DataBase", or (given as a file) one file of the entry "A".
    struct Case {
        const char* what;
        Writer write;
        std::string link;  // relative to the program folder
        bool linkIsFile;
        std::string message;
        bool dangling = false;  // a file link whose target does not exist yet
    };
    const Case cases[] = {
        {"technical details", section(UpdateTechDetDatabase, Facility::Z2IZ), "DataBase/Z2IZ", false,
         entryOutside(Facility::Z2IZ)},
        {"time schedule", timeSchedule, "DataBase/NPP", false, entryOutside(Facility::NPP)},
        {"capital", section(UpdateCapCostDatabase, Facility::NPP), "DataBase/NPP", false,
         entryOutside(Facility::NPP)},
        {"general cost", generalCost, "DataBase", false, fileOutside("A-A-A_GCNPP.dbf", "DataBase")},
        {"O&M", section(UpdateOMCostDatabase, Facility::H2T), "DataBase/H2T", false, entryOutside(Facility::H2T)},
        {"decommissioning", section(UpdateDecomCostDatabase, Facility::H2S), "DataBase/H2S", false,
         entryOutside(Facility::H2S)},
        {"consumables", section(UpdateConsumCostDatabase, Facility::NPP), "DataBase/NPP", false,
         entryOutside(Facility::NPP)},
        {"currency list", currencyList, "DataBase", false, fileOutside("CurList.dbf", "DataBase")},
        // The entry lies inside, one of its files is a link leading out.
        {"a capital file", section(UpdateCapCostDatabase, Facility::NPP), "DataBase/NPP/A/A_CCNPP.dbf", true,
         fileOutside("A_CCNPP.dbf", "DataBase/NPP")},
        {"a facility-data file", timeSchedule, "DataBase/NPP/A/A_FD.dbf", true,
         fileOutside("A_FD.dbf", "DataBase/NPP")},
        {"the currency list file", currencyList, "DataBase/CurList.dbf", true,
         fileOutside("CurList.dbf", "DataBase")},
        // A link to a file not there yet: a write would create it outside.
        {"a dangling capital file", section(UpdateCapCostDatabase, Facility::NPP), "DataBase/NPP/A/A_CCNPP.dbf", true,
         fileOutside("A_CCNPP.dbf", "DataBase/NPP"), true},
        {"a dangling currency list", currencyList, "DataBase/CurList.dbf", true, fileOutside("CurList.dbf", "DataBase"),
         true},
    };

    CaseModel m;
    for (Facility f : kAllFacilities) SetDefaults(m, f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir program, outside;
        // The library as the main page leaves it, with an entry "A" of every
        // kind; outside, a library that looks the same.
        for (const std::string& folder : {program.path(), outside.path()})
            for (Facility f : kAllFacilities) stdfs::create_directories(folder + "/DataBase/" + std::string(tag(f)) + "/A");
        test::writeBytes(outside.file("victim.dbf"), "keep");
        const std::string at = program.file(c.link);
        stdfs::remove_all(at);
        if (c.linkIsFile) {
            stdfs::create_symlink(outside.file(c.dangling ? "gone.dbf" : "victim.dbf"), at);
        } else {
            stdfs::create_directory_symlink(outside.file(c.link), at);
        }
        const auto before = snapshot(outside.path());

        AppState st;
        st.programFolder = program.path();
        for (Facility f : kAllFacilities) st.libName(f) = "A";
        const Outcome o = c.write(m, st);
        EXPECT_FALSE(o.written);
        EXPECT_EQ(o.message, c.message);
        EXPECT_EQ(snapshot(outside.path()), before);
    }
}

// The same writers reach an ordinary library: the refusals above are no
// refusal of every write.
TEST(LibraryWriters, WriteIntoAnOrdinaryLibrary) {
    test::TempDir program;
    for (Facility f : kAllFacilities) stdfs::create_directories(program.path() + "/DataBase/" + std::string(tag(f)) + "/A");
    CaseModel m;
    for (Facility f : kAllFacilities) SetDefaults(m, f);
    AppState st;
    st.programFolder = program.path();
    for (Facility f : kAllFacilities) st.libName(f) = "A";
    test::ScriptedPrompter p;
    EXPECT_EQ(UpdateCapCostDatabase(m, st, Facility::NPP, p, askWith(p)), LibraryWriteResult::Written);
    EXPECT_EQ(UpdateTimeSchDatabase(m, st, Facility::NPP, p, askWith(p), [] { return true; }),
              LibraryWriteResult::Written);
    EXPECT_EQ(UpdateCostGenDatabase(m, st, p, askWith(p)), LibraryWriteResult::Written);
    EXPECT_TRUE(WriteCurrencyList(st.programFolder, {"USD"}, {"1"}));
    EXPECT_TRUE(p.messages.empty());
    for (const char* f : {"DataBase/NPP/A/A_CCNPP.dbf", "DataBase/NPP/A/A_TSNPP.dbf", "DataBase/NPP/A/A_FD.dbf",
                          "DataBase/A-A-A_GCNPP.dbf", "DataBase/CurList.dbf"})
        EXPECT_TRUE(stdfs::is_regular_file(program.file(f))) << f;
}

}  // namespace
}  // namespace ovix
