#pragma once
// The figures a case works out from other data while their built-in option
// is on: the capital cost built up from a specific cost and the rating it is
// specific to (with the NPP's utilities' shares of it), the storage sizing
// and the pipeline's inlet pressure and compressor power from the hydrogen
// output, the energy the storage and the transport draw, their built-in
// equipment costs, the energy-use charges of each hydrogen facility (which
// depend on what the NPP and the facilities before it draw), and the
// year-wise O&M and decommissioning a block estimate sets out; and the NPP's
// fuel years, which keep within its operating period as the case reader
// keeps them. They follow their inputs on every road: a library load of any
// facility, a case read, the store of a detail screen, an entry on the main
// page and the estimate all work them out again here, so the same case gives
// the same result whichever screens were opened and whatever was loaded
// first.
//
// Figures the user typed (charges, an energy-use cost, storage sizes,
// pipeline pressures and powers) are never worked out: only those whose
// built-in option is on. It lives with the readers because a read is one of
// its roads, and theirs is the layer that sees every calculation.

#include <optional>
#include <string>
#include <vector>

#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

// Why a derived figure cannot be worked out, as the routine that refused it
// says it.
struct DerivedFault {
    std::string title;
    std::string text;
    MsgIcon icon = MsgIcon::Information;
    // A built-in figure that waits for a value the case does not hold (a
    // vehicle's capacity, speed or mileage of 0 with built-in charges; a
    // pipe diameter of 0 with built-in pipeline values). Every other figure
    // followed; this one keeps what it held, which no estimate may take.
    bool awaitsValues = false;
    // A built-in equipment formula of storage or transport that gives no
    // cost from what the case holds (a refused power, a reference size of
    // 0). Every other figure followed; the equipment keeps the cost it
    // held, which counts as not stored. An entry that leads to it is
    // refused as a whole, and the estimate refuses the case.
    bool formulaRefused = false;
    // Of a figure that awaits values: its facility and name, and the inputs
    // it would be worked out from, so an entry that changed them can say it.
    Facility facility = Facility::H2T;
    std::string figure;
    std::vector<double> inputs;
};

// Works out again the figures of the facilities that take part, in
// the order they feed each other, and makes the NPP's fuel years keep within
// its operating period. A figure that cannot be worked out (a result no
// 4-byte field holds) changes nothing at all: the fault is returned and the
// case is left as it was. A figure that awaits values, or an equipment cost
// its formula refuses, is left as it was while the others follow; that
// fault is returned with the case followed.
std::optional<DerivedFault> FollowDerivedFigures(CaseModel& m);

// The fault FollowDerivedFigures would return for the case, which is left
// as it was: how a case before or after an entry is judged.
std::optional<DerivedFault> DerivedFaultOf(const CaseModel& m);

// Says a fault through the sink, in the words of the routine that found it:
// the entry that gave rise to it hears them.
void SayDerivedFault(MessageSink& p, const DerivedFault& fault);

// Says why an estimate cannot run on the case: as SayDerivedFault, with the
// facility and the figure named first for a figure that awaits values.
void SayDerivedRefusal(MessageSink& p, const DerivedFault& fault);

// What an entry may do, judged by the faults of the case before it and of
// the case it leaves (each as FollowDerivedFigures returns it). An entry
// whose figures cannot be worked out is refused as a whole, unless the case
// held such a fault before (that one is not the entry's: the estimate says
// it). An entry that leaves a figure awaiting values stands; it says so when
// it changed what that figure is worked out from, so an entry elsewhere
// does not say it again.
struct EntryJudgement {
    bool stands = true;
    std::optional<DerivedFault> say;
};
EntryJudgement JudgeEntry(const std::optional<DerivedFault>& before, const std::optional<DerivedFault>& after);

// The judgement of an entry from the case before it and the case it leaves
// (a detail screen stores its column into a copy to judge an entry it holds
// until it is stored); neither case is changed. An entry that stands so is
// then judged by what a case file would give back of the case it leaves
// (EntryNotStorableText, `entry` naming what was typed): one no file could
// hold is refused as a whole too, in the words of that refusal.
EntryJudgement JudgeEntryOf(const CaseModel& before, const CaseModel& after, const std::string& entry = {});

// The refusal of an entry whose case no file could hold, as JudgeEntryOf
// says it.
DerivedFault NotStorableFault(const std::string& text);

}  // namespace ovix
