#pragma once
// Turning the O&M screen's boxes and energy grids into a facility's O&M
// data: the settings and block estimate, the NPP's utility fractions, the
// energy-use rates and charges with the rows each grid shows, and the
// year-wise table a block estimate gives. No widgets: the screen hands in
// its texts.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

// A box's text with the exact value it was filled with: a value shown
// rounded is taken back exactly while the box still shows that text.
struct ShownNumber {
    std::string text;
    std::optional<double> exact;      // behind `shownText`
    std::string shownText;
    double value() const;
};

// What the settings part of the screen holds.
struct OMSettingsTexts {
    std::optional<int> option;      // the selected O&M option
    std::string refYear;
    std::string escalation;         // per cent
    bool energyCalc = false;        // the built-in energy box
    std::optional<int> energyMode;  // the selected energy option
    std::string blockEst;           // per cent of the capital cost
    std::string refurb;             // per cent of the capital cost
    ShownNumber energyCost;         // money per year
};

// The settings and, for a block estimate, the fractions and the typed energy
// cost, with their warnings. Returns the option in force afterwards.
int StoreOMSettings(CaseModel& m, Facility f, const OMSettingsTexts& x, MessageSink& p);

// The NPP's utility fractions: column 1 (routine) then column 2
// (refurbishment) of rows 1..4; an absent utility takes 0.
using UtilityTexts = std::array<std::array<std::string, 2>, 4>;
void StoreOMUtilityCostNPP(CaseModel& m, const UtilityTexts& cells, MessageSink& p);

// The year-wise table from the block-estimate entries as they stand on the
// screen, without storing the entries themselves.
bool CalcOMBlockEstimate(CaseModel& m, Facility f, const std::string& blockEst, const std::string& refurb,
                         const UtilityTexts& utilities, const ShownNumber& energyCost, MessageSink& p);

// ---- energy-use grids ----

// Whether the NPP's electricity covers the plant (1), the plant and storage
// (2), or the plant, storage and transport (3). Equality counts as covered,
// judged on the figures as the user sees them (nppElectricity).
bool nppCoversElectricity(const CaseModel& m, int level);

struct EnergyGridRow {
    std::string label;
    bool hidden = false;
    float value = 0;   // what the fill writes ("0" for a hidden row that takes 0)
};
struct EnergyGrid {
    int labelWidthTw = 0;
    int valueWidthTw = 0;
    std::vector<EnergyGridRow> rows;   // data rows 1..
};

// The unit-rate grid and the charge grid of a hydrogen facility, laid out
// for its location, storage method or transport type and filled from the
// model. Storage rows follow the storage's own energy source.
EnergyGrid energyParamGrid(const CaseModel& m, Facility f);
EnergyGrid energyCostGrid(const CaseModel& m, Facility f);

// The grid readers: rates with their warnings (a rate not needed now, for
// energy the NPP covers, keeps the price it holds), charges without (and,
// for the plant and the storage, OMEnergyCost as their sum).
void StoreEnergyRates(CaseModel& m, Facility f, const std::vector<std::string>& values, MessageSink& p);
void StoreEnergyCharges(CaseModel& m, Facility f, const std::vector<std::string>& values);

}  // namespace ovix
