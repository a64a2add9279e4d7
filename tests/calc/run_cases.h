#pragma once
// Cases for the run's tests and benchmark, built through the case model,
// and the stand-ins a run without a screen needs. No test framework here,
// so the benchmark can share them.

#include <memory>
#include <string>
#include <vector>

#include "calc/calculation_run.h"
#include "calc/hand_case.h"
#include "model/case_model.h"
#include "platform/prompter.h"

namespace ovix::test {

// Answers every box with its first button and keeps the texts.
class SilentPrompter : public Prompter {
public:
    std::optional<std::string> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::vector<std::string> texts;

protected:
    MsgAnswer showMessage(const std::string&, const std::string& text, MsgButtons buttons, MsgIcon,
                          MsgAnswer) override {
        texts.push_back(text);
        return buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel ? MsgAnswer::Ok : MsgAnswer::Yes;
    }
    std::string showInput(const std::string&, const std::string&, const std::string&) override { return {}; }
};

// The run's view when there is no screen: it only keeps whether results
// are shown.
class NoView : public RunView {
public:
    bool resultsVisible() const override { return visible; }
    void setResultsVisible(bool v) override { visible = v; }
    void setViewChosen(ResultView, bool) override {}
    bool visible = false;
};

// A small four-facility case whose every engine argument is worked out by
// hand in the argument test (see the values there). Nominal rates: discount
// 8 %, inflation 3 %. Co-located generation plant; compressed-gas storage;
// pipeline transport. The year tables are set directly.
std::unique_ptr<CaseModel> smallFourFacilityCase();

// The shipped sample plant (tools/sample_data.h), its four facilities
// selected, as the main page holds it before a run. Real rates, 5 years of
// construction, 40 of operation, 5 of cooling, 10 of decommissioning, one
// refurbishment. `p` receives any message of the routines that build it
// (none is expected); nothing when one refused a value.
std::unique_ptr<CaseModel> plantFourFacilityCase(MessageSink& p);

// The NPP of the sample plant alone.
std::unique_ptr<CaseModel> plantNppOnlyCase(MessageSink& p);

}  // namespace ovix::test
