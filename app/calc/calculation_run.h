#pragma once
// The run behind "Estimate hydrogen cost": checks the case, calls the
// engines of the selected facilities in the order NPP, Z2IZ, H2S, H2T, keeps
// their results in the case model, writes a run trace after each engine and
// shows the results on the main page.

#include "calc/engine_binding.h"
#include "calc/result_view.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "model/results.h"
#include "base/table.h"
#include "platform/message_sink.h"

namespace ovix {

// What the run needs of the main page: the results frame and the choice of
// the result view.
class RunView {
public:
    virtual ~RunView() = default;
    virtual bool resultsVisible() const = 0;
    virtual void setResultsVisible(bool visible) = 0;
    // Sets a view's option button. Choosing a view (true) makes the main page
    // form that view's cost break-up and draw it; un-choosing does nothing
    // more, so that the next choice is a new one the page acts on.
    virtual void setViewChosen(ResultView view, bool chosen) = 0;
};

// How a run ended.
enum class RunOutcome {
    Completed,          // every selected facility computed, results shown
    NotStored,          // a group of a selected facility is not stored; nothing changed
    HeatShort,          // the NPP cannot deliver the heat; nothing changed
    Refused,            // an entry no engine could compute with; nothing changed
    NoNPPForCoLocated,  // a co-located Z2IZ without an NPP; results cleared, frame hidden
    Stopped,            // an engine could not be bound, its input was not a finite number,
                        // or it computed nothing (it refused, or a result was not a finite
                        // number); results of earlier engines kept, frame hidden
};

// The engines' raw results of a run, as each engine left them (all 0 for an
// engine that did not run; all 0 again when one was not a finite number).
// The run keeps in the case only what it takes from them.
struct EngineResults {
    Table<float, 16> EngResultsNPP;
    Table<float, 15> EngResultsZ2IZ, EngResultsH2S, EngResultsH2T;
};

// The run. The main page calls it after validating its grids, limiting the
// periods and capturing its entries. Messages go through `p`; run traces are
// written into state.programFolder (an engine writes its own trace into the
// current folder). `engineResults`, when given, receives the engines' raw
// results, for checking a run.
RunOutcome CalculateHydrogenCost(CaseModel& m, AppState& state, MessageSink& p, EngineBinding& engines, RunView& view,
                                 EngineResults* engineResults = nullptr);

// The clearing step of a run.
void ClearEnergyCostsNPP(RunResults& r);
void ClearResults(RunResults& r, Facility f);  // a hydrogen facility's parts and NPP share

// The NPP's part of the hydrogen cost: each field the sum of the three
// facilities' NPP shares.
void SumNPPShareOfH2Cost(RunResults& r);

}  // namespace ovix
