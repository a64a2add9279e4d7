// Damaged and foreign files given to the case reader and the library loader:
// each is a read error naming its section, and nothing of the case worked on
// before survives it. What is no regular file at all is named as what it is.

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/child_process.h"
#include "common/scripted_prompter.h"
#include "common/temp_dir.h"
#include "files/case_file.h"
#include "files/case_text.h"
#include "files/chronology_section.h"
#include "files/cost_gen_section.h"
#include "files/currency_list.h"
#include "files/defaults.h"
#include "files/library.h"
#include "files/library_sections.h"
#include "tools/sample_data.h"

namespace ovix {
namespace {

std::unique_ptr<CaseModel> sampleCase() {
    test::ScriptedPrompter p;
    auto m = sample::BuildSampleCase(p);
    EXPECT_TRUE(m);
    for (Facility f : kAllFacilities) m->FacilitySelected[selectionIndex(f)] = 1;
    return m;
}

using test::startOf;

std::string utf16(const std::string& bytes) {
    std::string out = "\xFF\xFE";
    for (char c : bytes) {
        out += c;
        out += '\0';
    }
    return out;
}

// The line of a section's file starting at `at` replaced by `with`.
std::string replaceLine(std::string bytes, std::size_t at, const std::string& with) {
    const std::size_t end = bytes.find("\r\n", at);
    bytes.replace(at, end - at, with);
    return bytes;
}

struct Hostile {
    const char* what;
    std::function<std::string(const std::string& file,
                              const test::SectionStarts& starts)>
        make;
    const char* failedSection;
    bool usable;  // the case can still be worked on
};

class HostileCase : public testing::TestWithParam<Hostile> {};

TEST_P(HostileCase, IsAReadErrorThatLeavesNothingOfTheEarlierCase) {
    const Hostile& h = GetParam();
    auto source = sampleCase();
    const std::string file = WriteCaseBytes(*source);
    const std::string bytes = h.make(file, test::caseSectionStarts(*source));

    // The case worked on before, with figures no default and no sample has.
    auto earlier = sampleCase();
    earlier->techNPP.ThermalPower = 4321;
    earlier->techH2T.Distance = 12345;
    earlier->techH2S.StoragePeriod = 77;
    earlier->gen.DiscRate = 0.0777f;
    earlier->fuelFE.CostConvKg[1] = 999;
    earlier->results.ElecCost.Total = 5.5f;
    test::ScriptedPrompter p;
    auto m = std::make_unique<CaseModel>();
    ASSERT_TRUE(ReadCaseBytes(WriteCaseBytes(*earlier), *m, p).ok);
    ASSERT_FLOAT_EQ(m->techH2T.Distance, 12345.0f);
    m->results = earlier->results;

    const CaseFileReadResult r = ReadCaseBytes(bytes, *m, p);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.opened);
    EXPECT_EQ(r.usable, h.usable);
    EXPECT_EQ(r.failedSection, h.failedSection);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_NE(p.messages[0].text.find("Reading stopped at the section: " + std::string(h.failedSection)),
              std::string::npos);

    EXPECT_NE(m->techNPP.ThermalPower, 4321.0f);
    EXPECT_NE(m->techH2T.Distance, 12345.0f);
    EXPECT_NE(m->techH2S.StoragePeriod, 77.0f);
    EXPECT_NE(m->gen.DiscRate, 0.0777f);
    EXPECT_NE(m->fuelFE.CostConvKg[1], 999.0f);
    EXPECT_EQ(m->results.ElecCost.Total, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    CaseFile, HostileCase,
    testing::Values(
        Hostile{"letters in a number",
                [](const std::string& f, const auto& s) { return replaceLine(f, startOf(s, "time schedule"), "abc"); },
                "time schedule", true},
        Hostile{"too large a number",
                [](const std::string& f, const auto& s) { return replaceLine(f, startOf(s, "NPP O&M cost"), " 1e309 "); },
                "NPP O&M cost", true},
        Hostile{"not a number",
                [](const std::string& f, const auto& s) {
                    return replaceLine(f, startOf(s, "H2T decommissioning cost"), "NaN");
                },
                "H2T decommissioning cost", true},
        Hostile{"four words on a line",
                [](const std::string& f, const auto& s) {
                    const std::size_t second = f.find("\r\n", startOf(s, "general cost")) + 2;
                    return replaceLine(f, second, "four words on line");
                },
                "general cost", false},
        Hostile{"an extra line",
                [](const std::string& f, const auto& s) {
                    std::string b = f;
                    b.insert(startOf(s, "Z2IZ O&M cost"), "Extra line\r\n");
                    return b;
                },
                "Z2IZ O&M cost", true},
        Hostile{"data after the end", [](const std::string& f, const auto&) { return f + "1\r\n"; },
                "Z2IZ by-products", true},
        Hostile{"binary junk",
                [](const std::string&, const auto&) { return std::string("\x7F" "ELF\x02\x01\x01\0\0\0\x03\0>\0", 14); },
                "facility flags", false},
        Hostile{"UTF-16", [](const std::string& f, const auto&) { return utf16(f); }, "facility flags", false},
        Hostile{"an empty file", [](const std::string&, const auto&) { return std::string(); }, "facility flags",
                false},
        Hostile{"commas only",
                [](const std::string&, const auto&) { return std::string(1 << 20, ','); }, "facility flags", false},
        // Whole numbers beyond what a double holds whole are no years or
        // periods, the largest double itself included.
        Hostile{"the largest double as the start year",
                [](const std::string& f, const auto& s) {
                    return replaceLine(f, f.find(" 2030 ", startOf(s, "time schedule")), " 1.7976931348623157E+308 ");
                },
                "time schedule", true},
        Hostile{"the lowest double as the depreciation period",
                [](const std::string& f, const auto& s) {
                    return replaceLine(f, startOf(s, "depreciation period"), "-1.7976931348623157e308");
                },
                "depreciation period", false},
        Hostile{"cut before the depreciation line",
                [](const std::string& f, const auto& s) { return f.substr(0, startOf(s, "depreciation period")); },
                "depreciation period", false},
        Hostile{"cut before the storage",
                [](const std::string& f, const auto& s) { return f.substr(0, startOf(s, "H2S technical details")); },
                "H2S technical details", true}),
    [](const testing::TestParamInfo<Hostile>& info) {
        std::string n = info.param.what;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

// A section that fails part way keeps none of what it took: the NPP's
// technical details cut after their first lines are the new case's, not
// "PWR" of the damaged file.
TEST(HostileCase, TheFailedSectionKeepsTheNewCaseValues) {
    auto source = sampleCase();
    const std::string file = WriteCaseBytes(*source);
    const auto starts = test::caseSectionStarts(*source);
    const std::size_t at = startOf(starts, "NPP technical details");
    const std::size_t third = file.find("\r\n", file.find("\r\n", at) + 2) + 2;
    auto m = std::make_unique<CaseModel>();
    test::ScriptedPrompter p;
    const CaseFileReadResult r = ReadCaseBytes(file.substr(0, third) + "abc\r\n", *m, p);
    EXPECT_EQ(r.failedSection, "NPP technical details");
    EXPECT_EQ(m->techNPP.ReactorType, "General");
    EXPECT_EQ(m->techNPP.ReactorClass, "General");
    EXPECT_EQ(m->techNPP.Units, 1);
    EXPECT_FALSE(m->stored[Facility::NPP].TechDet);
}

// The same damage in a library entry's technical details: the file is
// named, its group is not stored, and the facility keeps the defaults the
// caller gave it, not figures of an entry loaded before.
TEST(HostileLibrary, ADamagedEntryFileIsNamedAndNotStored) {
    test::TempDir dir;
    AppState st;
    st.programFolder = dir.path();
    auto sample = sampleCase();
    st.libName(Facility::H2T) = "Alpha";
    test::ScriptedPrompter p;
    ASSERT_TRUE(CreateLibraryEntryFolder(dir.path(), Facility::H2T, "Alpha", p));
    ASSERT_TRUE(UpdateDatabase(*sample, st, Facility::H2T, p, askWith(p)));
    const std::string path = librarySectionPath(dir.path(), Facility::H2T, "Alpha", LibrarySection::TechDet);
    const std::string good = test::readBytes(path);

    const std::pair<const char*, std::string> cases[] = {
        {"letters", replaceLine(good, 0, "abc")},
        {"1e309", replaceLine(good, 0, "1e309")},
        {"NaN", replaceLine(good, 0, "NaN")},
        {"data after the end", good + "x\r\n"},
        {"binary junk", std::string("\x7F" "ELF\x02\x01\x01\0", 8)},
        {"UTF-16", utf16(good)},
        {"empty", ""},
        {"cut", good.substr(0, good.size() / 2)},
    };
    for (const auto& [what, bytes] : cases) {
        auto m = sampleCase();
        m->techH2T.Distance = 12345;  // an entry loaded before
        SetDefaults(*m, Facility::H2T);
        test::writeBytes(path, bytes);
        p.clear();
        const LibraryLoadResult r = LoadLibrary(*m, st, Facility::H2T, "Alpha", p);
        ASSERT_EQ(r.failed.size(), 1u) << what;
        EXPECT_EQ(r.failed[0], LibrarySection::TechDet) << what;
        EXPECT_FALSE(m->stored[Facility::H2T].TechDet) << what;
        EXPECT_NE(m->techH2T.Distance, 12345.0f) << what;
        ASSERT_EQ(p.messages.size(), 1u) << what;
        EXPECT_NE(p.messages[0].text.find("Alpha_TDH2T.dbf"), std::string::npos) << what;
    }
}

// A FIFO or a folder under the currency list's name and under a library
// section's: each read says so, naming the file and what stands there,
// takes nothing from it and never waits on it. It is not taken as a missing
// file: the currency list is left out (the list holds USD at 1 only) and the
// section's group is not stored, as for a damaged file. In a child process
// whose alarm ends it should a read be held.
TEST(HostileLibrary, WhatIsNoRegularFileIsNamedAndNeverWaitedOn) {
    struct Standing {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    const Standing standing[] = {
        {"a FIFO", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
        {"a folder", [](const std::string& at) { std::filesystem::create_directory(at); }},
    };
    auto sample = sampleCase();
    for (const Standing& s : standing) {
        SCOPED_TRACE(s.what);
        test::TempDir dir;
        AppState st;
        st.programFolder = dir.path();
        st.libName(Facility::NPP) = "PWR1000";
        test::ScriptedPrompter p;
        ASSERT_TRUE(CreateLibraryEntryFolder(dir.path(), Facility::NPP, "PWR1000", p));
        ASSERT_TRUE(UpdateDatabase(*sample, st, Facility::NPP, p, askWith(p)));
        const std::string section = librarySectionPath(dir.path(), Facility::NPP, "PWR1000", LibrarySection::CapCost);
        std::filesystem::remove(section);
        s.make(section);
        const std::string list = currencyListPath(dir.path());
        s.make(list);
        const std::string kind = std::string(" (") + s.what + ", not a regular file)";
        const test::ChildEnd end = test::inChild([&] {
            ::alarm(20);
            test::ScriptedPrompter said;
            CurrencyList currencies;
            currencies.CurrencyCount = 2;
            currencies.CurrencyNames[2] = "INR";
            if (ReadCurrencyList(currencies, dir.path(), said) != FileReadResult::Failed) return 1;
            if (currencies.CurrencyCount != 1 || currencies.CurrencyNames[1] != "USD") return 2;
            auto m = sampleCase();
            SetDefaults(*m, Facility::NPP);
            const LibraryLoadResult r = LoadLibrary(*m, st, Facility::NPP, "PWR1000", said);
            if (r.failed != std::vector<LibrarySection>{LibrarySection::CapCost}) return 3;
            if (m->stored[Facility::NPP].CapCost || !m->stored[Facility::NPP].TechDet) return 4;
            const std::vector<std::string> expected = {
                "The currency list \"CurList.dbf\" could not be read completely:\r" + list + kind +
                    "\r\rIt is not used; the list holds USD at 1 only.",
                "The library entry \"PWR1000\" (NPP) could not be read whole. These of its data were not read:\r\r"
                "Capital cost, from \"PWR1000_CCNPP.dbf\": it is " + std::string(s.what) +
                    ", not a regular file.\r\rThe NPP holds the default values there, and no hydrogen cost is "
                    "estimated until these data are given.\rRead the entry again once its files are sound, or enter "
                    "the data on their screens and store them.",
            };
            if (said.texts() == expected) return 0;
            std::fprintf(stderr, "said:\n%s\n", ::testing::PrintToString(said.texts()).c_str());
            return 5;
        });
        EXPECT_TRUE(end.succeeded()) << end
                                     << " (SIGALRM: a read was held; 1, 2: the currency list taken as missing or "
                                        "used; 3, 4: the section taken as missing or stored; 5: not said so)";
    }
}

// A file larger than any data file is refused before it is read, with a
// message that says why; the model keeps the case it held.
TEST(HostileCase, AFileOverSixteenMegabytesIsNotRead) {
    test::TempDir dir;
    const std::string path = dir.file("huge.cas");
    test::writeBytes(path, "");
    std::filesystem::resize_file(path, 16u * 1024u * 1024u + 1u);
    auto m = sampleCase();
    test::ScriptedPrompter p;
    const CaseFileReadResult r = ReadCaseFile(path, *m, p);
    EXPECT_FALSE(r.opened);
    EXPECT_FALSE(r.usable);
    EXPECT_EQ(m->FacilitySelected[0], 1);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].text, "The file is larger than any case file (16 MB) and is not read:\r" + path);
}

}  // namespace
}  // namespace ovix
