// The run's course with stand-in engines and a recording main page: which
// checks stop it and what they leave, the order of engine calls, messages
// and view changes, and what a later run with fewer facilities clears. The
// case is the small four-facility case of run_cases.cpp.

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/calculation_run.h"
#include "calc/run_cases.h"
#include "calc/run_test_support.h"
#include "common/temp_dir.h"
#include "model/section_marks.h"
#include "platform/file_system.h"

namespace ovix {
namespace {

using ::testing::ElementsAre;

// These texts are compared whole with what the run says, so every letter, space and \r line break
// in them is part of the expectation. A change of wording in the run has to be made here too, or
// the tests of the message order fail along with it.
const std::string kNppDone = "Nuclear Power Plant seamless completed";
const std::string kZ2IZDone = "Z2IZ seamless completed";
const std::string kH2SDone = "H2S seamless completed";
const std::string kH2TDone = "H2T seamless completed";
const std::string kNoPlant =
    "Details of Hydrogen generation plant are not provided.\r\r"
    "Only energy Cost fom Nuclear power plant will be calculated.\r\r"
    "To calculate cost of hydrogen generation,Please enter at least Hydrogen generation plant details.";

// Builds the whole warning for one group of one facility, so a test names just the two parts that
// vary. The facility is given as its tag, such as "Z2IZ", and the group by its displayed name,
// which can differ from the name of its flag: TechDet is "Technical" and CostGen is "Currency,
// discount rate and inflation rate".
std::string notStored(const std::string& group, const std::string& facility) {
    return "You have not stored " + group + " details for " + facility +
           " after modifying.\r\rPlease store the data.\r\r"
           "To verify modifications and store these details user can quickely go to respective page by\r"
           "clicking 'Go to' from pull down menu followed by relevant catagory of detail.";
}

// Each test gets a fresh four-facility case and a folder of its own for the traces. The prompter,
// the engines and the view all write to one log, which is what lets a test check how engine calls,
// messages and view changes follow each other; three separate lists could not show that.
class RunFlow : public ::testing::Test {
protected:
    RunFlow() : m(test::smallFourFacilityCase()), p(&log), engines(&log), view(&log) {
        state.programFolder = folder.path();
    }

    // Can be called several times in a test. The case, the log, the messages and the view's
    // actions carry over from one call to the next, so a test that wants to see the last run alone
    // clears them first.
    RunOutcome run() { return CalculateHydrogenCost(*m, state, p, engines, view, &engineResults); }

    // Sets all four ticks at once, in the order NPP, Z2IZ, H2S, H2T, so nothing of an earlier
    // selection is left.
    void select(bool npp, bool z2iz, bool h2s, bool h2t) {
        m->FacilitySelected[0] = npp;
        m->FacilitySelected[1] = z2iz;
        m->FacilitySelected[2] = h2s;
        m->FacilitySelected[3] = h2t;
    }

    // Results of an earlier run, to see what a run keeps or clears.
    void earlierResults() {
        m->results.ElecCost.Total = 42;
        m->results.ThermCost.Fuel = 41;
        m->results.H2CostZ2IZ.OM = 7;
        m->results.NPPShareH2S.Debt = 6;
        m->bp.ByProductCredit = 9;
        view.visible = true;
        view.chosen[0] = true;
    }

    // A refused or stopped run changes no figure, but the view no longer
    // shows the earlier results as if they were this case's.
    void expectEarlierResultsKept() {
        EXPECT_EQ(m->results.ElecCost.Total, 42);
        EXPECT_EQ(m->results.ThermCost.Fuel, 41);
        // This part may be empty, as for a facility that was not computed. The comparison with
        // 7.0f fails for an empty part as well as for another number.
        EXPECT_EQ(m->results.H2CostZ2IZ.OM, 7.0f);
        EXPECT_EQ(m->results.NPPShareH2S.Debt, 6);
        EXPECT_EQ(m->bp.ByProductCredit, 9);
        EXPECT_FALSE(view.visible);
        EXPECT_FALSE(view.chosen[0]);
    }

    // Picks the engine calls out of the shared log by how they begin: rfind with position 0
    // matches "lev" at the very start. Messages are logged as "message ..." and view changes as
    // "view ...", so they drop out and the calls keep their order.
    std::vector<std::string> engineCalls() const {
        std::vector<std::string> calls;
        for (const std::string& e : log.events)
            if (e.rfind("lev", 0) == 0) calls.push_back(e);
        return calls;
    }

    // Must stay ahead of the prompter, the engines and the view: members are built in the order of
    // declaration, and those three are given this log's address.
    test::RunLog log;
    std::unique_ptr<CaseModel> m;
    test::TempDir folder;
    AppState state;
    test::LoggingPrompter p;
    test::RecordingEngines engines;
    test::RecordingView view;
    EngineResults engineResults;
};

TEST_F(RunFlow, GroupsNotStoredAreWarnedInOrderAndNothingRuns) {
    earlierResults();
    // The flags are cleared in another order than the warnings are expected in. The run has to put
    // NPP before Z2IZ and, within Z2IZ, Technical before Decommissioning cost, and has to go on
    // after the first group it finds so that all three are said in one go.
    m->stored[Facility::Z2IZ].TechDet = false;
    m->stored[Facility::NPP].OMCost = false;
    m->stored[Facility::Z2IZ].DecomCost = false;
    // Groups the run does not check, and a facility not selected.
    m->stored[Facility::Z2IZ].TimeSch = m->stored[Facility::Z2IZ].ConsumCost = false;
    m->stored.BPCostZ2IZ = m->stored.FuelCostBE = m->stored.Chronology = false;
    m->stored[Facility::H2T].CapCost = false;
    // With H2T unticked, its capital cost flag, cleared just above, must give no warning.
    m->FacilitySelected[3] = 0;

    EXPECT_EQ(run(), RunOutcome::NotStored);
    EXPECT_TRUE(state.NotStoredAbort);
    EXPECT_THAT(p.texts(), ElementsAre(notStored("O&M cost", "NPP"), notStored("Technical", "Z2IZ"),
                                       notStored("Decommissioning cost", "Z2IZ")));
    for (const auto& msg : p.messages) {
        EXPECT_EQ(msg.title, "Warning message");
        EXPECT_EQ(msg.icon, MsgIcon::Information);
        EXPECT_EQ(msg.buttons, MsgButtons::Ok);
    }
    EXPECT_TRUE(engineCalls().empty());
    expectEarlierResultsKept();
}

TEST_F(RunFlow, EachCheckedGroupHasItsName) {
    struct C {
        Facility f;
        // A function that finds the flag, not a pointer to it, because the loop replaces the case
        // each time round and a stored pointer would be left dangling. Some flags belong to a
        // facility and others, such as CostGen and FuelCostFE, to the whole case; those two are
        // reported under NPP.
        bool* (*flag)(CaseModel&);
        const char* group;
    } cases[] = {
        {Facility::NPP, [](CaseModel& c) { return &c.stored[Facility::NPP].TechDet; }, "Technical"},
        {Facility::NPP, [](CaseModel& c) { return &c.stored[Facility::NPP].CapCost; }, "Capital cost"},
        {Facility::NPP, [](CaseModel& c) { return &c.stored.CostGen; }, "Currency, discount rate and inflation rate"},
        {Facility::NPP, [](CaseModel& c) { return &c.stored.FuelCostFE; }, "Front end fuel cost"},
        {Facility::NPP, [](CaseModel& c) { return &c.stored[Facility::NPP].OMCost; }, "O&M cost"},
        {Facility::NPP, [](CaseModel& c) { return &c.stored[Facility::NPP].DecomCost; }, "Decommissioning cost"},
        {Facility::H2S, [](CaseModel& c) { return &c.stored[Facility::H2S].CapCost; }, "Capital cost"},
        {Facility::H2T, [](CaseModel& c) { return &c.stored[Facility::H2T].OMCost; }, "O&M cost"},
    };
    for (const C& c : cases) {
        // A new case for each group, so that one flag alone is off and exactly one warning is due.
        m = test::smallFourFacilityCase();
        p.clear();
        *c.flag(*m) = false;
        EXPECT_EQ(run(), RunOutcome::NotStored) << c.group;
        EXPECT_THAT(p.texts(), ElementsAre(notStored(c.group, std::string(tag(c.f)))));
    }
    // The log is not cleared within the loop, so this one check covers the runs of all the groups.
    EXPECT_TRUE(engineCalls().empty());
}

// Sections a failed read never reached keep their marks whatever the flags
// say (the main page's capture sets them): each ticked facility that relies
// on one is named once, with its first such section, and nothing runs.
TEST_F(RunFlow, SectionsAReadNeverReachedStopTheRunWhateverTheFlags) {
    struct C {
        const char* what;
        CaseSection stoppedAt;
        Facility stoppedFacility;
        bool npp, z2iz, h2s, h2t;
        std::vector<std::string> said;
    } cases[] = {
        {"by-products", CaseSection::BPCost, Facility::Z2IZ, true, true, true, true,
         {notStored("By-products", "Z2IZ")}},
        {"Z2IZ capital cost", CaseSection::CapCost, Facility::Z2IZ, true, true, true, true,
         {notStored("Capital cost", "Z2IZ"), notStored("Technical", "H2S"), notStored("Technical", "H2T")}},
        {"time schedule", CaseSection::Chronology, Facility::NPP, true, true, false, false,
         {notStored("Time schedule", "NPP"), notStored("Time schedule", "Z2IZ")}},
        {"NPP O&M, the NPP alone ticked", CaseSection::OMCost, Facility::NPP, true, false, false, false,
         {notStored("O&M cost", "NPP")}},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        m = test::smallFourFacilityCase();
        select(c.npp, c.z2iz, c.h2s, c.h2t);
        // Marked as a read that stopped there marks them: that section and
        // every later one of the file.
        using S = CaseSection;
        // The sections in the order a file holds them: the case-wide ones first, then the groups
        // of each facility, and the by-products last. This order decides what a stopped read
        // leaves marked, so it also decides the expected messages.
        std::vector<std::pair<Facility, S>> file = {
            {Facility::NPP, S::CostGen}, {Facility::NPP, S::DepPeriod}, {Facility::NPP, S::Chronology}};
        for (Facility f : kAllFacilities) {
            file.push_back({f, S::TechDet});
            file.push_back({f, S::CapCost});
            if (f == Facility::NPP) {
                file.push_back({f, S::FuelCostFE});
                file.push_back({f, S::FuelCostBE});
            }
            for (S s : {S::ConsumCost, S::OMCost, S::DecomCost}) file.push_back({f, s});
        }
        file.push_back({Facility::Z2IZ, S::BPCost});
        bool reached = false;
        for (auto [f, s] : file) {
            // Once true it stays true, so everything after the stopping point is marked. Stopped
            // at the capital cost of Z2IZ, the technical details of Z2IZ stay unmarked and its
            // first missing section is "Capital cost", while H2S and H2T are missing from
            // "Technical" on. A case-wide section matches whatever the facility. Stopped at the
            // by-products, the last entry, nothing else is marked and one message is due.
            reached = reached || (s == c.stoppedAt && (isCaseWide(s) || f == c.stoppedFacility));
            if (reached) m->notRead.mark(f, s);
        }
        earlierResults();
        p.clear();
        // Without this the calls and messages of the rounds before would still be in the log.
        log.events.clear();
        EXPECT_EQ(run(), RunOutcome::NotStored);
        EXPECT_EQ(p.texts(), c.said);
        EXPECT_TRUE(engineCalls().empty());
        // No figure changed, and none of the earlier ones is on show.
        EXPECT_EQ(m->results.ElecCost.Total, 42);
        EXPECT_EQ(m->results.H2CostZ2IZ.OM, 7.0f);
        EXPECT_FALSE(view.visible);
    }

    // The flags of marked groups are not warned about again; those before
    // the first mark are.
    m = test::smallFourFacilityCase();
    // Z2IZ alone, with one group before the marks whose flag is off and three marked groups whose
    // flags are off too. Two messages are due: "Technical" from the flag and "O&M cost" as the
    // first marked section. Decommissioning cost and by-products stay unsaid, although both their
    // flags and their marks would call for a warning.
    select(false, true, false, false);
    m->stored[Facility::Z2IZ].TechDet = false;
    for (CaseSection s : {CaseSection::OMCost, CaseSection::DecomCost, CaseSection::BPCost}) {
        m->notRead.mark(Facility::Z2IZ, s);
        *m->stored.flagOf(Facility::Z2IZ, s) = false;
    }
    p.clear();
    EXPECT_EQ(run(), RunOutcome::NotStored);
    EXPECT_THAT(p.texts(), ElementsAre(notStored("Technical", "Z2IZ"), notStored("O&M cost", "Z2IZ")));

    // Once the user has given the sections, the run goes on.
    for (CaseSection s : {CaseSection::TechDet, CaseSection::OMCost, CaseSection::DecomCost, CaseSection::BPCost})
        StoreSection(*m, Facility::Z2IZ, s);
    p.clear();
    // Asks just that this check lets the case pass. Z2IZ is still ticked without the NPP, and a
    // co-located plant without it is stopped by a later check, so Completed cannot be expected
    // here.
    EXPECT_NE(run(), RunOutcome::NotStored);
}

// Both sides are weighed by units, availability and capacity factor, as
// the engines charge the energy a year: the NPP gives 2 x 95 % x 90 % x 200
// = 342 MWth for hydrogen; the plant draws 2 x 100 % x 90 % = 1.8 x its
// heat a unit.
TEST_F(RunFlow, TooLittleHeatStopsWithEarlierResultsIntact) {
    // Drawn 1.8 x 190.01 = 342.018 MWth against 342.
    earlierResults();
    m->techZ2IZ.ProcessHeat = 190.01f;
    EXPECT_EQ(run(), RunOutcome::HeatShort);
    ASSERT_EQ(p.messages.size(), 1u);
    // The figures are shown with at most two decimals: 342.018 reads 342.02, and a whole 342 has
    // no decimals. The 190.01 is chosen so that the shortage is still visible after this rounding.
    EXPECT_EQ(p.messages[0].text,
              "Total thermal energy required for hydrogen generation and storage ( 342.02 MWth)\r"
              "exceeds thermal energy generated by nuclear power plants ( 342 MWth)\r\r"
              "Please check the Technical Details of nuclear power plant and  hydrogen generation and storage plant");
    EXPECT_EQ(p.messages[0].title, "Warning message .....");
    EXPECT_EQ(p.messages[0].icon, MsgIcon::None);
    EXPECT_TRUE(engineCalls().empty());
    expectEarlierResultsKept();
}

TEST_F(RunFlow, HeatExactlyEnoughGoesOn) {
    // Equality must pass. Factors such as 0.95 and 0.9 have no exact binary form, so this also
    // guards against a comparison in which the last bits of the two products turn an exact balance
    // into a shortage.
    m->techZ2IZ.ProcessHeat = 190;  // 1.8 x 190 = 342 drawn, 342 given
    EXPECT_EQ(run(), RunOutcome::Completed);
    EXPECT_THAT(engineCalls(), ElementsAre("levnuc", "levgen", "levsto", "levtrn"));
}

TEST_F(RunFlow, TooLittleElectricityOnlyWarns) {
    // Drawn 1.8 x 250.81 = 451.458 MWe; the NPP makes 2 x 95 % x 90 % x 264 = 451.44.
    m->techZ2IZ.ProcessElec = 250.81f;
    EXPECT_EQ(run(), RunOutcome::Completed);
    ASSERT_FALSE(p.messages.empty());
    // The warning has to be the first message, ahead of any engine's. It is checked by its place
    // because the completion messages of the facilities follow it in the same list.
    EXPECT_EQ(p.messages[0].text,
              "Total electricity required for hydrogen generation  ( 451.46 MWe)\r"
              "exceeds electricity generated by nuclear power plants ( 451.44 MWe)\r\r"
              "Ensure that details to calculate energy usage cost are entered.");
    EXPECT_EQ(p.messages[0].title, "Warning message .....");
    EXPECT_THAT(engineCalls(), ElementsAre("levnuc", "levgen", "levsto", "levtrn"));
}

TEST_F(RunFlow, APlantAwayFromTheNppSkipsTheBalanceAndGetsNoNppEnergyCosts) {
    // Demands far beyond the NPP's would stop a co-located plant.
    m->techZ2IZ.Location = kAwayFromNPP;
    // 1.8 x 10000 = 18000 MWth would be drawn against the 342 MWth given, and the electricity
    // falls short likewise. The complete list of messages below shows that neither balance was
    // even warned about.
    m->techZ2IZ.ProcessHeat = 10000;
    m->techZ2IZ.ProcessElec = 10000;
    EXPECT_EQ(run(), RunOutcome::Completed);
    EXPECT_THAT(p.texts(), ElementsAre(kNppDone, kZ2IZDone, kH2SDone, kH2TDone));
    // The NPP's own costs are computed (its thermal and electricity views) ...
    EXPECT_EQ(m->results.ElecCost.Total, 15);
    EXPECT_EQ(m->results.ThermCost.Total, 16);
    // ... but reach no hydrogen engine.
    for (EngineKind e : {EngineKind::Levgen, EngineKind::Levsto, EngineKind::Levtrn}) {
        // Null if the engine was not called, hence the assertion before its inputs are read.
        const test::H2Call* c = engines.callOf(e);
        ASSERT_TRUE(c);
        EXPECT_THAT(c->nppCosts, ::testing::Each(0.0f));
        EXPECT_EQ(c->locationCode, 2.0f);
        EXPECT_EQ(c->heatFromNpp, 0.0f);
        EXPECT_EQ(c->elecFromNpp, 0.0f);
    }
    for (float v : m->results.NPPEnergyCosts) EXPECT_EQ(v, 0.0f);
}

TEST_F(RunFlow, AnNppAloneStillGetsItsCosts) {
    select(true, false, false, false);
    m->bp.ByProductCredit = 9;
    EXPECT_EQ(run(), RunOutcome::Completed);
    // The view is not shown when this run starts, so no "unchoose" or "hide" comes first. The NPP
    // alone is shown with choice 1; a run with hydrogen facilities ends with choice 0.
    EXPECT_THAT(log.events, ElementsAre("levnuc", "message " + kNppDone, "message " + kNoPlant, "view show",
                                        "view choose 1"));
    EXPECT_EQ(p.messages[1].icon, MsgIcon::Information);
    EXPECT_EQ(p.messages[1].title, "OVIX");
    // The NPP's results, heat parts first, for hydrogen engines that did not run.
    const float expected[] = {8, 9, 10, 11, 12, 13, 14, 1, 2, 3, 4, 5, 6, 7, 15, 16, 0, 0, 0, 0};
    // The costs are counted from 1 and the expected list from 0, so cost 1 is expected[0] = 8.
    // Costs 15 and 16 are the electricity total and the thermal total, and the last four are zero.
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(m->results.NPPEnergyCosts[k], expected[k - 1]) << k;
    const RunResults& r = m->results;
    // Empty and zero mean different things here. The parts of the three hydrogen facilities are
    // empty because none of them was computed, while the NPP's share in the hydrogen cost is
    // present with the value 0, as a sum over no facility.
    for (const H2CostParts* h : {&r.H2CostZ2IZ, &r.H2CostH2S, &r.H2CostH2T})
        for (auto part : {h->Debt, h->Equity, h->Fuel, h->Consum, h->OM, h->Refurb, h->Decom}) EXPECT_FALSE(part);
    for (auto part : {r.H2CostNPP.Debt, r.H2CostNPP.Equity, r.H2CostNPP.Fuel, r.H2CostNPP.Consum, r.H2CostNPP.OM,
                      r.H2CostNPP.Refurb, r.H2CostNPP.Decom}) {
        ASSERT_TRUE(part);
        EXPECT_EQ(*part, 0.0f);
    }
    // No generation plant, no by-products to credit.
    EXPECT_EQ(m->bp.ByProductCredit, 0.0f);
}

TEST_F(RunFlow, ACoLocatedPlantWithoutTheNppStopsAfterClearing) {
    earlierResults();
    select(false, true, true, false);
    EXPECT_EQ(run(), RunOutcome::NoNPPForCoLocated);
    EXPECT_THAT(p.texts(), ElementsAre("For co-located Hydrogen Generation plant,\r"
                                       "details of Nuclear Power Plant are required.\r\r"
                                       "Please enter Nuclear Power Plant details."));
    EXPECT_EQ(p.messages[0].icon, MsgIcon::Information);
    EXPECT_TRUE(engineCalls().empty());
    // These are the actions without the "view " they carry in the shared log. The choice is taken
    // back before the view is hidden.
    EXPECT_THAT(view.actions, ElementsAre("unchoose 0", "hide"));
    // This stop comes later than the checks for unstored groups, refused entries and short heat:
    // the results have already been cleared, so the earlier figures are gone and not merely
    // hidden. Plain figures become zero and the optional parts empty.
    EXPECT_EQ(m->results.ElecCost.Total, 0);
    EXPECT_FALSE(m->results.H2CostZ2IZ.OM);
    EXPECT_EQ(m->results.NPPShareH2S.Debt, 0);
}

TEST_F(RunFlow, EntriesNoEngineCouldComputeWithAreRefusedBeforeAnyEngine) {
    // Rates are held as fractions and named in per cent: 1.2 is reported as 120 and 6 as 600. A
    // tax rate of exactly 1 lies within the range of 0 % to 100 % and is refused by a test of its
    // own, with another message than 1.2 gets.
    struct C {
        const char* firstLine;
        void (*change)(CaseModel&);
    } cases[] = {
        {"NPP: the tax rate is 100 % or more.", [](CaseModel& c) { c[Facility::NPP].fin.TaxRate = 1; }},
        {"H2T: \"Tax Rate (%)\" must lie between 0 % and 100 % (120).",
         [](CaseModel& c) { c[Facility::H2T].fin.TaxRate = 1.2f; }},
        {"NPP: \"Borrowing interest (%)\" must lie between -100 % and 100 % (600).",
         [](CaseModel& c) { c[Facility::NPP].fin.BorrowInt = 6; }},
        {"NPP: the thermal output (capacity factor x thermal power x number of units) is zero or negative.",
         [](CaseModel& c) { c.techNPP.ThermalPower = -5; }},
        {"NPP: the availability factor is zero or negative.", [](CaseModel& c) { c.techNPP.AvailFactor = 0; }},
        {"NPP: the operating period is zero or negative.",
         [](CaseModel& c) { c[Facility::NPP].ts.OperPeriod = 0; }},
        {"Z2IZ: the hydrogen output of Z2IZ (capacity factor x rated annual production x availability factor x "
         "number of units) is zero or negative.",
         [](CaseModel& c) { c.techZ2IZ.Units = 0; }},
        {"H2T: the operating period is zero or negative.",
         [](CaseModel& c) { c[Facility::H2T].ts.OperPeriod = 0; }},
    };
    for (const C& c : cases) {
        m = test::smallFourFacilityCase();
        p.clear();
        view.actions.clear();
        // Set anew in each round, because the refused run before has hidden the view and taken
        // back its choice; otherwise the check for a hidden view would pass by itself.
        earlierResults();
        c.change(*m);
        EXPECT_EQ(run(), RunOutcome::Refused) << c.firstLine;
        ASSERT_EQ(p.messages.size(), 1u) << c.firstLine;
        // Compares the text up to the first \r. If there is none, find gives npos and the whole
        // text is taken.
        EXPECT_EQ(p.messages[0].text.substr(0, p.messages[0].text.find('\r')), c.firstLine);
        EXPECT_EQ(p.messages[0].title, "Invalid parameters");
        expectEarlierResultsKept();
    }
    EXPECT_TRUE(engineCalls().empty());
}

TEST_F(RunFlow, AFacilityNotSelectedIsNotRefused) {
    // H2T is left out of the run and then given two entries that would each have it refused if it
    // were ticked.
    select(true, true, true, false);
    (*m)[Facility::H2T].fin.TaxRate = 1;
    (*m)[Facility::H2T].ts.OperPeriod = 0;
    EXPECT_EQ(run(), RunOutcome::Completed);
}

TEST_F(RunFlow, EnginesRunInOrderEachFollowedByItsMessage) {
    EXPECT_EQ(run(), RunOutcome::Completed);
    // The message of a facility has to come before the next engine is called, and the view is
    // shown only after the last message, so the user never sees results of a run still under way.
    EXPECT_THAT(log.events, ElementsAre("levnuc", "message " + kNppDone, "levgen", "message " + kZ2IZDone, "levsto",
                                        "message " + kH2SDone, "levtrn", "message " + kH2TDone, "view show",
                                        "view choose 0"));
    for (const auto& msg : p.messages) {
        EXPECT_EQ(msg.icon, MsgIcon::Information);
        EXPECT_EQ(msg.title, "OVIX");
    }
    for (const char* name : {"out_NPP.txt", "out_Z2IZ.txt", "out_H2S.txt", "out_H2T.txt"})
        EXPECT_TRUE(fs::fileExists(folder.file(name))) << name;
}

TEST_F(RunFlow, TheCreditFollowsTheTraceOfThePlantAndPrecedesItsMessage) {
    // 8,000,000 x 0.1 a year of by-products over 1,800,000 kg a year.
    m->bp.ByProductCredit = 9;
    std::vector<std::string> seen;
    // Called while the message is being said, in the middle of the run, so it sees the credit and
    // the trace file as they stand at that moment. A check after the run could not tell which came
    // first.
    p.onMessage = [&](const std::string& text) {
        if (text == kZ2IZDone)
            seen.push_back("credit " + std::to_string(m->bp.ByProductCredit) + " trace " +
                           (fs::fileExists(folder.file("out_Z2IZ.txt")) ? "written" : "missing"));
    };
    EXPECT_EQ(run(), RunOutcome::Completed);
    // 8,000,000 x 0.1 = 800,000 a year over 1,800,000 kg gives 0.444444 in the six decimals of
    // to_string. A credit not yet worked out would read 9.000000, the value set before the run.
    EXPECT_THAT(seen, ElementsAre("credit 0.444444 trace written"));

    // With a program folder that cannot take the traces, the plant still
    // completes with its credit, and the failed Z2IZ trace is said once the
    // run ends, with the other traces not written.
    m->bp.ByProductCredit = 9;
    state.programFolder = folder.file("no such folder");
    seen.clear();
    p.onMessage = [&](const std::string& text) {
        const std::string credit = " credit " + std::to_string(m->bp.ByProductCredit);
        // Searched for anywhere in the text, since all four traces fail here and the file is named
        // within the joint message, after its heading.
        if (text.find("The run trace \"out_Z2IZ.txt\"") != std::string::npos) seen.push_back("trace failed" + credit);
        if (text == kZ2IZDone) seen.push_back("completed" + credit);
    };
    EXPECT_EQ(run(), RunOutcome::Completed);
    EXPECT_THAT(seen, ElementsAre("completed credit 0.444444", "trace failed credit 0.444444"));
}

// Four traces that cannot be written: the run goes on, each facility says
// it completed, and the four are said in one message once the run ends.
TEST_F(RunFlow, AFailedTraceIsReportedAndTheRunGoesOn) {
    const std::string noFolder = folder.file("no such folder");
    state.programFolder = noFolder;
    EXPECT_EQ(run(), RunOutcome::Completed);
    // Four completion messages and one for all the traces. The assertion ends the test before an
    // index could go beyond the list.
    ASSERT_EQ(p.messages.size(), 5u);
    EXPECT_EQ(p.messages[0].text, kNppDone);
    EXPECT_EQ(p.messages[3].text, kH2TDone);
    EXPECT_EQ(p.messages[4].text, "These traces of the estimate could not be written:\r\rIn " + noFolder +
                                      ":\rThe run trace \"out_NPP.txt\": No such file or directory\r"
                                      "The run trace \"out_Z2IZ.txt\": No such file or directory\r"
                                      "The run trace \"out_H2S.txt\": No such file or directory\r"
                                      "The run trace \"out_H2T.txt\": No such file or directory\r"
                                      "\rThe results do not depend on them.\r\r"
                                      "Please check the folder and the file name.");
    // The estimate went through: a warning, not a failure.
    EXPECT_EQ(p.messages[4].icon, MsgIcon::Warning);
    EXPECT_EQ(p.messages[4].title, "Warning message");
}

// A program folder this user may not write in (one root set up) fails the
// traces of every estimate: the message says the remedy, a program folder
// of one's own, rather than sending the user to the file name.
TEST_F(RunFlow, TracesAFolderRefusesSayTheRemedy) {
    select(true, false, false, false);
    engines.traceFaults[EngineKind::Levnuc] = {"FromKalkyon_withTax.txt", std::strerror(EACCES)};
    EXPECT_EQ(run(), RunOutcome::Completed);
    ASSERT_FALSE(p.messages.empty());
    EXPECT_EQ(p.messages.back().text, "The engine trace \"FromKalkyon_withTax.txt\" could not be written in\r" +
                                      std::filesystem::current_path().string() + "\rPermission denied\r\r"
                                      "OVIX may not write in its program folder. To have the traces, start OVIX "
                                      "from a copy of the program folder that you own.");
    EXPECT_EQ(p.messages.back().icon, MsgIcon::Warning);
}

// One trace that cannot be written is said as it stands: the file, its
// folder and why.
TEST_F(RunFlow, ASingleFailedTraceIsSaidAlone) {
    // With the NPP alone there is one trace to write, which brings up the single form of the
    // message instead of the list. It comes last, after the completion message and the note on the
    // missing hydrogen plant.
    select(true, false, false, false);
    const std::string noFolder = folder.file("no such folder");
    state.programFolder = noFolder;
    EXPECT_EQ(run(), RunOutcome::Completed);
    EXPECT_EQ(p.texts().back(),
              "The run trace \"out_NPP.txt\" could not be written in\r" + noFolder +
                  "\rNo such file or directory\r\rPlease check the folder and the file name.");
}

TEST_F(RunFlow, ASecondRunWithFewerFacilitiesEmptiesTheDroppedParts) {
    ASSERT_EQ(run(), RunOutcome::Completed);
    ASSERT_EQ(m->results.H2CostH2S.OM, 201.0f);
    // The three hydrogen facilities each add their share. The later runs show that the sum is
    // built anew each time: with Z2IZ alone it must be 111, where adding to the old sum would give
    // 744.
    ASSERT_EQ(m->results.H2CostNPP.Debt, 633.0f);  // 111 + 211 + 311

    select(true, true, false, false);
    ASSERT_EQ(run(), RunOutcome::Completed);
    // A reference into the case, which is not replaced in this test, so the checks after the third
    // run read that run's results through it.
    const RunResults& r = m->results;
    for (const H2CostParts* h : {&r.H2CostH2S, &r.H2CostH2T})
        for (auto part : {h->Debt, h->Equity, h->Consum, h->OM, h->Refurb, h->Decom}) EXPECT_FALSE(part);
    for (const EnergyCostParts* s : {&r.NPPShareH2S, &r.NPPShareH2T})
        for (float v : {s->Debt, s->Equity, s->OM, s->Refurb, s->Consum, s->Decom, s->Fuel, s->Total})
            EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(r.H2CostNPP.Debt, 111.0f);  // the plant's share alone
    EXPECT_EQ(r.H2CostZ2IZ.OM, 101.0f);
    EXPECT_NEAR(m->bp.ByProductCredit, 0.4444444f, 1e-6f);

    select(true, false, false, false);
    ASSERT_EQ(run(), RunOutcome::Completed);
    EXPECT_FALSE(r.H2CostZ2IZ.OM);
    EXPECT_EQ(r.NPPShareZ2IZ.Total, 0.0f);
    EXPECT_EQ(r.H2CostNPP.Debt, 0.0f);
    EXPECT_EQ(m->bp.ByProductCredit, 0.0f);
}

TEST_F(RunFlow, TheShownViewIsUnchosenAndHiddenThenChosenAgain) {
    view.visible = true;
    ASSERT_EQ(run(), RunOutcome::Completed);
    // The number follows the facilities ticked for the run at hand: 0 here with all four, 1 in the
    // run below with the NPP alone.
    EXPECT_THAT(view.actions, ElementsAre("unchoose 0", "hide", "show", "choose 0"));

    view.actions.clear();
    select(true, false, false, false);
    ASSERT_EQ(run(), RunOutcome::Completed);
    EXPECT_THAT(view.actions, ElementsAre("unchoose 1", "hide", "show", "choose 1"));
}

TEST_F(RunFlow, AnEngineThatCannotBeBoundStopsTheRun) {
    engines.missing = {EngineKind::Levgen};
    view.visible = true;
    EXPECT_EQ(run(), RunOutcome::Stopped);
    // The call of levgen is logged even though it fails, and nothing comes after its message: no
    // further engine and no "view show". What was hidden at the start stays hidden.
    EXPECT_THAT(log.events, ElementsAre("view unchoose 0", "view hide", "levnuc", "message " + kNppDone, "levgen",
                                        "message levgen is missing"));
    EXPECT_EQ(p.messages.back().icon, MsgIcon::Critical);
    EXPECT_FALSE(view.visible);
    EXPECT_EQ(m->results.ElecCost.Total, 15);  // the NPP's results stay
    EXPECT_FALSE(m->results.H2CostZ2IZ.OM);
}

TEST_F(RunFlow, AResultThatIsNotFiniteIsNotReported) {
    engines.nonFinite = {EngineKind::Levsto};
    EXPECT_EQ(run(), RunOutcome::Stopped);
    // The engines before the failing one keep their results and messages; levtrn, which would come
    // next, is not called.
    EXPECT_THAT(engineCalls(), ElementsAre("levnuc", "levgen", "levsto"));
    EXPECT_THAT(p.texts(), ElementsAre(kNppDone, kZ2IZDone,
                                       "The cost of H2S could not be computed: a result is not a finite number.\r\r"
                                       "No cost of H2S is reported. Please check the entries of H2S."));
    EXPECT_FALSE(m->results.H2CostH2S.OM);
    // The raw results handed back to the caller are zeroed as well, so the value that is not
    // finite cannot be read there either.
    for (float v : engineResults.EngResultsH2S) EXPECT_EQ(v, 0.0f);
    EXPECT_FALSE(fs::fileExists(folder.file("out_H2S.txt")));
    EXPECT_EQ(m->results.H2CostZ2IZ.OM, 101.0f);
    EXPECT_FALSE(view.visible);
}

TEST_F(RunFlow, AnEngineThatRefusedIsNamedWithItsReasonAndNotReported) {
    // The engine's zeros are finite; only its refusal tells they are no costs.
    struct C {
        EngineKind engine;
        std::vector<std::string> calls;
        std::vector<std::string> before;  // messages of the facilities computed first
        std::string text;
    } cases[] = {
        {EngineKind::Levnuc, {"levnuc"}, {},
         "The cost of NPP could not be computed: the tax rate is 100 % or more.\r\r"
         "No cost of NPP is reported. Please check the entries of NPP."},
        {EngineKind::Levgen, {"levnuc", "levgen"}, {kNppDone},
         "The cost of Z2IZ could not be computed: the tax rate is 100 % or more.\r\r"
         "No cost of Z2IZ is reported. Please check the entries of Z2IZ."},
        {EngineKind::Levtrn, {"levnuc", "levgen", "levsto", "levtrn"}, {kNppDone, kZ2IZDone, kH2SDone},
         "The cost of H2T could not be computed: the tax rate is 100 % or more.\r\r"
         "No cost of H2T is reported. Please check the entries of H2T."},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.calls.back());
        m = test::smallFourFacilityCase();
        p.clear();
        log.events.clear();
        earlierResults();
        // The assignment replaces the whole set, so the engine that refused in the round before
        // computes again in this one.
        engines.refusals = {{c.engine, "the tax rate is 100 % or more"}};
        EXPECT_EQ(run(), RunOutcome::Stopped);
        EXPECT_EQ(engineCalls(), c.calls);
        std::vector<std::string> expected = c.before;
        expected.push_back(c.text);
        EXPECT_EQ(p.texts(), expected);
        EXPECT_EQ(p.messages.back().icon, MsgIcon::Warning);
        EXPECT_EQ(p.messages.back().title, "Warning message");
        EXPECT_FALSE(view.visible);
        EXPECT_FALSE(view.chosen[0]);
    }
    // The refused facility's costs are cleared, its trace not written.
    EXPECT_FALSE(m->results.H2CostH2T.OM);
    // The case and the engine results are those left by the last round, where levtrn refused. The
    // rounds before stopped ahead of H2T, so no trace of it can be left over in the folder they
    // share.
    EXPECT_EQ(m->results.NPPShareH2T.Debt, 0.0f);
    EXPECT_FALSE(fs::fileExists(folder.file("out_H2T.txt")));
    for (float v : engineResults.EngResultsH2T) EXPECT_EQ(v, 0.0f);
}

TEST_F(RunFlow, ANonFiniteNppResultStopsBeforeTheHydrogenEngines) {
    engines.nonFinite = {EngineKind::Levnuc};
    EXPECT_EQ(run(), RunOutcome::Stopped);
    EXPECT_THAT(engineCalls(), ElementsAre("levnuc"));
    EXPECT_THAT(p.texts(), ElementsAre("The cost of NPP could not be computed: a result is not a finite number.\r\r"
                                       "No cost of NPP is reported. Please check the entries of NPP."));
    // The case starts with no results, so a zero shows that the value that is not finite was not
    // taken over.
    EXPECT_EQ(m->results.ElecCost.Total, 0.0f);
}

TEST_F(RunFlow, AnInputThatIsNotFiniteStopsBeforeItsEngine) {
    (*m)[Facility::NPP].cap.TotCapCost = 3e38f;  // x 2 units is beyond a 4-byte real
    // Stopped, not Refused: 3e38 is itself a finite 4-byte number and passes the checks of the
    // entries. It is 2 x 3e38 = 6e38 that exceeds the largest one, about 3.4e38, when the engine's
    // inputs are made up.
    EXPECT_EQ(run(), RunOutcome::Stopped);
    EXPECT_TRUE(engineCalls().empty());
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].title, "Warning message");
    EXPECT_EQ(p.messages[0].text.substr(0, p.messages[0].text.find('\r')),
              "The cost of NPP could not be computed: the capital cost of all units is not a finite number.");
}

TEST_F(RunFlow, ARefusedCreditShowsNoEarlierCredit) {
    m->bp.NByProd = 6;  // more than the list holds
    m->bp.ByProductCredit = 9;
    EXPECT_EQ(run(), RunOutcome::Completed);
    EXPECT_EQ(m->bp.ByProductCredit, 0.0f);
    const auto texts = p.texts();
    // Found by its beginning, as the rest of the text is not what this test is about.
    const auto credit = std::find_if(texts.begin(), texts.end(), [](const std::string& t) {
        return t.rfind("The by-product credit cannot be worked out", 0) == 0;
    });
    ASSERT_NE(credit, texts.end());
    // The refusal of the credit has to come directly before the plant's completion message. The
    // run still completes: a credit that cannot be worked out is reported but stops no engine.
    EXPECT_EQ(*(credit + 1), kZ2IZDone);
}

}  // namespace
}  // namespace ovix
