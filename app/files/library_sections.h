#pragma once
// The sections a facility carries in a case file and in its library entry,
// one routine to write or read any of them, the stored flag each one sets and
// the name a message gives it. The case file and the library share this
// list, so the two cannot drift apart.

#include <initializer_list>
#include <span>
#include <string>

#include "model/case_model.h"
#include "files/section_text.h"
#include "platform/message_sink.h"

namespace ovix {

enum class LibrarySection { TechDet, CapCost, FuelCostFE, FuelCostBE, ConsumCost, OMCost, DecomCost, BPCost };

// The sections of a facility kind, in the order the case file holds them and
// the library's update button writes them: technical details, capital cost,
// (NPP: fuel front and back end), consumables, O&M, decommissioning, and for
// the Z2IZ last of all its by-products.
std::span<const LibrarySection> facilitySections(Facility kind);

// True when the kind has such a section (fuel only for the NPP, by-products
// only for the Z2IZ).
bool hasSection(Facility kind, LibrarySection s);

// The file suffix of the section in a library entry, as "_CCH2GP.dbf";
// empty when the kind has no such section.
std::string librarySuffix(Facility kind, LibrarySection s);

void WriteFacilitySection(SectionWriter& out, const CaseModel& m, Facility kind, LibrarySection s);
// True when read completely; the section's own reader sets its stored flag.
bool ReadFacilitySection(SectionReader& in, CaseModel& m, Facility kind, LibrarySection s, MessageSink& p);

// The section's group back at the new case's values, as the facility's
// default routines set them: what a section that failed part way took is
// not kept.
void SetDefaultFacilitySection(CaseModel& m, Facility kind, LibrarySection s);

// The stored flag that the section's reader sets.
bool& storedFlag(StoredFlags& stored, Facility kind, LibrarySection s);

// "NPP capital cost", "Z2IZ by-products": how messages name the section.
std::string sectionName(Facility kind, LibrarySection s);

// The section as the case model's marks and stored flags know it.
CaseSection caseSectionOf(LibrarySection s);

// A later step of a section's read that cannot use its values (a product
// no 4-byte real holds, a year-wise table refused) fails the read. When a
// value it took from the earlier section `earlier` of the same facility is
// larger in size than every value of its own, that value is the one out of
// scale: the earlier section is named as the one at fault (see
// SectionReader::blameSection). Throws the read error `what`.
[[noreturn]] void failBlamingLarger(SectionReader& in, std::initializer_list<double> own, double earlierValue,
                                    Facility kind, LibrarySection earlier, const char* what);

// A value a later step took from an earlier section of the same facility.
struct EarlierValue {
    double value;
    LibrarySection section;
};

// As above, for a step that took values from more than one earlier section:
// the largest of them in size, when larger than every value of its own, is
// the one out of scale.
[[noreturn]] void failBlamingLarger(SectionReader& in, std::initializer_list<double> own,
                                    std::initializer_list<EarlierValue> earlier, Facility kind, const char* what);

// The product of a value read from the earlier section `earlier` and one of
// the section being read, as a 4-byte real; one that no 4-byte real holds
// fails the read as failBlamingLarger says.
float productWithEarlierSection(SectionReader& in, double earlierValue, Facility kind, LibrarySection earlier,
                                double own);

}  // namespace ovix
