#pragma once
// The captures of the technical-details screen: each facility's column (its
// option choices, boxes and grid values) copied into the case model, with a
// "missing entry" notice for each empty entry that needs one. A notice never
// stops a capture; each capture ends by marking its details stored.
//
// A value that a 4-byte field cannot hold (or a count beyond a whole number)
// is refused with a message naming it, and the field keeps its value.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/entry_rules.h"
#include "model/case_model.h"
#include "platform/message_sink.h"
#include "technical/form_column.h"

namespace ovix {

// What a units box takes: a whole number of 1 or more, as no estimate can
// be made of a plant of no units; an empty box passes, for the Store's own
// rule (a warning, then one unit).
EntryKind UnitCountEntryKind(std::string_view text);

// ---- NPP ----

struct NppForm {
    std::string reactorType;            // as typed; empty warns
    std::string reactorClass;
    std::string unitsText;              // the units box
    std::array<int, 5> applications{};  // the five application boxes: 1 ticked
    FormColumn tech;                    // technical parameters, rows 1..6
    FormColumn revenue;                 // revenue products, rows 1..4
};

// Rows 1..6: thermal power, efficiency (%), maximum electricity, capacity
// and availability factors (%), heat for hydrogen. An empty maximum
// electricity stores 0 silently; the other empty rows warn and keep their
// field.
void StoreTechDetailsNPP(const FormColumn& tech, CaseModel& m, MessageSink& p);
// Rows 1..4: electricity to grid, desalinated water, district and industrial
// heat; empty gives 0.
void StoreNPPRevenueProducts(const FormColumn& revenue, CaseModel& m, MessageSink& p);
// Units, a rating or a factor of 0 kept (NoOutputFigures) are said at the end.
void StoreTechDetFormNPP(const NppForm& form, CaseModel& m, MessageSink& p);

// ---- Z2IZ ----

struct Z2izForm {
    std::optional<int> location;  // the location button selected
    std::string unitsText;
    FormColumn grid;              // rows 1..7
};

void StoreTechDetailsZ2IZ(const Z2izForm& form, CaseModel& m, MessageSink& p);
// The location goes to the Z2IZ and to the storage, which draws its energy
// where the Z2IZ stands. Figures of 0 kept are said as for the NPP.
void StoreTechDetFormZ2IZ(const Z2izForm& form, CaseModel& m, MessageSink& p);

// ---- H2S ----

struct H2sForm {
    std::optional<int> method;  // storage method button selected
    std::optional<int> param;   // 0 in-built formulation, 1 user values
    FormColumn grid;
};

// The storage grid of `method`; input rows are checked for emptiness only
// with the in-built formulation, result rows always.
void StoreStorageDetailsH2S(int method, bool inBuilt, const FormColumn& grid, CaseModel& m, MessageSink& p);
void StoreTechDetFormH2S(const H2sForm& form, CaseModel& m, MessageSink& p);

// ---- H2T ----

struct H2tForm {
    std::optional<int> type;       // transport type button selected
    std::optional<int> ptOption;   // pipeline parameters: 0 in-built, 1 user values
    FormColumn pipeline;           // rows 1..7 (km, m, -, K, MPa, MPa, kWe)
    FormColumn vehicle;            // rows 1..5
};

void StorePipelineDetailsH2T(const H2tForm& form, CaseModel& m, MessageSink& p);
void StoreVehicleDetailsH2T(const H2tForm& form, CaseModel& m, MessageSink& p);
// A type other than the one held sets the transport's options as a choice
// of that type on the main page does (SetTransportTypeOptions).
void StoreTechDetFormH2T(const H2tForm& form, CaseModel& m, MessageSink& p);

// The transport's built-in capital and energy options for its type: a
// pipeline takes those last stored with pipelines; vehicles chosen in place
// of a pipeline start without the built-in options not given for vehicles,
// their capital and energy costs at 0. `chosen` is false where a screen only
// shows the type the case holds (the main page filling itself after a
// read), which must not lose the costs typed for vehicles.
void SetTransportTypeOptions(CaseModel& m, bool chosen);

}  // namespace ovix
