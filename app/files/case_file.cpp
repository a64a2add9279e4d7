#include "files/case_file.h"

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/entry_rules.h"
#include "base/numtext.h"
#include "files/cap_cost_section.h"
#include "files/chronology_section.h"
#include "files/consum_cost_section.h"
#include "files/cost_gen_section.h"
#include "files/data_file.h"
#include "files/decom_cost_section.h"
#include "files/derived_figures.h"
#include "files/defaults.h"
#include "files/fuel_cost_section.h"
#include "files/library_sections.h"
#include "files/om_cost_section.h"
#include "files/tech_details_section.h"
#include "platform/beneath.h"
#include "platform/file_system.h"

namespace ovix {

namespace {

constexpr const char* kWarningTitle = "Warning message";

// One part of a case file in reading order: a section read from the file, or
// the defaults that stand in for a facility the case leaves out.
struct Part {
    std::string name;                   // how a message names a read part
    std::function<bool()> read;         // a read part: true when read completely
    bool* stored = nullptr;             // the flag a read part sets, if any
    std::function<void()> setDefaults;  // a default part; for a read part, what undoes
                                        // the fields a failed read took
    Facility facility = Facility::NPP;  // a read part's section, for its "not read" mark
    CaseSection section = CaseSection::CostGen;
};

// The parts after the facility flags, for the flags just read (each 0 or 1).
std::vector<Part> partsAfterFlags(SectionReader& reader, CaseModel& model, MessageSink& prompter) {
    // The parts outlive this call; they hold the reader, model and prompter
    // by pointer.
    SectionReader* in = &reader;
    CaseModel* m = &model;
    MessageSink* p = &prompter;
    std::vector<Part> parts;
    parts.push_back({"general cost", [=] { return ReadCostGenSection(*in, *m); }, &m->stored.CostGen,
                     [=] { m->gen = GeneralFinance{}; }, Facility::NPP, CaseSection::CostGen});
    parts.push_back({"depreciation period",
                     [=] {
                         return readSection([=] {
                             // Typed, a negative period is refused; read, it
                             // is no period the time schedule's rule may
                             // replace without a word.
                             const std::int32_t period = in->int32();
                             if (period < 0) throw SectionReadError("a negative depreciation period");
                             m->gen.DepPeriod = period;
                         });
                     },
                     nullptr, {}, Facility::NPP, CaseSection::DepPeriod});
    parts.push_back({"time schedule", [=] { return ReadChronologySection(*in, *m); }, &m->stored.Chronology,
                     [=] {
                         m->schedule = TimeSchedule{};
                         for (Facility f : kAllFacilities) (*m)[f].ts = TimeSchedule{};
                     },
                     Facility::NPP, CaseSection::Chronology});

    auto addFacility = [&](Facility f, bool byProducts) {
        const auto flag = m->FacilitySelected[selectionIndex(f)];
        for (LibrarySection s : facilitySections(f)) {
            if ((s == LibrarySection::BPCost) != byProducts) continue;
            if (flag == 1)
                parts.push_back({sectionName(f, s), [=] { return ReadFacilitySection(*in, *m, f, s, *p); },
                                 &storedFlag(m->stored, f, s), [=] { SetDefaultFacilitySection(*m, f, s); }, f,
                                 caseSectionOf(s)});
        }
        if (flag != 0) return;
        if (byProducts) parts.push_back({{}, {}, nullptr, [=] { SetDefaultBPCost(*m); }});
        else parts.push_back({{}, {}, nullptr, [=] { SetDefaults(*m, f); }});
    };
    for (Facility f : kAllFacilities) addFacility(f, false);
    addFacility(Facility::Z2IZ, true);
    return parts;
}

// Every group a case can hold, as a reader that never got to them leaves it.
void markEverythingNotStored(CaseModel& m) {
    m.stored.CostGen = false;
    m.stored.Chronology = false;
    for (CaseSection s : {CaseSection::CostGen, CaseSection::DepPeriod, CaseSection::Chronology})
        m.notRead.mark(Facility::NPP, s);
    for (Facility f : kAllFacilities)
        for (LibrarySection s : facilitySections(f)) {
            storedFlag(m.stored, f, s) = false;
            m.notRead.mark(f, caseSectionOf(s));
        }
}

// The case's bytes, with the name of the section of the first money figure
// no reader could take back, if any.
std::string caseBytes(const CaseModel& m, std::string* sectionBeyondFile = nullptr,
                      std::optional<SectionWriter::MoneyBeyondFile>* beyond = nullptr) {
    SectionWriter out;
    std::string section;
    auto write = [&](const std::string& name, const std::function<void()>& w) {
        const bool before = out.moneyBeyondFile().has_value();
        w();
        if (!before && out.moneyBeyondFile()) section = name;
    };
    for (Facility f : kAllFacilities) {
        out.integer(m.FacilitySelected[selectionIndex(f)]);
        out.endLine();
    }
    write("general cost", [&] { WriteCostGenSection(out, m); });
    out.integer(m.gen.DepPeriod);
    out.endLine();
    write("time schedule", [&] { WriteChronologySection(out, m); });
    for (Facility f : kAllFacilities) {
        if (!m.selected(f)) continue;
        for (LibrarySection s : facilitySections(f))
            if (s != LibrarySection::BPCost) write(sectionName(f, s), [&] { WriteFacilitySection(out, m, f, s); });
    }
    if (m.selected(Facility::Z2IZ))
        write(sectionName(Facility::Z2IZ, LibrarySection::BPCost),
              [&] { WriteFacilitySection(out, m, Facility::Z2IZ, LibrarySection::BPCost); });
    if (sectionBeyondFile) *sectionBeyondFile = section;
    if (beyond) *beyond = out.moneyBeyondFile();
    return out.bytes();
}

}  // namespace

void SayCaseReadStopped(MessageSink& p, const std::string& section) {
    p.message("The case file could not be read completely.\rReading stopped at the section: " + section +
                  "\r\rThe data of this section and of every later section are not stored.",
              MsgIcon::Warning, kWarningTitle);
}

std::string WriteCaseBytes(const CaseModel& m) { return caseBytes(m); }

namespace {

// The case's text as written, with the reason no file could give it back.
struct CaseText {
    std::string bytes;
    std::optional<std::string> notStorable;
};

// Why the case's text would not read back: read as "Read existing case"
// reads it, with the currency in force, into a case of its own.
std::optional<std::string> readBackFault(const CaseModel& m, const std::string& bytes) {
    const auto back = std::make_unique<CaseModel>();
    back->currency = m.currency;
    QuietSink quiet;
    const CaseFileReadResult r = ReadCaseBytes(bytes, *back, quiet);
    if (r.ok) return std::nullopt;
    const std::string figure =
        r.failedFigure.empty() ? "a figure filed in them, or one worked out from them as they are read,"
                               : r.failedFigure;
    return "The " + r.failedSection + " would not read back from a case file: " + figure +
           " would be more than a 4-byte field holds (at most " + roundTripText(std::numeric_limits<float>::max()) +
           ").\r\rPlease enter a smaller figure.";
}

CaseText caseText(const CaseModel& m) {
    std::string section;
    std::optional<SectionWriter::MoneyBeyondFile> beyond;
    CaseText t{caseBytes(m, &section, &beyond), std::nullopt};
    if (beyond) t.notStorable = moneyBeyondFileText(*beyond, m.currency.SelectedCurrency, "the " + section);
    else t.notStorable = readBackFault(m, t.bytes);
    return t;
}

}  // namespace

std::optional<std::string> CaseNotStorableReason(const CaseModel& m) { return caseText(m).notStorable; }

std::optional<std::string> EntryNotStorableText(const CaseModel& before, const CaseModel& after,
                                                const std::string& entry) {
    const auto filed = [](const CaseModel& m) {
        const auto followed = std::make_unique<CaseModel>(m);
        FollowDerivedFigures(*followed);
        return CaseNotStorableReason(*followed);
    };
    const std::optional<std::string> why = filed(after);
    if (!why || filed(before) == why) return std::nullopt;
    const std::string named = entry.empty() ? "The figure entered" : "The figure entered for \"" + entry + "\"";
    return withPreviousValueKept(named + " is not taken: no case file holding it could be read back.\r\r" + *why);
}

bool WriteCaseFile(const std::string& path, const CaseModel& m, MessageSink& p) {
    const CaseText text = caseText(m);
    // A figure no reader could take back would stop every later read of the
    // file at its section: the case is not stored with it.
    if (text.notStorable) {
        p.message("The case could not be stored:\r" + path + "\r\r" + *text.notStorable + "\r\r" +
                      keptByAFailedWrite(path),
                  MsgIcon::Warning, kWarningTitle);
        return false;
    }
    const std::string& bytes = text.bytes;
    // The file the dialog named, beneath the folder it was chosen in.
    const fs::Outcome o = fs::replaceBeneath(fs::placeOfPath(path), bytes);
    if (o.ok()) return true;
    p.message("The case could not be stored:\r" + path + "\r" + o.why + "\r\r" + keptByAFailedWrite(path) + "\r\r" +
                  adviceAfterFailedWrite(o.error, {"the case", "store the case again", true}),
              MsgIcon::Critical, kWarningTitle);
    return false;
}

CaseFileReadResult ReadCaseBytes(std::string bytes, CaseModel& target, MessageSink& p) {
    CaseFileReadResult result;
    result.opened = true;
    SectionReader in(std::move(bytes));
    // Nothing of the case the model held survives the read, whatever part
    // of the file is read: it starts as a new case.
    ResetToNewCase(target);
    CaseModel& m = target;

    // The flags decide which sections follow; they are taken only when all
    // four were read.
    std::array<std::int16_t, 4> flags{};
    const bool flagsRead = readSectionWithData(in, [&] {
        return readSection([&] {
            for (auto& flag : flags) {
                flag = in.int16();
                // Any other value would leave the facility neither read nor
                // given its defaults, and its sections would be taken for
                // those of the next one.
                requireCode(flag, {0, 1}, "facility flag");
            }
        });
    });
    if (!flagsRead) {
        markEverythingNotStored(m);
        result.failedSection = "facility flags";
        SayCaseReadStopped(p, result.failedSection);
        return result;
    }
    for (Facility f : kAllFacilities) m.FacilitySelected[selectionIndex(f)] = flags[selectionIndex(f)];

    // After a failed section the rest of the file cannot be trusted to start
    // where its sections should: nothing more is read, and that section and
    // every later one are left at their defaults, not stored and marked not
    // read. Facilities the case leaves out still get their defaults, as they
    // would have.
    std::vector<Part> parts = partsAfterFlags(in, m, p);
    const std::size_t none = parts.size();
    std::size_t stop = none;       // the part reading stopped at
    std::size_t attempted = none;  // the last part whose reading began
    std::size_t lastRead = none;
    std::size_t next = 0;  // the first part the loop did not reach
    for (std::size_t i = 0; i < parts.size() && stop == none; ++i) {
        Part& part = parts[i];
        next = i + 1;
        if (!part.read) {
            part.setDefaults();
            continue;
        }
        attempted = i;
        // A section of empty fields alone (blank lines) is not read: each
        // would read as 0, and a file of blank lines as a complete case.
        if (readSectionWithData(in, part.read)) {
            lastRead = i;
            continue;
        }
        stop = partAtFault(parts, i, in.takeBlame());
        // The figure a reader names belongs to the part it was reading.
        const std::string figure = in.takeFault();
        if (stop == i) result.failedFigure = figure;
    }
    // What follows the last section belongs to no section: the last one read
    // may have taken the wrong lines (a line replaced by several words).
    if (stop == none && lastRead != none && !in.onlyBlanksLeft()) stop = lastRead;
    if (stop != none) {
        result.failedSection = parts[stop].name;
        for (std::size_t i = stop; i < parts.size(); ++i) {
            Part& part = parts[i];
            if (!part.read) {
                if (i >= next) part.setDefaults();  // defaults the loop did not give
                continue;
            }
            // What the failed part and those read after it took is undone.
            if (attempted != none && i <= attempted && part.setDefaults) part.setDefaults();
            if (part.stored) *part.stored = false;
            m.notRead.mark(part.facility, part.section);
        }
    }
    result.usable = result.failedSection != "general cost" && result.failedSection != "depreciation period";
    // Each section's reader worked out its figures against the sections read
    // before it; those that depend on later ones follow them now. One that
    // cannot be worked out is refused by the estimate, which says why.
    FollowDerivedFigures(m);
    if (stop != none) SayCaseReadStopped(p, result.failedSection);
    result.ok = stop == none;
    return result;
}

CaseFileReadResult ReadCaseFile(const std::string& path, CaseModel& m, MessageSink& p) {
    fs::ReadFault fault = fs::ReadFault::None;
    std::string standing;
    auto bytes = fs::readFileBytes(path, &fault, &standing);
    if (!bytes) {
        if (fault == fs::ReadFault::TooLarge)
            p.message("The file is larger than any case file (16 MB) and is not read:\r" + path, MsgIcon::Warning,
                      kWarningTitle);
        else
            p.message("The case file could not be opened:\r" + fileNotRead(path, standing), MsgIcon::Warning,
                      kWarningTitle);
        return {};
    }
    return ReadCaseBytes(std::move(*bytes), m, p);
}

}  // namespace ovix
