#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "common/temp_dir.h"
#include "files/case_file.h"
#include "files/chronology_section.h"
#include "files/cost_gen_section.h"
#include "files/currency_list.h"
#include "files/defaults.h"
#include "files/library.h"
#include "tools/sample_data.h"

namespace ovix {
namespace {

namespace stdfs = std::filesystem;

const std::string kShipped = std::string(OVIX_SOURCE_DIR) + "/data";

// The data files under DataBase/ and CaseFile/ of a program folder, relative
// to it and sorted.
std::vector<std::string> dataFiles(const std::string& folder) {
    std::vector<std::string> files;
    for (const char* sub : {"DataBase", "CaseFile"}) {
        if (!stdfs::exists(folder + "/" + sub)) continue;
        for (const auto& e : stdfs::recursive_directory_iterator(folder + "/" + sub))
            if (e.is_regular_file() && e.path().filename() != ".gitkeep")
                files.push_back(stdfs::relative(e.path(), folder).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The shipped files are exactly what the generator writes today, byte for
// byte: regenerate them with build/tools/make_sample_data data when this fails.
TEST(SampleData, ShippedFilesAreWhatTheGeneratorWrites) {
    test::TempDir dir;
    std::string error;
    ASSERT_TRUE(sample::WriteSampleData(dir.path(), &error)) << error;
    const std::vector<std::string> files = sample::SampleDataFiles();
    EXPECT_EQ(dataFiles(dir.path()), files);
    EXPECT_EQ(dataFiles(kShipped), files);
    for (const std::string& f : files)
        EXPECT_EQ(test::readBytes(kShipped + "/" + f), test::readBytes(dir.file(f))) << f;
}

void expectStored(CaseModel& m, Facility f) {
    for (LibrarySection s : facilitySections(f)) EXPECT_TRUE(storedFlag(m.stored, f, s)) << sectionName(f, s);
}

// A shipped case read at rate 1: complete, silent, with the general cost
// and the time schedule stored.
std::unique_ptr<CaseModel> readShippedCase(const std::string& name) {
    auto m = std::make_unique<CaseModel>();
    test::ScriptedPrompter p;
    const CaseFileReadResult r = ReadCaseFile(kShipped + "/CaseFile/" + name, *m, p);
    EXPECT_TRUE(r.ok) << r.failedSection;
    EXPECT_TRUE(p.messages.empty());
    EXPECT_TRUE(m->stored.CostGen);
    EXPECT_TRUE(m->stored.Chronology);
    return m;
}

TEST(SampleData, TheFourFacilityCaseLoadsWithEveryGroupStored) {
    auto m = readShippedCase(sample::kFourFacilitiesCase);
    for (Facility f : kAllFacilities) {
        EXPECT_TRUE(m->selected(f));
        expectStored(*m, f);
    }

    // The energy balance a run checks, by hand: the NPP gives 150 MWth to
    // hydrogen and (3000 - 150) x 0.33 = 940.5 MWe; two generation units
    // take 2 x 50 MWth and 2 x 250 MWe, leaving 440.5 MWe for storage and
    // transport, which take far less.
    EXPECT_FLOAT_EQ(m->techNPP.MaxElecGen, 940.5f);
    EXPECT_GE(m->techNPP.HeatForH2 * m->techNPP.Units, m->techZ2IZ.HeatDemand * m->techZ2IZ.Units);
    EXPECT_FLOAT_EQ(m->techZ2IZ.HeatDemand * m->techZ2IZ.Units, 100.0f);
    EXPECT_FLOAT_EQ(m->techZ2IZ.ElecDemand * m->techZ2IZ.Units, 500.0f);
    EXPECT_GT(m->techH2S.ElecDemand, 0.0f);
    EXPECT_GT(m->techH2T.ElecDemand, 0.0f);
    EXPECT_LT(m->techH2S.ElecDemand + m->techH2T.ElecDemand, 440.5f);
    EXPECT_EQ(m->techZ2IZ.Location, kCoLocated);
    // 5E+7 kg rated x 90 % x 95 %.
    EXPECT_FLOAT_EQ(m->techZ2IZ.AnnualProd, 4.275e7f);
    // 3000 MWth x 1.5E+6 dollars; 5E+7 kg a year x 8 dollars.
    EXPECT_FLOAT_EQ((*m)[Facility::NPP].cap.TotCapCost, 4.5e9f);
    EXPECT_FLOAT_EQ((*m)[Facility::Z2IZ].cap.TotCapCost, 4e8f);
    EXPECT_GT((*m)[Facility::H2S].cap.TotCapCost, 0.0f);
    // 100 km x 1000 dollars a metre, plus the compressor.
    EXPECT_GT((*m)[Facility::H2T].cap.TotCapCost, 1e8f);
    // Finance of the case: 30 % equity and 70 % debt.
    EXPECT_FLOAT_EQ(m->gen.EquityShare + m->gen.DebtShare, 1.0f);
    EXPECT_EQ(m->schedule.StartOpYr, 2035);
    EXPECT_EQ(m->schedule.SiteClosureYr, 2089);
}

TEST(SampleData, TheNPPOnlyCaseLoadsWithEveryNPPGroupStored) {
    auto m = readShippedCase(sample::kNPPOnlyCase);
    EXPECT_TRUE(m->selected(Facility::NPP));
    EXPECT_FALSE(m->selected(Facility::Z2IZ));
    expectStored(*m, Facility::NPP);
    EXPECT_EQ(m->techZ2IZ.Units, 1);  // default
}

// A new case from the shipped defaults, built from the shipped library as
// the main page does: every group of every facility ends up stored.
TEST(SampleData, ANewCaseFromTheShippedLibraryIsComplete) {
    auto m = std::make_unique<CaseModel>();
    test::ScriptedPrompter listPrompter;
    ASSERT_EQ(ReadCurrencyList(m->currency, kShipped, listPrompter), FileReadResult::Read);
    EXPECT_TRUE(listPrompter.messages.empty());
    EXPECT_EQ(m->currency.CurrencyCount, 8);
    EXPECT_EQ(m->currency.CurrencyNames[1], "USD");
    EXPECT_EQ(currencyRateValue(m->currency.CurrencyRates[1]), 1.0);
    ASSERT_EQ(ReadCostGenDefaultFile(*m, kShipped), FileReadResult::Read);
    ASSERT_EQ(ReadChronologyDefaultFile(*m, kShipped), FileReadResult::Read);
    EXPECT_EQ(m->gen.DepPeriod, 20);  // from 40 years of operation
    for (Facility f : kAllFacilities) SetDefaults(*m, f);

    test::TempDir dir;  // listing creates folders, so list a copy
    stdfs::copy(kShipped + "/DataBase", dir.path() + "/DataBase", stdfs::copy_options::recursive);
    const auto lists = ListLibraryFolders(dir.path());
    AppState st;
    st.programFolder = dir.path();
    test::ScriptedPrompter p;
    for (Facility f : {Facility::Z2IZ, Facility::H2S, Facility::H2T, Facility::NPP}) {
        const LibraryList& list = lists[selectionIndex(f)];
        ASSERT_EQ(list.names.size(), 1u) << tag(f);
        const LibraryLoadResult r = LoadLibrary(*m, st, f, list.names[0], p);
        EXPECT_EQ(r.read.size(), facilitySections(f).size()) << tag(f);
        expectStored(*m, f);
    }
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(st.libName(Facility::NPP), sample::kNPPName);
    EXPECT_TRUE(m->stored.CostGen);
    EXPECT_TRUE(m->stored.Chronology);
}

}  // namespace
}  // namespace ovix
