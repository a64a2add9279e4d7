/*
 * Copies the technical-details forms into the case model, one facility at a time. Cell values pass
 * through take, which refuses a figure its field cannot hold and lets the capture go on with the
 * next one. Its two wrappers differ on an empty cell: takeUnlessEmpty keeps the field, while
 * takeWarnZero stores 0. The form functions store options and cells first, then recompute the
 * energy demand where the facility has one, and only then mark the section stored, since the later
 * steps work on the model and not on the form.
 */
#include "technical/tech_capture.h"

#include "base/entry_rules.h"
#include "model/section_marks.h"
#include "base/numtext.h"
#include "model/warnings.h"
#include "technical/energy_demand.h"
#include "technical/output_figures.h"
#include "technical/storable.h"
#include "technical/storage_form.h"

namespace ovix {

namespace {

void refuseTooLarge(MessageSink& p, const std::string& what, const std::string& text) {
    p.message("The value \"" + text + "\" of " + what + " is too large.\rThe previous value is kept.",
              MsgIcon::Warning, "Invalid entry");
}

// Takes a cell's value (times `scale`) into a 4-byte field.
void take(float& field, const FormCell& cell, double scale, MessageSink& p, const std::string& what) {
    const double v = cell.value * scale;
    // The test is on the scaled value, in the unit of the field: 1e33 MPa would fit a float as
    // typed, but not as 1e39 Pa. The message still quotes the text as the user typed it.
    if (!storableAsFloat(v)) {
        refuseTooLarge(p, what, cell.text);
        return;
    }
    field = static_cast<float>(v);
}

// An empty cell warns (when `missing` names it) and leaves the field;
// otherwise the field takes the value.
void takeUnlessEmpty(float& field, const FormCell& cell, double scale, const char* missing, MessageSink& p) {
    if (cell.empty()) {
        WarnMissingData(p, missing);
        return;
    }
    take(field, cell, scale, p, std::string("\"") + missing + "\"");
}

// A unit count: an empty box warns and gives one unit (a box of blanks
// alone too, which would otherwise give 0 units); otherwise the whole
// number typed. A count the entry rule refuses (2.5 units, 0) keeps the
// count; a box that shows the count held (0 units read from a file) keeps
// it, and the Store says at its end that no estimate takes it.
void takeUnits(std::int32_t& units, const std::string& text, const char* missing, MessageSink& p) {
    if (isBlankText(text)) {
        WarnMissingData(p, missing);
        units = 1;
        return;
    }
    // Blank text has left above, so the kind asked for here is always a whole number of at least
    // 1.
    const EntryCheck c = checkNumericEntry(text, UnitCountEntryKind(text), missing);
    if (!c.accepted()) {
        // With 0 units held and "0" in the box, the rule refuses the entry but the user changed
        // nothing, so no message is given. With 3 units held, the same "0" is reported and the 3
        // stays.
        if (isWholeTextNumber(text) && leadingNumber(text) == units) return;
        p.message(c.problem, MsgIcon::Warning, kEntryRefusedTitle);
        return;
    }
    units = static_cast<std::int32_t>(*c.value);
}

// A figure of 0 that leaves the facility no output is stored as it is
// (a case read with 0 units keeps them), but said: no estimate takes it.
void sayNoOutput(const CaseModel& m, Facility f, MessageSink& p) {
    if (const auto notice = NoOutputNotice(m, f)) p.message(*notice, MsgIcon::Warning, "Warning message");
}

// Empty cells warn (when asked to) and are stored as 0.
void takeWarnZero(float& field, const FormCell& cell, double scale, const char* missing, bool test,
                  MessageSink& p) {
    // The test governs the notice alone. The cell is taken either way, so with `test` false an
    // empty cell overwrites the field with 0 silently.
    if (test && cell.empty()) WarnMissingData(p, missing);
    take(field, cell, scale, p, std::string("\"") + missing + "\"");
}

}  // namespace

EntryKind UnitCountEntryKind(std::string_view text) {
    return isBlankText(text) ? EntryKind::WholeNonNegative : EntryKind::WholeAtLeastOne;
}

// ---- NPP ----

void StoreTechDetailsNPP(const FormColumn& tech, CaseModel& m, MessageSink& p) {
    TechDetNPP& t = m.techNPP;
    takeUnlessEmpty(t.ThermalPower, tech.at(1), 1, "installed power of NPP", p);
    // Percentages are held as fractions, so 35 % is stored as 0.35. The two factors below are
    // scaled the same way, unlike those of the Z2IZ, which are stored as the grid gives them.
    takeUnlessEmpty(t.ThermalEff, tech.at(2), 0.01, "thermal efficiency of NPP", p);
    if (tech.empty(3))
        t.MaxElecGen = 0;
    else
        take(t.MaxElecGen, tech.at(3), 1, p, "\"maximum electricity generation\"");
    takeUnlessEmpty(t.CapacityFactor, tech.at(4), 0.01, "capacity factor of NPP", p);
    takeUnlessEmpty(t.AvailFactor, tech.at(5), 0.01, "availability factor of NPP", p);
    takeUnlessEmpty(t.HeatForH2, tech.at(6), 1, "thermal power for H2 generation", p);
}

void StoreNPPRevenueProducts(const FormColumn& revenue, CaseModel& m, MessageSink& p) {
    TechDetNPP& t = m.techNPP;
    take(t.ElecToGrid, revenue.at(1), 1, p, "\"electricity to grid\"");
    take(t.DesalWater, revenue.at(2), 1, p, "\"de-salinated water\"");
    take(t.DistrictHeat, revenue.at(3), 1, p, "\"district heating\"");
    take(t.IndustrialHeat, revenue.at(4), 1, p, "\"industrial heating\"");
}

void StoreTechDetFormNPP(const NppForm& form, CaseModel& m, MessageSink& p) {
    TechDetNPP& t = m.techNPP;
    // An empty type or class warns and leaves the one already in the case.
    if (form.reactorType.empty())
        WarnMissingData(p, "reactor type");
    else
        t.ReactorType = form.reactorType;
    if (form.reactorClass.empty())
        WarnMissingData(p, "reactor class");
    else
        t.ReactorClass = form.reactorClass;
    takeUnits(t.Units, form.unitsText, "number of nuclear power generating units", p);
    // The form counts its boxes from 0 and the model from 1: box 0 goes to Applications[1], and
    // Applications[0] is not touched.
    for (int i = 0; i < 5; ++i) t.Applications[i + 1] = form.applications[static_cast<std::size_t>(i)];
    StoreTechDetailsNPP(form.tech, m, p);
    StoreNPPRevenueProducts(form.revenue, m, p);
    StoreSection(m, Facility::NPP, CaseSection::TechDet);
    // Judged on the model once everything is stored, so a refused entry counts with the figure
    // that was kept, not the one typed.
    sayNoOutput(m, Facility::NPP, p);
}

// ---- Z2IZ ----

void StoreTechDetailsZ2IZ(const Z2izForm& form, CaseModel& m, MessageSink& p) {
    TechDetZ2IZ& t = m.techZ2IZ;
    const FormColumn& g = form.grid;
    takeUnits(t.Units, form.unitsText, "number of H2 generating units", p);
    // The rows are taken in the order 5, 6, 3, 2, 4, 1, 7. Each has its own field, so the order
    // affects only the sequence of the messages. Rows 2 and 7 are taken without an emptiness
    // notice.
    takeWarnZero(t.ProcessHeat, g.at(5), 1, "maximum process thermal power required for H2 generation", true, p);
    takeWarnZero(t.ProcessElec, g.at(6), 1, "maximum process electricity required for H2 generation", true, p);
    takeWarnZero(t.CapacityFactor, g.at(3), 1, "capacity factor of Z2IZ", true, p);
    take(t.ProcessEff, g.at(2), 1, p, "\"process efficiency\"");
    takeWarnZero(t.AvailFactor, g.at(4), 1, "availability factor of Z2IZ", true, p);
    takeWarnZero(t.RatedAnnualProd, g.at(1), 1, "rated annual H2 generation capacity", true, p);
    take(t.AddElec, g.at(7), 1, p, "\"additional electricity\"");
    // Works on the stored details, so it has to follow the units, factors and rated capacity taken
    // above. A failure is only reported, and the capture still goes on to its end.
    if (!CalcAnnualProdZ2IZ(t))
        p.message("The annual hydrogen generation of these figures is too large to be held.\r"
                  "The previous annual generation is kept.",
                  MsgIcon::Warning, "Invalid entry");
}

void StoreTechDetFormZ2IZ(const Z2izForm& form, CaseModel& m, MessageSink& p) {
    // Both locations are set together so that they cannot drift apart. With no button selected,
    // both keep what they had.
    if (form.location) {
        m.techZ2IZ.Location = *form.location;
        m.techH2S.Location = *form.location;
    } else {
        WarnMissingOption(p, "location of Z2IZ");
    }
    StoreTechDetailsZ2IZ(form, m, p);
    CalcEnergyDemandZ2IZ(m);
    StoreSection(m, Facility::Z2IZ, CaseSection::TechDet);
    sayNoOutput(m, Facility::Z2IZ, p);
}

// ---- H2S ----

void StoreStorageDetailsH2S(int method, bool inBuilt, const FormColumn& grid, CaseModel& m, MessageSink& p) {
    const StorageGridSpec* layout = storageGridSpec(method);
    // An unknown method has no rows to map, so the model is left as it is, without a message.
    if (!layout) return;
    // gridRows is one more than the number of rows listed, so the loop stops short of it:
    // compressed gas gives 6 and visits rows 1 to 5.
    for (int r = 1; r < layout->gridRows(); ++r) {
        const StorageRowSpec& row = layout->row(r);
        const bool tested = !row.input || inBuilt;
        FormCell cell = grid.at(r);
        // Only this local copy is converted, and the scale passed below is 1 so that the unit is
        // not applied twice. The copy keeps its text, so a refusal quotes the entry in the unit
        // shown.
        cell.value = storageToStored(row, cell.value);
        takeWarnZero(m.techH2S.*row.field, cell, 1, row.missingName, tested, p);
    }
}

void StoreTechDetFormH2S(const H2sForm& form, CaseModel& m, MessageSink& p) {
    TechDetH2S& t = m.techH2S;
    if (form.method)
        t.StorageMethod = *form.method;
    else
        WarnMissingOption(p, "H2 storage method");
    if (form.param)
        t.ParamOption = *form.param;
    else
        WarnMissingOption(p, "option for calculating H2 storage parameters");
    if (form.method) {
        // The grid's rows mean different fields under different methods, so it is read only when a
        // method is selected. An unselected option does not compare equal to 0: the inputs are
        // then stored without emptiness notices, as with user values.
        StoreStorageDetailsH2S(*form.method, form.param == 0, form.grid, m, p);
        CalcEnergyDemandH2S(m);
    }
    // Reached with or without a method, so the section is marked stored even when no grid was
    // read.
    StoreSection(m, Facility::H2S, CaseSection::TechDet);
}

// ---- H2T ----

void StorePipelineDetailsH2T(const H2tForm& form, CaseModel& m, MessageSink& p) {
    TechDetH2T& t = m.techH2T;
    const FormColumn& g = form.pipeline;
    if (form.ptOption)
        t.ParamOption = *form.ptOption;
    else
        WarnMissingOption(p, "calculating transportation parameters");
    // Kilometres become metres: 120 is stored as 120000. The distance is needed under either
    // option, so an empty cell warns in both.
    takeWarnZero(t.Distance, g.at(1), 1000, "distance for transportation", true, p);
    // False when no option is selected, so rows 2 to 6 then store an empty cell as 0 without a
    // notice.
    const bool inBuilt = form.ptOption == 0;
    takeWarnZero(t.PipeDiameter, g.at(2), 1, "pipe diameter", inBuilt, p);
    takeWarnZero(t.FrictionFactor, g.at(3), 1, "friction factor", inBuilt, p);
    takeWarnZero(t.GasTemp, g.at(4), 1, "temperature during transportation", inBuilt, p);
    takeWarnZero(t.DeliveryPressure, g.at(5), 1000000, "delivery pressure", inBuilt, p);
    takeWarnZero(t.InletPressure, g.at(6), 1000000, "inlet pressure for transportation", inBuilt, p);
    takeWarnZero(t.CompPower, g.at(7), 1, "transportation compressor power", true, p);
}

void StoreVehicleDetailsH2T(const H2tForm& form, CaseModel& m, MessageSink& p) {
    TechDetH2T& t = m.techH2T;
    const FormColumn& g = form.vehicle;
    static constexpr const char* kMissing[] = {"transportation distance", "capacity of vehicle",
                                               "avg. speed of vehilce", "mileage of vehicle", "load time per trip"};
    // The emptiness notices all come before the first value is taken, so a refusal is shown after
    // them. An empty row is still taken below.
    for (int r = 1; r <= 5; ++r)
        if (g.empty(r)) WarnMissingData(p, kMissing[r - 1]);
    // This is the same field as row 1 of the pipeline grid, so the type stored last sets the
    // distance for both.
    take(t.Distance, g.at(1), 1000, p, "\"transportation distance\"");
    take(t.VehicleCapacity, g.at(2), 1, p, "\"capacity of vehicle\"");
    take(t.VehicleSpeed, g.at(3), 1, p, "\"speed of vehicle\"");
    take(t.VehicleMileage, g.at(4), 1, p, "\"mileage of vehicle\"");
    take(t.LoadTime, g.at(5), 1, p, "\"load time per trip\"");
}

// Reads the transport type from the model, so the new type must be stored there before the call.
void SetTransportTypeOptions(CaseModel& m, bool chosen) {
    CapCostData& cap = m[Facility::H2T].cap;
    OMCostData& om = m[Facility::H2T].om;
    if (m.techH2T.TransportType == kPipeline) {
        // A pipeline restores its saved options whether or not it was newly chosen; `chosen`
        // matters for vehicles only.
        cap.CapCostBuiltIn = cap.CapCostBuiltInPipe;
        om.OMEnergyCalc = om.OMEnergyCalcPipe;
    } else if (m.techH2T.TransportType == kVehicle && chosen) {
        // Capital and energy are judged separately, so one can be cleared while the other stays. A
        // vehicle option other than 0 leaves both its current option and its cost untouched.
        if (cap.CapCostBuiltInVehicle == 0) {
            cap.CapCostBuiltIn = 0;
            cap.TotCapCost = 0;
        }
        if (om.OMEnergyCalcVehicle == 0) {
            om.OMEnergyCalc = 0;
            om.OMEnergyCost = 0;
        }
    }
}

void StoreTechDetFormH2T(const H2tForm& form, CaseModel& m, MessageSink& p) {
    TechDetH2T& t = m.techH2T;
    if (form.type) {
        // Compared before the assignment below, after which the two would always be equal. Storing
        // the same type again therefore skips the reset, and costs entered for vehicles survive.
        const bool chosen = *form.type != t.TransportType;
        t.TransportType = *form.type;
        if (chosen) SetTransportTypeOptions(m, true);
    } else {
        WarnMissingOption(p, "trasportation type");
    }
    // With no type selected neither comparison holds, so neither grid is read and the transport
    // figures stay.
    if (form.type == kPipeline) StorePipelineDetailsH2T(form, m, p);
    if (form.type == kVehicle) StoreVehicleDetailsH2T(form, m, p);
    // Unlike for the storage, the demand is recomputed even when nothing was selected, from the
    // type and figures the case already holds.
    CalcEnergyDemandH2T(m);
    StoreSection(m, Facility::H2T, CaseSection::TechDet);
}

}  // namespace ovix
