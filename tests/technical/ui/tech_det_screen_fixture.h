#pragma once
// The technical-details screen's tests on the shell: the sample case written
// with changes into the case folder, the screen reached by its roads, the
// messages it says and the plant's cost an estimate gives.

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "calc/cost_breakup.h"
#include "calc/pie_legends.h"
#include "common/scripted_prompter.h"
#include "../energy_balance_messages.h"
#include "files/case_file.h"
#include "tech_det_fixture.h"

namespace ovix::test {

constexpr const char* kNoteNPP =
    "Technical details of nuclear power plant cannot be edited. These details are shown for information";
constexpr const char* kNoteZ2IZ =
    "Technical details of hydrogen generation plant cannot be edited. These details are shown for information";
constexpr const char* kNoteH2T =
    "Technical details of hydrogen transportation cannot be edited. These details are shown for information";
inline std::string askText(const std::string& tag) {
    return "Technical details for " + tag +
           " are not stored\r\rIf you have changed any data then please store the data.\r\r"
           "If you don't store data, it may result in an error\r\rDo you want to store the data?";
}
inline std::string noticeText(const std::string& tag) {
    return "If you have changed any Technical details of " + tag + "\rit is essential to update and store\r"
           "cost components of " + tag + " before clicking 'Execute'.";
}

// What a Store of the NPP's or the plant's technical details says when it
// keeps figures that leave the facility no output: each figure's line
// ("\"<label>\" is 0 (<where>)"), then why the estimate refuses it.
inline std::string noOutputNotice(Facility f, const std::vector<std::string>& figures) {
    const bool one = figures.size() == 1;
    std::string text = "The technical details of " + std::string(tag(f)) + " are stored with " +
                       (one ? "a figure" : "figures") + " no estimate can take:";
    for (const std::string& line : figures) text += "\r" + line;
    text += f == Facility::NPP ? "\r\rThe NPP gives no heat" : "\r\rThe plant makes no hydrogen";
    text += one ? " while it is 0 or less" : " while any of them is 0 or less";
    text += f == Facility::NPP ? ", so the estimate refuses NPP."
                               : ", so the estimate refuses Z2IZ, and the storage and transport of its hydrogen.";
    return text + "\rPlease set " + (one ? "it" : "them") + " above 0 on this screen and store again.";
}
inline const std::string kNoNppUnits =
    "\"Number of nuclear power generating units in plant\" is 0 (its box in \"Nuclear Power Plant Details\")";
inline const std::string kNoPlantUnits =
    "\"Number of hydrogen generating units in plant\" is 0 (its box in \"H2 Generation Plant details\")";

class TechDetScreenTest : public TechDetTest {
protected:
    void TearDown() override {
        // Nothing left to ask about when the test's program goes.
        if (app)
            for (Facility f : kAllFacilities) model().stored[f].TechDet = true;
        TechDetTest::TearDown();
    }
    void allStored() {
        for (Facility f : kAllFacilities) model().stored[f].TechDet = true;
    }
    // Opens the screen again through the menu, freshly filled from the model.
    void reopen(const char* entry) {
        allStored();
        menu(entry);
        ASSERT_NE(screen(), nullptr);
    }
    bool shown(const char* name) { return !on(QString::fromLatin1(name))->isHidden(); }
    // The sample case, changed, written into the case folder under `name`.
    void writeSampleAs(const std::string& name, const std::function<void(CaseModel&)>& change) {
        ScriptedPrompter quiet;
        auto m = std::make_unique<CaseModel>();
        ASSERT_TRUE(ReadCaseFile(program.file("CaseFile/Sample_FourFacilities.cas"), *m, quiet).ok);
        change(*m);
        ASSERT_TRUE(WriteCaseFile(program.file("CaseFile/" + name), *m, quiet));
    }
    // Line `n` (from 1) of the case file the model would write now.
    std::string caseLine(int n) {
        std::istringstream in(WriteCaseBytes(model()));
        std::string line;
        for (int i = 0; i < n; ++i) std::getline(in, line);
        return line;
    }
    // The last estimate's cost of the generation plant's hydrogen, USD a kg
    // to 4 decimals: its O&M and its whole cost.
    struct PlantCost {
        std::string om, total;
        bool operator==(const PlantCost&) const = default;
    };
    PlantCost plantCost() {
        CostBreakupState s;
        CalcH2CostBreakup(model(), s);
        return {decimalsThroughText(valueOr0(model().results.H2CostZ2IZ.OM), 4),
                decimalsThroughText(s.FacilityCost[static_cast<int>(toCode(Facility::Z2IZ))], 4)};
    }
    static bool contains(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    bool enabled(const char* name) { return on(QString::fromLatin1(name))->isEnabled(); }
};

}  // namespace ovix::test
