// Feeds arbitrary bytes to the readers of every data file a user can hand
// the program: the case file, each library section file of each facility
// kind, the general-cost and time-schedule sections and the library's
// time-schedule section of each facility; then, through files in a program
// folder of its own, to the library loader (every section file of one kind
// and the NPP's general-cost library file hold the bytes), to the two
// new-case default files and to the currency list reader; and to the older
// road's readers: the combined case and the three description grids. What
// the readers leave behind is written again (case, sections, combined case,
// facility-data files and engine input files), so the writers meet odd
// counts and options too. A crash, an index outside a table or any sanitizer
// report is a failure.
//
// One case model serves every input: reading a case replaces all of it, so
// each input starts from the same new case without a copy of the large
// record of its own.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "files/case_file.h"
#include "files/chronology_section.h"
#include "files/cost_gen_section.h"
#include "files/currency_list.h"
#include "files/defaults.h"
#include "files/library.h"
#include "files/library_sections.h"
#include "legacy/combined_case.h"
#include "legacy/engine_input_file.h"
#include "legacy/lib_descr.h"
#include "legacy/library_case.h"
#include "platform/file_system.h"

namespace {

// Every notice is dropped.
class SilentSink : public ovix::MessageSink {
protected:
    void showNotice(const std::string&, const std::string&, ovix::MsgIcon) override {}
};

ovix::CaseModel& theModel() {
    static const auto model = std::make_unique<ovix::CaseModel>();
    return *model;
}

// A program folder of the fuzzer's own, made once, with one library entry
// "Fuzz" of each kind. It lies in memory where the system offers a folder
// there: every input writes a dozen files and the currency-list writer syncs
// its file, which on a busy disk would hold each input up for longer than
// all its reading takes.
const std::string& programFolder() {
    static const std::string folder = [] {
        char inMemory[] = "/dev/shm/ovix-fuzz-XXXXXX";
        char onDisk[] = "/tmp/ovix-fuzz-XXXXXX";
        const char* made = mkdtemp(inMemory);
        if (!made) made = mkdtemp(onDisk);
        if (!made) std::abort();
        for (ovix::Facility kind : ovix::kAllFacilities)
            std::filesystem::create_directories(ovix::libraryEntryFolder(made, kind, "Fuzz"));
        return std::string(made);
    }();
    static const bool removedAtExit = [] {
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(programFolder(), ec);
        });
        return true;
    }();
    (void)removedAtExit;
    return folder;
}

// A plain write: the atomic replace syncs every file, which would slow the
// fuzzer to a crawl.
void writeOrStop(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::abort();
}

// Each section reader on its own over the bytes, in the order a case and a
// library load read them, then every section written from what they left.
void readEverySection(const std::string& bytes, ovix::CaseModel& m, ovix::MessageSink& p) {
    using namespace ovix;
    {
        SectionReader in(bytes);
        ReadCostGenSection(in, m);
    }
    {
        SectionReader in(bytes);
        ReadChronologySection(in, m);
    }
    for (Facility kind : kAllFacilities) {
        for (LibrarySection s : facilitySections(kind)) {
            SectionReader in(bytes);
            ReadFacilitySection(in, m, kind, s, p);
        }
        CopyChronologyTo(m, kind);
    }
    for (Facility kind : {Facility::NPP, Facility::Z2IZ, Facility::H2T}) {
        SectionReader in(bytes);
        ReadTimeSchSection(in, m, kind);
    }
    for (Facility kind : kAllFacilities) {
        for (LibrarySection s : facilitySections(kind)) {
            SectionWriter out;
            WriteFacilitySection(out, m, kind, s);
        }
        if (kind != Facility::H2S) {
            SectionWriter out;
            WriteTimeSchSection(out, m, kind);
        }
    }
    for (Facility f : kAllFacilities) m.FacilitySelected[selectionIndex(f)] = 1;
    WriteCaseBytes(m);
}

// The older road: the bytes as a combined case, its files written again
// from what was read, and the description grids over the bytes and over the
// facility-data files written.
void olderRoad(const std::string& bytes, ovix::CaseModel& m, ovix::MessageSink& p) {
    using namespace ovix;
    ReadCombinedCaseBytes(bytes, m, p);
    CombinedCaseBytes(m);
    for (Facility kind : {Facility::NPP, Facility::Z2IZ, Facility::H2T}) {
        DescrGrid grid = LayoutLibDescr(kind);
        SectionReader in(bytes);
        ReadLibDescr(grid, in);
        SectionReader written(FacilityDataBytes(m, kind));
        ReadLibDescr(grid, written);
    }
    EngineInputFileNPP(m, p);
    EngineInputFileH2A(m, p);
    EngineInputFileH2B(m, p);
}

// The library loader over an entry whose every file holds the bytes, for
// the kind the first byte picks.
void loadLibraryEntry(const std::string& bytes, ovix::CaseModel& m, ovix::MessageSink& p) {
    using namespace ovix;
    const Facility kind = kAllFacilities[bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % 4];
    AppState st;
    st.programFolder = programFolder();
    st.libName(kind) = "Fuzz";
    for (LibrarySection s : facilitySections(kind))
        writeOrStop(librarySectionPath(st.programFolder, kind, "Fuzz", s), bytes);
    if (const auto costGen = costGenLibraryPath(st)) writeOrStop(*costGen, bytes);
    SetDefaults(m, kind);
    LoadLibrary(m, st, kind, "Fuzz", p);
    for (LibrarySection s : facilitySections(kind)) {
        SectionWriter out;
        WriteFacilitySection(out, m, kind, s);
    }
}

// The two default files of a new case.
void readDefaults(const std::string& bytes, ovix::CaseModel& m) {
    using namespace ovix;
    writeOrStop(costGenDefaultPath(programFolder()), bytes);
    writeOrStop(chronologyDefaultPath(programFolder()), bytes);
    ReadCostGenDefaultFile(m, programFolder());
    ReadChronologyDefaultFile(m, programFolder());
}

void readCurrencyList(const std::string& bytes, ovix::MessageSink& p) {
    using namespace ovix;
    writeOrStop(currencyListPath(programFolder()), bytes);
    CurrencyList list;
    ReadCurrencyList(list, programFolder(), p);
    std::vector<std::string> names, rates;
    for (int i = 1; i <= list.CurrencyCount; ++i) {
        names.push_back(list.CurrencyNames[i]);
        rates.push_back(list.CurrencyRates[i].toText());
    }
    // Whatever was taken is a list the writer accepts or refuses, never
    // writes half of.
    WriteCurrencyList(programFolder(), names, rates);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovix;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    SilentSink p;
    CaseModel& m = theModel();

    // As a case file, at a rate that makes every money conversion work; the
    // read replaces the whole model, whatever the last input left in it.
    m.currency.ExchangeRate = 3;
    ReadCaseBytes(bytes, m, p);
    const std::string again = WriteCaseBytes(m);

    // The case written from whatever was read, read back at another rate,
    // then every reader on its own over it.
    m.currency.ExchangeRate = 0.5;
    ReadCaseBytes(again, m, p);
    readEverySection(bytes, m, p);
    olderRoad(bytes, m, p);
    loadLibraryEntry(bytes, m, p);
    readDefaults(bytes, m);
    readCurrencyList(bytes, p);
    return 0;
}
