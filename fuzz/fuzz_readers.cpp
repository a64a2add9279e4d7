// Feeds arbitrary bytes to the readers of every data file a user can hand
// the program: the case file, each library section file of each facility
// kind, and the general-cost and time-schedule files. What the readers leave
// behind is written again, so the writers meet odd counts and options too.
// A crash, an index outside a table or any sanitizer report is a failure.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "files/case_file.h"
#include "files/chronology_section.h"
#include "files/cost_gen_section.h"
#include "files/library_sections.h"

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
    return 0;
}
