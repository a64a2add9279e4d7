#pragma once
// Stand-ins for the run's neighbours: engines that record every argument
// they are given and answer with set results, a main page that records what
// the run does to its results frame and views, a prompter that logs its
// messages in the same order as the engine calls; and the end-to-end helper
// that runs a case through the real engines.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "calc/calculation_run.h"
#include "calc/engine_binding.h"
#include "common/scripted_prompter.h"
#include "common/temp_dir.h"
#include "model/app_state.h"
#include "model/case_model.h"

namespace ovix::test {

// One ordered record of what happened during a run: engine calls, messages
// and main-page actions.
struct RunLog {
    std::vector<std::string> events;
};

// Every argument of one levnuc call, copied out over the counts it carries.
struct NppCall {
    float thermalOutput, heatShareH2, thermalEff, availFactor;
    std::vector<int32_t> years;  // 7
    std::vector<float> rates;    // 5
    int32_t repayYears;
    float totalCapCost;
    std::vector<float> costFrac, costFracElec;  // construction years
    int32_t idcMethod;
    int32_t nConsum;
    std::vector<float> consumQty, consumAdv, consumRate, consumFeed;
    std::vector<float> om, refurb, omElec, refurbElec;  // operating years
    std::vector<float> decom, decomElec;                // operating + cooling + decommissioning years
    int32_t nFuel;
    std::vector<int32_t> fuelStart, fuelEnd;
    std::vector<float> initialLoad, annualFeed, costPurch, costConv, costEnr, costFab;
    std::vector<float> leadPurch, leadConv, leadEnr, leadFab;
    int32_t backEndCode;
    float spentFuelTrans, wasteDisposal, reprocess, recoveredU, recoveredPu, recoveredTh;
    std::array<std::vector<float>, 6> material;
};

// Every argument of one hydrogen engine call.
struct H2Call {
    EngineKind engine;
    std::vector<float> nppCosts;  // 20
    float locationCode, h2Output;
    std::vector<int32_t> years;  // 5
    std::vector<float> rates;    // 5
    int32_t repayYears;
    float capitalCost;
    std::vector<float> costFrac;
    int32_t idcMethod;
    float heatFromNpp, elecFromNpp;
    int32_t nConsum;
    std::vector<float> consumQty, consumAdv, consumRate, consumFeed;
    std::vector<float> om, refurb, decom;
};

class RecordingEngines : public EngineBinding {
public:
    explicit RecordingEngines(RunLog* log = nullptr);

    bool callLevnuc(const engine::NppEngineArgs& args, std::string& error) override;
    bool callH2Engine(EngineKind e, const engine::H2EngineArgs& args, std::string& error) override;

    // What each engine answers: by default NPP result k = k, hydrogen result
    // k = 100 x (1 Z2IZ, 2 H2S, 3 H2T) + k.
    std::array<float, 16> nppResults{};
    std::map<EngineKind, std::array<float, 15>> h2Results;
    // Engines that cannot be bound, and engines whose first result is NaN.
    std::set<EngineKind> missing, nonFinite;
    // Engines that refuse every call with the reason given: all results 0.
    std::map<EngineKind, std::string> refusals;
    std::string lastRefusal(EngineKind e) const override;
    // Engines whose own trace could not be written, with the file and why.
    std::map<EngineKind, EngineTraceFault> traceFaults;
    EngineTraceFault lastTraceFault(EngineKind e) const override {
        const auto it = traceFaults.find(e);
        return it == traceFaults.end() ? EngineTraceFault{} : it->second;
    }

    std::vector<NppCall> nppCalls;
    std::vector<H2Call> h2Calls;
    const H2Call* callOf(EngineKind e) const;

private:
    RunLog* log_;
};

class RecordingView : public RunView {
public:
    explicit RecordingView(RunLog* log = nullptr) : log_(log) {}
    bool resultsVisible() const override { return visible; }
    void setResultsVisible(bool v) override;
    void setViewChosen(ResultView view, bool chosen) override;

    bool visible = false;
    std::array<bool, 3> chosen{};
    std::vector<std::string> actions;  // "hide", "show", "choose 0", "unchoose 1" ...

private:
    RunLog* log_;
};

// A ScriptedPrompter that also puts each message's text into the log.
class LoggingPrompter : public ScriptedPrompter {
public:
    explicit LoggingPrompter(RunLog* log) : log_(log) {}
    // Called with each message's text as it is shown, to look at the case then.
    std::function<void(const std::string&)> onMessage;

protected:
    MsgAnswer showMessage(const std::string& title, const std::string& text, MsgButtons buttons,
                          MsgIcon icon, MsgAnswer defaultButton) override;

private:
    RunLog* log_;
};

// End to end: runs the case through the engine libraries of the program
// folder the build lays out. The run traces go to a temporary program
// folder and the engines' own traces to a temporary current folder.
struct EndToEndRun {
    RunOutcome outcome = RunOutcome::Stopped;
    std::vector<std::string> messages;
    RecordingView view;
    std::unique_ptr<TempDir> programFolder;  // holds the run traces
    EngineResults engine;                    // the engines' raw results
};
EndToEndRun runEndToEnd(CaseModel& m);

// Checks the results of a completed run: every value finite, the parts of
// every total adding up to it, the NPP's part of the hydrogen cost equal to
// the shares of the facilities; the NPP's heat and electricity totals
// positive when it was selected, and each selected hydrogen facility's
// hydrogen cost positive.
void expectSoundResults(const CaseModel& m, const EngineResults& engine);

// A facility's hydrogen cost: its own parts plus the NPP's share.
float hydrogenCostOf(const CaseModel& m, Facility f);

}  // namespace ovix::test
