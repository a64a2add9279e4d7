// Interim case file: only the four facility flags at its head are read and
// written, so that opening and storing a case can be used before the full
// reader and writer exist. Replaced by case_file.cpp.
#include "model/case_file.h"

#include "model/section_text.h"
#include "platform/file_system.h"

namespace ovix {

CaseFileReadResult ReadCaseFile(const std::string& path, CaseModel& m, Prompter& p) {
    CaseFileReadResult r;
    if (!fs::fileExists(path)) return r;
    auto bytes = fs::readFileBytes(path);
    if (!bytes) return r;
    r.opened = true;
    SectionReader in(std::move(*bytes));
    r.ok = readSection([&] {
        for (int i = 0; i <= 3; ++i) m.FacilitySelected[i] = in.int16();
    });
    if (!r.ok) {
        r.failedSection = "facility flags";
        p.message("The case file could not be read: its facility flags are damaged.", MsgButtons::Ok,
                  MsgIcon::Warning, "Warning message");
    }
    return r;
}

bool WriteCaseFile(const std::string& path, const CaseModel& m, Prompter& p) {
    SectionWriter out;
    for (int i = 0; i <= 3; ++i) {
        out.integer(m.FacilitySelected[i]);
        out.endLine();
    }
    std::string error;
    if (fs::writeFileAtomic(path, out.bytes(), &error)) return true;
    p.message("The case could not be stored in\r" + path + "\r\r" + error, MsgButtons::Ok, MsgIcon::Critical,
              "Warning message");
    return false;
}

}  // namespace ovix
