// Feeds arbitrary bytes to the readers of every data file a user can hand
// the program: the case file, each library section file of each facility
// kind, and the general-cost and time-schedule files; then, through files in
// a program folder of its own, to the library loader (every section file of
// one kind and the NPP's general-cost library file hold the bytes) and to
// the currency list reader. What the readers leave behind is written again,
// so the writers meet odd counts and options too. A crash, an index outside
// a table or any sanitizer report is a failure.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "files/case_file.h"
#include "files/chronology_section.h"
#include "files/cost_gen_section.h"
#include "files/currency_list.h"
#include "files/defaults.h"
#include "files/library.h"
#include "files/library_sections.h"
#include "platform/file_system.h"

namespace {

// Every notice is dropped.
class SilentSink : public ovix::MessageSink {
protected:
    void showNotice(const std::string&, const std::string&, ovix::MsgIcon) override {}
};

// Fresh models for each input without allocating and building the large
// record anew: a copy of a pristine one is far cheaper under the sanitizers.
ovix::CaseModel& freshModel(int slot, double exchangeRate) {
    static const auto pristine = std::make_unique<ovix::CaseModel>();
    static std::unique_ptr<ovix::CaseModel> models[2] = {std::make_unique<ovix::CaseModel>(),
                                                         std::make_unique<ovix::CaseModel>()};
    ovix::CaseModel& m = *models[slot];
    m = *pristine;
    m.currency.ExchangeRate = exchangeRate;
    return m;
}

// A program folder of the fuzzer's own, made once, with one library entry
// "Fuzz" of each kind.
const std::string& programFolder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/ovix-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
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

// The library loader over an entry whose every file holds the bytes, for
// the kind the first byte picks.
void loadLibraryEntry(const std::string& bytes, ovix::MessageSink& p) {
    using namespace ovix;
    const Facility kind = kAllFacilities[bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % 4];
    AppState st;
    st.programFolder = programFolder();
    st.libName(kind) = "Fuzz";
    for (LibrarySection s : facilitySections(kind))
        writeOrStop(librarySectionPath(st.programFolder, kind, "Fuzz", s), bytes);
    if (const auto costGen = costGenLibraryPath(st)) writeOrStop(*costGen, bytes);
    CaseModel& m = freshModel(1, 2);
    SetDefaults(m, kind);
    LoadLibrary(m, st, kind, "Fuzz", p);
    for (LibrarySection s : facilitySections(kind)) {
        SectionWriter out;
        WriteFacilitySection(out, m, kind, s);
    }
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

    // As a case file, at a rate that makes every money conversion work.
    CaseModel& first = freshModel(0, 3);
    ReadCaseBytes(bytes, first, p);
    const std::string again = WriteCaseBytes(first);

    // The case written from whatever was read, then every library section
    // file over it, in the order a library load reads them.
    CaseModel& m = freshModel(1, 0.5);
    ReadCaseBytes(again, m, p);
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
    for (Facility kind : kAllFacilities) {
        for (LibrarySection s : facilitySections(kind)) {
            SectionWriter out;
            WriteFacilitySection(out, m, kind, s);
        }
    }
    for (Facility f : kAllFacilities) m.FacilitySelected[selectionIndex(f)] = 1;
    WriteCaseBytes(m);

    loadLibraryEntry(bytes, p);
    readCurrencyList(bytes, p);
    return 0;
}
