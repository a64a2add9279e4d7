#pragma once
// Hostile files made from a case's own text: where each section of the case
// file starts, and one item of a section's line replaced, so a test can
// damage exactly one field of a file the writers wrote.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "files/case_file.h"
#include "files/chronology_section.h"
#include "files/cost_gen_section.h"
#include "files/library_sections.h"
#include "model/case_model.h"

namespace ovix::test {

using SectionStarts = std::vector<std::pair<std::string, std::size_t>>;

// Where each section of the case's file starts, in file order, named as the
// case reader names it ("facility flags" first), with "end" last. Every
// facility of the case must be selected.
inline SectionStarts caseSectionStarts(const CaseModel& m) {
    SectionStarts starts;
    SectionWriter out;
    starts.emplace_back("facility flags", 0);
    for (Facility f : kAllFacilities) {
        out.integer(m.FacilitySelected[selectionIndex(f)]);
        out.endLine();
    }
    starts.emplace_back("general cost", out.bytes().size());
    WriteCostGenSection(out, m);
    starts.emplace_back("depreciation period", out.bytes().size());
    out.integer(m.gen.DepPeriod);
    out.endLine();
    starts.emplace_back("time schedule", out.bytes().size());
    WriteChronologySection(out, m);
    for (Facility f : kAllFacilities)
        for (LibrarySection s : facilitySections(f))
            if (s != LibrarySection::BPCost) {
                starts.emplace_back(sectionName(f, s), out.bytes().size());
                WriteFacilitySection(out, m, f, s);
            }
    starts.emplace_back("Z2IZ by-products", out.bytes().size());
    WriteFacilitySection(out, m, Facility::Z2IZ, LibrarySection::BPCost);
    starts.emplace_back("end", out.bytes().size());
    EXPECT_EQ(out.bytes(), WriteCaseBytes(m));
    return starts;
}

inline std::size_t startOf(const SectionStarts& starts, const std::string& name) {
    for (const auto& [n, at] : starts)
        if (n == name) return at;
    ADD_FAILURE() << "no section " << name;
    return 0;
}

// Item `item` (items are separated by blanks) of line `line` counted from
// the line starting at `from`, replaced by `with`; the item it held is put
// into *was (empty when there is no such item).
inline std::string replaceItem(std::string bytes, std::size_t from, int line, int item, const std::string& with,
                               std::string* was) {
    was->clear();
    std::size_t at = from;
    for (int i = 0; i < line; ++i) {
        at = bytes.find("\r\n", at);
        if (at == std::string::npos) return bytes;
        at += 2;
    }
    const std::size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) return bytes;
    std::size_t p = at;
    for (int i = 0;; ++i) {
        while (p < end && bytes[p] == ' ') ++p;
        if (p == end) return bytes;
        std::size_t e = p;
        while (e < end && bytes[e] != ' ') ++e;
        if (i == item) {
            *was = bytes.substr(p, e - p);
            bytes.replace(p, e - p, with);
            return bytes;
        }
        p = e;
    }
}

}  // namespace ovix::test
