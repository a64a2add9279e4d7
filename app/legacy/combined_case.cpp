/*
 * Serialises a case into the older layout by running the section writers one after another on a
 * single SectionWriter, whose order of calls is the order of the bytes, and forms the names that
 * go with the result.
 */
#include "legacy/combined_case.h"

#include "files/chronology_section.h"
#include "files/cost_gen_section.h"
#include "files/library_sections.h"

namespace ovix {

std::string CombinedCaseBytes(const CaseModel& m) {
    using S = LibrarySection;
    SectionWriter out;
    WriteFacilitySection(out, m, Facility::NPP, S::TechDet);
    WriteTimeSchSection(out, m, Facility::NPP);
    // The general costs are written once, between the NPP's schedule and its costs; the loop for
    // the hydrogen facilities does not repeat them.
    WriteCostGenSection(out, m);
    for (S s : {S::CapCost, S::FuelCostFE, S::FuelCostBE, S::ConsumCost, S::OMCost, S::DecomCost})
        WriteFacilitySection(out, m, Facility::NPP, s);
    for (Facility f : {Facility::Z2IZ, Facility::H2T}) {
        WriteFacilitySection(out, m, f, S::TechDet);
        WriteTimeSchSection(out, m, f);
        for (S s : {S::CapCost, S::ConsumCost, S::OMCost, S::DecomCost}) WriteFacilitySection(out, m, f, s);
    }
    return out.bytes();
}

std::string FacilityDataBytes(const CaseModel& m, Facility f) {
    SectionWriter out;
    WriteFacilityDataSection(out, m, f);
    return out.bytes();
}

std::string facilityDataFileName(const std::string& combinedCaseName, Facility f) {
    // The last four characters go whatever they are: "A-B-C.dbf" leaves "A-B-C", while a name of
    // four characters or fewer leaves an empty stem.
    const std::string stem =
        combinedCaseName.size() > 4 ? combinedCaseName.substr(0, combinedCaseName.size() - 4) : std::string();
    return stem + "_" + std::string(tag(f)) + "_FD.dbf";
}

std::string defaultCombinedCaseName(const std::string& npp, const std::string& z2iz, const std::string& h2t) {
    return npp + "-" + z2iz + "-" + h2t + ".dbf";
}

}  // namespace ovix
