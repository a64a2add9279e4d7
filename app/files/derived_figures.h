#pragma once
// The figures a case works out from other data while their built-in option
// is on: the storage sizing and the pipeline's inlet pressure and compressor
// power from the hydrogen output, the energy the storage and the transport
// draw, their built-in equipment costs, the energy-use charges of each
// hydrogen facility (which depend on what the NPP and the facilities before
// it draw), and the year-wise O&M and decommissioning a block estimate sets
// out. They follow their inputs on every road: a library load of any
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

#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

// Why a derived figure cannot be worked out, as the routine that refused it
// says it.
struct DerivedFault {
    std::string title;
    std::string text;
    MsgIcon icon = MsgIcon::Information;
};

// Works out again the figures of the selected hydrogen facilities, in the
// order they feed each other. A check whose message belongs to the screen
// where its value is typed (a pipe diameter or a vehicle value of 0, a
// reference equipment size of 0) leaves its figures as they were, without a
// word here. A figure that cannot be worked out (a result no 4-byte field
// holds) changes nothing at all: the fault is returned and the case is left
// as it was.
std::optional<DerivedFault> FollowDerivedFigures(CaseModel& m);

// Says a fault through the sink.
void SayDerivedFault(MessageSink& p, const DerivedFault& fault);

}  // namespace ovix
